#pragma once

#include <string>
#include <string_view>

#include "engine/storage/PropertyList.h"

namespace engine {

/// The persistent key/value store: one flat dictionary in a property-list file.
/// A key that is missing, or holds a value of another type, reads as the fallback.
class UserStore {
public:
    /// Reads the file. One that cannot be used is moved aside, and the store starts empty.
    explicit UserStore(std::string file);

    bool getBool(std::string_view key, bool fallback) const;
    int getInt(std::string_view key, int fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    double getDouble(std::string_view key, double fallback) const;
    std::string getString(std::string_view key, const std::string& fallback) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, int64_t{value}); }
    void setFloat(std::string_view key, float value) { setDouble(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, const std::string& value) { set(key, value); }

    /// Makes the writes permanent. At every moment the file is wholly the old one or wholly the new.
    /// On failure it keeps the values for the next flush, and logs one line unless it has for these values.
    bool flush();

private:
    const Value& get(std::string_view key) const;
    void set(std::string_view key, const Value::Content& content);
    void moveFileAside();

    std::string path;
    ValueMap values;
    std::string savedXml;    ///< `values` as they were last read or written.
    std::string refusedXml;  ///< What the last flush failed to write.
    bool mayReplace = true;  ///< False while an unusable file, which is never overwritten, is in the way.
};

UserStore& userStore();

}  // namespace engine
