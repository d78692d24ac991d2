#include "engine/core/Text.h"

#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The lowest code point that needs a sequence of 1, 2, 3 and 4 bytes.
constexpr char32_t kLowestOfLength[] = {0, 0x80, 0x800, 0x10000};

bool isScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one code point off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const int length = std::countl_one(lead);
    const size_t following = length - 1;
    if (length < 2 || length > 4 || text.size() < following) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < kLowestOfLength[following] || !isScalarValue(code)) return kReplacement;
    text.remove_prefix(following);
    return code;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    if (length <= 0) return {};

    std::string text(length, '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<float> parseBracedNumbers(std::string_view text) {
    constexpr std::string_view kSeparators = "{}, \t\r\n";
    std::vector<float> numbers;
    for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        const auto number = parseNumber<float>(text.substr(start, end - start));
        if (!number || !std::isfinite(*number)) return {};
        numbers.push_back(*number);
        start = text.find_first_not_of(kSeparators, end);
    }
    return numbers;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += takeCodePoint(text);
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : codePoints) {
        if (!isScalarValue(code)) code = kReplacement;
        int following = 3;
        while (code < kLowestOfLength[following]) --following;
        text += static_cast<char>(kLeadBits[following] | code >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
    return text;
}

}  // namespace engine
