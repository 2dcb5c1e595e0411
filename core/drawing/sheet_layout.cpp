/*
 * Turns a practice area and a position construction into plain geometry and placed texts on an A3
 * or A4 sheet. The constructor fixes the frame and the Mercator scale first, because every later
 * step converts positions through toSheet. The draw steps then fill the layout and, on the way,
 * collect obstacles, fixed texts and queued labels. The rose picks its corner from the obstacles
 * and texts gathered so far, so it comes after the construction and the answers. The queued labels
 * are placed last, one at a time, against everything collected.
 */
#include "sheet_layout.h"

#include "angles.h"
#include "number_format.h"
#include "sailing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace reittora {

namespace {

using labels::LabelTask;
using labels::Obstacle;
using labels::Placement;

constexpr double Mm = SheetUnitsPerMm;
constexpr BoxSize A3{297 * Mm, 420 * Mm};
constexpr BoxSize A4{210 * Mm, 297 * Mm};
constexpr double A4Margin = 12 * Mm;
constexpr double GridStep = 5;      // minutes between grid lines
constexpr double MinuteTick = 2.5 * Mm;
constexpr double TenthTick = 1.2 * Mm;
constexpr double RoseRadius = 22 * Mm;
constexpr double RoseInset = 8 * Mm;
// A line of position is drawn this far past the fix, or this far back from its object without one.
constexpr double PastFix = 1.0;
constexpr double LoneLine = 6.0;
// One chord every 3.75°. The circle's label sits at index count * 5 / 8, which is 60 here, that is
// at 225° from the centre.
constexpr int CirclePoints = 96;
constexpr double TextGap = 2 * Mm;

double partsOf(double latitude)
{
    return meridionalParts(latitude);
}

// The latitude whose meridional parts these are.
double latitudeOfParts(double parts)
{
    // Inverts parts = 10800 / pi * atanh(sin(latitude)), the Mercator formula for a sphere.
    // toPosition undoes toSheet only as long as meridionalParts uses the same sphere.
    return toDegrees(std::asin(std::tanh(parts * std::numbers::pi / 10800)));
}

std::string minuteFigure(double degrees, bool latitude)
{
    // Rounding the total minutes before splitting them carries into the degrees: 59.9999 becomes
    // 3600 minutes and reads 60°00'N, not 59°60'N. The side letter comes from the unrounded sign.
    const long long minutes = std::llround(std::fabs(degrees) * 60);
    std::string whole = formatInt(static_cast<std::int32_t>(minutes / 60));
    while (whole.size() < (latitude ? 2u : 3u))
        whole.insert(0, "0");
    std::string part = formatInt(static_cast<std::int32_t>(minutes % 60));
    if (part.size() < 2)
        part.insert(0, "0");
    const char side = latitude ? (degrees < 0 ? 'S' : 'N') : (degrees < 0 ? 'W' : 'E');
    return whole + "°" + part + "'" + side;
}

PixelRect boxAt(PixelPoint centre, BoxSize size)
{
    return labels::centredBox(centre, size);
}

// The part of a segment within the rectangle, if any (Liang–Barsky).
std::optional<PixelSegment> clipped(PixelSegment s, const PixelRect& r)
{
    // Both ends are fractions of the segment, narrowed side by side in the order left, right, top,
    // bottom. From (-10, 5) to (10, 5) in a box 20 wide and 10 high at the origin, the left side
    // gives t = -10 / -20 = 0.5, so the part kept runs from (0, 5) to (10, 5).
    double enter = 0;
    double leave = 1;
    const PixelPoint d = s.to - s.from;
    const double p[] = {-d.x, d.x, -d.y, d.y};
    const double q[] = {s.from.x - r.left, r.right() - s.from.x, s.from.y - r.top, r.bottom() - s.from.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side, so there is no crossing to compute and dividing
        // would be by zero. It is either wholly beyond the side or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    // Equal values pass, so a segment that just touches a corner comes back with zero length;
    // lineLabel copes with that.
    if (enter > leave)
        return std::nullopt;
    return PixelSegment{s.from + enter * d, s.from + leave * d};
}

// Holds its inputs by reference, so they must outlive it. It serves for one sheet: take moves the
// layout out.
class SheetBuilder {
public:
    SheetBuilder(const PracticeArea& area, const SheetConstruction& construction, SheetPaper paper,
        const SheetMeasure& measure, const std::vector<SheetAnswer>& answers)
        : area_(area)
        , construction_(construction)
        , measure_(measure)
        , answers_(answers)
    {
        frameSheet(paper);
    }

    SheetLayout take()
    {
        // The order matters. drawRose weighs the obstacles left by the area, the construction and
        // the answers and the texts left by the grid, and placeTexts needs the rose's square and
        // note as well as the full queue of labels.
        drawGrid();
        drawArea();
        drawConstruction();
        drawAnswers();
        drawRose();
        placeTexts();
        return std::move(layout_);
    }

private:
    void frameSheet(SheetPaper paper)
    {
        SheetLayout& l = layout_;
        // The length of a longitude minute at the scale latitude: 1852000 mm * cos 60° / 50000 =
        // 18.52 mm, about 70 units. Meridional parts are counted in the same minutes, so this one
        // factor serves both axes.
        l.unitsPerLongitudeMinute = Mm * 1852 * 1000 * std::cos(toRadians(ScaleLatitude)) / SheetScale;
        const double u = l.unitsPerLongitudeMinute;
        if (paper == SheetPaper::A3) {
            l.paper = A3;
            const double width = (area_.northEast.longitude - area_.southWest.longitude) * 60 * u;
            const double height = (partsOf(area_.northEast.latitude) - partsOf(area_.southWest.latitude)) * u;
            // On A3 the frame is exactly the area's extent, centred on the paper; the scale is
            // fixed and the area is not shrunk to fit.
            l.frame = {(A3.width - width) / 2, (A3.height - height) / 2, width, height};
            l.leftLongitude = area_.southWest.longitude;
            l.topParts = partsOf(area_.northEast.latitude);
            return;
        }
        // A4: a window at the same scale round the construction, or round the area's middle.
        l.paper = A4;
        // Leaves 186 by 261 mm, which at 18.52 mm a minute is about 10.0 minutes of longitude by
        // 14.1 meridional parts, or some 7 minutes of latitude near 60°. The double margin at the
        // top makes room for the notice and the longitude figures.
        l.frame = {A4Margin, A4Margin * 2, A4.width - 2 * A4Margin, A4.height - 3 * A4Margin};
        double south = area_.southWest.latitude;
        double north = area_.northEast.latitude;
        double west = area_.southWest.longitude;
        double east = area_.northEast.longitude;
        std::vector<Position> drawn;
        for (const ConstructionPoint& point : construction_.points)
            drawn.push_back(point.position);
        for (const ConstructionLine& line : construction_.lines)
            drawn.push_back(line.line.object);
        // The span covers the points and the objects of the lines; runs and the cocked hat are not
        // measured. It starts from the first drawn position, not from the area's bounds, so that
        // it can be smaller than the area. With nothing drawn the area's bounds stay.
        if (!drawn.empty()) {
            south = north = drawn.front().latitude;
            west = east = drawn.front().longitude;
            for (const Position& p : drawn) {
                south = std::min(south, p.latitude);
                north = std::max(north, p.latitude);
                west = std::min(west, p.longitude);
                east = std::max(east, p.longitude);
            }
        }
        // The middle is taken in meridional parts, not in degrees, so that it is the middle on
        // paper, where latitudes are stretched towards the pole.
        double middleParts = (partsOf(south) + partsOf(north)) / 2;
        double middleLongitude = (west + east) / 2;
        // A construction wider or taller than the window: the answer in its middle, not its far objects.
        const bool wider = (east - west) * 60 * u > l.frame.width || partsOf(north) - partsOf(south) > l.frame.height / u;
        // Without any construction point there is no answer to centre on, and the middle of the
        // span stays even if its ends fall outside the window.
        if (const std::optional<Position> answer = answerPoint(); wider && answer) {
            middleParts = partsOf(answer->latitude);
            middleLongitude = answer->longitude;
        }
        // Half the frame in units, divided by the units per minute and then by 60, is the step in
        // degrees from the middle to the left edge. The top is stepped in parts, which need no
        // division by 60.
        l.leftLongitude = middleLongitude - l.frame.width / 2 / u / 60;
        l.topParts = middleParts + l.frame.height / 2 / u;
    }

    bool inFrame(PixelPoint p) const { return labels::contains(layout_.frame, p); }

    void drawGrid()
    {
        SheetLayout& l = layout_;
        const PixelRect& f = l.frame;
        const double u = l.unitsPerLongitudeMinute;
        // The frame's height is turned back into a latitude through meridional parts, since the
        // latitude scale changes down the sheet.
        const double bottomLatitude = latitudeOfParts(l.topParts - f.height / u);
        const double topLatitude = latitudeOfParts(l.topParts);
        const double rightLongitude = l.leftLongitude + f.width / u / 60;
        // Tenths of a minute along every side; longer at whole minutes, grid lines every 5'.
        for (long long tenth = static_cast<long long>(std::ceil(bottomLatitude * 600));
             tenth <= static_cast<long long>(std::floor(topLatitude * 600)); ++tenth) {
            // Counting whole tenths, 600 to a degree, keeps the tests for minutes and grid lines
            // exact, where adding 0.1 repeatedly would drift. Latitude 60°05' is tenth 36050,
            // which 50 divides, so it gets a grid line and a figure. The longitude here is only a
            // filler, as just y is used.
            const double y = l.toSheet({tenth / 600.0, l.leftLongitude}).y;
            const double length = tenth % 10 == 0 ? MinuteTick : TenthTick;
            l.ticks.push_back({{f.left, y}, {f.left + length, y}});
            l.ticks.push_back({{f.right(), y}, {f.right() - length, y}});
            if (tenth % static_cast<long long>(GridStep * 10) == 0) {
                l.grid.push_back({{f.left, y}, {f.right(), y}});
                fixedText(minuteFigure(tenth / 600.0, true), SheetTextRole::Grid, {f.left + MinuteTick + TextGap, y},
                    TextAlignment::Left);
            }
        }
        for (long long tenth = static_cast<long long>(std::ceil(l.leftLongitude * 600));
             tenth <= static_cast<long long>(std::floor(rightLongitude * 600)); ++tenth) {
            const double x = l.toSheet({topLatitude, tenth / 600.0}).x;
            const double length = tenth % 10 == 0 ? MinuteTick : TenthTick;
            l.ticks.push_back({{x, f.top}, {x, f.top + length}});
            l.ticks.push_back({{x, f.bottom()}, {x, f.bottom() - length}});
            if (tenth % static_cast<long long>(GridStep * 10) == 0) {
                l.grid.push_back({{x, f.top}, {x, f.bottom()}});
                const std::string figure = minuteFigure(tenth / 600.0, false);
                // Boxes are placed by their centres, so half the measured height is needed to keep
                // the figure a full gap outside the frame, above and below.
                const BoxSize size = measure_(figure, SheetTextRole::Grid);
                fixedText(figure, SheetTextRole::Grid, {x, f.top - TextGap - size.height / 2}, TextAlignment::Centre);
                fixedText(
                    figure, SheetTextRole::Grid, {x, f.bottom() + TextGap + size.height / 2}, TextAlignment::Centre);
            }
        }
        // Adding half the measured width to the frame's left edge makes the text begin at that
        // edge, because fixedText takes a centre.
        const BoxSize noticeSize = measure_(area_.notice, SheetTextRole::Note);
        fixedText(area_.notice, SheetTextRole::Note,
            {f.left + noticeSize.width / 2, f.top - 3 * TextGap - 2 * noticeSize.height}, TextAlignment::Left);
        const std::string scale = area_.name + " – mittakaava 1:50 000 (60°00'N)";
        const BoxSize scaleSize = measure_(scale, SheetTextRole::Note);
        fixedText(scale, SheetTextRole::Note,
            {f.left + scaleSize.width / 2, f.bottom() + 3 * TextGap + 1.5 * scaleSize.height}, TextAlignment::Left);
    }

    // Shores, depth lines and transits go into the layout unclipped and are not recorded as
    // obstacles, so points may lie outside the frame and labels may cross these lines. Only the
    // marks' symbols are kept clear.
    void drawArea()
    {
        SheetLayout& l = layout_;
        for (const Island& island : area_.islands) {
            SheetPolyline shore{{}, true, false};
            for (const Position& corner : island.shore)
                shore.points.push_back(l.toSheet(corner));
            l.islands.push_back(std::move(shore));
        }
        for (const DepthContour& contour : area_.depthContours) {
            SheetPolyline line;
            for (const Position& point : contour.points)
                line.points.push_back(l.toSheet(point));
            l.depthLines.push_back(line);
            // Every contour must have at least one point. The depth is written at the first one,
            // and is left out if that lies outside the frame.
            const PixelPoint first = line.points.front();
            if (inFrame(first))
                dotLabel(formatGeneral(static_cast<float>(contour.depth), ',') + " m", SheetTextRole::Name, first);
        }
        for (const AreaTransit& transit : area_.transits) {
            // Drawn from the rear mark through the front one out to sea, where it is steered.
            const LineOfPosition line = area_.lineOf(transit);
            // The rear name must belong to a mark of the area, since the lookup's result is used
            // without a test.
            const Position rear = area_.markNamed(transit.rear)->position;
            const Position seaward = rhumbDestination(line.object, line.direction + 180, 3);
            l.transitLines.push_back({{l.toSheet(rear), l.toSheet(seaward)}, false, true});
            lineLabel(transit.name + " " + formatFixed(static_cast<float>(transit.trueDirection), ',') + "°",
                SheetTextRole::Name, {l.toSheet(line.object), l.toSheet(seaward)});
        }
        for (const AreaMark& mark : area_.marks) {
            // A mark outside the frame adds no symbol, obstacle or label, so it cannot push away
            // labels that are seen.
            const PixelPoint at = l.toSheet(mark.position);
            if (!inFrame(at))
                continue;
            const SymbolInfo& symbol = markSymbol(mark.kind);
            l.symbols.push_back({symbol.shape, at, symbol.size * Mm});
            symbolLabel(mark.name, SheetTextRole::Name, at, symbol.size * Mm, 2);
        }
    }

    void drawRose()
    {
        SheetLayout& l = layout_;
        l.roseRadius = RoseRadius;
        // The corner has to be known before the first ray, as every tick is measured from this
        // centre.
        l.roseCentre = roseCorner();
        const double variation = area_.variation.variation;
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const double length = degrees % 30 == 0 ? 3 * Mm : (degrees % 10 == 0 ? 2 * Mm : 1 * Mm);
            const auto ray = [&](double direction, double radius, double inward) {
                // Directions run clockwise from up, and y grows downwards on the sheet, hence the
                // minus sign: 0° gives (0, -1) and 90° gives (1, 0).
                const PixelPoint step{std::sin(toRadians(direction)), -std::cos(toRadians(direction))};
                l.roseTicks.push_back({l.roseCentre + radius * step, l.roseCentre + (radius - inward) * step});
            };
            ray(degrees, RoseRadius, length);
            // The magnetic ring is the same ring turned by the variation: with a variation of 8
            // its zero stands at 8° of the true ring. Its radius is 15.84 mm, while the longest
            // outer tick reaches in to 19 mm, so the rings do not touch.
            ray(degrees + variation, RoseRadius * 0.72, length * 0.8);
        }
        // The true north and the magnetic north across the rings.
        const PixelPoint up{0, -1};
        const PixelPoint magnetic{std::sin(toRadians(variation)), -std::cos(toRadians(variation))};
        l.roseTicks.push_back({l.roseCentre, l.roseCentre + RoseRadius * up});
        l.roseTicks.push_back({l.roseCentre, l.roseCentre + RoseRadius * 0.72 * magnetic});
        // The rose's square is kept free of labels, and its variation written under it.
        fixedBox({l.roseCentre.x - RoseRadius, l.roseCentre.y - RoseRadius, 2 * RoseRadius, 2 * RoseRadius});
        const std::string note = variationNoteText(area_.variation);
        fixedText(note, SheetTextRole::Note, roseNoteCentre(l.roseCentre, measure_(note, SheetTextRole::Note)),
            TextAlignment::Centre);
    }

    // The variation note under a rose at centre: centred under it, kept within the frame.
    PixelPoint roseNoteCentre(PixelPoint centre, BoxSize size) const
    {
        const PixelRect& f = layout_.frame;
        // The right limit is applied last and wins when the note is wider than the frame.
        // std::clamp would not do here, as it requires the lower limit not to exceed the upper.
        const double x = std::min(std::max(centre.x, f.left + TextGap + size.width / 2), f.right() - TextGap - size.width / 2);
        return {x, centre.y + RoseRadius + TextGap + size.height / 2};
    }

    // The rose with its note goes to the corner, north-east first, where it
    // covers the fewest symbols and lines drawn.
    PixelPoint roseCorner() const
    {
        const PixelRect& f = layout_.frame;
        const double inset = RoseInset + RoseRadius;
        // The bottom corners sit three gaps higher, to leave room for the note under the rose.
        const PixelPoint corners[] = {{f.right() - inset, f.top + inset}, {f.left + inset, f.top + inset},
            {f.right() - inset, f.bottom() - inset - 3 * TextGap}, {f.left + inset, f.bottom() - inset - 3 * TextGap}};
        const BoxSize note = measure_(variationNoteText(area_.variation), SheetTextRole::Note);
        PixelPoint best = corners[0];
        std::size_t fewest = std::numeric_limits<std::size_t>::max();
        for (const PixelPoint corner : corners) {
            // The rose's square and its note under it, as wide as the note is.
            const PixelPoint noteCentre = roseNoteCentre(corner, note);
            const double left = std::min(corner.x - RoseRadius, noteCentre.x - note.width / 2);
            const double right = std::max(corner.x + RoseRadius, noteCentre.x + note.width / 2);
            const PixelRect covered{
                left, corner.y - RoseRadius, right - left, noteCentre.y + note.height / 2 - (corner.y - RoseRadius)};
            // Each obstacle counts once, and a distance circle is stored as 96 chords, so a circle
            // through the corner weighs more than a straight line.
            std::size_t count = 0;
            for (const Obstacle& obstacle : obstacles_)
                count += labels::within(obstacle.segment, covered, obstacle.radius + LabelClearance) ? 1 : 0;
            // The note is written where it is, not moved: a corner where it meets the grid's texts is the last choice.
            const PixelRect noteBox = boxAt(noteCentre, note);
            for (const SheetText& text : layout_.texts)
                count += labels::overlap(text.placed.box, noteBox) ? obstacles_.size() + 1 : 0;
            // Meeting one grid text costs more than all obstacles together: with 40 obstacles it
            // adds 41, so a corner crossed by all 40 still wins over it. The strict comparison
            // leaves a tie with the earlier corner.
            if (count < fewest) {
                fewest = count;
                best = corner;
            }
        }
        return best;
    }

    // What the construction answers: its fix, else its last point (the reckoned place, a course's end).
    std::optional<Position> answerPoint() const
    {
        // frameSheet already calls this from the constructor, so it may read only the
        // construction, not the layout.
        if (const std::optional<Position> fix = firstFix())
            return fix;
        if (construction_.points.empty())
            return std::nullopt;
        return construction_.points.back().position;
    }

    std::optional<Position> firstFix() const
    {
        for (const ConstructionPoint& point : construction_.points) {
            if (point.kind == PointKind::Fix)
                return point.position;
        }
        return std::nullopt;
    }

    void drawConstruction()
    {
        SheetLayout& l = layout_;
        for (const ConstructionLine& drawn : construction_.lines) {
            const LineOfPosition& line = drawn.line;
            if (line.kind == LineKind::Distance) {
                // Circles are kept whole, unlike the straight lines below, which are cut to the
                // frame. A moved line is dashed in both cases.
                SheetPolyline circle{{}, true, drawn.moved};
                for (int i = 0; i < CirclePoints; ++i)
                    circle.points.push_back(l.toSheet(rhumbDestination(line.object, 360.0 * i / CirclePoints, line.radius)));
                for (int i = 0; i < CirclePoints; ++i)
                    obstacles_.push_back({{circle.points[i], circle.points[(i + 1) % CirclePoints]}, LineWidth});
                lineLabel(drawn.label, SheetTextRole::Construction, {circle.points[CirclePoints * 5 / 8], circle.points[CirclePoints * 5 / 8 + 1]});
                l.positionLines.push_back(std::move(circle));
                continue;
            }
            // From the object back past the fix: the observer stands behind the object.
            double back = LoneLine;
            if (const std::optional<Position> fix = firstFix())
                back = rhumbLine(line.object, *fix).distance + PastFix;
            const PixelSegment full{l.toSheet(line.object), l.toSheet(rhumbDestination(line.object, line.direction + 180, back))};
            // The label is queued for the visible part, so that it is not sought along a stretch
            // outside the frame. A line wholly outside is dropped with its label.
            const std::optional<PixelSegment> shown = clipped(full, l.frame);
            if (!shown)
                continue;
            l.positionLines.push_back({{shown->from, shown->to}, false, drawn.moved});
            obstacles_.push_back({*shown, LineWidth});
            lineLabel(drawn.label, SheetTextRole::Construction, *shown);
        }
        for (const ConstructionRun& run : construction_.runs) {
            const PixelSegment line{l.toSheet(run.from), l.toSheet(run.to)};
            const double direction = rhumbLine(run.from, run.to).course;
            const PixelPoint middle = 0.5 * (line.from + line.to);
            l.runs.push_back({line, arrowheadStrokes(middle, direction, run.overGround ? 2 : 1)});
            obstacles_.push_back({line, LineWidth});
            // The arrowhead strokes stand out from the run's line, so they need to be obstacles of
            // their own.
            for (const PixelSegment& stroke : l.runs.back().arrowheads)
                obstacles_.push_back({stroke, LineWidth});
        }
        // Only a triangle is drawn; any other number of corners leaves the layout's cocked hat
        // empty.
        if (construction_.cockedHat.size() == 3) {
            SheetPolyline hat{{}, true, false};
            for (const Position& corner : construction_.cockedHat)
                hat.points.push_back(l.toSheet(corner));
            for (std::size_t i = 0; i < 3; ++i)
                obstacles_.push_back({{hat.points[i], hat.points[(i + 1) % 3]}, LineWidth});
            l.cockedHat = std::move(hat);
        }
        for (const ConstructionPoint& point : construction_.points) {
            const SymbolInfo& symbol = pointSymbol(point.kind);
            const PixelPoint at = l.toSheet(point.position);
            if (!inFrame(at))
                continue;
            l.symbols.push_back({symbol.shape, at, symbol.size * Mm});
            symbolLabel(point.label, SheetTextRole::Construction, at, symbol.size * Mm, 0);
        }
    }

    // The student's positions, their labels placed first, as near them as the key's points' are.
    void drawAnswers()
    {
        const SymbolInfo& symbol = pointSymbol(PointKind::Fix);
        for (const SheetAnswer& answer : answers_) {
            const PixelPoint at = layout_.toSheet(answer.position);
            if (!inFrame(at)) {
                // An answer off the sheet is reported through its label, whereas a construction
                // point off the sheet is passed over silently.
                layout_.unplaced.push_back(answer.label);
                continue;
            }
            layout_.answers.push_back({symbol.shape, at, symbol.size * Mm});
            symbolLabel(answer.label, SheetTextRole::Answer, at, symbol.size * Mm, 0);
        }
    }

    // A text at a place of its own, kept clear by the labels placed after it.
    void fixedText(const std::string& text, SheetTextRole role, PixelPoint centre, TextAlignment alignment)
    {
        // Nothing is tested or moved here: the caller chooses the place, and the text enters the
        // layout at once.
        PlacedLabel placed;
        placed.box = boxAt(centre, measure_(text, role));
        placed.alignment = alignment;
        layout_.texts.push_back({text, role, placed});
    }

    void fixedBox(const PixelRect& box)
    {
        PlacedLabel placed;
        placed.box = box;
        keptClear_.push_back(placed);
    }

    struct Pending {
        std::string text;
        SheetTextRole role;
        LabelTask task;
        int rank; // the construction's points first, then its lines, then the area's names
        std::optional<std::size_t> own; // the symbol the label names, among the obstacles
    };

    // A symbol, kept clear by every label but its own, and its label.
    void symbolLabel(const std::string& text, SheetTextRole role, PixelPoint at, double size, int rank)
    {
        // A segment of no length with a radius is a disc round the symbol. It is recorded even
        // when the label is empty, so other texts still avoid the symbol.
        obstacles_.push_back({{at, at}, size / 2});
        // The index stays valid because obstacles are only ever appended to this list.
        const std::size_t own = obstacles_.size() - 1;
        if (!text.empty())
            pending_.push_back({text, role, {nullptr, measure_(text, role), {at, at}, true, false, {1, -1}}, rank, own});
    }

    void dotLabel(const std::string& text, SheetTextRole role, PixelPoint at)
    {
        // Only the label is queued. The point itself is no obstacle, so there is no own index to
        // leave out.
        pending_.push_back(
            {text, role, {nullptr, measure_(text, role), {at, at}, true, false, {1, -1}}, 2, std::nullopt});
    }

    void lineLabel(const std::string& text, SheetTextRole role, PixelSegment line)
    {
        if (text.empty())
            return;
        const PixelPoint along = line.to - line.from;
        const double size = length(along);
        // The unit normal of the line: along (1, 0) gives (0, 1), which is down on the sheet. A
        // line of no length has no normal, and up is used instead of dividing by zero.
        const PixelPoint side = size > 0 ? PixelPoint{-along.y / size, along.x / size} : PixelPoint{0, -1};
        pending_.push_back(
            {text, role, {nullptr, measure_(text, role), line, false, false, side},
                role == SheetTextRole::Construction ? 1 : 2, std::nullopt});
    }

    // Each label in turn, the construction's first, at the best place the
    // triangle's rules find clear of everything placed before it.
    void placeTexts()
    {
        // The sort is stable, so labels of equal rank keep the order in which they were queued,
        // and the same input gives the same sheet.
        std::stable_sort(
            pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) { return a.rank < b.rank; });
        // Every placed box stays where the placements point at it.
        std::vector<PlacedLabel> placed;
        // Each queued label adds at most one box, so this capacity is never exceeded and the
        // addresses handed to a placement hold.
        placed.reserve(layout_.texts.size() + keptClear_.size() + pending_.size());
        for (const SheetText& text : layout_.texts)
            placed.push_back(text.placed);
        placed.insert(placed.end(), keptClear_.begin(), keptClear_.end());
        for (Pending& pending : pending_) {
            // A symbol's own label may come as near it as a dot's.
            std::vector<Obstacle> obstacles = obstacles_;
            // The copy is made afresh for each label, so erasing its symbol leaves the shared list
            // and the other labels' indices untouched.
            if (pending.own)
                obstacles.erase(obstacles.begin() + static_cast<std::ptrdiff_t>(*pending.own));
            Placement placement(layout_.frame, std::move(obstacles));
            for (const PlacedLabel& box : placed)
                placement.push(&box);
            PlacedLabel label;
            pending.task.placed = &label;
            // Each search holds a single task, so a label already placed is never moved for a
            // later one. If no place is found the text is listed as unplaced and the rest go on.
            labels::LabelSearch search({pending.task}, placement, labels::Freedom::WithLeader);
            if (!search.run()) {
                layout_.unplaced.push_back(pending.text);
                continue;
            }
            // Writes the found place into the local label through the task's pointer, so it must
            // come before the label is copied into the lists.
            search.write();
            placed.push_back(label);
            layout_.texts.push_back({pending.text, pending.role, label});
        }
    }

