/*
 * Builds the pause menu, the question about using a token and the closing menu for a finished
 * game, and answers their buttons. One menu at a time is shown over a dark overlay: `ShowMenu` and
 * `HideMenu` switch the overlay, and both go through `ShowOnly`, which records the choice in
 * `shownMenu`. `MenuCallback` receives the presses and resumes, skips the level, changes menus or
 * leaves. `BuildMenus` has to run first, since the other methods use its nodes.
 */
#include "app/GameManager.h"
#include "app/URLHelper.h"
#include "game/PlayLayer.h"
#include "game/Sounds.h"
#include "game/Widgets.h"
#include "services/SocialGamingManager.h"

using namespace engine;

namespace {

constexpr uint8_t kMenuShade = 127;
constexpr float kTextWidthShare = 0.9f;

struct Line {
    const char* text = "";
    float height = 0;  ///< Above the first button, in button heights.
};
using Lines = std::array<Line, 3>;

constexpr Lines kUseTokenLines{
    {{"are you sure", 3}, {"you want to use a token", 2.25f}, {"to skip the current level?", 1.5f}}};
constexpr Lines kGameFinishedLines{{
    {"you are a real ninja!", 4},
    {"you've finished all the levels!", 3.5f},
    {"we have more good games for you! till you wait for a new update, why don't you try other games from "
     "us? don't by shy...",
     2},
}};

std::array<Label*, 3> AddLines(Node* parent, const Lines& lines, float scale, float buttonHeight) {
    std::array<Label*, 3> labels{};
    std::ranges::transform(lines, labels.begin(), [&](const Line& line) {
        // Heights are counted in buttons, so the spacing follows the button size: with buttons 80
        // high, the lines at 3 and 2.25 are 60 apart.
        const float y = (ButtonMenu::kAnswersHeight + line.height) * buttonHeight;
        return AddLabel(parent, ZMenu, line.text, scale, {WindowCentre().x, y});
    });
    return labels;
}

}  // namespace

void PlayLayer::BuildMenus() {
    overlay = AddOverlay(hudLayer, ZOverlay, kMenuShade);
    for (ButtonMenu** menu : {&pauseMenuNode, &useTokenMenuNode, &gameFinishedMenuNode}) {
        *menu = create<ButtonMenu>(this);
        hudLayer->addChild(*menu, ZMenu);
    }

    // The second of the three lies in the middle of the window.
    pauseMenuNode->AddColumn(
        {{"ui_btn_resume.psd", TagResume},
         {"ui_btn_quittomenu.psd", TagQuit},
         {"ui_btn_usetoken.psd", TagUseToken}},
        WindowSize().height / 2 + FrameSize("ui_btn_resume.psd").height + ButtonMenu::kGap);

    const float answerHeight =
        useTokenMenuNode->AddAnswers({"ui_btn_yes.psd", TagYes}, {"ui_btn_no.psd", TagNo});
    useTokenTextLabels = AddLines(hudLayer, kUseTokenLines, 0.9f, answerHeight);

    const float offerHeight = gameFinishedMenuNode->AddAnswers(
        {"ui_btn_moregames.psd", TagMoreGames}, {"ui_btn_quittomenu.psd", TagQuitWhenFinished});
    gameFinishedTextLabels = AddLines(hudLayer, kGameFinishedLines, 0.8f, offerHeight);
    for (Label* label : gameFinishedTextLabels)
        label->setMaxLineWidth(std::trunc(kTextWidthShare * WindowSize().width));

    // Hides the new nodes and sets `shownMenu`, which `onTouchBegan` checks before it accepts a
    // touch.
    ShowOnly(kNoMenu);
}

void PlayLayer::ShowOnly(int menu) {
    shownMenu = menu;
    pauseMenuNode->setVisible(menu == PauseMenu);
    useTokenMenuNode->setVisible(menu == UseTokenMenu);
    // The texts are children of `hudLayer` and not of the menu node, so hiding the node alone
    // would leave them on the screen.
    for (Label* label : useTokenTextLabels) label->setVisible(menu == UseTokenMenu);
    gameFinishedMenuNode->setVisible(menu == GameFinishedMenu);
    for (Label* label : gameFinishedTextLabels) label->setVisible(menu == GameFinishedMenu);
}

void PlayLayer::ShowMenu(int menu) {
    HideMenu();
    overlay->setOpacity(kMenuShade);
    overlay->setVisible(true);
    // Checked at each opening, because the number of tokens can change between two pauses.
    pauseMenuNode->getChildByTag(TagUseToken)->setVisible(GameManager::Get().getTokens() > 0);
    ShowOnly(menu);
}

void PlayLayer::HideMenu() {
    overlay->setVisible(false);
    ShowOnly(kNoMenu);
}

void PlayLayer::MenuCallback(Ref* sender) {
    switch (ButtonTag(sender)) {
        case TagResume: Resume(); break;
        case TagQuit:
        case TagQuitWhenFinished: QuitToMenu(); break;
        // This only asks. The skip happens under `TagYes`, while `TagNo` leads back to the pause
        // menu with the game still paused.
        case TagUseToken: ShowMenu(UseTokenMenu); break;
        case TagNo: ShowMenu(PauseMenu); break;
        case TagMoreGames: URLHelper::Get().OpenDeveloperAppStoreURL(); break;
        case TagYes:
            Resume();
            // Set before the state changes, so that `BeginPlayState` can already see how the level
            // came to its end.
            tokenSkip = true;
            BeginPlayState(PlayStateComplete);
            break;
        // An unknown tag leaves without the button sound.
        default: return;
    }
    PlayButtonSound();
}

void PlayLayer::Pause() {
    // The music is left to the caller: `onTouchBegan` pauses it after this call, whereas `Resume`
    // starts it again itself.
    PauseGame(true);
    ShowMenu(PauseMenu);
}

void PlayLayer::Resume() {
    PauseGame(false);
    HideMenu();
    GameManager::Get().ResumeMusic();
}

/// The menu stays until `OnHide`, later in this frame. Without it, the level would play on for that frame.
void PlayLayer::QuitToMenu() {
    const SocialGamingManager& service = SocialGamingManager::Get();
    if (service.IsAvailable())
        service.SubmitScore("Highscores", GameManager::Get().GetGameTotalScore(0), "points");
    Hub().RunSceneWithId(SceneIdMenu, kNoMenu);
}
