/*
 * Names the mistake behind wrong answers by making the mistakes on purpose.
 * positionMistakenSolutions solves the exercise again once for each mistake, keeps the results
 * that differ noticeably from the right ones and words an explanation from the exercise's own
 * numbers. explainingPositionMistakes then keeps those whose values agree with everything the
 * student answered. The helpers ahead of them build the Finnish sentences from the given data.
 */
#include "position_judging.h"

#include "angles.h"
#include "compass_angles.h"
#include "distance_off.h"
#include "fix.h"
#include "ground_track.h"
#include "leg_errors.h"
#include "position_solution.h"
#include "position_text.h"
#include "practice_area.h"
#include "worked_step_text.h"

#include <algorithm>
#include <cmath>

namespace reittora::exercises {

namespace {

using M = PositionMistake;

// Indexed by the numeric value of PositionMistake, so the order must be the enum's. The assertion
// below compares only the lengths: two names swapped would still compile and label the wrong
// mistakes.
constexpr std::string_view MistakeNames[] = {
    "eksymä suuntiman kohdalta",
    "erannon etumerkki",
    "eksymän etumerkki",
    "keulakulma väärälle puolelle",
    "keulakulma kompassisuunnasta",
    "kulman kaksinkertaistus sorrossa",
    "sijoittajaa ei siirretty",
    "siirto veden suhteen",
    "linjan vastasuunta",
    "matka pituusasteikolta",
};

static_assert(std::size(MistakeNames) == std::size(AllPositionMistakes));

// "+3°", "−2°": a correction inside a sentence.
std::string signedText(double degrees)
{
    return workValueText({"", degrees, WorkUnit::Correction});
}

std::string degreesText(double degrees)
{
    return workValueText({"", degrees, WorkUnit::Angle});
}

// The deviation of the heading as the exercise gives it: from the card or as such.
double headingDeviation(const PositionGiven& given)
{
    // A card takes precedence over a deviation given as a number; with neither the deviation
    // counts as 0.
    return given.card ? given.card->deviationAt(given.heading) : given.deviation.value_or(0);
}

// The sum the student should have written, for the sign mistakes.
std::string correctionFormula(PositionExerciseType type, const PositionGiven& given)
{
    // The direction of the sum depends on the type. Going from true to compass both corrections
    // are subtracted: TS 056°, er +8° and eks +3° give KS 045°. The other way they are added.
    switch (type) {
    case PositionExerciseType::CourseDistance: return "KS = TS − er − eks";
    case PositionExerciseType::TransitCheck:
    case PositionExerciseType::CardFromTransits: return "linjan ms = linjan ts − er, eks = linjan ms − ks";
    case PositionExerciseType::CrossBearing:
    case PositionExerciseType::RunningFix:
        // The formula for the hand-bearing compass has variation alone. For the steering compass
        // it writes eks(KS), since the deviation belongs to the boat's heading and not to the
        // bearing taken.
        if (given.compass == BearingCompass::HandBearing)
            return "ts = ms + er";
        return "ts = ks + eks(KS) + er";
    case PositionExerciseType::BowAngles:
    case PositionExerciseType::Reckoning: break;
    }
    return "TS = KS + eks + er";
}

// The deviation the exercise's answers rest on, for the deviation's sign.
double deviationInUse(const PositionExercise& exercise)
{
    // A sought deviation holds the right answer, so it goes before the given data. Where several
    // are sought, the first is returned.
    for (const auto& value : exercise.sought) {
        if (value.kind == AnswerKind::Deviation)
            return value.value;
    }
    return headingDeviation(exercise.given);
}

std::string mistakenValuesText(const std::vector<PositionSought>& values)
{
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : ", ") + value.name + " " + soughtText(value);
    return text;
}

std::string explanation(PositionMistake mistake, const PositionExercise& exercise,
    const std::vector<PositionSought>& mistaken)
{
    const PositionGiven& given = exercise.given;
    // Built ahead of the switch because each sentence below ends with it: the values this mistake
    // leads to, which the student can compare with their own.
    const std::string gives = " Näin saadaan " + mistakenValuesText(mistaken) + ".";
    switch (mistake) {
    // Needs a card and a first sighting. The card is read twice, at the bearing as the student did
    // and at the heading as is right, so the sentence can set the two deviations side by side.
    case M::DeviationAtBearing: {
        const double bearing = given.sightings.at(0).bearing;
        return "Näyttää siltä, että eksymä on luettu taulukosta suuntiman " + bearingText(bearing) + " kohdalta ("
            + signedText(given.card->deviationAt(bearing)) + "): ohjauskompassilla otetun suuntiman eksymä on "
            + "veneen kompassisuunnan KS " + bearingText(given.heading) + " eksymä ("
            + signedText(headingDeviation(given)) + ")." + gives;
    }
    case M::VariationSign:
        return "Näyttää siltä, että erannon etumerkki on väärin: eranto on " + correctionText(given.variation)
            + ", itäinen positiivinen, ja " + correctionFormula(exercise.type, given) + "." + gives;
    case M::DeviationSign:
        // With transits the deviation is the result of a subtraction, so its sign turns when the
        // terms change places: linjan ms 050° less ks 047° is +3°, the other way round −3°.
        if (!given.transits.empty())
            return "Näyttää siltä, että eksymä on laskettu väärin päin, ks − linjan ms: eksymä on linjan "
                   "magneettisen suunnan ja kompassin lukeman erotus, eks = linjan ms − ks, itäinen positiivinen."
                + gives;
        return "Näyttää siltä, että eksymän etumerkki on väärin: eksymä on "
            + correctionText(deviationInUse(exercise)) + ", itäinen positiivinen, ja "
            + correctionFormula(exercise.type, given) + "." + gives;
    case M::BowAngleWrongSide: {
        // In this case a sighting's bearing field holds the angle from the bow, and the second
        // sighting's is quoted. With TS 040° and an angle of 60° the bearing is 100° to starboard
        // but 340° to port.
        const double angle = given.sightings.at(1).bearing;
        const bool starboard = given.side == BowSide::Starboard;
        return "Näyttää siltä, että keulakulma " + degreesText(angle) + " on otettu väärälle puolelle: kohde on "
            + (starboard ? "oikealla, joten suuntima on TS + " : "vasemmalla, joten suuntima on TS − ")
            + degreesText(angle) + "." + gives;
    }
    case M::BowAngleFromCompass:
        // The right TS is worked out here for the sentence: KS 045°, eks +3° and er +8° give 056°,
        // where the student added the angle to 045°.
        return "Näyttää siltä, että keulakulma on lisätty kompassisuuntaan KS " + bearingText(given.heading)
            + ": suuntima saadaan tosisuunnasta TS " + bearingText(given.heading + headingDeviation(given)
                + given.variation) + ", TS = KS + eks + er." + gives;
    case M::DoublingDespiteLeeway: {
        const Sighting& first = given.sightings.at(0);
        const Sighting& second = given.sightings.at(1);
        // Times are in minutes and speed in miles an hour: 6 knots from minute 10 to minute 30 is
        // 6 · 20 / 60 = 2,0 M. That run equals the distance off only when the doubled angles are
        // measured from the track itself.
        return "Näyttää siltä, että etäisyydeksi on otettu kuljettu matka "
            + milesText(given.speed * (second.time - first.time) / 60) + ", koska keulakulma kaksinkertaistui ("
            + degreesText(first.bearing) + " → " + degreesText(second.bearing) + "): sorto "
            + degreesText(std::fabs(given.leeway))
            + " kääntää kulun keulasuunnasta, joten kulmat mitataan kulkusuunnasta eikä sääntö päde." + gives;
    }
    case M::RunNotApplied:
        // The interval is shown in whole minutes; the cast drops any fraction.
        return "Näyttää siltä, että ensimmäistä sijoittajaa ei ole siirretty: se siirretään havaintojen "
               "välillä (" + std::to_string(static_cast<int>(given.sightings.at(1).time - given.sightings.at(0).time))
            + " min) pohjan suhteen kuljetun matkan verran kulkusuuntaan." + gives;
    case M::RunThroughWater:
        return "Näyttää siltä, että sijoittaja on siirretty kulun veden suhteen mukaan (SVS "
            + bearingText(given.course) + "): virta vie venettä, joten sijoittaja siirretään kulun pohjan "
            + "suhteen mukaan (SPS ja NPS virtakolmiosta)." + gives;
    case M::TransitReciprocal:
        return "Näyttää siltä, että linjan suunta on otettu kartalta sellaisenaan, vaikka merkit ovat perässä: "
               "veneestä katsottuna linjan suunta on kartan suunnan vastasuunta (± 180°)." + gives;
    case M::LongitudeScale:
        // A minute of longitude shrinks with the cosine of the latitude. At 60° that is 0.5, so it
        // is about 0,5 M and a distance read from that scale comes out about double.
        return "Näyttää siltä, että matka on mitattu kartan pituusasteikolta: matka mitataan leveysasteikolta, "
               "jossa 1' = 1 M; leveydellä " + latitudeText(given.from.value().latitude)
            + " pituusminuutti on vain noin " + milesText(std::cos(toRadians(given.from.value().latitude))) + "."
            + gives;
    }
    // Reached only by a value outside the enum, since each case above returns.
    return {};
}

} // namespace

