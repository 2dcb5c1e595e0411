#include "exercise_text.h"

#include "leg_exercise.h"
#include "number_format.h"

#include <cmath>

namespace reittora::exercises {

namespace {

std::string given(const Exercise& exercise, std::string_view name)
{
    const ExerciseValue* value = exercise.givenValue(name);
    return value ? givenText(*value) : std::string();
}

// "6,5 solmua"
std::string knots(const Exercise& exercise, std::string_view name)
{
    const ExerciseValue* value = exercise.givenValue(name);
    return value ? formatFixed(static_cast<float>(value->value), ',') + " solmua" : std::string();
}

std::string currentSentence(const Exercise& exercise)
{
    return "Virta vie suuntaan " + given(exercise, "VS") + " nopeudella " + knots(exercise, "VN") + ".";
}

} // namespace

std::string exerciseText(const Exercise& exercise)
{
    switch (exercise.type) {
    case ExerciseType::SpsNps:
        return "Vene kulkee veden suhteen suuntaan " + given(exercise, "SVS") + " nopeudella " + knots(exercise, "NVS")
            + ". " + currentSentence(exercise)
            + " Mikä on suunta pohjan suhteen, ja mikä on nopeus pohjan suhteen?";
    case ExerciseType::SvsNps:
        return "Veneen nopeus veden suhteen on " + knots(exercise, "NVS") + ". Haluat kulkea pohjan suhteen suuntaan "
            + given(exercise, "SPS") + ". " + currentSentence(exercise)
            + " Mikä suunta veden suhteen on ohjattava, ja mikä on nopeus pohjan suhteen?";
    case ExerciseType::Nvs:
        return "Haluat kulkea pohjan suhteen suuntaan " + given(exercise, "SPS") + " nopeudella "
            + knots(exercise, "NPS") + ". Suunta veden suhteen on " + given(exercise, "SVS") + ". "
            + currentSentence(exercise) + " Millä nopeudella veneen on kuljettava veden suhteen?";
    case ExerciseType::VsVn:
        return "Vene on kulkenut veden suhteen suuntaan " + given(exercise, "SVS") + " nopeudella "
            + knots(exercise, "NVS") + ". Paikanmääritysten mukaan se on kulkenut pohjan suhteen suuntaan "
            + given(exercise, "SPS") + " nopeudella " + knots(exercise, "NPS")
            + ". Mihin suuntaan virta vie, ja mikä on sen nopeus?";
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    return legExerciseText(exercise);
}

} // namespace reittora::exercises
