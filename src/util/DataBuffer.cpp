/*
 * Appends bytes at `length` and reads them back from `readPos`, growing the allocation on demand.
 * Writes go through PrepareWriteAccess and reads through PrepareReadAccess, which check the count
 * and then move their position. Sizes are checked before anything moves, which is how a failed
 * call leaves the buffer unchanged.
 */
#include "util/DataBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr int kFirstCapacity = 2;
constexpr int kMaxLength = std::numeric_limits<int>::max();

bool EndsText(char byte) {
    return byte == '\0' || byte == '\n';
}

}  // namespace

// The allocation

void DataBuffer::Empty() {
    data.reset();
    capacity = length = readPos = 0;
}

int DataBuffer::GrownCapacity(int from) const {
    // Multiplying 0 would never grow, so the first step is fixed.
    if (from == 0) return kFirstCapacity;
    // Worked out in double, since the product can pass the range of an int: 1,500,000,000 doubled
    // is cut to 2,147,483,647.
    return static_cast<int>(std::clamp<double>(from * double{growFactor}, 0, kMaxLength));
}

std::unique_ptr<uint8_t[]> DataBuffer::Reallocate(int newCapacity) {
    auto moved = std::make_unique<uint8_t[]>(newCapacity);
    // Copies `length` bytes, so the new capacity must not be smaller than that.
    std::copy_n(data.get(), length, moved.get());
    capacity = newCapacity;
    return std::exchange(data, std::move(moved));
}

bool DataBuffer::Resize(int extra) {
    if (!CanWrite(extra)) return false;
    // With 8 bytes full and 20 more wanted, doubling gives 16, so the exact 28 is used.
    Reallocate(std::max(GrownCapacity(capacity), length + extra));
    return true;
}

bool DataBuffer::Refit() {
    capacity = length;
    if (length == 0) return false;
    Reallocate(length);
    return true;
}

// Writing

bool DataBuffer::CanWrite(int64_t count) const {
    // Subtracting avoids the overflow that `length + count` could cause, and the 64-bit count lets
    // an oversized text be refused before it is narrowed to int.
    return count >= 0 && count <= kMaxLength - length;
}

uint8_t* DataBuffer::PrepareWriteAccess(int count) {
    if (!CanWrite(count)) return nullptr;
    if (capacity < length + count) Resize(count);
    return data.get() + std::exchange(length, length + count);
}

bool DataBuffer::Store(const void* item, int size) {
    uint8_t* target = PrepareWriteAccess(size);
    if (target) std::memcpy(target, item, size);
    return target != nullptr;
}

bool DataBuffer::StoreText(std::string_view text, char terminator) {
    // Room for the terminator is checked along with the text, so a text is never stored without
    // it.
    return CanWrite(std::ssize(text) + 1) && StoreBuffer(text.data(), static_cast<int>(text.size())) &&
           StoreChar(terminator);
}

// Capacity 2, length 2 and 7 more bytes grow through 4 and 8 to 16 at a factor of 2. The step of
// at least 1 keeps the loop moving when the factor is 1 or less.
bool DataBuffer::StoreBuffer(const void* source, int count) {
    if (!CanWrite(count)) return false;
    if (!source || count == 0) return true;
    // Growing in whole steps, rather than to the exact size, leaves room for what comes next.
    int needed = capacity;
    while (needed < length + count) needed = std::max(GrownCapacity(needed), needed + 1);
    // The source may be this buffer's own bytes, so they must outlive the copy.
    const auto oldData = needed > capacity ? Reallocate(needed) : nullptr;
    // The capacity is already enough, so this call does not reallocate and a source inside this
    // buffer stays valid.
    std::memmove(PrepareWriteAccess(count), source, count);
    return true;
}

bool DataBuffer::StoreBuffer(DataBuffer& source) {
    if (source.length == 0) return true;
    // Taken before GetBuffer moves the read position. With 4 of 10 bytes read, the other 6 are
    // appended and the result is false.
    const bool whole = source.readPos == 0;
    return source.GetBuffer(*this, source.length - source.readPos) && whole;
}

// Reading

bool DataBuffer::SetReadPos(int position) {
    if (position < 0 || position > length) return false;
    readPos = position;
    return true;
}

const uint8_t* DataBuffer::PrepareReadAccess(int count) {
    return CanRead(count) ? data.get() + std::exchange(readPos, readPos + count) : nullptr;
}

bool DataBuffer::GetBool(bool& value) {
    uint8_t byte = 0;
    if (!GetByte(byte)) return false;
    value = byte != 0;
    return true;
}

bool DataBuffer::GetString(char* target, int maximum) {
    if (!target || maximum < 0) return false;
    for (int size = 0;; ++size) {
        // Terminated before each read, so the target is a proper string even when the data runs
        // out.
        target[size] = '\0';
        char byte = 0;
        if (!GetChar(byte)) return false;
        // With a maximum of 3, "abcde" gives "abc"; the "d" is consumed, and the next read starts
        // at "e".
        if (EndsText(byte) || size == maximum) return true;
        target[size] = byte;
    }
}

bool DataBuffer::GetString(std::string& text) {
    text.clear();
    for (char byte = 0; GetChar(byte);) {
        if (byte != '\0') text += byte;
        if (EndsText(byte)) return true;
    }
    return false;
}

bool DataBuffer::GetBuffer(void* target, int count) {
    if (!CanRead(count)) return false;
    const uint8_t* source = PrepareReadAccess(count);
    if (target) std::copy_n(source, count, static_cast<uint8_t*>(target));
    return target != nullptr;
}

bool DataBuffer::GetBuffer(DataBuffer& target, int count) {
    // The target's room is checked before PrepareReadAccess, so a refused copy consumes nothing.
    return CanRead(count) && target.CanWrite(count) && target.StoreBuffer(PrepareReadAccess(count), count);
}

bool DataBuffer::GetBuffer(DataBuffer& target) {
    return readPos == 0 && GetBuffer(target, length);
}
