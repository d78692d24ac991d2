/*
 * Forwards achievements, analytics events and rating requests to the services behind them.
 * Progress in steps becomes a percentage, which goes out only while social gaming is enabled,
 * available and signed in. Whether an achievement is already unlocked is a separate flag in the
 * user store, which submitting neither reads nor sets.
 */
#include <cstdio>

#include "app/AppConfig.h"
#include "app/GameManagerBase.h"
#include "engine/plugins/Plugins.h"
#include "engine/storage/UserStore.h"
#include "services/SocialGamingManager.h"
#include "services/social/FacebookManager.h"

using namespace engine;

void GameManagerBase::UpdateAchievement(const char* name, int steps, int totalSteps, bool unlockOnly) {
    // Keeps the division below from meeting zero.
    if (totalSteps < 1) return;
    // For some totals the product stays just short of 100 with all steps done.
    const float percent =
        steps >= totalSteps ? 100 : 100 / static_cast<float>(totalSteps) * static_cast<float>(steps);
    UpdateAchievement(name, percent, unlockOnly);
}

void GameManagerBase::UpdateAchievement(const char* name, float percent, bool unlockOnly) {
    // With unlockOnly just a finished achievement passes. Three of four steps make 75, which is
    // dropped here, but submitted as progress without unlockOnly.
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
    // The buffer is a reference to the whole array, so sizeof gives its full size. Longer names
    // are cut, and names that differ only beyond the cut share a key.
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

void GameManagerBase::LogAnalyticsEvent(const std::string& name, const std::string& detail) {
    FacebookManager::Get().OnAppEvent(detail.empty() ? name : name + " - " + detail);
}

void GameManagerBase::LogAnalyticsEvent(int kind, const std::string& first, const std::string& second,
                                        const std::string&) {
    // Other kinds are ignored. The level is taken from the first text, the currency from the
    // second.
    switch (kind) {
        case AnalyticsPlayerLevel: return FacebookManager::Get().OnAppEvent("Player Level - " + first);
        case AnalyticsEarnCurrency:
            return FacebookManager::Get().OnAppEvent("Earn Virtual Currency -" + second);
        case AnalyticsSpendCurrency:
            return FacebookManager::Get().OnAppEvent("Spend Virtual Currency -" + second);
    }
}

void GameManagerBase::RateAppByUserDidSignificantEvent() {
    plugins().storeReview->noteSignificantEvent(true);
}

void GameManagerBase::RateApp() {
    plugins().storeReview->show(true);
}
