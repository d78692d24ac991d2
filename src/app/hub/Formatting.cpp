/*
 * Turns numbers and durations into short texts for display. Methods with a buffer build a string
 * and hand it to Deliver, which cuts it to fit; the others return it. Numbers are split into
 * groups of three digits, counted from the right. Durations given in seconds go through Duration,
 * which splits them into fields, while those in milliseconds choose their layout by length first.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/GameManagerBase.h"
#include "engine/core/Text.h"

using engine::format;

namespace {

constexpr size_t kGroupDigits = 3;
constexpr size_t kMaxScoreLength = 31;
constexpr int kMinMoneyDecimals = 1;
constexpr int kMaxMoneyDecimals = 3;
/// For thousands, millions, billions and trillions.
constexpr std::string_view kPostfixes = "KMBT";
constexpr int kMaxDroppedZeros = 3;

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;

/// Zeroes the buffer and copies as much of the text as leaves a terminator.
void Deliver(std::string_view text, char* buffer, int length) {
    if (!buffer || length <= 0) return;
    std::fill_n(buffer, length, '\0');
    // string_view::copy writes no terminator; the zeroes from the line above provide it. With
    // length 4, "1.234" arrives as "1.2".
    text.copy(buffer, length - 1);
}

// Gives 1 to 3, never 0: seven digits leave (7 - 1) % 3 + 1 = 1, six leave 3. Needs at least one
// digit, since the subtraction would wrap around for an empty text.
size_t FirstGroupLength(std::string_view digits) {
    return (digits.size() - 1) % kGroupDigits + 1;
}

std::string GroupDigits(std::string_view digits, std::string_view separator) {
    std::string text(digits.substr(0, FirstGroupLength(digits)));
    // "1234567" starts with "1", then takes "234" from 1 and "567" from 4, which makes "1,234,567"
    // with a comma.
    for (size_t start = text.size(); start < digits.size(); start += kGroupDigits) {
        text.append(separator).append(digits.substr(start, kGroupDigits));
    }
    return text;
}

// Further decimals are cut off, not rounded: "1999" with one decimal gives "1.9K". "1234567" with
// two has a head of 1 and two groups after it, which gives "1.23M".
std::string Abbreviate(const std::string& digits, int decimals) {
    const size_t head = FirstGroupLength(digits), groupsAfter = (digits.size() - head) / kGroupDigits;
    if (groupsAfter == 0) return digits;
    std::string text = digits.substr(0, head) + '.' + digits.substr(head, std::max(decimals, 0));
    // "1200" with three decimals goes from "1.200" to "1.2". The point ends the loop before it
    // reaches zeros of the whole part, so "10.0" becomes "10." and then "10".
    for (int dropped = 0; dropped < kMaxDroppedZeros && text.ends_with('0'); ++dropped) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    if (groupsAfter <= kPostfixes.size()) text += kPostfixes[groupsAfter - 1];
    return text;
}

/// A time in whole units. Less than a minute, and so any negative time, is all seconds.
struct Duration {
    explicit Duration(double time) {
        using Limits = std::numeric_limits<int>;
        // NaN leaves all fields at zero. Clamping comes before the cast because casting a double
        // beyond the range of int is undefined.
        if (!std::isnan(time))
            seconds = static_cast<int>(std::clamp<double>(time, Limits::min(), Limits::max()));
        if (seconds < kSecondsPerMinute) return;
        // 3725 seconds become 1 hour, 2 minutes and 5 seconds. Seconds are reduced last, since the
        // two lines above still need the total.
        hours = seconds / kSecondsPerHour;
        minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
        seconds %= kSecondsPerMinute;
    }

    int Days() const { return hours / kHoursPerDay; }
    int HoursOfDay() const { return hours % kHoursPerDay; }
    /// Up to 60.
    int MinutesRoundedUp() const { return seconds > 0 ? minutes + 1 : minutes; }

    int hours = 0;  ///< Those of whole days too.
    int minutes = 0;
    int seconds = 0;
};

/// One field of a text such as "1h 5m".
struct Field {
    int amount = 0;
    char unit = 's';
    // Without an explicit value, zero and negative amounts are hidden.
    bool shown = amount > 0;
};

// The space goes before a field once there is text, so hidden fields leave no gaps. If none is
// shown, the result is empty.
std::string JoinFields(std::initializer_list<Field> fields) {
    std::string text;
    for (const auto& [amount, unit, shown] : fields) {
        if (shown) text += format(text.empty() ? "%i%c" : " %i%c", amount, unit);
    }
    return text;
}

/// Fields that are zero are left out, except for the minutes between hours and seconds.
std::string HoursMinutesSeconds(const Duration& time) {
    // 3605 seconds read "1h 0m 5s", but 3600 just "1h".
    const bool showMinutes = time.minutes > 0 || (time.hours > 0 && time.seconds > 0);
    return JoinFields({{time.hours, 'h'}, {time.minutes, 'm', showMinutes}, {time.seconds, 's'}});
}

// In the next two, exactly one minute still counts in seconds, and exactly one hour in minutes.
constexpr int kLongestInSeconds = kSecondsPerMinute * kMillisecondsPerSecond;
constexpr int kLongestInMinutes = kSecondsPerHour * kMillisecondsPerSecond;

// The limits are compared in milliseconds, the text uses whole seconds: 60000 gives "60 seconds",
// 60999 gives "1m", and 3600000 gives "60m". shortSeconds matters only up to one minute.
std::string TimeInWords(int milliseconds, bool shortSeconds) {
    const int seconds = milliseconds / kMillisecondsPerSecond;
    if (milliseconds <= kLongestInSeconds) return format(shortSeconds ? "%is" : "%i seconds", seconds);
    if (milliseconds > kLongestInMinutes) return HoursMinutesSeconds(Duration(seconds));
    return JoinFields({{seconds / kSecondsPerMinute, 'm'}, {seconds % kSecondsPerMinute, 's'}});
}

std::string TimeOnClock(int milliseconds, bool paddedMinutes, bool hourField) {
    const int seconds = std::max(milliseconds, 0) / kMillisecondsPerSecond;
    // The hour can be a fixed "00" because this pattern serves times up to one hour only.
    const char* padded = hourField ? "00:%02i:%02i" : "%02i:%02i";
    if (milliseconds <= kLongestInSeconds) return format(padded, 0, seconds);
    if (milliseconds <= kLongestInMinutes) {
        // 65000 gives "1:05", or "01:05" with paddedMinutes. The hour field appears here only
        // together with padded minutes, as "00:01:05".
        return format(paddedMinutes ? padded : "%i:%02i", seconds / kSecondsPerMinute,
                      seconds % kSecondsPerMinute);
    }
    const Duration time(seconds);
    // Days are not split off, so 25 hours read "25:00:00".
    return format("%02i:%02i:%02i", time.hours, time.minutes, time.seconds);
}

}  // namespace

// Numbers

void GameManagerBase::FormatScoreText(unsigned long value, char* buffer, int length) {
    Deliver(FormatScoreText(value, "."), buffer, length);
}

void GameManagerBase::FormatScoreText2(unsigned long value, char* buffer, int length) {
    Deliver(FormatScoreText(value, ","), buffer, length);
}

std::string GameManagerBase::FormatScoreText(unsigned long value, const std::string& separator) {
    // The longest 64-bit value has 20 digits and takes six separators. With single characters that
    // makes 26, so the cut concerns longer separators only.
    return GroupDigits(std::to_string(value), separator).substr(0, kMaxScoreLength);
}

void GameManagerBase::FormatMoneyText(double value, char* buffer, int length, int decimals) {
    // Negative amounts, NaN and infinity are shown as zero.
    const double amount = value > 0 && std::isfinite(value) ? value : 0;
    // Both parts come from one rounded text, so a carry out of the decimals reaches the whole part.
    char digits[std::numeric_limits<double>::max_exponent10 + sizeof "1." + kMaxMoneyDecimals];
    // The largest double has 309 digits before the point. With the point and three decimals it
    // takes 313 of the 314 characters, so the conversion cannot run out of room.
    const auto written = std::to_chars(digits, std::end(digits), amount, std::chars_format::fixed,
                                       std::clamp(decimals, kMinMoneyDecimals, kMaxMoneyDecimals));
    const std::string_view text(digits, written.ptr);
    // At least one decimal is written, so there is a point to find. 999.96 with one decimal
    // arrives as "1000.0" and becomes "1,000.0".
    const size_t point = text.find('.');
    Deliver(GroupDigits(text.substr(0, point), ",").append(text.substr(point)), buffer, length);
}

void GameManagerBase::FormatNumberTextWithPostfix(unsigned long value, char* buffer, int length,
                                                  int decimals) {
    Deliver(Abbreviate(std::to_string(value), decimals), buffer, length);
}

// Durations

void GameManagerBase::FormatTimeText(int milliseconds, char* buffer, int length, bool clock,
                                     bool paddedMinutes, bool hourField, bool shortSeconds) {
    Deliver(
        clock ? TimeOnClock(milliseconds, paddedMinutes, hourField) : TimeInWords(milliseconds, shortSeconds),
        buffer, length);
}

void GameManagerBase::FormatTimeText2(double seconds, char* buffer, int length, bool longWords) {
    const Duration time(seconds);
    const char* pattern = longWords ? "%i days, %i hours, %i mins, %i secs" : "%i d, %i h, %i m, %i s";
    Deliver(format(pattern, time.Days(), time.HoursOfDay(), time.minutes, time.seconds), buffer, length);
}

// Unlike FormatTimeText2 it leaves out zero fields: 90000 gives "1d 1h", and a time of zero gives
// an empty text.
void GameManagerBase::FormatTimeText3(double seconds, char* buffer, int length) {
    const Duration time(seconds);
    Deliver(
        JoinFields({{time.Days(), 'd'}, {time.HoursOfDay(), 'h'}, {time.minutes, 'm'}, {time.seconds, 's'}}),
        buffer, length);
}

std::string GameManagerBase::FormatTimeTextHM(float seconds) {
    const Duration time(seconds);
    // Rounding up can give 60 minutes. Below one hour that stays "60m"; from one hour on it
    // carries, so 7199 seconds become "2h". Zero is shown as "1m".
    const int minutes = time.MinutesRoundedUp();
    if (time.hours == 0) return format("%im", std::max(minutes, 1));
    return JoinFields({{time.hours + minutes / kMinutesPerHour, 'h'}, {minutes % kMinutesPerHour, 'm'}});
}

std::string GameManagerBase::FormatTimeTextHMS(float seconds) {
    const std::string text = HoursMinutesSeconds(Duration(seconds));
    return text.empty() ? "0s" : text;
}

std::string GameManagerBase::FormatTimeTextSingleDigit(float seconds) {
    const Duration time(seconds);
    // Rounds up by the next smaller unit alone: 3660 seconds give "2h", but 3605 give "1h", as
    // their minutes are zero.
    if (time.hours > 0) return format("%ih", time.minutes > 0 ? time.hours + 1 : time.hours);
    if (time.minutes > 0) return format("%im", time.MinutesRoundedUp());
    return format("%is", time.seconds);
}

// Shows the largest unit and the one below it and drops the rest without rounding: 90061 seconds
// give "1d 1h". A second unit of zero is left out.
std::string GameManagerBase::FormatTimeTextDoubleDigit(float seconds) {
    const Duration time(seconds);
    if (time.Days() > 0) return JoinFields({{time.Days(), 'd'}, {time.HoursOfDay(), 'h'}});
    if (time.hours > 0) return JoinFields({{time.hours, 'h'}, {time.minutes, 'm'}});
    if (time.minutes > 0) return JoinFields({{time.minutes, 'm'}, {time.seconds, 's'}});
    return format("%is", time.seconds);
}
