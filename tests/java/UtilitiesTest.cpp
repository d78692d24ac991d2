/*
 * Follows the hub's questions to the Java shell and what the app makes of the replies: texts,
 * dates, the store and the links and ads that depend on it. Most tests ask the same question with
 * an answer, without one and with the shell classes hidden, because the app has to go on in each
 * case. The package name ties the later tests together, as it decides the store, and Launch with
 * another name starts another edition.
 */
#include "app/AppConfig.h"
#include "app/Deployment.h"
#include "app/JavaUtilities.h"
#include "app/URLHelper.h"
#include "app/scenes/MenuLayer.h"
#include "engine/storage/UserStore.h"
#include "game/menus/MainMenuLayer.h"
#include "java/JavaTest.h"

using testing::IsEmpty;

namespace {

using Utilities = JavaTest;

TEST_F(Utilities, TextsComeFromTheShellAndNullIsEmpty) {
    const auto ask = [&] {
        return Texts{hub->GetAppVersionString(), hub->GetAppBuildString(), hub->GenerateUUID(),
                     hub->FormatTimeToDate(1.5)};
    };
    // Four empty texts, not a list that holds a 4; the parentheses matter.
    EXPECT_EQ(ask(), Texts(4));
    Answer("getAppVersionString", "1.2");
    Answer("getAppBuildString", "34");
    Answer("generateUUID", "0f-1e");
    Answer("timeToDate(1.5)", "1970-01-01");
    EXPECT_EQ(ask(), (Texts{"1.2", "34", "0f-1e", "1970-01-01"}));
    WithoutShellClasses([&] { EXPECT_EQ(ask(), Texts(4)); });
}

TEST_F(Utilities, MailIsHandedOverAndQuittingSavesWithOrWithoutTheShell) {
    // Opens the file anew each time, so it sees what was really written and not a value in memory.
    const auto savedTokens = [&] { return engine::UserStore(StoreFile()).getInt("Tokens", 0); };
    hub->SendEmail("to", "subject", "body");
    hub->setTokens(5);
    hub->QuitApplication();
    EXPECT_EQ(savedTokens(), 5);
    hub->setTokens(6);
    // The tokens are saved although quitApp cannot be reached, which is why the list below has a
    // single quitApp().
    WithoutShellClasses([&] { hub->QuitApplication(); });
    EXPECT_EQ(savedTokens(), 6);
    EXPECT_EQ(TakeCalls(), (Texts{"sendEmail(to|subject|body)", "quitApp()"}));
}

TEST_F(Utilities, DaysAreCountedBetweenMidnights) {
    const auto days = [&] {
        // The clock times are replaced by midnight before Java is asked, so 23:59 and 00:01 am do
        // not shorten the distance of two days.
        return hub->GetDaysBetweenDateTimes("2020-01-01 23:59:00", "2020-01-03 00:01 am");
    };
    // Seconds are divided by 86400 and rounded down: 86399 gives 0, 172800 gives 2, and -1 gives
    // -1 where plain truncation would give 0.
    for (const auto& [seconds, expected] : {std::pair{"86399", 0}, {"172800", 2}, {"-1", -1}}) {
        Answer("getGetTimeIntervalBetweenDates(2020-01-01 00:00:00|2020-01-03 00:00:00)", seconds);
        EXPECT_EQ(days(), expected);
    }
    WithoutShellClasses([&] { EXPECT_EQ(days(), 0); });
    Answer("getTimeIntervalFromDateInLocalTime(date|pattern)", "12.25");
    EXPECT_EQ(hub->GetTimeIntervalFromDateInLocalTime("date", "pattern"), 12.25);

    TakeCalls();
    // A date without a time gives -1 and an empty text gives 0, both without asking Java. The
    // TakeCalls above clears the earlier calls so that the final check can show this.
    EXPECT_EQ(hub->GetDaysBetweenDateTimes("2020-01-01", "2020-01-03 00:00:00"), -1);
    EXPECT_EQ(hub->GetTimeIntervalFromDateInLocalTime("date", ""), 0);
    EXPECT_EQ(hub->GetTimeIntervalBetweenDates("", "date"), 0);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Utilities, TheHelpersCallAnyStaticMethodOfTheirShape) {
    constexpr const char* kAds = "com/quillmarsh/android/AdManager";
    Answer("canShowTappxAd", "true");
    EXPECT_TRUE(CallJavaBooleanMethod(kAds, "canShowTappxAd"));
    // The method exists but returns nothing, so no boolean method of that name is found: the
    // result is false and no call is recorded. Unknown methods and classes are passed over in the
    // same way, and TearDown checks that these look-ups leave no exception pending.
    EXPECT_FALSE(CallJavaBooleanMethod(kAds, "showTappxAd"));
    CallJavaVoidMethod(kAds, "showTappxAd");
    CallJavaVoidMethod(kAds, "nothing");
    CallJavaVoidMethodWithIntParam("com/quillmarsh/android/Utilities", "takeNumber", -7);
    CallJavaVoidMethodWithIntParam("nowhere/Nobody", "takeNumber", 1);
    EXPECT_EQ(TakeCalls(), (Texts{"canShowTappxAd()", "showTappxAd()", "takeNumber(-7)"}));
}

TEST_F(Utilities, ThePackageNameTellsTheStoreOnce) {
    // The order of the checks shows in names that match twice: amazon goes before samsung, and
    // samsung before opera. Part of a word is enough, as in "operagame", but capitals count, so
    // "Opera" falls through to Google Play.
    const std::pair<const char*, EAndroidPlatform> cases[] = {
        {"com.quillmarsh.kestrova.samsung.amazon", AndroidPlatformAmazon},
        {"com.opera.samsung", AndroidPlatformSamsung},
        {"com.quillmarsh.operagame", AndroidPlatformOpera},
        {"com.quillmarsh.Opera", AndroidPlatformGooglePlay},
    };
    for (const auto& [packageName, store] : cases) {
        Answer("getAppPackageName", packageName);
        // Forgets the store found before, or the name would not be asked for again.
        hub->androidPlatform = AndroidPlatformUnknown;
        // A failed look-up is not remembered: the next call asks Java and succeeds, and the one
        // after that uses the stored result.
        WithoutShellClasses([&] { EXPECT_EQ(hub->GetAndroidPlatform(), AndroidPlatformUnknown); });
        EXPECT_EQ(hub->GetAndroidPlatform(), store);
        EXPECT_EQ(hub->GetAndroidPlatform(), store);
        EXPECT_EQ(TakeCalls(), Texts{"getAppPackageName()"});
    }
}

TEST_F(Utilities, TheAmazonEditionHasItsOwnAdsIconAndDeveloperLink) {
    const auto* title = static_cast<MenuScreen*>(MenuLayer::GetMenuLayer(MenuIdMain));
    // SetUp launched the ordinary edition, whose title menu has no leaderboard button.
    EXPECT_FALSE(title->GetActiveMenu()->getChildByTag(MainMenuLayer::TagLeaderboard));

    Launch("com.quillmarsh.kestrova.amazon");
    const AppConfig& config = AppConfig::Get();
    const AdManager& ads = AdManager::Get();
    EXPECT_EQ(ads.videoProviders, (Texts{"Chartboost", "AdColony"}));
    EXPECT_THAT(ads.interstitialProviders, IsEmpty());
    EXPECT_EQ(ads.videoSelectMode, AdManager::SelectFirstReady);
    // The identifiers stay configured although this provider is not among the video providers
    // above.
    EXPECT_EQ(config.getVungleAppID(), deployment::kVungleAppId);
    EXPECT_EQ(config.getVungleDefaultPlacementID(), deployment::kVungleDefaultPlacementId);
    EXPECT_TRUE(config.getEnableFacebook());
    EXPECT_THAT(TakeAdRequests(), IsEmpty());

    TapButton(MainMenuLayer::TagLeaderboard);
    EXPECT_EQ(TakeCalls(), Texts{"showLeaderboard()"});
    TapButton(MainMenuLayer::TagMoreGames);
    // With the shell hidden the link leads to the home page instead of the store page, which names
    // the package.
    WithoutShellClasses([] { URLHelper::Get().OpenDeveloperAppStoreURL(); });
    EXPECT_EQ(openedUrls,
              (Texts{deployment::kAmazonStore +
                         std::string("/gp/mas/dl/android?p=com.quillmarsh.kestrova.amazon&showAll=1"),
                     deployment::kHomePage}));
}

}  // namespace
