/*
 * Fetches friends' scores, the season list, camp totals, daily rewards and a player's rank. Each
 * request returns at once if its command is in flight, and otherwise gives Send a form and a reply
 * handler. The handler has the body read by the functions in replies, stores or passes on the
 * result, and reports to the callback last. Friends' scores land in FacebookManager's records,
 * season rows and camp totals in the client's own members.
 */
#include <set>

#include "services/scores/MPServer.h"
#include "services/social/FacebookManager.h"

namespace {

void ShareOwnScore(int score) {
    if (const auto& me = FacebookManager::Get().me) me->score = score;
}

/// The records are looked up anew, since a log-out or a fetch may have replaced those that were asked about.
void ShareFriendScores(std::map<std::string, int> scores, const std::set<std::string>& askedIds) {
    for (const auto& user : FacebookManager::Get().friends) {
        // An id that was not in the request is ignored, and a friend whom the reply leaves out
        // keeps the score held before.
        if (!askedIds.contains(user->id)) continue;
        // Taking the score out leaves none for a later friend with the same id.
        if (const auto entry = scores.extract(user->id)) user->score = entry.mapped();
    }
}

}  // namespace

void MPServer::MPGetFriendsScores(Callback callback) {
    const auto& friends = FacebookManager::Get().friends;
    if (inFlight[CommandFriends] || friends.empty()) return;
    ShareOwnScore(score);

    std::set<std::string> askedIds;
    std::string joinedIds;
    for (const auto& user : friends) {
        // The set doubles as the test for the first id, so the ids 12 and 34 give "12,34" with no
        // leading comma.
        if (!askedIds.empty()) joinedIds += ',';
        joinedIds += user->id;
        askedIds.insert(user->id);
    }
    Send(CommandFriends, SignedForm("getfriendsscore", {{"fbids", joinedIds}}),
         [askedIds = std::move(askedIds), callback](const Reply& reply) {
             if (reply) ShareFriendScores(replies::ParseFriendScores(*reply), askedIds);
             // An empty body only says that none of them has a score.
             Report(callback, reply && !replies::HoldsError(*reply));
         });
}

void MPServer::MPGetWarSeasonScores(Callback callback, int top) {
    if (inFlight[CommandWarSeason]) return;
    ShareOwnScore(score);
    // Cleared only after the in-flight check, because a callback may still be reading these rows
    // while the flag is set.
    warSeasonScores.clear();
    Send(CommandWarSeason, SignedForm("getwarseasonscores", {{"userid", userId}, {"top", top}}),
         [this, callback](const Reply& reply) {
             // A missing reply is read as an empty body, which gives no rows, so it reports false
             // just as an error word does.
             const auto rows = replies::ParseSeasonRows(reply.value_or(""));
             for (const replies::SeasonRow& row : rows) AddSeasonRow(row);
             Report(callback, !rows.empty());
         });
}

void MPServer::AddSeasonRow(const replies::SeasonRow& row) {
    MPUserDetails& user = *warSeasonScores.emplace_back(std::make_unique<MPUserDetails>(
        row.name, row.fbId, row.score, row.os.value_or(MPUserDetails::OsUnknown), row.avatarId));
    user.isMe = row.marked || row.ownRank;
    // The row is already in the list, so the first gets rank 1 and the third rank 3. A row that
    // brings its own rank, say 57, keeps that.
    user.rank = row.ownRank.value_or(static_cast<int>(warSeasonScores.size()));
    if (!row.ownRank) return;

    // The player's own row shows the identity that this client holds instead of the one sent. The
    // store code is replaced only where the row has none.
    user.avatarId = avatarId;
    user.name = playerName.empty() ? fbName : playerName;
    if (FacebookManager& social = FacebookManager::Get(); social.IsLoggedIn())
        user.fbId = social.GetMeUserId();
    if (!row.os) user.os = OsCode(MPUserDetails::OsUnknown);
}

void MPServer::MPGetCampWarScores(Callback callback) {
    if (inFlight[CommandCampWar]) return;
    Send(CommandCampWar, GameForm("getcampwarscores"), [this, callback](const Reply& reply) {
        const replies::CampTotals totals = replies::ParseCampTotals(reply.value_or(""));
        // Both totals are overwritten whatever the outcome, so a failed request also discards
        // earlier ones and makes IsCampWarScoresValid false.
        iosCampScore = totals.ios.value_or(kNone);
        androidCampScore = totals.android.value_or(kNone);
        Report(callback, IsCampWarScoresValid());
    });
}

void MPServer::MPGetDailyRewards(Callback callback) {
    if (inFlight[CommandDailyRewards]) return;
    dailyRewardsRequestedAt = Now();
    Send(CommandDailyRewards, SignedForm("getdailyrewards", {{"userid", userId}}),
         [this, callback](const Reply& reply) { OnDailyRewardsReply(reply, callback); });
}

void MPServer::OnDailyRewardsReply(const Reply& reply, const Callback& callback) {
    const bool granted = reply && !replies::IsFailure(*reply);
    // Without a reply no hook runs and only the callback hears of it. An empty body or an error
    // word does run the failure hook.
    if (reply) {
        granted ? MPOnDailyRewardsProcessData(*reply) : MPOnDailyRewardsFailed(*reply);
        MPOnPlayerDataChanged();
    }
    Report(callback, granted);
}

void MPServer::MPGetWarUserRank(const std::string& askedId, NumberCallback callback) {
    if (inFlight[CommandWarRank]) return;
    Send(CommandWarRank, SignedForm("getwaruserrank", {{"userid", askedId}}),
         [this, askedId, callback](const Reply& reply) {
             const std::optional<int> rank = replies::ParseRank(reply.value_or(""));
             // Only the time is kept, not the rank, and a lookup of another player leaves it
             // alone.
             if (rank && askedId == userId) ownRankFetchedAt = Now();
             Report(callback, rank.value_or(kNone));
         });
}
