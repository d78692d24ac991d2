/*
 * Checks a growing byte buffer by storing values, texts and blocks and reading them back in the
 * same order. Stores move the end of the data, reads move a separate read position, and the
 * fixture hands a fresh buffer to each test. Bytes, length, capacity and read position are
 * compared directly, so the layout in memory counts as much as the values.
 */
#include "util/DataBuffer.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace std::string_literals;

// Goes by length and not by a terminator, so zero bytes inside the buffer are compared too.
std::string BytesOf(const DataBuffer& buffer) {
    return {buffer.data.get(), buffer.data.get() + buffer.length};
}

class Buffer : public testing::Test {
protected:
    // Empties first, because cases in a loop share the buffer and expect length and read position
    // to start from 0.
    void Fill(const std::string& bytes) {
        buffer.Empty();
        buffer.StoreBuffer(bytes.data(), static_cast<int>(bytes.size()));
    }

    // T comes from the getter's own parameter, so the width read is the one that the getter
    // declares. EXPECT is used because ASSERT can't stand in a function that returns a value.
    template <class T>
    T Read(bool (DataBuffer::*get)(T&)) {
        T value{};
        EXPECT_TRUE((buffer.*get)(value));
        return value;
    }

    DataBuffer buffer;
};

TEST_F(Buffer, ValuesLieWithoutPaddingAndComeBackInOrder) {
    buffer.StoreByte(200);
    buffer.StoreLong(258);
    buffer.StoreBool(true);
    buffer.StoreShort(-2);
    // 258 is 0x0102 and lies low byte first as 02 01 00 00, and -2 as FE FF.
    EXPECT_EQ(BytesOf(buffer), "\xC8\x02\x01\0\0\x01\xFE\xFF"s);
    buffer.StoreChar('k');
    buffer.StoreUShort(65000);
    buffer.StoreULong(4'000'000'000);
    buffer.StoreLong64(-5'000'000'000);
    buffer.StoreFloat(0.1f);
    buffer.StoreDouble(0.1);
    buffer.StoreByte(2);
    EXPECT_EQ(buffer.length, 36);

    EXPECT_EQ(Read(&DataBuffer::GetByte), 200);
    EXPECT_EQ(Read(&DataBuffer::GetLong), 258);
    EXPECT_EQ(Read(&DataBuffer::GetBool), true);
    EXPECT_EQ(Read(&DataBuffer::GetShort), -2);
    EXPECT_EQ(Read(&DataBuffer::GetChar), 'k');
    EXPECT_EQ(Read(&DataBuffer::GetUShort), 65000);
    EXPECT_EQ(Read(&DataBuffer::GetULong), 4'000'000'000);
    EXPECT_EQ(Read(&DataBuffer::GetLong64), -5'000'000'000);
    EXPECT_EQ(Read(&DataBuffer::GetFloat), 0.1f);
    EXPECT_EQ(Read(&DataBuffer::GetDouble), 0.1);
    int16_t tooWide = 0;
    // One byte is left and a short needs two. The failed read must not consume it, since the next
    // read takes that byte, a 2, as true.
    EXPECT_FALSE(buffer.GetShort(tooWide));
    EXPECT_EQ(Read(&DataBuffer::GetBool), true);
}

TEST_F(Buffer, GrowsByItsFactorAndShrinksOnRequest) {
    for (const int capacity : {2, 2, 4}) {
        buffer.StoreByte(1);
        EXPECT_EQ(buffer.capacity, capacity);
    }
    buffer.Empty();
    EXPECT_FALSE(buffer.Refit());
    buffer.PrepareWriteAccess(10);
    EXPECT_EQ(buffer.capacity, 10);
    Fill("0123456789");
    // Doubling from 2 goes 4, 8, 16, the first capacity that holds ten bytes, while the
    // reservation above took exactly 10.
    EXPECT_EQ(buffer.capacity, 16);
    EXPECT_TRUE(buffer.Refit());
    EXPECT_EQ(buffer.capacity, 10);
    // A factor of 1 can't enlarge anything by multiplying, yet three more bytes must find room.
    buffer.growFactor = 1;
    buffer.StoreStringLine("ab");
    EXPECT_EQ(BytesOf(buffer), "0123456789ab\n");
}

TEST_F(Buffer, RewritingKeepsTheReadPosition) {
    Fill("abcd");
    // Without a target the read fails, but the position still moves on by 3, which is now past the
    // single byte written next.
    EXPECT_FALSE(buffer.GetBuffer(nullptr, 3));
    buffer.BeginWriting();
    buffer.StoreChar('z');
    EXPECT_EQ(buffer.readPos, 3);
    EXPECT_EQ(buffer.PrepareReadAccess(1), nullptr);
    EXPECT_FALSE(buffer.SetReadPos(2));
    EXPECT_TRUE(buffer.SetReadPos(0));
    EXPECT_EQ(Read(&DataBuffer::GetChar), 'z');
}

TEST_F(Buffer, TextsEndAtAZeroOrALineFeed) {
    buffer.StoreString("one");
    buffer.StoreStringLine("two"s);
    buffer.StoreString(nullptr);
    buffer.StoreChar('x');
    EXPECT_EQ(BytesOf(buffer), "one\0two\n\0x"s);
    std::string text;
    // The string keeps its line feed but not its zero. The last text has neither, so the read
    // returns false and still delivers the "x".
    for (const char* expected : {"one", "two\n", ""}) {
        EXPECT_TRUE(buffer.GetString(text));
        EXPECT_EQ(text, expected);
    }
    EXPECT_FALSE(buffer.GetString(text));
    EXPECT_EQ(text, "x");
}

TEST_F(Buffer, ACharacterBufferIsAlwaysTerminated) {
    const struct {
        std::string bytes, text;
        bool result;
        int readPos;
    } cases[] = {{"ab\ncd", "ab", true, 3},
                 {"abcdef\0"s, "abc", true, 4},
                 {"abc", "abc", false, 3},
                 {"", "", false, 0}};
    for (const auto& [bytes, text, result, readPos] : cases) {
        SCOPED_TRACE(bytes);
        Fill(bytes);
        char target[] = "#####";
        EXPECT_EQ(buffer.GetString(target, 3), result);
        EXPECT_EQ(target, text);
        // Three characters and a terminator fill target[0] to target[3], so the next byte must
        // stay untouched.
        EXPECT_EQ(target[4], '#');
        EXPECT_EQ(buffer.readPos, readPos);
    }
}

TEST_F(Buffer, ImpossibleCountsChangeNothing) {
    Fill("abc");
    buffer.SetReadPos(1);
    char bytes[4] = {};
    for (const int count : {-1, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(buffer.Resize(count));
        EXPECT_FALSE(buffer.PrepareWriteAccess(count));
        EXPECT_FALSE(buffer.PrepareReadAccess(count));
        // The source has four bytes, so INT_MAX must be refused before any copying.
        EXPECT_FALSE(buffer.StoreBuffer(bytes, count));
        EXPECT_FALSE(buffer.GetBuffer(bytes, count));
        EXPECT_FALSE(buffer.GetBuffer(buffer, count));
        EXPECT_FALSE(buffer.SetReadPos(count));
    }
    EXPECT_FALSE(buffer.GetString(bytes, -1));
    EXPECT_EQ(std::tuple(BytesOf(buffer), buffer.capacity, buffer.readPos), std::tuple("abc"s, 4, 1));
}

TEST_F(Buffer, CopiesBetweenBuffersSayWhetherTheyWereWhole) {
    DataBuffer target;
    EXPECT_TRUE(target.StoreBuffer(buffer));
    Fill("abcd");
    EXPECT_TRUE(buffer.GetBuffer(target, 1));
    // Once one byte is taken, the two calls without a count return false, though between them they
    // append the remaining "bcd".
    EXPECT_FALSE(buffer.GetBuffer(target));
    EXPECT_FALSE(target.StoreBuffer(buffer));
    EXPECT_EQ(buffer.readPos, 4);
    buffer.SetReadPos(0);
    EXPECT_TRUE(buffer.GetBuffer(target));
    EXPECT_EQ(BytesOf(target), "abcdabcd");
}

TEST_F(Buffer, CanBeAppendedToItself) {
    Fill("abcd");
    EXPECT_TRUE(buffer.StoreBuffer(buffer));
    EXPECT_TRUE(buffer.GetBuffer(buffer, 2));
    // Twenty bytes exceed the capacity of 16, so the source lies in the very storage that has to
    // grow.
    EXPECT_TRUE(buffer.StoreBuffer(buffer.data.get(), 10));
    EXPECT_EQ(BytesOf(buffer), "abcdabcdababcdabcdab");
}

}  // namespace
