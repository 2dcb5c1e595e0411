// The triangle as a drawing, from the values the solver leaves behind.

#include "solver.h"
#include "triangle_description.h"
#include "triangle_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using reittora::ChartPoint;
using reittora::DrawnVector;
using reittora::SolvedTriangle;
using reittora::SolverState;
using reittora::TriangleGeometry;

// Checks the drawing geometry against results the real solver computes. The inputs of a case go
// through solved(), which runs the mode's routine on a fresh state, and then through
// triangleGeometry(), so the solver's rounding is part of what is tested. Points are in knots, x
// to the east and y to the north: water and ground start at the origin, and the current starts at
// the water's tip. The worked examples feed the parameterised tests by value and some plain tests
// by index. The other tests keep their own tables for parallel, tiny and zero vectors.
struct Given {
    float svs = 0;
    float nvs = 0;
    float vs = 0;
    float vn = 0;
    float sps = 0;
    float nps = 0;
};

// The state a calculation of the mode leaves: the given values and the solved ones.
SolvedTriangle solved(int laskenta, Given given)
{
    // Fields the mode calculates may be left at zero in the input: mode 0 fills in SPS and NPS,
    // mode 1 SVS and NPS, mode 2 NVS alone.
    SolverState state;
    state.Svs = given.svs;
    state.Nvs = given.nvs;
    state.Vs = given.vs;
    state.Vn = given.vn;
    state.Sps = given.sps;
    state.Nps = given.nps;
    state.Laskenta = laskenta;
    // The mode is used as an unchecked index, so it must be 0, 1 or 2. An exception from the
    // routine is not caught here and fails the calling test.
    reittora::Calculations[laskenta].routine(state);
    return {laskenta, state};
}

TriangleGeometry drawn(int laskenta, Given given, char separator = ',')
{
    return reittora::triangleGeometry(solved(laskenta, given), separator);
}

ChartPoint minus(ChartPoint a, ChartPoint b)
{
    return {a.x - b.x, a.y - b.y};
}

// Positive when p lies to port of the line through the vector.
double sideOf(const DrawnVector& line, ChartPoint p)
{
    const ChartPoint along = minus(line.end, line.start);
    const ChartPoint off = minus(p, line.start);
    // The cross product over the length is the signed distance from the line in knots. For a line
    // from (0, 0) to (0, 10) and p at (-1, 5) it is (0 * 5 - 10 * -1) / 10 = 1, to port of north.
    // A line without length would divide by zero, so callers leave dots out.
    return (along.x * off.y - along.y * off.x) / length(along);
}

ChartPoint middle(const DrawnVector& v)
{
    return {(v.start.x + v.end.x) / 2, (v.start.y + v.end.y) / 2};
}

// The centre of the triangle the start, the water's tip and the ground's tip make.
ChartPoint centreOf(const TriangleGeometry& g)
{
    // The start is the origin and adds nothing to the sum, but still counts in the division by
    // three.
    return {(g.water.end.x + g.ground.end.x) / 3, (g.water.end.y + g.ground.end.y) / 3};
}

void expectFinite(const TriangleGeometry& g)
{
    // Gathered in one list so that a NaN from dividing by the length of a zero vector is caught
    // wherever it ends up.
    std::vector<double> numbers{
        g.bounds.minEast, g.bounds.minNorth, g.bounds.maxEast, g.bounds.maxNorth, g.scaleBar.length};
    for (const DrawnVector* v : {&g.water, &g.current, &g.ground})
        numbers.insert(numbers.end(),
            {v->start.x, v->start.y, v->end.x, v->end.y, v->direction, v->labelSide.x,
                v->labelSide.y});
    // The gap is optional, and its numbers may be read only when there is one.
    if (g.gap)
        numbers.insert(numbers.end(),
            {g.gap->from.x, g.gap->from.y, g.gap->to.x, g.gap->to.y, g.gap->length, g.gap->labelSide.x,
                g.gap->labelSide.y});
    for (const double n : numbers)
        EXPECT_TRUE(std::isfinite(n)) << n;
}

