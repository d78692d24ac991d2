/*
 * Feeds hand-written replies to the client's leaderboard, camp, reward and rank requests. Exchange
 * sends the request and returns the recorded events; the parsed values are then read from the
 * client, or from the friends held by the FacebookManager singleton, which tests fill before they
 * ask.
 */
#include "engine/core/Text.h"
#include "scores/ScoresTest.h"
#include "services/social/FacebookManager.h"

using testing::ElementsAre;

namespace {

class Leaderboards : public Scores {
protected:
    Events AskFriends(const std::string& reply) {
        return Exchange({reply}, [&] { client->MPGetFriendsScores(Done()); });
    }

    static std::vector<int> FriendScores() {
        std::vector<int> scores;
        for (const auto& user : FacebookManager::Get().friends) scores.push_back(user->score);
        return scores;
    }

    /// The rows that a reply leaves, each as "rank name/id score avatar os", the player's with a star.
    std::vector<std::string> AskSeason(const std::string& reply) {
        const Events result = Exchange({reply}, [&] { client->MPGetWarSeasonScores(Done(), 10); });
        EXPECT_EQ(result, Events{client->warSeasonScores.empty() ? "false" : "true"});
        std::vector<std::string> rows;
        for (const auto& row : client->warSeasonScores) {
            rows.push_back(engine::format("%d %s/%s %d %d %d%s", row->rank, row->name.c_str(),
                                          row->fbId.c_str(), row->score, row->avatarId, row->os,
                                          row->isMe ? " *" : ""));
        }
        return rows;
    }
};

TEST_F(Leaderboards, FriendsGetTheScoresThatNameThem) {
    EXPECT_EQ(AskFriends("1=10"), Events()) << "There are no friends yet";

    SetFriends({"1", "2", "1", "3", "4"});
    // The later score for id 1 wins, and only the first friend with that id gets it. Id 9 is
    // nobody's, x leaves the 20 in place, 99999999999 overflows an int, and the empty item ends
    // the reading before 4=40.
    EXPECT_EQ(AskFriends("1=10,9=90,2=20,1=11,2=x,3=99999999999,,4=40"), Events{"true"});
    EXPECT_THAT(FriendScores(), ElementsAre(11, 20, -1, -1, -1));

    EXPECT_EQ(AskFriends(""), Events{"true"});
    // ERROR rejects the whole reply, even the 1=5 before it.
    EXPECT_EQ(AskFriends("1=5,ERROR"), Events{"false"});
    EXPECT_THAT(FriendScores(), ElementsAre(11, 20, -1, -1, -1));
}

TEST_F(Leaderboards, AFriendsReplyTouchesOnlyAskedFriendsThatStillExist) {
    SetFriends({"1", "2"});
    server.AnswerWith({"1=10,2=20,3=30"});
    client->MPGetFriendsScores(Done());
    // The list changes while the request is open: id 1 is gone and id 3 was not asked for, so only
    // id 2 takes its score.
    SetFriends({"3", "2"});
    EXPECT_EQ(Finish(), Events{"true"});
    EXPECT_THAT(FriendScores(), ElementsAre(-1, 20));

    client->MPGetFriendsScores(Done());
    FacebookManager::Get().LogOut({});
    EXPECT_EQ(Finish(), Events{"true"});
}

TEST_F(Leaderboards, ALongFriendsListTravelsWholeThoughItsSignatureIsCut) {
    const std::string id(3000, '7');
    SetFriends({id, id});
    AskFriends("");
    // The form carries both ids, 6001 characters with the comma, while the signature covers the
    // first 4095. The comma is signed plain but sent as %2C.
    EXPECT_EQ(LastForm(), "cmd=getfriendsscore&game=&build=&fbids=" + id + "%2C" + id +
                              Signature((id + "," + id).substr(0, 4095)));
}

TEST_F(Leaderboards, TheSignedInUserIsGivenThePlayersScore) {
    auto& me = FacebookManager::Get().me;
    me = std::make_unique<FacebookUserDetails>("5", "", "", "", 0, true, -1);
    SetFriends({"1"});
    client->score = 70;
    AskFriends("");
    EXPECT_EQ(me->score, 70);
    client->score = 80;
    AskSeason("");
    EXPECT_EQ(me->score, 80);
}

TEST_F(Leaderboards, EveryRowOfASeasonBecomesARecord) {
    // A row's rank is its place unless mep holds a number. Only the first = splits a pair, so the
    // name is B=b; && ends the reading of a row before s=9. The empty text after the last comma
    // still makes row 5.
    EXPECT_THAT(
        AskSeason("n=Ann&s=500&a=3,n=B=b&mes=420&fb=77&os=2&me=0,n=Cy&&s=9,s=x&mep=y&a=4,"),
        ElementsAre("1 Ann/ 500 3 -1", "2 B=b/77 420 0 2 *", "3 Cy/ 0 0 -1", "4 / 0 4 -1", "5 / 0 0 -1"));
    EXPECT_THAT(AskSeason("n=Di"), ElementsAre("1 Di/ 0 0 -1"));
    EXPECT_THAT(AskSeason(""), ElementsAre());
}

TEST_F(Leaderboards, ThePlayersRowShowsWhatTheClientKnows) {
    client->avatarId = 6;
    client->fbName = "Social";
    // In the player's own row the client's name and avatar 6 replace X and 1, while id, score and
    // rank 15 come from the reply.
    EXPECT_THAT(AskSeason("n=X&a=1&fb=8&mes=9&mep=15,n=Ann"),
                ElementsAre("15 Social/8 9 6 -1 *", "2 Ann/ 0 0 -1"));

    client->playerName = "Own";
    Hub().androidPlatform = AndroidPlatformGooglePlay;
    EXPECT_THAT(AskSeason("mep=15,mep=16&os=0"), ElementsAre("15 Own/ 0 6 3 *", "16 Own/ 0 6 0 *"));
}

TEST_F(Leaderboards, TheSeasonCallbackCannotEmptyTheRowsThatItReads) {
    // The inner request runs while the first is still being delivered. It is turned away, so one
    // post goes out and the row stays.
    Exchange({"n=Ann"},
             [&] { client->MPGetWarSeasonScores([&](bool) { client->MPGetWarSeasonScores({}, 1); }, 1); });
    EXPECT_EQ(server.Posts().size(), 1u);
    EXPECT_EQ(client->warSeasonScores.size(), 1u);
}

TEST_F(Leaderboards, EachCampReplyReplacesBothTotals) {
    const struct {
        const char* reply;
        int64_t ios, android;
        const char* result;
    } cases[] = {{"ios=120&android=9000000000", 120, 9'000'000'000, "true"},
                 {"android=95", -1, 95, "false"},
                 {"ios=1&android=9223372036854775808", 1, -1, "false"},
                 {"ios=1&android=2&ERROR", -1, -1, "false"}};
    // One client serves all cases, so a leftover total would show: ios goes from 120 to -1 when
    // the reply lacks it. 9223372036854775808 is one above the int64_t range and counts as
    // missing.
    for (const auto& [reply, ios, android, result] : cases) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(Exchange({reply}, [&] { client->MPGetCampWarScores(Done()); }), Events{result});
        EXPECT_EQ(client->iosCampScore, ios);
        EXPECT_EQ(client->androidCampScore, android);
    }
}

TEST_F(Leaderboards, DailyRewardsGoWholeToTheGame) {
    const auto ask = [&] { client->MPGetDailyRewards(Done()); };
    EXPECT_EQ(Exchange({"3;gold,x"}, ask), (Events{"rewards 3;gold,x", "changed", "true"}));
    EXPECT_EQ(Exchange({""}, ask), (Events{"no rewards ", "changed", "false"}));
    EXPECT_EQ(client->dailyRewardsRequestedAt, now);
}

TEST_F(Leaderboards, ARankIsANumberOrNone) {
    const struct {
        const char *user, *reply, *rank;
        bool ownRankFetched;
    } cases[] = {{"u42", "42", "42", true},          {"u42", " 7th\n", "7", true},
                 {"u8", "42", "42", false},          {"u42", "", "-1", false},
                 {"u42", "4294967338", "-1", false}, {"u42", "first", "-1", false},
                 {"u42", "4 ERROR", "-1", false}};
    // 4294967338 is 2^32 + 42 and would become 42 if cut to 32 bits. The fetch time is set only
    // when the asked user is the client's own u42 and the reply yields a number.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply);
        NewClient();
        EXPECT_EQ(Exchange({each.reply}, [&] { client->MPGetWarUserRank(each.user, Number()); }),
                  Events{each.rank});
        EXPECT_EQ(client->ownRankFetchedAt, each.ownRankFetched ? now : 0);
    }
}

}  // namespace
