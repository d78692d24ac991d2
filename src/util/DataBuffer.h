#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// A growing run of bytes. Values are appended at its end and read back, in the same order, from a read
/// position of their own. They lie one after another in the machine's byte order, without tags or padding.
///
/// A negative count, a length beyond an `int` or too little unread data makes an operation fail and change
/// nothing, unless it says otherwise. A pointer into the buffer lasts until the buffer is next reallocated.
class DataBuffer {
public:
    virtual ~DataBuffer() = default;

    /// Frees the bytes and goes back to the start.
    void Empty();
    /// Grows by `growFactor`, or further if that is too little for `extra` more bytes.
    bool Resize(int extra);
    /// Shrinks the allocation to `length`. False when that is 0.
    bool Refit();
    /// Drops the content, but keeps the allocation and the read position.
    void BeginWriting() { length = 0; }
    /// From 0 to `length`.
    bool SetReadPos(int position);

    /// Appends `count` bytes for the caller to fill.
    uint8_t* PrepareWriteAccess(int count);
    /// Consumes `count` bytes for the caller to read.
    const uint8_t* PrepareReadAccess(int count);

    bool StoreByte(uint8_t value) { return Store(&value, sizeof value); }
    bool StoreChar(char value) { return Store(&value, sizeof value); }
    bool StoreBool(bool value) { return StoreByte(value); }
    bool StoreShort(int16_t value) { return Store(&value, sizeof value); }
    bool StoreUShort(uint16_t value) { return Store(&value, sizeof value); }
    bool StoreLong(int32_t value) { return Store(&value, sizeof value); }
    bool StoreULong(uint32_t value) { return Store(&value, sizeof value); }
    bool StoreLong64(int64_t value) { return Store(&value, sizeof value); }
    bool StoreFloat(float value) { return Store(&value, sizeof value); }
    bool StoreDouble(double value) { return Store(&value, sizeof value); }
    /// The text and a zero byte. A null text is an empty one.
    bool StoreString(const char* text) { return StoreText(text ? text : "", '\0'); }
    bool StoreString(const std::string& text) { return StoreText(text, '\0'); }
    /// The text and a line feed.
    bool StoreStringLine(const char* text) { return StoreText(text ? text : "", '\n'); }
    bool StoreStringLine(const std::string& text) { return StoreText(text, '\n'); }
    /// A null source stores nothing.
    bool StoreBuffer(const void* source, int count);
    /// Consumes and appends what is unread of `source`. False, even so, when that is not the whole of it.
    bool StoreBuffer(DataBuffer& source);

    bool GetByte(uint8_t& value) { return GetBuffer(&value, sizeof value); }
    bool GetChar(char& value) { return GetBuffer(&value, sizeof value); }
    /// Any byte but 0 is true.
    bool GetBool(bool& value);
    bool GetShort(int16_t& value) { return GetBuffer(&value, sizeof value); }
    bool GetUShort(uint16_t& value) { return GetBuffer(&value, sizeof value); }
    bool GetLong(int32_t& value) { return GetBuffer(&value, sizeof value); }
    bool GetULong(uint32_t& value) { return GetBuffer(&value, sizeof value); }
    bool GetLong64(int64_t& value) { return GetBuffer(&value, sizeof value); }
    bool GetFloat(float& value) { return GetBuffer(&value, sizeof value); }
    bool GetDouble(double& value) { return GetBuffer(&value, sizeof value); }
    /// Reads up to a zero byte or a line feed into `maximum` + 1 bytes, and always terminates them. A longer
    /// text is cut, and the byte after the cut is lost. When the data ends first, false with what was read.
    bool GetString(char* target, int maximum);
    /// The same without a limit, except that a line feed is kept.
    bool GetString(std::string& text);
    /// With a null target the bytes are skipped and the result is false.
    bool GetBuffer(void* target, int count);
    /// Appends the next `count` bytes to `target`.
    bool GetBuffer(DataBuffer& target, int count);
    /// Appends the whole content to `target`. False once any of it has been read.
    bool GetBuffer(DataBuffer& target);

    int capacity = 0;
    int length = 0;
    int readPos = 0;
    std::unique_ptr<uint8_t[]> data;
    float growFactor = 2;

private:
    bool CanRead(int count) const { return count >= 0 && count <= length - readPos; }
    bool CanWrite(int64_t count) const;
    int GrownCapacity(int from) const;
    /// Returns the old allocation, for a caller that still has to read from it.
    std::unique_ptr<uint8_t[]> Reallocate(int newCapacity);
    bool Store(const void* item, int size);
    bool StoreText(std::string_view text, char terminator);
};
