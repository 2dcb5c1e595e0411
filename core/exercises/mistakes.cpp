#include "mistakes.h"

#include "leg_mistakes.h"
#include "triangle_mistakes.h"

#include <algorithm>

namespace reittora::exercises {

namespace {

constexpr MistakeInfo Mistakes[] = {
    {MistakePattern::ReversedCurrent, "käännetty virta",
        "Näyttää siltä, että virran suunta on käännetty: virran suunta on se, jonne virta vie."},
    {MistakePattern::CorrectionWrongSide, "korjaus väärälle puolelle",
        "Näyttää siltä, että korjauskulma on käännetty väärälle puolelle: ohjaa virtaa vastaan, sille puolelle, "
        "josta virta tulee."},
    {MistakePattern::VariationSign, "erannon etumerkki",
        "Näyttää siltä, että erannon etumerkki on väärin: itäinen eranto on positiivinen, TS = MS + er."},
    {MistakePattern::DeviationSign, "eksymän etumerkki",
        "Näyttää siltä, että eksymän etumerkki on väärin: itäinen eksymä on positiivinen, MS = KS + eks."},
    {MistakePattern::DeviationWrongHeading, "eksymä väärältä suunnalta",
        "Näyttää siltä, että eksymä on luettu taulukosta väärän suunnan kohdalta: eksymä riippuu "
        "kompassisuunnasta (KS)."},
    {MistakePattern::DeviationWrongColumn, "eksymä väärästä sarakkeesta",
        "Näyttää siltä, että eksymätaulukkoa on luettu väärästä sarakkeesta: kun tunnetaan MS, haetaan rivi "
        "MS-sarakkeesta, kun tunnetaan KS, KS-sarakkeesta."},
    {MistakePattern::LeewayWrongSide, "sorto väärälle puolelle",
        "Näyttää siltä, että sorto on otettu väärälle puolelle: tuuli painaa venettä alatuuleen, poispäin "
        "tuulen puolelta."},
    {MistakePattern::LeewayBeforeCurrent, "sorto ennen virtaa",
        "Näyttää siltä, että sorto on otettu huomioon ennen virtaa: ohjattaessa virta korjataan ensin "
        "(SPS → SVS), sitten sorto (SVS → TS)."},
    {MistakePattern::WindCurrentSwapped, "tuuli ja virta sekaisin",
        "Näyttää siltä, että tuulen ja virran suunnat ovat menneet sekaisin: tuulen suunta on se, josta tuuli "
        "puhaltaa, virran suunta se, jonne virta vie."},
    {MistakePattern::TimeFromNvs, "aika nopeudesta veden suhteen",
        "Näyttää siltä, että aika on laskettu nopeudesta veden suhteen: matka taittuu pohjan suhteen, joten "
        "aika = matka / NPS."},
    {MistakePattern::DecimalHoursAsMinutes, "tunnin desimaalit minuutteina",
        "Näyttää siltä, että tunnin desimaalit on luettu minuuteiksi: 0,71 h on 0,71 · 60 = 43 min, ei 71 min."},
    {MistakePattern::CalculatorInRadians, "laskin radiaaneissa",
        "Näyttää siltä, että laskin on ollut radiaanitilassa: kulmat annetaan asteina, joten laskimen pitää "
        "olla DEG-tilassa."},
    {MistakePattern::StepLeftOut, "vaihe jäänyt pois", "Näyttää siltä, että ratkaisusta on jäänyt vaihe pois."},
};

} // namespace

const MistakeInfo& mistakeInfo(MistakePattern pattern)
{
    return Mistakes[static_cast<int>(pattern)];
}

std::vector<MistakenSolution> mistakenSolutions(const Exercise& exercise)
{
    std::vector<MistakenSolution> solutions
        = isLegType(exercise.type) ? legMistakes(exercise) : triangleMistakes(exercise);
    // Only mistakes that show in some answer can be named.
    std::erase_if(solutions, [&](const MistakenSolution& solution) {
        for (const auto& value : solution.values) {
            const ExerciseValue* correct = exercise.soughtValue(value.quantity);
            if (correct
                && !withinTolerance(*correct, shownValue(value.quantity, value.value), exercise.type, Method::Laskien))
                return false;
        }
        return true;
    });
    return solutions;
}

std::vector<RecognisedMistake> recogniseMistakes(
    const Exercise& exercise, LegQuantity sought, double answer, Method method)
{
    const ExerciseValue* correct = exercise.soughtValue(sought);
    std::vector<RecognisedMistake> recognised;
    if (!correct || withinTolerance(*correct, answer, exercise.type, method))
        return recognised;
    for (const auto& solution : mistakenSolutions(exercise)) {
        for (const auto& value : solution.values) {
            if (value.quantity != sought)
                continue;
            // A mistake that leaves this value as it should be does not explain it.
            if (withinTolerance(*correct, shownValue(value.quantity, value.value), exercise.type, method))
                continue;
            const bool named = std::any_of(recognised.begin(), recognised.end(),
                [&](const RecognisedMistake& m) { return m.explanation == solution.explanation; });
            if (!named && withinTolerance(value, answer, exercise.type, method))
                recognised.push_back({solution.pattern, solution.explanation});
        }
    }
    return recognised;
}

} // namespace reittora::exercises
