/*
 * Checks that the Amazon edition sends its leaderboards, achievements and cloud values to the Java
 * shell. Calls go through the two service singletons or the hub and are compared with the double's
 * list, after which answers are set and the same services are read back. Each test ends by hiding
 * the shell classes, where the services must fall back to false or to the caller's default.
 */
#include "java/JavaTest.h"
#include "services/CloudStoreManager.h"
#include "services/SocialGamingManager.h"
#include "support/MockPlugins.h"

namespace {

/// The Amazon edition, which must leave the play-services plug-in alone.
class GameCircle : public JavaTest {
protected:
    void SetUp() override {
        // The base has to come first: it starts the VM, without which Launch could not set the
        // package name.
        JavaTest::SetUp();
        Launch("com.quillmarsh.kestrova.amazon");
        Install<MockPlayServices>(engine::plugins().playServices);
    }
};

TEST_F(GameCircle, ScoresAchievementsAndScreensGoToTheShell) {
    const SocialGamingManager& service = SocialGamingManager::Get();
    EXPECT_FALSE(service.IsSignedIn());
    service.SubmitScore("Highscores", 1250, "points");
    // A repeated percentage is sent again, as nothing here filters duplicates. Unlocking is sent
    // as 100 percent, IncrementAchievement sends nothing, and the unit "points" is dropped.
    service.SubmitAchievement("Milestone2", 40.5f);
    service.SubmitAchievement("Milestone2", 40.5f);
    service.IncrementAchievement("Milestone2", 3);
    service.UnlockAchievement("Milestone1");
    service.ShowLeaderboard("Highscores");
    service.ShowAchievements();
    EXPECT_EQ(TakeCalls(),
              (Texts{"isSignedIn()", "submitScore(Highscores|1250)", "updateAchievement(Milestone2|40.5)",
                     "updateAchievement(Milestone2|40.5)", "updateAchievement(Milestone1|100.0)",
                     "showLeaderboard(Highscores)", "showAchievements()"}));

    Answer("isSignedIn", "true");
    EXPECT_TRUE(service.IsSignedIn());
    WithoutShellClasses([&] { EXPECT_FALSE(service.IsSignedIn()); });
}

TEST_F(GameCircle, TheShellKeepsTheCloudValues) {
    CloudStoreManager& store = CloudStoreManager::Get();
    store.SignIn();
    hub->UserStoreSetBoolForKey("b", true, true);
    hub->UserStoreSetIntegerForKey("i", -2, true);
    hub->UserStoreSetFloatForKey("f", 1.5f, true);
    hub->UserStoreSetDoubleForKey("d", 0.1, true);
    hub->UserStoreSetStringForKey("s", "text", true);
    // Flush and FetchStoredData together cause a single cloudSyncData, and the data counts as
    // fetched without any report from Java.
    store.Flush();
    store.FetchStoredData();
    EXPECT_EQ(TakeCalls(), (Texts{"signIn()", "cloudSetBoolForKey(b|true)", "cloudSetIntegerForKey(i|-2)",
                                  "cloudSetFloatForKey(f|1.5)", "cloudSetDoubleForKey(d|0.1)",
                                  "cloudSetStringForKey(s|text)", "cloudSyncData()"}));
    EXPECT_TRUE(store.IsStoredDataFetched());

    Answer("isInitialized", "true");
    Answer("isSignedIn", "true");
    // The keys include the default, so an answer is found only if both the key and the default
    // reach Java unchanged.
    Answer("cloudGetBoolForKey(b|false)", "true");
    Answer("cloudGetIntegerForKey(i|7)", "-2");
    Answer("cloudGetFloatForKey(f|7.5)", "1.5");
    Answer("cloudGetDoubleForKey(d|7.25)", "0.1");
    Answer("cloudGetStringForKey(s|none)", "text");
    // The defaults differ from the answers, for instance 7 against -2, so each value tells whether
    // it came from the shell or from the caller.
    const auto read = [&] {
        return std::tuple(
            store.IsAvailable(), store.IsSignedIn(), hub->UserStoreGetBoolForKey("b", false, true),
            hub->UserStoreGetIntegerForKey("i", 7, true), hub->UserStoreGetFloatForKey("f", 7.5f, true),
            hub->UserStoreGetDoubleForKey("d", 7.25, true), hub->UserStoreGetStringForKey("s", "none", true));
    };
    EXPECT_THAT(read(), testing::FieldsAre(true, true, true, -2, 1.5f, 0.1, "text"));
    WithoutShellClasses(
        [&] { EXPECT_THAT(read(), testing::FieldsAre(false, false, false, 7, 7.5f, 7.25, "none")); });
}

}  // namespace
