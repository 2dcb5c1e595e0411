/*
 * Works one exercise from its given values to its answers, worked steps and drawing, and can
 * repeat one student mistake on the way. A Solver serves a single call: solve picks the routine
 * for the type, and that routine appends to the shared solution_, which is moved out at the end.
 * Compass readings pass through setting and corrected before they become lines or positions, so an
 * error in variation or deviation flows on into all that is built on them. Since results are
 * appended, the order of calls inside a routine is the order the reader sees.
 */
#include "position_solution.h"

#include "compass_angles.h"
#include "dead_reckoning.h"
#include "distance_off.h"
#include "fix.h"
#include "ground_track.h"
#include "mid_latitude.h"
#include "position_exercise_text.h"
#include "practice_area.h"
#include "running_fix.h"
#include "sailing.h"
#include "transit_deviation.h"
#include "worked_step_text.h"
#include "angles.h"

#include <cmath>

namespace reittora::exercises {

namespace {

using M = PositionMistake;

PositionSought positionSought(const Position& position)
{
    return {"paikka", "Paikka", AnswerKind::Position, position.latitude, position.longitude};
}

// Turns an unknown name into a PositionError that names it, so callers use the reference without a
// null test.
const AreaMark& markNamed(const std::string& name)
{
    const AreaMark* mark = practiceArea().markNamed(name);
    if (!mark)
        throw PositionError("Harjoitusalueella ei ole kohdetta " + name);
    return *mark;
}

const AreaTransit& transitNamed(const std::string& name)
{
    const AreaTransit* transit = practiceArea().transitNamed(name);
    if (!transit)
        throw PositionError("Harjoitusalueella ei ole linjaa " + name);
    return *transit;
}

class Solver {
public:
    Solver(const PositionGiven& given, std::optional<PositionMistake> mistake)
        : given_(given)
        , mistake_(mistake)
    {
    }

    // Call it once per Solver: the solution is moved out, and a second call would append to what
    // the move left behind.
    PositionSolution solve(PositionExerciseType type)
    {
        switch (type) {
        case PositionExerciseType::CrossBearing: crossBearing(); break;
        case PositionExerciseType::RunningFix: runningFix(); break;
        case PositionExerciseType::BowAngles: bowAngles(); break;
        case PositionExerciseType::TransitCheck: transitCheck(); break;
        case PositionExerciseType::CardFromTransits: cardFromTransits(); break;
        case PositionExerciseType::Reckoning: reckoning(); break;
        case PositionExerciseType::CourseDistance: courseDistance(); break;
        }
        // A member is not moved implicitly on return; without std::move the whole solution would
        // be copied.
        return std::move(solution_);
    }

private:
    // An empty mistake_ equals no mistake, so the right solution takes the correct branch at each
    // of these tests. At most one mistake can be true at a time.
    bool made(PositionMistake mistake) const { return mistake_ == mistake; }

    // The one place where the sign of the variation is turned. With a variation of 8 the mistake
    // uses −8, and a compass course worked from a true one comes out 16° too large.
    double variation() const { return made(M::VariationSign) ? -given_.variation : given_.variation; }

    // The compass as the student corrects a reading taken at `observed`.
    CompassSetting setting(double observed) const
    {
        CompassSetting setting{given_.compass, variation(), given_.heading, given_.deviation, given_.card};
        // Deviation belongs to the steering compass alone; with another compass the two deviation
        // mistakes below change nothing.
        if (given_.compass != BearingCompass::Steering)
            return setting;
        if (made(M::DeviationAtBearing) || made(M::DeviationSign)) {
            // Deviation depends on the heading steered, not on the direction of the mark. Heading
            // 040 with a mark bearing 120, the card is rightly read at 040; the mistake reads it
            // at 120.
            const double at = made(M::DeviationAtBearing) ? observed : given_.heading;
            // Without a card the place of reading makes no difference: the given deviation is
            // used, or zero if there is none.
            double deviation = given_.card ? given_.card->deviationAt(at) : given_.deviation.value_or(0);
            if (made(M::DeviationSign))
                deviation = -deviation;
            setting.deviation = deviation;
            // The card is dropped so that the setting carries only the deviation worked out here.
            setting.card.reset();
        }
        return setting;
    }

