/*
 * Works out a leg as a list of found values together with the steps of the written solution.
 * planLeg goes from the course over ground back to the headings, reverseLeg from a heading out to
 * the ground, and the other two functions find the current itself. Each makes a LegBuilder, feeds
 * it in the order the solution is to be read and ends with take(). Where there is a triangle to
 * solve, the values go through a SolverState as floats, and the solver's failures come out as
 * LegError.
 */
#include "leg_chain.h"

#include "box_texts.h"
#include "compass_angles.h"
#include "leg_errors.h"
#include "leg_time.h"
#include "solver.h"

#include <cmath>
#include <variant>

namespace reittora {

namespace {

// Wind this near the heading's line, ahead or astern, gives no leeway.
constexpr double WindAxisSlack = 0.05;

constexpr std::string_view LeewayUndecidedMessage = "Tuuli lähes vastaan tai myötään: sorto ei määräydy";

// Which way the wind sets a heading: +1 clockwise (the wind to port), -1
// anticlockwise (to starboard), 0 with the wind ahead or astern.
int leewayTurn(double heading, double windFrom)
{
    // The wind's bearing clockwise from the bow: heading 350 with the wind from 20 gives -330,
    // wrapped to 30, so the wind is to starboard and the answer is -1.
    const double relative = wrapDegrees(windFrom - heading);
    // A wind almost ahead can wrap to either end of the circle, 0.03 or 359.97, so both ends are
    // tested.
    if (relative <= WindAxisSlack || relative >= 360 - WindAxisSlack || std::fabs(relative - 180) <= WindAxisSlack)
        return 0;
    return relative > 180 ? 1 : -1;
}

// Builds a result's values and steps in the order they are found.
class LegBuilder {
public:
    // The road is set before any step is added, since correction() reads it to choose the sign.
    explicit LegBuilder(LegRoad road) { result_.road = road; }

    // A value the result lists and the solution writes.
    void found(StepGroup group, LegQuantity quantity, double value, int days = 0)
    {
        // Goes into both lists, so that valueOf() finds it later; step() writes to the steps
        // alone.
        result_.values.push_back({quantity, value, days});
        result_.steps.push_back({StepKind::Value, group, quantity, value, 0, days, true, {}});
    }

    // A value the solution writes: given, or found and listed elsewhere.
    void step(StepGroup group, LegQuantity quantity, double value)
    {
        result_.steps.push_back({StepKind::Value, group, quantity, value, 0, 0, false, {}});
    }

    // A speed found as a distance over a time, which the solution writes as such.
    void foundSpeed(StepGroup group, LegQuantity quantity, double distance, double minutes)
    {
        // Miles over minutes made into knots: 3 M in 90 min is 3 * 60 / 90 = 2 kn. The minutes
        // must not be zero.
        const double speed = distance * 60 / minutes;
        result_.values.push_back({quantity, speed, 0});
        result_.steps.push_back({StepKind::Speed, group, quantity, speed, 0, 0, true, {}, distance, minutes});
    }

    void correction(LegQuantity quantity, double own)
    {
        // The plan works from the water back to the compass and so takes a correction off: a
        // variation of +6 is kept as own 6, applied -6. This only records it; the caller turns the
        // heading itself.
        const double applied = result_.road == LegRoad::Plan ? -own : own;
        result_.steps.push_back({StepKind::Correction, StepGroup::Headings, quantity, own, applied, 0, false, {}});
    }

    void note(StepGroup group, std::string_view text)
    {
        // A note has no quantity or value, so Ts and the zeros just fill the fields before the
        // text.
        result_.steps.push_back({StepKind::Note, group, LegQuantity::Ts, 0, 0, 0, false, std::string(text)});
    }

    // Call it once the state holds the solver's answers as well as the given values.
    void triangle(const SolverState& state) { result_.triangle = SolvedTriangle{state.Laskenta, state}; }

