#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

/// The framework's button: it stands on whole units, may carry two labels that follow its state, and may
/// repeat its callback while it is held.
class MyMenuItem : public engine::MenuItemSprite {
public:
    using MenuItemSprite::MenuItemSprite;

    /// The selected and the disabled image may be null.
    static MyMenuItem* create(engine::Node* normal, engine::Node* whenSelected, engine::Node* whenDisabled,
                              const Callback& onActivated = {});
    static MyMenuItem* create(engine::Node* normal, engine::Node* whenSelected, const Callback& onActivated);

    void setPosition(engine::Vec2 value) override { MenuItemSprite::setPosition(value.truncated()); }
    void selected() override;
    void unselected() override;
    void setEnabled(bool value) override;
    void update(float dt) override;

    /// Held, the button fires after 0.4 s and then ever faster.
    void SetEnableRepeatedEventsOnTapAndHold(bool enable);
    /// The middle of the button in its own space, where its labels start.
    engine::Vec2 GetCenterPosition() const;

    // The first label. Setting its text, scale or colour creates it; the other setters need it to exist.
    engine::Label* CreateLabelBMFont(const std::string& text, const std::string& font) {
        return Create(first, text, font);
    }
    /// The font, "font.fnt" for null, counts only when the label is created.
    void SetLabelText(const std::string& text, const char* font = nullptr) { SetText(first, text, font); }
    void SetLabelScale(float factor) { Require(first).setScale(factor); }
    void SetLabelColor(engine::Color3 value) { Require(first).setColor(first.labelColor = value); }
    void SetLabelDisabledColor(engine::Color3 value) { first.labelDisabledColor = value; }
    void SetLabelVisible(bool shown) { first.SetVisible(shown); }
    void SetLabelAnchorPoint(engine::Vec2 anchor) { first.SetAnchorPoint(anchor); }
    void SetLabelDeltaPosition(engine::Vec2 offset) { SetOffset(first, offset); }
    /// A further offset while the button is held, from the next press on.
    void SetLabelSelectedDeltaPosition(engine::Vec2 offset) { first.labelSelectedOffset = offset; }
    std::string GetLabelText() const { return first.label ? first.label->getText() : ""; }
    float GetLabelWidth() const { return first.GetWidth(); }

    // The second label, likewise.
    engine::Label* CreateLabel2BMFont(const std::string& text, const std::string& font) {
        return Create(second, text, font);
    }
    void SetLabel2Text(const std::string& text, const char* font = nullptr) { SetText(second, text, font); }
    void SetLabel2Scale(float factor) { Require(second).setScale(factor); }
    void SetLabel2Color(engine::Color3 value) { Require(second).setColor(second.labelColor = value); }
    void SetLabel2DisabledColor(engine::Color3 value) { second.labelDisabledColor = value; }
    void SetLabel2Visible(bool shown) { second.SetVisible(shown); }
    void SetLabel2AnchorPoint(engine::Vec2 anchor) { second.SetAnchorPoint(anchor); }
    void SetLabel2DeltaPosition(engine::Vec2 offset) { SetOffset(second, offset); }
    void SetLabel2SelectedDeltaPosition(engine::Vec2 offset) { second.labelSelectedOffset = offset; }
    float GetLabel2Width() const { return second.GetWidth(); }
    bool IsLabel2Visible() const { return second.label && second.label->isVisible(); }
    void ReleaseLabel2() { removeChild(std::exchange(second.label, nullptr)); }

    std::function<void(MyMenuItem*)> onSelected;
    std::function<void(MyMenuItem*)> onUnselected;

private:
    struct Caption {
        void SetVisible(bool shown) const;
        void SetAnchorPoint(engine::Vec2 anchor) const;
        float GetWidth() const { return label ? label->getScaledSize().width : 0; }

        engine::Label* label = nullptr;
        engine::Vec2 labelOffset;
        engine::Vec2 labelSelectedOffset;
        engine::Color3 labelColor = engine::kWhite;
        engine::Color3 labelDisabledColor{140, 163, 187};
    };

    engine::Label* Create(Caption& caption, const std::string& text, const std::string& font);
    engine::Label& Require(Caption& caption);
    void SetText(Caption& caption, const std::string& text, const char* font);
    void SetOffset(Caption& caption, engine::Vec2 offset) const;
    void Place(const Caption& caption) const;

    Caption first;
    Caption second;
    bool repeatOnHold = false;
    double selectedAt = 0;
    float repeatAccumulator = 0;
    float repeatInterval = 0;  ///< 0 until the first repeat of this hold.
};
