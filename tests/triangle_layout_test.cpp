// The triangle's layout in a view: labels apart, clear of the lines, inside the
// view, whatever the values and the view's size.

#include "calculations.h"
#include "layout_checks.h"
#include "solver.h"
#include "triangle_geometry.h"
#include "triangle_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using reittora::BoxSize;
using reittora::LabelSizes;
using reittora::SolvedTriangle;
using reittora::SolverState;
using reittora::TriangleGeometry;
using reittora::TriangleLayout;

// A size as a small sans-serif font would give it: a little wider than most.
constexpr double CharacterWidth = 6.5;
constexpr double LineHeight = 14;

// The view at the window's least size, a usual one, and large and lopsided ones.
constexpr BoxSize ViewSizes[] = {{300, 260}, {400, 360}, {640, 480}, {1200, 900}, {300, 700}, {900, 260}};

double textWidth(const std::string& text)
{
    // Code points: the degree sign is two bytes.
    const auto points = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return CharacterWidth * static_cast<double>(points) + 2;
}

BoxSize lines(std::initializer_list<std::string> texts)
{
    BoxSize size{0, LineHeight * static_cast<double>(texts.size())};
    for (const std::string& text : texts)
        size.width = std::max(size.width, textWidth(text));
    return size;
}

BoxSize labelOf(const reittora::DrawnVector& v)
{
    return lines({v.label[0].text, v.label[1].text});
}

LabelSizes measured(const TriangleGeometry& g)
{
    return {labelOf(g.water), labelOf(g.current), labelOf(g.ground), lines({g.gap ? g.gap->text : ""}),
        lines({g.scaleBar.text}), lines({"N"})};
}

struct Values {
    float svs = 0;
    float nvs = 0;
    float vs = 0;
    float vn = 0;
    float sps = 0;
    float nps = 0;
};

std::string describe(int laskenta, const Values& v, BoxSize view)
{
    std::ostringstream text;
    text << "mode " << laskenta << " SVS " << v.svs << " NVS " << v.nvs << " VS " << v.vs << " VN " << v.vn << " SPS "
         << v.sps << " NPS " << v.nps << " in " << view.width << " x " << view.height;
    return text.str();
}

// Nothing when the calculation fails, as mode 1 does for a current too strong to steer against.
std::optional<TriangleGeometry> drawn(int laskenta, const Values& v)
{
    SolverState s;
    s.Svs = v.svs;
    s.Nvs = v.nvs;
    s.Vs = v.vs;
    s.Vn = v.vn;
    s.Sps = v.sps;
    s.Nps = v.nps;
    s.Laskenta = laskenta;
    try {
        reittora::Calculations[laskenta].routine(s);
    } catch (const reittora::SolverError&) {
        return std::nullopt;
    }
    return reittora::triangleGeometry(SolvedTriangle{laskenta, s}, ',');
}

// The problems of the picture of one calculation in one view, each with the case.
std::vector<std::string> problemsOf(int laskenta, const Values& v, BoxSize view)
{
    const std::optional<TriangleGeometry> g = drawn(laskenta, v);
    if (!g)
        return {};
    const TriangleLayout l = reittora::layoutTriangle(*g, measured(*g), view);
    std::vector<std::string> found = layout_checks::problems(*g, l, view);
    for (std::string& problem : found)
        problem = describe(laskenta, v, view) + ": " + problem;
    return found;
}

// Directions in steps round the compass, speeds from the least to the largest the
// fields take, in all three calculations.
std::vector<std::pair<int, Values>> grid()
{
    const float speeds[][2] = {{0.1f, 0.1f}, {1.5f, 0.1f}, {10, 2}, {99.9f, 9.9f}, {5, 9.9f}, {0.1f, 9.9f}};
    std::vector<std::pair<int, Values>> cases;
    for (float first = 0; first < 360; first += 45)
        for (float second = 0; second < 360; second += 30)
            for (const auto& [speed, current] : speeds) {
                cases.push_back({0, {.svs = first, .nvs = speed, .vs = second, .vn = current}});
                cases.push_back({1, {.nvs = speed, .vs = second, .vn = current, .sps = first}});
                for (const float turn : {0.0f, 20.0f, 100.0f})
                    cases.push_back({2,
                        {.svs = std::fmod(first + turn, 360.0f),
                            .vs = second,
                            .vn = current,
                            .sps = first,
                            .nps = speed}});
            }
    return cases;
}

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
