/*
 * Finds a position from two or three lines of position by crossing them on a Mercator plane
 * centred on the first line's object. Each line is projected, each pair is crossed by the routine
 * for its kinds, and the crossing nearest a reference point is chosen. Two lines give that
 * crossing; three give the centre of their triangle. Distance circles need repeated passes,
 * because their radius on the plane depends on where the crossing lies. Lines that give no usable
 * crossing end in a FixError.
 */
#include "fix.h"

#include "angles.h"
#include "chart_plane.h"
#include "number_format.h"
#include "position_text.h"
#include "sailing.h"
#include "worked_step_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace reittora {

namespace {

// A line's observer stands on it behind the object: a little ahead is allowed
// for rounding.
constexpr double ObserverSlack = 1e-6;

struct Crossing {
    MercatorPoint point;
    double angle; // degrees, 0..90
};

MercatorPoint operator-(MercatorPoint a, MercatorPoint b)
{
    return {a.x - b.x, a.y - b.y};
}

MercatorPoint along(MercatorPoint from, MercatorPoint direction, double distance)
{
    return {from.x + direction.x * distance, from.y + direction.y * distance};
}

double dot(MercatorPoint a, MercatorPoint b)
{
    return a.x * b.x + a.y * b.y;
}

// For unit vectors this is the sine of the angle between them: 0 when they are parallel, with a
// sign that depends on their order.
double cross(MercatorPoint a, MercatorPoint b)
{
    return a.x * b.y - a.y * b.x;
}

double length(MercatorPoint a)
{
    return std::hypot(a.x, a.y);
}

// Sine goes to x and cosine to y because directions run clockwise from north: 90° gives (1, 0),
// due east.
MercatorPoint unitOf(double direction)
{
    return {std::sin(toRadians(direction)), std::cos(toRadians(direction))};
}

// The absolute value folds the angle into 0..90, so lines meeting at 150° cut at 30°. The clamp
// keeps a sine rounded just above 1 from turning into NaN.
double angleOfSine(double sine)
{
    return toDegrees(std::asin(std::clamp(std::fabs(sine), 0.0, 1.0)));
}

// The line as the plane sees it.
struct PlaneLine {
    // Points into the caller's lines, which must outlive this object.
    const LineOfPosition* line;
    MercatorPoint point;  // object or centre
    MercatorPoint unit;   // straight lines
    double radius = 0; // circles, plane units
    std::vector<MercatorPoint> depth;
};

// Plane units per mile along a rhumb line from the centre towards a point:
// the mean of the sheet's scale over the latitudes it crosses.
double scaleTowards(const ChartPlane& plane, const Position& centre, const Position& towards)
{
    const double latitudeMinutes = (towards.latitude - centre.latitude) * 60;
    // On nearly the same latitude the mean below would be close to 0 / 0, so the scale at the
    // centre is used.
    if (std::fabs(latitudeMinutes) < 1e-6)
        return plane.unitsPerMile(centre.latitude);
    // unitsPerMile(0) is the origin's cosine, the factor that turns meridional parts into plane
    // units; a minute of latitude counts as one mile.
    return plane.unitsPerMile(0) * (meridionalParts(towards.latitude) - meridionalParts(centre.latitude))
        / latitudeMinutes;
}

// A distance circle is not quite a circle on the sheet; its radius is taken
// towards `towards`, the crossing found so far.
PlaneLine onPlane(const ChartPlane& plane, const LineOfPosition& line, const std::optional<Position>& towards)
{
    PlaneLine result{&line, plane.toPlane(line.object), unitOf(line.direction), 0, {}};
    if (line.kind == LineKind::Distance)
        result.radius = line.radius
            * (towards ? scaleTowards(plane, line.object, *towards) : plane.unitsPerMile(line.object.latitude));
    for (const Position& point : line.depthLine)
        result.depth.push_back(plane.toPlane(point));
    return result;
}

// Angles computed from nominal ones land a hair either side of a limit.
constexpr double AngleSlack = 1e-6;

// Throws for a cut too flat to give a position. The slack lets an angle that rounding has put just
// under the limit pass.
void refuseShallow(double angle)
{
    if (angle < MinimumCutAngle - AngleSlack)
        throw FixError(std::string(ShallowCutMessage) + " (leikkauskulma "
            + formatInt(static_cast<std::int32_t>(std::lround(angle))) + "°)");
}

// Within this fraction of its radius a line or circle that misses a circle touches it.
constexpr double NearTouch = 0.01;

// The distances along a straight line from `point` where it meets the circle.
std::vector<double> lineMeetsCircle(MercatorPoint point, MercatorPoint unit, MercatorPoint centre, double radius)
{
    // Solves |offset + t · unit| = radius for t, which needs unit to have length 1. From (0, -5)
    // heading north to a circle of radius 3 round (0, 0), half is -5 and the discriminant 9, so t
    // is 8 and 2.
    const MercatorPoint offset = point - centre;
    const double half = dot(offset, unit);
    double discriminant = half * half - (dot(offset, offset) - radius * radius);
    // Missing the circle by a hair is touching it: refused as a flat crossing, not as no crossing.
    if (discriminant < 0 && discriminant > -NearTouch * radius * radius)
        discriminant = 0;
    if (discriminant < 0)
        return {};
    const double root = std::sqrt(discriminant);
    return {-half + root, -half - root};
}

std::vector<Crossing> straightWithStraight(const PlaneLine& a, const PlaneLine& b)
{
    const double sine = cross(a.unit, b.unit);
    // Has to come before the divisions: parallel lines have sine 0.
    refuseShallow(angleOfSine(sine));
    const double along_a = cross(b.point - a.point, b.unit) / sine;
    const double along_b = cross(b.point - a.point, a.unit) / sine;
    // The unit vector points from the observer to the object, so the boat stands at a negative
    // distance from the object. A positive one would put it beyond.
    if (along_a > ObserverSlack || along_b > ObserverSlack)
        throw FixError("Suuntimat leikkaavat kohteen takana: tarkista suuntimat");
    return {{along(a.point, a.unit, along_a), angleOfSine(sine)}};
}

std::vector<Crossing> straightWithCircle(const PlaneLine& line, const PlaneLine& circle)
{
    std::vector<Crossing> crossings;
    for (const double distance : lineMeetsCircle(line.point, line.unit, circle.point, circle.radius)) {
        // A crossing beyond the object is dropped rather than refused, since the circle's other
        // crossing may still be good. If none is left, choose throws.
        if (distance > ObserverSlack)
            continue;
        const MercatorPoint point = along(line.point, line.unit, distance);
        // The circle's tangent is square to its radius, so the cosine between line and radius is
        // the sine of the cut. A line through the centre cuts at 90°, a tangent at 0°.
        crossings.push_back({point, angleOfSine(dot(line.unit, point - circle.point) / circle.radius)});
    }
    return crossings;
}

std::vector<Crossing> circleWithCircle(const PlaneLine& a, const PlaneLine& b)
{
    const MercatorPoint between = b.point - a.point;
    const double apart = length(between);
    // Circles round one centre, too far apart or one well inside the other do not meet. Testing
    // for 0 first also protects the division by apart.
    if (apart == 0 || apart > (a.radius + b.radius) * (1 + NearTouch)
        || apart < std::fabs(a.radius - b.radius) * (1 - NearTouch))
        return {};
    // Distance from a's centre to the chord through both crossings. Two radii of 5 with centres 6
    // apart give toChord 3 and halfChord 4.
    const double toChord = (a.radius * a.radius - b.radius * b.radius + apart * apart) / (2 * apart);
    // Circles that just miss make the difference negative; taken as 0, both crossings fall on one
    // point, which choose then refuses as a flat cut.
    const double halfChord = std::sqrt(std::max(0.0, a.radius * a.radius - toChord * toChord));
    const MercatorPoint unit{between.x / apart, between.y / apart};
    const MercatorPoint middle = along(a.point, unit, toChord);
    std::vector<Crossing> crossings;
    for (const double side : {1.0, -1.0}) {
        const MercatorPoint point{middle.x - unit.y * halfChord * side, middle.y + unit.x * halfChord * side};
        // Two circles cut at the angle between their radii. In the example above the cosine is (-9
        // + 16) / 25 = 0,28, a cut of about 74°.
        const double cosine = dot(point - a.point, point - b.point) / (a.radius * b.radius);
        crossings.push_back({point, 90 - angleOfSine(cosine)});
    }
    return crossings;
}

// A depth line's segments with a straight line or a circle.
std::vector<Crossing> withDepthLine(const PlaneLine& other, const PlaneLine& depth)
{
    std::vector<Crossing> crossings;
    // Comparing i + 1 with the size lets an empty or one-point depth line pass with no segments.
    for (std::size_t i = 0; i + 1 < depth.depth.size(); ++i) {
        const MercatorPoint start = depth.depth[i];
        const MercatorPoint segment = depth.depth[i + 1] - start;
        const double segmentLength = length(segment);
        if (segmentLength == 0)
            continue;
        const MercatorPoint unit{segment.x / segmentLength, segment.y / segmentLength};
        if (other.line->kind == LineKind::Distance) {
            for (const double at : lineMeetsCircle(start, unit, other.point, other.radius)) {
                // The circle is met by the endless line through the segment; only crossings
                // between the segment's ends count.
                if (at < 0 || at > segmentLength)
                    continue;
                const MercatorPoint point = along(start, unit, at);
                crossings.push_back({point, angleOfSine(dot(unit, point - other.point) / other.radius)});
            }
            continue;
        }
        const double sine = cross(other.unit, unit);
        if (sine == 0)
            continue;
        const double alongLine = cross(start - other.point, unit) / sine;
        const double alongSegment = cross(start - other.point, other.unit) / sine;
        // The boat must be on the observer's side of the object and within the segment. Flat cuts
        // are kept here, as choose tests only the crossing it picks.
        if (alongLine <= ObserverSlack && alongSegment >= 0 && alongSegment <= segmentLength)
            crossings.push_back({along(other.point, other.unit, alongLine), angleOfSine(sine)});
    }
    return crossings;
}

// Picks the routine for a pair and swaps the arguments where it expects a certain order. Depth
// lines are dealt with first, because further down a line that is not straight is taken to be a
// circle.
std::vector<Crossing> crossingsOf(const PlaneLine& a, const PlaneLine& b)
{
    const LineKind kindA = a.line->kind;
    const LineKind kindB = b.line->kind;
    if (kindA == LineKind::Depth && kindB == LineKind::Depth)
        throw FixError("Kaksi syvyyskäyrää ei anna paikkaa");
    if (kindA == LineKind::Depth)
        return withDepthLine(b, a);
    if (kindB == LineKind::Depth)
        return withDepthLine(a, b);
    if (a.line->isStraight() && b.line->isStraight())
        return straightWithStraight(a, b);
    if (a.line->isStraight())
        return straightWithCircle(a, b);
    if (b.line->isStraight())
        return straightWithCircle(b, a);
    return circleWithCircle(a, b);
}

struct Chosen {
    Crossing crossing;
    std::optional<MercatorPoint> other;
};

// Takes the crossing nearest to `near` and refuses it if it is too flat, even when a farther one
// cuts better. The second nearest is kept as the alternative; any beyond that are dropped.
Chosen choose(std::vector<Crossing> crossings, MercatorPoint near)
{
    if (crossings.empty())
        throw FixError("Sijoittajat eivät leikkaa: tarkista suuntimat ja etäisyydet");
    std::sort(crossings.begin(), crossings.end(),
        [&](const Crossing& a, const Crossing& b) { return length(a.point - near) < length(b.point - near); });
    refuseShallow(crossings.front().angle);
    Chosen chosen{crossings.front(), std::nullopt};
    if (crossings.size() > 1)
        chosen.other = crossings[1].point;
    return chosen;
}

std::string wholeDegrees(double angle)
{
    return formatInt(static_cast<std::int32_t>(std::lround(angle)));
}

} // namespace

