/*
 * Formats the values and the worked solution of a leg as text. solutionLines goes through the
 * result's step groups, and groupLines turns each into one line of equations followed by its
 * notes; equationText writes a single equation according to the kind of its step. Result lines and
 * table cells take the shorter path through legValueText and legCellText. Both paths choose the
 * format by the quantity's kind and share the same number and time helpers, so a rounding changed
 * there shows in both.
 */
#include "leg_text.h"

#include "number_format.h"
#include "result_text.h"

#include <cmath>
#include <cstdlib>

namespace reittora {

namespace {

constexpr char Separator = ',';
// The minus of a worked solution, as typeset texts write it.
constexpr std::string_view Minus = "\u2212";

// A direction in a worked solution, three digits before the decimals: "069,7°".
std::string solutionDirectionText(double degrees)
{
    std::string text = degreesNumberText(degrees);
    // The number of digits before the comma, or the whole length when there is none. "7,5" has
    // one, so two noughts go in front and the result is "007,5°".
    const std::size_t whole = text.find(Separator) == std::string::npos ? text.size() : text.find(Separator);
    if (whole < 3)
        text.insert(0, 3 - whole, '0');
    return text + "°";
}

// "+8°", "−6°", "0°".
std::string signedDegreesText(double degrees)
{
    // The test for nought is made on the rounded text, so -0.04 is written "0°" and not with a
    // sign before a nought.
    const std::string magnitude = degreesNumberText(std::fabs(degrees));
    if (magnitude == "0")
        return "0°";
    return (degrees < 0 ? std::string(Minus) : std::string("+")) + magnitude + "°";
}

std::string stepValueText(const LegStep& step)
{
    if (legQuantityInfo(step.quantity).kind == LegKind::Direction)
        return solutionDirectionText(step.value);
    return legValueText({step.quantity, step.value, step.days});
}

// "s = (−) +8°" in the plan, which undoes the correction; "eks = +2°" in the reverse.
std::string correctionText(const LegStep& step, LegRoad road)
{
    std::string text = std::string(legQuantityInfo(step.quantity).abbreviation) + " = ";
    const std::string applied = signedDegreesText(step.applied);
    // The sign in brackets comes from step.value and the signed number from step.applied, so the
    // two may differ: a negative value with 8 applied gives "(−) +8°". A correction that rounds to
    // nought gets no brackets.
    if (road == LegRoad::Plan && applied != "0°")
        text += (step.value < 0 ? "(" + std::string(Minus) + ") " : std::string("(+) "));
    return text + applied;
}

// Hours with up to two decimals and no trailing nought: "1,5", "1,67", "2".
std::string hoursText(double minutes)
{
    // Rounds once, to whole hundredths of an hour, and takes the digits from that integer: 100 min
    // is 166.67, rounded to 167, and becomes "1,67".
    const long hundredths = std::lround(minutes * 100 / 60);
    std::string text = std::to_string(hundredths / 100);
    const long fraction = hundredths % 100;
    if (fraction != 0) {
        text += Separator;
        // The tenths are written even when they are 0, since 125 min is 208 hundredths and must
        // read "2,08"; just a final 0 is left out, as in "1,5" for 90 min.
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

// One equation: "SVS = 069,7°", "s = (+) −3°", "VN = 3,0 M / 1,5 h = 2,0 kn".
std::string equationText(const LegStep& step, LegRoad road)
{
    if (step.kind == StepKind::Correction)
        return correctionText(step, road);
    std::string text = std::string(legQuantityInfo(step.quantity).abbreviation) + " = ";
    // A speed step shows its working as well: the distance, the minutes turned into hours, and
    // then the speed already held in the step, which is not calculated again here.
    if (step.kind == StepKind::Speed) {
        text += legValueText({LegQuantity::Distance, step.distance}) + " / " + hoursText(step.minutes) + " h = ";
        return text + legValueText({step.quantity, step.value});
    }
    return text + stepValueText(step);
}

// The words of an equation joined by the given space.
std::string spacedWith(const std::string& equation, std::string_view space)
{
    std::string text;
    for (const char c : equation) {
        if (c == ' ')
            text += space;
        else
            text += c;
    }
    return text;
}

} // namespace

std::string degreesNumberText(double value)
{
    std::string text = formatFixed(static_cast<float>(value), Separator);
    if (text.ends_with(",0"))
        text.resize(text.size() - 2);
    // A small negative value can round to "-0,0", which the cut above turns into "-0"; the sign is
    // dropped here.
    return text == "-0" ? "0" : text;
}

std::string durationText(int minutes)
{
    const int within = minutes % 60;
    return std::to_string(minutes / 60) + " h " + (within < 10 ? "0" : "") + std::to_string(within) + " min";
}

// Takes minutes within one day, with the later days counted apart in days: 545 gives "9.05", while
// 1500 would give "25.00" and not a time on the next day.
std::string clockDigits(int minutes, int days)
{
    const int within = minutes % 60;
    std::string text = std::to_string(minutes / 60) + "." + (within < 10 ? "0" : "") + std::to_string(within);
    if (days > 0)
        text += " (+" + std::to_string(days) + " vrk)";
    return text;
}

std::string clockText(int minutes, int days)
{
    return "klo " + clockDigits(minutes, days);
}

std::string legCellText(const LegValue& value)
{
    switch (legQuantityInfo(value.quantity).kind) {
    case LegKind::Duration: return durationText(static_cast<int>(value.value));
    case LegKind::ClockTime: return clockDigits(static_cast<int>(value.value), value.days);
    // A cell keeps the sign of an east-west value, "-8", where legValueText writes the side as a
    // word.
    case LegKind::EastWest:
    case LegKind::Angle: return degreesNumberText(value.value);
    case LegKind::Direction:
    case LegKind::Speed:
    case LegKind::Distance: break;
    }
    return formatFixed(static_cast<float>(value.value), Separator);
}

std::string legValueText(const LegValue& value)
{
    const LegQuantityInfo& info = legQuantityInfo(value.quantity);
    switch (info.kind) {
    case LegKind::Direction: return degreesText(static_cast<float>(value.value), Separator);
    case LegKind::Speed: return knotsText(static_cast<float>(value.value), Separator);
    case LegKind::EastWest: {
        const std::string magnitude = degreesNumberText(std::fabs(value.value));
        if (magnitude == "0")
            return "0°";
        // Zero has already returned above, so whatever is not positive here is west.
        return magnitude + (value.value > 0 ? "° itäinen" : "° läntinen");
    }
    case LegKind::Angle: return degreesNumberText(value.value) + "°";
    case LegKind::Distance: return formatFixed(static_cast<float>(value.value), Separator) + std::string(info.unit);
    case LegKind::Duration: return durationText(static_cast<int>(value.value));
    case LegKind::ClockTime: return clockText(static_cast<int>(value.value), value.days);
    }
    return {};
}

std::string resultLine(const LegValue& value)
{
    return std::string(legQuantityInfo(value.quantity).label) + ' ' + legValueText(value);
}

std::vector<std::string> groupLines(const LegStepGroup& group, std::string_view space)
{
    std::string line;
    bool previousFound = false;
    for (const LegStep& step : group.steps) {
        if (step.kind == StepKind::Note)
            continue;
        if (!line.empty()) {
            // The arrow marks the step from given to found, so further found values follow with a
            // comma: two given and two found read "a, b → c, d". A found value that opens the line
            // gets no arrow, and the headings chain never has one.
            const bool arrow = group.group != StepGroup::Headings && step.found && !previousFound;
            line += arrow ? " → " : ", ";
        }
        line += spacedWith(equationText(step, group.road), space);
        // Notes are skipped before this point, so a note between two equations does not affect
        // where the arrow goes.
        previousFound = step.found;
    }
    std::vector<std::string> lines;
    // A group that holds nothing but notes adds no empty line before them.
    if (!line.empty())
        lines.push_back(std::move(line));
    for (const LegStep& step : group.steps) {
        if (step.kind == StepKind::Note)
            lines.push_back(step.note);
    }
    return lines;
}

std::vector<std::string> solutionLines(const LegResult& result, std::string_view space)
{
    std::vector<std::string> lines;
    for (const LegStepGroup& group : result.stepGroups()) {
        // The lines belong to the temporary vector returned by groupLines, which lives until this
        // loop ends, so they can be moved out of it.
        for (std::string& line : groupLines(group, space))
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace reittora