std::string_view positionMistakeName(PositionMistake mistake)
{
    return MistakeNames[static_cast<int>(mistake)];
}

std::vector<PositionMistakenSolution> positionMistakenSolutions(const PositionExercise& exercise)
{
    std::vector<PositionMistakenSolution> solutions;
    for (const PositionMistake mistake : AllPositionMistakes) {
        std::vector<PositionSought> values;
        try {
            // The same given data with one thing done wrong. The values are compared with
            // exercise.sought by index below, so both must be in the same order.
            values = solvePositionExercise(exercise.type, exercise.given, mistake).values;
        } catch (const FixError&) {
            // A mistake that leaves the exercise without a solution cannot be named, so it is
            // passed over and the next is tried. Exceptions other than these three kinds go on to
            // the caller.
            continue;
        } catch (const PositionError&) {
            continue;
        } catch (const LegError&) {
            continue;
        }
        // Only a mistake that shows in some answer can be named.
        bool shows = false;
        // The tighter bound is used whatever the student's method. With 1,0 M right and 1,15 M
        // mistaken the mistake is kept; a plotted answer of 1,3 M is then 0,3 M wrong but within
        // 0,2 M of the mistaken value, so it can be explained.
        for (std::size_t i = 0; i < values.size() && i < exercise.sought.size(); ++i)
            shows = shows
                || positionDifference(exercise.sought[i], values[i])
                    > positionTolerance(values[i].kind, Method::Laskien);
        // The explanation is worded only for a mistake that shows, as its case may need data other
        // exercises lack. A braced list is evaluated left to right, so the text is finished before
        // the values are moved.
        if (shows)
            solutions.push_back({mistake, explanation(mistake, exercise, values), std::move(values)});
    }
    return solutions;
}