    // Also writes the correction's step, so each call adds one: correct a reading once and keep
    // the result.
    double corrected(double observed)
    {
        const CorrectedBearing bearing = correctBearing(observed, setting(observed));
        solution_.steps.push_back(bearing.step);
        return bearing.trueBearing;
    }

    LineOfPosition bearingLineOf(const Sighting& sighting)
    {
        const AreaMark& mark = markNamed(sighting.mark);
        const LineOfPosition line = bearingLine(mark.position, corrected(sighting.bearing), mark.name);
        // A time of zero counts as not given, and the line is then labelled without a clock time.
        drawLine(line, sighting.time > 0 ? clockText(sighting.time) + " " : std::string());
        return line;
    }

    void drawLine(const LineOfPosition& line, const std::string& time, bool moved = false)
    {
        // The time text must bring its own trailing space, as it is joined straight to the
        // bearing.
        solution_.construction.lines.push_back({line, time + "ts " + bearingText(line.direction), moved});
    }

    // Records the position both as an answer and as a point on the sheet. Answers are kept in the
    // order asked, so call this only after any answer that comes before the position.
    void addPosition(const Position& position, PointKind kind = PointKind::Fix)
    {
        solution_.values.push_back(positionSought(position));
        solution_.construction.points.push_back({kind, position, {}});
    }

    void addFix(const Fix& fix)
    {
        solution_.steps.insert(solution_.steps.end(), fix.steps.begin(), fix.steps.end());
        addPosition(fix.position);
        // Three corners make a triangle to draw; with any other number no cocked hat is set.
        if (fix.corners.size() == 3)
            solution_.construction.cockedHat = fix.corners;
    }

    void crossBearing()
    {
        std::vector<LineOfPosition> lines;
        for (const Sighting& sighting : given_.sightings)
            lines.push_back(bearingLineOf(sighting));
        // The fix is worked only after all bearings are corrected, so its steps follow theirs in
        // the solution.
        addFix(fixFromLines(lines));
    }

    void runningFix()
    {
        const LineOfPosition first = bearingLineOf(given_.sightings.at(0));
        const LineOfPosition second = bearingLineOf(given_.sightings.at(1));
        // The at() calls above have already thrown if there were fewer than two sightings, so
        // plain indexing is enough. Times are in minutes: 600 and 630 give a run of 30.
        const double minutes = given_.sightings[1].time - given_.sightings[0].time;
        // The mistake crosses the two lines as if both were taken from one place, so no run is
        // worked and no moved line is drawn.
        if (made(M::RunNotApplied)) {
            const LineOfPosition lines[] = {first, second};
            addFix(fixFromLines(lines));
            return;
        }
        // With a current the given course and speed are those through the water; without one they
        // are taken as made good over the ground.
        GroundTrack track = given_.current ? trackFromWater(given_.course, given_.speed, given_.current)
                                           : trackOverGround(given_.course, given_.speed);
        // Replaces the track before its steps are copied, so the steps shown match the mistake. A
        // track with no water course gives this mistake no chance.
        if (made(M::RunThroughWater) && track.waterCourse)
            track = trackOverGround(*track.waterCourse, *track.waterSpeed);
        solution_.steps.insert(solution_.steps.end(), track.steps.begin(), track.steps.end());
        const RunLength run = runForTime(track, minutes);
        solution_.steps.push_back({WorkKind::Formula, "siirto = NPS · aika",
            {{"aika", minutes, WorkUnit::Duration}, {"SPS", track.course, WorkUnit::Angle},
                {"siirto", run.distance, WorkUnit::Miles}}});
        // The qualified name is needed: inside the class, runningFix alone finds the member
        // function, which takes no arguments.
        const RunningFix fix = reittora::runningFix(first, second, track, run);
        drawLine(fix.movedLine, "siirretty ", true);
        addFix(fix.fix);
    }

    // TS from the compass heading, with the student's mistake.
    double trueHeading() { return corrected(given_.heading); }

