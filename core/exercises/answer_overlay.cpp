/*
 * Compares the answers with the exercise's correct triangle and keeps those worth drawing. An
 * answer must be sought, readable, outside the tolerance and expressible as part of one vector;
 * one that fails a test is skipped and the rest go on. A survivor starts as a copy of the correct
 * vector and has its direction or speed replaced.
 */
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

// Quantities outside the triangle give nothing. answerOverlay uses that first to tell which leg
// answers need converting, then to drop what still has no vector.
std::optional<VectorPart> partOf(LegQuantity quantity)
{
    switch (quantity) {
    case LegQuantity::Svs:
        return VectorPart{TriangleVector::Water, true};
    case LegQuantity::Nvs:
        return VectorPart{TriangleVector::Water, false};
    case LegQuantity::Sps:
        return VectorPart{TriangleVector::Ground, true};
    case LegQuantity::Nps:
        return VectorPart{TriangleVector::Ground, false};
    case LegQuantity::Vs:
        return VectorPart{TriangleVector::Current, true};
    case LegQuantity::Vn:
        return VectorPart{TriangleVector::Current, false};
    default:
        return std::nullopt;
    }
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
    AnswerOverlay overlay{*triangle, exercise.sought, {}};
    for (const auto& answer : answers) {
        const ExerciseValue* correct = exercise.soughtValue(answer.quantity);
        // An empty field counts as unanswered, so it draws nothing.
        if (!correct || answer.text.empty())
            continue;
        double answered = 0;
        try {
            answered = readAnswer(answer.quantity, answer.text);
        } catch (const AnswerError&) {
            continue;
        }
        if (withinTolerance(*correct, answered, exercise.type, Method::Laskien))
            continue;
        LegQuantity drawn = answer.quantity;
        double value = answered;
        // A heading through the leg chain is drawn as the water track it would steer.
        if (isLegType(exercise.type) && !partOf(drawn)) {
            // The converted track goes into value and leaves answered as it was, since the label
            // below still needs it.
            const auto water = steeredWaterTrack(exercise, drawn, answered);
            if (!water)
                continue;
            drawn = LegQuantity::Svs;
            value = *water;
        }
        const auto part = partOf(drawn);
        if (!part)
            continue;
        // Both parts are filled from the correct triangle, then the answered one is overwritten: a
        // wrong SVS keeps the correct NVS as its length.
        AnswerVector vector = correctVector(part->vector, triangle->state);
        (part->direction ? vector.direction : vector.speed) = value;
        // The label names what was answered, not what is drawn: a KS answer drawn as a water track
        // still reads KS with its own value.
        vector.label = "vastaus " + valueName(answer.quantity) + " " + valueText({answer.quantity, answered});
        overlay.answers.push_back(std::move(vector));
    }
    return overlay;
}

} // namespace reittora::exercises
