// The triangle's layout in a view: labels apart, clear of the lines, inside the
// view, whatever the values and the view's size.

#include "layout_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using reittora::BoxSize;
using reittora::TriangleGeometry;
using reittora::TriangleLayout;

using namespace layout_cases;

TEST(TriangleLayout, NoLabelMeetsAnotherOrALineAndAllStaysInTheView)
{
    const std::vector<std::pair<int, Values>> cases = grid();
    ASSERT_GT(cases.size(), 2000u);
    std::vector<std::string> found;
    for (const BoxSize view : ViewSizes)
        for (const auto& [laskenta, values] : cases) {
            std::vector<std::string> problems = problemsOf(laskenta, values, view);
            found.insert(found.end(), problems.begin(), problems.end());
        }
    // The first few in full; the number says how widespread.
    for (std::size_t i = 0; i < std::min<std::size_t>(found.size(), 10); ++i)
        ADD_FAILURE() << found[i];
    EXPECT_EQ(found.size(), 0u);
}

struct NamedCase {
    const char* name;
    int laskenta;
    Values values;
};

// Values a teacher meets every day, each once broken in the picture.
const NamedCase EverydayCases[] = {
    {"HeadingAFewDegreesOff", 2, {.svs = 350, .vs = 90, .vn = 1, .sps = 0, .nps = 5}},
    {"CurrentAlongTheGroundTrack", 2, {.svs = 90, .vs = 90, .vn = 2, .sps = 90, .nps = 9.8f}},
    {"CurrentUndoingTheWater", 0, {.svs = 90, .nvs = 2, .vs = 270, .vn = 2}},
    {"FastWestCurrentNorth", 0, {.svs = 360, .nvs = 10, .vs = 90, .vn = 9.9f}},
    {"FastWestCurrentSouth", 0, {.svs = 180, .nvs = 10, .vs = 270, .vn = 9.9f}},
    {"TenthsOfAKnot", 0, {.svs = 45, .nvs = 0.1f, .vs = 135, .vn = 0.1f}},
    {"FaintCurrent", 0, {.svs = 90, .nvs = 10, .vs = 180, .vn = 0.2f}},
    {"TenthOfAKnotThroughTheWater", 0, {.svs = 0, .nvs = 0.1f, .vs = 90, .vn = 9.9f}},
    {"TenthOfAKnotOfCurrentAlongTheWater", 0, {.svs = 90, .nvs = 10, .vs = 90, .vn = 0.1f}},
};

class EverydayCaseTest : public testing::TestWithParam<NamedCase> { };

INSTANTIATE_TEST_SUITE_P(Cases, EverydayCaseTest, testing::ValuesIn(EverydayCases),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(EverydayCaseTest, IsCleanInEveryView)
{
    const NamedCase& c = GetParam();
    for (const BoxSize view : ViewSizes)
        for (const std::string& problem : problemsOf(c.laskenta, c.values, view))
            ADD_FAILURE() << problem;
}

// However small in knots, the triangle is drawn large: its longer side spans at
// least a third of the view's shorter one.
TEST_P(EverydayCaseTest, TriangleFillsTheView)
{
    const NamedCase& c = GetParam();
    const std::optional<TriangleGeometry> g = drawn(c.laskenta, c.values);
    ASSERT_TRUE(g);
    for (const BoxSize view : ViewSizes) {
        const TriangleLayout l = reittora::layoutTriangle(*g, measured(*g), view);
        const double extent = l.scale * std::max(g->bounds.width(), g->bounds.height());
        EXPECT_GT(extent, std::min(view.width, view.height) / 3) << describe(c.laskenta, c.values, view);
    }
}

TEST(TriangleLayout, ScaleBarIsDrawnAtTheTriangleScale)
{
    const std::optional<TriangleGeometry> g = drawn(0, {.svs = 90, .nvs = 10, .vs = 180, .vn = 2});
    ASSERT_TRUE(g);
    const TriangleLayout l = reittora::layoutTriangle(*g, measured(*g), {400, 360});
    EXPECT_NEAR(l.scaleBar.to.x - l.scaleBar.from.x, g->scaleBar.length * l.scale, 1e-9);
    EXPECT_DOUBLE_EQ(l.scaleBar.to.y, l.scaleBar.from.y);
    EXPECT_LT(l.northArrow.to.y, l.northArrow.from.y);
    EXPECT_TRUE(l.clear);
}

// A vector too short for its arrowheads keeps its exact line and shows them
// on a magnified arrow in its label, led to the line; the others keep theirs.
TEST(TriangleLayout, TooShortForItsArrowheadsGetsACallout)
{
    const std::optional<TriangleGeometry> g = drawn(0, {.svs = 90, .nvs = 10, .vs = 180, .vn = 0.2f});
    ASSERT_TRUE(g);
    for (const BoxSize view : ViewSizes) {
        SCOPED_TRACE(std::to_string(view.width) + " x " + std::to_string(view.height));
        const TriangleLayout l = reittora::layoutTriangle(*g, measured(*g), view);
        ASSERT_TRUE(l.currentMarks.callout);
        const reittora::PixelSegment arrow = *l.currentMarks.callout;
        EXPECT_GT(reittora::length(arrow.to - arrow.from), reittora::length(l.currentMarks.line.to - l.currentMarks.line.from));
        EXPECT_EQ(l.currentMarks.arrowheads.size(), 6u);
        ASSERT_TRUE(l.current.leader);
        EXPECT_GT(l.current.textIndent, 0);
        EXPECT_FALSE(l.waterMarks.callout);
        EXPECT_FALSE(l.groundMarks.callout);
    }
}

} // namespace
