/*
 * Pins down the texts that `GameManagerBase` makes from scores, money, large numbers and times,
 * and how it splits lines and indexed names. Most tests walk a table of inputs and expected texts,
 * with rows at the points where a unit, a rounding or a length changes the result. Forms that fill
 * a buffer run through `Written`, while those that return a string are compared directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "app/GameManagerBase.h"
#include "support/CommaLocale.h"

namespace {

using namespace std::string_literals;
using Hub = GameManagerBase;

/// What a buffer form writes when it has room.
template <class Value, class... Options>
std::string Written(void format(Value, char*, int, Options...), std::type_identity_t<Value> value,
                    Options... options) {
    // `type_identity_t` keeps the value out of type deduction, so the function alone decides
    // `Value` and a plain `int` literal can be passed to one that takes another number type.
    char buffer[64];
    format(value, buffer, sizeof buffer, options...);
    return buffer;
}

TEST(Formatting, ScoresAreGroupedByThree) {
    EXPECT_EQ(Written<unsigned long>(Hub::FormatScoreText, 0), "0");
    EXPECT_EQ(Written<unsigned long>(Hub::FormatScoreText, 123456), "123.456");
    EXPECT_EQ(Written(Hub::FormatScoreText2, 1234567), "1,234,567");
    EXPECT_EQ(Hub::FormatScoreText(12345, ""), "12345");
    // The result stops after 31 characters, which cuts the group 551 short and loses 615.
    EXPECT_EQ(Hub::FormatScoreText(ULONG_MAX, " - "), "18 - 446 - 744 - 073 - 709 - 55");
}

TEST(Formatting, MoneyIsRoundedAsAWholeInAnyLocale) {
    const CommaLocale locale;
    // Rounding comes before the split into whole and fraction, so 999.96 carries over to 1,000.0.
    // Decimals are held between one and three here: 0 gives 5.0 and 7 gives 5.000. A negative
    // value and NaN read as zero.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{1234.5, 2, "1,234.50"}, {5, 0, "5.0"},      {5, 7, "5.000"}, {1.999, 2, "2.00"},
                 {999.96, 1, "1,000.0"},  {-3.25, 2, "0.00"}, {NAN, 2, "0.00"}};
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(Written(Hub::FormatMoneyText, value, decimals), text);
    }
    // The nearest double lies just below 1.7e308, hence the nines. Its 309 digits do not fit into
    // the buffer, so the test compares the start alone.
    EXPECT_THAT(Written(Hub::FormatMoneyText, 1.7e308, 3), testing::StartsWith("169,999,999,"));
}

TEST(Formatting, LargeNumbersTakeAPostfix) {
    // Surplus digits are cut, not rounded: 123456 gives 123.45K. Asking for nine places adds no
    // zeros to 1.239K, and -1 leaves the fraction out.
    const struct {
        unsigned long value;
        int decimals;
        const char* text;
    } cases[] = {{999, 2, "999"},
                 {1000, 2, "1K"},
                 {123456, 2, "123.45K"},
                 {100900, -1, "100K"},
                 {1239, 9, "1.239K"},
                 {1'000'000, 4, "1.0M"},
                 {1'500'000'000, 2, "1.5B"},
                 {999'000'000'000'000, 2, "999T"},
                 {1'230'000'000'000'000, 2, "1.23"}};
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(Written(Hub::FormatNumberTextWithPostfix, value, decimals), text);
    }
}

TEST(Formatting, MillisecondsAsWordsAndOnAClock) {
    // A larger unit takes over only past its limit: 60'000 ms is still 60 seconds, and 60'001 is
    // 1m. Fractions of a second are cut. In words, a zero between two units stays, as in 1h 0m 5s,
    // but one at the end goes, as in 25h 10m. Hours run on past 24.
    const struct {
        int milliseconds;
        const char *words, *clock, *padded, *withHours;
    } cases[] = {
        {-5000, "-5 seconds", "00:00", "00:00", "00:00:00"},
        {9999, "9 seconds", "00:09", "00:09", "00:00:09"},
        {60'000, "60 seconds", "00:60", "00:60", "00:00:60"},
        {60'001, "1m", "1:00", "01:00", "00:01:00"},
        {610'000, "10m 10s", "10:10", "10:10", "00:10:10"},
        {3'600'000, "60m", "60:00", "60:00", "00:60:00"},
        {3'600'001, "1h", "01:00:00", "01:00:00", "01:00:00"},
        {3'605'000, "1h 0m 5s", "01:00:05", "01:00:05", "01:00:05"},
        {90'600'000, "25h 10m", "25:10:00", "25:10:00", "25:10:00"},
    };
    for (const auto& [milliseconds, words, clock, padded, withHours] : cases) {
        EXPECT_EQ(Written(Hub::FormatTimeText, milliseconds, false, true, true, false), words);
        EXPECT_EQ(Written(Hub::FormatTimeText, milliseconds, true, false, false, false), clock);
        EXPECT_EQ(Written(Hub::FormatTimeText, milliseconds, true, true, false, false), padded);
        EXPECT_EQ(Written(Hub::FormatTimeText, milliseconds, true, true, true, false), withHours);
    }
    EXPECT_EQ(Written(Hub::FormatTimeText, 5000, false, false, false, true), "5s");
    // The third flag without the second shows hours at 5 s but not at 61 s, whereas both flags
    // together gave 00:01:00 just past a minute.
    EXPECT_EQ(Written(Hub::FormatTimeText, 5000, true, false, true, false), "00:00:05");
    EXPECT_EQ(Written(Hub::FormatTimeText, 61'000, true, false, true, false), "1:01");
}

TEST(Formatting, EachFormOfSecondsRoundsInItsOwnWay) {
    // The row for 7199 shows the difference: `fields` and `hms` keep 1h 59m 59s, `hm` and
    // `oneUnit` round up to 2h, and `twoUnits` drops the seconds. At 3605, `fields` skips the
    // empty minutes that `hms` writes as 0m.
    const struct {
        float seconds;
        const char *fields, *hm, *hms, *oneUnit, *twoUnits;
    } cases[] = {
        {NAN, "", "1m", "0s", "0s", "0s"},
        {-100, "", "1m", "0s", "-100s", "-100s"},
        {0.5f, "", "1m", "0s", "0s", "0s"},
        {59.9f, "59s", "1m", "59s", "59s", "59s"},
        {60.5f, "1m", "1m", "1m", "1m", "1m"},
        {3599, "59m 59s", "60m", "59m 59s", "60m", "59m 59s"},
        {3600, "1h", "1h", "1h", "1h", "1h"},
        {3605, "1h 5s", "1h 1m", "1h 0m 5s", "1h", "1h"},
        {3660, "1h 1m", "1h 1m", "1h 1m", "2h", "1h 1m"},
        {7199, "1h 59m 59s", "2h", "1h 59m 59s", "2h", "1h 59m"},
        {86'460, "1d 1m", "24h 1m", "24h 1m", "25h", "1d"},
        {90'000, "1d 1h", "25h", "25h", "25h", "1d 1h"},
    };
    for (const auto& [seconds, fields, hm, hms, oneUnit, twoUnits] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(Written(Hub::FormatTimeText3, seconds), fields);
        EXPECT_EQ(Hub::FormatTimeTextHM(seconds), hm);
        EXPECT_EQ(Hub::FormatTimeTextHMS(seconds), hms);
        EXPECT_EQ(Hub::FormatTimeTextSingleDigit(seconds), oneUnit);
        EXPECT_EQ(Hub::FormatTimeTextDoubleDigit(seconds), twoUnits);
    }
    // After a day of 86,400 s, 7,384.9 s remain: 2 hours, 3 minutes and 4 seconds, with the
    // fraction dropped. The long names stay plural even for 1.
    EXPECT_EQ(Written(Hub::FormatTimeText2, 93'784.9, true), "1 days, 2 hours, 3 mins, 4 secs");
    EXPECT_EQ(Written(Hub::FormatTimeText2, 61, false), "0 d, 0 h, 1 m, 1 s");
}

TEST(Formatting, BufferFormsKeepToTheirLength) {
    // The length includes the closing zero, so 4 leaves room for three characters. Spare bytes
    // within it are zeroed, as 7 shows, and a length of 0 or less writes nothing.
    const std::pair<int, std::string> cases[] = {
        {-1, "########"}, {0, "########"}, {1, "\0#######"s}, {4, "1,0\0####"s}, {7, "1,000\0\0#"s}};
    for (const auto& [length, expected] : cases) {
        std::string buffer = "########";
        Hub::FormatScoreText2(1000, buffer.data(), length);
        EXPECT_EQ(buffer, expected);
    }
}

TEST(TextLines, EveryStopByteEndsALine) {
    // `\r` and `\n` each end a line, so the pair yields an empty one. The bytes of é pass through
    // although they lie above 127.
    std::string bytes = "a=1\r\né\0b\xFFlast"s;
    FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
    std::vector<std::string> lines;
    std::string line;
    while (Hub::LoadStringLine(file, line)) lines.push_back(line);
    std::fclose(file);
    EXPECT_THAT(lines, testing::ElementsAre("a=1", "", "é", "b", "last"));
    // The call that meets the end of the file leaves the last line in place.
    EXPECT_EQ(line, "last");
}

TEST(TextLines, ALineSplitsAtItsFirstEqualsSign) {
    std::string name, value;
    Hub::ExtractVarAndVal("a =b=c", name, value);
    // Without an equals sign both outputs keep their earlier content.
    Hub::ExtractVarAndVal("nothing to split", name, value);
    EXPECT_EQ(name, "a ");
    EXPECT_EQ(value, "b=c");
}

TEST(TextLines, NamesCarryAnIndex) {
    EXPECT_EQ(Hub::MakeVarAppendIndex("Level", 7), "Level7");
    EXPECT_EQ(Hub::MakeVarAppendIndex2Digit("Level", 9), "Level09");
    EXPECT_EQ(Hub::MakeVarAppendIndex2Digit("Level", 123), "Level123");
    EXPECT_EQ(Hub::MakeVarAppendIndex3Digit("Level", 7), "Level007");
    EXPECT_EQ(Hub::MakeVarAppendIndex3Digit("Level", 10), "Level010");
    // The name is cut at 63 characters, so the 2 of index 12 is lost.
    EXPECT_EQ(Hub::MakeVarAppendIndex(std::string(62, 'n').c_str(), 12), std::string(62, 'n') + '1');

    int index = 0;
    // The readers take a fixed number of characters from the end: 1098 gives 8, then 98. A shorter
    // name is used whole.
    EXPECT_EQ(Hub::ExtractVarIndex("Level1098", index), 8);
    EXPECT_EQ(Hub::ExtractVarIndex2Digit("Level1098", index), 98);
    EXPECT_EQ(Hub::ExtractVarIndex3Digit("Level1198", index), 198);
    EXPECT_EQ(Hub::ExtractVarIndex("", index), 0);
    EXPECT_EQ(Hub::ExtractVarIndex3Digit("7", index), 7);
    EXPECT_EQ(index, 7);
}

}  // namespace
