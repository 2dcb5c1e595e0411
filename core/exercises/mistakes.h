#pragma once
// The common mistakes of the current triangle and the leg, each with its
// Finnish explanation, and the answers each gives for an exercise, so that a
// wrong answer can be named.

#include "exercise.h"
#include "tolerance.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::exercises {

enum class MistakePattern {
    ReversedCurrent,       // the current taken as coming from where it goes to (VS off by 180°)
    CorrectionWrongSide,   // the correction angle applied to the wrong side of the course
    VariationSign,         // variation with the wrong sign
    DeviationSign,         // deviation with the wrong sign
    DeviationWrongHeading, // deviation read from the card for the wrong heading (MS or TS instead of KS)
    DeviationWrongColumn,  // deviation read across the card's MS column as if it were KS
    LeewayWrongSide,       // leeway to windward
    LeewayBeforeCurrent,   // leeway applied to the course before the current
    WindCurrentSwapped,    // the wind taken as blowing to, and the current as coming from
    TimeFromNvs,           // time worked from the speed through the water
    DecimalHoursAsMinutes, // 2,71 h written 2 h 71 min
    CalculatorInRadians,   // degrees given to trigonometric functions set for radians
    StepLeftOut,           // one step of the solution left out
    VectorsSwapped,        // the water and the ground vectors taken for each other
    MinutesAsDecimalHours, // 0 h 45 min worked as 0,45 h
};

struct MistakeInfo {
    MistakePattern pattern;
    std::string_view name;        // short, for a list or a column: "käännetty virta"
    std::string_view explanation; // to the student: "Näyttää siltä, että virran suunta on käännetty: ..."
};

const MistakeInfo& mistakeInfo(MistakePattern pattern);

// What one mistake gives for an exercise: the sought values worked through with it.
struct MistakenSolution {
    MistakePattern pattern;
    std::string explanation; // the pattern's, with the left-out step named for StepLeftOut
    std::vector<ExerciseValue> values;
};

// Every mistake that applies to the exercise and changes at least one sought
// value, in the order of MistakePattern.
std::vector<MistakenSolution> mistakenSolutions(const Exercise& exercise);

// A mistake that explains a student's answers.
struct RecognisedMistake {
    MistakePattern pattern;
    std::string explanation;
};

// A value the student answered, as read.
struct AnsweredValue {
    LegQuantity quantity;
    double value;
};

// The mistakes that explain the answers: redoing the whole solution with the
// one mistake, all else right, gives every answered value within the method's
// tolerance, and at least one answered value is wrong. All of them where
// several do, each explanation once.
std::vector<RecognisedMistake> explainingMistakes(
    const Exercise& exercise, const std::vector<AnsweredValue>& answered, Method method);

// The explanations for a student, several joined by "tai"; where none
// explains a wrong answer, "Virhe ei vastaa tavallisia virheitä: tarkista laskusi."
std::string mistakesText(const std::vector<RecognisedMistake>& mistakes);

// Explanations joined as mistakesText joins them: each after the first on a
// line of its own after "tai"; UnexplainedMistakeText where there are none.
std::string joinedExplanations(std::span<const std::string> explanations);

inline constexpr std::string_view UnexplainedMistakeText = "Virhe ei vastaa tavallisia virheitä: tarkista laskusi.";

} // namespace reittora::exercises
