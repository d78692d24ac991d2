/*
 * Drives the cloud store manager against an in-memory service for saved games. Requests for names
 * and blobs queue up as closures and reach the store only when a test runs them, so a fetch can be
 * stopped between two answers, while writes land in the service's map at once. The fixture is the
 * listener in between and hands each answer on to the store. The last tests turn to the local user
 * store and count which writes were inserted, changed or skipped.
 */
#include <deque>

#include "engine/plugins/Plugins.h"
#include "engine/storage/UserStore.h"
#include "services/CloudStoreManager.h"
#include "support/AppTest.h"

using namespace engine;
using namespace std::string_literals;
using testing::IsEmpty;

namespace {

using Blobs = std::map<std::string, std::string>;

/// Keeps saved games, and answers each request only when a test lets it.
struct SavedGames : PlayServices {
    void requestSavedGameNames() override {
        // The names are gathered when the reply runs, not when it is asked for, so the list shows
        // what the map holds at that later time.
        replies.push_back([this] {
            std::vector<std::string> names;
            for (const auto& [name, bytes] : blobs) names.push_back(name);
            getListener()->onSavedGameNames(names);
        });
    }
    void requestSavedGame(const std::string& name) override {
        // The name is captured by value, because the caller's string may be gone when the reply
        // runs. A name that is not in the map gets an empty entry there, and is answered with zero
        // bytes.
        replies.push_back(
            [this, name] { getListener()->onSavedGame(name, blobs[name].data(), blobs[name].size()); });
    }
    void writeSavedGame(const std::string& name, const void* bytes, size_t count) override {
        // The explicit count keeps zero bytes inside the value.
        blobs[name].assign(static_cast<const char*>(bytes), count);
    }
    bool isSignedIn() override { return signedIn; }
    void signIn() override { signedIn = true; }

    void Answer(int count) {
        // The reply runs before it is popped. A request it makes goes to the back of the deque,
        // which leaves references to the elements valid, so the running closure is not disturbed.
        for (; count > 0 && !replies.empty(); --count) {
            replies.front()();
            replies.pop_front();
        }
    }
    // Replies that are queued meanwhile are answered too, so a whole chain of requests runs out,
    // up to 100 of them.
    void AnswerAll() { Answer(100); }

    Blobs blobs;
    std::deque<std::function<void()>> replies;
    bool signedIn = false;
};

/// Listens to the plug-in as a game that uses the cloud store would.
class Cloud : public AppTest, public PlayServicesListener {
protected:
    // The base class has already started the app, so the service is put in afterwards. The
    // plug-in's place owns it from then on, and `service` remains a plain pointer for the tests.
    Cloud() {
        Game().androidPlatform = AndroidPlatformGooglePlay;
        plugins().playServices.reset(service);
        service->setListener(this);
    }

    void onSavedGameNames(const std::vector<std::string>& names) override { store.OnGPSLoadDataNames(names); }
    void onSavedGame(const std::string& name, const void* bytes, size_t count) override {
        store.OnGPSLoadData(name, bytes, count);
    }

    void Fetch() {
        store.FetchStoredData();
        service->AnswerAll();
    }

