/*
 * Draws position exercises from a seed by trial and rejection. Each type's draw picks a boat,
 * marks and a compass, tests that the situation is afloat and well placed, and turns the true
 * directions into whole-degree readings. The solver then works the answers from those readings
 * alone, and a set it refuses is replaced by the next draw. One random stream feeds all of this,
 * so adding, dropping or reordering a draw changes which exercise a seed gives. The text is
 * written last, from the finished exercise.
 */
#include "position_generator.h"

#include "compass_angles.h"
#include "distance_off.h"
#include "fix.h"
#include "ground_track.h"
#include "leg_errors.h"
#include "leg_exercise.h"
#include "level_limits.h"
#include "position_solution.h"
#include "practice_area.h"
#include "random_numbers.h"
#include "sailing.h"
#include "position_exercise_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace reittora::exercises {

namespace {

// Bounds on the distance to a mark whose bearing is taken, and on the distance off that a pair of
// bow angles gives.
constexpr double NearestMark = 0.5;  // M
constexpr double FarthestMark = 5.0; // M: farther, a bearing's degree is off by 0,1 M
constexpr double EdgeMargin = 0.5;   // minutes of arc kept clear of the sheet's edges
constexpr double ClearOfMark = 0.2;  // M
constexpr double ShoreClearance = 0.2; // minutes of latitude, about 0,2 M

// Even-odd test: it counts the shore's edges that lie towards greater longitude on the point's own
// latitude, and an odd count means inside. For a square between longitudes 1 and 3, a point at 2
// passes one edge and is inside, a point at 0 passes two and is outside. The shore need not repeat
// its first corner, as j starts at the last one.
bool insideShore(const std::vector<Position>& shore, const Position& point)
{
    bool inside = false;
    for (std::size_t i = 0, j = shore.size() - 1; i < shore.size(); j = i++) {
        const Position& a = shore[i];
        const Position& b = shore[j];
        // The edge counts only if its ends lie on different sides of the point's latitude. That
        // also keeps the division from being by zero on an edge of constant latitude, so this test
        // must stay first.
        if ((a.latitude > point.latitude) != (b.latitude > point.latitude)
            && point.longitude < (b.longitude - a.longitude) * (point.latitude - a.latitude) / (b.latitude - a.latitude)
                    + a.longitude)
            inside = !inside;
    }
    return inside;
}

// Within the sheet, clear of its edges, the islands and the marks.
bool openWater(const Position& point)
{
    const PracticeArea& area = practiceArea();
    // Positions are in degrees and the margins in minutes of arc, hence the division by 60.
    const double margin = EdgeMargin / 60;
    if (point.latitude < area.southWest.latitude + margin || point.latitude > area.northEast.latitude - margin
        || point.longitude < area.southWest.longitude + margin || point.longitude > area.northEast.longitude - margin)
        return false;
    // Clear of the shore by a little: the point and four round it are all afloat.
    const double clear = ShoreClearance / 60;
    // The step in longitude is doubled because near 60° N a minute of longitude is only about half
    // as long as a minute of latitude, so the four points lie about equally far from the middle
    // one.
    const Position around[] = {point, {point.latitude + clear, point.longitude},
        {point.latitude - clear, point.longitude}, {point.latitude, point.longitude + 2 * clear},
        {point.latitude, point.longitude - 2 * clear}};
    for (const Island& island : area.islands) {
        for (const Position& near : around) {
            if (insideShore(island.shore, near))
                return false;
        }
    }
    for (const AreaMark& mark : area.marks) {
        if (rhumbLine(point, mark.position).distance < ClearOfMark)
            return false;
    }
    return true;
}

// The flattest crossing of two straight lines, 0..90°.
double cutBetween(double first, double second)
{
    // Lines have no direction, so opposite courses count as the same line: 10° and 200° are 170°
    // apart as turns, but the lines cross at 10°.
    const double apart = std::fmod(std::fabs(turnBetween(first, second)), 180.0);
    return std::fmin(apart, 180 - apart);
}

double wholeDegrees(double degrees)
{
    // Rounding comes before wrapping, so 359.6 becomes 360 and then 0. The other way round could
    // leave a reading of 360.
    return wrapDegrees(std::round(degrees));
}

// Holds one random stream for one exercise. Each call of given() goes on from where the last one
// stopped, so calling it again on the same object gives a fresh situation, while a new object with
// the same type, level and seed starts the same series over.
class Draw {
public:
    Draw(PositionExerciseType type, Level level, std::uint64_t seed)
        : type_(type)
        , level_(level)
        , random_(levelSeed(seed, level))
        , values_(random_, levelLimits(level))
    {
    }

