/*
 * Routes score, achievement and screen requests to one of two back ends. The platform that the hub
 * reports is asked anew on each call, so this class keeps no state of its own. The one thing
 * remembered between calls is the last reported percentage of an achievement, which lives in the
 * user store and is used on the plug-in path only.
 */
#include "services/SocialGamingManager.h"

#include <cmath>

#include "app/GameManagerBase.h"
#include "engine/plugins/Plugins.h"
#include "engine/storage/UserStore.h"

using engine::userStore;

namespace {

bool UsesGameCircle() {
    return Hub().GetAndroidPlatform() == AndroidPlatformAmazon;
}

engine::PlayServices& Plugin() {
    return *engine::plugins().playServices;
}

// The sign-in is only started here, not awaited: the caller gets false and opens no screen, so the
// player has to ask for it again once signed in.
bool IsSignedInElseAsk() {
    if (Plugin().isSignedIn()) return true;
    Plugin().signIn();
    return false;
}

}  // namespace

bool SocialGamingManager::IsSignedIn() const {
    // A Java call that yields no value counts as not signed in.
    return UsesGameCircle() ? kJavaGameCircle.Call<bool>("isSignedIn").value_or(false)
                            : Plugin().isSignedIn();
}

void SocialGamingManager::SubmitScore(const std::string& name, int score, const char*) const {
    if (UsesGameCircle()) {
        kJavaGameCircle.Call("submitScore", name, score);
    } else {
        Plugin().submitScore(name, score);
    }
}

void SocialGamingManager::SubmitAchievement(const std::string& name, float percent) const {
    if (UsesGameCircle()) {
        kJavaGameCircle.Call("updateAchievement", name, percent);
        return;
    }
    const std::string key = GetAchievementUserDefaultKeyName(name) + "_progress";
    // The plug-in takes increments, so the gain since the stored percentage is sent. With 40
    // stored, a report of 40.6 truncates to 0 and leaves the store alone; a later 41.2 then gives
    // 1 step and stores 41.2. Storing the 40.6 would lose such small gains. A lower percentage
    // gives a negative gain and is ignored.
    const float steps = std::trunc(percent - userStore().getFloat(key, 0));
    if (steps >= 1) {
        Plugin().incrementAchievement(name, steps);
        userStore().setFloat(key, percent);
    }
}

void SocialGamingManager::IncrementAchievement(const std::string& name, int steps) const {
    if (!UsesGameCircle()) Plugin().incrementAchievement(name, steps);
}

void SocialGamingManager::UnlockAchievement(const std::string& name) const {
    if (UsesGameCircle()) {
        // On this path an unlock is simply progress of 100 percent.
        SubmitAchievement(name, 100);
    } else {
        Plugin().unlockAchievement(name);
    }
}

void SocialGamingManager::ShowLeaderboard(const std::string& name) const {
    if (UsesGameCircle()) {
        kJavaGameCircle.Call("showLeaderboard", name);
    } else if (IsSignedInElseAsk()) {
        name.empty() ? Plugin().showAllLeaderboards() : Plugin().showLeaderboard(name);
    }
}

void SocialGamingManager::ShowAchievements() const {
    if (UsesGameCircle()) {
        kJavaGameCircle.Call("showAchievements");
    } else if (IsSignedInElseAsk()) {
        Plugin().showAchievements();
    }
}