    SavedGames* service = new SavedGames;
    CloudStoreManager& store = CloudStoreManager::Get();
};

TEST_F(Cloud, ValuesGoOutAsBlobsAndComeBackWithTheNextFetch) {
    // The last argument, true, sends the value to the cloud instead of the local store.
    Game().UserStoreSetBoolForKey("b", true, true);
    Game().UserStoreSetIntegerForKey("i", -2, true);
    Game().UserStoreSetFloatForKey("f", 1.5f, true);
    Game().UserStoreSetDoubleForKey("d", -2, true);
    Game().UserStoreSetStringForKey("s", "a\0c"s, true);
    // Numbers go out as their little-endian bytes: -2 is FE FF FF FF, 1.5f is 3FC00000 and so 00
    // 00 C0 3F, and the double -2 is seven zeros and C0. The string goes without a terminator,
    // three bytes for "a\0c".
    EXPECT_EQ(service->blobs, (Blobs{{"b", "\1"},
                                     {"i", "\xFE\xFF\xFF\xFF"},
                                     {"f", "\0\0\xC0\x3F"s},
                                     {"d", "\0\0\0\0\0\0\0\xC0"s},
                                     {"s", "a\0c"s}}));
    // A written value is not readable before a fetch brings it back, so this still gives the
    // fallback.
    EXPECT_FALSE(Game().UserStoreGetBoolForKey("b", false, true));

    Fetch();
    EXPECT_TRUE(Game().UserStoreGetBoolForKey("b", false, true));
    EXPECT_EQ(Game().UserStoreGetIntegerForKey("i", 0, true), -2);
    EXPECT_EQ(Game().UserStoreGetFloatForKey("f", 0, true), 1.5f);
    EXPECT_EQ(Game().UserStoreGetDoubleForKey("d", 0, true), -2);
    EXPECT_EQ(Game().UserStoreGetStringForKey("s", "", true), "a\0c"s);
    // Cloud values leave no trace in the local map or the local store, where "i" still gives the
    // fallback.
    EXPECT_THAT(Game().mappedUserStoreValues, IsEmpty());
    EXPECT_EQ(userStore().getInt("i", 7), 7);

    // A flush forgets what was fetched. The blob is still with the service, but reading gives the
    // fallback until the next fetch.
    store.Flush();
    EXPECT_FALSE(store.IsStoredDataFetched());
    EXPECT_EQ(store.GetIntegerForKey("i", 7), 7);
}

TEST_F(Cloud, ABlobThatIsTooShortGivesTheFallback) {
    // "four" holds enough bytes for an integer but not for a double, and "three" is one byte short
    // of an integer or a float.
    service->blobs = {{"empty", ""}, {"four", "\2\0\0\0"s}, {"three", "abc"}};
    Fetch();
    EXPECT_TRUE(store.GetBoolForKey("empty", true));
    // An empty blob is a valid string, so the fallback is used only for the types that need bytes.
    EXPECT_EQ(store.GetStringForKey("empty", "fallback"), "");
    EXPECT_EQ(store.GetIntegerForKey("three", 7), 7);
    EXPECT_EQ(store.GetFloatForKey("three", 7), 7);
    EXPECT_EQ(store.GetDoubleForKey("four", 7), 7);
    EXPECT_TRUE(store.GetBoolForKey("four"));
}

TEST_F(Cloud, AFetchLoadsOneBlobAtATimeAndAFailureDropsThemAll) {
    // With no saved games the empty list of names already completes the fetch.
    Fetch();
    EXPECT_TRUE(store.IsStoredDataFetched());

    service->blobs = {{"a", "1"}, {"b", "2"}};
    store.FetchStoredData();
    // The first answer is the list, the second is "a". That leaves only the request for "b" in the
    // queue.
    service->Answer(2);
    // A second fetch while one is running neither asks again nor drops "a".
    store.FetchStoredData();
    EXPECT_TRUE(store.IsFetchingStoredData());
    EXPECT_EQ(store.dataMap, (Blobs{{"a", "1"}}));
    EXPECT_EQ(service->replies.size(), 1);

    store.OnFetchStoredDataFailed();
    EXPECT_TRUE(store.IsStoredDataFetchFailed());
    EXPECT_THAT(store.dataMap, IsEmpty());
}

TEST_F(Cloud, AFetchThatSucceedsHoldsEverySavedGameWhateverCameBetween) {
    // Each of these happens in the middle of a fetch, and some leave requests of that fetch
    // unanswered. Such late answers must not make the next fetch look complete.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a failed load", [&] { store.OnFetchStoredDataFailed(); }},
        {"a failed list", [&] { store.OnFetchStoredNamesFailed(); }},
        {"a flush", [&] { store.Flush(); }},
        {"a flush and its late answer", [&] { store.Flush(), service->AnswerAll(); }},
        {"a flush and a write",
         [&] { store.Flush(), service->AnswerAll(), store.SetStringForKey("d", "4"); }},
        {"a cleared map", [&] { store.ClearGPSDataMap(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // Three games take four answers, the list and one for each blob. After 0 to 3 of them the
        // fetch is therefore still unfinished.
        for (int answers = 0; answers <= 3; ++answers) {
            SCOPED_TRACE(name + " after "s + std::to_string(answers));
            // The map is set anew in each round, since one of the interruptions adds "d".
            service->blobs = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
            store.FetchStoredData();
            service->Answer(answers);
            interrupt();
            EXPECT_FALSE(store.IsStoredDataFetched());

            // Answers now come one at a time until the store says it is done. If it said so too
            // early, the comparison with the service's blobs would show a missing one.
            store.FetchStoredData();
            while (!store.IsStoredDataFetched() && !service->replies.empty()) service->Answer(1);
            EXPECT_TRUE(store.IsStoredDataFetched());
            EXPECT_EQ(store.dataMap, service->blobs);
            // Requests left over from the interrupted fetch must not run into the next round.
            service->replies.clear();
        }
    }
}

TEST_F(Cloud, OtherStoresHaveNone) {
    EXPECT_FALSE(store.IsSignedIn());
    store.SignIn();
    EXPECT_TRUE(store.IsSignedIn());
    store.SetIntegerForKey("kept", 1);
    Fetch();

    // Away from Google Play, writes and fetches no longer reach the service, and it counts as
    // signed out although its own flag is still set. What was fetched before stays readable.
    Game().androidPlatform = AndroidPlatformSamsung;
    store.SetIntegerForKey("ignored", 1);
    store.FetchStoredData();
    EXPECT_EQ(service->blobs.size(), 1);
    EXPECT_THAT(service->replies, IsEmpty());
    EXPECT_EQ(store.GetIntegerForKey("kept", 7), 7);
    EXPECT_TRUE(store.IsStoredDataFetched());
    EXPECT_FALSE(store.IsSignedIn());
}

class TypedStore : public AppTest {
protected:
    /// Inserted, changed and skipped writes since the last call.
    static std::array<int, 3> TakeCounts() {
        // The counters are copied before they are cleared, so each call tells only of the writes
        // since the one before.
        const std::array counts{Game().userStoreInsertedCount, Game().userStoreChangedCount,
                                Game().userStoreUnchangedCount};
        Game().ClearUserStoreStats();
        return counts;
    }
};

TEST_F(TypedStore, AWriteOfTheValueLastSeenIsSkipped) {
    // An empty string is a value too: this inserts "name" and the next line changes it. With
    // "time" that makes two inserted and one changed.
    Game().UserStoreSetStringForKey("name", "", false);
    Game().UserStoreSetStringForKey("name", "Ann", false);
    Game().UserStoreSetDoubleForKey("time", 0.1, false);
    EXPECT_EQ(TakeCounts(), (std::array{2, 1, 0}));

    StartApp();
    EXPECT_EQ(Game().UserStoreGetStringForKey("name", "", false), "Ann");
    EXPECT_EQ(Game().UserStoreGetDoubleForKey("time", 0, false), 0.1);
    // This goes past the map of last seen values, where the read above has left "Ann". The next
    // write of "Ann" thus looks unchanged and is skipped, and "Bea" stays in the store.
    userStore().setString("name", "Bea");
    Game().UserStoreSetStringForKey("name", "Ann", false);
    EXPECT_EQ(userStore().getString("name", ""), "Bea");
    EXPECT_EQ(TakeCounts(), (std::array{0, 0, 1}));

    // With the map empty there is nothing to compare with, so the same write now gets through.
    Game().ClearMappedUserStoreValues();
    Game().UserStoreSetStringForKey("name", "Ann", false);
    EXPECT_EQ(userStore().getString("name", ""), "Ann");
}

TEST_F(TypedStore, AWriteOfAnotherTypeIsAChangeEvenWhenItIsZero) {
    Game().UserStoreSetIntegerForKey("key", 5, false);
    // The type counts in the comparison. Without it, a zero could pass for a float that was never
    // set, and the write would be lost.
    Game().UserStoreSetFloatForKey("key", 0, false);
    EXPECT_EQ(userStore().getFloat("key", -1), 0);
    EXPECT_EQ(Game().mappedUserStoreValues["key"].valueType, UserStoreValue::TypeFloat);
    // The key held 5 before the float came, and that old integer must not make this write look
    // unchanged.
    Game().UserStoreSetIntegerForKey("key", 5, false);
    EXPECT_EQ(Game().UserStoreGetIntegerForKey("key", -1, false), 5);
    Game().UserStoreSetBoolForKey("key", false, false);
    EXPECT_FALSE(Game().UserStoreGetBoolForKey("key", true, false));
    EXPECT_EQ(TakeCounts(), (std::array{1, 3, 0}));
}

}  // namespace