    PositionGiven given()
    {
        switch (type_) {
        case PositionExerciseType::CrossBearing: return crossBearing();
        case PositionExerciseType::RunningFix: return runningFix();
        case PositionExerciseType::BowAngles: return bowAngles();
        case PositionExerciseType::TransitCheck: return transitCheck();
        case PositionExerciseType::CardFromTransits: return cardFromTransits();
        case PositionExerciseType::Reckoning: return reckoning();
        case PositionExerciseType::CourseDistance: return courseDistance();
        }
        throw std::logic_error("no such position exercise type");
    }

private:
    bool easy() const { return level_ == Level::Helppo; }
    int between(int low, int high) { return random_.between(low, high); }

    // Picks an item with equal chances from first to last. The list must not be empty, as there
    // would then be no valid index.
    template <typename T>
    const T& oneOf(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }

    // A whole course: in tens of degrees at the easy level.
    double course() { return easy() ? 10 * between(0, 35) : between(0, 359); }

    Position position()
    {
        const PracticeArea& area = practiceArea();
        // The sheet is laid out in tenths of a minute, 600 to a degree: one 0.25° high gives steps
        // 0 to 150. lround guards against a difference that falls just short of a whole number,
        // which a plain cast would cut down by one step.
        const int latitudeTenths = static_cast<int>(std::lround((area.northEast.latitude - area.southWest.latitude) * 600));
        const int longitudeTenths
            = static_cast<int>(std::lround((area.northEast.longitude - area.southWest.longitude) * 600));
        return {area.southWest.latitude + between(0, latitudeTenths) / 600.0,
            area.southWest.longitude + between(0, longitudeTenths) / 600.0};
    }

    Position waterPosition()
    {
        // The attempts are limited so that an area with hardly any open water ends in an exception
        // and not in an endless loop.
        for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
            const Position drawn = position();
            if (openWater(drawn))
                return drawn;
        }
        throw std::logic_error("no open water drawn");
    }

    // A mark to take a bearing of, not a leading mark, within sight of the position.
    const AreaMark* markSeenFrom(const Position& from)
    {
        // One mark is drawn per call, and null says only that this one does not suit, not that no
        // mark is in sight. Callers draw again. The pointer leads into the area's own list of
        // marks.
        const AreaMark& mark = oneOf(practiceArea().marks);
        const double distance = rhumbLine(from, mark.position).distance;
        if (mark.kind == MarkKind::LeadingMark || distance < NearestMark || distance > FarthestMark)
            return nullptr;
        return &mark;
    }

    // The chart's variation in whole degrees, as the exercises give it.
    static double areaVariation() { return std::round(practiceArea().variation.variation); }

    // A deviation in whole degrees, never 0: 1..most either way.
    double deviation(int most)
    {
        const int size = between(1, most);
        return random_.chance(1, 2) ? size : -size;
    }

    // The steering compass with a card, its heading drawn.
    void steeringWithCard(PositionGiven& given)
    {
        given.compass = BearingCompass::Steering;
        // The card is drawn within the limits of Keskitaso at every level that calls this, so
        // Vaativa gets no larger deviations from here.
        given.card = drawCard(values_, levelLimits(Level::Keskitaso));
        given.heading = between(0, 359);
    }

