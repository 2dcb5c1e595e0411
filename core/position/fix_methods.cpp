/*
 * Turns observations already read as numbers into a PositionAnswer: text lines, worked steps, and
 * the lines and points to draw. Compass bearings go through trueBearing first, which appends its
 * correction step, so the corrections stand before the steps that build on them. The crossed and
 * the timed bearings then become lines of position, are solved by fixFromLines or runningFix, and
 * end in addFix. The bow angles give a distance instead, and a position only when both a heading
 * and an object are known; the clearing bearing is compared with its limit and gives no position.
 */
#include "fix_methods.h"

#include "compass_angles.h"
#include "conversions.h"
#include "distance_off.h"
#include "fix.h"
#include "leg_text.h"
#include "leg_time.h"
#include "position_text.h"
#include "running_fix.h"
#include "sailing.h"
#include "worked_step_text.h"

namespace reittora {

namespace {

// A bearing as taken, corrected to true, its step kept.
double trueBearing(double observed, const CompassSetting& compass, std::vector<WorkedStep>& steps)
{
    const CorrectedBearing corrected = correctBearing(observed, compass);
    // A bearing that is already true adds no step, as there is no correction to show.
    if (compass.compass != BearingCompass::True)
        steps.push_back(corrected.step);
    return corrected.trueBearing;
}

// The fix's own lines, notes and steps after the ones the observations gave.
void addFix(PositionAnswer& answer, const Fix& fix, const std::string& suffix)
{
    // Appends rather than assigns, so the callers' correction steps must already be in the answer.
    // The suffix carries the clock time of a running fix and is empty for a plain cross bearing.
    answer.lines.push_back("Paikka " + positionText(fix.position) + suffix);
    answer.lines.insert(answer.lines.end(), fix.notes.begin(), fix.notes.end());
    answer.steps.insert(answer.steps.end(), fix.steps.begin(), fix.steps.end());
    answer.focus = fix.position;
}

std::string clockLabel(double clock)
{
    // The cast drops a fraction of a minute: 730,8 is labelled as minute 730, ten past twelve.
    return clockText(static_cast<int>(clock));
}

} // namespace

PositionAnswer crossBearingAnswer(const std::vector<Sighting>& sightings, const CompassSetting& compass)
{
    // Counts sightings, not objects: a bearing and a distance to one object are two.
    if (sightings.size() < 2 || sightings.size() > 3)
        throw FixError(std::string(FixSightingsMessage));
    PositionAnswer answer;
    std::vector<LineOfPosition> lines;
    for (const Sighting& sighting : sightings) {
        if (sighting.kind == Sighting::Kind::Bearing) {
            lines.push_back(bearingLine(sighting.object, trueBearing(sighting.value, compass, answer.steps), sighting.name));
            // The label reads the direction back from the line, where bearingLine has wrapped it,
            // so text and drawing agree.
            answer.construction.lines.push_back({lines.back(), "ts " + directionText(lines.back().direction), false});
        } else {
            lines.push_back(distanceCircle(sighting.object, sighting.value, sighting.name));
            answer.construction.lines.push_back({lines.back(), milesText(lines.back().radius), false});
        }
    }
    // No nearby position is passed, so when a distance circle is crossed twice the crossing nearer
    // the first sighting's object is taken. The order of the sightings can therefore decide the
    // position.
    const Fix fix = fixFromLines(lines);
    answer.construction.points.push_back({PointKind::Fix, fix.position, "paikka"});
    answer.construction.cockedHat = fix.corners;
    addFix(answer, fix, "");
    return answer;
}

PositionAnswer runningFixAnswer(const TimedBearing& first, const TimedBearing& second, const CompassSetting& compass,
    const GroundTrack& track, const std::optional<RunLength>& loggedRun)
{
    // A logged run takes precedence, and the clocks then serve as labels only. Otherwise 12.10 to
    // 12.40 at 6 knots gives 30 minutes and 3 M.
    const RunLength run = loggedRun ? *loggedRun : runForTime(track, minutesBetween(first.clock, second.clock));
    PositionAnswer answer;
    // Both bearings are corrected with the same setting, so for a steering compass one heading and
    // one deviation hold for both. The two statements also keep the first bearing's step ahead of
    // the second's.
    const LineOfPosition firstLine = bearingLine(first.object, trueBearing(first.bearing, compass, answer.steps));
    const LineOfPosition secondLine = bearingLine(second.object, trueBearing(second.bearing, compass, answer.steps));
    const RunningFix fix = runningFix(firstLine, secondLine, track, run);
    const std::string firstClock = clockLabel(first.clock);
    const std::string secondClock = clockLabel(second.clock);
    answer.construction.lines = {{firstLine, firstClock + " ts " + directionText(firstLine.direction), false},
        {fix.movedLine, firstClock + " siirretty", true},
        {secondLine, secondClock + " ts " + directionText(secondLine.direction), false}};
    answer.construction.runs.push_back({firstLine.object, fix.movedLine.object, true});
    // The position belongs to the moment of the second bearing, hence its clock on the point and
    // in the text line.
    answer.construction.points.push_back({PointKind::Fix, fix.fix.position, secondClock});
    addFix(answer, fix.fix, " (" + secondClock + ")");
    return answer;
}

BowAngle readBowAngle(std::string_view text)
{
    std::string_view number = text;
    BowSide side = BowSide::Starboard;
    // The last letter gives the side in either case, and a bare number means starboard: "30V"
    // becomes 30 to port, "30" and "30o" become 30 to starboard.
    if (!number.empty() && (number.back() == 'V' || number.back() == 'v')) {
        side = BowSide::Port;
        number.remove_suffix(1);
    } else if (!number.empty() && (number.back() == 'O' || number.back() == 'o')) {
        number.remove_suffix(1);
    }
    // A point anywhere in the number makes it the decimal separator, else the comma is, so "22.5"
    // and "22,5" both read as 22,5.
    const bool point = number.find('.') != std::string_view::npos;
    double angle = 0;
    try {
        angle = static_cast<double>(textToFloat(number, point ? '.' : ','));
    } catch (const ConversionError&) {
        // A value outside the range sends unreadable text to the same message as an angle out of
        // range.
        angle = -1;
    }
    // Both ends are refused: at 0 and 180 the object lies on the boat's own line. The negated form
    // also refuses a NaN.
    if (!(angle > 0 && angle < 180))
        throw PositionError("arvo '" + std::string(text) + "' ei kelpaa, pitää olla esim. 30, 30O tai 30V, alle 180°");
    return {angle, side};
}

PositionAnswer clearingBearingAnswer(
    const Position& object, const std::string& objectName, const ClearingBearing& clearing, double bearing,
    const CompassSetting& compass)
{
    PositionAnswer answer;
    // The limit is a true bearing, so the bearing taken must be corrected before the two are
    // compared.
    const double taken = trueBearing(bearing, compass, answer.steps);
    const std::string limit = std::string("vaarasuuntima ") + (clearing.side == SafeSide::AtMost ? "enintään " : "vähintään ")
        + directionText(clearing.limit);
    const bool safe = isSafeBearing(clearing, taken);
    answer.lines.push_back(std::string(safe ? "Turvallisella puolella: ts " : "Vaaran puolella: ts ") + directionText(taken)
        + ", " + limit);
    if (!safe)
        answer.lines.emplace_back("Muuta suuntaa heti turvalliselle puolelle.");
    answer.steps.push_back({WorkKind::Note,
        "Turvassa, kun " + limit + "; nyt ts = " + directionText(taken) + (safe ? ": turvassa" : ": vaarassa"), {}});
    answer.construction.lines.push_back(
        {bearingLine(object, clearing.limit, objectName), "vaara " + directionText(clearing.limit), false});
    answer.construction.lines.push_back({bearingLine(object, taken, objectName), "ts " + directionText(taken), false});
    // One bearing gives no position for the boat, so the view centres on the object.
    answer.focus = object;
    return answer;
}

double runFromClocks(double speed, double firstClock, double secondClock)
{
    // Knots times minutes over 60: 6 knots from 23.50 to 00.20 is 30 minutes across midnight, so 3
    // M.
    return speed * minutesBetween(firstClock, secondClock) / 60;
}

PositionAnswer bowAngleAnswer(const BowAngleObservations& observations)
{
    // Checked first, because the object branch further down reads trueHeading without testing it.
    if (observations.object && !observations.heading)
        throw PositionError(std::string(BowObjectNeedsHeading));
    // The true heading and the track it makes with leeway.
    std::optional<double> trueHeading;
    double trackOffset = 0;
    PositionAnswer answer;
    if (observations.heading) {
        const BowHeading& given = *observations.heading;
        ReverseInput input;
        input.start = given.fromCompass ? LegQuantity::Ks : LegQuantity::Ts;
        input.heading = given.heading;
        input.corrections = given.corrections;
        const LegResult leg = reverseLeg(input);
        trueHeading = leg.valueOf(LegQuantity::Ts).value_or(input.heading);
        const double waterCourse = *leg.valueOf(LegQuantity::Svs);
        // The bow angles are measured from the heading, but leeway makes the boat run along SVS.
        // With TS 45 and SVS 50 the 5° turn between them goes to distanceOff; without a heading
        // the offset stays 0 and the run is taken along the bow.
        trackOffset = turnBetween(*trueHeading, waterCourse);
        answer.steps.push_back(
            {WorkKind::Formula, given.fromCompass ? "TS = KS + eks + er, SVS = TS + sorto" : "SVS = TS + sorto",
                {{"TS", *trueHeading, WorkUnit::Angle}, {"SVS", waterCourse, WorkUnit::Angle}}});
    }

    const DistanceOff off = distanceOff(observations.first, observations.second, observations.run, trackOffset);
    answer.lines = {"Etäisyys " + milesText(off.distance), "Sivulla " + milesText(off.abeam)};
    answer.steps.insert(answer.steps.end(), off.steps.begin(), off.steps.end());
    if (observations.object) {
        // The second angle is used because off.distance is the distance at that moment. The boat
        // lies the opposite way from the object: an object bearing 060 puts the boat on 240 from
        // it.
        const CorrectedBearing bearing = bearingFromBowAngle(*trueHeading, observations.second);
        const Position boat = rhumbDestination(*observations.object, bearing.trueBearing + 180, off.distance);
        answer.steps.push_back(bearing.step);
        answer.steps.push_back(
            {WorkKind::Formula, "paikka: d₂ kohteesta suuntiman vastasuuntaan", {positionValue("paikka", boat)}});
        answer.lines.push_back("Paikka " + positionText(boat));
        answer.construction.lines.push_back(
            {bearingLine(*observations.object, bearing.trueBearing), "ts " + directionText(bearing.trueBearing), false});
        answer.construction.points.push_back({PointKind::Fix, boat, "paikka"});
        answer.focus = boat;
    }
    answer.lines.insert(answer.lines.end(), off.notes.begin(), off.notes.end());
    return answer;
}

} // namespace reittora
