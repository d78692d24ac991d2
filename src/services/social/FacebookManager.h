#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/social/FacebookRecords.h"
#include "util/Shared.h"

/// The recipients of the last game request that had a result.
extern std::vector<std::string> g_GameRequestResultUsersList;

/// The client of the social network, which it reaches through the app's Java shell.
///
/// Each kind of request has one callback, which a later request of that kind replaces and which may itself
/// start one. Without the shell no result ever comes. Records last until the next fetch of their kind.
class FacebookManager : public Shared<FacebookManager> {
public:
    enum EGameRequestResult { GameRequestSent, GameRequestFailed, GameRequestCancelled };

    using Text = const std::string&;
    using Callback = std::function<void(bool ok)>;
    using ResultCallback = std::function<void(int result)>;
    using GameRequestCallback = std::function<void(int result, const std::vector<std::string>& recipientIds)>;
    using DeleteCallback = std::function<void(bool ok, const std::string& requestId)>;
    using ScoresCallback = std::function<void(const std::vector<FacebookUserDetails*>&)>;
    using Users = std::vector<std::unique_ptr<FacebookUserDetails>>;

    static inline const std::string PERM_READ_PUBLIC_PROFILE = "public_profile";
    static inline const std::string PERM_READ_EMAIL = "email";
    static inline const std::string PERM_READ_USER_FRIENDS = "user_friends";
    static inline const std::string PERM_PUBLISH_POST = "publish_actions";
    static inline const std::string API_ME_FRIENDS_TAG = "__fb_me_friends__";
    static inline const std::string API_ME_FRIENDS_PATH = "me/friends";

    // ---- The session

    bool IsAvailable() const { return true; }
    void Init() const;
    bool IsLoggedIn() const;
    void LogIn(Callback callback);
    /// Forgets the player, the friends and the scores, and calls back at once.
    void LogOut(const std::function<void()>& callback);
    void OnAppEvent(Text name) const;

    // ---- Users

    /// Empty while nobody is signed in.
    std::string GetMeUserId() const;
    /// Calls back at once when `me` is known already.
    void FetchMeDetails(Callback callback);
    /// Does nothing, and never calls back, unless `friendsEnabled` is set.
    void FetchFriendsDetails(Callback callback);
    std::string GetPictureURL(Text userId, int size) const {
        return FacebookUserDetails::GetPictureURL(userId, size);
    }
    std::string GetMePictureURL(int size) const { return GetPictureURL(GetMeUserId(), size); }

    /// The player's place in `fetchedScores`, from 1, and the score there; -1 when there is none.
    int GetMePositionOnLeaderboard() const;
    int GetMeScore() const;
    void ClearFetchedScores();

    // ---- Game requests. Texts and flags go to the shell as they are; the callback hears every later result.

    void GameRequest(Text first, Text second, Text third, bool flag, GameRequestCallback callback);
    void GameRequestActionSend(Text first, Text second, Text third, bool flag, GameRequestCallback callback);
    void GameRequestActionSend(Text first, Text second, Text third, Text fourth,
                               GameRequestCallback callback);
    /// Without this, a literal would count as the flag.
    void GameRequestActionSend(Text first, Text second, Text third, const char* fourth,
                               GameRequestCallback callback) {
        GameRequestActionSend(first, second, third, std::string(fourth), std::move(callback));
    }
    void GameRequestActionAskFor(Text first, Text second, Text third, bool flag,
                                 GameRequestCallback callback);

    void FetchPendingGameRequests(Callback callback);
    int GetPendingGameRequestsCount() const { return static_cast<int>(pendingRequests.size()); }
    /// Null for an index outside the list.
    FacebookGameRequestDetails* GetPendingGameRequest(int index) const;
    void GameRequestDeletePending(Text requestId, DeleteCallback callback);
    /// Also deletes the record, if it is one of `pendingRequests`. Null does nothing.
    void GameRequestDeletePending(FacebookGameRequestDetails* request, DeleteCallback callback);

    // ---- What this platform does not offer. These never call back.

    void RenewSystemCredentials(const Callback&) const {}
    bool HasPermission(Text) const { return false; }
    void RequestReadPermission(Text, const Callback&) const {}
    void RequestPostPermission(Text, const Callback&) const {}
    void OnAppEventActivateApp() const {}
    void OnAppEvent(Text, Text, Text) const {}
    void OnAppEvent(Text, Text, int) const {}
    void OnAppEvent(Text, Text, float) const {}
    void OnAppEvent(Text, Text, double) const {}
    void InviteFriends(Text, Text, const ResultCallback&) const {}
    void GameRequestTo(Text, Text, Text, Text, const ResultCallback&) const {}
    void SubmitScore(int, const Callback&) const {}
    void FetchScores(const ScoresCallback&) const {}

    // ---- Results from the shell

    void NativeOnLogin(bool ok);
    void NativeOnFetchMeDetails(bool ok);
    void NativeOnFetchFriendsDetails(bool ok);
    /// One request of a fetch, with its texts in the shell's order.
    void NativeOnFetchPendingGameRequest(Text requestId, Text fourthText, Text secondText, Text thirdText);
    void NativeOnFetchPendingGameRequests(bool ok);
    void NativeOnDeletePendingGameRequest(bool ok, Text requestId);
    void OnGameRequestCompletionResult(int result, const std::vector<std::string>& recipientIds) const;
    void OnInviteFriendsCompletionResult(int result) const;

    std::unique_ptr<FacebookUserDetails> me;  ///< Null until it has been fetched.
    Users friends;
    std::vector<std::unique_ptr<FacebookGameRequestDetails>> pendingRequests;
    Users fetchedScores;
    bool friendsEnabled = false;  ///< Signing in also asks for the list of friends.
    bool fetchingMe = false;
    bool fetchingScores = false;
    bool fetchingFriends = false;
    bool fetchingPendingRequests = false;

    ResultCallback inviteCallback;
    GameRequestCallback gameRequestCallback;
    ResultCallback gameRequestToCallback;
    Callback loginCallback;
    Callback fetchMeCallback;
    Callback fetchFriendsCallback;
    Callback fetchPendingRequestsCallback;
    DeleteCallback deleteRequestCallback;
};
