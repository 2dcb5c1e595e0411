#pragma once
// Ristisuuntima: the position from two or three lines of position crossed on
// the Mercator sheet, whatever their kind (bearings, transits, distance
// circles, depth lines). Three lines make a cocked hat (virhekolmio): the
// position is its centroid and its largest side is reported. The crossing is
// exact on the sheet to well under 0,01'; what limits the fix is the bearings.

#include "line_of_position.h"
#include "position.h"
#include "worked_step.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace reittora {

// Lines that give no position: crossing too flatly, not meeting, too few or too many.
class FixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr double MinimumCutAngle = 15; // below: refused
inline constexpr double PoorCutAngle = 30;    // below: a warning
inline constexpr double LargeCockedHat = 0.5; // M; above: advice

inline constexpr std::string_view ShallowCutMessage = "Sijoittajat leikkaavat liian loivasti";
inline constexpr std::string_view LargeCockedHatAdvice = "Virhekolmio on yli 0,5 M: tarkista suuntimat ja eksymä";

struct Fix {
    Position position{};
    // The flattest crossing of the lines used, 0..90 degrees.
    double cutAngle = 90;
    // Three lines: the cocked hat's corners and its largest side in M.
    std::vector<Position> corners;
    std::optional<double> cockedHatSide;
    // Two lines that cross twice (a circle): the crossing not chosen.
    std::optional<Position> otherPosition;
    // Warnings and advice, as sentences: "Leikkauskulma 22°: paikka epätarkka".
    std::vector<std::string> notes;
    std::vector<WorkedStep> steps;
};

// Two or three lines. Where two lines cross twice, the crossing nearer to
// `near` is taken, without it the one nearer the first line's object. Throws FixError.
Fix fixFromLines(std::span<const LineOfPosition> lines, const std::optional<Position>& near = std::nullopt);

// The values a worked solution shows for a line: its object and bearing, distance, ...
std::vector<WorkValue> lineValues(const LineOfPosition& line);

// "Leikkauskulma 22°: paikka epätarkka".
std::string poorCutNote(double cutAngle);

} // namespace reittora
