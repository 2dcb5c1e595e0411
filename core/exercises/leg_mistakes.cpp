/*
 * Works a leg exercise again once for each typical mistake and collects the values a student
 * making that mistake would arrive at. Most mistakes are a change to a copy of the given values,
 * after which the whole chain is solved anew; others spoil a value in the middle and run only the
 * rest of the chain from there. A mistake whose chain cannot be solved is dropped without notice.
 * The checks for what the exercise gives come first throughout, because the short readers of given
 * and found values do not test for a missing one.
 */
#include "leg_mistakes.h"

#include "compass_angles.h"
#include "leg_calculation.h"
#include "leg_errors.h"
#include "leg_exercise.h"
#include "leg_text.h"
#include "leg_time.h"
#include "number_format.h"
#include "triangle_mistakes.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace reittora::exercises {

namespace {

using Q = LegQuantity;
using Values = std::vector<ExerciseValue>;

// The exercise's input as a copy that a mistake may change freely; the exercise itself is never
// touched.
struct LegGiven {
    Values values;
    std::optional<DeviationCard> card;
};

// Made for one exercise and one call of all(). It keeps a reference, so the exercise must outlive
// it.
class LegMistakes {
public:
    explicit LegMistakes(const Exercise& exercise)
        : exercise_(exercise)
        , plan_(exercise.type == ExerciseType::Ohjaus)
    {
    }

    // The order of the calls is the order of the mistakes in the result. A second call would start
    // from a list already moved away.
    std::vector<MistakenSolution> all()
    {
        if (has(Q::Vs))
            add(MistakePattern::ReversedCurrent, rerun([](LegGiven& leg) { turnRound(leg, Q::Vs); }));
        if (plan_ && has(Q::Vs))
            add(MistakePattern::CorrectionWrongSide, correctionWrongSide());
        // With a variation of 0 the changed sign would give the right values back and call them a
        // mistake.
        if (has(Q::Variation) && given(Q::Variation) != 0)
            add(MistakePattern::VariationSign, rerun([](LegGiven& leg) { negate(leg, Q::Variation); }));
        deviationMistakes();
        if (has(Q::Wind)) {
            add(MistakePattern::LeewayWrongSide, rerun([](LegGiven& leg) { turnRound(leg, Q::Wind); }));
            if (plan_ && has(Q::Vs))
                add(MistakePattern::LeewayBeforeCurrent, leewayBeforeCurrent());
            // A wind is named by where it blows from, a current by where it sets. Taking each by
            // the other's rule turns both by 180°.
            if (has(Q::Vs))
                add(MistakePattern::WindCurrentSwapped, rerun([](LegGiven& leg) {
                    turnRound(leg, Q::Wind);
                    turnRound(leg, Q::Vs);
                }));
        }
        timeMistakes();
        if (has(Q::Vs))
            add(MistakePattern::CalculatorInRadians, inRadiansThroughTheChain());
        stepsLeftOut();
        // The list is a member, so without the move it would be copied.
        return std::move(mistakes_);
    }

private:
    bool has(LegQuantity quantity) const { return exercise_.givenValue(quantity) != nullptr; }
    // Must be called only after has() for the same quantity, as a missing value is a null pointer
    // here.
    double given(LegQuantity quantity) const { return exercise_.givenValue(quantity)->value; }
    // The same holds for sought values: the exercise must be solved and have this one among its
    // answers.
    double found(LegQuantity quantity) const { return exercise_.soughtValue(quantity)->value; }

    // Replaces the value where it is given and otherwise adds it, so a mistake can bring in a
    // quantity the exercise lacks.
    static void set(LegGiven& leg, LegQuantity quantity, double value)
    {
        for (auto& given : leg.values) {
            if (given.quantity == quantity) {
                given.value = value;
                return;
            }
        }
        leg.values.push_back({quantity, value});
    }

    static void remove(LegGiven& leg, LegQuantity quantity)
    {
        std::erase_if(leg.values, [&](const ExerciseValue& value) { return value.quantity == quantity; });
    }

    // A direction of 200° becomes 380° and wraps to 20°. When the quantity is not given, nothing
    // changes.
    static void turnRound(LegGiven& leg, LegQuantity quantity)
    {
        for (auto& given : leg.values) {
            if (given.quantity == quantity)
                given.value = wrapDegrees(given.value + 180);
        }
    }

    static void negate(LegGiven& leg, LegQuantity quantity)
    {
        for (auto& given : leg.values) {
            if (given.quantity == quantity)
                given.value = -given.value;
        }
    }

