/*
 * Reads typed answers into numbers and writes numbers back as answers. readAnswer trims the text
 * and picks a reader by the quantity's kind: number, duration or clockTime. The readers return
 * nothing on failure, and readAnswer alone turns that into an AnswerError carrying the hint for
 * the field. The small helpers consume a string view from either end, so a reader works by
 * shortening its own copy until only digits are left.
 */
#include "answer_text.h"

#include "ascii_text.h"
#include "leg_text.h"
#include "leg_time.h"
#include "number_format.h"

#include <cmath>
#include <optional>
#include <string>

namespace reittora::exercises {

namespace {

// Answers are read to two decimals: one is what results show, a second is
// what a student who keeps one more writes.
constexpr int AnswerDecimals = 2;
constexpr std::string_view TypesetMinus = "\u2212";
constexpr int MinutesPerHour = 60;
// "2 h 71 min": read so that the hours' decimals taken as minutes can be named.
constexpr int MostMinutes = 99;
constexpr int MostHours = 99;

// The text changes only on a match, and is trimmed again so that "6,2 kn" leaves "6,2". Callers
// may ignore the result where the suffix is optional.
bool takeSuffix(std::string_view& text, std::string_view suffix)
{
    if (!text.ends_with(suffix))
        return false;
    text = trimmed(text.substr(0, text.size() - suffix.size()));
    return true;
}

bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text = trimmed(text.substr(prefix.size()));
    return true;
}

// Up to four digits as a whole number; nothing otherwise.
std::optional<int> digits(std::string_view text)
{
    // Four digits at most keep the sums below far from overflowing an int.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Digits with an optional "," or "." and up to two decimals; nothing otherwise.
std::optional<double> unsignedDecimal(std::string_view text)
{
    const std::size_t separator = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction
        = separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    // One side of the separator may be empty, so "5," and ",5" are read, but a lone separator is
    // not. Three decimals are refused rather than rounded.
    if (whole.size() > 4 || fraction.size() > AnswerDecimals || (whole.empty() && fraction.empty()))
        return std::nullopt;
    const auto wholeValue = whole.empty() ? std::optional<int>(0) : digits(whole);
    const auto fractionValue = fraction.empty() ? std::optional<int>(0) : digits(fraction);
    if (!wholeValue || !fractionValue)
        return std::nullopt;
    // Hundredths as a whole number, divided once: the nearest double to the decimal.
    const int scale = fraction.size() == 2 ? 1 : fraction.size() == 1 ? 10 : 100;
    // "9,4" gives 900 + 4 * 10 = 940 and so 9.4, while "9,04" gives 904 and 9.04.
    return (*wholeValue * 100 + *fractionValue * scale) / 100.0;
}

std::optional<double> number(LegQuantity quantity, std::string_view text)
{
    const LegKind kind = kindOf(quantity);
    std::string_view rest = text;
    switch (kind) {
    case LegKind::Direction:
    case LegKind::EastWest:
    case LegKind::Angle: takeSuffix(rest, "°"); break;
    case LegKind::Speed: takeSuffix(rest, "kn"); break;
    case LegKind::Distance: takeSuffix(rest, "M"); break;
    case LegKind::Duration:
    case LegKind::ClockTime: break;
    }
    // A sign belongs to a correction, east positive; a direction or a speed has none.
    double sign = 1;
    if (kind == LegKind::EastWest || kind == LegKind::Angle) {
        if (takePrefix(rest, "-") || takePrefix(rest, TypesetMinus))
            sign = -1;
        else
            takePrefix(rest, "+");
    }
    // A sign left on a direction, speed or distance makes digits fail here, which is how those
    // kinds refuse one.
    const auto value = unsignedDecimal(rest);
    // The limit is tested before the sign is applied, so it holds equally on both sides of zero.
    if (!value || *value > static_cast<double>(legQuantityInfo(quantity).maximum))
        return std::nullopt;
    return sign * *value;
}

// Hours and minutes either side of a separator: "2.42", "2:42", "12.12".
std::optional<std::pair<int, int>> hoursDotMinutes(std::string_view text)
{
    // Exactly two characters must follow the separator, so "2.5" is not taken for 2 h 5 min. At
    // most two may stand before it, and digits refuses none at all.
    const std::size_t separator = text.find_first_of(".:");
    if (separator == std::string_view::npos || text.size() - separator - 1 != 2)
        return std::nullopt;
    const auto hours = digits(text.substr(0, separator));
    const auto minutes = digits(text.substr(separator + 1));
    if (!hours || !minutes || separator > 2)
        return std::nullopt;
    return std::pair{*hours, *minutes};
}

// Hours and minutes as an answer may write them, within 99 h 59 min in all.
std::optional<double> totalMinutes(int hours, int minutes)
{
    // The cap is 99 * 60 + 59 = 5999 minutes: "2 h 71 min" passes as 191, but "99 h 71 min" makes
    // 6011 and fails.
    const int total = hours * MinutesPerHour + minutes;
    if (minutes > MostMinutes || total > MostHours * MinutesPerHour + 59)
        return std::nullopt;
    return total;
}

// "2 h 42 min", "2h42min", "2 h", "45 min", "2.42", "2:42".
std::optional<double> duration(std::string_view text)
{
    if (const auto parts = hoursDotMinutes(text))
        return totalMinutes(parts->first, parts->second);
    std::string_view rest = text;
    std::optional<int> hours;
    std::optional<int> minutes;
    // Each round takes one number and the unit after it: "2h42min" gives 2 with "h", then 42 with
    // "min". A number without a unit fails, and so does a unit without a number.
    while (!rest.empty()) {
        std::size_t count = 0;
        while (count < rest.size() && isDigit(rest[count]))
            ++count;
        const auto value = digits(rest.substr(0, count));
        rest = trimmed(rest.substr(count));
        if (!value)
            return std::nullopt;
        // Both branches need minutes to be unset, so nothing can follow the minutes and the hours
        // must come first.
        if (!minutes && takePrefix(rest, "min"))
            minutes = value;
        else if (!hours && !minutes && takePrefix(rest, "h"))
            hours = value;
        else
            return std::nullopt;
    }
    if (!hours && !minutes)
        return std::nullopt;
    // Minutes alone may run past the hour: "150 min".
    if (!hours)
        return totalMinutes(*minutes / MinutesPerHour, *minutes % MinutesPerHour);
    return totalMinutes(*hours, minutes.value_or(0));
}

// Gives minutes from midnight, so "klo 12.12" is 12 * 60 + 12 = 732. Unlike a duration, the
// minutes must stay within 59 and the hours within 23.
std::optional<double> clockTime(std::string_view text)
{
    std::string_view rest = text;
    takePrefix(rest, "klo");
    // Everything from the bracket on is dropped unread, which is how a day mark is left aside.
    if (const std::size_t mark = rest.find('('); mark != std::string_view::npos)
        rest = trimmed(rest.substr(0, mark));
    const auto parts = hoursDotMinutes(rest);
    if (!parts || parts->first > 23 || parts->second > 59)
        return std::nullopt;
    return parts->first * MinutesPerHour + parts->second;
}

} // namespace

double readAnswer(LegQuantity quantity, std::string_view text)
{
    const std::string_view rest = trimmed(text);
    std::optional<double> value;
    switch (kindOf(quantity)) {
    case LegKind::Duration: value = duration(rest); break;
    case LegKind::ClockTime: value = clockTime(rest); break;
    case LegKind::Direction:
    case LegKind::Speed:
    case LegKind::Distance:
    case LegKind::EastWest:
    case LegKind::Angle: value = number(quantity, rest); break;
    }
    if (!value)
        throw AnswerError(answerHint(quantity));
    return *value;
}

std::string answerHint(LegQuantity quantity)
{
    switch (kindOf(quantity)) {
    case LegKind::Duration: return "Kirjoita aika, esim. 2 h 42 min";
    case LegKind::ClockTime: return "Kirjoita kellonaika, esim. 12.12";
    case LegKind::Direction: return "Kirjoita luku, esim. 139,8";
    case LegKind::EastWest:
    case LegKind::Angle: return "Kirjoita luku, esim. −6";
    case LegKind::Speed:
    case LegKind::Distance: break;
    }
    return "Kirjoita luku, esim. 9,4";
}

std::string answerText(LegQuantity quantity, double value)
{
    switch (kindOf(quantity)) {
    case LegKind::Duration: {
        // Rounding comes before the split, so 119.6 becomes 120 and reads "2 h 0 min", never 60
        // minutes beside an hour.
        const long minutes = std::lround(value);
        return std::to_string(minutes / MinutesPerHour) + " h " + std::to_string(minutes % MinutesPerHour) + " min";
    }
    case LegKind::ClockTime: {
        // Round the day, as clock times are judged.
        const long minutes = (std::lround(value) % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
        return clockDigits(static_cast<int>(minutes));
    }
    case LegKind::Direction:
    case LegKind::Speed:
    case LegKind::Distance:
    case LegKind::EastWest:
    case LegKind::Angle: break;
    }
    return formatDecimals(value, AnswerDecimals, ',');
}

} // namespace reittora::exercises
