// The triangle as a drawing, from the values the solver leaves behind.

#include "solver.h"
#include "triangle_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using reittora::ChartPoint;
using reittora::DrawnVector;
using reittora::SolvedTriangle;
using reittora::SolverState;
using reittora::TriangleGeometry;

using Solve = void (*)(SolverState&);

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
    SolverState state;
    state.Svs = given.svs;
    state.Nvs = given.nvs;
    state.Vs = given.vs;
    state.Vn = given.vn;
    state.Sps = given.sps;
    state.Nps = given.nps;
    state.Laskenta = laskenta;
    constexpr Solve routines[] = {reittora::LaskeSpsNps, reittora::LaskeSvsNps, reittora::LaskeNvs};
    routines[laskenta](state);
    return {laskenta, state};
}

TriangleGeometry drawn(int laskenta, Given given, char separator = ',')
{
    return reittora::triangleGeometry(solved(laskenta, given), separator);
}

ChartPoint minus(ChartPoint a, ChartPoint b)
{
    return {a.east - b.east, a.north - b.north};
}

double length(ChartPoint p)
{
    return std::hypot(p.east, p.north);
}

double dot(ChartPoint a, ChartPoint b)
{
    return a.east * b.east + a.north * b.north;
}

// Positive when p lies to port of the line through the vector.
double sideOf(const DrawnVector& line, ChartPoint p)
{
    const ChartPoint along = minus(line.end, line.start);
    const ChartPoint off = minus(p, line.start);
    return (along.east * off.north - along.north * off.east) / length(along);
}

ChartPoint middle(const DrawnVector& v)
{
    return {(v.start.east + v.end.east) / 2, (v.start.north + v.end.north) / 2};
}

// The centre of the triangle the start, the water's tip and the ground's tip make.
ChartPoint centreOf(const TriangleGeometry& g)
{
    return {(g.water.end.east + g.ground.end.east) / 3, (g.water.end.north + g.ground.end.north) / 3};
}

void expectFinite(const TriangleGeometry& g)
{
    std::vector<double> numbers{
        g.bounds.minEast, g.bounds.minNorth, g.bounds.maxEast, g.bounds.maxNorth, g.scaleBar.length};
    for (const DrawnVector* v : {&g.water, &g.current, &g.ground})
        numbers.insert(numbers.end(),
            {v->start.east, v->start.north, v->end.east, v->end.north, v->direction, v->labelSide.east,
                v->labelSide.north});
    if (g.gap)
        numbers.insert(numbers.end(),
            {g.gap->from.east, g.gap->from.north, g.gap->to.east, g.gap->to.north, g.gap->length, g.gap->labelSide.east,
                g.gap->labelSide.north});
    for (const double n : numbers)
        EXPECT_TRUE(std::isfinite(n)) << n;
}

void expectSame(ChartPoint a, ChartPoint b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.east, b.east, tolerance);
    EXPECT_NEAR(a.north, b.north, tolerance);
}

struct WorkedExample {
    const char* name;
    int laskenta;
    Given given;
    // SVS, NVS, VS, VN, SPS, NPS as the main window writes them.
    std::array<const char*, 6> texts;
    std::array<bool, 6> sought;
};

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