    // Moves the result out, so it must be the last call on a builder.
    LegResult take() { return std::move(result_); }

private:
    LegResult result_;
};

// The solver's routine on the state, its failure in the error box's words.
void solve(void (*routine)(SolverState&), SolverState& state)
{
    // The routine leaves its answers in the state, where the callers read them. Only SolverError
    // is reworded; other exceptions pass through.
    try {
        routine(state);
    } catch (const SolverError& error) {
        throw LegError(errorBoxText(error.what()));
    }
}

// The heading steered for a wanted course through the water: the one whose
// leeway gives that course. Near the wind's line there may be none or two.
double headingForWaterCourse(double waterCourse, const WindGiven& wind, LegBuilder& leg)
{
    // Returning early also keeps out the no-leeway note, which a wind on the heading's line would
    // otherwise add though there was no leeway to lose.
    if (wind.leeway == 0) {
        leg.correction(LegQuantity::Leeway, 0);
        return waterCourse;
    }
    int fitting = 0;
    double heading = 0;
    int turn = 0;
    // The side the wind sets the boat to depends on the heading still sought, so each side is
    // assumed in turn and kept only if its heading agrees. With water course 90, wind from 0 and
    // leeway 5, the clockwise trial gives 85, which has the wind to port and fits; 95 and 90 also
    // have it to port, so their trials fail.
    for (const int candidateTurn : {1, -1, 0}) {
        const double candidate = wrapDegrees(waterCourse - candidateTurn * wind.leeway);
        if (leewayTurn(candidate, wind.from) == candidateTurn) {
            ++fitting;
            heading = candidate;
            turn = candidateTurn;
        }
    }
    // With leeway 5 and the wind from 0, course 2 fits no trial (357, 7 or 2); with the wind from
    // 180, both 357 and 7 fit. Neither leaves one heading to steer, so it is an error and not a
    // pick.
    if (fitting != 1)
        throw LegError(std::string(LeewayUndecidedMessage));
    leg.correction(LegQuantity::Leeway, turn * wind.leeway);
    if (turn == 0)
        leg.note(StepGroup::Headings, NoLeewayNote);
    return heading;
}

// The course through the water the leeway gives a heading steered.
double waterCourseOfHeading(double heading, const WindGiven& wind, LegBuilder& leg)
{
    // The heading is known here, so one look at the wind settles the side and no trials are
    // needed.
    const int turn = leewayTurn(heading, wind.from);
    leg.correction(LegQuantity::Leeway, turn * wind.leeway);
    if (turn == 0 && wind.leeway != 0)
        leg.note(StepGroup::Headings, NoLeewayNote);
    return wrapDegrees(heading + turn * wind.leeway);
}

// The running time over the distance and the arrival after the departure.
void addRunningTime(const PassageGiven& passage, float groundSpeed, LegBuilder& leg)
{
    leg.step(StepGroup::Time, LegQuantity::Distance, passage.distance);
    leg.step(StepGroup::Time, LegQuantity::Nps, groundSpeed);
    // The arrival is counted from the same whole minutes that are listed as the running time, so
    // the two agree.
    const int minutes = runningMinutes(passage.distance, groundSpeed);
    leg.found(StepGroup::Time, LegQuantity::RunningTime, minutes);
    if (passage.departure) {
        leg.step(StepGroup::Time, LegQuantity::Departure, *passage.departure);
        const ClockArrival arrival = arrivalAfter(*passage.departure, minutes);
        leg.found(StepGroup::Time, LegQuantity::Arrival, arrival.minutes, arrival.days);
    }
}

// The deviation on a compass heading: the single value, or the card's.
double deviationOn(const DeviationGiven& deviation, double compassHeading)
{
    if (const auto* card = std::get_if<DeviationCard>(&deviation))
        return card->deviationAt(compassHeading);
    return std::get<double>(deviation);
}

// The compass heading that gives a magnetic one.
double compassHeadingFor(const DeviationGiven& deviation, double magneticHeading)
{
    // Deviation depends on the compass heading, which is what is sought, so a card answers through
    // its own inverse method. A single value is just subtracted: magnetic 100 with deviation +3
    // gives 97.
    if (const auto* card = std::get_if<DeviationCard>(&deviation))
        return card->compassHeadingFor(magneticHeading);
    return wrapDegrees(magneticHeading - std::get<double>(deviation));
}

// Steps of the given current into the triangle's group.
void stepCurrent(const CurrentGiven& current, double waterSpeed, LegBuilder& leg)
{
    // Narrowed to float as in the solver's state, so that the steps carry the numbers the triangle
    // was solved with.
    leg.step(StepGroup::Triangle, LegQuantity::Nvs, static_cast<float>(waterSpeed));
    leg.step(StepGroup::Triangle, LegQuantity::Vs, static_cast<float>(current.direction));
    leg.step(StepGroup::Triangle, LegQuantity::Vn, static_cast<float>(current.speed));
}

} // namespace

std::optional<double> LegResult::valueOf(LegQuantity quantity) const
{
    // Looks through the found values only: a quantity that was merely given stands in the steps
    // and yields nullopt here.
    for (const LegValue& value : values) {
        if (value.quantity == quantity)
            return value.value;
    }
    return std::nullopt;
}

std::vector<LegStepGroup> LegResult::stepGroups() const
{
    std::vector<LegStepGroup> groups;
    for (const LegStep& step : steps) {
        // A group opens whenever the step's group differs from the one before, which keeps the
        // order; a group that came back later would get a second entry. The empty test comes first
        // because back() needs an element.
        if (groups.empty() || groups.back().group != step.group)
            groups.push_back({road, step.group, {}});
        groups.back().steps.push_back(step);
    }
    return groups;
}

LegResult planLeg(const PlanGiven& input)
{
    LegBuilder leg(LegRoad::Plan);
    // Without a current the course and speed through the water are also those over ground; the
    // block below replaces both. The 0 for missing water is never used, since the passage is part
    // of the water values.
    double waterCourse = wrapDegrees(input.courseOverGround);
    float groundSpeed = input.water ? static_cast<float>(input.water->speed) : 0.0f;
    if (input.water && input.water->current) {
        const CurrentGiven& current = *input.water->current;
        SolverState state;
        // Mode 1 goes with LaskeSvsNps: the course over ground is known, the course through the
        // water and the speed over ground are sought.
        state.Laskenta = 1;
        state.Sps = static_cast<float>(input.courseOverGround);
        state.Nvs = static_cast<float>(input.water->speed);
        state.Vs = static_cast<float>(current.direction);
        state.Vn = static_cast<float>(current.speed);
        leg.step(StepGroup::Triangle, LegQuantity::Sps, state.Sps);
        stepCurrent(current, input.water->speed, leg);
        solve(LaskeSvsNps, state);
        leg.found(StepGroup::Triangle, LegQuantity::Svs, state.Svs);
        leg.found(StepGroup::Triangle, LegQuantity::Nps, state.Nps);
        leg.triangle(state);
        waterCourse = state.Svs;
        groundSpeed = state.Nps;
        // Making good nothing, the boat has no course through the water for
        // the leeway to be laid off: the current, not the wind, is the cause.
        if (input.wind && shownTenths(groundSpeed) == 0)
            throw LegError(std::string(CurrentTooStrongMessage));
    }

    leg.step(StepGroup::Headings, LegQuantity::Svs, waterCourse);
    double heading = waterCourse;
    if (input.wind)
        heading = headingForWaterCourse(waterCourse, *input.wind, leg);
    leg.found(StepGroup::Headings, LegQuantity::Ts, heading);

    if (input.magnetic) {
        leg.correction(LegQuantity::Variation, input.magnetic->variation);
        // Taken off and wrapped: true heading 2 with variation +8 gives -6, so 354 magnetic.
        heading = wrapDegrees(heading - input.magnetic->variation);
        leg.found(StepGroup::Headings, LegQuantity::Ms, heading);
        if (const auto& deviation = input.magnetic->deviation) {
            const double compass = compassHeadingFor(*deviation, heading);
            // For a card the deviation is worked out as the turn from the compass heading found to
            // the magnetic one, so the step matches the headings on either side of it.
            leg.correction(LegQuantity::Deviation,
                std::holds_alternative<double>(*deviation) ? std::get<double>(*deviation)
                                                           : turnBetween(compass, heading));
            leg.found(StepGroup::Headings, LegQuantity::Ks, compass);
        }
    }

    if (input.water && input.water->passage)
        addRunningTime(*input.water->passage, groundSpeed, leg);
    return leg.take();
}

LegResult reverseLeg(const ReverseGiven& input)
{
    LegBuilder leg(LegRoad::Reverse);
    double heading = 0;
    // The variation from a magnetic heading to the true one.
    const auto toTrue = [&](double variation) {
        // Changes heading by reference, so heading must already hold the magnetic value when this
        // is called.
        leg.correction(LegQuantity::Variation, variation);
        heading = wrapDegrees(heading + variation);
        leg.found(StepGroup::Headings, LegQuantity::Ts, heading);
    };
    if (const auto* compass = std::get_if<FromCompass>(&input.start)) {
        heading = wrapDegrees(compass->heading);
        leg.step(StepGroup::Headings, LegQuantity::Ks, heading);
        const double deviation = deviationOn(compass->deviation, heading);
        leg.correction(LegQuantity::Deviation, deviation);
        // Compass 350 with deviation +4 gives 354 magnetic; a variation of +8 then gives 362,
        // wrapped to 2 true.
        heading = wrapDegrees(heading + deviation);
        leg.found(StepGroup::Headings, LegQuantity::Ms, heading);
        toTrue(compass->variation);
    } else if (const auto* magnetic = std::get_if<FromMagnetic>(&input.start)) {
        heading = wrapDegrees(magnetic->heading);
        leg.step(StepGroup::Headings, LegQuantity::Ms, heading);
        toTrue(magnetic->variation);
    } else {
        heading = wrapDegrees(std::get<FromTrue>(input.start).heading);
        leg.step(StepGroup::Headings, LegQuantity::Ts, heading);
    }
    double waterCourse = heading;
    if (input.wind)
        waterCourse = waterCourseOfHeading(heading, *input.wind, leg);
    // Listed even without wind, when it equals the true heading.
    leg.found(StepGroup::Headings, LegQuantity::Svs, waterCourse);
    if (!input.water)
        return leg.take();

    const ReverseWaterGiven& water = *input.water;
    float groundSpeed = static_cast<float>(water.speed);
    if (water.current) {
        SolverState state;
        state.Laskenta = 0;
        state.Svs = static_cast<float>(waterCourse);
        state.Nvs = static_cast<float>(water.speed);
        state.Vs = static_cast<float>(water.current->direction);
        state.Vn = static_cast<float>(water.current->speed);
        // The same course was listed as found among the headings; here it is an input of the
        // triangle, hence step() and not found().
        leg.step(StepGroup::Triangle, LegQuantity::Svs, state.Svs);
        stepCurrent(*water.current, water.speed, leg);
        solve(LaskeSpsNps, state);
        leg.found(StepGroup::Triangle, LegQuantity::Sps, state.Sps);
        leg.found(StepGroup::Triangle, LegQuantity::Nps, state.Nps);
        leg.triangle(state);
        groundSpeed = state.Nps;
    }

    if (!water.time)
        return leg.take();
    if (const auto* passage = std::get_if<PassageGiven>(&*water.time)) {
        addRunningTime(*passage, groundSpeed, leg);
    } else {
        const double elapsed = std::get<ElapsedGiven>(*water.time).minutes;
        leg.step(StepGroup::Time, LegQuantity::Nps, groundSpeed);
        leg.step(StepGroup::Time, LegQuantity::Elapsed, elapsed);
        leg.found(StepGroup::Time, LegQuantity::DistanceMadeGood, distanceMadeGood(groundSpeed, elapsed));
    }
    return leg.take();
}

LegResult currentFromVectors(const VectorsGiven& input)
{
    // The current is the ground vector plus the water vector turned about: the
    // solver's vector sum of mode 0, with the reversed water vector as its current.
    SolverState sum;
    // The solver's fields are borrowed: the ground vector goes in as Svs and Nvs, and the current
    // comes out as Sps and Nps. Ground 90 at 5 kn and water 90 at 4 kn: the water vector is turned
    // to 270, and the sum is 90 at 1 kn.
    sum.Svs = static_cast<float>(wrapDegrees(input.sps));
    sum.Nvs = static_cast<float>(input.nps);
    sum.Vs = static_cast<float>(wrapDegrees(input.svs + 180));
    sum.Vn = static_cast<float>(input.nvs);
    solve(LaskeSpsNps, sum);

    LegBuilder leg(LegRoad::CurrentFound);
    leg.step(StepGroup::Triangle, LegQuantity::Svs, static_cast<float>(input.svs));
    leg.step(StepGroup::Triangle, LegQuantity::Nvs, static_cast<float>(input.nvs));
    leg.step(StepGroup::Triangle, LegQuantity::Sps, static_cast<float>(input.sps));
    leg.step(StepGroup::Triangle, LegQuantity::Nps, static_cast<float>(input.nps));
    leg.found(StepGroup::Triangle, LegQuantity::Vs, sum.Sps);
    leg.found(StepGroup::Triangle, LegQuantity::Vn, sum.Nps);

    // A second state puts each value under its own quantity for the picture, since sum holds them
    // in borrowed fields.
    SolverState triangle;
    triangle.Laskenta = 0;
    triangle.Svs = static_cast<float>(input.svs);
    triangle.Nvs = static_cast<float>(input.nvs);
    triangle.Sps = static_cast<float>(input.sps);
    triangle.Nps = static_cast<float>(input.nps);
    triangle.Vs = sum.Sps;
    triangle.Vn = sum.Nps;
    leg.triangle(triangle);
    return leg.take();
}

LegResult currentFromFix(const FixGiven& input)
{
    // foundSpeed divides by this time, so zero and negative times stop here, before a step is
    // written.
    if (input.elapsed <= 0)
        throw LegError("Aika on 0 min: virran nopeutta ei voi laskea");
    LegBuilder leg(LegRoad::CurrentFound);
    leg.step(StepGroup::Time, LegQuantity::OffsetDirection, input.direction);
    leg.step(StepGroup::Time, LegQuantity::OffsetDistance, input.distance);
    leg.step(StepGroup::Time, LegQuantity::Elapsed, input.elapsed);
    // The offset's direction is the current's as it stands; only the speed needs the time, 1.5 M
    // in 45 min being 2 kn.
    leg.found(StepGroup::Time, LegQuantity::Vs, wrapDegrees(input.direction));
    leg.foundSpeed(StepGroup::Time, LegQuantity::Vn, input.distance, input.elapsed);
    leg.note(StepGroup::Time, FixOffsetNote);
    return leg.take();
}

} // namespace reittora
