/*
 * Builds the worded steps that solve one current triangle, either as formulas with their results
 * or as a construction on the chart. triangleSteps picks between the two, and each branches on the
 * exercise type. Answers quoted in the steps are the exercise's own sought values, while
 * components and the correction are working values, taken from a fresh solver run or rebuilt from
 * the answer. Leg types get no steps here.
 */
#include "triangle_solution.h"

#include "angles.h"
#include "drawing_scale.h"
#include "solution_steps.h"
#include "solver.h"
#include "triangle_exercise.h"

#include <cmath>
#include <optional>

namespace reittora::exercises {

namespace {

using Q = LegQuantity;

// The quantity must be among the exercise's given values, because the lookup's result is used
// unchecked; found has the same rule for the sought ones.
std::string given(const Exercise& exercise, LegQuantity quantity)
{
    const ExerciseValue* value = exercise.givenValue(quantity);
    return valueName(*value) + " " + givenText(*value);
}

std::string found(const Exercise& exercise, LegQuantity quantity)
{
    const ExerciseValue* value = exercise.soughtValue(quantity);
    return valueName(*value) + " " + valueText(*value);
}

SolutionStep formula(std::string text, std::string formulaText, std::vector<StepValue> values)
{
    return {StepKind::Formula, std::move(text), std::move(formulaText), std::move(values)};
}

// Only a step where an answer is read off the drawing carries values, hence the empty default.
SolutionStep construction(std::string text, std::vector<StepValue> values = {})
{
    return {StepKind::Construction, std::move(text), {}, std::move(values)};
}

StepValue foundValue(const Exercise& exercise, LegQuantity quantity)
{
    return stepValue(*exercise.soughtValue(quantity));
}

// The solver's own working values for the exercise.
SolverState solvedState(const Exercise& exercise)
{
    // The routine adds its working fields, such as EastSum, NorthSum and Correction, to the given
    // values. A type without a solver mode gets its state back with none of them worked out.
    SolverState state = stateFromValues(exercise.given);
    if (const auto mode = solverMode(exercise.type))
        Calculations[*mode].routine(state);
    return state;
}

// A current faster than the boat may carry it along the course on a second
// heading too, the correction turned beyond square, the course then made
// good more slowly: the solution says which it chose.
std::optional<SolutionStep> otherHeading(const Exercise& exercise, const SolverState& state)
{
    // Two angles share the correction's sine, c and 180 − c. The sign picks the form that stays
    // within ±180, so 30 gives 150 and -30 gives -150.
    const double correction = state.Correction;
    const double other = (correction < 0 ? -180.0 : 180.0) - correction;
    const double vn = exercise.givenValue(Q::Vn)->value;
    const double nvs = exercise.givenValue(Q::Nvs)->value;
    const double sps = exercise.givenValue(Q::Sps)->value;
    // This is the NPS formula with the other correction, whose cosine is negative, so the boat's
    // own speed now works against the course. NVS 3, VN 4, SPS 90 and VS 60 give a correction of
    // about 41.8, the other 138.2, and an NPS of 1.2 against the chosen heading's 5.7.
    const double madeGood
        = nvs * std::cos(toRadians(other)) + vn * std::cos(toRadians(sps - exercise.givenValue(Q::Vs)->value));
    // The remark needs a current faster than the boat and a speed that still reads above 0 once
    // rounded as shown; otherwise the second heading makes no visible headway.
    if (vn <= nvs || shownValue(Q::Nps, madeGood) <= 0)
        return std::nullopt;
    // With SPS from 0 to 360 the sum is no lower than -180, so one added turn is enough before
    // fmod: 20 − 150 + 360 gives 230.
    const ExerciseValue svs{Q::Svs, std::fmod(sps + other + 360, 360)};
    return SolutionStep{StepKind::Layout,
        "Virta on nopeampi kuin vene, joten kulkuun " + given(exercise, Q::Sps) + " pääsee kahdella suunnalla. "
            + "Tässä on valittu nopeampi, " + found(exercise, Q::Svs) + "; myös " + valueName(svs) + " "
            + valueText(svs) + " vie perille, hitaammin (NPS " + valueText({Q::Nps, madeGood}) + ").",
        {}, {}};
}

std::vector<SolutionStep> calculated(const Exercise& exercise)
{
    const SolverState state = solvedState(exercise);
    switch (exercise.type) {
    case ExerciseType::SpsNps:
        // A component is no quantity of its own, so workingValue is handed Nps for it, as it is
        // handed Leeway for the correction angle further down.
        return {
            {StepKind::Layout,
                "Veden suhteen kulun vektori (SVS, NVS) ja sen kärjestä virran vektori (VS, VN) lasketaan yhteen: "
                "summa on kulku pohjan suhteen (SPS, NPS). Lasketaan vektorien itä- ja pohjoiskomponentit.",
                {},
                {}},
            formula("Itäkomponentti:", "itä = NVS · sin(SVS) + VN · sin(VS)",
                {workingValue("itä", Q::Nps, state.EastSum)}),
            formula("Pohjoiskomponentti:", "pohjoinen = NVS · cos(SVS) + VN · cos(VS)",
                {workingValue("pohjoinen", Q::Nps, state.NorthSum)}),
            formula("Suunta pohjan suhteen, neljännes komponenttien etumerkeistä:", "SPS = arctan(itä / pohjoinen)",
                {foundValue(exercise, Q::Sps)}),
            formula("Nopeus pohjan suhteen:", "NPS = √(itä² + pohjoinen²)", {foundValue(exercise, Q::Nps)}),
        };
    case ExerciseType::SvsNps: {
        // The correction's sign follows from the sine. SPS 90, VS 180, VN 2 and NVS 6 give a sine
        // of -1, a correction of about -19.5, SVS 70.5 and NPS 5.7: the bow turns north against a
        // current setting south.
        std::vector<SolutionStep> steps{
            {StepKind::Layout,
                "Virta siirtää venettä sivuttain haluttuun kulkuun nähden. Keula käännetään virtaa vastaan niin "
                "paljon, että veden suhteen kulun sivuttainen osa kumoaa virran sivuttaisen osan.",
                {},
                {}},
            formula("Korjauskulma:", "korjaus = arcsin(VN · sin(SPS − VS) / NVS)",
                {workingValue("korjaus", Q::Leeway, state.Correction)}),
            formula("Ohjattava suunta veden suhteen:", "SVS = SPS + korjaus", {foundValue(exercise, Q::Svs)}),
            formula("Nopeus pohjan suhteen, kulun suuntaiset osat yhteen:",
                "NPS = NVS · cos(korjaus) + VN · cos(SPS − VS)", {foundValue(exercise, Q::Nps)}),
        };
        // Comes after the formulas because the remark refers to the heading they have just found.
        if (auto other = otherHeading(exercise, state))
            steps.push_back(std::move(*other));
        return steps;
    }
    // The water vector points along SVS, so projecting ground and current on that direction gives
    // its length directly, with no root or quadrant to settle.
    case ExerciseType::Nvs:
        return {
            {StepKind::Layout,
                "Kulku veden suhteen on kulku pohjan suhteen miinus virta. Sen pituus luetaan ohjattavan suunnan "
                "SVS suuntaisena.",
                {},
                {}},
            formula("Nopeus veden suhteen:", "NVS = NPS · cos(SPS − SVS) − VN · cos(VS − SVS)",
                {foundValue(exercise, Q::Nvs)}),
        };
    case ExerciseType::VsVn: {
        // The components of the current found, each the ground's less the water's.
        const double vs = toRadians(exercise.soughtValue(Q::Vs)->value);
        // No routine has run for this type, so the components are rebuilt from the answer: VS 90
        // and VN 2 give 2 east and 0 north.
        const double vn = exercise.soughtValue(Q::Vn)->value;
        return {
            {StepKind::Layout,
                "Virta on se, mikä kulkuun pohjan suhteen on tullut kulun veden suhteen lisäksi: virta = kulku "
                "pohjan suhteen − kulku veden suhteen.",
                {},
                {}},
            formula("Itäkomponentti:", "itä = NPS · sin(SPS) − NVS · sin(SVS)",
                {workingValue("itä", Q::Nps, vn * std::sin(vs))}),
            formula("Pohjoiskomponentti:", "pohjoinen = NPS · cos(SPS) − NVS · cos(SVS)",
                {workingValue("pohjoinen", Q::Nps, vn * std::cos(vs))}),
            formula("Virran suunta, neljännes komponenttien etumerkeistä:", "VS = arctan(itä / pohjoinen)",
                {foundValue(exercise, Q::Vs)}),
            formula("Virran nopeus:", "VN = √(itä² + pohjoinen²)", {foundValue(exercise, Q::Vn)}),
        };
    }
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    return {};
}

std::vector<SolutionStep> plotted(const Exercise& exercise)
{
    // Given and sought speeds both go into the scale, so the side still to be found counts as well
    // as the known ones.
    const std::string scale = scaleSentence(centimetresPerKnot(exercise.given, exercise.sought));
    switch (exercise.type) {
    // The vectors are laid head to tail, so AC is their sum: 6 knots north and then 2 knots east
    // give SPS of about 18 and NPS 6.3.
    case ExerciseType::SpsNps:
        return {
            construction(scale + " Merkitse lähtöpiste A."),
            construction("Piirrä A:sta suuntaan " + given(exercise, Q::Svs) + " jana, jonka pituus on "
                + given(exercise, Q::Nvs) + ". Merkitse sen pää B: tämä on kulku veden suhteen."),
            construction("Piirrä B:stä virran suuntaan " + given(exercise, Q::Vs) + " jana, jonka pituus on "
                + given(exercise, Q::Vn) + ". Merkitse sen pää C."),
            construction("Yhdistä A ja C: jana AC on kulku pohjan suhteen. Lue sen suunta, " + found(exercise, Q::Sps)
                    + ", ja mittaa sen pituus, " + found(exercise, Q::Nps) + ".",
                {foundValue(exercise, Q::Sps), foundValue(exercise, Q::Nps)}),
        };
    // The water vector's direction is unknown, so the current is laid from A first. C must lie on
    // the course line and at the distance NVS from B, which is where the arc cuts the line.
    case ExerciseType::SvsNps:
        return {
            construction(scale + " Merkitse lähtöpiste A ja piirrä siitä haluttu kulku pohjan suhteen, "
                + given(exercise, Q::Sps) + ", pitkänä viivana."),
            construction("Merkitse virta lähtöpisteestä: jana A:sta suuntaan " + given(exercise, Q::Vs)
                + ", pituus " + given(exercise, Q::Vn) + ". Merkitse sen pää B."),
            construction("Ota harppiin nopeus veden suhteen, " + given(exercise, Q::Nvs)
                + ", ja heilauta B:stä kaari SPS-viivalle. Merkitse leikkauspiste C."),
            construction("Jana BC on kulku veden suhteen: lue sen suunta, " + found(exercise, Q::Svs)
                    + ". Jana AC on kulku pohjan suhteen: mittaa sen pituus, " + found(exercise, Q::Nps) + ".",
                {foundValue(exercise, Q::Svs), foundValue(exercise, Q::Nps)}),
        };
    // Ground and current both start from A, so BC is ground minus current. Its direction is given
    // already, and only the length is an answer.
    case ExerciseType::Nvs:
        return {
            construction(scale + " Merkitse lähtöpiste A ja piirrä siitä suuntaan " + given(exercise, Q::Sps)
                + " jana, jonka pituus on " + given(exercise, Q::Nps) + ". Merkitse sen pää C."),
            construction("Merkitse virta lähtöpisteestä: jana A:sta suuntaan " + given(exercise, Q::Vs)
                + ", pituus " + given(exercise, Q::Vn) + ". Merkitse sen pää B."),
            construction("Jana BC on kulku veden suhteen; sen suunta on " + given(exercise, Q::Svs)
                    + ". Mittaa sen pituus: " + found(exercise, Q::Nvs) + ".",
                {foundValue(exercise, Q::Nvs)}),
        };
    // Both known vectors start from A, so the side from B to C is ground minus water. Read from C
    // to B, the current would come out turned by 180 degrees.
    case ExerciseType::VsVn:
        return {
            construction(scale + " Merkitse lähtöpiste A ja piirrä siitä kulku veden suhteen: suunta "
                + given(exercise, Q::Svs) + ", pituus " + given(exercise, Q::Nvs) + ". Merkitse sen pää B."),
            construction("Piirrä A:sta kulku pohjan suhteen: suunta " + given(exercise, Q::Sps) + ", pituus "
                + given(exercise, Q::Nps) + ". Merkitse sen pää C."),
            construction("Jana BC on virta: lue sen suunta B:stä C:hen, " + found(exercise, Q::Vs)
                    + ", ja mittaa sen pituus, " + found(exercise, Q::Vn) + ".",
                {foundValue(exercise, Q::Vs), foundValue(exercise, Q::Vn)}),
        };
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    return {};
}

} // namespace

std::vector<SolutionStep> triangleSteps(const Exercise& exercise, Method method)
{
    return method == Method::Piirtaen ? plotted(exercise) : calculated(exercise);
}

} // namespace reittora::exercises
