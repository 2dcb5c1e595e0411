/*
 * Names the likely mistake behind a wrong answer by comparing it with solutions that each contain
 * one mistake. mistakenSolutions takes the candidates from the leg or the triangle, by the
 * exercise's type, and drops those that do not show in a sought value. explainingMistakes keeps
 * the ones whose results match the answers, and mistakesText turns these into the student's text.
 * Names and explanations stand in a table indexed by the pattern's enum value, so the enum and the
 * table must change together.
 */
#include "mistakes.h"

#include "leg_mistakes.h"
#include "triangle_mistakes.h"

#include <algorithm>
#include <iterator>

namespace reittora::exercises {

namespace {

// The rows follow the order of MistakePattern, because mistakeInfo uses the enum value as the
// index: a row out of place would give the student another mistake's explanation.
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
    {MistakePattern::VectorsSwapped, "vektorit sekaisin",
        "Näyttää siltä, että kulku veden suhteen ja kulku pohjan suhteen ovat menneet sekaisin: virta = kulku "
        "pohjan suhteen − kulku veden suhteen."},
    {MistakePattern::MinutesAsDecimalHours, "minuutit tunnin desimaaleina",
        "Näyttää siltä, että minuutit on luettu tunnin desimaaleiksi: 45 min on 45 / 60 = 0,75 h, ei 0,45 h."},
};

// Stops the build when a row is missing or left over. It compares the count alone and does not
// notice two rows swapped, and a pattern added to the end of the enum must replace the last one
// named here.
static_assert(std::size(Mistakes) == static_cast<std::size_t>(MistakePattern::MinutesAsDecimalHours) + 1);

// The value the mistaken solution gives for the quantity; the right one where
// the mistake leaves it as it is. A later value of the same quantity stands
// for an earlier one.
ExerciseValue mistakenValue(const MistakenSolution& solution, const ExerciseValue& correct)
{
    ExerciseValue found = correct;
    for (const auto& value : solution.values) {
        if (value.quantity == correct.quantity)
            found = value;
    }
    return found;
}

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
        // Returning false keeps the solution, and one sought value outside the tolerance is enough
        // for that. Quantities that are not sought are passed over, so a mistake that shows only
        // in intermediate values is removed.
        for (const auto& value : solution.values) {
            const ExerciseValue* correct = exercise.soughtValue(value.quantity);
            // The mistaken value is compared as it would be shown, and with the tolerance of
            // Method::Laskien whatever method the student uses, so the list depends on the
            // exercise alone.
            if (correct
                && !withinTolerance(*correct, shownValue(value.quantity, value.value), exercise.type, Method::Laskien))
                return false;
        }
        return true;
    });
    return solutions;
}

std::vector<RecognisedMistake> explainingMistakes(
    const Exercise& exercise, const std::vector<AnsweredValue>& answered, Method method)
{
    std::vector<RecognisedMistake> recognised;
    // An answer for a quantity the exercise does not seek counts as neither right nor wrong.
    const auto wrong = [&](const AnsweredValue& answer) {
        const ExerciseValue* correct = exercise.soughtValue(answer.quantity);
        return correct && !withinTolerance(*correct, answer.value, exercise.type, method);
    };
    // With no wrong answer the mistaken solutions need not be worked out. The empty list looks the
    // same as that of a wrong answer nothing explains, and mistakesText gives
    // UnexplainedMistakeText for both, so a caller has to tell the two apart before asking for the
    // text.
    if (std::none_of(answered.begin(), answered.end(), wrong))
        return recognised;
    for (const auto& solution : mistakenSolutions(exercise)) {
        // Right answers have to fit as well. Say the right values are 50 and 60, the mistake gives
        // 70 and 80, and the tolerance is a few units: answers of 70 and 80 are explained, but 70
        // and 60 are not, since the mistake would have changed the second one too.
        const bool explains = std::all_of(answered.begin(), answered.end(), [&](const AnsweredValue& answer) {
            const ExerciseValue* correct = exercise.soughtValue(answer.quantity);
            return !correct
                || withinTolerance(mistakenValue(solution, *correct), answer.value, exercise.type, method);
        });
        // Compared by text and not by pattern, because several StepLeftOut solutions share the
        // pattern while each names its own step.
        const bool named = std::any_of(recognised.begin(), recognised.end(),
            [&](const RecognisedMistake& m) { return m.explanation == solution.explanation; });
        if (explains && !named)
            recognised.push_back({solution.pattern, solution.explanation});
    }
    return recognised;
}

std::string mistakesText(const std::vector<RecognisedMistake>& mistakes)
{
    std::vector<std::string> explanations;
    for (const auto& mistake : mistakes)
        explanations.push_back(mistake.explanation);
    return joinedExplanations(explanations);
}

std::string joinedExplanations(std::span<const std::string> explanations)
{
    if (explanations.empty())
        return std::string(UnexplainedMistakeText);
    std::string text;
    for (const auto& explanation : explanations) {
        // The first explanation opens the text and keeps its capital; the later ones continue the
        // sentence after "tai".
        if (text.empty()) {
            text = explanation;
            continue;
        }
        std::string next = explanation;
        // Only ASCII capitals are lowered, by their distance from 'A': "Näyttää" becomes
        // "näyttää". The first byte of a UTF-8 letter such as Ä lies outside A to Z, so that
        // letter stays as it is.
        if (!next.empty() && next.front() >= 'A' && next.front() <= 'Z')
            next.front() = static_cast<char>(next.front() - 'A' + 'a');
        text += "\ntai " + next;
    }
    return text;
}

} // namespace reittora::exercises