    // The chain run again on the exercise's values changed as the mistake changes them.
    std::optional<Values> rerun(const std::function<void(LegGiven&)>& change) const
    {
        // Both parts are copied afresh for each mistake, so one change cannot leak into the next.
        LegGiven leg{exercise_.given, exercise_.card};
        change(leg);
        try {
            return solveLeg(exercise_.type, leg.values, leg.card);
        } catch (const LegError&) {
            // The changed values may have no solution, such as a current too strong for the boat.
            // The empty result tells add() to leave the mistake out.
            return std::nullopt;
        }
    }

    // The plan's chain from a course through the water onwards: its headings.
    std::optional<Values> planFromWaterCourse(double svs) const
    {
        // SVS is put in the place of SPS and the current removed, so course over ground and course
        // through the water are one and only leeway, variation and deviation remain. Without
        // distance and departure no times are worked. Callers add the SVS itself.
        return rerun([&](LegGiven& leg) {
            set(leg, Q::Sps, svs);
            for (const Q quantity : {Q::Vs, Q::Vn, Q::Distance, Q::Departure})
                remove(leg, quantity);
        });
    }

    // The reverse's chain from a magnetic heading onwards.
    std::optional<Values> reverseFromMagnetic(double ms) const
    {
        // Cannot go through rerun: runLeg accepts only KS or TS as the start of a pohja leg.
        return reverseFrom(Q::Ms, ms, exercise_.given);
    }

    std::optional<Values> reverseFrom(LegQuantity start, double heading, const Values& values) const
    {
        // From the start on: no deviation, and the variation only from a magnetic heading.
        std::map<LegQuantity, double> numbers{{start, heading}};
        // Drops what the start already contains: every given heading, the deviation, and the
        // variation unless the start is MS. Left in, a correction would be applied a second time.
        for (const auto& value : values) {
            const bool isHeading = value.quantity == Q::Ks || value.quantity == Q::Ms || value.quantity == Q::Ts;
            const bool before = value.quantity == Q::Deviation || (value.quantity == Q::Variation && start != Q::Ms);
            if (!isHeading && !before)
                numbers.emplace(value.quantity, value.value);
        }
        try {
            // No card is passed, for the same reason as the deviation is dropped. legAnswers then
            // marks the values as for any pohja leg.
            return legAnswers(ExerciseType::Pohja, solveLegNumbers(LegRoad::Reverse, numbers, std::nullopt));
        } catch (const LegError&) {
            return std::nullopt;
        }
    }

    // An empty optional means the mistake could not be worked for this exercise, and nothing is
    // added.
    void add(MistakePattern pattern, std::optional<Values> values)
    {
        if (values)
            mistakes_.push_back({pattern, std::string(mistakeInfo(pattern).explanation), std::move(*values)});
    }

    // For explanations that carry the exercise's own numbers, where the pattern's fixed text would
    // not do.
    void addExplained(MistakePattern pattern, std::string explanation, std::optional<Values> values)
    {
        if (values)
            mistakes_.push_back({pattern, std::move(explanation), std::move(*values)});
    }

    void addLeftOut(std::string_view step, std::optional<Values> values)
    {
        if (values)
            mistakes_.push_back({MistakePattern::StepLeftOut, stepLeftOutExplanation(step), std::move(*values)});
    }

    // The correction angle turned to the other side of the course, then the chain on.
    std::optional<Values> correctionWrongSide() const
    {
        // SVS is mirrored in SPS: with SPS 5° and SVS 350° the correction is 15° to the left, and
        // 2 * 5 - 350 = -340 wraps to 20°, 15° to the right.
        const double svs = wrapDegrees(2 * given(Q::Sps) - found(Q::Svs));
        auto values = planFromWaterCourse(svs);
        // The chain started from this SVS, so it is put in front of the headings that follow from
        // it.
        if (values)
            values->insert(values->begin(), {Q::Svs, svs});
        return values;
    }

