/*
 * Builds labels, shades and image buttons and hangs them on a parent node. Both AddButton forms
 * end in the one that creates the item and binds it to the owner's MenuCallback, while AddColumn
 * and AddAnswers work out positions for them. ButtonTag reads the tag back from the sender of such
 * a call.
 */
#include "game/Widgets.h"

#include "app/scenes/Layout.h"
#include "objects/GameObject.h"

using namespace engine;

Label* AddLabel(Node* parent, int zOrder, std::string_view text, float scale, Vec2 position, Vec2 anchor) {
    Label* label = Label::create("font.fnt", text);
    label->setScale(scale);
    label->setPosition(position);
    label->setAnchorPoint(anchor);
    parent->addChild(label, zOrder);
    return label;
}

Sprite* AddOverlay(Node* parent, int zOrder, uint8_t opacity) {
    Sprite* overlay = CreateWindowShade(opacity);
    overlay->setVisible(false);
    parent->addChild(overlay, zOrder);
    return overlay;
}

Size FrameSize(std::string_view frameName) {
    return {GameObject::GetSpriteFrameWidth(frameName), GameObject::GetSpriteFrameHeight(frameName)};
}

int ButtonTag(Ref* sender) {
    const auto* button = dynamic_cast<MyMenuItem*>(sender);
    // A null sender fails the cast too and yields kNoTag.
    return button ? button->getTag() : Node::kNoTag;
}

MyMenuItem* ButtonMenu::AddButton(Sprite* image, int buttonTag, Vec2 at) {
    MyMenuItem* item =
        MyMenuItem::create(image, nullptr, nullptr, std::bind_front(&CommonLayer::MenuCallback, owner));
    item->setTag(buttonTag);
    item->setPosition(at);
    addChild(item);
    return item;
}

MyMenuItem* ButtonMenu::AddButton(const Button& button, Vec2 at) {
    return AddButton(Sprite::createWithFrameName(button.frameName), button.tag, at);
}

void ButtonMenu::AddColumn(std::initializer_list<Button> buttons, float topY) {
    // The list must not be empty, since its first entry is read here. With topY 300 and heights 60
    // and 40, top starts at 330, the first centre falls at 300 and the second at 330 - 82 - 20 =
    // 228.
    float top = topY + FrameSize(buttons.begin()->frameName).height / 2;
    for (const Button& button : buttons) {
        const float height = FrameSize(button.frameName).height;
        AddButton(button, {WindowCentre().x, top - height / 2});
        top -= height + kGap;
    }
}

float ButtonMenu::AddAnswers(const Button& first, const Button& second) {
    const float height = FrameSize(first.frameName).height;
    AddColumn({first, second}, kAnswersHeight * height);
    return height;
}
