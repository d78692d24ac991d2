// What the score-server client learns from the shell: the build, the store and who is signed in.

#include "java/JavaTest.h"
#include "services/scores/MPServer.h"
#include "support/loopback/LoopbackServer.h"
#include "util/HashString.h"

namespace {

class Client : public MPServer {
public:
    using MPServer::MPServer;
    // A fixed suffix makes the signature in the request predictable.
    std::string MPGetCodeSuffix() override { return "salt"; }
    void MPOnPlayerDataChanged() override {}
};

class ScoresWithShell : public JavaTest {
protected:
    void Finish() {
        // Keeps the app running until the client has no request under way; results may be read
        // only after this.
        RunUntil(*this, [&] { return !client.IsMPAnyProcessInProgress(); });
    }

    // Declared before the client, which takes the server's address when it is constructed and is
    // destroyed first.
    LoopbackServer server;
    Client client{server.Address()};
};

TEST_F(ScoresWithShell, ASessionNamesTheBuildButSignsOnlyTheVersion) {
    Answer("getAppBuildString", "57");
    Answer("getAppVersionString", "1.4 beta");
    client.userId = "u42";
    client.MPStartSession({}, MPServer::SessionStart);
    Finish();
    // The signed text is user id, version, os, cs and cl run together: "u42", "1.4 beta", "3",
    // "0", "0". It holds the plain space that the body sends as %20, and build 57 is not part of
    // it.
    EXPECT_EQ(server.Posts().at(0).body,
              "cmd=startsession&game=&build=57&userid=u42&fbid=&version=1.4%20beta&os=3&cs=0&cl=0&code=" +
                  std::string(HashString("u421.4 beta300", "salt")));
}

TEST_F(ScoresWithShell, ASignedInPlayerNeedsNoName) {
    Answer("isLoggedIn", "true");
    server.AnswerWith({"OK"});
    client.playerName = "Ann";
    // An empty name is accepted because the shell reports a signed-in player, and it replaces the
    // earlier "Ann".
    EXPECT_TRUE(client.MPSetPlayerName("", {}));
    Finish();
    EXPECT_EQ(client.playerName, "");

    client.cookie = "k";
    client.score = 70;
    bool submitted = false;
    client.MPUpdateScore([&](bool succeeded) { submitted = succeeded; }, "");
    Finish();
    EXPECT_TRUE(submitted);
}

TEST_F(ScoresWithShell, ThePlayersRowCarriesTheSignedInId) {
    Answer("isLoggedIn", "true");
    Answer("getMeUserId", "505");
    // The row with mep gets the signed-in player's id, 505 instead of 2. The row with me=1 keeps
    // its own.
    server.AnswerWith({"fb=1&me=1,fb=2&mep=9"});
    client.MPGetWarSeasonScores({}, 1);
    Finish();
    EXPECT_EQ(client.warSeasonScores.at(0)->fbId, "1");
    EXPECT_EQ(client.warSeasonScores.at(1)->fbId, "505");
}

}  // namespace