    void deviationMistakes()
    {
        const ExerciseValue* ks = exercise_.soughtValue(Q::Ks);
        const ExerciseValue* ms = exercise_.soughtValue(Q::Ms);
        // The plan ends with KS, so a wrong deviation spoils that one value and no chain has to be
        // run again.
        if (plan_ && ks && ms) {
            // The deviation the chain used, MS = KS + eks.
            const double deviation = turnBetween(ks->value, ms->value);
            // With MS 100° and KS 97° the deviation is +3°. The right step is 100 - 3; the wrong
            // sign gives 103°.
            add(MistakePattern::DeviationSign, Values{{Q::Ks, wrapDegrees(ms->value + deviation)}});
            // The two headings give two solutions under the same pattern, since a student may have
            // used either.
            if (exercise_.card) {
                // Read for the chart's course or the true heading instead of the compass heading.
                for (const double heading : {given(Q::Sps), found(Q::Ts)})
                    add(MistakePattern::DeviationWrongHeading,
                        Values{{Q::Ks, wrapDegrees(ms->value - exercise_.card->deviationAt(heading))}});
                // The card is entered with the magnetic heading as if it were the compass heading.
                add(MistakePattern::DeviationWrongColumn,
                    Values{{Q::Ks, wrapDegrees(ms->value - exercise_.card->deviationAt(ms->value))}});
            }
        }
        // In the reverse the deviation is the first step, so the wrong MS has to be carried
        // through the rest of the chain.
        if (!plan_ && has(Q::Ks) && ms) {
            const double compass = given(Q::Ks);
            const double deviation = turnBetween(compass, ms->value);
            // With KS 100° and MS 103° the deviation is +3° and the wrong sign gives MS 97°. The
            // chain goes on from there.
            add(MistakePattern::DeviationSign, withFirst(Q::Ms, reverseFromMagnetic(wrapDegrees(compass - deviation)),
                                                   wrapDegrees(compass - deviation)));
            if (exercise_.card) {
                // The compass heading looked up in the card's MS column.
                const double misread = exercise_.card->deviationAt(exercise_.card->compassHeadingFor(compass));
                add(MistakePattern::DeviationWrongColumn,
                    withFirst(Q::Ms, reverseFromMagnetic(wrapDegrees(compass + misread)), wrapDegrees(compass + misread)));
            }
        }
    }

    // Puts the value a chain was started from ahead of the chain's results. An empty chain stays
    // empty, so the mistake is dropped whole.
    static std::optional<Values> withFirst(LegQuantity quantity, std::optional<Values> values, double value)
    {
        if (values)
            values->insert(values->begin(), {quantity, value});
        return values;
    }

    // The leeway laid off the course over ground first, the current's
    // correction then worked for that course.
    std::optional<Values> leewayBeforeCurrent() const
    {
        try {
            // First step: the leeway alone, laid off from SPS. With current, variation and times
            // removed, TS is the course after leeway.
            LegGiven leeway{exercise_.given, std::nullopt};
            for (const Q quantity : {Q::Vs, Q::Vn, Q::Variation, Q::Deviation, Q::Distance, Q::Departure})
                remove(leeway, quantity);
            const auto shifted = runLeg(ExerciseType::Ohjaus, leeway.values, std::nullopt).valueOf(Q::Ts);
            // Second step: that course takes the place of SPS and only the current is worked,
            // which gives the SVS of this mistake.
            LegGiven current{exercise_.given, std::nullopt};
            set(current, Q::Sps, *shifted);
            for (const Q quantity : {Q::Leeway, Q::Wind, Q::Variation, Q::Deviation, Q::Distance, Q::Departure})
                remove(current, quantity);
            const auto svs = runLeg(ExerciseType::Ohjaus, current.values, std::nullopt).valueOf(Q::Svs);
            // Third step: the SVS goes in as the course with current and leeway both removed, as
            // they are already in it. Variation and deviation, from the card if there is one,
            // still follow.
            auto values = rerun([&](LegGiven& leg) {
                set(leg, Q::Sps, *svs);
                for (const Q quantity : {Q::Vs, Q::Vn, Q::Leeway, Q::Wind, Q::Distance, Q::Departure})
                    remove(leg, quantity);
            });
            return values;
        } catch (const LegError&) {
            return std::nullopt;
        }
    }

    void timeMistakes()
    {
        const ExerciseValue* nps = exercise_.soughtValue(Q::Nps);
        const float nvs = static_cast<float>(given(Q::Nvs));
        if (has(Q::Distance) && nps) {
            const double distance = given(Q::Distance);
            // Stays empty when the running time cannot be worked. withArrival turns that into no
            // result, and add() then skips the mistake.
            Values fromNvs;
            try {
                fromNvs.push_back({Q::RunningTime, static_cast<double>(runningMinutes(distance, nvs))});
            } catch (const LegError&) {
            }
            add(MistakePattern::TimeFromNvs, withArrival(fromNvs));
            // 2,71 h written 2 h 71 min.
            const double hours = distance / shownValue(Q::Nps, nps->value);
            const double whole = std::floor(hours);
            // For 2,71 h the whole part is 2 and the misread time 2 * 60 + 71 = 191 minutes, where
            // the right one is 163. The hours come from NPS as shown, the number the student
            // divides by.
            const double misread = whole * 60 + std::round((hours - whole) * 100);
            const int minutes = static_cast<int>(std::lround(hours * 60));
            // The whole hours are taken off again to show the minutes as the student wrote them:
            // 191 - 120 = 71.
            addExplained(MistakePattern::DecimalHoursAsMinutes,
                "Näyttää siltä, että tunnin desimaalit on luettu minuuteiksi: " + formatDecimals(hours, 2, ',')
                    + " h = " + durationText(minutes) + ", ei " + formatInt(static_cast<int>(whole)) + " h "
                    + formatInt(static_cast<int>(misread - whole * 60)) + " min.",
                withArrival({{Q::RunningTime, misread}}));
        }
        // With an elapsed time the same speed mix-up shows in the distance made good instead of in
        // the running time.
        if (has(Q::Elapsed) && nps) {
            const double elapsed = given(Q::Elapsed);
            add(MistakePattern::TimeFromNvs, Values{{Q::DistanceMadeGood, distanceMadeGood(nvs, elapsed)}});
            // 0 h 45 min worked as 0,45 h.
            const double whole = std::floor(elapsed / 60);
            // For 105 minutes the whole part is 1 and the rest 45 / 100, so 1,45 h. Multiplied by
            // 60 below that is 87 minutes, as distanceMadeGood takes minutes.
            const double misreadHours = whole + (elapsed - whole * 60) / 100;
            addExplained(MistakePattern::MinutesAsDecimalHours,
                "Näyttää siltä, että minuutit on luettu tunnin desimaaleiksi: " + durationText(static_cast<int>(elapsed))
                    + " on " + formatDecimals(elapsed / 60, 2, ',') + " h, ei " + formatDecimals(misreadHours, 2, ',')
                    + " h.",
                Values{{Q::DistanceMadeGood,
                    distanceMadeGood(static_cast<float>(shownValue(Q::Nps, nps->value)), misreadHours * 60)}});
        }
    }

