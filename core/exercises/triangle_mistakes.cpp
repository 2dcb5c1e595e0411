/*
 * Works out the wrong answers that particular mistakes lead to in a single triangle, each as
 * sought values with a pattern and an explanation. Correct values are read from the exercise
 * whether given or sought, so many mistakes are a short change to the right answer.
 * triangleMistakes gathers the general patterns first, then the left-out steps of the type, and
 * drops a pattern whose calculation has no result.
 */
#include "triangle_mistakes.h"

#include "angles.h"
#include "leg_errors.h"
#include "solver.h"
#include "triangle_exercise.h"

#include <cmath>
#include <optional>

namespace reittora::exercises {

namespace {

// Brings an angle onto the compass circle. fmod keeps the sign of its operand, so -10 stays -10
// and needs a turn added to become 350.
double wrapped(double degrees)
{
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

double cosineOfDegrees(double degrees)
{
    return std::cos(toRadians(degrees));
}

using Q = LegQuantity;

// Looks among the given values first. A quantity not found there must be among the sought ones,
// since that result is dereferenced without a check.
double value(const Exercise& exercise, LegQuantity quantity)
{
    const ExerciseValue* given = exercise.givenValue(quantity);
    return given ? given->value : exercise.soughtValue(quantity)->value;
}

ExerciseValue direction(LegQuantity quantity, double degrees)
{
    return {quantity, wrapped(degrees)};
}

ExerciseValue speed(LegQuantity quantity, double knots)
{
    return {quantity, knots};
}

MistakenSolution mistake(MistakePattern pattern, std::vector<ExerciseValue> values)
{
    return {pattern, std::string(mistakeInfo(pattern).explanation), std::move(values)};
}

MistakenSolution leftOut(std::string_view step, std::vector<ExerciseValue> values)
{
    return {MistakePattern::StepLeftOut, stepLeftOutExplanation(step), std::move(values)};
}

// The solver on the given values with the current turned round.
std::optional<std::vector<ExerciseValue>> reversedCurrent(const Exercise& exercise)
{
    const auto v = [&](LegQuantity quantity) { return value(exercise, quantity); };
    // The current is the answer itself here, so no solver is needed: the speed stands and the
    // direction gains half a turn, 300 becoming 480 and wrapping to 120.
    if (exercise.type == ExerciseType::VsVn)
        return std::vector{direction(Q::Vs, v(Q::Vs) + 180), speed(Q::Vn, v(Q::Vn))};
    // The water vector as the ground vector plus the current, not minus it.
    if (exercise.type == ExerciseType::Nvs) {
        // Directions count clockwise from north, so the sine gives the east part and the cosine
        // the north part.
        const double east = v(Q::Nps) * std::sin(toRadians(v(Q::Sps))) + v(Q::Vn) * std::sin(toRadians(v(Q::Vs)));
        const double north = v(Q::Nps) * std::cos(toRadians(v(Q::Sps))) + v(Q::Vn) * std::cos(toRadians(v(Q::Vs)));
        return std::vector{speed(Q::Nvs, std::hypot(east, north))};
    }
    std::vector<ExerciseValue> given = exercise.given;
    for (auto& value : given) {
        if (value.quantity == Q::Vs)
            value.value = wrapped(value.value + 180);
    }
    // The turned current may leave the triangle without an answer, which arrives as an exception;
    // the mistake is then left out and the others still stand.
    try {
        return solveTriangle(exercise.type, given);
    } catch (const SolverError&) {
        return std::nullopt;
    } catch (const LegError&) {
        return std::nullopt;
    }
}


} // namespace

// The same formulas with the angles' degrees given to functions that take
// radians, and the arcus functions' radians read as degrees.
std::optional<std::vector<ExerciseValue>> inRadians(const Exercise& exercise)
{
    const auto v = [&](LegQuantity quantity) { return value(exercise, quantity); };
    switch (exercise.type) {
    case ExerciseType::SpsNps: {
        const double east = v(Q::Nvs) * std::sin(v(Q::Svs)) + v(Q::Vn) * std::sin(v(Q::Vs));
        const double north = v(Q::Nvs) * std::cos(v(Q::Svs)) + v(Q::Vn) * std::cos(v(Q::Vs));
        // The arcus result goes on as if it were degrees, so an atan2 of -1.5 is wrapped to 358.5.
        return std::vector{direction(Q::Sps, std::atan2(east, north)), speed(Q::Nps, std::hypot(east, north))};
    }
    case ExerciseType::SvsNps: {
        const double offCourse = v(Q::Sps) - v(Q::Vs);
        const double ratio = v(Q::Vn) * std::sin(offCourse) / v(Q::Nvs);
        // asin has no value outside -1 to 1. Degrees read as radians give unrelated sines, so the
        // ratio can pass 1 even though the real triangle has an answer.
        if (std::fabs(ratio) > 1)
            return std::nullopt;
        const double correction = std::asin(ratio);
        return std::vector{direction(Q::Svs, v(Q::Sps) + correction),
            speed(Q::Nps, v(Q::Nvs) * std::cos(correction) + v(Q::Vn) * std::cos(offCourse))};
    }
    case ExerciseType::Nvs:
        return std::vector{
            speed(Q::Nvs, v(Q::Nps) * std::cos(v(Q::Sps) - v(Q::Svs)) - v(Q::Vn) * std::cos(v(Q::Vs) - v(Q::Svs)))};
    case ExerciseType::VsVn: {
        const double east = v(Q::Nps) * std::sin(v(Q::Sps)) - v(Q::Nvs) * std::sin(v(Q::Svs));
        const double north = v(Q::Nps) * std::cos(v(Q::Sps)) - v(Q::Nvs) * std::cos(v(Q::Svs));
        return std::vector{direction(Q::Vs, std::atan2(east, north)), speed(Q::Vn, std::hypot(east, north))};
    }
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    return std::nullopt;
}

std::string stepLeftOutExplanation(std::string_view step)
{
    return std::string(mistakeInfo(MistakePattern::StepLeftOut).explanation) + " Puuttuva vaihe: "
        + std::string(step) + ".";
}

std::vector<MistakenSolution> triangleMistakes(const Exercise& exercise)
{
    const auto v = [&](LegQuantity quantity) { return value(exercise, quantity); };
    std::vector<MistakenSolution> mistakes;
    if (auto values = reversedCurrent(exercise))
        mistakes.push_back(mistake(MistakePattern::ReversedCurrent, std::move(*values)));
    // The current as the water vector less the ground vector.
    if (exercise.type == ExerciseType::VsVn)
        mistakes.push_back(
            mistake(MistakePattern::VectorsSwapped, {direction(Q::Vs, v(Q::Vs) + 180), speed(Q::Vn, v(Q::Vn))}));
    // SVS is SPS plus the correction, so the wrong side is 2 · SPS − SVS: SPS 90 and SVS 80 give
    // 100. NPS depends on the correction's cosine, which a change of sign leaves alone, so no
    // speed is listed.
    if (exercise.type == ExerciseType::SvsNps)
        mistakes.push_back(mistake(MistakePattern::CorrectionWrongSide, {direction(Q::Svs, 2 * v(Q::Sps) - v(Q::Svs))}));
    if (auto values = inRadians(exercise))
        mistakes.push_back(mistake(MistakePattern::CalculatorInRadians, std::move(*values)));
    switch (exercise.type) {
    case ExerciseType::SpsNps:
        // With no current the ground vector equals the water vector.
        mistakes.push_back(leftOut("virta", {direction(Q::Sps, v(Q::Svs)), speed(Q::Nps, v(Q::Nvs))}));
        break;
    case ExerciseType::SvsNps:
        // Steering SPS itself makes the correction 0 and its cosine 1, so the boat's full speed
        // adds to the current's part along the course.
        mistakes.push_back(leftOut("korjauskulma",
            {direction(Q::Svs, v(Q::Sps)), speed(Q::Nps, v(Q::Nvs) + v(Q::Vn) * cosineOfDegrees(v(Q::Sps) - v(Q::Vs)))}));
        mistakes.push_back(leftOut("virta", {direction(Q::Svs, v(Q::Sps)), speed(Q::Nps, v(Q::Nvs))}));
        break;
    case ExerciseType::Nvs:
        mistakes.push_back(leftOut("virta", {speed(Q::Nvs, v(Q::Nps))}));
        break;
    case ExerciseType::VsVn:
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    return mistakes;
}

} // namespace reittora::exercises
