#include "triangle_mistakes.h"

#include "angles.h"
#include "solver.h"
#include "triangle_exercise.h"

#include <cmath>
#include <optional>

namespace reittora::exercises {

namespace {

double wrapped(double degrees)
{
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

double cosineOfDegrees(double degrees)
{
    return std::cos(toRadians(degrees));
}

double value(const Exercise& exercise, std::string_view name)
{
    const ExerciseValue* given = exercise.givenValue(name);
    return given ? given->value : exercise.soughtValue(name)->value;
}

ExerciseValue direction(std::string name, double degrees)
{
    return {std::move(name), ValueKind::Direction, wrapped(degrees)};
}

ExerciseValue speed(std::string name, double knots)
{
    return {std::move(name), ValueKind::Speed, knots};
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
    const auto v = [&](std::string_view name) { return value(exercise, name); };
    if (exercise.type == ExerciseType::VsVn)
        return std::vector{direction("VS", v("VS") + 180), speed("VN", v("VN"))};
    // The reversed current leaves the triangle open, which the solver refuses;
    // the student's along-track formula still gives a number.
    if (exercise.type == ExerciseType::Nvs)
        return std::vector{speed("NVS",
            v("NPS") * cosineOfDegrees(v("SPS") - v("SVS")) - v("VN") * cosineOfDegrees(v("VS") + 180 - v("SVS")))};
    std::vector<ExerciseValue> given = exercise.given;
    for (auto& value : given) {
        if (value.name == "VS")
            value.value = wrapped(value.value + 180);
    }
    try {
        return solveTriangle(exercise.type, given);
    } catch (const SolverError&) {
        return std::nullopt;
    }
}

// The same formulas with the angles' degrees given to functions that take
// radians, and the arcus functions' radians read as degrees.
std::optional<std::vector<ExerciseValue>> inRadians(const Exercise& exercise)
{
    const auto v = [&](std::string_view name) { return value(exercise, name); };
    switch (exercise.type) {
    case ExerciseType::SpsNps: {
        const double east = v("NVS") * std::sin(v("SVS")) + v("VN") * std::sin(v("VS"));
        const double north = v("NVS") * std::cos(v("SVS")) + v("VN") * std::cos(v("VS"));
        return std::vector{direction("SPS", std::atan2(east, north)), speed("NPS", std::hypot(east, north))};
    }
    case ExerciseType::SvsNps: {
        const double offCourse = v("SPS") - v("VS");
        const double ratio = v("VN") * std::sin(offCourse) / v("NVS");
        if (std::fabs(ratio) > 1)
            return std::nullopt;
        const double correction = std::asin(ratio);
        return std::vector{direction("SVS", v("SPS") + correction),
            speed("NPS", v("NVS") * std::cos(correction) + v("VN") * std::cos(offCourse))};
    }
    case ExerciseType::Nvs:
        return std::vector{
            speed("NVS", v("NPS") * std::cos(v("SPS") - v("SVS")) - v("VN") * std::cos(v("VS") - v("SVS")))};
    case ExerciseType::VsVn: {
        const double east = v("NPS") * std::sin(v("SPS")) - v("NVS") * std::sin(v("SVS"));
        const double north = v("NPS") * std::cos(v("SPS")) - v("NVS") * std::cos(v("SVS"));
        return std::vector{direction("VS", std::atan2(east, north)), speed("VN", std::hypot(east, north))};
    }
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    return std::nullopt;
}

} // namespace

std::string stepLeftOutExplanation(std::string_view step)
{
    return std::string(mistakeInfo(MistakePattern::StepLeftOut).explanation) + " Puuttuva vaihe: "
        + std::string(step) + ".";
}

std::vector<MistakenSolution> triangleMistakes(const Exercise& exercise)
{
    const auto v = [&](std::string_view name) { return value(exercise, name); };
    std::vector<MistakenSolution> mistakes;
    if (auto values = reversedCurrent(exercise))
        mistakes.push_back(mistake(MistakePattern::ReversedCurrent, std::move(*values)));
    if (exercise.type == ExerciseType::SvsNps)
        mistakes.push_back(mistake(MistakePattern::CorrectionWrongSide, {direction("SVS", 2 * v("SPS") - v("SVS"))}));
    if (auto values = inRadians(exercise))
        mistakes.push_back(mistake(MistakePattern::CalculatorInRadians, std::move(*values)));
    switch (exercise.type) {
    case ExerciseType::SpsNps:
        mistakes.push_back(leftOut("virta", {direction("SPS", v("SVS")), speed("NPS", v("NVS"))}));
        break;
    case ExerciseType::SvsNps:
        mistakes.push_back(leftOut("korjauskulma",
            {direction("SVS", v("SPS")), speed("NPS", v("NVS") + v("VN") * cosineOfDegrees(v("SPS") - v("VS")))}));
        mistakes.push_back(leftOut("virta", {direction("SVS", v("SPS")), speed("NPS", v("NVS"))}));
        break;
    case ExerciseType::Nvs:
        mistakes.push_back(leftOut("virta", {speed("NVS", v("NPS"))}));
        break;
    case ExerciseType::VsVn:
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    return mistakes;
}

} // namespace reittora::exercises
