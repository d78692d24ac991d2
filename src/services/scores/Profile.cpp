/*
 * Sends the player's name, avatar and social-network name, and makes each current only once the
 * server accepts it. A value waits in a pending member; the update method sends it and keeps a
 * copy for the reply handler. The handler clears the pending member only if it still equals that
 * copy. A value set while a request is in flight therefore stays pending until the update method
 * is called again.
 */
#include "engine/core/Log.h"
#include "services/scores/MPServer.h"
#include "services/social/FacebookManager.h"

namespace {

/// A failed exchange has been logged already.
bool IsConfirmedElseLog(const std::optional<std::string>& reply, const char* complaint) {
    const bool confirmed = reply && replies::IsConfirmation(*reply);
    if (reply && !confirmed) engine::log("%s", complaint);
    return confirmed;
}

}  // namespace

bool MPServer::MPSetPlayerName(const std::string& name, NumberCallback callback) {
    if (name == playerName || (name.empty() && !FacebookManager::Get().IsLoggedIn())) return false;
    // Stored before the request: if one is already in flight, MPUpdateName returns at once, and
    // the name stays pending although the result is true.
    pendingPlayerName = name;
    MPUpdateName(std::move(callback));
    return true;
}

void MPServer::MPUpdateName(NumberCallback callback) {
    if (inFlight[CommandName]) return;
    nameUpdatedAt = Now();
    Send(CommandName, SignedForm("updatename", {{"userid", userId}, {"name", pendingPlayerName}}),
         [this, sent = pendingPlayerName, callback](const Reply& reply) {
             Report(callback, reply ? SettleName(sent, *reply) : MPNameFailed);
         });
}

// A refusal settles the name too: it is no longer pending, and playerName stays as it was. Only
// MPNameFailed keeps it pending, so that it can be sent again.
EMPNameResult MPServer::SettleName(const std::string& sentName, const std::string& body) {
    const EMPNameResult result = replies::ParseNameResult(body);
    if (result == MPNameAccepted) playerName = sentName;
    if (result == MPNameFailed) {
        engine::log("Failed to update player name on MP server.");
    } else if (pendingPlayerName == sentName) {
        pendingPlayerName.clear();
    }
    MPOnPlayerDataChanged();
    return result;
}

bool MPServer::MPIsPlayerNameValid() const {
    return playerName.find_first_not_of(' ') != std::string::npos;
}

bool MPServer::MPSetAvatarId(int avatar, Callback callback) {
    if (avatar == avatarId) return false;
    pendingAvatarId = avatar;
    MPUpdateAvatar(std::move(callback));
    return true;
}

void MPServer::MPUpdateAvatar(Callback callback) {
    if (inFlight[CommandAvatar]) return;
    avatarUpdatedAt = Now();
    Send(CommandAvatar, SignedForm("updateavatar", {{"userid", userId}, {"avatarid", pendingAvatarId}}),
         [this, sent = pendingAvatarId, callback](const Reply& reply) {
             const bool confirmed = IsConfirmedElseLog(reply, "Failed to update avatar on MP server.");
             if (confirmed) {
                 avatarId = sent;
                 // If 4 was sent and 7 chosen meanwhile, avatarId becomes 4 and 7 stays pending.
                 if (pendingAvatarId == sent) pendingAvatarId = kNone;
                 MPOnPlayerDataChanged();
             }
             Report(callback, confirmed);
         });
}

void MPServer::MPUpdateUserFBDetails() {
    if (inFlight[CommandSocialDetails]) return;
    fbUpdatedAt = Now();
    // The id goes along with the name, but only the name has a pending value to settle.
    Send(CommandSocialDetails,
         SignedForm("updatefb", {{"userid", userId}, {"fbid", fbId}, {"fbname", pendingFbName}}),
         [this, sent = pendingFbName](const Reply& reply) {
             if (!IsConfirmedElseLog(reply, "Failed to update user facebook details on MP server.")) return;
             fbName = sent;
             if (pendingFbName == sent) pendingFbName.clear();
             MPOnPlayerDataChanged();
         });
}