std::string poorCutNote(double cutAngle)
{
    return "Leikkauskulma " + wholeDegrees(cutAngle) + "°: paikka epätarkka";
}

std::vector<WorkValue> lineValues(const LineOfPosition& line)
{
    const std::string name = line.name.empty() ? "kohde" : line.name;
    switch (line.kind) {
    case LineKind::Bearing:
        return {positionValue(name, line.object), {"ts", line.direction, WorkUnit::Direction}};
    case LineKind::Transit:
        return {positionValue(line.name.empty() ? "etummainen" : line.name, line.object),
            {"linjan ts", line.direction, WorkUnit::Direction}};
    case LineKind::Distance:
        return {positionValue(name, line.object), {"etäisyys", line.radius, WorkUnit::Miles}};
    case LineKind::Depth:
        return {positionValue(line.name.empty() ? "syvyyskäyrä" : line.name, line.object)};
    }
    return {};
}

namespace {

// The crossing of the lines alone, with a circle's radius taken towards `towards`.
Fix crossLines(const ChartPlane& plane, std::span<const LineOfPosition> lines, const std::optional<Position>& near,
    const std::optional<Position>& towards)
{
    std::vector<PlaneLine> planeLines;
    for (const LineOfPosition& line : lines)
        planeLines.push_back(onPlane(plane, line, towards));

    Fix fix;
    // Without a position to go by, the first line's object decides which crossing is nearest.
    const MercatorPoint firstNear = near ? plane.toPlane(*near) : planeLines.front().point;
    const Chosen first = choose(crossingsOf(planeLines[0], planeLines[1]), firstNear);
    fix.cutAngle = first.crossing.angle;
    if (lines.size() == 2) {
        fix.position = plane.toPosition(first.crossing.point);
        if (first.other)
            fix.otherPosition = plane.toPosition(*first.other);
        return fix;
    }
    const MercatorPoint estimate = first.crossing.point;
    // The other two pairs are chosen by nearness to the first crossing, so that the three corners
    // belong to one triangle even when circles offer two crossings each.
    const Chosen second = choose(crossingsOf(planeLines[0], planeLines[2]), estimate);
    const Chosen third = choose(crossingsOf(planeLines[1], planeLines[2]), estimate);
    const MercatorPoint corners[] = {first.crossing.point, second.crossing.point, third.crossing.point};
    // The flattest of the three cuts stands for the whole fix, so one poor pair is enough to bring
    // up the note.
    fix.cutAngle = std::min({first.crossing.angle, second.crossing.angle, third.crossing.angle});
    const MercatorPoint centroid{
        (corners[0].x + corners[1].x + corners[2].x) / 3, (corners[0].y + corners[1].y + corners[2].y) / 3};
    fix.position = plane.toPosition(centroid);
    double side = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        fix.corners.push_back(plane.toPosition(corners[i]));
        side = std::max(side, length(corners[i] - corners[(i + 1) % 3]));
    }
    // The longest side is measured in plane units and turned into miles with the scale at the
    // fix's own latitude.
    fix.cockedHatSide = side / plane.unitsPerMile(fix.position.latitude);
    return fix;
}

} // namespace

