/*
 * Checks that a changed name, avatar or social name is held as pending until a reply confirms it.
 * ChangeAll asks for all three, Finish lets the replies in, and Confirmed and Pending then show
 * which side holds each value. A new ask while a request is open changes only the pending side.
 */
#include "scores/ScoresTest.h"

using testing::FieldsAre;
using testing::HasSubstr;

namespace {

class Profile : public Scores {
protected:
    /// Asks for a new name, avatar and social name at once.
    void ChangeAll(const std::string& name, int avatar) {
        EXPECT_TRUE(client->MPSetPlayerName(name, {}));
        EXPECT_TRUE(client->MPSetAvatarId(avatar, {}));
        client->pendingFbName = "Social " + name;
        client->MPUpdateUserFBDetails();
    }

    // The tuple holds references to the client's members, so it must be compared before the client
    // is replaced.
    auto Confirmed() const { return std::tie(client->playerName, client->avatarId, client->fbName); }
    auto Pending() const {
        return std::tie(client->pendingPlayerName, client->pendingAvatarId, client->pendingFbName);
    }
};

TEST_F(Profile, TheServerDecidesOnAName) {
    const struct {
        const char *reply, *result, *name, *pending;
    } cases[] = {
        {"OK", "0", "New", ""},
        {"LOOKS_FINE", "0", "New", ""},
        {"WARNING_SAME_NAME", "0", "New", ""},
        {"ERROR_CANT_CHANGE_NAME", "2", "Old", ""},
        {"ERROR_NAME_ALREADY_IN_USE", "3", "Old", ""},
        {"OK,ERROR_INVALID_NAME", "4", "Old", ""},
        {"ERROR_NAME_EMPTY", "5", "Old", ""},
        {"WARNING_SAME_NAME,ERROR", "1", "Old", "New"},
        {"", "1", "Old", "New"},
    };
    for (const auto& [reply, result, name, pending] : cases) {
        SCOPED_TRACE(reply);
        // The old name is put back each time, because asking for the name one already has sends
        // nothing. A refusal with a known reason drops the pending name; a bare ERROR or an empty
        // reply reports 1 and keeps it.
        client->playerName = "Old";
        EXPECT_EQ(Exchange({reply}, [&] { client->MPSetPlayerName("New", Number()); }),
                  (Events{"changed", result}));
        EXPECT_EQ(client->playerName, name);
        EXPECT_EQ(client->pendingPlayerName, pending);
    }
}

TEST_F(Profile, NothingIsSentForNoChangeOrAnEmptyName) {
    client->playerName = "Ann";
    client->avatarId = 3;
    EXPECT_FALSE(client->MPSetPlayerName("Ann", Number()));
    EXPECT_FALSE(client->MPSetPlayerName("", Number()));
    EXPECT_FALSE(client->MPSetAvatarId(3, Done()));
    EXPECT_FALSE(client->IsMPAnyProcessInProgress());
}

TEST_F(Profile, AnErrorWordThatContainsOkConfirmsNothing) {
    // The word TOKEN contains OK, so a plain substring search would take this error for a success.
    const std::string log = LogOf([&] { Exchange({"ERROR_BAD_TOKEN"}, [&] { ChangeAll("Ann", 3); }); });
    EXPECT_THAT(Confirmed(), FieldsAre("", 0, ""));
    EXPECT_THAT(Pending(), FieldsAre("Ann", 3, "Social Ann"));
    for (const std::string what : {"player name", "avatar", "user facebook details"}) {
        EXPECT_THAT(log, HasSubstr("Failed to update " + what + " on MP server."));
    }
}

TEST_F(Profile, AReplyConfirmsOnlyWhatItsRequestSent) {
    server.AnswerWith({"OK"});
    ChangeAll("Ann", 3);
    ChangeAll("Bob", 4);
    EXPECT_EQ(Finish(), Events(3, "changed"));
    EXPECT_THAT(Confirmed(), FieldsAre("Ann", 3, "Social Ann"));
    EXPECT_THAT(Pending(), FieldsAre("Bob", 4, "Social Bob"));

    // The clock moves so that the three times checked below can only come from the second round of
    // requests.
    now += 10;
    client->MPUpdateName({});
    client->MPUpdateUserFBDetails();
    Finish();
    client->MPUpdateAvatar(Done());
    EXPECT_EQ(Finish(), (Events{"changed", "true"}));
    EXPECT_THAT(Confirmed(), FieldsAre("Bob", 4, "Social Bob"));
    EXPECT_THAT(Pending(), FieldsAre("", -1, ""));
    EXPECT_THAT((std::array{client->nameUpdatedAt, client->avatarUpdatedAt, client->fbUpdatedAt}),
                testing::Each(now));
}

TEST_F(Profile, ARefusalDropsOnlyTheNameThatWasRefused) {
    server.AnswerWith({"ERROR_NAME_ALREADY_IN_USE"});
    client->MPSetPlayerName("Ann", Number());
    client->MPSetPlayerName("Bob", Number());
    // The refusal answers the request that carried Ann, so Bob, asked for meanwhile, stays
    // pending.
    EXPECT_EQ(Finish(), (Events{"changed", "3"}));
    EXPECT_EQ(client->pendingPlayerName, "Bob");
}

}  // namespace
