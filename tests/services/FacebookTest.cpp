// The client without a shell. Its talk with one is tested in tests/java.

#include <gmock/gmock.h>

#include "app/Deployment.h"
#include "services/social/FacebookManager.h"

using testing::FieldsAre;

namespace {

TEST(FacebookDetails, MalformedPairsAreSkippedAndTheLastValueWins) {
    const auto parse = &FacebookUserDetails::Parse;
    // The number after the last name is the gender: 2 for female, 1 for male, 0 when none is
    // known.
    EXPECT_THAT(parse("id=5,name=Ann Lee,first_name=Ann,last_name=Lee,gender=female,installed=true"),
                FieldsAre("5", "Ann Lee", "Ann", "Lee", 2, true, -1));
    // A pair is split at its first equals sign, so "A=B" stays whole. An unknown gender leaves the
    // earlier one in place, whereas any text other than "true" turns `installed` off again.
    EXPECT_THAT(parse("id=1,id=2,name=A=B,gender=male,gender=other,installed=true,installed=yes,"),
                FieldsAre("2", "A=B", "", "", 1, false, -1));
    // Keys must match exactly: " name" with its space and "ID" in capitals are both passed over.
    // The score is not taken from the text, and its field stays -1.
    EXPECT_THAT(parse("id,=5, name=Ann,,ID=3,gender=other,score=9"), FieldsAre("", "", "", "", 0, false, -1));
}

TEST(FacebookDetails, AnIdCannotChangeThePathOfThePictureAddress) {
    // A size of 0 or less becomes 128. In the id, slashes, question marks, equals signs and hashes
    // are escaped.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"12", 50, "12/picture?width=50&height=50"},
        {"12", 0, "12/picture?width=128&height=128"},
        {"../me?a=#", -1, "..%2Fme%3Fa%3D%23/picture?width=128&height=128"},
    };
    for (const auto& [id, size, path] : cases) {
        EXPECT_EQ(FacebookUserDetails(id, "", "", "", 0, false, -1).GetPictureURL(size),
                  deployment::kSocialPictureBase + std::string(path));
    }
}

TEST(FacebookCallbacks, OneThatStartsTheNextRequestOfItsKindKeepsIt) {
    using Client = FacebookManager;
    // Member pointers let one script run over all four kinds of request. Logging in has no flag
    // that tells it is running, hence the null, which is checked before each use.
    const struct {
        void (Client::*request)(Client::Callback);
        void (Client::*result)(bool);
        bool Client::*running;
    } kinds[] = {
        {&Client::LogIn, &Client::NativeOnLogin, nullptr},
        {&Client::FetchMeDetails, &Client::NativeOnFetchMeDetails, &Client::fetchingMe},
        {&Client::FetchFriendsDetails, &Client::NativeOnFetchFriendsDetails, &Client::fetchingFriends},
        {&Client::FetchPendingGameRequests, &Client::NativeOnFetchPendingGameRequests,
         &Client::fetchingPendingRequests},
    };
    for (const auto& kind : kinds) {
        Client client;
        client.friendsEnabled = true;
        std::vector<bool> results;
        (client.*kind.request)([](bool) { ADD_FAILURE() << "A replaced callback was called"; });
        (client.*kind.request)([&](bool ok) {
            // The flag must be down before the callback runs, or the request chained here would be
            // taken for a second one.
            EXPECT_TRUE(!kind.running || !(client.*kind.running));
            (client.*kind.request)([&](bool again) { results.push_back(again); });
            // This uses the callback's captures after the line above has replaced it, so the
            // client has to keep it alive until it returns.
            results.push_back(ok);
        });
        (client.*kind.result)(false);
        EXPECT_TRUE(!kind.running || client.*kind.running);
        (client.*kind.result)(true);
        (client.*kind.result)(true);
        // False goes to the second callback and the first true to the chained one. The last result
        // finds no callback left.
        EXPECT_EQ(results, (std::vector{false, true}));
    }
}

TEST(FacebookCallbacks, DeletionsAndGameRequestsCanBeChainedToo) {
    FacebookManager client;
    std::string heard;
    client.GameRequestDeletePending("1", [&](bool, const std::string& id) {
        client.GameRequestDeletePending("2", [&](bool, const std::string& next) { heard += next; });
        heard += id;
    });
    // Result "1" starts the next deletion, "2" ends it, and "3" is heard by nobody.
    for (const char* id : {"1", "2", "3"}) client.NativeOnDeletePendingGameRequest(true, id);
    EXPECT_EQ(heard, "12");

    // The text lives in the callback, which must outlast its own replacement.
    client.GameRequest("", "", "", false, [&, text = std::string(40, 'a')](int, const auto&) {
        client.GameRequest("", "", "", false, [&](int, const auto&) { heard += "b"; });
        // Assigning drops the "12" from before, and leaves the last of the 40 letters, "a".
        heard = text.substr(39);
    });
    // Unlike the deletions, a game request keeps its callback after a result, so the second one
    // hears both later results and adds "b" twice.
    for (int i = 0; i < 3; ++i) client.OnGameRequestCompletionResult(FacebookManager::GameRequestSent, {});
    EXPECT_EQ(heard, "abb");
}

}  // namespace
