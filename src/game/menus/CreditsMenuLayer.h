#pragma once

#include "game/menus/MenuScreen.h"

/// The credits picture, a part of which opens our home page.
class CreditsMenuLayer : public MenuScreen {
public:
    enum ETag { TagBack };

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void MenuCallback(engine::Ref* sender) override;
    ButtonMenu* GetActiveMenu() const override { return menu; }

private:
    ButtonMenu* menu = nullptr;
};
