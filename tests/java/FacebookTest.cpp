/*
 * Plays both ends of the Facebook bridge. A test calls the client, which calls the Java double,
 * and CallNative then has the double report a chosen result through the client's native methods.
 * That second step runs the waiting callback and fills public state such as me, friends and
 * pendingRequests, which the tests read directly. Details are pulled from the shell while a result
 * is handled, so their answers have to be set before the native call.
 */
#include "java/JavaTest.h"
#include "services/social/FacebookManager.h"

using engine::JavaNullString;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pointee;

namespace {

constexpr engine::JavaClass kJavaFacebook{"com/quillmarsh/android/FacebookManager"};

class Facebook : public JavaTest {
protected:
    static FacebookManager& Client() { return FacebookManager::Get(); }

    /// A callback that adds its result to `results`.
    FacebookManager::Callback Noting() {
        // Holds `this`, so the callback must not run after the fixture is gone.
        return [this](bool ok) { results.push_back(ok); };
    }

    std::vector<bool> results;
};

TEST_F(Facebook, APlayerSignsInIsFetchedOnceAndSignsOut) {
    Client().Init();
    Client().friendsEnabled = true;
    Client().LogIn(Noting());
    CallNative(kJavaFacebook, "nativeOnLogin", true);

    // The name holds a character beyond U+FFFF, which Java keeps as two surrogates, so it comes
    // back whole only if the string conversion joins them. Female becomes 2, the absent name parts
    // stay empty, the score starts at -1, and the player counts as installed although the answer
    // says false.
    Answer("getMeDetails", "id=5,name=Ann \U0001F977,gender=female,installed=false");
    Client().FetchMeDetails(Noting());
    // A failed fetch leaves me null, although the details lie ready, and does not ask the shell
    // for them.
    CallNative(kJavaFacebook, "nativeOnFetchMeDetails", false);
    EXPECT_FALSE(Client().me);
    Client().FetchMeDetails(Noting());
    CallNative(kJavaFacebook, "nativeOnFetchMeDetails", true);
    EXPECT_THAT(Client().me, Pointee(FieldsAre("5", "Ann \U0001F977", "", "", 2, true, -1)));
    // With me already filled, the callback gets true without a third fetchMeDetails call.
    Client().FetchMeDetails(Noting());

    // No native call follows: LogOut drops me first and then runs the callback itself, which
    // therefore adds false.
    Client().LogOut([&] { results.push_back(Client().me != nullptr); });
    EXPECT_EQ(results, (std::vector{true, false, true, true, false}));
    const std::string fetch = "fetchMeDetails(id,first_name,last_name,name,gender)";
    EXPECT_EQ(TakeCalls(), (Texts{"init()", "logIn(true)", fetch, fetch, "getMeDetails()", "logOut()"}));
}

TEST_F(Facebook, ThePlayersIdFindsThePictureAndTheScore) {
    EXPECT_EQ(Client().GetMeUserId(), "");
    Answer("isLoggedIn", "true");
    Answer("getMeUserId", "5");
    EXPECT_TRUE(Client().IsLoggedIn());
    EXPECT_THAT(Client().GetMePictureURL(64), testing::EndsWith("/5/picture?width=64&height=64"));

    const auto standing = [] {
        return std::pair(Client().GetMePositionOnLeaderboard(), Client().GetMeScore());
    };
    EXPECT_EQ(standing(), std::pair(-1, -1));
    // Positions count from 1 in list order: player 5 comes after player 4, which gives position 2
    // and score 700.
    for (const auto& [id, score] : {std::pair{"4", 900}, {"5", 700}}) {
        Client().fetchedScores.push_back(
            std::make_unique<FacebookUserDetails>(id, "", "", "", 0, true, score));
    }
    // While scores are being fetched, ClearFetchedScores keeps the entries and the standing reads
    // as unknown. Once the flag falls, the same two entries count again.
    Client().fetchingScores = true;
    Client().ClearFetchedScores();
    EXPECT_EQ(standing(), std::pair(-1, -1));
    Client().fetchingScores = false;
    EXPECT_EQ(standing(), std::pair(2, 700));
}

TEST_F(Facebook, ALongListOfFriendsPilesUpNoReferences) {
    // Until friendsEnabled is set, a fetch neither reaches the shell nor runs its callback, so
    // `results` is still empty at the end.
    Client().FetchFriendsDetails(Noting());
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Counted inside the native, since its references end with it.
    std::vector<int> references;
    Client().friendsEnabled = true;
    // An answer to one exact call wins over the answer to the method, so friend 0 is 6, friend 1
    // has no details and the rest are 7.
    Answer("getFetchedFriendDetails", "id=7,installed=true");
    Answer("getFetchedFriendDetails(0)", "id=6");
    Answer("getFetchedFriendDetails(1)", "");
    for (const char* count : {"1", "1000"}) {
        Answer("getFetchedFriendsCount", count);
        Client().FetchFriendsDetails([&](bool) { references.push_back(CountLocalReferences()); });
        EXPECT_EQ(TakeCalls().back(), "fetchFriendsDetails(id,first_name,last_name,name,gender,installed)");
        CallNative(kJavaFacebook, "nativeOnFetchFriendsDetails", true);
    }
    ASSERT_EQ(references.size(), 2);
    // One friend and a thousand leave the same number of local references, so each friend's must
    // be released inside the loop.
    EXPECT_EQ(references[1], references[0]);
    // Friend 1 is skipped for its empty details, which leaves 1000 - 1 = 999. The friend from the
    // first round is gone too, as a fetch replaces the list.
    ASSERT_EQ(Client().friends.size(), 999);
    EXPECT_THAT(*Client().friends[0], FieldsAre("6", "", "", "", 0, false, -1));
    EXPECT_THAT(*Client().friends[1], FieldsAre("7", "", "", "", 0, true, -1));
    EXPECT_THAT(results, IsEmpty());

    Client().LogOut({});
    EXPECT_THAT(Client().friends, IsEmpty());
}

TEST_F(Facebook, GameRequestsGoOutAndEveryResultComesBack) {
    std::optional<std::pair<int, Texts>> heard;
    const auto callback = [&](int result, const Texts& ids) { heard = {result, ids}; };
    Client().GameRequest("a", "b", "c", true, {});
    Client().GameRequestActionSend("a", "b", "c", false, {});
    // A string literal converts to bool more readily than to std::string, so this call shows that
    // "d" still arrives as text and not as true.
    Client().GameRequestActionSend("a", "b", "c", "d", {});
    Client().GameRequestActionAskFor("a", "b", "c", true, callback);
    EXPECT_EQ(TakeCalls(), (Texts{"gameRequest(a|b|c|true)", "gameRequestActionSend(a|b|c|false)",
                                  "gameRequestActionSend(a|b|c|d)", "gameRequestActionAskFor(a|b|c|true)"}));

    // The Java codes 1, -1 and 0 become 0, 1 and 2, and ids are passed on with code 1 alone. A
    // trailing comma yields an empty last id. The unknown code 5 runs no callback.
    const struct {
        int code;
        engine::JavaValue ids;
        decltype(heard) expected;
    } cases[] = {
        {1, JavaNullString(), {{0, {}}}},   {-1, "7", {{1, {}}}},   {0, "7", {{2, {}}}},
        {1, "7,8,", {{0, {"7", "8", ""}}}}, {5, "7", std::nullopt},
    };
    for (const auto& [code, ids, expected] : cases) {
        heard.reset();
        CallNative(kJavaFacebook, "nativeOnGameRequestResult", code, ids);
        EXPECT_EQ(heard, expected);
        // The global list follows each result: code 5 empties what "7,8," put there just before.
        EXPECT_EQ(g_GameRequestResultUsersList, expected ? expected->second : Texts());
    }
}

TEST_F(Facebook, PendingRequestsArriveOneByOneAndCanBeDeleted) {
    // A request that arrives before any fetch is not kept: r1 is at index 0 later on.
    CallNative(kJavaFacebook, "nativeOnFetchPendingGameRequest", "stale", "", "", "");
    Client().FetchPendingGameRequests(Noting());
    CallNative(kJavaFacebook, "nativeOnFetchPendingGameRequest", "r1", "a", "b", "c");
    // The second argument ends up as the last field, and a null there becomes an empty text.
    CallNative(kJavaFacebook, "nativeOnFetchPendingGameRequest", "r2", JavaNullString(), "y", "z");
    CallNative(kJavaFacebook, "nativeOnFetchPendingGameRequests", true);
    EXPECT_EQ(results, std::vector{true});
    EXPECT_THAT(Client().GetPendingGameRequest(0), Pointee(FieldsAre("r1", "b", "c", "a")));
    EXPECT_FALSE(Client().GetPendingGameRequest(-1));
    EXPECT_FALSE(Client().GetPendingGameRequest(2));

    std::string deleted;
    // Deleting goes by the id of the object handed in, even if the list does not hold it, while
    // null sends nothing. Asking alone removes no entry: r2 stays because Java never confirms it,
    // whereas r1 goes.
    FacebookGameRequestDetails foreign{"r2", "", "", ""};
    Client().GameRequestDeletePending(&foreign, {});
    Client().GameRequestDeletePending(Client().GetPendingGameRequest(2), {});
    Client().GameRequestDeletePending(Client().GetPendingGameRequest(0),
                                      [&](bool ok, const std::string& id) { deleted = ok ? id : "failed"; });
    CallNative(kJavaFacebook, "nativeOnDeletePendingGameRequest", true, "r1");
    EXPECT_EQ(deleted, "r1");
    EXPECT_THAT(Client().pendingRequests, testing::ElementsAre(Pointee(FieldsAre("r2", "y", "z", ""))));
    EXPECT_EQ(TakeCalls(), (Texts{"fetchPendingGameRequests()", "deletePendingGameRequest(r2)",
                                  "deletePendingGameRequest(r1)"}));
}

TEST_F(Facebook, TheHubSendsAnalyticsEventsAndHearsOfShares) {
    hub->LogAnalyticsEvent("Level", "");
    hub->LogAnalyticsEvent("Level", "5");
    // Four kinds give three events, so one kind reports nothing. The level event takes the first
    // text, the currency events take the second.
    for (int kind = 0; kind <= 3; ++kind) hub->LogAnalyticsEvent(kind, "1", "50", "unused");
    EXPECT_EQ(TakeCalls(),
              (Texts{"appEvent(Level)", "appEvent(Level - 5)", "appEvent(Player Level - 1)",
                     "appEvent(Earn Virtual Currency -50)", "appEvent(Spend Virtual Currency -50)"}));

    CallNative(kJavaFacebook, "nativeOnShareResult", true, "post");
    CallNative(kJavaFacebook, "nativeOnShareResult", false, JavaNullString());
    EXPECT_EQ(hub->TakeEvents(), (Texts{"Shared post", "Not shared "}));
}

TEST_F(Facebook, WithoutTheClassNobodyIsSignedInAndRequestsStayOpen) {
    Answer("isLoggedIn", "true");
    Answer("getMeUserId", "5");
    WithoutShellClasses([&] {
        EXPECT_FALSE(Client().IsLoggedIn());
        EXPECT_EQ(Client().GetMeUserId(), "");
        Client().FetchMeDetails(Noting());
        // The request never reached Java, so it stays open and its callback does not run.
        EXPECT_TRUE(Client().fetchingMe);
        EXPECT_THAT(results, IsEmpty());
        // Called directly, since CallNative needs the very class that is hidden here. Even a
        // reported success must cope with finding no details.
        Client().NativeOnFetchMeDetails(true);
        Client().NativeOnFetchFriendsDetails(true);
    });
    EXPECT_FALSE(Client().me);
    EXPECT_THAT(Client().friends, IsEmpty());
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
