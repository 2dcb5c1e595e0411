#include "answer_overlay.h"

#include "answer_text.h"
#include "leg_exercise.h"
#include "triangle_exercise.h"

namespace reittora::exercises {

namespace {

// Which vector of the triangle an answered quantity belongs to, and whether
// it is the vector's direction (rather than its speed).
struct VectorPart {
    TriangleVector vector;
    bool direction;
};

std::optional<VectorPart> partOf(std::string_view name)
{
    if (name == "SVS")
        return VectorPart{TriangleVector::Water, true};
    if (name == "NVS")
        return VectorPart{TriangleVector::Water, false};
    if (name == "SPS")
        return VectorPart{TriangleVector::Ground, true};
    if (name == "NPS")
        return VectorPart{TriangleVector::Ground, false};
    if (name == "VS")
        return VectorPart{TriangleVector::Current, true};
    if (name == "VN")
        return VectorPart{TriangleVector::Current, false};
    return std::nullopt;
}

AnswerVector correctVector(TriangleVector vector, const SolverState& state)
{
    switch (vector) {
    case TriangleVector::Water:
        return {vector, state.Svs, state.Nvs, {}};
    case TriangleVector::Current:
        return {vector, state.Vs, state.Vn, {}};
    case TriangleVector::Ground:
        break;
    }
    return {vector, state.Sps, state.Nps, {}};
}

} // namespace

std::optional<AnswerOverlay> answerOverlay(const Exercise& exercise, std::span<const Answer> answers)
{
    const auto triangle = exerciseTriangle(exercise);
    if (!triangle)
        return std::nullopt;
    AnswerOverlay overlay{*triangle, {}};
    for (const auto& answer : answers) {
        const ExerciseValue* correct = exercise.soughtValue(answer.name);
        if (!correct || answer.text.empty())
            continue;
        double answered = 0;
        try {
            answered = readAnswer(correct->kind, answer.text);
        } catch (const AnswerError&) {
            continue;
        }
        if (withinTolerance(*correct, answered, exercise.type, Method::Laskien))
            continue;
        std::string name = answer.name;
        double value = answered;
        // A heading through the leg chain is drawn as the water track it would steer.
        if (isLegType(exercise.type) && !partOf(name)) {
            const auto water = steeredWaterTrack(exercise, name, answered);
            if (!water)
                continue;
            name = "SVS";
            value = *water;
        }
        const auto part = partOf(name);
        if (!part)
            continue;
        AnswerVector vector = correctVector(part->vector, triangle->state);
        (part->direction ? vector.direction : vector.speed) = value;
        vector.label = "vastaus " + answer.name + " " + valueText({answer.name, correct->kind, answered});
        overlay.answers.push_back(std::move(vector));
    }
    return overlay;
}

} // namespace reittora::exercises
