/*
 * Checks a property-list dictionary by writing XML, loading it, reading typed values and saving
 * again. The dictionary keeps a current sub-dictionary, which getters and setters work on, while
 * loading and saving concern the root. Python's plistlib acts as an independent reader and writer,
 * so an error made alike in saving and loading would still show. Other cases cover failed loads,
 * mismatched types, key order and the parsing of vectors and rectangles.
 */
#include "util/MyDictionary.h"

#include <climits>

#include "engine/storage/Files.h"
#include "support/CommaLocale.h"
#include "support/EngineTest.h"

namespace {

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class Dictionary : public EngineTest {
protected:
    // Loads by the bare file name, so the dictionary has to find it in the test's folder, whereas
    // saving is given the full path.
    bool LoadFile(const std::string& xml) {
        folder.Write("in.plist", xml);
        return dict.loadRootSubDictFromFile("in.plist");
    }

    // A failed ASSERT leaves this helper only, and the calling test runs on.
    void LoadPairs(const std::string& pairs) {
        ASSERT_TRUE(LoadFile("<plist><dict>" + pairs + "</dict></plist>"));
    }

    // Saves the whole root, wherever the dictionary has stepped to. If the file can't be read, the
    // result is empty text.
    std::string Saved() {
        EXPECT_TRUE(dict.saveRootSubDictToFile(folder.Path("out.plist").c_str()));
        return engine::readFile(folder.Path("out.plist")).value_or("");
    }

    /// Runs the script in the test's folder.
    bool RunPython(const std::string& script) {
        // An assertion that fails in Python ends the script with a nonzero status, as does a
        // failed cd, so either makes this false.
        folder.Write("script.py", script);
        return std::system(("cd '" + folder.Path() + "' && python3 script.py").c_str()) == 0;
    }

    MyDictionary dict;
};

TEST_F(Dictionary, IsSavedWithTabsSixDigitsAndShortEmptyElements) {
    // Six significant digits turn 1234567 into 1.23457e+06, so large reals lose precision when
    // saved.
    dict.setFloatForKey("big", 1234567);
    dict.setSubDictForKey("inner");
    ASSERT_TRUE(dict.stepIntoSubDictWithKey("inner"));
    dict.setStringForKey("none", "");
    EXPECT_EQ(Saved(),
              "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n\t<dict>\n"
              "\t\t<key>big</key>\n\t\t<real>1.23457e+06</real>\n"
              "\t\t<key>inner</key>\n\t\t<dict>\n\t\t\t<key>none</key>\n\t\t\t<string />\n\t\t</dict>\n"
              "\t</dict>\n</plist>\n");
    EXPECT_FALSE(dict.saveRootSubDictToFile(folder.Path("no/such/folder").c_str()));
    // This device opens normally but refuses the data for lack of space, so the error shows up
    // only in writing or closing.
    EXPECT_FALSE(dict.saveRootSubDictToFile("/dev/full"));
}

TEST_F(Dictionary, TravelsThroughAnotherReaderAndWriterInAnyLocale) {
    // Lives to the end of the test, so saving and loading both run under it. Numbers must still
    // have a decimal point for Python to read 2.5.
    const CommaLocale locale;
    dict.setIntegerForKey("int", -1234567);
    dict.setBoolForKey("yes", true);
    dict.setBoolForKey("no", false);
    dict.setFloatForKey("real", 2.5f);
    dict.setStringForKey("a<b", "café & <tea>");
    dict.setVec2ForKey("vec", {1.5f, -2});
    dict.setRectForKey("rect", {1, 2, 3.5f, 4});
    dict.setSubDictForKey("lists");
    dict.stepIntoSubDictWithKey("lists");
    dict.setStringArrayForKey("texts", {"a", ""});
    dict.setVec2ArrayForKey("vecs", {{1, 2}, {3, 4}});
    dict.setRectArrayForKey("rects", {{1, 2, 3, 4}});
    // Called for the file that it leaves behind, which the script opens as out.plist.
    Saved();
    ASSERT_TRUE(RunPython(R"(
import plistlib
values = {'int': -1234567, 'yes': True, 'no': False, 'real': 2.5, 'a<b': 'café & <tea>',
          'vec': '{1.5,-2}', 'rect': '{{1,2},{3.5,4}}',
          'lists': {'texts': ['a', ''], 'vecs': ['{1,2}', '{3,4}'], 'rects': ['{{1,2},{3,4}}']}}
with open('out.plist', 'rb') as ours, open('theirs.plist', 'wb') as theirs:
    assert plistlib.load(ours) == values
    plistlib.dump(values, theirs)
)"));

    ASSERT_TRUE(dict.loadRootSubDictFromFile("theirs.plist"));
    // The dictionary was inside "lists" before the load. Finding eight keys shows that loading
    // goes back to the root.
    EXPECT_EQ(dict.getNumKeys(), 8);
    EXPECT_EQ(dict.getIntegerForKey("int"), -1234567);
    EXPECT_TRUE(dict.getBoolForKey("yes"));
    EXPECT_FALSE(dict.getBoolForKey("no"));
    EXPECT_EQ(dict.getFloatForKey("real"), 2.5f);
    EXPECT_EQ(dict.getStringForKey("a<b"), "café & <tea>");
    EXPECT_EQ(dict.getVec2ForKey("vec"), Vec2(1.5f, -2));
    EXPECT_EQ(dict.getRectForKey("rect"), Rect(1, 2, 3.5f, 4));
    ASSERT_TRUE(dict.stepIntoSubDictWithKey("lists"));
    EXPECT_THAT(dict.getStringArrayForKey("texts"), ElementsAre("a", ""));
    EXPECT_THAT(dict.getVec2ArrayForKey("vecs"), ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    EXPECT_THAT(dict.getRectArrayForKey("rects"), ElementsAre(Rect(1, 2, 3, 4)));
}

TEST_F(Dictionary, TextsOfWhiteSpaceAloneAreKeptButLayoutIsNoValue) {
    ASSERT_TRUE(RunPython(R"(
import plistlib
with open('theirs.plist', 'wb') as theirs:
    plistlib.dump({'blank': ' \t ', 'list': ['  ', 'a'], 'none': {}}, theirs)
)"));
    ASSERT_TRUE(dict.loadRootSubDictFromFile("theirs.plist"));
    EXPECT_EQ(dict.getStringForKey("blank"), " \t ");
    EXPECT_THAT(dict.getStringArrayForKey("list"), ElementsAre("  ", "a"));
    // Added after loading, so that white space written by the dictionary itself is tested as well
    // as Python's.
    dict.setStringForKey("tab", "\t");
    Saved();
    ASSERT_TRUE(dict.loadRootSubDictFromFile("out.plist"));
    EXPECT_EQ(dict.getStringForKey("tab"), "\t");
    EXPECT_EQ(dict.getStringForKey("blank"), " \t ");
    EXPECT_THAT(dict.getAllKeys(), ElementsAre("blank", "list", "none", "tab"));

    // White space between elements is mere layout here: it must add no key, no text to the array
    // and no entry to the inner dictionary.
    LoadPairs("\n\t<key>dict</key>\n\t<dict>\n\t</dict> <key>list</key><array>\n</array>\n");
    EXPECT_EQ(dict.getNumKeys(), 2);
    EXPECT_THAT(dict.getStringArrayForKey("list"), IsEmpty());
    ASSERT_TRUE(dict.stepIntoSubDictWithKey("dict"));
    EXPECT_EQ(dict.getNumKeys(), 0);
}

TEST_F(Dictionary, AFailedLoadIsLoggedOnceAndLeavesNothingToSave) {
    // The empty text stands for a file that doesn't exist. The others are cut off, have an array
    // as root, or lack the plist element.
    for (const std::string xml : {"", "<plist><dict><key>a</key>", "<plist><array/></plist>", "<dict/>"}) {
        SCOPED_TRACE(xml);
        // A good load comes first, so that the failed one has contents to discard.
        LoadPairs("<key>a</key><integer>1</integer>");
        const std::string log = LogOf([&] {
            EXPECT_FALSE(xml.empty() ? dict.loadRootSubDictFromFile("missing.plist") : LoadFile(xml));
        });
        // One line break means one line of log, not one for each layer that notices the failure.
        EXPECT_EQ(std::ranges::count(log, '\n'), 1);
        // After a failed load there is no dictionary to write to, so setting has no effect and
        // saving is refused until a load succeeds.
        dict.setIntegerForKey("a", 2, true);
        EXPECT_EQ(dict.getIntegerForKey("a"), 0);
        EXPECT_EQ(dict.getNumKeys(), 0);
        EXPECT_FALSE(dict.saveRootSubDictToFile(folder.Path("out.plist").c_str()));
    }
}

TEST_F(Dictionary, IntegersAndRealsStandInForEachOther) {
    const struct {
        const char* element;
        int integer;
        // Reals are cut towards zero, so -2.9 becomes -2. A number is read up to the first
        // character that doesn't fit, too large an integer stops at INT_MAX, and a string counts
        // as 0 even if it holds digits.
        float real;
    } cases[] = {{"<real>-2.9</real>", -2, -2.9f},
                 {"<integer> 4 apples</integer>", 4, 4},
                 {"<real>2.5e+06</real>", 2'500'000, 2.5e6f},
                 {"<integer>99999999999</integer>", INT_MAX, 1e11f},
                 {"<string>7</string>", 0, 0}};
    for (const auto& [element, integer, real] : cases) {
        LoadPairs(std::string("<key>n</key>") + element);
        EXPECT_EQ(dict.getIntegerForKey("n"), integer) << element;
        EXPECT_EQ(dict.getFloatForKey("n"), real) << element;
    }
}

TEST_F(Dictionary, GettersPassOverValuesThatTheyCannotUse) {
    LoadPairs(
        "<key>k</key><integer>1</integer><key>k</key><string>text</string>"
        "<key>k</key><array><string>{1,2}</string><string>{3}</string></array><key>last</key>");
    // The first "k" is an integer and is passed over in favour of the string behind it.
    EXPECT_EQ(dict.getStringForKey("k"), "text");
    EXPECT_EQ(dict.getStringForKey("K"), "");
    EXPECT_EQ(dict.getVec2ForKey("k"), Vec2());
    // The first text is a valid vector, but "{3}" isn't, and one bad element empties the whole
    // result.
    EXPECT_THAT(dict.getVec2ArrayForKey("k"), IsEmpty());
    EXPECT_FALSE(dict.stepIntoSubDictWithKey("k"));
    // Repeated keys are listed as often as they occur, and so is a key without a value.
    EXPECT_THAT(dict.getAllKeys(), ElementsAre("k", "k", "k", "last"));
}

TEST_F(Dictionary, SteppingNeverLeavesTheRoot) {
    LoadPairs("<key>a</key><dict><key>b</key><dict><key>c</key><dict/></dict></dict>");
    for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(dict.stepIntoSubDictWithKey(key));
    dict.stepOutOfSubDict();
    // One step out of the innermost dictionary leads to the one that holds "c", not to the root.
    EXPECT_EQ(dict.getKey(0), "c");
    dict.stepBackToRootSubDict();
    dict.stepOutOfSubDict();
    EXPECT_EQ(dict.getKey(0), "a");
}

TEST_F(Dictionary, KeysAreReplacedFoundAndRemoved) {
    for (const char* key : {"a", "b", "d", "a", "e"}) dict.setStringForKey(key, key);
    // Setting "a" again removes the old entry and appends the new one, so it moves behind "d".
    EXPECT_THAT(dict.getAllKeys(), ElementsAre("b", "d", "a", "e"));
    EXPECT_EQ(dict.getKey(4), "");
    EXPECT_EQ(dict.getIndexOfKey("a"), 2);
    // An unknown key gives 0, which is also the index of the first key, so the result alone
    // doesn't tell whether the key exists.
    EXPECT_EQ(dict.getIndexOfKey("z"), 0);
    // The match for "d" is the place of "e", the key that follows it in the alphabet, and not that
    // of "d" itself.
    EXPECT_EQ(dict.getIndexOfKeyWithClosestAlphaNumericalMatch("d"), 3);
    EXPECT_EQ(dict.getIndexOfKeyWithClosestAlphaNumericalMatch("z"), 0);
    // Four keys end at index 3, so this removes nothing. The next call removes "d" by its index.
    dict.removeKey(4u);
    dict.removeKey(1u);
    dict.removeKey("e");
    EXPECT_THAT(dict.getAllKeys(), ElementsAre("b", "a"));
    EXPECT_EQ(dict.getStringForKey("a"), "a");
    dict.removeAllKeys();
    EXPECT_EQ(dict.getNumKeys(), 0);
}

TEST_F(Dictionary, SortedKeysGoByTheirDigitsFirst) {
    for (const char* key : {"B", "Level9", "z1a", "Level10", "c", "Level1", "a1B", "a", "Level2", "b"}) {
        dict.setBoolForKey(key, true, true);
    }
    // The digits are compared as text, so 10 comes before 2, and keys without digits come last.
    // Letter case doesn't separate "b" from "B", which plain character codes would do.
    EXPECT_THAT(dict.getAllKeys(),
                ElementsAre("Level1", "z1a", "a1B", "Level10", "Level2", "Level9", "a", "b", "B", "c"));
    // Digits are counted throughout the text, not just in one run.
    EXPECT_EQ(ndigits("a1b22"), 3);
}

TEST(DictionaryTexts, MalformedVectorsAndRectanglesChangeNothing) {
    Vec2 vector;
    // Text before the brace is skipped and white space is dropped even within a number, so "1 0"
    // is 10. The x after -2.5 is ignored.
    EXPECT_TRUE(MyDictionary::vec2FromString("at { 1 0,\t-2.5x }", vector));
    for (const char* text : {"", "{}", "{1,2,3}", "{,2}", "{1, }", "1,2}", "{1,2", "}{1,2}", "{{1,2}}"}) {
        EXPECT_FALSE(MyDictionary::vec2FromString(text, vector)) << text;
    }
    // Had a rejected text stored its first number before failing, x would no longer be 10.
    EXPECT_EQ(vector, Vec2(10, -2.5f));

    Rect rect;
    EXPECT_TRUE(MyDictionary::rectFromString("{{1, 2}, {3, 4}}", rect));
    for (const char* text : {"", "{1,2,3,4}", "{{5,6},{7,8}", "{{5,6}{7,8}}", "{{5,6},{7}}", "}}}{"}) {
        EXPECT_FALSE(MyDictionary::rectFromString(text, rect)) << text;
    }
    EXPECT_EQ(rect, Rect(1, 2, 3, 4));
}

TEST(DictionaryTexts, SplitAppendsEveryPiece) {
    std::vector<std::string> pieces{"kept"};
    // Two separators in a row enclose an empty piece, and one at the end leaves an empty piece
    // behind it.
    MyDictionary::split("a::::b::", "::", pieces);
    // An empty separator splits nothing, so the whole text is one piece.
    MyDictionary::split("whole", "", pieces);
    EXPECT_THAT(pieces, ElementsAre("kept", "a", "", "b", "", "whole"));
}

}  // namespace
