#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/plugins/PluginWithListener.h"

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

    virtual void onSavedGameNames(const std::vector<std::string>& /*names*/) {}
    virtual void onSavedGameNamesFailed() {}
    /// The bytes last only for this call.
    virtual void onSavedGame(const std::string& /*name*/, const void* /*bytes*/, size_t /*count*/) {}
    virtual void onSavedGameFailed() {}
};

/// The platform's game service. This base is a platform that has none: nobody is signed in, and no
/// request has a result.
class PlayServices : public PluginWithListener<PlayServicesListener> {
public:
    virtual bool isSignedIn() { return false; }
    /// Shows the service's sign-in interface.
    virtual void signIn() {}

    virtual void submitScore(const std::string& /*leaderboard*/, int64_t /*score*/) {}
    virtual void unlockAchievement(const std::string& /*name*/) {}
    virtual void incrementAchievement(const std::string& /*name*/, double /*steps*/) {}
    virtual void showLeaderboard(const std::string& /*name*/) {}
    virtual void showAllLeaderboards() {}
    virtual void showAchievements() {}

    /// Saved games are named blobs in the player's cloud storage. Both requests answer through the listener.
    virtual void requestSavedGameNames() {}
    virtual void requestSavedGame(const std::string& /*name*/) {}
    virtual void writeSavedGame(const std::string& /*name*/, const void* /*bytes*/, size_t /*count*/) {}
};

}  // namespace engine
