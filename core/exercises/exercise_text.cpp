/*
 * Puts an exercise's type and given values into Finnish sentences, one pattern for each triangle
 * type, and passes the leg types on to legExerciseText. The patterns look each value up by its
 * quantity, so the order of the given list does not matter to them. The triangle sentences read no
 * sought value, which lets the text be built from the givens alone.
 */
#include "exercise_text.h"

#include "leg_exercise.h"
#include "number_format.h"

#include <cmath>

namespace reittora::exercises {

namespace {

using Q = LegQuantity;

std::string given(const Exercise& exercise, LegQuantity quantity)
{
    const ExerciseValue* value = exercise.givenValue(quantity);
    // A quantity the exercise does not give turns into an empty string, which givenInText hands on
    // as its sign for "not given".
    return value ? givenText(*value) : std::string();
}

// "6,5 solmua"
std::string knots(const Exercise& exercise, LegQuantity quantity)
{
    const ExerciseValue* value = exercise.givenValue(quantity);
    // Speeds in a sentence take the word "solmua" with a decimal comma, where givenText would
    // write the unit as "kn".
    return value ? formatFixed(static_cast<float>(value->value), ',') + " solmua" : std::string();
}

std::string currentSentence(const Exercise& exercise)
{
    return "Virta vie suuntaan " + given(exercise, Q::Vs) + " nopeudella " + knots(exercise, Q::Vn) + ".";
}

} // namespace

std::string givenInText(const Exercise& exercise, LegQuantity quantity)
{
    // Speeds alone take the word form. Other kinds go through givenText, so a direction of 45
    // comes out as "045°".
    return kindOf(quantity) == LegKind::Speed ? knots(exercise, quantity) : given(exercise, quantity);
}

std::string exerciseText(const Exercise& exercise)
{
    switch (exercise.type) {
    case ExerciseType::SpsNps:
        return "Vene kulkee veden suhteen suuntaan " + given(exercise, Q::Svs) + " nopeudella " + knots(exercise, Q::Nvs)
            + ". " + currentSentence(exercise)
            + " Mikä on suunta pohjan suhteen, ja mikä on nopeus pohjan suhteen?";
    case ExerciseType::SvsNps:
        return "Veneen nopeus veden suhteen on " + knots(exercise, Q::Nvs) + ". Haluat kulkea pohjan suhteen suuntaan "
            + given(exercise, Q::Sps) + ". " + currentSentence(exercise)
            + " Mikä suunta veden suhteen on ohjattava, ja mikä on nopeus pohjan suhteen?";
    case ExerciseType::Nvs:
        return "Haluat kulkea pohjan suhteen suuntaan " + given(exercise, Q::Sps) + " nopeudella "
            + knots(exercise, Q::Nps) + ". Suunta veden suhteen on " + given(exercise, Q::Svs) + ". "
            + currentSentence(exercise) + " Millä nopeudella veneen on kuljettava veden suhteen?";
    case ExerciseType::VsVn:
        return "Vene on kulkenut veden suhteen suuntaan " + given(exercise, Q::Svs) + " nopeudella "
            + knots(exercise, Q::Nvs) + ". Paikanmääritysten mukaan se on kulkenut pohjan suhteen suuntaan "
            + given(exercise, Q::Sps) + " nopeudella " + knots(exercise, Q::Nps)
            + ". Mihin suuntaan virta vie, ja mikä on sen nopeus?";
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        // The leg types leave the switch for the return after it.
        break;
    }
    return legExerciseText(exercise);
}

} // namespace reittora::exercises
