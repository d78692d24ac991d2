#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Formats like `printf`, into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The text without the white space around it.
std::string_view trim(std::string_view text);

/// The number that the whole text spells, in any locale. Nothing when it is none or does not fit.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The finite numbers of a text such as "{{1,2},{3,4}}". Empty when one of them is not such a number.
std::vector<float> parseBracedNumbers(std::string_view text);

/// Every byte that is not part of a well-formed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace engine
