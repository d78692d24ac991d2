/*
 * Turns the server's plain-text bodies into typed values, keeping no state between calls. For
 * lists of fields, a body that is empty or holds an error word gives an empty result; otherwise
 * Split cuts it at the separator, ReadFields makes pairs of the tokens and LeadingNumber reads the
 * numbers. Unknown keys are skipped, and absent ones leave the defaults. Confirmations and name
 * refusals are instead recognised by words found anywhere in the body.
 */
#include "services/scores/Replies.h"

#include <span>

#include "engine/core/Text.h"
#include "util/Split.h"

namespace replies {
namespace {

// StatusOf compares these with the whole first token, so "OK" does not match "OK_NEW_SEASON" and
// their order does not matter.
constexpr std::pair<std::string_view, Status> kStatusWords[] = {
    {"OK", Status::Ok},
    {"OK_NEW_SEASON", Status::NewSeason},
    {"OK_NEXT_SEASON", Status::NextSeason},
    {"WARNING_UPDATE_GAME", Status::UpdateGame},
};

/// The first of these that a body holds counts.
constexpr std::pair<std::string_view, EMPNameResult> kNameRefusals[] = {
    {"ERROR_CANT_CHANGE_NAME", MPNameCannotChange},
    {"ERROR_NAME_ALREADY_IN_USE", MPNameInUse},
    {"ERROR_INVALID_NAME", MPNameInvalid},
    {"ERROR_NAME_EMPTY", MPNameEmpty},
};

// Holds copies, because the tokens may be a temporary that is gone before the fields are read, as
// in ReadBody.
struct Field {
    std::string key;
    std::string value;
};

bool Holds(std::string_view body, std::string_view word) {
    return body.find(word) != body.npos;
}

std::vector<Field> ReadFields(std::span<const std::string> tokens) {
    std::vector<Field> fields;
    for (const std::string& token : tokens) {
        // Only the first "=" separates, so "n=a=b" gives the key "n" and the value "a=b".
        const size_t equals = token.find('=');
        if (equals == token.npos) break;
        fields.push_back({token.substr(0, equals), token.substr(equals + 1)});
    }
    return fields;
}

/// The fields of a body without a status word; none for a failure.
std::vector<Field> ReadBody(std::string_view body, char separator) {
    if (IsFailure(body)) return {};
    return ReadFields(Split(body, separator));
}

// Cuts the text at the first character that is not a digit, so "42 pts" gives 42 and "3.9" gives
// 3. A leading sign is stepped over, since the search would otherwise stop there and leave nothing
// to parse.
template <class Number = int>
std::optional<Number> LeadingNumber(std::string_view text) {
    text = engine::trim(text);
    const size_t firstDigit = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    return engine::parseNumber<Number>(text.substr(0, text.find_first_not_of("0123456789", firstDigit)));
}

/// Leaves `target` as it is when the text is no number.
template <class Number = int, class Target>
void ReadNumber(std::string_view text, Target& target) {
    if (const auto number = LeadingNumber<Number>(text)) target = *number;
}

Status StatusOf(std::string_view token) {
    for (const auto& [word, status] : kStatusWords) {
        if (token == word) return status;
    }
    return Status::Unknown;
}

SeasonRow ReadSeasonRow(std::string_view text) {
    SeasonRow row;
    for (const auto& [key, value] : ReadFields(Split(text, '&'))) {
        if (key == "n") row.name = value;
        if (key == "fb") row.fbId = value;
        if (key == "s" || key == "mes") ReadNumber(value, row.score);
        if (key == "a") ReadNumber(value, row.avatarId);
        if (key == "os") ReadNumber(value, row.os);
        // The key alone marks the row, whatever its value, but it needs its "=": a bare "me" would
        // end the field list.
        if (key == "me") row.marked = true;
        if (key == "mep") ReadNumber(value, row.ownRank);
    }
    return row;
}

}  // namespace

bool IsText(std::string_view body) {
    return body.find('\0') == body.npos;
}

bool HoldsError(std::string_view body) {
    return Holds(body, "ERROR");
}

bool IsFailure(std::string_view body) {
    return body.empty() || HoldsError(body);
}

bool IsConfirmation(std::string_view body) {
    return Holds(body, "OK") && !HoldsError(body);
}

Date ParseDate(std::string_view body) {
    Date reply;
    for (const auto& [key, value] : ReadBody(body, ',')) {
        if (key == "d") reply.date = value;
        if (key == "tz") reply.timeZone = value;
    }
    return reply;
}

std::optional<Session> ParseSession(std::string_view body) {
    if (IsFailure(body)) return std::nullopt;
    const std::vector<std::string> tokens = Split(body, ',');
    Session reply;
    reply.status = StatusOf(tokens.front());
    // The status word is left out because it has no "=" and would end the list at once.
    // "OK,mep=5,s=3" gives Status::Ok, then position 5 and season 3 in that order.
    for (const auto& [key, value] : ReadFields(std::span(tokens).subspan(1))) {
        if (key == "c") reply.cookie = value;
        if (key == "d") reply.date = value;
        if (key == "tz") reply.timeZone = value;
        if (const auto number = LeadingNumber(value)) {
            if (key == "s") reply.standings.push_back({Session::Standing::Season, *number});
            if (key == "mep") reply.standings.push_back({Session::Standing::Position, *number});
        }
    }
    return reply;
}

std::map<std::string, int> ParseFriendScores(std::string_view body) {
    std::map<std::string, int> scores;
    for (const auto& [id, value] : ReadBody(body, ',')) {
        // Of "12=300,34=x" only the entry for 12 is kept.
        if (const auto score = LeadingNumber(value)) scores[id] = *score;
    }
    return scores;
}

std::vector<SeasonRow> ParseSeasonRows(std::string_view body) {
    if (IsFailure(body)) return {};
    std::vector<SeasonRow> rows;
    for (const std::string& row : Split(body, ',')) rows.push_back(ReadSeasonRow(row));
    return rows;
}

CampTotals ParseCampTotals(std::string_view body) {
    CampTotals totals;
    for (const auto& [key, value] : ReadBody(body, '&')) {
        // Read as 64-bit, since a total above 2147483647 would not fit an int and would be
        // ignored.
        if (key == "ios") ReadNumber<int64_t>(value, totals.ios);
        if (key == "android") ReadNumber<int64_t>(value, totals.android);
    }
    return totals;
}

std::optional<int> ParseRank(std::string_view body) {
    if (IsFailure(body)) return std::nullopt;
    return LeadingNumber(body);
}

EMPNameResult ParseNameResult(std::string_view body) {
    // Being told that the name is the same counts as accepted, unless an error word is there too.
    if (IsConfirmation(body) || (Holds(body, "WARNING_SAME_NAME") && !HoldsError(body)))
        return MPNameAccepted;
    for (const auto& [word, result] : kNameRefusals) {
        if (Holds(body, word)) return result;
    }
    // Reached by an empty body as well, which holds none of the words.
    return MPNameFailed;
}

}  // namespace replies