std::vector<RecognisedPositionMistake> explainingPositionMistakes(
    const PositionExercise& exercise, const std::vector<PositionSought>& answered, Method method)
{
    std::vector<RecognisedPositionMistake> recognised;
    // The same bound and slack as in judgePositionAnswers. If they differed, an answer judged
    // wrong there could pass as right here and go unexplained.
    const auto within = [&](const PositionSought& expected, const PositionSought& answer) {
        return positionDifference(expected, answer) <= positionTolerance(expected.kind, method) + 1e-9;
    };
    const auto correctFor = [&](const PositionSought& answer) { return exercise.soughtKeyed(answer.key); };
    // An answer under a key the exercise does not seek has no right value to compare with and does
    // not count as wrong.
    const bool someWrong = std::any_of(answered.begin(), answered.end(), [&](const PositionSought& answer) {
        const PositionSought* correct = correctFor(answer);
        return correct && !within(*correct, answer);
    });
    if (!someWrong)
        return recognised;
    for (const auto& solution : positionMistakenSolutions(exercise)) {
        // Right answers are tested as well: a mistake that would also have spoiled a distance the
        // student has right is ruled out, even if it fits the wrong direction.
        const bool explains = std::all_of(answered.begin(), answered.end(), [&](const PositionSought& answer) {
            for (const auto& value : solution.values) {
                if (value.key == answer.key)
                    return within(value, answer);
            }
            // A solution without a value for the answered key cannot explain that answer.
            return false;
        });
        if (explains)
            recognised.push_back({solution.mistake, solution.explanation});
    }
    return recognised;
}

} // namespace reittora::exercises
