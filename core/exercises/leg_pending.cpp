// Placeholder until the leg library is merged: the leg types are not yet generated.
#include "leg_exercise.h"
#include "leg_mistakes.h"
#include "leg_solution.h"
#include "exercise_text.h"
#include <stdexcept>
namespace reittora::exercises {
// No slots for any type, so code that walks the given or sought values of a leg type finds nothing
// to do.
std::vector<ValueSlot> legGivenSlots(ExerciseType) { return {}; }
std::vector<ValueSlot> legSoughtSlots(ExerciseType) { return {}; }
// Throws where the neighbours return empty results, so that an empty exercise is not taken for a
// usable one.
Exercise legExercise(ExerciseType, Level, std::uint64_t) { throw std::logic_error("pending"); }
std::string legExerciseText(const Exercise&) { return {}; }
std::vector<ExerciseValue> solveLeg(ExerciseType, const std::vector<ExerciseValue>&, const std::vector<CardRow>&) { return {}; }
// Empty for any input, which a caller can tell from a track of 0°.
std::optional<double> steeredWaterTrack(const Exercise&, std::string_view, double) { return {}; }
std::vector<MistakenSolution> legMistakes(const Exercise&) { return {}; }
std::vector<SolutionStep> legSteps(const Exercise&, Method) { return {}; }
}
