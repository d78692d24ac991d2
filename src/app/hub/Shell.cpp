/*
 * Connects the hub to the device: app details, mail, quitting, time and date arithmetic, nearly
 * all of it through named calls on `kJavaUtilities`. A query that yields no value turns into an
 * empty string or 0, so callers see no separate failure. The day count rests on the interval
 * query, which shares a helper with the other date query.
 */
#include <limits>

#include "app/GameManagerBase.h"
#include "app/JavaUtilities.h"
#include "engine/core/Platform.h"

namespace {

constexpr double kSecondsPerDay = 86400;

// Empty text on either side gives 0 without a Java call.
double AskInterval(const char* method, const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return 0;
    return kJavaUtilities.Call<double>(method, first, second).value_or(0);
}

// Cuts at the first space: "2024-03-05 17:30:00" becomes "2024-03-05 00:00:00".
std::optional<std::string> MidnightOf(const std::string& dateTime) {
    const size_t space = dateTime.find(' ');
    if (space == dateTime.npos) return std::nullopt;
    return dateTime.substr(0, space) + " 00:00:00";
}

}  // namespace

std::string GameManagerBase::GetAppVersionString() {
    return kJavaUtilities.Call<std::string>("getAppVersionString").value_or("");
}

std::string GameManagerBase::GetAppBuildString() {
    return kJavaUtilities.Call<std::string>("getAppBuildString").value_or("");
}

std::string GameManagerBase::GenerateUUID() {
    return kJavaUtilities.Call<std::string>("generateUUID").value_or("");
}

void GameManagerBase::SendEmail(const std::string& recipient, const std::string& subject,
                                const std::string& body) {
    kJavaUtilities.Call("sendEmail", recipient, subject, body);
}

void GameManagerBase::QuitApplication() {
    // Runs while the app is certainly still alive, which cannot be counted on after the next call.
    OnApplicationQuit();
    kJavaUtilities.Call("quitApp");
}

double GameManagerBase::GetTimeIntervalSinceOSRefDate() {
    return engine::platform().now();
}

double GameManagerBase::GetTimeIntervalFromDateInLocalTime(const std::string& date,
                                                           const std::string& pattern) {
    return AskInterval("getTimeIntervalFromDateInLocalTime", date, pattern);
}

double GameManagerBase::GetTimeIntervalBetweenDates(const std::string& first, const std::string& second) {
    return AskInterval("getGetTimeIntervalBetweenDates", first, second);
}

int GameManagerBase::GetDaysBetweenDateTimes(const std::string& first, const std::string& second) {
    // Whole dates are compared, so 23:00 to 01:00 the next day is 1 day.
    const std::optional<std::string> from = MidnightOf(first), to = MidnightOf(second);
    if (!from || !to) return -1;
    const double days = GetTimeIntervalBetweenDates(*from, *to) / kSecondsPerDay;
    // The range is checked first because casting a double that does not fit an int is undefined.
    return days >= 0 && days <= std::numeric_limits<int>::max() ? static_cast<int>(days) : -1;
}

std::string GameManagerBase::FormatTimeToDate(double seconds) {
    return kJavaUtilities.Call<std::string>("timeToDate", seconds).value_or("");
}
