#include <cstdio>

#include "app/AppConfig.h"
#include "app/GameManagerBase.h"
#include "engine/plugins/Plugins.h"
#include "engine/storage/UserStore.h"
#include "services/SocialGamingManager.h"

using namespace engine;

void GameManagerBase::UpdateAchievement(const char* name, int steps, int totalSteps, bool unlockOnly) {
    if (totalSteps < 1) return;
    // For some totals the product stays just short of 100 with all steps done.
    const float percent =
        steps >= totalSteps ? 100 : 100 / static_cast<float>(totalSteps) * static_cast<float>(steps);
    UpdateAchievement(name, percent, unlockOnly);
}

void GameManagerBase::UpdateAchievement(const char* name, float percent, bool unlockOnly) {
    if (percent <= 0 || (unlockOnly && percent < 100)) return;
    SocialGamingManager& service = SocialGamingManager::Get();
    if (!AppConfig::Get().getEnableSocialGaming() || !service.IsAvailable() || !service.IsSignedIn()) return;
    if (unlockOnly) {
        service.UnlockAchievement(name);
    } else {
        service.SubmitAchievement(name, percent);
    }
}

void GameManagerBase::GetAchievementUserDefaultKeyName(const char* name, AchievementKey& buffer) {
    std::snprintf(buffer, sizeof buffer, "Achievement_%s", name);
}

bool GameManagerBase::GetAchievementAlreadyUnlocked(const char* name) {
    AchievementKey key;
    GetAchievementUserDefaultKeyName(name, key);
    return userStore().getBool(key, false);
}

void GameManagerBase::SetAchievementAlreadyUnlocked(const char* name) {
    AchievementKey key;
    GetAchievementUserDefaultKeyName(name, key);
    userStore().setBool(key, true);
}

void GameManagerBase::RateAppByUserDidSignificantEvent() {
    plugins().storeReview->noteSignificantEvent(true);
}

void GameManagerBase::RateApp() {
    plugins().storeReview->show(true);
}