    // The compass bearing read of a true one with this compass.
    double observed(const PositionGiven& given, double trueBearing) const
    {
        // Going from true to compass, the corrections are subtracted. With variation +8 and
        // deviation +2 a true bearing of 230° is read as 220°. The deviation belongs to the boat's
        // heading, not to the bearing, so the heading must be set before this is called.
        double correction = given.variation;
        if (given.compass == BearingCompass::Steering)
            correction += given.card ? given.card->deviationAt(given.heading) : given.deviation.value_or(0);
        // The reading is rounded, so the position solved from the readings can differ a little
        // from the one drawn. The exercise's answer is the solved one.
        return wholeDegrees(trueBearing - correction);
    }

    PositionGiven crossBearing()
    {
        PositionGiven given;
        given.variation = areaVariation();
        if (easy())
            given.compass = BearingCompass::HandBearing;
        else
            steeringWithCard(given);
        // Two lines make a fix, and Vaativa adds a third.
        const std::size_t count = level_ == Level::Vaativa ? 3 : 2;
        for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
            const Position boat = waterPosition();
            std::vector<const AreaMark*> marks;
            std::vector<double> bearings;
            // A limited number of picks is spent on each boat position. If too few marks suit, the
            // boat is moved, since some places have no good set of marks around them.
            for (int pick = 0; pick < 50 && marks.size() < count; ++pick) {
                const AreaMark* mark = markSeenFrom(boat);
                if (!mark)
                    continue;
                const double bearing = rhumbLine(boat, mark->position).course;
                bool crosses = true;
                // The new line is held against every line already chosen, so three lines also
                // cross well pair by pair, and the same mark cannot come twice. The first mark has
                // nothing to be compared with and passes.
                for (std::size_t i = 0; i < marks.size(); ++i)
                    crosses = crosses && marks[i] != mark && cutBetween(bearings[i], bearing) >= PoorCutAngle;
                if (!crosses)
                    continue;
                marks.push_back(mark);
                bearings.push_back(bearing);
            }
            if (marks.size() < count)
                continue;
            given.sightings.clear();
            for (std::size_t i = 0; i < count; ++i)
                given.sightings.push_back({marks[i]->name, observed(given, bearings[i]), 0});
            if (given.compass == BearingCompass::Steering)
                inGoodOrder(given);
            return given;
        }
        throw std::logic_error("no cross bearing drawn");
    }

    // The bearings as they are best taken: marks near the bow or the stern
    // first, as their bearings change slowest, the ones abeam last.
    static void inGoodOrder(PositionGiven& given)
    {
        // Gives 90 for a mark dead ahead or astern and 0 for one abeam. On heading 040°, a bearing
        // of 050° gives 80 and one of 130° gives 0, so the first is taken earlier. Heading and
        // bearings are both compass directions here, so no correction is needed.
        const auto offAbeam = [&](const Sighting& sighting) {
            return std::fabs(std::fabs(turnBetween(given.heading, sighting.bearing)) - 90);
        };
        // A stable sort leaves equal marks in the order drawn, so a seed's text does not hang on
        // how the library breaks ties.
        std::stable_sort(given.sightings.begin(), given.sightings.end(),
            [&](const Sighting& a, const Sighting& b) { return offAbeam(a) > offAbeam(b); });
    }

    // A clock time of a watch in daylight, whole minutes.
    double clockTime() { return between(8 * 60, 16 * 60); }

    PositionGiven runningFix()
    {
        PositionGiven given;
        given.variation = areaVariation();
        given.compass = BearingCompass::HandBearing;
        for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
            given.course = course();
            given.speed = between(40, 80) / 10.0;
            given.current.reset();
            if (!easy())
                given.current = CurrentGiven{static_cast<double>(between(0, 359)), between(5, 15) / 10.0};
            const double minutes = easy() ? 10 * between(2, 4) : between(15, 45);
            // With a current, course and speed are through the water and must be combined with it
            // into a track over the ground. Without one they already are that track. A combination
            // refused with LegError is drawn again.
            GroundTrack track;
            try {
                track = given.current ? trackFromWater(given.course, given.speed, given.current)
                                      : trackOverGround(given.course, given.speed);
            } catch (const LegError&) {
                continue;
            }
            // The boat is placed at the second sighting, where the fix is sought, and the first
            // position is found by going back along the track by the run. At 6 knots over the
            // ground, 30 minutes put it 3 M back.
            const Position second = waterPosition();
            const double run = runForTime(track, minutes).distance;
            const Position first = rhumbDestination(second, wrapDegrees(track.course + 180), run);
            if (!openWater(first))
                continue;
            const AreaMark* firstMark = markSeenFrom(first);
            const AreaMark* secondMark = markSeenFrom(second);
            if (!firstMark || !secondMark)
                continue;
            const double firstBearing = rhumbLine(first, firstMark->position).course;
            const double secondBearing = rhumbLine(second, secondMark->position).course;
            // Moving the first line by the run does not turn it, so the angle between the two true
            // bearings is also the angle at which the lines cross at the fix.
            if (cutBetween(firstBearing, secondBearing) < PoorCutAngle)
                continue;
            const double time = clockTime();
            given.sightings = {{firstMark->name, observed(given, firstBearing), time},
                {secondMark->name, observed(given, secondBearing), time + minutes}};
            return given;
        }
        throw std::logic_error("no running fix drawn");
    }

    PositionGiven bowAngles()
    {
        PositionGiven given;
        given.variation = areaVariation();
        given.compass = BearingCompass::Steering;
        for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
            given.heading = course();
            given.deviation = deviation(easy() ? 3 : 6);
            given.side = random_.chance(1, 2) ? BowSide::Starboard : BowSide::Port;
            given.leeway = easy() ? 0 : deviation(level_ == Level::Vaativa ? 12 : 8);
            given.speed = between(40, 80) / 10.0;
            // The second bow angle is twice the first: 30° or 45° at the easy level, 25° to 45° in
            // steps of five above it, so the second is at most 90°. Without leeway the distance
            // off at the second sighting then equals the run: 6 knots for 20 minutes give 2 M.
            const double first = easy() ? 15 * between(2, 3) : 5 * between(5, 9);
            const double minutes = between(10, 30);
            // The true heading: with KS 090°, deviation −2 and variation +8 it is 096°. It may
            // pass 360 or fall below 0 here and is wrapped where it is used.
            const double heading = given.heading + *given.deviation + given.variation;
            const double run = given.speed * minutes / 60;
            double distance = 0;
            try {
                distance = distanceOff({first, given.side}, {2 * first, given.side}, run, given.leeway).distance;
            } catch (const PositionError&) {
                continue;
            }
            const AreaMark& mark = oneOf(practiceArea().marks);
            if (mark.kind == MarkKind::LeadingMark || distance < NearestMark || distance > FarthestMark)
                continue;
            const double side = given.side == BowSide::Starboard ? 1 : -1;
            // Worked back from the mark. On 096° with the mark 60° to starboard it bears 156°, so
            // the boat lies in direction 336° from it. The start is then found behind that point
            // along the course made good, which includes the leeway.
            const Position second
                = rhumbDestination(mark.position, wrapDegrees(heading + side * 2 * first + 180), distance);
            const Position start = rhumbDestination(second, wrapDegrees(heading + given.leeway + 180), run);
            if (!openWater(second) || !openWater(start))
                continue;
            const double time = clockTime();
            // The sightings hold angles from the bow here, not compass bearings, so they do not go
            // through observed(). The side is kept apart in given.
            given.sightings = {{mark.name, first, time}, {mark.name, 2 * first, time + minutes}};
            return given;
        }
        throw std::logic_error("no bow angles drawn");
    }

    PositionGiven transitCheck()
    {
        PositionGiven given;
        given.variation = areaVariation();
        given.compass = BearingCompass::Steering;
        const AreaTransit& line = oneOf(practiceArea().transits);
        const double deviationOfHeading = deviation(level_ == Level::Vaativa ? 8 : 5);
        // Only Keskitaso steers with the marks astern; the easy level has them ahead. The drawn
        // deviation itself is not stored, as it is what the exercise asks for.
        TransitSighting sighting{line.name, 0, std::nullopt, level_ == Level::Keskitaso};
        // Headings less than 30° from the line either way are a third of the circle, so the loop
        // soon ends without a limit on attempts.
        if (level_ == Level::Vaativa) {
            // Crossing the line on a heading well off it, the marks ahead of the bearing.
            do
                sighting.heading = between(0, 359);
            while (cutBetween(sighting.heading, line.trueDirection) < 30);
            sighting.bearing = wholeDegrees(line.trueDirection - given.variation - deviationOfHeading);
        } else {
            // With the marks astern the boat steers against the line's direction. For a line of
            // 014°, variation +8 and deviation +3, KS is 003° with the marks ahead and 183° with
            // them astern.
            const double along = sighting.astern ? line.trueDirection + 180 : line.trueDirection;
            sighting.heading = wholeDegrees(along - given.variation - deviationOfHeading);
        }
        given.heading = sighting.heading;
        given.transits = {sighting};
        return given;
    }

    PositionGiven cardFromTransits()
    {
        PositionGiven given;
        given.variation = areaVariation();
        given.compass = BearingCompass::Steering;
        // Easy and Keskitaso share the same card limits. The card stays out of given: the pupil is
        // to find its values from the readings.
        const DeviationCard card = drawCard(values_, levelLimits(level_ == Level::Vaativa ? level_ : Level::Keskitaso));
        for (int main = 0; main < 8; ++main) {
            // Eight headings 45° apart, exact at the easy level and otherwise up to 4° off. The
            // first can then be 356°, hence the wrapping.
            const double heading = wrapDegrees(45 * main + (easy() ? 0 : between(-4, 4)));
            const double deviationOfHeading = card.deviationAt(heading);
            const double magnetic = heading + deviationOfHeading;
            std::optional<TransitSighting> sighting;
            // Steered along a line that lies near the heading, else crossing one.
            for (const AreaTransit& line : practiceArea().transits) {
                for (const bool astern : {false, true}) {
                    const double along = line.trueDirection + (astern ? 180 : 0);
                    // The first line found within 15° in either direction is kept, not the
                    // nearest. The heading then becomes the one that follows the line: drawn 045°
                    // with deviation +2 and variation +8 is 055° true, and a line of 060° makes it
                    // KS 050°.
                    if (!sighting && std::fabs(turnBetween(magnetic + given.variation, along)) <= 15)
                        sighting = TransitSighting{line.name,
                            wholeDegrees(along - given.variation - deviationOfHeading), std::nullopt, astern};
                }
            }
            // Every line has now proved to be more than 15° off the heading in both directions, so
            // whichever one is drawn is really crossed. The heading stays as drawn.
            if (!sighting) {
                const AreaTransit& line = oneOf(practiceArea().transits);
                sighting = TransitSighting{line.name, heading,
                    wholeDegrees(line.trueDirection - given.variation - deviationOfHeading), false};
            }
            given.transits.push_back(*sighting);
        }
        return given;
    }

    PositionGiven reckoning()
    {
        PositionGiven given;
        given.variation = areaVariation();
        // The easy level keeps the default true compass, so its heading is a TS and needs no
        // correction.
        if (level_ == Level::Keskitaso) {
            given.compass = BearingCompass::Steering;
            given.deviation = deviation(5);
        } else if (level_ == Level::Vaativa) {
            // The heading drawn along with the card is replaced in the loop below. The card itself
            // stays the same through all attempts.
            steeringWithCard(given);
        }
        for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
            given.heading = course();
            given.speed = between(40, 80) / 10.0;
            given.minutes = easy() ? 10 * between(2, 6) : between(15, 60);
            const Position start = waterPosition();
            double heading = given.heading;
            if (given.compass == BearingCompass::Steering)
                heading += (given.card ? given.card->deviationAt(given.heading) : *given.deviation) + given.variation;
            // The end is worked out only to see that it is afloat: 6 knots for 40 minutes is 4 M.
            // It is not stored, as the solver finds it again from the start and the run.
            const Position end = rhumbDestination(start, wrapDegrees(heading), given.speed * given.minutes / 60);
            if (!openWater(end))
                continue;
            given.from = start;
            given.startTime = clockTime();
            return given;
        }
        throw std::logic_error("no reckoning drawn");
    }

    PositionGiven courseDistance()
    {
        PositionGiven given;
        given.variation = areaVariation();
        // At the easy level the compass stays true, and the question then asks for no KS.
        if (!easy()) {
            given.compass = BearingCompass::Steering;
            given.deviation = deviation(level_ == Level::Vaativa ? 8 : 5);
        }
        for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
            const AreaMark& to = oneOf(practiceArea().marks);
            const Position from = waterPosition();
            const double distance = rhumbLine(from, to.position).distance;
            // The limits are wider than for bearings, as the mark is a destination here and need
            // not be in sight.
            if (to.kind == MarkKind::LeadingMark || distance < 1.5 || distance > 8)
                continue;
            given.from = from;
            given.to = to.position;
            given.toName = to.name;
            return given;
        }
        throw std::logic_error("no course and distance drawn");
    }

    PositionExerciseType type_;
    Level level_;
    // Must stay declared before values_: members are initialised in the order of declaration, and
    // values_ is built from this one.
    SplitMix64 random_;
    ValueDraws values_;
};

} // namespace