// The default tolerance suits points that should coincide exactly; pass a wider one where the two
// come by different roundings of the solver.
void expectSame(ChartPoint a, ChartPoint b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

struct WorkedExample {
    const char* name;
    int laskenta;
    Given given;
    // SVS, NVS, VS, VN, SPS, NPS as the main window writes them.
    std::array<const char*, 6> texts;
    // In the order of the texts; true for the values the mode calculates.
    std::array<bool, 6> sought;
};

// The plain tests pick entries by index: 0 and 1 must be calculated modes that close, 2 the mode 2
// case that leaves a gap. In entry 0, 10 kn east and 2 kn south give a course of 90° + atan(0.2) =
// 101.3° and a speed of sqrt(104) = 10.2 kn.
const WorkedExample WorkedExamples[] = {
    {"SpsNps", 0, {.svs = 90, .nvs = 10, .vs = 180, .vn = 2},
        {"SVS 90°", "NVS 10,0 kn", "VS 180°", "VN 2,0 kn", "SPS 101,3°", "NPS 10,2 kn"},
        {false, false, false, false, true, true}},
    {"SvsNps", 1, {.nvs = 10, .vs = 0, .vn = 2, .sps = 90},
        {"SVS 101,5°", "NVS 10,0 kn", "VS 0°", "VN 2,0 kn", "SPS 90°", "NPS 9,8 kn"},
        {true, false, false, false, false, true}},
    {"Nvs", 2, {.svs = 102, .vs = 0, .vn = 2, .sps = 90, .nps = 9.8f},
        {"SVS 102°", "NVS 10,0 kn", "VS 0°", "VN 2,0 kn", "SPS 90°", "NPS 9,8 kn"},
        {false, true, false, false, false, false}},
};

class WorkedExampleTest : public testing::TestWithParam<WorkedExample> { };

// The name becomes part of the test's name, where googletest takes only letters, digits and
// underscores, each name once.
INSTANTIATE_TEST_SUITE_P(Modes, WorkedExampleTest, testing::ValuesIn(WorkedExamples),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_P(WorkedExampleTest, LabelsShowTheValuesAndWhichAreSought)
{
    const WorkedExample& example = GetParam();
    const TriangleGeometry g = drawn(example.laskenta, example.given);
    // Course first, then speed, for water, current and ground: the order of texts and sought,
    // which are compared by the same index.
    const reittora::LabelLine lines[] = {g.water.label[0], g.water.label[1], g.current.label[0], g.current.label[1],
        g.ground.label[0], g.ground.label[1]};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(lines[i].text, example.texts[i]);
        EXPECT_EQ(lines[i].sought, example.sought[i]) << example.texts[i];
    }
}

TEST_P(WorkedExampleTest, VectorsRunFromTheirStartsAtTheirCoursesAndSpeeds)
{
    const WorkedExample& example = GetParam();
    const SolvedTriangle solution = solved(example.laskenta, example.given);
    const SolverState& s = solution.state;
    const TriangleGeometry g = reittora::triangleGeometry(solution, ',');

    expectSame(g.water.start, {0, 0});
    expectSame(g.current.start, g.water.end);
    expectSame(g.ground.start, {0, 0});
    // Holds references into g, so g must outlive the table. The arrowheads tell the vectors apart:
    // one for water, two for ground, three for current.
    const struct {
        const DrawnVector& vector;
        float speed;
        float course;
        int arrowheads;
    } expected[] = {{g.water, s.Nvs, s.Svs, 1}, {g.current, s.Vn, s.Vs, 3}, {g.ground, s.Nps, s.Sps, 2}};
    for (const auto& e : expected) {
        EXPECT_FALSE(e.vector.dot);
        EXPECT_NEAR(length(minus(e.vector.end, e.vector.start)), e.speed, 1e-6);
        // Compared as plain numbers with no wrap at north: a direction of 360 would not match a
        // course of 0.
        EXPECT_NEAR(e.vector.direction, e.course, 1e-4);
        EXPECT_EQ(e.vector.arrowheads, e.arrowheads);
    }
    expectFinite(g);
}

// Labels go beside their line, on the side away from the triangle.
TEST_P(WorkedExampleTest, LabelsLieOutsideTheTriangle)
{
    const WorkedExample& example = GetParam();
    const TriangleGeometry g = drawn(example.laskenta, example.given);
    const ChartPoint centre = centreOf(g);
    for (const DrawnVector* v : {&g.water, &g.current, &g.ground}) {
        EXPECT_NEAR(length(v->labelSide), 1, 1e-9);
        EXPECT_NEAR(dot(v->labelSide, minus(v->end, v->start)), 0, 1e-9);
        // In the first example the water runs from (0, 0) to (10, 0) and the centre is near (6.67,
        // -0.67). From the centre to the line's middle is (-1.67, 0.67), so only a label to the
        // north gives a positive product.
        EXPECT_GT(dot(v->labelSide, minus(middle(*v), centre)), 0) << v->label[0].text;
    }
}

TEST(TriangleGeometry, CalculatedModesClose)
{
    for (const WorkedExample& example : {WorkedExamples[0], WorkedExamples[1]}) {
        const TriangleGeometry g = drawn(example.laskenta, example.given);
        // The two tips are reached by separate sums, water plus current and ground alone, so the
        // solver's rounding may part them by a hair without counting as a gap.
        EXPECT_LT(length(minus(g.current.end, g.ground.end)), 1e-3) << example.name;
        EXPECT_FALSE(g.gap) << example.name;
    }
}

TEST(TriangleGeometry, GivenGroundTrackInMode2LeavesAGapDrawnBetweenTheTips)
{
    const TriangleGeometry g = drawn(2, WorkedExamples[2].given);
    ASSERT_TRUE(g.gap);
    expectSame(g.gap->from, g.current.end);
    expectSame(g.gap->to, g.ground.end);
    // NVS 10,0016 kn at 102° plus 2 kn north ends 0,08 kn off 9,8 kn east.
    EXPECT_NEAR(g.gap->length, 0.0813, 1e-3);
    // The text rounds to a tenth of a knot, so 0.08 reads as 0,1.
    EXPECT_EQ(g.gap->text, "ero 0,1 kn");
    const ChartPoint gapMiddle{(g.gap->from.x + g.gap->to.x) / 2, (g.gap->from.y + g.gap->to.y) / 2};
    EXPECT_GT(dot(g.gap->labelSide, minus(gapMiddle, centreOf(g))), 0);
}

TEST(TriangleGeometry, Mode2GivenAClosingGroundTrackHasNoGap)
{
    // Mode 0's own answer is given back to mode 2 as the ground track. NVS is left out for mode 2
    // to find again, and what rounding remains must not be reported as a gap.
    const SolverState first = solved(0, WorkedExamples[0].given).state;
    const TriangleGeometry g
        = drawn(2, {.svs = first.Svs, .vs = first.Vs, .vn = first.Vn, .sps = first.Sps, .nps = first.Nps});
    EXPECT_FALSE(g.gap);
}

TEST(TriangleGeometry, BoundsHoldEverythingAndTheScaleBarIsARoundQuarter)
{
    // The bar is a round number near a quarter of the larger extent: 10 kn gives 2.5 and so 2, 0.1
    // kn gives 0.025 and so 0.02. With all zero there is no extent to divide, and a bar is still
    // expected.
    const struct {
        const char* name;
        Given given;
        double scale;
        const char* text;
    } cases[] = {
        {"worked example", WorkedExamples[0].given, 2, "2 kn"},
        {"twenty knots", {.svs = 0, .nvs = 20, .vs = 90, .vn = 2}, 5, "5 kn"},
        {"forty knots", {.svs = 0, .nvs = 40, .vs = 90, .vn = 9}, 10, "10 kn"},
        {"tenths of a knot", {.svs = 0, .nvs = 0.1f, .vs = 90, .vn = 0.1f}, 0.02, "0,02 kn"},
        {"all zero", {}, 0.2, "0,2 kn"},
    };
    for (const auto& c : cases) {
        const TriangleGeometry g = drawn(0, c.given);
        for (const DrawnVector* v : {&g.water, &g.current, &g.ground})
            for (const ChartPoint p : {v->start, v->end}) {
                EXPECT_GE(p.x, g.bounds.minEast) << c.name;
                EXPECT_LE(p.x, g.bounds.maxEast) << c.name;
                EXPECT_GE(p.y, g.bounds.minNorth) << c.name;
                EXPECT_LE(p.y, g.bounds.maxNorth) << c.name;
            }
        EXPECT_DOUBLE_EQ(g.scaleBar.length, c.scale) << c.name;
        EXPECT_EQ(g.scaleBar.text, c.text) << c.name;
    }
}

TEST(TriangleGeometry, TextsFollowTheDecimalSeparator)
{
    const TriangleGeometry g = drawn(2, WorkedExamples[2].given, '.');
    EXPECT_EQ(g.ground.label[1].text, "NPS 9.8 kn");
    EXPECT_EQ(g.water.label[0].text, "SVS 102°");
    ASSERT_TRUE(g.gap);
    EXPECT_EQ(g.gap->text, "ero 0.1 kn");
    // The scale bar's text takes the separator too, not just labels and gap.
    EXPECT_EQ(drawn(0, {}, '.').scaleBar.text, "0.2 kn");
}

TEST(TriangleGeometry, ZeroCurrentIsADotAtTheWaterTipWithTheGroundBeside)
{
    const TriangleGeometry g = drawn(0, {.svs = 90, .nvs = 10, .vs = 0, .vn = 0});
    EXPECT_TRUE(g.current.dot);
    EXPECT_FALSE(g.water.dot);
    EXPECT_FALSE(g.ground.dot);
    expectSame(g.current.start, g.water.end);
    EXPECT_EQ(g.current.label[1].text, "VN 0,0 kn");
    // A dot has no course of its own; the direction must still be a plain 0.
    EXPECT_EQ(g.current.direction, 0);

    // Water and ground are the same motion, drawn as they are, one over the
    // other, with their labels on opposite sides.
    expectSame(g.ground.start, g.water.start);
    expectSame(g.ground.end, g.water.end, 1e-5);
    // A negative product of the two sides means they point opposite ways.
    EXPECT_LT(dot(g.ground.labelSide, g.water.labelSide), 0);
    expectFinite(g);
}

// Lines over one another stay exactly where the triangle has them; only their
// labels go to opposite sides.
TEST(TriangleGeometry, CollinearVectorsAreDrawnExactly)
{
    const struct {
        const char* name;
        int laskenta;
        Given given;
    } cases[] = {
        {"current with the water", 0, {.svs = 0, .nvs = 10, .vs = 0, .vn = 2}},
        {"current against the water", 0, {.svs = 0, .nvs = 10, .vs = 180, .vn = 2}},
        {"current against most of the water", 0, {.svs = 0, .nvs = 10, .vs = 180, .vn = 6}},
        {"current undoing the water", 0, {.svs = 90, .nvs = 2, .vs = 270, .vn = 2}},
        {"a tenth of a knot of current", 0, {.svs = 90, .nvs = 10, .vs = 90, .vn = 0.1f}},
        {"a tenth of a knot through the water", 0, {.svs = 0, .nvs = 0.1f, .vs = 90, .vn = 9.9f}},
        {"mode 2 ground over the water", 2, {.svs = 90, .vs = 0, .vn = 1, .sps = 90, .nps = 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SolverState s = solved(c.laskenta, c.given).state;
        const TriangleGeometry g = drawn(c.laskenta, c.given);
        expectFinite(g);
        expectSame(g.water.start, {0, 0});
        expectSame(g.ground.start, {0, 0});
        expectSame(g.current.start, g.water.end);
        EXPECT_NEAR(length(minus(g.water.end, g.water.start)), s.Nvs, 1e-6);
        EXPECT_NEAR(length(minus(g.current.end, g.current.start)), s.Vn, 1e-6);
        EXPECT_NEAR(length(minus(g.ground.end, g.ground.start)), s.Nps, 1e-6);
        // Closed but for the 0,01° the solver writes for a course of 0°.
        if (c.laskenta != 2) {
            // An angle of 0.01° over 12 kn moves the tip about 0.002 kn, well inside the
            // tolerance. Mode 2 is left out because its given ground track need not close.
            expectSame(g.ground.end, g.current.end, 1e-2);
        }
        // The ground's label never shares a side with that of a line of a knot
        // or more that it lies over, the middle of each on the other.
        const auto middleOn = [](const DrawnVector& line, const DrawnVector& other) {
            // Takes the other's middle as a distance along this line, which must fall between the
            // ends and within 0.1 kn of it sideways. With 10 kn of water and 2 kn of current both
            // north, ground and water pass both ways; the current's middle lies on the ground at
            // 11 of 12 kn, but the ground's middle at 6 is not on the current.
            const ChartPoint along = minus(line.end, line.start);
            const double at = dot(along, minus(middle(other), line.start)) / length(along);
            return at > 0 && at < length(along) && std::fabs(sideOf(line, middle(other))) < 0.1;
        };
        for (const DrawnVector* other : {&g.water, &g.current}) {
            // Dots must be skipped before middleOn, which divides by the length.
            if (g.ground.dot || other->dot || length(minus(other->end, other->start)) < 1)
                continue;
            if (middleOn(g.ground, *other) && middleOn(*other, g.ground)) {
                EXPECT_LT(dot(g.ground.labelSide, other->labelSide), 0) << other->label[0].text;
            }
        }
    }
}

TEST(TriangleGeometry, ThinTriangleThatCanBeSeenStaysATriangle)
{
    // Half a knot across 10 kn opens the triangle by not quite 3°; the starts must not be moved to
    // make it clearer.
    const TriangleGeometry g = drawn(0, {.svs = 90, .nvs = 10, .vs = 180, .vn = 0.5f});
    expectSame(g.ground.start, {0, 0});
    expectSame(g.current.start, g.water.end);
}

TEST(TriangleGeometry, AllZeroDrawsThreeDotsWithSeparateLabels)
{
    const TriangleGeometry g = drawn(0, {});
    expectFinite(g);
    EXPECT_TRUE(g.water.dot);
    EXPECT_TRUE(g.current.dot);
    EXPECT_TRUE(g.ground.dot);
    expectSame(g.ground.start, {0, 0});
    EXPECT_GT(g.scaleBar.length, 0);
    // Nothing but dots keeps a least size to scale; anything more fits as it is.
    EXPECT_DOUBLE_EQ(g.bounds.width(), reittora::MinimumExtentKnots);
    EXPECT_DOUBLE_EQ(g.bounds.height(), reittora::MinimumExtentKnots);
    // Between unit vectors a product under 0.5 means more than 60° apart, enough to keep three
    // labels round one point separate.
    EXPECT_LT(dot(g.water.labelSide, g.current.labelSide), 0.5);
    EXPECT_LT(dot(g.water.labelSide, g.ground.labelSide), 0.5);
    EXPECT_LT(dot(g.current.labelSide, g.ground.labelSide), 0.5);
}

TEST(TriangleDescription, TellsTheTriangleInWords)
{
    EXPECT_EQ(reittora::describeTriangle(drawn(0, {.svs = 90, .nvs = 10, .vs = 180, .vn = 2})),
        "SVS 90°, NVS 10,0 kn; virta 180°, 2,0 kn; SPS 101,3°, NPS 10,2 kn");
    // The gap is told last, and only when the triangle has one.
    EXPECT_EQ(reittora::describeTriangle(drawn(2, {.svs = 102, .vs = 0, .vn = 2, .sps = 90, .nps = 9.8f})),
        "SVS 102°, NVS 10,0 kn; virta 0°, 2,0 kn; SPS 90°, NPS 9,8 kn; ero 0,1 kn");
}

} // namespace
