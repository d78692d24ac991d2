/*
 * Keeps up to two labels in step with the button's state and fires its callback repeatedly while
 * it is held. Both labels go through the same helpers, which create a label on demand and place it
 * at the centre plus its offsets. A press records its time in `selected`, and `update` measures
 * the hold from there.
 */
#include "widgets/MyMenuItem.h"

#include "app/GameManagerBase.h"

using namespace engine;

namespace {

constexpr const char* kDefaultFont = "font.fnt";
constexpr int kLabelZOrder = 1;

constexpr double kRepeatDelay = 0.4;
constexpr float kFirstRepeatInterval = 0.25f;
constexpr float kRepeatSpeedUp = 0.75f;
constexpr float kShortestRepeatInterval = 0.0125f;

}  // namespace

MyMenuItem* MyMenuItem::create(Node* normal, Node* whenSelected, Node* whenDisabled,
                               const Callback& onActivated) {
    return engine::create<MyMenuItem>(normal, whenSelected, whenDisabled, onActivated);
}

MyMenuItem* MyMenuItem::create(Node* normal, Node* whenSelected, const Callback& onActivated) {
    return create(normal, whenSelected, nullptr, onActivated);
}

void MyMenuItem::selected() {
    // The base class goes first, since `Place` asks `isSelected` whether to add the pressed
    // offset.
    MenuItemSprite::selected();
    Place(first);
    Place(second);
    selectedAt = GameManagerBase::GetTimeIntervalSinceOSRefDate();
    repeatAccumulator = 0;
    // Zero tells `update` that this hold has not repeated yet, so each press starts slowly again.
    repeatInterval = 0;
    if (onSelected) onSelected(this);
}

void MyMenuItem::unselected() {
    MenuItemSprite::unselected();
    Place(first);
    Place(second);
    if (onUnselected) onUnselected(this);
}

void MyMenuItem::setEnabled(bool value) {
    MenuItemSprite::setEnabled(value);
    for (const Caption* caption : {&first, &second}) {
        if (caption->label)
            caption->label->setColor(value ? caption->labelColor : caption->labelDisabledColor);
    }
}

void MyMenuItem::SetEnableRepeatedEventsOnTapAndHold(bool enable) {
    repeatOnHold = enable;
    scheduleUpdate();
}

// The initial delay is read from the clock, the later gaps are summed from `dt`. After the first
// repeat the gaps are 0.25 s, 0.1875 s, about 0.14 s and so on, down to 0.0125 s. A frame fires at
// most once and drops any surplus time, so long frames stretch the gaps.
void MyMenuItem::update(float dt) {
    if (!repeatOnHold || !isSelected() || !isEnabled()) return;
    if (GameManagerBase::GetTimeIntervalSinceOSRefDate() <= selectedAt + kRepeatDelay) return;
    if (repeatInterval == 0) {
        repeatInterval = kFirstRepeatInterval;
        return activate();
    }
    repeatAccumulator += dt;
    if (repeatAccumulator < repeatInterval) return;
    repeatAccumulator = 0;
    activate();
    repeatInterval = std::max(repeatInterval * kRepeatSpeedUp, kShortestRepeatInterval);
}

Vec2 MyMenuItem::GetCenterPosition() const {
    return {getContentSize().width / 2, getContentSize().height / 2};
}

void MyMenuItem::Caption::SetVisible(bool shown) const {
    if (label) label->setVisible(shown);
}

void MyMenuItem::Caption::SetAnchorPoint(Vec2 anchor) const {
    if (label) label->setAnchorPoint(anchor);
}

Label* MyMenuItem::Create(Caption& caption, const std::string& text, const std::string& font) {
    removeChild(caption.label);
    // A replacement label starts without the old offsets, while the caption keeps its colours.
    caption.labelOffset = {};
    caption.labelSelectedOffset = {};
    caption.label = Label::create(font, text);
    caption.label->setPosition(GetCenterPosition().truncated());
    addChild(caption.label, kLabelZOrder);
    return caption.label;
}

Label& MyMenuItem::Require(Caption& caption) {
    return caption.label ? *caption.label : *Create(caption, "empty", kDefaultFont);
}

void MyMenuItem::SetText(Caption& caption, const std::string& text, const char* font) {
    if (caption.label) {
        caption.label->setText(text);
    } else {
        Create(caption, text, font ? font : kDefaultFont);
    }
}

void MyMenuItem::SetOffset(Caption& caption, Vec2 offset) const {
    caption.labelOffset = offset;
    Place(caption);
}

void MyMenuItem::Place(const Caption& caption) const {
    if (!caption.label) return;
    // The pressed offset adds to the normal one: (0, 5) and (0, -2) put a held label at the centre
    // plus (0, 3).
    const Vec2 pressed = isSelected() ? caption.labelSelectedOffset : Vec2();
    caption.label->setPosition(GetCenterPosition() + caption.labelOffset + pressed);
}
