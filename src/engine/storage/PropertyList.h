#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// One value of a property list. Asked for another type than its own, it gives nothing or an empty
/// container, so a path of keys can be followed without a check at every step.
class Value {
public:
    using Content = std::variant<std::monostate, bool, int64_t, double, std::string, ValueArray, ValueMap>;

    Value() = default;
    explicit Value(Content value) : content(std::move(value)) {}

    const Content& getContent() const { return content; }
    bool isEmpty() const { return std::holds_alternative<std::monostate>(content); }
    bool isMap() const { return std::holds_alternative<ValueMap>(content); }

    std::optional<bool> asBool() const;
    /// Nothing for an integer that does not fit.
    std::optional<int> asInt() const;
    /// A real or an integer.
    std::optional<double> asDouble() const;
    std::optional<std::string> asString() const;
    /// The one number, or those of a text such as "{1,2}". Empty unless all of them lie within ±`limit`.
    std::vector<float> asNumbers(float limit) const;
    const ValueArray& asArray() const;
    const ValueMap& asMap() const;
    /// The value under a key of this dictionary, or an empty value.
    const Value& operator[](std::string_view key) const;

private:
    Content content;
};

/// Nothing unless the text is an XML property list. `data` and `date` values are read as texts.
std::optional<Value> parsePropertyList(std::string_view xml);
/// Finds and parses an asset file. One that is missing or damaged is reported and gives an empty value.
Value loadPropertyList(const std::string& file);
/// Every number and text comes back exactly. A text that XML cannot hold is written as `data`.
std::string writePropertyList(const Value& root);

}  // namespace engine
