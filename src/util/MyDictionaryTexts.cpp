/*
 * Converts between numbers, pairs, rectangles and their brace notation, independently of the
 * process locale. Reading narrows the text step by step: white space is removed, BetweenBraces
 * cuts out the content, split divides it and parseReal reads the pieces. A rectangle is read as
 * two pairs, and the caller's object is written only once both have been parsed.
 */
#include <charconv>
#include <clocale>
#include <cstdlib>

#include "util/MyDictionary.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kSignificantDigits = 6;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr size_t kNowhere = std::string_view::npos;

/// The text strictly between the first "{" and the `nth` "}". Empty when they are not there in that order.
std::string_view BetweenBraces(std::string_view text, int nth) {
    const size_t open = text.find('{');
    size_t close = text.find('}');
    for (int seen = 1; seen < nth && close != kNowhere; ++seen) close = text.find('}', close + 1);
    // A missing opening brace is npos, the largest value, so the second test covers it too.
    if (close == kNowhere || open > close) return {};
    return text.substr(open + 1, close - open - 1);
}

}  // namespace

std::string MyDictionary::cleanStringWhiteSpace(std::string text) {
    // Inner white space goes as well, so "1 2" becomes "12".
    std::erase_if(text, [](char c) { return kWhiteSpace.find(c) != kNowhere; });
    return text;
}

void MyDictionary::split(std::string_view text, std::string_view separator,
                         std::vector<std::string>& pieces) {
    // An empty separator would be found at 0 forever without shortening the text, so it leaves the
    // text whole. "a,,b" gives a, an empty piece and b.
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != kNowhere;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
}

bool MyDictionary::splitWithForm(std::string_view text, std::vector<std::string>& pieces) {
    const std::string_view content = BetweenBraces(text, 1);
    // In "{{1,2},{3,4}}" the first closing brace leaves "{1,2", which the brace test rejects as
    // nested.
    if (content.empty() || content.find('{') != kNowhere) return false;
    // The list may already hold pieces, so only those added here are counted. They stay in it even
    // when the result is false.
    const size_t first = pieces.size();
    split(content, ",", pieces);
    return pieces.size() == first + 2 && !pieces[first].empty() && !pieces.back().empty();
}

bool MyDictionary::vec2FromString(const std::string& text, Vec2& vector) {
    return parsePair(cleanStringWhiteSpace(text), vector);
}

bool MyDictionary::rectFromString(const std::string& text, Rect& rect) {
    const std::string cleaned = cleanStringWhiteSpace(text);
    // The third closing brace is the outer one: "{{1,2},{3,4}}" yields "{1,2},{3,4}".
    const std::string_view content = BetweenBraces(cleaned, 3);
    // Searching from the first closing brace skips the comma inside the first pair. In
    // "{1,2},{3,4}" the brace is at 4 and the comma at 5.
    const size_t comma = content.find(',', content.find('}'));
    if (comma == kNowhere) return false;
    Vec2 origin, size;
    if (!parsePair(content.substr(0, comma), origin) || !parsePair(content.substr(comma + 1), size))
        return false;
    rect = {origin.x, origin.y, size.x, size.y};
    return true;
}

double MyDictionary::parseReal(const char* text) {
    // Created once and kept for the life of the process. Plain strtod would follow the current
    // locale, where the decimal sign may be a comma.
    static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, nullptr, kPlainLocale);
}

bool MyDictionary::parsePair(std::string_view text, Vec2& pair) {
    std::vector<std::string> pieces;
    if (!splitWithForm(text, pieces)) return false;
    pair = {static_cast<float>(parseReal(pieces[0].c_str())),
            static_cast<float>(parseReal(pieces[1].c_str()))};
    return true;
}

std::string MyDictionary::toText(float number) {
    // Six digits need at most 12 characters, as in -1.23457e+38. There is no terminator, so the
    // end pointer sets the length.
    char text[16];
    const auto written =
        std::to_chars(text, std::end(text), number, std::chars_format::general, kSignificantDigits);
    return {text, written.ptr};
}

std::string MyDictionary::toText(Vec2 vector) {
    return '{' + toText(vector.x) + ',' + toText(vector.y) + '}';
}

std::string MyDictionary::toText(const Rect& rect) {
    return '{' + toText(Vec2{rect.x, rect.y}) + ',' + toText(Vec2{rect.width, rect.height}) + '}';
}
