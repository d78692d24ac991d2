/*
 * Shows the levels page by page, starts the one tapped, and can reset all level data after a
 * yes-or-no question. The slot buttons, locks and labels are built once in init; turning a page
 * only changes levelPage and lets UpdateLevelSlots refill them from GameManager. The question is
 * likewise built in advance and merely shown or hidden. While it is visible, MenuCallback accepts
 * no button but its two answers.
 */
#include "game/menus/SelectLevelMenuLayer.h"

#include "engine/core/Text.h"
#include "game/PlayLayer.h"
#include "game/Sounds.h"

using namespace engine;

namespace {

// Pages count from 0. The division drops any remainder, so the level count must be a multiple of
// the slot count or the last levels get no page: 84 levels in 6 slots give 13, but so would 89.
constexpr int kLastPage = kLevelCount / SelectLevelMenuLayer::kSlotCount - 1;
constexpr int kLockZOrder = 15, kLabelZOrder = 16, kShadeZOrder = 17, kQuestionZOrder = 18;

/// In the band. The screen's picture frames these places.
constexpr struct {
    Vec2 picture;
    Vec2 number;
    // 0 puts the number's left edge at its place and 1 its right edge, so longer numbers grow
    // inwards under the picture.
    float numberAnchorX;
} kSlots[] = {
    {{233, 571}, {123, 466}, 0}, {{518, 581}, {636, 478}, 1}, {{805, 576}, {920, 474}, 1},
    {{235, 285}, {116, 182}, 0}, {{519, 293}, {410, 188}, 0}, {{807, 285}, {922, 182}, 1},
};
/// From a corner of the level's picture to the same corner of the lock, and of the best score.
constexpr Vec2 kLockOffset{-3, -20}, kBestScoreOffset{-5, -5};
constexpr float kLabelScale = 0.7f;
constexpr const char* kNoBestScore = "hi: ???";

constexpr const char* kResetQuestion =
    "Are you sure you want to reset the levels data? All levels will be locked except the first one!";
constexpr float kQuestionWidthShare = 0.95f;
constexpr float kQuestionHeight = 2.5f;  ///< Above the first answer, in button heights.
constexpr uint8_t kQuestionShade = 153;

}  // namespace

bool SelectLevelMenuLayer::init() {
    if (!MenuScreen::init()) return false;
    levelMenu = BuildScreen("ui_screen_selectlevel.pvr");
    AddBackButton(levelMenu, TagBack);
    levelMenu->AddButton({"ui_btn_reset.psd", TagReset}, InBand({374, kBottomRowY}));
    levelMenu->AddButton({"ui_btn_prev.psd", TagPrevious}, InBand({700, kBottomRowY}));
    levelMenu->AddButton({"ui_btn_next.psd", TagNext}, InBand({910, kBottomRowY}));

    for (int i = 0; i < kLevelCount; ++i) {
        // Levels count from 1 but the arrays from 0, so index 0 holds "level001_thumb.png".
        normalThumbnails[i] = Sprite::createWithFrameName(format("level%03i_thumb.png", i + 1));
        lockedThumbnails[i] = Sprite::createWithFrameName(format("level%03i_thumb_locked.png", i + 1));
    }
    for (int slot = 0; slot < kSlotCount; ++slot) BuildSlot(slot);
    BuildConfirmation();
    return true;
}

void SelectLevelMenuLayer::BuildSlot(int slot) {
    const auto& [picture, number, numberAnchorX] = kSlots[slot];
    // The slot index doubles as the button's tag, so the other tags must stay outside 0 to
    // kSlotCount - 1. The thumbnails must already be loaded.
    slotItems[slot] = levelMenu->AddButton(normalThumbnails[slot], slot, InBand(picture));
    // The lock and the best score are placed from this first picture's box and not moved later, so
    // the thumbnails should all be of one size. A box with maxX 300 and minY 200 puts the lock's
    // corner at 297, 180.
    const Rect box = slotItems[slot]->getBox();

    Sprite* lock = lockIcons[slot] = Sprite::createWithFrameName("ui_icon_locked.psd");
    lock->setAnchorPoint({1, 0});
    lock->setPosition(Vec2{box.maxX(), box.minY()} + kLockOffset);
    addChild(lock, kLockZOrder);

    numberLabels[slot] =
        AddLabel(this, kLabelZOrder, "0", kLabelScale, InBand(number), {numberAnchorX, 0.5f});
    bestScoreLabels[slot] = AddLabel(this, kLabelZOrder, kNoBestScore, kLabelScale,
                                     Vec2{box.maxX(), box.maxY()} + kBestScoreOffset, {1, 1});
}