    // The arrival the running time gives, after it.
    std::optional<Values> withArrival(Values values) const
    {
        // The running time must be the first value. Nothing in gives nothing out.
        if (values.empty())
            return std::nullopt;
        if (has(Q::Departure)) {
            // The days are worked from the wrong running time too, since it may end on another day
            // than the right one.
            const ClockArrival arrival = arrivalAfter(given(Q::Departure), static_cast<int>(values.front().value));
            values.push_back({Q::Arrival, static_cast<double>(arrival.minutes), true, arrival.days});
        }
        return values;
    }

    std::optional<Values> inRadiansThroughTheChain() const
    {
        const auto triangle = legTriangleExercise(exercise_);
        if (!triangle)
            return std::nullopt;
        auto values = inRadians(*triangle);
        if (!values)
            return std::nullopt;
        // In the reverse the triangle comes after the headings, so its SVS is right and the slip
        // reaches only the triangle's own results.
        if (!plan_)
            return values;
        // In the plan the headings follow from the triangle. This counts on inRadians putting the
        // SVS first.
        auto chain = planFromWaterCourse(values->front().value);
        if (!chain)
            return std::nullopt;
        values->insert(values->end(), chain->begin(), chain->end());
        return values;
    }

    void stepsLeftOut()
    {
        if (has(Q::Vs)) {
            // Direction and speed of the current go together; either alone describes no current.
            auto values = rerun([](LegGiven& leg) {
                remove(leg, Q::Vs);
                remove(leg, Q::Vn);
            });
            // Without the current the ground track is the water track.
            if (values) {
                // The speeds are equal as well, so the given NVS stands as NPS.
                values->push_back({Q::Nps, given(Q::Nvs)});
                // In the reverse SVS is found before the current comes in, so the right SVS serves
                // as the mistaken SPS.
                if (!plan_)
                    values->push_back({Q::Sps, found(Q::Svs)});
            }
            addLeftOut("virta", std::move(values));
        }
        // The wind only tells which side the leeway falls on, so it goes out with it.
        if (has(Q::Wind))
            addLeftOut("sorto", rerun([](LegGiven& leg) {
                remove(leg, Q::Leeway);
                remove(leg, Q::Wind);
            }));
        // Set to 0 and not removed, so the chain still has a variation, one that turns nothing. A
        // variation of 0 is passed over, as leaving it out changes no answer.
        if (has(Q::Variation) && given(Q::Variation) != 0)
            addLeftOut("eranto", rerun([](LegGiven& leg) { set(leg, Q::Variation, 0); }));
        // The card is taken away and a deviation of 0 put in its place, added if the exercise had
        // only the card.
        if (exercise_.card || (has(Q::Deviation) && given(Q::Deviation) != 0))
            addLeftOut("eksymä", rerun([](LegGiven& leg) {
                leg.card.reset();
                set(leg, Q::Deviation, 0);
            }));
    }

    const Exercise& exercise_;
    // True for ohjaus. It decides whether a wrong value is carried towards the compass or towards
    // the course over ground.
    const bool plan_;
    std::vector<MistakenSolution> mistakes_;
};

} // namespace

// Expects a solved leg exercise, ohjaus or pohja. The object lives only for this call, so its
// reference to the exercise holds throughout.
std::vector<MistakenSolution> legMistakes(const Exercise& exercise)
{
    return LegMistakes(exercise).all();
}

} // namespace reittora::exercises
