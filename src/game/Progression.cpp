/*
 * Records how a level ended, opens the one after it and moves on. GotoNextLevel and
 * RecordFinishedLevel both lead to RecordLevel, and levelRecorded keeps them from recording one
 * attempt twice until ResetLevel clears it.
 */
#include "app/AppConfig.h"
#include "app/GameManager.h"
#include "game/PlayLayer.h"

void PlayLayer::GotoNextLevel(bool skipped) {
    if (!levelRecorded) RecordLevel(skipped);
    // The score and the level number may change only now, because RecordLevel reads both.
    score = 0;
    currentLevel = currentLevel < kLevelCount ? currentLevel + 1 : 0;
    GameManager::Get().SaveUserDefault(true);
    if (currentLevel != 0) BuildCurrentLevel();
}

void PlayLayer::RecordFinishedLevel() {
    if (playState == PlayStateComplete && !levelRecorded) RecordLevel(tokenSkip);
}

void PlayLayer::RecordLevel(bool skipped) {
    levelRecorded = true;
    GameManager& game = GameManager::Get();
    if (skipped) {
        game.setTokens(game.getTokens() - 1);
        game.SetLevelState(currentLevel, LevelSkipped);
        game.SetLevelBestScore(currentLevel, 0);
    } else {
        if (AppConfig::Get().getEnableRateAppByUser()) GameManagerBase::RateAppByUserDidSignificantEvent();
        game.SetLevelState(currentLevel, LevelUnlocked);
        game.SetLevelBestScore(currentLevel, std::max(score, game.GetLevelBestScore(currentLevel)));
    }

    const int next = currentLevel + 1;
    // A next level that is already open ends the work here, so replaying a milestone level earns
    // no second token.
    if (next > kLevelCount || game.GetLevelState(next) != LevelLocked) return;
    game.SetLevelState(next, LevelUnlocked);
    if (currentLevel % kLevelsPerMilestone == 0) game.setTokens(game.getTokens() + 1);
}

void PlayLayer::EvalSubmitMilestoneAchievement() const {
    // The division rounds up: if a milestone were 10 levels, level 10 would give 1 and level 11
    // would give 2.
    GameManager::Get().ReportMilestoneIfReached((currentLevel + kLevelsPerMilestone - 1) /
                                                kLevelsPerMilestone);
}
