// What all twelve commands have in common: the form, the in-flight flag, failures and late replies.

#include "app/AppConfig.h"
#include "engine/net/HttpClient.h"
#include "scores/ScoresTest.h"

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

// One row of the table below, from which every test of EveryCommand takes its input and its
// expected result. A row without a sixth value expects the same events for an error word as for
// any other failure, because onErrorWord starts as a copy of onFailure and so must be declared
// after it.
struct Command {
    const char* name;
    void (*send)(Scores& test);
    const char* form;         ///< Without the signature. There is no Java shell to name a build or version.
    const char* signedInput;  ///< Null when it is not signed.
    Scores::Events onFailure;
    Scores::Events onErrorWord = onFailure;
};

// The test names are made from this output, so each command's name must be unique and consist of
// letters, digits or underscores.
void PrintTo(const Command& command, std::ostream* out) {
    *out << command.name;
}

// clang-format off
const Command kCommands[] = {
    {"Date", [](Scores& t) { t.client->MPGetDate(); },
     "cmd=datetime", nullptr, {}},
    {"Start", [](Scores& t) { t.client->MPStartSession(t.Done(), MPServer::SessionStart); },
     "cmd=startsession&game=&build=&userid=u42&fbid=f7&version=&os=0&cs=5&cl=-9", "u42f705-9",
     {"false", "session failed"}},
    {"Restart", [](Scores& t) { t.client->MPStartSession(t.Done(), MPServer::SessionRestart); },
     "cmd=restartsession&game=&build=&userid=u42&cs=5&cl=-9", "u425-9", {"false", "session failed"}},
    {"Submit", [](Scores& t) { t.client->MPSubmitScore(t.Done()); },
     "cmd=submitscore&game=&build=&userid=u42&score=1200&score2=30&cookie=k%3D1", "u42120030k=1", {"false"}},
    {"Friends", [](Scores& t) { t.client->MPGetFriendsScores(t.Done()); },
     "cmd=getfriendsscore&game=&build=&fbids=9%2C12", "9,12", {"false"}},
    {"Season", [](Scores& t) { t.client->MPGetWarSeasonScores(t.Done(), 25); },
     "cmd=getwarseasonscores&game=&build=&userid=u42&top=25", "u4225", {"false"}},
    {"Camps", [](Scores& t) { t.client->MPGetCampWarScores(t.Done()); },
     "cmd=getcampwarscores&game=&build=", nullptr, {"false"}},
    {"Rewards", [](Scores& t) { t.client->MPGetDailyRewards(t.Done()); },
     "cmd=getdailyrewards&game=&build=&userid=u42", "u42", {"false"},
     {"no rewards OK,ERROR_BAD_COOKIE", "changed", "false"}},
    {"Rank", [](Scores& t) { t.client->MPGetWarUserRank("u8", t.Number()); },
     "cmd=getwaruserrank&game=&build=&userid=u8", "u8", {"-1"}},
    {"Name", [](Scores& t) { t.client->MPSetPlayerName("Zoë & a-b_c.~+", t.Number()); },
     "cmd=updatename&game=&build=&userid=u42&name=Zo%C3%AB%20%26%20a-b_c.~%2B", "u42Zoë & a-b_c.~+", {"1"},
     {"changed", "1"}},
    {"Avatar", [](Scores& t) { t.client->MPSetAvatarId(6, t.Done()); },
     "cmd=updateavatar&game=&build=&userid=u42&avatarid=6", "u426", {"false"}},
    {"SocialDetails", [](Scores& t) { t.client->MPUpdateUserFBDetails(); },
     "cmd=updatefb&game=&build=&userid=u42&fbid=f7&fbname=Ann", "u42f7Ann", {}},
};
// clang-format on

class EveryCommand : public Scores, public testing::WithParamInterface<Command> {
protected:
    // These values turn up in the table's forms. Reserved characters are escaped in the form but
    // signed as they stand: the cookie k=1 is posted as k%3D1, and the friends 9 and 12 as 9%2C12
    // but signed as 9,12.
    EveryCommand() {
        client->fbId = "f7";
        client->pendingFbName = "Ann";
        client->cs = 5;
        client->cl = -9;
        client->score = 1200;
        client->score2 = 30;
        client->cookie = "k=1";
        SetFriends({"9", "12"});
    }

    void Send() { GetParam().send(*this); }
    Events SendFor(const LoopbackServer::Answer& answer) {
        return Exchange(answer, [&] { Send(); });
    }
};

INSTANTIATE_TEST_SUITE_P(Scores, EveryCommand, testing::ValuesIn(kCommands),
                         testing::PrintToStringParamName());

