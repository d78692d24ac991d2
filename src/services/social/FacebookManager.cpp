/*
 * Forwards social-network requests to the Java shell by method name and hands the results to the
 * callbacks stored here. A request stores its callback and calls Java; the shell answers later
 * through a NativeOn method, which updates the records and then runs the callback. User details
 * are pulled from the shell once it reports success, whereas pending game requests are pushed one
 * at a time before the closing result. The fetching flags are raised before the Java call and
 * lowered before the callback.
 */
#include "services/social/FacebookManager.h"

#include <utility>

#include "engine/java/JavaClass.h"

std::vector<std::string> g_GameRequestResultUsersList;

namespace {

constexpr engine::JavaClass kJavaFacebook{"com/quillmarsh/android/FacebookManager"};
constexpr const char* kMeFields = "id,first_name,last_name,name,gender";
constexpr const char* kFriendFields = "id,first_name,last_name,name,gender,installed";
constexpr int kNoPosition = -1;

/// Takes the callback by value, so that it may replace the stored one while it runs.
template <class Function, class... Args>
void Call(Function callback, const Args&... args) {
    if (callback) callback(args...);
}

/// Empties the slot first, which leaves it free for a request that the callback starts.
template <class Function, class... Args>
void CallOnce(Function& slot, const Args&... args) {
    Call(std::exchange(slot, nullptr), args...);
}

/// Null when the shell has no details to give.
template <class... Args>
std::unique_ptr<FacebookUserDetails> ReadUser(const char* method, Args... args) {
    const std::string details = kJavaFacebook.Call<std::string>(method, args...).value_or("");
    if (details.empty()) return nullptr;
    return std::make_unique<FacebookUserDetails>(FacebookUserDetails::Parse(details));
}

}  // namespace

void FacebookManager::Init() const {
    kJavaFacebook.Call("init");
}

bool FacebookManager::IsLoggedIn() const {
    return kJavaFacebook.Call<bool>("isLoggedIn").value_or(false);
}

void FacebookManager::LogIn(Callback callback) {
    // Stored before the Java call, so that a result arriving during that call finds it.
    loginCallback = std::move(callback);
    kJavaFacebook.Call("logIn", friendsEnabled);
}

void FacebookManager::NativeOnLogin(bool ok) {
    CallOnce(loginCallback, ok);
}

void FacebookManager::LogOut(const std::function<void()>& callback) {
    kJavaFacebook.Call("logOut");
    // The records go before the callback runs, so the callback already sees a client without a
    // player.
    me.reset();
    friends.clear();
    fetchedScores.clear();
    Call(callback);
}

void FacebookManager::OnAppEvent(Text name) const {
    kJavaFacebook.Call("appEvent", name);
}

std::string FacebookManager::GetMeUserId() const {
    return kJavaFacebook.Call<std::string>("getMeUserId").value_or("");
}

void FacebookManager::FetchMeDetails(Callback callback) {
    // Leaves the flag and the stored callback alone, since no request is made.
    if (me) return Call(std::move(callback), true);
    fetchingMe = true;
    fetchMeCallback = std::move(callback);
    kJavaFacebook.Call("fetchMeDetails", kMeFields);
}

void FacebookManager::NativeOnFetchMeDetails(bool ok) {
    // A failure or empty details keep the `me` already held. The callback gets the shell's own
    // `ok`, so it can hear true while `me` is still null.
    if (auto user = ok ? ReadUser("getMeDetails") : nullptr) {
        me = std::move(user);
        // Set by hand, because kMeFields does not ask for this field and the player is running the
        // game.
        me->installed = true;
    }
    // Lowered before the callback, which may start a new fetch; the other order would wipe the
    // flag of that fetch.
    fetchingMe = false;
    CallOnce(fetchMeCallback, ok);
}

void FacebookManager::FetchFriendsDetails(Callback callback) {
    if (!friendsEnabled) return;
    // Destroys the old records right away, so pointers to them end here and not when the result
    // arrives.
    friends.clear();
    fetchFriendsCallback = std::move(callback);
    fetchingFriends = true;
    kJavaFacebook.Call("fetchFriendsDetails", kFriendFields);
}

void FacebookManager::NativeOnFetchFriendsDetails(bool ok) {
    const int count = ok ? kJavaFacebook.Call<int>("getFetchedFriendsCount").value_or(0) : 0;
    // A friend without details is skipped, so the list can be shorter than the count: with 3
    // announced and the middle one empty, 2 are kept and their indexes close up.
    for (int index = 0; index < count; ++index) {
        if (auto user = ReadUser("getFetchedFriendDetails", index)) friends.push_back(std::move(user));
    }
    fetchingFriends = false;
    CallOnce(fetchFriendsCallback, ok);
}

