/*
 * Turns each text into a tuple and leaves the ordering to the tuple's comparison, element by
 * element.
 */
#include "util/KeyOrder.h"

#include <string>
#include <string_view>
#include <tuple>

namespace {

constexpr std::string_view kDigits = "0123456789";

std::string DigitsOf(std::string text) {
    std::erase_if(text, [](char c) { return kDigits.find(c) == kDigits.npos; });
    return text;
}

/// Only A to Z change, whatever the locale.
std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

/// What texts are compared by, the weightiest first.
std::tuple<bool, std::string, std::string> SortKey(const std::string& text) {
    const size_t lastDigit = text.find_last_of(kDigits);
    const bool noDigits = lastDigit == text.npos;
    // False sorts before true, which puts texts with digits first. "Level10B" gives (false, "10",
    // "b") and "Exit" gives (true, "", "exit"). Letters before the last digit drop out, so "A1"
    // and "B1" tie.
    return {noDigits, DigitsOf(text), LowerCase(noDigits ? text : text.substr(lastDigit + 1))};
}

}  // namespace

int ndigits(const char* text) {
    return static_cast<int>(DigitsOf(text).size());
}

bool alphaNumericallyLessThan(const char* a, const char* b) {
    return SortKey(a) < SortKey(b);
}
