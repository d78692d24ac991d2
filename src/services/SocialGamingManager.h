#pragma once

#include <string>

#include "engine/java/JavaClass.h"
#include "util/Shared.h"

/// The shell's class for the Amazon store's leaderboards, achievements and cloud storage.
inline constexpr engine::JavaClass kJavaGameCircle{"com/quillmarsh/android/GameCircleManager"};

/// Leaderboards and achievements: through the Java shell on the Amazon store, and through the
/// play-services plug-in everywhere else. Requests are passed on whether or not anyone is signed in.
class SocialGamingManager : public Shared<SocialGamingManager> {
public:
    bool IsAvailable() const { return true; }
    bool IsSignedIn() const;

    /// The unit of the score is not shown on this platform.
    void SubmitScore(const std::string& name, int score, const char* unit) const;
    /// The plug-in is told the whole percents gained since the last report that gained any.
    void SubmitAchievement(const std::string& name, float percent) const;
    /// Does nothing on the Amazon store.
    void IncrementAchievement(const std::string& name, int steps) const;
    void UnlockAchievement(const std::string& name) const;
    static std::string GetAchievementUserDefaultKeyName(const std::string& name) {
        return "Achievement_" + name;
    }

    /// With the plug-in, both ask a player who is not signed in to do that instead.
    /// An empty name shows all leaderboards.
    void ShowLeaderboard(const std::string& name) const;
    void ShowAchievements() const;

    // The services of this platform sign in, close their screens and reset by themselves.
    void AuthenticatePlayer() const {}
    void Hide() const {}
    void ResetAchievements() const {}
};