PositionExercise generatePositionExercise(PositionExerciseType type, Level level, std::uint64_t exerciseSeed)
{
    // Made once, outside the loop, so that a refused situation is followed by new draws. Made
    // inside it, every attempt would repeat the first.
    Draw draw(type, level, exerciseSeed);
    for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
        PositionGiven given = draw.given();
        PositionSolution solution;
        try {
            // FixError and PositionError mean that the readings give no usable answer, and the
            // next situation is tried. A logic_error from given() lies outside the try and goes
            // straight to the caller.
            solution = solvePositionExercise(type, given);
        } catch (const FixError&) {
            continue;
        } catch (const PositionError&) {
            continue;
        }
        PositionExercise exercise{type, level, exerciseSeed, {}, std::move(given), std::move(solution.values),
            std::move(solution.steps), std::move(solution.construction)};
        // Written after the exercise has taken over the given values, since the text is built from
        // the exercise itself.
        exercise.text = positionExerciseText(exercise);
        return exercise;
    }
    throw std::logic_error("no sound position exercise drawn");
}

// Types are dealt in turn: three types and a count of five give the first, second, third, first,
// second. An empty list stands for all types, and a count of zero or less gives no exercises.
std::vector<PositionExercise> generatePositionExercises(
    std::uint64_t seed, const std::vector<PositionExerciseType>& types, Level level, int count)
{
    std::vector<PositionExerciseType> dealt = types;
    if (dealt.empty())
        dealt.assign(std::begin(AllPositionExerciseTypes), std::end(AllPositionExerciseTypes));
    // Each exercise gets its own seed from this stream, so how many draws one of them needs does
    // not affect the next, and a larger count only adds exercises at the end.
    SplitMix64 seeds(seed);
    std::vector<PositionExercise> exercises;
    for (int n = 0; n < count; ++n)
        exercises.push_back(
            generatePositionExercise(dealt[static_cast<std::size_t>(n) % dealt.size()], level, seeds.next()));
    return exercises;
}

} // namespace reittora::exercises
