/*
 * Tests how the client opens sessions, judges its season score and decides when a score may be
 * sent. BeInSeason or NewClient sets a known state, a scripted reply goes through Start or
 * Exchange, and Standing condenses the result to one line of text. The first word of a reply
 * selects what happens; the key=value items after it fill in cookie, season, position and dates.
 */
#include "engine/core/Text.h"
#include "scores/ScoresTest.h"
#include "support/MockPlugins.h"
#include "util/HashString.h"

using testing::FieldsAre;

namespace {

class Session : public Scores {
protected:
    /// A player in fifth place of season 3, whose 30 points are vouched for under the cookie "k".
    void BeInSeason() {
        NewClient();
        client->season = 3;
        client->myPosition = 5;
        client->score2 = 30;
        // The hash is over the decimal text of the score, so a session with another cookie cannot
        // confirm it and the score falls to 0.
        client->score2Hash = HashString("30", "k");
    }

    Events Start(const std::string& reply, int type = MPServer::SessionStart) {
        return Exchange({reply}, [&] { client->MPStartSession(Done(), type); });
    }

    /// Season, position, season score, and the flags that are set.
    std::string Standing() const {
        std::string text = engine::format("%d %d %d", client->season, client->myPosition, client->score2);
        if (client->newSeason) text += " new";
        if (client->seasonMismatch) text += " mismatch";
        if (client->updateRequired) text += " update";
        if (client->updateNoticePending) text += " notice";
        return text;
    }
};

TEST_F(Session, TheDateIsGoodForAnHourAndAMissingOneForAMinute) {
    const struct {
        const char *reply, *date, *timeZone;
        double seconds;
    } cases[] = {{"d=2020-01-02 03:04,x=1,tz=UTC=0", "2020-01-02 03:04", "UTC=0", 3600},
                 {"d=1,tz=ERROR", "", "", 60},
                 {"tz=CET,,d=1", "", "CET", 60}};
    now = 1'000'000;
    // All cases share one client, so the ERROR reply must clear the date and zone from the case
    // before. In the last case the empty item ends the reading: d=1 is not seen, and the missing
    // date earns 60 seconds. The limit itself still counts as fresh; one second more does not.
    for (const auto& [reply, date, timeZone, seconds] : cases) {
        SCOPED_TRACE(reply);
        Exchange({reply}, [&] { client->MPGetDate(); });
        EXPECT_EQ(client->serverDate, date);
        EXPECT_EQ(client->serverTimeZone, timeZone);
        now += seconds;
        EXPECT_FALSE(client->MPNeedToUpdateDate());
        now += 1;
        EXPECT_TRUE(client->MPNeedToUpdateDate());
    }
}

TEST_F(Session, TheReplyDecidesTheStanding) {
    const std::pair<const char*, const char*> cases[] = {
        {"OK,c=k,s=3,mep=12", "3 12 30"},
        {"OK,c=other,s=3", "3 5 0"},
        {"OK,c=k,mep=12,s=4", "0 -1 30 mismatch"},
        {"OK,c=k,s=4,mep=12", "0 12 30 mismatch"},
        {"OK,c=k,word,s=4", "3 5 30"},
        {"OK,c=k,s=four,mep=2147483648", "3 5 30"},
        {"OK_NEW_SEASON,c=k", "-1 -1 0 new"},
        {"OK_NEW_SEASON,s=4,mep=1", "4 1 0 new"},
        {"OK_NEXT_SEASON,c=k,s=4", "4 -1 0"},
        {"WARNING_UPDATE_GAME,c=k", "0 -1 0 update notice"},
    };
    // Items act in order: s=4 differs from season 3 and resets the position to -1, so a mep=12
    // before it is lost while one after it stays. An item without = ends the reading, which hides
    // the s=4 after word. Text that is not a number, or 2147483648, one above the int range,
    // leaves the old value. A new season sets the score to 0 and takes its number from s, or -1
    // without it.
    for (const auto& [reply, standing] : cases) {
        SCOPED_TRACE(reply);
        BeInSeason();
        client->skipServerSubmit = true;
        EXPECT_EQ(Start(reply), Events{"true"});
        EXPECT_EQ(Standing(), standing);
        EXPECT_EQ(client->skipServerSubmit, !client->newSeason);
    }
}

TEST_F(Session, ALaterSessionKeepsWhatItsReplyDoesNotName) {
    Start("WARNING_UPDATE_GAME,c=a=b,d=today,tz=CET");
    Start("OK,d=tomorrow", MPServer::SessionRestart);
    // The cookie and zone survive from the first reply. The OK clears the update flag, but the
    // notice stays pending.
    EXPECT_THAT(std::tie(client->cookie, client->sessionDate, client->sessionTimeZone),
                FieldsAre("a=b", "tomorrow", "CET"));
    EXPECT_EQ(Standing(), "0 -1 0 notice");
}

TEST_F(Session, OnlyOneTypeKeepsThePendingScore) {
    constexpr int kUnknownType = 7;
    // Type 2 adds the pending 8 to the confirmed 30; each of the others drops it.
    for (const auto& [type, score2] : {std::pair{0, 30}, {1, 30}, {2, 38}, {kUnknownType, 30}}) {
        BeInSeason();
        client->pendingScore2 = 8;
        Start("OK,c=k", type);
        EXPECT_EQ(client->score2, score2) << type;
        EXPECT_EQ(client->pendingScore2, 0) << type;
    }
    EXPECT_EQ(LastForm(), "cmd=startsession");
}

TEST_F(Session, IsConnectedUnlessARequestIsOpenOrFailed) {
    EXPECT_TRUE(client->MPIsConnected());
    // OKAY is not the word OK, so it fails the session and its cookie is not taken.
    for (const char* reply : {"", "OKAY,c=k"}) {
        EXPECT_EQ(Start(reply), (Events{"false", "session failed"}));
        EXPECT_EQ(client->sessionFailedAt, now);
        EXPECT_EQ(client->cookie, "");
        EXPECT_FALSE(client->MPIsConnected());
    }

    server.AnswerWith({"OK"});
    client->MPStartSession({}, MPServer::SessionStart);
    EXPECT_FALSE(client->MPIsConnected());
    Finish();
    EXPECT_TRUE(client->MPIsConnected());
}

TEST_F(Session, ARetryFromTheFailureCallbackConnects) {
    const auto retry = [&](bool) {
        server.AnswerWith({"OK"});
        client->MPStartSession(Done(), MPServer::SessionStart);
    };
    // The callback runs before the failure hook, so the second session is already open when the
    // hook records its event. The hook must not mark that new session as failed.
    EXPECT_EQ(Exchange({"ERROR"}, [&] { client->MPStartSession(retry, MPServer::SessionStart); }),
              (Events{"session failed", "true"}));
    EXPECT_TRUE(client->MPIsConnected());
}

TEST_F(Session, OnlyANewSeasonOrAnUpdateInASubmitReplyChangesAnything) {
    const struct {
        const char *reply, *result, *standing, *cookie;
        int previousScore2;
    } cases[] = {
        {"OK,c=x,s=4,mep=1", "true", "3 5 30", "", 0},
        {"OK_NEXT_SEASON,s=4", "true", "3 5 30", "", 0},
        {"WHATEVER", "true", "3 5 30", "", 0},
        {"", "false", "3 5 30", "", 0},
        {"WARNING_UPDATE_GAME,c=x,s=4", "true", "0 -1 0 update", "", 0},
        {"OK_NEW_SEASON,c=x,s=4,mep=1", "true", "4 1 0 new", "x", 30},
    };
    for (const auto& [reply, result, standing, cookie, previousScore2] : cases) {
        SCOPED_TRACE(reply);
        BeInSeason();
        // A new season moves the 30 from score2 to previousScore2. An update warning resets the
        // standing too, but takes neither the cookie nor s=4 and leaves no pending notice.
        EXPECT_EQ(Exchange({reply}, [&] { client->MPSubmitScore(Done()); }), Events{result});
        EXPECT_EQ(Standing(), standing);
        EXPECT_EQ(client->cookie, cookie);
        EXPECT_EQ(client->previousScore2, previousScore2);
    }
}

TEST_F(Session, AScoreUpdateGoesWhereItMay) {
    EXPECT_CALL(Install<MockPlayServices>(engine::plugins().playServices), submitScore("Top", 70))
        .WillRepeatedly([&] { events.push_back("platform"); });
    server.AnswerWith({"OK"});
    const struct {
        const char* name;
        std::function<void(MPServer&)> change;
        bool result;
        Events events;
        const char* leaderboard = "Top";
    } cases[] = {
        {"both", [](MPServer&) {}, true, {"platform", "true"}},
        {"no leaderboard", [](MPServer&) {}, true, {"true"}, ""},
        {"server skipped", [](MPServer& c) { c.skipServerSubmit = true; }, true, {"platform"}},
        {"nameless", [](MPServer& c) { c.playerName = "  "; }, true, {"platform"}},
        {"no cookie", [](MPServer& c) { c.cookie = ""; }, false, {}},
        {"unchanged", [](MPServer& c) { c.lastSubmittedScore = 70; }, false, {}},
        {"session opening", [](MPServer& c) { c.MPStartSession({}, 0); }, false, {}},
        {"submit in flight", [](MPServer& c) { c.MPSubmitScore({}); }, true, {}},
    };
    // A blank name or skipServerSubmit holds back only the server, while a missing cookie also
    // stops the platform. With a submit in flight the call returns true though neither the
    // platform nor the callback hears of it, and scoreUpdatedAt stays 0.
    for (const auto& [name, change, result, expected, leaderboard] : cases) {
        SCOPED_TRACE(name);
        NewClient();
        client->cookie = "k";
        client->playerName = " Ann";
        client->score = 70;
        change(*client);
        EXPECT_EQ(client->MPUpdateScore(Done(), leaderboard), result);
        EXPECT_EQ(Finish(), expected);
        EXPECT_EQ(client->scoreUpdatedAt, expected.empty() ? 0 : now);
        if (!expected.empty()) {
            EXPECT_FALSE(client->MPUpdateScore({}, leaderboard)) << "The same score went out twice";
        }
    }
}

}  // namespace
