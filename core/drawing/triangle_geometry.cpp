#include "triangle_geometry.h"

#include "angles.h"
#include "calculations.h"
#include "number_format.h"
#include "result_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace reittora {

namespace {

constexpr double ScaleBarShare = 0.25;

// Only for vectors known not to be negligible.
ChartPoint unit(ChartPoint p)
{
    return (1 / length(p)) * p;
}

// The side to starboard of a heading along the given unit vector.
ChartPoint starboardOf(ChartPoint along)
{
    return {along.y, -along.x};
}

ChartPoint velocity(float speed, float degrees)
{
    const double radians = toRadians(degrees);
    return {double{speed} * std::sin(radians), double{speed} * std::cos(radians)};
}

double normalisedDegrees(double degrees)
{
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

double bearing(ChartPoint v)
{
    return normalisedDegrees(toDegrees(std::atan2(v.x, v.y)));
}

LabelLine labelLine(const Calculation* calculation, Quantity quantity, const SolverState& state, char separator)
{
    return triangleLabel(quantity, stateField(state, quantity), calculation && calculation->seeks(quantity), separator);
}

DrawnVector drawnVector(ChartPoint start, ChartPoint motion, float givenDirection, int arrowheads,
    LabelLine directionLabel, LabelLine speedLabel)
{
    DrawnVector vector;
    vector.start = start;
    vector.end = start + motion;
    vector.dot = length(motion) < NegligibleKnots;
    vector.arrowheads = arrowheads;
    // A dot has no direction of its own; the given one still says where it would go.
    vector.direction = vector.dot ? normalisedDegrees(givenDirection) : bearing(motion);
    vector.label = {std::move(directionLabel), std::move(speedLabel)};
    return vector;
}

template <std::size_t N> double longestChord(const std::array<ChartPoint, N>& corners)
{
    double longest = 0;
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            longest = std::max(longest, length(corners[j] - corners[i]));
    return longest;
}

// Whether two lines would be drawn over one another: the shorter lies within the
// tolerance of the longer's line and shares more than the tolerance of its length.
bool drawnOver(const DrawnVector& a, const DrawnVector& b, double tolerance)
{
    if (a.dot || b.dot)
        return false;
    const bool aIsLonger = length(a.end - a.start) >= length(b.end - b.start);
    const DrawnVector& longer = aIsLonger ? a : b;
    const DrawnVector& shorter = aIsLonger ? b : a;
    const ChartPoint along = unit(longer.end - longer.start);
    const ChartPoint start = shorter.start - longer.start;
    const ChartPoint end = shorter.end - longer.start;
    if (std::fabs(cross(along, start)) >= tolerance || std::fabs(cross(along, end)) >= tolerance)
        return false;
    const double first = std::min(dot(along, start), dot(along, end));
    const double last = std::max(dot(along, start), dot(along, end));
    return std::min(last, length(longer.end - longer.start)) - std::max(first, 0.0) > tolerance;
}

ChartPoint middleOf(const DrawnVector& vector)
{
    return 0.5 * (vector.start + vector.end);
}

// Whether a line runs alongside a point, measured lengthwise.
bool runsAlongside(const DrawnVector& line, ChartPoint point)
{
    if (line.dot)
        return false;
    const double at = dot(unit(line.end - line.start), point - line.start);
    return at >= 0 && at <= length(line.end - line.start);
}

// The normal of a line from start to end that points away from the figure's
// centre, so that a label there stays outside the figure.
ChartPoint sideAwayFrom(ChartPoint centre, ChartPoint start, ChartPoint end)
{
    const ChartPoint normal = starboardOf(unit(end - start));
    const ChartPoint middle = 0.5 * (start + end);
    return dot(middle - centre, normal) < 0 ? -normal : normal;
}

// A dot's label goes away from the figure's centre, or to its own side when the
// dot sits on the centre, so that coinciding dots keep their labels apart.
ChartPoint dotSide(ChartPoint centre, ChartPoint at, ChartPoint ownSide)
{
    const ChartPoint away = at - centre;
    return length(away) < NegligibleKnots ? ownSide : unit(away);
}

// A vector set apart from the others has its label on the side it was moved to.
void placeLabel(DrawnVector& vector, ChartPoint centre, std::optional<ChartPoint> apartSide, ChartPoint ownSide)
{
    if (apartSide)
        vector.labelSide = *apartSide;
    else if (vector.dot)
        vector.labelSide = dotSide(centre, vector.start, ownSide);
    else
        vector.labelSide = sideAwayFrom(centre, vector.start, vector.end);
}

ChartBounds boundsOf(std::initializer_list<ChartPoint> points)
{
    ChartBounds bounds;
    for (const ChartPoint p : points) {
        bounds.minEast = std::min(bounds.minEast, p.x);
        bounds.maxEast = std::max(bounds.maxEast, p.x);
        bounds.minNorth = std::min(bounds.minNorth, p.y);
        bounds.maxNorth = std::max(bounds.maxNorth, p.y);
    }
    // Only a drawing of nothing but dots keeps a least size; anything else is
    // scaled to fit however small it is.
    if (std::max(bounds.width(), bounds.height()) >= NegligibleKnots)
        return bounds;
    const double padEast = (MinimumExtentKnots - bounds.width()) / 2;
    const double padNorth = (MinimumExtentKnots - bounds.height()) / 2;
    bounds.minEast -= padEast;
    bounds.maxEast += padEast;
    bounds.minNorth -= padNorth;
    bounds.maxNorth += padNorth;
    return bounds;
}

// A length of 1, 2 or 5 times a power of ten.
struct RoundLength {
    int mantissa;
    int power;

    double knots() const { return mantissa * std::pow(10.0, power); }
};

// The round length nearest the target, by ratio.
RoundLength roundScale(double target)
{
    const int power = static_cast<int>(std::floor(std::log10(target)));
    const double mantissa = target / std::pow(10.0, power);
    if (mantissa < std::sqrt(2.0))
        return {1, power};
    if (mantissa < std::sqrt(10.0))
        return {2, power};
    if (mantissa < std::sqrt(50.0))
        return {5, power};
    return {1, power + 1};
}

// As many decimals as the length has: "5 kn", "20 kn", "0,2 kn", "0,05 kn".
std::string roundLengthText(RoundLength length, char separator)
{
    std::string digits = std::to_string(length.mantissa);
    if (length.power >= 0)
        return digits + std::string(static_cast<std::size_t>(length.power), '0') + " kn";
    return std::string("0") + separator + std::string(static_cast<std::size_t>(-length.power - 1), '0') + digits
        + " kn";
}

ScaleBar scaleBarFor(const ChartBounds& bounds, char separator)
{
    const RoundLength length = roundScale(ScaleBarShare * std::max(bounds.width(), bounds.height()));
    return {length.knots(), roundLengthText(length, separator)};
}

} // namespace

TriangleGeometry triangleGeometry(const SolvedTriangle& solution, char decimalSeparator)
{
    const Calculation* calculation = calculationOf(solution.laskenta);
    TriangleLabels labels;
    for (std::size_t i = 0; i < AllQuantities.size(); ++i)
        labels[i] = labelLine(calculation, AllQuantities[i], solution.state, decimalSeparator);
    return triangleGeometry(solution, labels, decimalSeparator);
}

TriangleGeometry triangleGeometry(const SolvedTriangle& solution, const TriangleLabels& labels, char decimalSeparator)
{
    const SolverState& s = solution.state;
    const auto line = [&](Quantity quantity) {
        for (std::size_t i = 0; i < AllQuantities.size(); ++i) {
            if (AllQuantities[i] == quantity)
                return labels[i];
        }
        return LabelLine{};
    };

    const ChartPoint origin;
    const ChartPoint waterMotion = velocity(s.Nvs, s.Svs);
    const ChartPoint currentMotion = velocity(s.Vn, s.Vs);
    const ChartPoint groundMotion = velocity(s.Nps, s.Sps);

    TriangleGeometry g;
    g.water = drawnVector(origin, waterMotion, s.Svs, WaterArrowheads, line(Quantity::Svs), line(Quantity::Nvs));
    g.current
        = drawnVector(g.water.end, currentMotion, s.Vs, CurrentArrowheads, line(Quantity::Vs), line(Quantity::Vn));
    g.ground = drawnVector(origin, groundMotion, s.Sps, GroundArrowheads, line(Quantity::Sps), line(Quantity::Nps));

    const ChartPoint currentTip = g.current.end;
    const ChartPoint groundTip = g.ground.end;
    const double extent = longestChord(std::array{origin, g.water.end, currentTip, groundTip});
    const double tolerance = OverlapRatio * extent;
    const bool groundOverWater = drawnOver(g.ground, g.water, tolerance);
    const bool groundOverCurrent = drawnOver(g.ground, g.current, tolerance);
    const bool currentOverWater = drawnOver(g.current, g.water, tolerance);

    // Lines that lie over one another are drawn where they are; their labels
    // go to opposite sides of the shared line, the ground's to starboard of it.
    std::optional<ChartPoint> waterLabelSide;
    std::optional<ChartPoint> currentLabelSide;
    std::optional<ChartPoint> groundLabelSide;
    if (groundOverWater || groundOverCurrent || currentOverWater) {
        const DrawnVector& sharedLine = g.ground.dot ? g.water : g.ground;
        const ChartPoint side = starboardOf(unit(sharedLine.end - sharedLine.start));
        if (groundOverWater || groundOverCurrent)
            groundLabelSide = side;
        if (groundOverCurrent || currentOverWater)
            currentLabelSide = -side;
        // The water's label goes where no other label does: away from the
        // ground's if the ground runs beside its middle, else away from the current's.
        if (groundOverWater || currentOverWater)
            waterLabelSide = runsAlongside(g.ground, middleOf(g.water)) ? -side : side;
    }

    // Dots on the centre keep their labels apart by these sides of their own.
    const ChartPoint centre = 0.25 * (origin + g.water.end + g.current.end + g.ground.end);
    placeLabel(g.water, centre, waterLabelSide, {-1, 0});
    placeLabel(g.current, centre, currentLabelSide, {1, 0});
    placeLabel(g.ground, centre, groundLabelSide, {0, -1});

    const double gapLength = length(groundTip - currentTip);
    if (solution.laskenta == 2 && gapLength >= NegligibleKnots) {
        ClosingGap gap;
        gap.from = g.current.end;
        gap.to = g.ground.end;
        gap.length = gapLength;
        gap.text = std::string(GapName) + ' ' + knotsText(static_cast<float>(gapLength), decimalSeparator);
        DrawnVector gapLine;
        gapLine.start = gap.from;
        gapLine.end = gap.to;
        gapLine.dot = length(gap.to - gap.from) < NegligibleKnots;
        gap.labelSide = gapLine.dot ? ChartPoint{1, 0} : sideAwayFrom(centre, gap.from, gap.to);
        // A gap back along the current would put its label on the current's.
        if (drawnOver(gapLine, g.current, tolerance) && dot(gap.labelSide, g.current.labelSide) > 0)
            gap.labelSide = -gap.labelSide;
        g.gap = gap;
    }

    g.bounds
        = boundsOf({origin, g.water.start, g.water.end, g.current.start, g.current.end, g.ground.start, g.ground.end});
    g.scaleBar = scaleBarFor(g.bounds, decimalSeparator);
    return g;
}

LabelLine triangleLabel(Quantity quantity, float value, bool sought, char decimalSeparator)
{
    const std::string text = isDirection(quantity) && !sought
        ? formatInt(static_cast<std::int32_t>(std::lround(value))) + "°"
        : valueText(quantity, value, decimalSeparator);
    return {std::string(abbreviation(quantity)) + ' ' + text, sought};
}

} // namespace reittora
