#pragma once

#include <string>
#include <utility>

/// One row of the season leaderboard.
class MPUserDetails {
public:
    /// The server's codes for the store that a player's game came from.
    enum Os { OsUnknown = -1, OsOther = 0, OsAmazon = 2, OsGooglePlay = 3 };

    MPUserDetails() = default;
    MPUserDetails(std::string userName, std::string userFbId, int userScore, int userOs, int userAvatarId)
        : name(std::move(userName)),
          fbId(std::move(userFbId)),
          score(userScore),
          avatarId(userAvatarId),
          os(userOs) {}
    virtual ~MPUserDetails() = default;

    bool isMe = false;
    std::string name;
    std::string fbId;
    int score = 0;
    int avatarId = 0;
    int rank = 0;  ///< From 1.
    int os = OsUnknown;
};