void SelectLevelMenuLayer::BuildConfirmation() {
    const GameManager& game = GameManager::Get();
    confirmOverlay = AddOverlay(this, kShadeZOrder, kQuestionShade);
    confirmMenu = AddMenu(kQuestionZOrder);
    // The answers come first because their button height sets how high the question stands.
    const float buttonHeight = confirmMenu->AddAnswers({"ui_btn_yes.psd", TagYes}, {"ui_btn_no.psd", TagNo});
    confirmLabel =
        AddLabel(this, kQuestionZOrder, kResetQuestion, 0.9f,
                 {WindowCentre().x, (ButtonMenu::kAnswersHeight + kQuestionHeight) * buttonHeight});
    confirmLabel->setMaxLineWidth(kQuestionWidthShare *
                                  (game.GetUserInterfaceEnd() - game.GetUserInterfaceStart()));
    ShowConfirmReset(false);
}

void SelectLevelMenuLayer::OnShow() {
    MenuScreen::OnShow();
    levelPage = 0;
    UpdateLevelSlots();
}

void SelectLevelMenuLayer::UpdateLevelSlots() {
    const GameManager& game = GameManager::Get();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int level = LevelInSlot(slot);
        const ELevelState state = game.GetLevelState(level);
        const int best = game.GetLevelBestScore(level);
        // The picture tests for LevelUnlocked, but the lock, the score and StartLevel test for
        // LevelLocked. A level in any further state would show the locked picture without a lock,
        // and could be started.
        slotItems[slot]->setNormalImage(
            (state == LevelUnlocked ? normalThumbnails : lockedThumbnails)[level - 1]);
        lockIcons[slot]->setVisible(state == LevelLocked);
        numberLabels[slot]->setText(format("%i.", level));
        bestScoreLabels[slot]->setVisible(state != LevelLocked);
        // A best score of 0 counts as none yet.
        bestScoreLabels[slot]->setText(best != 0 ? format("hi: %i", best) : kNoBestScore);
        bestScoreLabels[slot]->setColor(best != 0 ? kWhite : kYellow);
    }
}

void SelectLevelMenuLayer::ShowConfirmReset(bool show) {
    confirmOverlay->setVisible(show);
    confirmMenu->setVisible(show);
    confirmLabel->setVisible(show);
}

void SelectLevelMenuLayer::MenuCallback(Ref* sender) {
    const int pressed = ButtonTag(sender);
    if (IsConfirmResetVisible() && pressed != TagYes && pressed != TagNo) return;
    // Slot tags are handled before the switch, and StartLevel plays its own sound, hence the
    // return.
    if (pressed >= 0 && pressed < kSlotCount) return StartLevel(LevelInSlot(pressed));
    switch (pressed) {
        case TagPrevious: TurnPage(-1); break;
        case TagNext: TurnPage(1); break;
        case TagReset: ShowConfirmReset(true); break;
        case TagNo: ShowConfirmReset(false); break;
        case TagYes:
            GameManager::Get().ResetLevelData();
            // Must follow the reset, or the slots would go on showing the old locks and scores.
            UpdateLevelSlots();
            ShowConfirmReset(false);
            break;
        case TagBack: return OnBack();
        default: return;
    }
    PlayButtonSound();
}

void SelectLevelMenuLayer::OnBack() {
    // MenuCallback ignores the back button while the question is up, so closing the question here
    // serves calls to OnBack that come by another way.
    if (!IsConfirmResetVisible()) return MenuScreen::OnBack();
    ShowConfirmReset(false);
    PlayButtonSound();
}

void SelectLevelMenuLayer::TurnPage(int step) {
    // Clamping makes the first and last pages stops rather than wrapping round: a step of -1 from
    // page 0 stays on 0.
    levelPage = std::clamp(levelPage + step, 0, kLastPage);
    UpdateLevelSlots();
}

void SelectLevelMenuLayer::StartLevel(int level) {
    GameManager& game = GameManager::Get();
    // A locked level only gives the "disabled" sound, and the menu stays as it is.
    if (game.GetLevelState(level) == LevelLocked) return PlaySound("disabled");
    // The level is set before the game scene is run, so that the scene finds the chosen one.
    game.GetPlayLayer()->currentLevel = level;
    game.RunSceneWithId(SceneIdGame, kNoMenu);
    game.PlayGameMusic();
    PlayButtonSound();
}