    void bowAngles()
    {
        const Sighting& firstSighting = given_.sightings.at(0);
        const Sighting& secondSighting = given_.sightings.at(1);
        // Called before anything else writes a step, so the heading's correction opens the worked
        // solution.
        const double heading = trueHeading();
        const double minutes = secondSighting.time - firstSighting.time;
        // Knots times minutes over 60 gives miles: 6 knots for 20 minutes is a run of 2 miles.
        const double run = given_.speed * minutes / 60;
        const DistanceOff off = distanceOff(
            {firstSighting.bearing, given_.side}, {secondSighting.bearing, given_.side}, run, given_.leeway);
        // The distance off is already worked, but the run is written first because the steps
        // appended after it build on it.
        solution_.steps.push_back({WorkKind::Formula, "matka = NVS · aika",
            {{"NVS", given_.speed, WorkUnit::Knots}, {"aika", minutes, WorkUnit::Duration},
                {"matka", run, WorkUnit::Miles}}});
        solution_.steps.insert(solution_.steps.end(), off.steps.begin(), off.steps.end());
        // Doubling the bow angle makes the distance equal to the run only without leeway. The
        // mistake takes the run anyway, and has no effect when the leeway is zero.
        const double distance = made(M::DoublingDespiteLeeway) && given_.leeway != 0 ? run : off.distance;
        BowSide side = given_.side;
        // On heading 050 with a bow angle of 60, a mark to starboard bears 110; on the wrong side
        // it bears 350.
        if (made(M::BowAngleWrongSide))
            side = side == BowSide::Starboard ? BowSide::Port : BowSide::Starboard;
        const double base = made(M::BowAngleFromCompass) ? given_.heading : heading;
        const CorrectedBearing bearing = bearingFromBowAngle(base, {secondSighting.bearing, side});
        solution_.steps.push_back(bearing.step);
        const AreaMark& mark = markNamed(secondSighting.mark);
        // The bearing runs from vessel to mark, so the position is laid off from the mark the
        // opposite way. A bearing of 350 gives 530, which is direction 170.
        const Position position = rhumbDestination(mark.position, wrapDegrees(bearing.trueBearing + 180), distance);
        solution_.steps.push_back({WorkKind::Formula, "paikka: kohteesta suuntiman vastasuuntaan d₂",
            {{"ts", bearing.trueBearing, WorkUnit::Direction}, {"d₂", distance, WorkUnit::Miles},
                positionValue("paikka", position)}});
        solution_.values.push_back({"etaisyys", "Etäisyys", AnswerKind::Distance, distance, 0});
        drawLine(bearingLine(mark.position, bearing.trueBearing, mark.name), clockText(secondSighting.time) + " ");
        addPosition(position);
    }

    // The line's magnetic direction and the heading's deviation. Taking the
    // chart's direction as it is where the marks are astern is the mistake.
    TransitDeviation transitDeviation(const TransitSighting& sighting)
    {
        const AreaTransit& transit = transitNamed(sighting.transit);
        TransitDeviation found
            = deviationFromTransit({transit.trueDirection, sighting.heading, sighting.bearing}, variation());
        // Only a line seen with the marks astern was turned round, so only there can the mistake
        // be made.
        if (made(M::TransitReciprocal) && found.reciprocal) {
            found.lineMagnetic = wrapDegrees(transit.trueDirection - variation());
            // Deviation is magnetic less compass. With the line at 020, variation 8 and a compass
            // reading of 190, the reversed line gives 192 − 190 = 2, while the mistake gives 12 −
            // 190 = −178. Without a bearing, the heading itself is the reading.
            found.deviation = turnBetween(sighting.bearing.value_or(sighting.heading), found.lineMagnetic);
        }
        if (made(M::DeviationSign))
            found.deviation = -found.deviation;
        solution_.steps.insert(solution_.steps.end(), found.steps.begin(), found.steps.end());
        return found;
    }

    void transitCheck()
    {
        // Only the first transit is used; an empty list throws from at().
        const TransitDeviation found = transitDeviation(given_.transits.at(0));
        solution_.values.push_back({"ms", "Linjan MS", AnswerKind::Direction, found.lineMagnetic, 0});
        solution_.values.push_back({"eksyma", "Eksymä", AnswerKind::Deviation, found.deviation, 0});
    }

