#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Deployment.h"
#include "services/scores/MPUserDetails.h"
#include "services/scores/Replies.h"

namespace engine {
struct HttpResponse;
}

/// The client of our score and session server, which takes signed form posts and answers in plain text.
/// A game derives from it, supplies the signing secret and fills in the player's identity and scores.
///
/// Main thread only. Callbacks may be empty, and run in a later frame. While a command is in flight, asking
/// for it again sends nothing and drops the new callback. Destroying the client drops all its callbacks.
class MPServer {
public:
    using Callback = std::function<void(bool succeeded)>;
    using NumberCallback = std::function<void(int)>;

    enum SessionType { SessionStart, SessionRestart, SessionStartKeepingPendingScore };

    enum Command {
        CommandDate,
        CommandSession,
        CommandSubmit,
        CommandFriends,
        CommandWarSeason,
        CommandCampWar,
        CommandDailyRewards,
        CommandWarRank,
        CommandName,
        CommandAvatar,
        CommandSocialDetails,
        CommandCount,
    };

    /// Stands for a season, rank, camp total or pending avatar that there is none of.
    static constexpr int kNone = -1;

    /// `address` is the server's scheme and host.
    explicit MPServer(std::string address = deployment::kScoreServer);
    MPServer(const MPServer&) = delete;
    MPServer& operator=(const MPServer&) = delete;
    virtual ~MPServer() = default;

    // ---- Hooks

    /// The secret that is appended to every signed input.
    virtual std::string MPGetCodeSuffix() = 0;
    /// Follows the callback of a failed session request, and notes the time.
    virtual void MPOnStartSessionFailed();
    /// Follows an answer about daily rewards or the name, and a confirmed avatar or social name.
    virtual void MPOnPlayerDataChanged() = 0;
    virtual void MPOnDailyRewardsProcessData(const std::string& /*body*/) {}
    /// The server answered with an error word or with nothing.
    virtual void MPOnDailyRewardsFailed(const std::string& /*body*/) {}

    // ---- Transport (MPServer.cpp)

    bool IsMPAnyProcessInProgress() const { return inFlight.any(); }
    /// The server's word for this game; empty for all but our first three.
    static std::string MPGetGameParam();
    /// Logs the outcome of an exchange, and tells whether it succeeded.
    static bool MPProcessResponse(const engine::HttpResponse* response);

    // ---- Date, session and score (Session.cpp)

    /// The one command that is sent even while it is in flight.
    void MPGetDate();
    /// True an hour after a reply that brought a date, and a minute after one that did not.
    bool MPNeedToUpdateDate() const;
    /// `type` is a `SessionType`; any other value sends the bare command.
    void MPStartSession(Callback callback, int type);
    /// No session request is in flight, and the last one, if any, did not fail.
    bool MPIsConnected() const;
    /// Reports a changed `score` to the platform's leaderboard, if one is named, and to the server if the
    /// player has a name or is signed in; only then is there a callback. False when there is no session or
    /// no change; true, with nothing done, while a submit is in flight.
    bool MPUpdateScore(Callback callback, const std::string& leaderboard);
    void MPSubmitScore(Callback callback);

    // ---- Leaderboards and rewards (Leaderboards.cpp)

    /// Fills in the scores of the social client's friends. Without friends there is no callback.
    void MPGetFriendsScores(Callback callback);
    /// Empties `warSeasonScores`; the reply fills it with the first `top` rows. The command counts as in
    /// flight until its callback has returned.
    void MPGetWarSeasonScores(Callback callback, int top);
    /// The callback is given `IsCampWarScoresValid`.
    void MPGetCampWarScores(Callback callback);
    bool IsCampWarScoresValid() const { return iosCampScore != kNone && androidCampScore != kNone; }
    void MPGetDailyRewards(Callback callback);
    /// The callback is given the rank, or `kNone`.
    void MPGetWarUserRank(const std::string& askedId, NumberCallback callback);

    // ---- Profile (Profile.cpp)
    // A reply settles only the value that its request sent. One set meanwhile stays pending.

