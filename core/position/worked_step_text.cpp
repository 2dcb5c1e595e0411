/*
 * Turns worked steps into lines of text. workedStepLines joins each step's formula with its
 * values, and workValueText picks the format by unit, through the small formatters here or those
 * for legs and positions. Values are rounded only as they are written, so the steps themselves
 * keep full precision.
 */
#include "worked_step_text.h"

#include "leg_text.h"
#include "number_format.h"
#include "position_text.h"

#include <cmath>
#include <cstdint>

namespace reittora {

namespace {

constexpr char Separator = ',';
constexpr std::string_view Minus = "\u2212";

std::string oneDecimal(double value)
{
    return formatFixed(static_cast<float>(value), Separator);
}

// "+3°", "−6°", "0°" in whole degrees.
std::string signedDegrees(double degrees)
{
    // The sign is decided after rounding, so −0,4 becomes "0°" and not "−0°". The digits are made
    // from the magnitude because the minus is the typographic one, added separately.
    const long long whole = std::llround(degrees);
    const std::string number = formatInt(static_cast<std::int32_t>(whole < 0 ? -whole : whole));
    if (whole == 0)
        return "0°";
    return (whole < 0 ? std::string(Minus) : std::string("+")) + number + "°";
}

} // namespace

std::string directionText(double degrees)
{
    long long whole = std::llround(degrees);
    // Wrapping follows rounding, so 359,6 becomes 360 and then 0. The remainder of a negative
    // number is negative, hence the correction: −5 gives 355.
    whole %= 360;
    if (whole < 0)
        whole += 360;
    return formatInt(static_cast<std::int32_t>(whole)) + "°";
}

std::string milesText(double miles)
{
    return oneDecimal(miles) + " M";
}

std::string correctionText(double degrees)
{
    // Rounded just as signedDegrees does, so the side always agrees with the number shown and a
    // zero gets none.
    const long long whole = std::llround(degrees);
    if (whole == 0)
        return "0°";
    return signedDegrees(degrees) + (whole > 0 ? " (itäinen)" : " (läntinen)");
}

std::string workValueText(const WorkValue& value)
{
    switch (value.unit) {
    case WorkUnit::Direction:
        return directionText(value.value);
    case WorkUnit::Correction:
        return signedDegrees(value.value);
    case WorkUnit::Angle:
        return degreesNumberText(value.value) + "°";
    case WorkUnit::ArcMinutes: {
        std::string text = oneDecimal(std::fabs(value.value));
        // A small negative such as −0,04 is written "0,0", and the test on the text keeps a minus
        // from being put before it.
        return (value.value < 0 && text != "0,0" ? std::string(Minus) : std::string()) + text + "'";
    }
    case WorkUnit::Latitude:
        return latitudeText(value.value);
    case WorkUnit::Longitude:
        return longitudeText(value.value);
    case WorkUnit::Miles:
        return milesText(value.value);
    case WorkUnit::Knots:
        return oneDecimal(value.value) + " kn";
    case WorkUnit::Duration:
        return durationText(static_cast<int>(std::lround(value.value)));
    case WorkUnit::ClockTime:
        return clockText(static_cast<int>(std::lround(value.value)));
    case WorkUnit::PositionPair:
        return positionText({value.value, value.second});
    }
    return {};
}

std::vector<std::string> workedStepLines(const std::vector<WorkedStep>& steps, std::string_view space)
{
    std::vector<std::string> lines;
    for (const WorkedStep& step : steps) {
        std::string line = step.formula;
        std::string values;
        for (const WorkValue& value : step.values) {
            if (!values.empty())
                values += ", ";
            std::string equation = value.name + " = " + workValueText(value);
            // The search resumes after the inserted text; otherwise the default, a space replaced
            // by a space, would loop for ever. Spaces within names are replaced too, while the ",
            // " between values and the formula's own spaces stay ordinary.
            for (std::size_t at = equation.find(' '); at != std::string::npos; at = equation.find(' ', at + space.size()))
                equation.replace(at, 1, space);
            values += equation;
        }
        // A step without a formula shows just its values, with no leading colon, and a note
        // without values just its sentence.
        if (!values.empty())
            line += (line.empty() ? "" : ": ") + values;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace reittora