INSTANTIATE_TEST_SUITE_P(Modes, WorkedExampleTest, testing::ValuesIn(WorkedExamples),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_P(WorkedExampleTest, LabelsShowTheValuesAndWhichAreSought)
{
    const WorkedExample& example = GetParam();
    const TriangleGeometry g = drawn(example.laskenta, example.given);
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
    const struct {
        const DrawnVector& vector;
        float speed;
        float course;
        int arrowheads;
    } expected[] = {{g.water, s.Nvs, s.Svs, 1}, {g.current, s.Vn, s.Vs, 3}, {g.ground, s.Nps, s.Sps, 2}};
    for (const auto& e : expected) {
        EXPECT_FALSE(e.vector.dot);
        EXPECT_NEAR(length(minus(e.vector.end, e.vector.start)), e.speed, 1e-6);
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
        EXPECT_GT(dot(v->labelSide, minus(middle(*v), centre)), 0) << v->label[0].text;
    }
}

TEST(TriangleGeometry, CalculatedModesClose)
{
    for (const WorkedExample& example : {WorkedExamples[0], WorkedExamples[1]}) {
        const TriangleGeometry g = drawn(example.laskenta, example.given);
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
    EXPECT_EQ(g.gap->text, "ero 0,1 kn");
    const ChartPoint gapMiddle{(g.gap->from.east + g.gap->to.east) / 2, (g.gap->from.north + g.gap->to.north) / 2};
    EXPECT_GT(dot(g.gap->labelSide, minus(gapMiddle, centreOf(g))), 0);
}

TEST(TriangleGeometry, Mode2GivenAClosingGroundTrackHasNoGap)
{
    const SolverState first = solved(0, WorkedExamples[0].given).state;
    const TriangleGeometry g
        = drawn(2, {.svs = first.Svs, .vs = first.Vs, .vn = first.Vn, .sps = first.Sps, .nps = first.Nps});
    EXPECT_FALSE(g.gap);
}

TEST(TriangleGeometry, BoundsHoldEverythingAndTheScaleBarIsARoundQuarter)
{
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
                EXPECT_GE(p.east, g.bounds.minEast) << c.name;
                EXPECT_LE(p.east, g.bounds.maxEast) << c.name;
                EXPECT_GE(p.north, g.bounds.minNorth) << c.name;
                EXPECT_LE(p.north, g.bounds.maxNorth) << c.name;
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
    EXPECT_EQ(g.current.direction, 0);

    // Water and ground are the same motion: the ground runs parallel, set apart
    // far enough to see, with the labels on the outer sides.
    expectSame(minus(g.ground.end, g.ground.start), minus(g.water.end, g.water.start), 1e-5);
    const double apart = sideOf(g.water, g.ground.start);
    EXPECT_GT(std::fabs(apart), 0.05 * 10);
    EXPECT_GT(dot(g.ground.labelSide, minus(g.ground.start, g.water.start)), 0);
    EXPECT_LT(dot(g.water.labelSide, minus(g.ground.start, g.water.start)), 0);
    expectFinite(g);
}

TEST(TriangleGeometry, CollinearVectorsAreDrawnSideBySide)
{
    const struct {
        const char* name;
        Given given;
        bool currentRunsBack;
        bool groundIsADot;
    } cases[] = {
        {"current with the water", {.svs = 0, .nvs = 10, .vs = 0, .vn = 2}, false, false},
        {"current against the water", {.svs = 0, .nvs = 10, .vs = 180, .vn = 2}, true, false},
        {"current against most of the water", {.svs = 0, .nvs = 10, .vs = 180, .vn = 6}, true, false},
        {"current undoing the water", {.svs = 90, .nvs = 2, .vs = 270, .vn = 2}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SolverState s = solved(0, c.given).state;
        const TriangleGeometry g = drawn(0, c.given);
        expectFinite(g);
        EXPECT_EQ(g.ground.dot, c.groundIsADot);
        EXPECT_NEAR(length(minus(g.ground.end, g.ground.start)), s.Nps, 1e-6);

        // Each line that would lie over another is moved off the water's line,
        // the ground and a returning current to opposite sides.
        const double groundOff = sideOf(g.water, g.ground.start);
        const double currentOff = sideOf(g.water, g.current.start);
        const double visible = 0.05 * s.Nvs;
        if (!c.groundIsADot) {
            EXPECT_GT(std::fabs(groundOff), visible);
            // Parallel, but for the 0,01° the solver writes for a course of 0°.
            EXPECT_NEAR(sideOf(g.water, g.ground.end), groundOff, 1e-2);
        }
        if (c.currentRunsBack) {
            EXPECT_GT(std::fabs(currentOff), visible);
            EXPECT_NEAR(sideOf(g.water, g.current.end), currentOff, 1e-3);
            if (!c.groundIsADot) {
                EXPECT_LT(groundOff * currentOff, 0);
            }
        } else {
            EXPECT_NEAR(currentOff, 0, 1e-9);
            expectSame(g.current.start, g.water.end);
        }

        // The water's label goes to a side where no line runs beside its middle.
        const ChartPoint waterMiddle = middle(g.water);
        const double labelOff
            = sideOf(g.water, {waterMiddle.east + g.water.labelSide.east, waterMiddle.north + g.water.labelSide.north});
        EXPECT_NE(labelOff, 0);
        for (const DrawnVector* line : {&g.ground, &g.current}) {
            if (line->dot)
                continue;
            const ChartPoint along = minus(line->end, line->start);
            const double at = dot(along, minus(waterMiddle, line->start)) / length(along);
            if (at >= 0 && at <= length(along)) {
                EXPECT_LE(sideOf(g.water, line->start) * labelOff, 0) << line->label[0].text;
            }
        }
    }
}

TEST(TriangleGeometry, Mode2GroundOverTheWaterIsSetApartWhileTheCurrentStays)
{
    // NVS comes out 10 kn east, the ground's own course and speed: the two lines
    // would be one, though the current and the gap make a triangle (a heading
    // about 6° off the one that closes it, within what rounding may leave open).
    const TriangleGeometry g = drawn(2, {.svs = 90, .vs = 0, .vn = 1, .sps = 90, .nps = 10});
    expectFinite(g);
    EXPECT_GT(std::fabs(sideOf(g.water, g.ground.start)), 0.05 * 10);
    EXPECT_NEAR(sideOf(g.water, g.ground.end), sideOf(g.water, g.ground.start), 1e-9);
    expectSame(g.current.start, g.water.end);
    EXPECT_LT(dot(g.water.labelSide, g.ground.labelSide), 0);
    ASSERT_TRUE(g.gap);
    EXPECT_NEAR(g.gap->length, 1, 1e-6);
    expectSame(g.gap->to, g.ground.end);
}

TEST(TriangleGeometry, ThinTriangleThatCanBeSeenStaysATriangle)
{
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
    EXPECT_LT(dot(g.water.labelSide, g.current.labelSide), 0.5);
    EXPECT_LT(dot(g.water.labelSide, g.ground.labelSide), 0.5);
    EXPECT_LT(dot(g.current.labelSide, g.ground.labelSide), 0.5);
}

} // namespace