    /// False, with nothing sent, for the present name, and for an empty one unless the player is signed in
    /// at the social network. The callback is given an `EMPNameResult`.
    bool MPSetPlayerName(const std::string& name, NumberCallback callback);
    void MPUpdateName(NumberCallback callback);
    /// The name is more than spaces.
    bool MPIsPlayerNameValid() const;
    /// False, with nothing sent, for the present avatar.
    bool MPSetAvatarId(int avatar, Callback callback);
    void MPUpdateAvatar(Callback callback);
    void MPUpdateUserFBDetails();

    // The player as the server knows them, and the changes that it has yet to confirm
    std::string userId;
    std::string fbId;
    std::string fbName;
    std::string pendingFbName;
    std::string playerName;
    std::string pendingPlayerName;
    int avatarId = 0;
    int pendingAvatarId = kNone;

    // Session and season
    bool newSeason = false;       ///< The last session or submit reply opened a season.
    bool seasonMismatch = false;  ///< A session reply named another season than the one held.
    int season = kNone;           ///< 0 accepts whichever the server names next.
    int score2 = 0;               ///< The season score.
    int pendingScore2 = 0;        ///< Earned without a session; joins `score2` when one opens.
    bool skipServerSubmit = false;
    std::string cookie;
    /// `HashString` of `score2` and the cookie, kept by the game. A session voids a score that differs.
    std::string score2Hash;
    std::string sessionDate;
    std::string sessionTimeZone;
    int myPosition = kNone;
    int previousScore2 = 0;  ///< Of the season that a submit reply closed.

    std::vector<std::unique_ptr<MPUserDetails>> warSeasonScores;
    int64_t iosCampScore = kNone;
    int64_t androidCampScore = kNone;

    int score = 0;
    int lastSubmittedScore = 0;
    bool updateRequired = false;       ///< The server asked for a newer version of the game.
    bool updateNoticePending = false;  ///< Set with it by a session reply; the game clears it.
    std::bitset<CommandCount> inFlight;

    std::string serverDate;
    std::string serverTimeZone;

    // Readings of the hub's clock; 0 for never
    double dateFetchedAt = 0;
    double sessionFailedAt = 0;
    double scoreUpdatedAt = 0;
    double nameUpdatedAt = 0;
    double avatarUpdatedAt = 0;
    double fbUpdatedAt = 0;
    double dailyRewardsRequestedAt = 0;
    double ownRankFetchedAt = 0;

    // Two values of the game's choosing, sent with every session request
    int cs = 0;
    int cl = 0;

private:
    struct FormField {
        FormField(const char* fieldName, std::string text) : name(fieldName), value(std::move(text)) {}
        FormField(const char* fieldName, int number) : FormField(fieldName, std::to_string(number)) {}
        std::string Encode() const;

        const char* name = "";
        std::string value;
    };

    /// The body of a reply; nothing when the exchange failed or brought no text.
    using Reply = std::optional<std::string>;

    static double Now();
    /// The code of this installation's store, or `otherwise` where the server has none for it.
    static int OsCode(int otherwise);

    template <class Result>
    static void Report(const std::function<void(Result)>& callback, std::type_identity_t<Result> result) {
        if (callback) callback(result);
    }

    // Request bodies: the command alone; with the game and its build; with signed fields after those.
    static std::string BareForm(const char* word);
    static std::string GameForm(const char* word);
    std::string SignedForm(const char* word, std::initializer_list<FormField> fields);
    /// Keeps the command's in-flight flag. `onReply` runs only if the client still exists.
    void Send(Command command, std::string form, std::function<void(const Reply&)> onReply);

    std::string SessionForm(int type);
    void OnSessionReply(const Reply& reply, const Callback& callback);
    void OpenSession(const replies::Session& session);
    void OnSubmitReply(const Reply& reply, const Callback& callback);
    void ResetSeason(replies::Status status);
    void TakeSessionFields(const replies::Session& session);
    void TakeSeason(int serverSeason);

    void AddSeasonRow(const replies::SeasonRow& row);
    void OnDailyRewardsReply(const Reply& reply, const Callback& callback);

    EMPNameResult SettleName(const std::string& sentName, const std::string& body);

    std::string url;
    /// Watched through weak pointers by whatever may outlast the client.
    std::shared_ptr<void> lifetime = std::make_shared<char>();
};
