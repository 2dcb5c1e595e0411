#include "triangle_solution.h"

#include "current_from_vectors.h"
#include "solution_steps.h"
#include "solver.h"
#include "triangle_exercise.h"

namespace reittora::exercises {

namespace {

std::string given(const Exercise& exercise, std::string_view name)
{
    const ExerciseValue* value = exercise.givenValue(name);
    return value->name + " " + givenText(*value);
}

std::string found(const Exercise& exercise, std::string_view name)
{
    const ExerciseValue* value = exercise.soughtValue(name);
    return value->name + " " + valueText(*value);
}

SolutionStep formula(std::string text, std::string formulaText, std::vector<StepValue> values)
{
    return {StepKind::Formula, std::move(text), std::move(formulaText), std::move(values)};
}

SolutionStep construction(std::string text, std::vector<StepValue> values = {})
{
    return {StepKind::Construction, std::move(text), {}, std::move(values)};
}

StepValue foundValue(const Exercise& exercise, std::string_view name)
{
    return stepValue(*exercise.soughtValue(name));
}

// The solver's own working values for the exercise.
SolverState solvedState(const Exercise& exercise)
{
    SolverState state = stateFromValues(exercise.given);
    if (const auto mode = solverMode(exercise.type))
        Calculations[*mode].routine(state);
    return state;
}

std::vector<SolutionStep> calculated(const Exercise& exercise)
{
    const SolverState state = solvedState(exercise);
    switch (exercise.type) {
    case ExerciseType::SpsNps:
        return {
            {StepKind::Layout,
                "Veden suhteen kulun vektori (SVS, NVS) ja sen kärjestä virran vektori (VS, VN) lasketaan yhteen: "
                "summa on kulku pohjan suhteen (SPS, NPS). Lasketaan vektorien itä- ja pohjoiskomponentit.",
                {},
                {}},
            formula("Itäkomponentti:", "itä = NVS · sin(SVS) + VN · sin(VS)",
                {stepValue("itä", ValueKind::Speed, state.EastSum)}),
            formula("Pohjoiskomponentti:", "pohjoinen = NVS · cos(SVS) + VN · cos(VS)",
                {stepValue("pohjoinen", ValueKind::Speed, state.NorthSum)}),
            formula("Suunta pohjan suhteen, neljännes komponenttien etumerkeistä:", "SPS = arctan(itä / pohjoinen)",
                {foundValue(exercise, "SPS")}),
            formula("Nopeus pohjan suhteen:", "NPS = √(itä² + pohjoinen²)", {foundValue(exercise, "NPS")}),
        };
    case ExerciseType::SvsNps:
        return {
            {StepKind::Layout,
                "Virta siirtää venettä sivuttain haluttuun kulkuun nähden. Keula käännetään virtaa vastaan niin "
                "paljon, että veden suhteen kulun sivuttainen osa kumoaa virran sivuttaisen osan.",
                {},
                {}},
            formula("Korjauskulma:", "korjaus = arcsin(VN · sin(SPS − VS) / NVS)",
                {stepValue("korjaus", ValueKind::Direction, state.Correction)}),
            formula("Ohjattava suunta veden suhteen:", "SVS = SPS + korjaus", {foundValue(exercise, "SVS")}),
            formula("Nopeus pohjan suhteen, kulun suuntaiset osat yhteen:",
                "NPS = NVS · cos(korjaus) + VN · cos(SPS − VS)", {foundValue(exercise, "NPS")}),
        };
    case ExerciseType::Nvs:
        return {
            {StepKind::Layout,
                "Kulku veden suhteen on kulku pohjan suhteen miinus virta. Sen pituus luetaan ohjattavan suunnan "
                "SVS suuntaisena.",
                {},
                {}},
            formula("Nopeus veden suhteen:", "NVS = NPS · cos(SPS − SVS) − VN · cos(VS − SVS)",
                {foundValue(exercise, "NVS")}),
        };
    case ExerciseType::VsVn: {
        const CurrentVector current = currentFromVectors(exercise.givenValue("SVS")->value,
            exercise.givenValue("NVS")->value, exercise.givenValue("SPS")->value, exercise.givenValue("NPS")->value);
        return {
            {StepKind::Layout,
                "Virta on se, mikä kulkuun pohjan suhteen on tullut kulun veden suhteen lisäksi: virta = kulku "
                "pohjan suhteen − kulku veden suhteen.",
                {},
                {}},
            formula("Itäkomponentti:", "itä = NPS · sin(SPS) − NVS · sin(SVS)",
                {stepValue("itä", ValueKind::Speed, current.east)}),
            formula("Pohjoiskomponentti:", "pohjoinen = NPS · cos(SPS) − NVS · cos(SVS)",
                {stepValue("pohjoinen", ValueKind::Speed, current.north)}),
            formula("Virran suunta, neljännes komponenttien etumerkeistä:", "VS = arctan(itä / pohjoinen)",
                {foundValue(exercise, "VS")}),
            formula("Virran nopeus:", "VN = √(itä² + pohjoinen²)", {foundValue(exercise, "VN")}),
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
    const std::string scale = "Valitse mittakaava, esimerkiksi 1 solmu = 1 cm.";
    switch (exercise.type) {
    case ExerciseType::SpsNps:
        return {
            construction(scale + " Merkitse lähtöpiste A."),
            construction("Piirrä A:sta suuntaan " + given(exercise, "SVS") + " jana, jonka pituus on "
                + given(exercise, "NVS") + ". Merkitse sen pää B: tämä on kulku veden suhteen."),
            construction("Piirrä B:stä virran suuntaan " + given(exercise, "VS") + " jana, jonka pituus on "
                + given(exercise, "VN") + ". Merkitse sen pää C."),
            construction("Yhdistä A ja C: jana AC on kulku pohjan suhteen. Lue sen suunta, " + found(exercise, "SPS")
                    + ", ja mittaa sen pituus, " + found(exercise, "NPS") + ".",
                {foundValue(exercise, "SPS"), foundValue(exercise, "NPS")}),
        };
    case ExerciseType::SvsNps:
        return {
            construction(scale + " Merkitse lähtöpiste A ja piirrä siitä haluttu kulku pohjan suhteen, "
                + given(exercise, "SPS") + ", pitkänä viivana."),
            construction("Merkitse virta lähtöpisteestä: jana A:sta suuntaan " + given(exercise, "VS")
                + ", pituus " + given(exercise, "VN") + ". Merkitse sen pää B."),
            construction("Ota harppiin nopeus veden suhteen, " + given(exercise, "NVS")
                + ", ja heilauta B:stä kaari SPS-viivalle. Merkitse leikkauspiste C."),
            construction("Jana BC on kulku veden suhteen: lue sen suunta, " + found(exercise, "SVS")
                    + ". Jana AC on kulku pohjan suhteen: mittaa sen pituus, " + found(exercise, "NPS") + ".",
                {foundValue(exercise, "SVS"), foundValue(exercise, "NPS")}),
        };
    case ExerciseType::Nvs:
        return {
            construction(scale + " Merkitse lähtöpiste A ja piirrä siitä suuntaan " + given(exercise, "SPS")
                + " jana, jonka pituus on " + given(exercise, "NPS") + ". Merkitse sen pää C."),
            construction("Merkitse virta lähtöpisteestä: jana A:sta suuntaan " + given(exercise, "VS")
                + ", pituus " + given(exercise, "VN") + ". Merkitse sen pää B."),
            construction("Jana BC on kulku veden suhteen; sen suunta on " + given(exercise, "SVS")
                    + ". Mittaa sen pituus: " + found(exercise, "NVS") + ".",
                {foundValue(exercise, "NVS")}),
        };
    case ExerciseType::VsVn:
        return {
            construction(scale + " Merkitse lähtöpiste A ja piirrä siitä kulku veden suhteen: suunta "
                + given(exercise, "SVS") + ", pituus " + given(exercise, "NVS") + ". Merkitse sen pää B."),
            construction("Piirrä A:sta kulku pohjan suhteen: suunta " + given(exercise, "SPS") + ", pituus "
                + given(exercise, "NPS") + ". Merkitse sen pää C."),
            construction("Jana BC on virta: lue sen suunta B:stä C:hen, " + found(exercise, "VS")
                    + ", ja mittaa sen pituus, " + found(exercise, "VN") + ".",
                {foundValue(exercise, "VS"), foundValue(exercise, "VN")}),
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
