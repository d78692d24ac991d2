#pragma once

#include <array>

#include "app/GameManager.h"
#include "game/menus/MenuScreen.h"

/// Shows the levels a page at a time, starts the one that is tapped, and offers to reset the progress.
class SelectLevelMenuLayer : public MenuScreen {
public:
    static constexpr int kSlotCount = 6;
    /// The slots have the tags before these.
    enum ETag { TagReset = kSlotCount, TagPrevious, TagNext, TagBack, TagYes, TagNo };

    bool init() override;
    /// Opens the first page.
    void OnShow() override;
    void MenuCallback(engine::Ref* sender) override;
    /// Closes the question about the reset, or else the screen.
    void OnBack() override;
    ButtonMenu* GetActiveMenu() const override { return IsConfirmResetVisible() ? confirmMenu : levelMenu; }

    void UpdateLevelSlots();
    void ShowConfirmReset(bool show);
    bool IsConfirmResetVisible() const { return confirmMenu->isVisible(); }

    int levelPage = 0;
    ButtonMenu* levelMenu = nullptr;  ///< The level pictures and the buttons along the bottom.
    std::array<MyMenuItem*, kSlotCount> slotItems{};
    std::array<engine::Sprite*, kSlotCount> lockIcons{};
    std::array<engine::Label*, kSlotCount> numberLabels{};
    std::array<engine::Label*, kSlotCount> bestScoreLabels{};

private:
    void BuildSlot(int slot);
    void BuildConfirmation();
    int LevelInSlot(int slot) const { return kSlotCount * levelPage + slot + 1; }
    void TurnPage(int step);
    static void StartLevel(int level);

    std::array<engine::RefPtr<engine::Sprite>, kLevelCount> normalThumbnails;
    std::array<engine::RefPtr<engine::Sprite>, kLevelCount> lockedThumbnails;
    engine::Sprite* confirmOverlay = nullptr;
    ButtonMenu* confirmMenu = nullptr;
    engine::Label* confirmLabel = nullptr;
};
