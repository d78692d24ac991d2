#pragma once

#include <initializer_list>
#include <string_view>

#include "app/scenes/CommonLayer.h"
#include "widgets/MyMenuItem.h"

// The pieces that the menu screens and the in-game menus are made of.

/// A label in the game's font.
engine::Label* AddLabel(engine::Node* parent, int zOrder, std::string_view text, float scale,
                        engine::Vec2 position = {}, engine::Vec2 anchor = {0.5f, 0.5f});

/// A black sheet over the whole window, hidden at first.
engine::Sprite* AddOverlay(engine::Node* parent, int zOrder, uint8_t opacity);

/// The size of a sprite frame; 0 for one that is missing.
engine::Size FrameSize(std::string_view frameName);

/// The tag of the button that a `MenuCallback` received, or `kNoTag` for any other sender.
int ButtonTag(engine::Ref* sender);

/// An engine menu whose buttons all call the `MenuCallback` of one layer.
class ButtonMenu : public engine::Menu {
public:
    struct Button {
        const char* frameName = "";
        int tag = kNoTag;
    };
    /// Between the buttons of a column.
    static constexpr float kGap = 22;

    /// The layer must outlive the menu.
    explicit ButtonMenu(CommonLayer* layer) : owner(layer) {}

    MyMenuItem* AddButton(engine::Sprite* image, int buttonTag, engine::Vec2 at);
    MyMenuItem* AddButton(const Button& button, engine::Vec2 at);
    /// Buttons under each other in the middle of the window, the first with its centre at `topY`.
    void AddColumn(std::initializer_list<Button> buttons, float topY);
    /// Two buttons low in the window, which leave room for a question above them.
    /// Returns their height, the unit in which that question is placed.
    float AddAnswers(const Button& first, const Button& second);
    /// Of the first answer's centre, in button heights.
    static constexpr float kAnswersHeight = 3;

private:
    CommonLayer* owner = nullptr;
};
