#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Receives the results of the play service, on the main thread.
class PlayServicesListener {
public:
    virtual ~PlayServicesListener() = default;
    virtual void onConnectionStatusChanged(int /*status*/) {}
    virtual void onScoreSubmitted(const std::string& /*leaderboard*/, int64_t /*score*/) {}
    virtual void onIncrementalAchievementUnlocked(const std::string& /*name*/) {}
    virtual void onIncrementalAchievementStep(const std::string& /*name*/, double /*step*/) {}
    virtual void onAchievementUnlocked(const std::string& /*name*/) {}
};

/// The platform's game service. This base is a platform that has none: nobody is signed in, and no
/// request has a result.
class PlayServices {
public:
    virtual ~PlayServices() = default;
    virtual void init() {}

    virtual bool isSignedIn() { return false; }
    /// Shows the service's sign-in interface.
    virtual void signIn() {}

    virtual void submitScore(const std::string& /*leaderboard*/, int64_t /*score*/) {}
    virtual void unlockAchievement(const std::string& /*name*/) {}
    virtual void incrementAchievement(const std::string& /*name*/, double /*steps*/) {}
    virtual void showLeaderboard(const std::string& /*name*/) {}
    virtual void showAllLeaderboards() {}
    virtual void showAchievements() {}

    void setListener(PlayServicesListener* value) { listener = value; }
    PlayServicesListener* getListener() const { return listener; }

private:
    PlayServicesListener* listener = nullptr;
};

}  // namespace engine
