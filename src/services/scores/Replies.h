#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the server made of a new name.
enum EMPNameResult {
    MPNameAccepted,
    MPNameFailed,  ///< No reply, or one that is not understood.
    MPNameCannotChange,
    MPNameInUse,
    MPNameInvalid,
    MPNameEmpty,
};

/// Reads the score server's replies. Every function takes any bytes and depends on nothing else.
/// A number is the decimal integer that a value starts with; a field that has none, or one that does not
/// fit, is ignored. A list of key=value fields ends at its first token without "=".
namespace replies {

/// False for binary data, which no reply is.
bool IsText(std::string_view body);
bool HoldsError(std::string_view body);
/// Empty, or holding an error word.
bool IsFailure(std::string_view body);
/// Holds "OK" and no error word, some of which contain those two letters.
bool IsConfirmation(std::string_view body);

struct Date {
    std::string date;
    std::string timeZone;
};
/// Empty for a failure.
Date ParseDate(std::string_view body);

enum class Status { Unknown, Ok, NewSeason, NextSeason, UpdateGame };

/// The reply to a session request or a submitted score.
struct Session {
    struct Standing {
        enum Kind { Season, Position } kind = Season;
        int value = 0;
    };

    Status status = Status::Unknown;
    std::optional<std::string> cookie;
    std::optional<std::string> date;
    std::optional<std::string> timeZone;
    /// In the reply's order, since an unexpected season voids a position that came before it.
    std::vector<Standing> standings;
};
/// Nothing for a failure.
std::optional<Session> ParseSession(std::string_view body);

/// Scores by social-network id. Of two for one id, the later counts.
std::map<std::string, int> ParseFriendScores(std::string_view body);

struct SeasonRow {
    std::string name;
    std::string fbId;
    int score = 0;
    int avatarId = 0;
    bool marked = false;  ///< As the player's.
    std::optional<int> os;
    std::optional<int> ownRank;  ///< Only in the player's own row.
};
/// Empty for a failure; any other body has at least one row.
std::vector<SeasonRow> ParseSeasonRows(std::string_view body);

struct CampTotals {
    std::optional<int64_t> ios;
    std::optional<int64_t> android;
};
CampTotals ParseCampTotals(std::string_view body);

std::optional<int> ParseRank(std::string_view body);

EMPNameResult ParseNameResult(std::string_view body);

}  // namespace replies
