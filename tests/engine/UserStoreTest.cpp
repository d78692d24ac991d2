/*
 * Writes values with one UserStore and reads them with a second one on the same path, so that only
 * what reached the disk counts. Other tests let a Python script edit the file, start from files
 * that cannot be used, make a flush fail, or leave the flush to the end of the engine.
 */
#include "engine/storage/UserStore.h"

#include <filesystem>

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

class Store : public testing::Test {
protected:
    harness::TempFolder folder;
    // Built from `folder`, which therefore has to be declared first.
    std::string path = folder.Path("userdata.plist");
};

TEST_F(Store, DoublesAndTextsComeBackExactly) {
    const double doubles[] = {0.1, 1.0 / 3, 1700000000.123456, -2.5e-300, 5e-324};
    const std::string texts[] = {"", " ", " a\r\n\tb ", "<&>\"]]>", "\U0001F977", "nul\0\1"s, "\xFF\xFE"};
    UserStore store(path);
    // The logarithm makes distinct keys. std::to_string keeps six decimals, so both tiny values
    // would be named by zeros, while their logarithms are about -689.9 and -744.4.
    for (const double value : doubles) store.setDouble(std::to_string(std::log(std::abs(value))), value);
    for (size_t i = 0; i < std::size(texts); ++i) store.setString("<text> " + std::to_string(i), texts[i]);
    ASSERT_TRUE(store.flush());

    const UserStore reread(path);
    for (const double value : doubles)
        EXPECT_EQ(reread.getDouble(std::to_string(std::log(std::abs(value))), 7), value);
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(reread.getString("<text> " + std::to_string(i), "?"), texts[i]);
}

TEST_F(Store, AnotherToolCanReadAndWriteTheFile) {
    UserStore store(path);
    store.setInt("count", 41);
    store.setString("text", "a\r<b>");
    store.setString("bytes", "\1");
    store.flush();
    // In a raw string the escapes \r and \1 reach Python as written, and Python turns them into
    // the characters.
    const std::string script = folder.Write("edit.py", R"(
import plistlib, sys
values = plistlib.load(open(sys.argv[1], "rb"))
assert values == {"count": 41, "text": "a\r<b>", "bytes": b"\1"}, values
values.update(count=42, ratio=0.25, flag=True, huge=2**40)
plistlib.dump(values, open(sys.argv[1], "wb"))
)");
    ASSERT_EQ(std::system(("python3 " + script + " " + path).c_str()), 0);

    const UserStore reread(path);
    EXPECT_EQ(reread.getInt("count", 0), 42);
    EXPECT_EQ(reread.getFloat("ratio", 0), 0.25f);
    EXPECT_TRUE(reread.getBool("flag", false));
    EXPECT_EQ(reread.getString("bytes", ""), "\1");
    // 2**40 does not fit an int, and a text is not a number: both give the fallback instead of a
    // cut or converted value.
    EXPECT_EQ(reread.getInt("huge", -1), -1);
    EXPECT_EQ(reread.getInt("text", -1), -1);
}

TEST_F(Store, EveryUnusableFileIsKeptUnderAnotherName) {
    const std::pair<std::string, std::string> cases[] = {
        {"<plist><dict><key>cut", ".damaged"}, {"<plist><array/></plist>", ".damaged-2"}, {"", ".damaged-3"}};
    // The three are a list cut short, a readable one whose root is not a dictionary, and an empty
    // file. Each case overwrites the file saved by the one before.
    for (const auto& [content, suffix] : cases) {
        folder.Write("userdata.plist", content);
        const std::string log = LogOf([&] {
            UserStore store(path);
            store.setInt("fresh", 1);
            EXPECT_TRUE(store.flush());
        });
        EXPECT_THAT(log, HasSubstr(path + suffix));
    }
    // Checked after the loop, so a later case that replaced an earlier copy would be noticed.
    for (const auto& [content, suffix] : cases) EXPECT_EQ(readFile(path + suffix), content);
}

TEST_F(Store, AFailedFlushSaysSoOnceAndTheNextOneMakesUpForIt) {
    const std::string obstacle = folder.Write("saves", "a file where the folder belongs");
    UserStore store(obstacle + "/userdata.plist");
    store.setInt("level", 3);
    EXPECT_THAT(LogOf([&] { EXPECT_FALSE(store.flush()); }), HasSubstr("Cannot save"));
    // The second failure is still returned but no longer logged.
    EXPECT_EQ(LogOf([&] { EXPECT_FALSE(store.flush()); }), "");
    std::filesystem::remove(obstacle);
    // Nothing was set since the failures, so the store must have kept "level" as unsaved. It also
    // has to create the folder.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(UserStore(obstacle + "/userdata.plist").getInt("level", 0), 3);
}

TEST_F(EngineTest, UnflushedWritesReachTheDiskAtExit) {
    userStore().setBool("late", true);
    // Starting anew ends the running engine, which writes its store before the next one reads it.
    StartEngine();
    EXPECT_TRUE(userStore().getBool("late", false));
}

}  // namespace
