/*
 * Reads a typed text into a double by the kind of its quantity, or throws LegInputError with the
 * text as typed and the rule it broke. readLegValue picks the reader from the quantity's table
 * row; numbers and east-west values share unsignedNumber, durations and clock times share
 * wholeNumber. Those two helpers return nothing on a bad text, so that each reader can attach its
 * own rule to the error.
 */
#include "leg_input.h"

#include "ascii_text.h"
#include "conversions.h"
#include "leg_errors.h"

#include <algorithm>
#include <optional>
#include <string>

namespace reittora {

namespace {

// The minus sign as typeset texts write it.
constexpr std::string_view TypesetMinus = "\u2212";

std::string numberRule(const LegQuantityInfo& info, std::size_t decimals)
{
    if (decimals == 0)
        return "pitää olla kokonaisluku välillä 0-" + std::string(info.maximumText);
    return "pitää olla välillä 0-" + std::string(info.maximumText) + ", enintään yksi desimaali";
}

std::string eastWestRule(const LegQuantityInfo& info)
{
    return "pitää olla esim. 8E, 8I, 8W, 8L, +8, -8 tai 0, enintään " + std::string(info.maximumText) + "°";
}

constexpr std::string_view DurationRule = "pitää olla esim. 1 h 30 min, 2 h tai 45 min, enintään 99 h 59 min";
constexpr std::string_view ClockRule = "pitää olla kellonaika 0.00-23.59, esim. 9.30 tai 09:30";

// Unsigned digits with an optional "," or "." and at most so many decimals,
// read with the domain's conversion; nothing when the text is not one.
std::optional<long double> unsignedNumber(std::string_view text, std::size_t decimals)
{
    // A comma anywhere makes the comma the separator, so "1.234,5" is refused at its point, which
    // is then neither digit nor separator.
    const char separator = text.find(',') != std::string_view::npos ? ',' : '.';
    if (std::none_of(text.begin(), text.end(), [](char c) { return isDigit(c); })
        || !std::all_of(text.begin(), text.end(), [&](char c) { return isDigit(c) || c == separator; }))
        return std::nullopt;
    const std::size_t separatorAt = text.find(separator);
    // Counts the characters after the first separator: "12,34" has two and fails when one decimal
    // is allowed. With no decimals allowed the separator itself is refused, even in "12,".
    if (separatorAt != std::string_view::npos && (decimals == 0 || text.size() - separatorAt - 1 > decimals))
        return std::nullopt;
    try {
        return textToFloat(text, separator);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

double readNumber(LegQuantity quantity, std::string_view text, std::size_t decimals)
{
    const LegQuantityInfo& info = legQuantityInfo(quantity);
    // No lower bound is checked here, because unsignedNumber admits no minus sign: "-5" already
    // yields nothing.
    const std::optional<long double> value = unsignedNumber(trimmed(text), decimals);
    if (!value || *value > info.maximum)
        throw LegInputError(quantity, text, numberRule(info, decimals));
    return static_cast<double>(*value);
}

// "8E", "8I" (itäinen), "8W", "8L" (läntinen), "+8", "-8", "0": east positive.
double readEastWest(LegQuantity quantity, std::string_view text, std::size_t decimals)
{
    const LegQuantityInfo& info = legQuantityInfo(quantity);
    const auto refused = [&] { return LegInputError(quantity, text, eastWestRule(info)); };
    std::string_view rest = trimmed(text);
    // Empty means that no side was given, which must stay distinct from plus: "8" is refused below
    // while "+8" is read as east.
    std::optional<int> sign;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        sign = rest.front() == '-' ? -1 : 1;
        rest.remove_prefix(1);
    } else if (rest.starts_with(TypesetMinus)) {
        // This minus takes several bytes in UTF-8, so it is matched and removed as a string and
        // not as one char.
        sign = -1;
        rest.remove_prefix(TypesetMinus.size());
    }
    // The letter is looked at only when no sign came first. In "+8E" the E therefore stays in the
    // text and makes unsignedNumber refuse it.
    if (!rest.empty() && !sign) {
        const std::string letter = asciiLower(rest.substr(rest.size() - 1));
        if (letter == "e" || letter == "i")
            sign = 1;
        else if (letter == "w" || letter == "l")
            sign = -1;
        // Trimmed again so that a blank before the letter is allowed: "8 L" leaves "8" and gives
        // -8.
        if (sign)
            rest = trimmed(rest.substr(0, rest.size() - 1));
    }
    const std::optional<long double> magnitude = unsignedNumber(rest, decimals);
    if (!magnitude || *magnitude > info.maximum)
        throw refused();
    // A bare number says neither east nor west; only nought needs no side.
    if (!sign && *magnitude != 0)
        throw refused();
    return static_cast<double>(*magnitude) * sign.value_or(1);
}

// Whole digits, all of them, as an int; nothing otherwise.
std::optional<int> wholeNumber(std::string_view digits)
{
    // The limit of four digits keeps the value at 9999 or less, so the cast to int and the hour
    // arithmetic in readDuration cannot overflow.
    if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    return static_cast<int>(textToInt(digits));
}

// "1 h 30 min", "2 h", "45 min", also without the blanks.
double readDuration(LegQuantity quantity, std::string_view text)
{
    const LegQuantityInfo& info = legQuantityInfo(quantity);
    const auto refused = [&] { return LegInputError(quantity, text, DurationRule); };
    std::string_view rest = trimmed(text);
    std::optional<int> hours;
    std::optional<int> minutes;
    // Each turn takes one number and its unit. "1h30min" gives hours 1 and then minutes 30, in
    // total 90; "1 h 30" is refused because the second number has no unit after it.
    while (!rest.empty()) {
        std::size_t digits = 0;
        while (digits < rest.size() && isDigit(rest[digits]))
            ++digits;
        const std::optional<int> number = wholeNumber(rest.substr(0, digits));
        rest = trimmed(rest.substr(digits));
        if (!number)
            throw refused();
        // Each unit is accepted once, and hours only before minutes, so "30 min 1 h" and "1 h 2 h"
        // are refused.
        if (rest.starts_with("min") && !minutes) {
            minutes = number;
            rest = trimmed(rest.substr(3));
        } else if (rest.starts_with('h') && !hours && !minutes) {
            hours = number;
            rest = trimmed(rest.substr(1));
        } else {
            throw refused();
        }
    }
    if (!hours && !minutes)
        throw refused();
    // Minutes may pass 59 only when they stand alone: "90 min" is 90, but "1 h 90 min" is refused.
    if (hours && minutes && *minutes >= 60)
        throw refused();
    const int total = hours.value_or(0) * 60 + minutes.value_or(0);
    if (total > info.maximum)
        throw refused();
    return total;
}

// "9.30", "09:30": minutes after midnight.
double readClockTime(LegQuantity quantity, std::string_view text)
{
    const auto refused = [&] { return LegInputError(quantity, text, ClockRule); };
    const std::string_view rest = trimmed(text);
    const std::size_t separator = rest.find_first_of(".:");
    // One or two digits of hours and exactly two of minutes: "9.30" has its separator at 1 and two
    // characters after it, and gives 570, while "9.3" is refused. An empty hour, as in ".30",
    // passes here and fails in wholeNumber.
    if (separator == std::string_view::npos || separator > 2 || rest.size() - separator - 1 != 2)
        throw refused();
    const std::optional<int> hours = wholeNumber(rest.substr(0, separator));
    const std::optional<int> minutes = wholeNumber(rest.substr(separator + 1));
    if (!hours || !minutes || *hours > 23 || *minutes > 59)
        throw refused();
    return *hours * 60 + *minutes;
}

} // namespace

double readLegValue(LegQuantity quantity, std::string_view text)
{
    return readLegValue(quantity, text, legQuantityInfo(quantity).decimals);
}

double readLegValue(LegQuantity quantity, std::string_view text, std::size_t decimals)
{
    // The decimals argument has no effect on durations and clock times, which are read as whole
    // minutes.
    switch (legQuantityInfo(quantity).kind) {
    case LegKind::EastWest: return readEastWest(quantity, text, decimals);
    case LegKind::Duration: return readDuration(quantity, text);
    case LegKind::ClockTime: return readClockTime(quantity, text);
    case LegKind::Direction:
    case LegKind::Speed:
    case LegKind::Angle:
    case LegKind::Distance: break;
    }
    return readNumber(quantity, text, decimals);
}

} // namespace reittora