    void cardFromTransits()
    {
        // The number makes each answer's key distinct, eksyma1, eksyma2 and so on, in the order of
        // the sightings.
        int number = 1;
        for (const TransitSighting& sighting : given_.transits) {
            const TransitDeviation found = transitDeviation(sighting);
            const std::string n = std::to_string(number++);
            solution_.values.push_back({"eksyma" + n, "Eksymä " + n + " (KS " + bearingText(sighting.heading) + ")",
                AnswerKind::Deviation, found.deviation, 0});
        }
    }

    // A distance laid off with dividers from the longitude scale: its minutes
    // are cos(latitude) miles each.
    double laidOff(double distance, double latitude) const
    {
        // At latitude 60° the cosine is 0.5, so 6 miles laid off by mistake come to 3.
        return made(M::LongitudeScale) ? distance * std::cos(toRadians(latitude)) : distance;
    }

    void reckoning()
    {
        // A missing start position throws here, before any step is written.
        const Position start = given_.from.value();
        // A true heading is used as it stands and writes no correction step.
        const double heading = given_.compass == BearingCompass::True ? given_.heading : trueHeading();
        // The run is laid off as NVS · aika, so the speed carries a mistaken distance.
        const double distance = laidOff(given_.speed * given_.minutes / 60, start.latitude);
        // Turns the distance back into a speed, so the minutes must not be zero. At 6 knots for 90
        // minutes the distance is 9 miles; the scale mistake at 60° makes it 4.5, and the speed 3.
        const GroundTrack track = trackFromWater(heading, distance * 60 / given_.minutes, std::nullopt);
        const DeadReckoning reckoned = deadReckoning(start, track, {given_.minutes, distance});
        solution_.steps.insert(solution_.steps.end(), reckoned.steps.begin(), reckoned.steps.end());
        addPosition(reckoned.reckoned.value(), PointKind::Reckoned);
        solution_.construction.points.push_back({PointKind::Start, start, clockText(given_.startTime)});
        solution_.construction.runs.push_back({start, reckoned.reckoned.value(), false});
    }

    void courseDistance()
    {
        const Position from = given_.from.value();
        const Position to = given_.to.value();
        const MidLatitudeCourse worked = midLatitudeCourse(from, to);
        solution_.steps.insert(solution_.steps.end(), worked.steps.begin(), worked.steps.end());
        const double course = worked.courseDistance.course;
        // Measured off the longitude scale, the miles come out as 1/cos(latitude) as many.
        const double middle = (from.latitude + to.latitude) / 2;
        // The inverse of laidOff, taken at the middle latitude: at 60° a true 10 miles is read as
        // 20. The course is left untouched by this mistake.
        const double distance = made(M::LongitudeScale)
            ? worked.courseDistance.distance / std::cos(toRadians(middle))
            : worked.courseDistance.distance;
        solution_.construction.points.push_back({PointKind::Start, from, {}});
        solution_.construction.runs.push_back({from, to, true});
        solution_.values.push_back({"suunta", "Suunta (TS)", AnswerKind::Direction, course, 0});
        solution_.values.push_back({"matka", "Matka", AnswerKind::Distance, distance, 0});
        // A compass course is asked only for the steering compass; otherwise course and distance
        // are the whole answer.
        if (given_.compass != BearingCompass::Steering)
            return;
        // This branch relies on the given deviation being set; the card is not consulted here.
        const double deviation = made(M::DeviationSign) ? -*given_.deviation : *given_.deviation;
        // The subtraction can leave the circle: 5 − 8 − 2 = −5, which is written as 355.
        const double compass = wrapDegrees(course - variation() - deviation);
        solution_.steps.push_back({WorkKind::Formula, "KS = TS − er − eks",
            {{"TS", course, WorkUnit::Angle}, {"er", variation(), WorkUnit::Correction},
                {"eks", deviation, WorkUnit::Correction}, {"KS", compass, WorkUnit::Angle}}});
        solution_.values.push_back({"ks", "KS", AnswerKind::Direction, compass, 0});
    }

    // Held by reference, not copied: the given values must outlive the Solver.
    const PositionGiven& given_;
    const std::optional<PositionMistake> mistake_;
    PositionSolution solution_;
};

} // namespace

PositionSolution solvePositionExercise(
    PositionExerciseType type, const PositionGiven& given, std::optional<PositionMistake> mistake)
{
    return Solver(given, mistake).solve(type);
}

} // namespace reittora::exercises