// The flag must be up as soon as the command is sent, before any frame runs. A second call in that
// state posts nothing, except for Date, which has no such guard and posts twice.
TEST_P(EveryCommand, PostsItsFormOnceWhileInFlight) {
    const Command& command = GetParam();
    Send();
    EXPECT_TRUE(client->IsMPAnyProcessInProgress());
    Send();
    const size_t expectedPosts = command.name == "Date"s ? 2 : 1;
    RunUntil(*this, [&] { return server.Posts().size() >= expectedPosts; });
    // The posts are counted again after everything has finished, so that one too many is noticed
    // even if it comes late.
    Finish();

    EXPECT_EQ(server.Posts().size(), expectedPosts);
    EXPECT_EQ(server.Posts().front().path, "/scripts/mpserver.php");
    EXPECT_EQ(LastForm(), command.form + (command.signedInput ? Signature(command.signedInput) : ""));
}

// The order matters, as the time limit and the stopped server stay in force for whatever follows.
// Commands without a callback expect no events at all, so for them this shows only that a bad
// reply reports nothing.
TEST_P(EveryCommand, FailsCleanlyWhateverGoesWrong) {
    const Events& failure = GetParam().onFailure;
    EXPECT_EQ(SendFor({"OK,ERROR_BAD_COOKIE"}), GetParam().onErrorWord);
    EXPECT_EQ(SendFor({"OK", 500}), failure) << "error status";
    EXPECT_EQ(SendFor({.body = "OK", .cut = true}), failure) << "cut";
    EXPECT_EQ(SendFor({"OK" + std::string(2 << 20, ',')}), failure) << "huge";
    // The s suffix keeps the bytes after the zero; a plain literal would end there and send just
    // "OK,".
    EXPECT_EQ(SendFor({"OK,\0\xff\x01"s}), failure) << "binary";
    engine::httpClient().limits.time = 20ms;
    EXPECT_EQ(SendFor({.body = "OK", .held = true}), failure) << "time-out";
    server.Stop();
    EXPECT_EQ(SendFor({}), failure) << "refused";
}

// The client goes while its request is under way. The log line proves that the reply did arrive,
// so the empty events mean it was dropped and not merely late. The condition runs the frames
// itself, to catch the log of the very step in which the reply is handled.
TEST_P(EveryCommand, IgnoresAReplyThatOutlivesTheClient) {
    server.AnswerWith({"OK"});
    Send();
    client.reset();
    WaitUntil([&] { return LogOf([&] { Step(); }) == "response code: 200\n"; });
    EXPECT_EQ(events, Events());
}

// The callback deletes the client that is calling it, so nothing of the client may be used once
// the callback returns. A failed start otherwise reports "session failed" too, which must not
// happen here. The second command needs a new client, since the first is gone.
TEST_F(Scores, ACallbackMayDestroyTheClient) {
    const auto destroy = [&](bool) { client.reset(); };
    EXPECT_EQ(Exchange({"ERROR"}, [&] { client->MPStartSession(destroy, MPServer::SessionStart); }),
              Events());
    NewClient();
    EXPECT_EQ(Exchange({"n=Ann"}, [&] { client->MPGetWarSeasonScores(destroy, 1); }), Events());
}

// The digest is written out here, so the signing is checked without the Signature helper that the
// table relies on. The log is compared as a whole: neither the form nor the cookie in the reply
// may show up in it. The empty callback must be accepted as well.
TEST_F(Scores, SignsWithSha1AndLogsNoSecret) {
    client->score = 1200;
    client->score2 = 30;
    client->cookie = "k=1";
    const std::string log = LogOf([&] { Exchange({"c=k=1", 503}, [&] { client->MPSubmitScore({}); }); });

    EXPECT_THAT(LastForm(), testing::EndsWith("&code=cc927f583b2660e2c4f62ee003c3e62a5b28e7ac"));
    EXPECT_EQ(log, "response code: 503\nhttp request failed, error buffer: HTTP status 503\n");
    EXPECT_FALSE(MPServer::MPProcessResponse(nullptr));
}

// Game numbers just outside the named range, -1 and 3, give an empty name, and stores other than
// the two give 0. The ampersands on both sides make each value match as a whole, so "&game=&" fits
// only an empty one.
TEST_F(Scores, NamesTheFirstThreeGamesAndTwoStores) {
    const struct {
        int gameId, store;
        const char *game, *os;
    } cases[] = {{0, AndroidPlatformGooglePlay, "&game=reedracer&", "&os=3&"},
                 {2, AndroidPlatformAmazon, "&game=heronhop&", "&os=2&"},
                 {3, AndroidPlatformSamsung, "&game=&", "&os=0&"},
                 {-1, AndroidPlatformOpera, "&game=&", "&os=0&"}};
    for (const auto& [gameId, store, game, os] : cases) {
        AppConfig::Get().setGameID(gameId);
        Hub().androidPlatform = store;
        Exchange({"OK"}, [&] { client->MPStartSession({}, MPServer::SessionStart); });
        EXPECT_THAT(LastForm(), testing::AllOf(HasSubstr(game), HasSubstr(os)));
    }
}

}  // namespace
