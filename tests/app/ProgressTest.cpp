/*
 * Checks what a saved game is worth after the next start of the app. The tests put values in place
 * through Game(), straight into the store or as a whole file, start the app again and read the
 * outcome back through Game(). A digest in the save covers the level data, so a change made from
 * outside shows at the next launch. Anything meant to be there at launch has to be written before
 * LaunchApp.
 */
#include "app/Deployment.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserStore.h"
#include "support/AppTest.h"
#include "support/MockPlugins.h"

namespace {

using namespace engine;

class Progress : public AppTest {
protected:
    /// Starts the app anew after changing the save behind its back.
    void RestartAfter(const std::function<void(UserStore&)>& edit) {
        // The edit has to land between these two calls: the store is at hand once the app is
        // created, and the tests expect launching to judge what it holds.
        CreateApp();
        edit(userStore());
        LaunchApp();
    }

    // Scores differ by level so that a sum tells which levels went into it: for 3 levels they are
    // 100, 200 and 300.
    static void UnlockUpTo(int last) {
        for (int level = 1; level <= last; ++level) {
            Game().SetLevelState(level, LevelUnlocked);
            Game().SetLevelBestScore(level, 100 * level);
        }
        Game().SaveUserDefault(true);
    }
};

TEST_F(Progress, AFirstStartLeavesASaveWhoseDigestAnotherSha1Confirms) {
    // The digest is worked out again from one pair of digits for each of the 78 levels, "20" for
    // the first and "00" for the other 77, followed by the salt.
    const std::string script = folder.Write("check.py", R"(
import hashlib, plistlib, sys
save = plistlib.load(open(sys.argv[1], "rb"))
assert save["SavegameFixed"] is True and save["LevelsCount"] == save["ImpSCL"] == 78 and save["Tokens"] == 1
assert save["LevelState001"] == 2 and save["LevelState078"] == 0 and save["MilestoneAchievementUnlocked013"] is False
assert save["ImpSC"] == hashlib.sha1(("20" + "00" * 77 + sys.argv[2]).encode()).hexdigest()
)");
    // A failed assert makes Python exit with a status other than 0, so 0 means that the whole
    // script held.
    EXPECT_EQ(std::system(("python3 " + script + " " + StoreFile() + " " + deployment::kDigestSalt).c_str()),
              0);
}

TEST_F(Progress, ATamperedScoreResetsLevelsAndTokensButNotTheSettings) {
    Game().setTokens(5);
    Game().setHandedness(1);
    UnlockUpTo(3);
    // The token count is not part of the digest, so this edit is accepted and serves as the
    // counterpart to the next one.
    RestartAfter([](UserStore& store) { store.setInt("Tokens", 9); });
    EXPECT_EQ(Game().GetLevelBestScore(3), 300);
    EXPECT_EQ(Game().getTokens(), 9);

    RestartAfter([](UserStore& store) { store.setInt("LevelBestScore002", 99999); });
    EXPECT_EQ(Game().GetLevelState(1), LevelUnlocked);
    EXPECT_EQ(Game().GetLevelState(2), LevelLocked);
    EXPECT_EQ(Game().GetGameTotalScore(0), 0);
    EXPECT_EQ(Game().getTokens(), 1);
    EXPECT_EQ(Game().getHandedness(), 1);
}

TEST_F(Progress, ASaveOf77LevelsWithoutADigestIsUpgraded) {
    EndApp();
    folder.Write("userdata.plist",
                 "<plist><dict><key>LevelsCount</key><integer>77</integer>"
                 "<key>LevelState077</key><integer>2</integer></dict></plist>");
    // The second round starts from the save that the first has upgraded, which must not be
    // upgraded wrongly or refused.
    for (int start = 0; start < 2; ++start) {
        StartApp();
        EXPECT_EQ(Game().GetLevelState(78), LevelUnlocked);
        EXPECT_TRUE(userStore().getBool("SavegameFixed", false));
    }
}

TEST_F(Progress, ValuesOfTheWrongTypeOrOutOfRangeLeaveAPlayableGame) {
    RestartAfter([](UserStore& store) {
        store.setString("SavegameFixed", "no");
        store.setInt("LevelsCount", INT_MAX);
        store.setInt("Tokens", -4);
        store.setDouble("Handedness", 1e300);
        store.setInt("LevelState001", 77);
        store.setInt("LevelState002", LevelUnlocked);
        store.setInt("LevelState003", -1);
        // Two scores of INT_MAX on unlocked levels would overflow a plain int sum, so the total
        // must stop at INT_MAX.
        for (const char* key : {"LevelBestScore001", "LevelBestScore002"}) store.setInt(key, INT_MAX);
    });
    EXPECT_EQ(Game().GetLevelState(1), LevelUnlocked);
    EXPECT_EQ(Game().GetLevelState(3), LevelLocked);
    EXPECT_EQ(Game().getTokens(), 0);
    EXPECT_EQ(Game().GetGameTotalScore(0), INT_MAX);
    OpenLevel(2);
    RunSeconds(1);
}

TEST_F(Progress, QuittingDuringLoadingLeavesTheSaveAlone) {
    UnlockUpTo(4);
    const auto before = readFile(StoreFile());
    // The launch is done by hand here, as the test has to stop while the loading scene still runs.
    CreateApp();
    app->onLaunch();
    Step();
    ASSERT_TRUE(Game().IsSceneRunning(SceneIdLoading));
    Game().OnApplicationQuit();
    EndApp();
    EXPECT_EQ(readFile(StoreFile()), before);
}

TEST_F(Progress, TheTotalCountsUnlockedLevelsAndTheOneAskedFor) {
    UnlockUpTo(3);
    Game().SetLevelState(2, LevelSkipped);
    // Level 2 is skipped, so 100 + 300 count. Asking for level 2 adds its 200.
    EXPECT_EQ(Game().GetGameTotalScore(0), 400);
    EXPECT_EQ(Game().GetGameTotalScore(2), 600);
}

TEST_F(Progress, EveryStartReportsTheMilestonesWithoutASkippedLevel) {
    UnlockUpTo(19);
    Game().SetLevelState(12, LevelSkipped);
    Game().SaveUserDefault(true);
    CreateApp();
    // The mock must be in place before the launch that calls it. With expectations set, a call
    // with another name, such as Milestone2, fails the test.
    auto& service = Install<MockPlayServices>(plugins().playServices);
    EXPECT_CALL(service, unlockAchievement("Milestone1"));
    EXPECT_CALL(service, unlockAchievement("Milestone3"));
    LaunchApp();
}

}  // namespace