    const PracticeArea& area_;
    const SheetConstruction& construction_;
    const SheetMeasure& measure_;
    const std::vector<SheetAnswer>& answers_;
    SheetLayout layout_;
    // Symbols and construction lines with their half-widths. Pending labels refer to entries by
    // index, so nothing may be removed or reordered.
    std::vector<Obstacle> obstacles_;
    // Boxes without a text, kept apart from the layout's texts so that they block labels but are
    // not drawn.
    std::vector<PlacedLabel> keptClear_;
    std::vector<Pending> pending_;
};

} // namespace

// One minute of longitude east moves the point right by one unit factor. Parts are subtracted from
// the top's because y grows downwards while latitude grows upwards.
PixelPoint SheetLayout::toSheet(const Position& position) const
{
    return {frame.left + (position.longitude - leftLongitude) * 60 * unitsPerLongitudeMinute,
        frame.top + (topParts - meridionalParts(position.latitude)) * unitsPerLongitudeMinute};
}

Position SheetLayout::toPosition(PixelPoint point) const
{
    return {latitudeOfParts(topParts - (point.y - frame.top) / unitsPerLongitudeMinute),
        leftLongitude + (point.x - frame.left) / unitsPerLongitudeMinute / 60};
}

// The builder lives only within this one expression, so the references it keeps, also to a
// defaulted answers list, remain valid throughout.
SheetLayout layoutSheet(const PracticeArea& area, const SheetConstruction& construction, SheetPaper paper,
    const SheetMeasure& measure, const std::vector<SheetAnswer>& answers)
{
    return SheetBuilder(area, construction, paper, measure, answers).take();
}

} // namespace reittora
