/*
 * Keeps the player's session with the score server: it asks for the server's date, starts or
 * restarts a session and submits scores. A session reply brings the cookie that signs later score
 * submissions, along with season and position, and the session and submit replies share
 * ResetSeason and TakeSessionFields to apply them. ResetSeason has to run before
 * TakeSessionFields, because it sets the flags by which TakeSeason accepts or rejects the server's
 * season. MPUpdateScore turns a score away until a cookie is held and no session request is in
 * flight.
 */
#include <utility>

#include "app/GameManagerBase.h"
#include "services/SocialGamingManager.h"
#include "services/scores/MPServer.h"
#include "services/social/FacebookManager.h"
#include "util/HashString.h"

using replies::Status;

namespace {

constexpr double kDateRefreshSeconds = 3600;
constexpr double kDateRetrySeconds = 60;
/// A season number that gives way to whichever the server names.
constexpr int kAnySeason = 0;

}  // namespace

void MPServer::MPGetDate() {
    Send(CommandDate, BareForm("datetime"), [this](const Reply& reply) {
        const auto [date, timeZone] = replies::ParseDate(reply.value_or(""));
        // Noted whatever the reply held, so that an attempt without a date also waits before the
        // next one.
        dateFetchedAt = Now();
        serverDate = date;
        serverTimeZone = timeZone;
    });
}

bool MPServer::MPNeedToUpdateDate() const {
    // With a fetch at 1000, this turns true past 4600 if a date is held, and past 1060 if none is.
    return Now() > dateFetchedAt + (serverDate.empty() ? kDateRetrySeconds : kDateRefreshSeconds);
}

void MPServer::MPStartSession(Callback callback, int type) {
    // A start during another start is dropped, and its callback never runs.
    if (inFlight[CommandSession]) return;
    if (type != SessionStartKeepingPendingScore) pendingScore2 = 0;
    sessionFailedAt = 0;
    Send(CommandSession, SessionForm(type),
         [this, callback](const Reply& reply) { OnSessionReply(reply, callback); });
}

std::string MPServer::SessionForm(int type) {
    switch (type) {
        case SessionStart:
        case SessionStartKeepingPendingScore:
            return SignedForm("startsession", {{"userid", userId},
                                               {"fbid", fbId},
                                               {"version", GameManagerBase::GetAppVersionString()},
                                               {"os", OsCode(MPUserDetails::OsOther)},
                                               {"cs", cs},
                                               {"cl", cl}});
        case SessionRestart:
            return SignedForm("restartsession", {{"userid", userId}, {"cs", cs}, {"cl", cl}});
        default: return BareForm("startsession");
    }
}

void MPServer::OnSessionReply(const Reply& reply, const Callback& callback) {
    const auto session = replies::ParseSession(reply.value_or(""));
    // Must come before OpenSession, where ResetSeason sets the flag again if this reply still asks
    // for an update.
    if (session) updateRequired = false;
    const bool opened = session && session->status != Status::Unknown;
    if (opened) OpenSession(*session);

    // The callback may destroy this client, so no member is touched afterwards until the weak
    // pointer shows that it still lives.
    const std::weak_ptr client = lifetime;
    Report(callback, opened);
    if (!opened && !client.expired()) MPOnStartSessionFailed();
}

void MPServer::OpenSession(const replies::Session& session) {
    // A retry from the callback of a failure is under way before that failure is noted.
    sessionFailedAt = 0;

    newSeason = false;
    if (session.status != Status::Ok) ResetSeason(session.status);
    if (newSeason) skipServerSubmit = false;
    if (updateRequired) updateNoticePending = true;
    TakeSessionFields(session);

    // The hash takes in the cookie, so this follows TakeSessionFields. With score2 at 40 and 15
    // pending, a match ends at 55 and a mismatch at 15.
    if (!newSeason && score2Hash != HashString(std::to_string(score2), cookie)) score2 = 0;
    score2 += std::exchange(pendingScore2, 0);
}

void MPServer::MPOnStartSessionFailed() {
    sessionFailedAt = Now();
}

bool MPServer::MPIsConnected() const {
    return !inFlight[CommandSession] && sessionFailedAt == 0;
}

// True does not promise a callback: it is dropped while another submission is in flight, and when
// the score goes to the leaderboard alone or nowhere.
bool MPServer::MPUpdateScore(Callback callback, const std::string& leaderboard) {
    if (inFlight[CommandSubmit]) return true;
    if (inFlight[CommandSession] || cookie.empty() || score == lastSubmittedScore) return false;
    lastSubmittedScore = score;
    scoreUpdatedAt = Now();
    if (!skipServerSubmit && (MPIsPlayerNameValid() || FacebookManager::Get().IsLoggedIn())) {
        MPSubmitScore(std::move(callback));
    }
    if (!leaderboard.empty()) SocialGamingManager::Get().SubmitScore(leaderboard, score, "");
    return true;
}

void MPServer::MPSubmitScore(Callback callback) {
    if (inFlight[CommandSubmit]) return;
    Send(CommandSubmit,
         SignedForm("submitscore",
                    {{"userid", userId}, {"score", score}, {"score2", score2}, {"cookie", cookie}}),
         [this, callback](const Reply& reply) { OnSubmitReply(reply, callback); });
}

void MPServer::OnSubmitReply(const Reply& reply, const Callback& callback) {
    const auto session = replies::ParseSession(reply.value_or(""));
    const Status status = session ? session->status : Status::Unknown;
    if (status == Status::UpdateGame) {
        ResetSeason(status);
    } else if (status == Status::NewSeason) {
        // Saved first, because ResetSeason sets score2 to 0.
        previousScore2 = score2;
        ResetSeason(status);
        TakeSessionFields(*session);
    }
    // Any reply that parses counts as success here, even with an unknown status, unlike at the
    // start of a session.
    Report(callback, session.has_value());
}

/// For each status that ends the season in progress.
void MPServer::ResetSeason(Status status) {
    newSeason = status == Status::NewSeason;
    // After a status other than NewSeason, kAnySeason lets TakeSeason accept the next number the
    // server names.
    season = newSeason ? kNone : kAnySeason;
    score2 = 0;
    myPosition = kNone;
    if (status == Status::UpdateGame) updateRequired = true;
}

void MPServer::TakeSessionFields(const replies::Session& session) {
    cookie = session.cookie.value_or(cookie);
    sessionDate = session.date.value_or(sessionDate);
    sessionTimeZone = session.timeZone.value_or(sessionTimeZone);
    // The order of the list matters: a mismatched season clears myPosition, and a position listed
    // after it sets it again.
    for (const auto& [kind, value] : session.standings) {
        if (kind == replies::Session::Standing::Season) {
            TakeSeason(value);
        } else {
            myPosition = value;
        }
    }
}

void MPServer::TakeSeason(int serverSeason) {
    if (newSeason || updateRequired || season == kAnySeason || season == serverSeason) {
        season = serverSeason;
        return;
    }
    // Holding season 7 when the server says 8, with no new season or update announced, lands here.
    // The 8 is not taken, but season becomes 0, so the next number is accepted.
    seasonMismatch = true;
    season = kAnySeason;
    myPosition = kNone;
}