Fix fixFromLines(std::span<const LineOfPosition> lines, const std::optional<Position>& near)
{
    // Checked before lines.front() is used, which an empty span does not allow.
    if (lines.size() < 2 || lines.size() > 3)
        throw FixError("Paikkaan tarvitaan kaksi tai kolme sijoittajaa");
    const ChartPlane plane(lines.front().object);
    Fix fix = crossLines(plane, lines, near, std::nullopt);
    // A circle's radius follows the crossing: two more rounds bring it well under 0,01'.
    const bool hasCircle = std::any_of(
        lines.begin(), lines.end(), [](const LineOfPosition& line) { return line.kind == LineKind::Distance; });
    // Without a given position the last result serves as the reference, so that later rounds stay
    // with the crossing already chosen.
    for (int round = 0; hasCircle && round < 2; ++round)
        fix = crossLines(plane, lines, near ? near : std::optional<Position>(fix.position), fix.position);

    for (const LineOfPosition& line : lines)
        fix.steps.push_back({WorkKind::Given, "", lineValues(line)});
    // Set only for three lines, and then corners holds exactly three entries in the order 1–2,
    // 1–3, 2–3.
    if (fix.cockedHatSide) {
        fix.steps.push_back({WorkKind::Formula, "virhekolmion kulmat",
            {positionValue("1–2", fix.corners[0]), positionValue("1–3", fix.corners[1]),
                positionValue("2–3", fix.corners[2])}});
        fix.steps.push_back({WorkKind::Formula, "paikka = virhekolmion keskipiste",
            {positionValue("paikka", fix.position), {"suurin sivu", *fix.cockedHatSide, WorkUnit::Miles}}});
        fix.notes.push_back("Virhekolmio " + milesText(*fix.cockedHatSide));
        if (*fix.cockedHatSide > LargeCockedHat)
            fix.notes.emplace_back(LargeCockedHatAdvice);
    } else {
        fix.steps.push_back({WorkKind::Formula, "sijoittajien leikkauspiste",
            {positionValue("paikka", fix.position), {"leikkauskulma", fix.cutAngle, WorkUnit::Angle}}});
    }
    if (fix.cutAngle < PoorCutAngle - AngleSlack)
        fix.notes.push_back(poorCutNote(fix.cutAngle));
    if (fix.otherPosition)
        fix.notes.push_back("Toinen mahdollinen paikka " + positionText(*fix.otherPosition)
            + ": valitse merkintäpaikan perusteella");
    // Runs after the last note is added, so that the steps repeat all of them at the end.
    for (const std::string& note : fix.notes)
        fix.steps.push_back({WorkKind::Note, note, {}});
    return fix;
}

} // namespace reittora