int FacebookManager::GetMePositionOnLeaderboard() const {
    // The list is not searched during a fetch, so GetMeScore also reports no score then, even if
    // older records are still held.
    if (fetchingScores) return kNoPosition;
    for (int index = 0; index < std::ssize(fetchedScores); ++index) {
        if (fetchedScores[index]->id == GetMeUserId()) return index + 1;
    }
    return kNoPosition;
}

int FacebookManager::GetMeScore() const {
    const int position = GetMePositionOnLeaderboard();
    // Positions start at 1 and indexes at 0: a match at index 2 is position 3, and its score is
    // read back from index 2.
    return position == kNoPosition ? FacebookUserDetails::kNoScore : fetchedScores[position - 1]->score;
}

void FacebookManager::ClearFetchedScores() {
    // Does nothing during a fetch, unlike LogOut, which clears the list regardless.
    if (!fetchingScores) fetchedScores.clear();
}

void FacebookManager::GameRequest(Text first, Text second, Text third, bool flag,
                                  GameRequestCallback callback) {
    gameRequestCallback = std::move(callback);
    // Emptied because a completion runs both game-request callbacks, and an old one must not hear
    // the result of this request.
    gameRequestToCallback = nullptr;
    kJavaFacebook.Call("gameRequest", first, second, third, flag);
}

void FacebookManager::GameRequestActionSend(Text first, Text second, Text third, bool flag,
                                            GameRequestCallback callback) {
    gameRequestCallback = std::move(callback);
    kJavaFacebook.Call("gameRequestActionSend", first, second, third, flag);
}

void FacebookManager::GameRequestActionSend(Text first, Text second, Text third, Text fourth,
                                            GameRequestCallback callback) {
    gameRequestCallback = std::move(callback);
    // Uses the same Java method name as the version with a flag, so the type of the last argument
    // is what tells the two calls apart.
    kJavaFacebook.Call("gameRequestActionSend", first, second, third, fourth);
}

void FacebookManager::GameRequestActionAskFor(Text first, Text second, Text third, bool flag,
                                              GameRequestCallback callback) {
    gameRequestCallback = std::move(callback);
    kJavaFacebook.Call("gameRequestActionAskFor", first, second, third, flag);
}

void FacebookManager::OnGameRequestCompletionResult(int result,
                                                    const std::vector<std::string>& recipientIds) const {
    Call(gameRequestCallback, result, recipientIds);
    // Read only after the first callback has run. If that one starts a GameRequest, this slot is
    // empty by now and nothing is called.
    Call(gameRequestToCallback, result);
}

void FacebookManager::OnInviteFriendsCompletionResult(int result) const {
    Call(inviteCallback, result);
}

void FacebookManager::FetchPendingGameRequests(Callback callback) {
    pendingRequests.clear();
    fetchPendingRequestsCallback = std::move(callback);
    fetchingPendingRequests = true;
    kJavaFacebook.Call("fetchPendingGameRequests");
}

// The parameters follow the shell's order and the record has its own, so the texts are rearranged
// here. Swapping either order alone would put them in the wrong fields.
void FacebookManager::NativeOnFetchPendingGameRequest(Text requestId, Text fourthText, Text secondText,
                                                      Text thirdText) {
    pendingRequests.push_back(std::make_unique<FacebookGameRequestDetails>(
        FacebookGameRequestDetails{requestId, secondText, thirdText, fourthText}));
}

void FacebookManager::NativeOnFetchPendingGameRequests(bool ok) {
    fetchingPendingRequests = false;
    CallOnce(fetchPendingRequestsCallback, ok);
}

FacebookGameRequestDetails* FacebookManager::GetPendingGameRequest(int index) const {
    return index >= 0 && index < GetPendingGameRequestsCount() ? pendingRequests[index].get() : nullptr;
}

// Leaves the record in `pendingRequests`; the overload that takes a record removes it.
void FacebookManager::GameRequestDeletePending(Text requestId, DeleteCallback callback) {
    deleteRequestCallback = std::move(callback);
    kJavaFacebook.Call("deletePendingGameRequest", requestId);
}

void FacebookManager::GameRequestDeletePending(FacebookGameRequestDetails* request, DeleteCallback callback) {
    if (!request) return;
    // Copied first, because erasing the record destroys the string that the shell still needs.
    const std::string requestId = request->requestId;
    // The record goes before the shell answers, and a failed deletion does not bring it back. A
    // record from elsewhere matches nothing here, but its id is still sent.
    std::erase_if(pendingRequests, [request](const auto& held) { return held.get() == request; });
    GameRequestDeletePending(requestId, std::move(callback));
}

void FacebookManager::NativeOnDeletePendingGameRequest(bool ok, Text requestId) {
    CallOnce(deleteRequestCallback, ok, requestId);
}
