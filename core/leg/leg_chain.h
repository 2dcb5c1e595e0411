#pragma once
// A whole leg, both ways. The plan ("ohjaus") goes from the course to make good
// through the current, the leeway, the variation and the deviation to the
// compass course to steer; the reverse ("pohja") from the heading steered to
// where the boat goes over ground. The current found ("VS? - VN?") comes from
// the water and ground vectors or from the dead-reckoning position and a fix.
// The current triangle is the domain's solver; each result carries its values
// and the steps of the worked solution.

#include "calculations.h"
#include "deviation_card.h"
#include "leg_given.h"
#include "leg_quantities.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora {

// The headings' corrections as a program holds them; each may be missing, and
// the chain then stops before it. A card, when given, is used instead of a
// single deviation.
struct HeadingCorrections {
    std::optional<WindGiven> wind;
    std::optional<double> variation; // eranto, east positive
    std::optional<double> deviation; // eksymä, east positive
    std::optional<DeviationCard> card;
};

// The plan's values as a program holds them, in any combination.
struct PlanInput {
    double courseOverGround;          // SPS, the course to make good
    std::optional<double> waterSpeed; // NVS; needed for the current and the time
    std::optional<CurrentGiven> current;
    HeadingCorrections corrections;
    std::optional<double> distance;  // matka, M
    std::optional<double> departure; // minutes after midnight; needs the distance
};

// The reverse's values as a program holds them, in any combination.
struct ReverseInput {
    LegQuantity start; // Ks, Ms or Ts: the heading the chain starts from
    double heading;
    HeadingCorrections corrections;
    std::optional<double> waterSpeed; // NVS
    std::optional<CurrentGiven> current;
    std::optional<double> distance;  // matka, M: the running time and arrival
    std::optional<double> departure; // minutes after midnight; needs the distance
    std::optional<double> elapsed;   // minutes under way: the distance made good
};

// A value found or given; what the numbers are in is the quantity's kind
// (degrees, knots, M, minutes, minutes after midnight).
struct LegValue {
    LegQuantity quantity;
    double value;
    int days = 0; // an arrival: whole days after the departure
};

enum class LegRoad : std::uint8_t { Plan, Reverse, CurrentFound };

enum class StepKind : std::uint8_t {
    Value,      // "TS = 290°": a quantity's value, given or found
    Correction, // "er = (+) −6°": a correction applied to the heading before it
    Note,       // a sentence about the step before it
    Speed,      // "VN = 3,0 M / 1,5 h = 2,0 kn": a speed found from a distance run in a time
};

// The worked solution's parts, in the order they are written.
enum class StepGroup : std::uint8_t { Triangle, Headings, Time };

struct LegStep {
    StepKind kind;
    StepGroup group;
    LegQuantity quantity; // Value and Correction
    // Value: the value, as LegValue. Correction: its own value, with the sign
    // that adds it going from the compass towards the water (east and
    // clockwise positive).
    double value = 0;
    // Correction: what this road added to the heading: the own value in the
    // reverse, its negation in the plan.
    double applied = 0;
    int days = 0;        // Value of an arrival
    bool found = false;  // Value and Speed: found by this leg rather than given
    std::string note;    // Note
    double distance = 0; // Speed: the miles run
    double minutes = 0;  // Speed: the time they took

    bool operator==(const LegStep&) const = default;
};

// A run of a result's steps of one group, with the road they were found on,
// which decides how a correction is written.
struct LegStepGroup {
    LegRoad road;
    StepGroup group;
    std::vector<LegStep> steps;

    bool operator==(const LegStepGroup&) const = default;
};

struct LegResult {
    LegRoad road;
    // What a front end lists, top to bottom: "SVS 69,7°", "NPS 3,7 kn", ...
    std::vector<LegValue> values;
    std::vector<LegStep> steps;
    // The current triangle solved on the way, for its picture.
    std::optional<SolvedTriangle> triangle;

    std::optional<double> valueOf(LegQuantity quantity) const;
    // The steps in their groups, in the order they are written.
    std::vector<LegStepGroup> stepGroups() const;
};

// The chain on checked values; each throws LegError when only the
// arithmetic finds no answer: a current too strong, a wind on the heading's
// line, no speed over ground for the time.
LegResult planLeg(const PlanGiven& input);
LegResult reverseLeg(const ReverseGiven& input);
// The same on a program's values, checked first by the input reader
// (leg_calculation.h), which throws LegError naming what is missing or what
// does not go together.
LegResult planLeg(const PlanInput& input);
LegResult reverseLeg(const ReverseInput& input);
// The current as the ground vector minus the water vector.
LegResult currentFromVectors(const VectorsGiven& input);
// The current as the fix's offset from the DR position over the time.
LegResult currentFromFix(const FixGiven& input);

// The notes a result's steps carry.
inline constexpr std::string_view NoLeewayNote = "Tuuli suoraan vastaan tai myötään: ei sortoa.";
inline constexpr std::string_view FixOffsetNote = "Ero sisältää virran ja huomioimattoman sorron.";

} // namespace reittora
