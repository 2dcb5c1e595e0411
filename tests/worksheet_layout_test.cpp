// The worksheet's rules without a page: exercises packed onto pages, the room
// shared out, the card as a table and as text, what the key repeats, and the
// key's small triangle laid out with every vector's arrowheads on its line.

#include "deviation_card.h"
#include "generator.h"
#include "triangle_geometry.h"
#include "worksheet_layout.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <sstream>

namespace {

using namespace reittora::exercises;

std::string describe(const std::vector<double>& heights)
{
    std::ostringstream text;
    for (const double h : heights)
        text << h << ' ';
    return text.str();
}

// Each block once, in order; a page holds what fits, and a page's first block
// did not fit what the page before had left.
TEST(WorksheetLayout, PagesTakeBlocksInOrderWhileTheyFit)
{
    constexpr double First = 200;
    constexpr double Page = 260;
    std::vector<std::vector<double>> cases = {
        {},
        {300},           // taller than any page: alone
        {50, 300, 50},   // and the blocks round it go on
        {100, 100, 100}, // the third does not fit the first page's 200
        {60, 60, 60, 60, 60, 60, 60, 60, 60, 60},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> height(20, 150);
    for (int n = 0; n < 200; ++n) {
        std::vector<double> heights(static_cast<std::size_t>(1 + n % 30));
        for (double& h : heights)
            h = height(random);
        cases.push_back(heights);
    }
    for (const auto& heights : cases) {
        const auto pages = packPages(heights, First, Page);
        std::vector<std::size_t> order;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            ASSERT_FALSE(pages[p].empty()) << describe(heights);
            double used = 0;
            for (const std::size_t n : pages[p]) {
                order.push_back(n);
                used += heights[n];
            }
            const double room = p == 0 ? First : Page;
            EXPECT_TRUE(used <= room || pages[p].size() == 1) << "page " << p << ": " << describe(heights);
            if (p > 0) {
                double before = 0;
                for (const std::size_t n : pages[p - 1])
                    before += heights[n];
                EXPECT_GT(before + heights[pages[p].front()], p == 1 ? First : Page)
                    << "page " << p << " starts with a block the page before had room for: " << describe(heights);
            }
        }
        std::vector<std::size_t> expected(heights.size());
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(order, expected) << describe(heights);

        // The room left on a full page goes to its blocks; the last page's keep their own.
        const auto shares = sharedRoom(pages, heights, First, Page);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            double used = 0;
            for (const std::size_t n : pages[p])
                used += heights[n] + shares[n];
            if (p + 1 == pages.size()) {
                for (const std::size_t n : pages[p])
                    EXPECT_EQ(shares[n], 0.0);
            } else if (pages[p].size() > 1 || heights[pages[p].front()] <= (p == 0 ? First : Page)) {
                EXPECT_NEAR(used, p == 0 ? First : Page, 1e-9) << describe(heights);
            }
        }
    }
}

TEST(WorksheetLayout, CardTableFillsItsColumnPairsDownThenAcross)
{
    std::string file;
    for (int heading = 0; heading < 360; heading += 10)
        file += std::to_string(heading) + ";" + (heading == 90 ? "-2" : heading == 180 ? "0" : "+1") + "\n";
    const auto card = reittora::DeviationCard::parse(file);
    const struct {
        std::size_t most;
        std::size_t pairs;
        std::size_t rows;
    } cases[] = {
        {6, 6, 6},
        {8, 6, 6}, // 8 x 5 would leave one entry alone in the last pair
        {9, 9, 4},
        {1, 1, 36},
        {100, 36, 1},
    };
    for (const auto& c : cases) {
        const CardTable table = cardTable(card, c.most);
        EXPECT_EQ(table.pairs, c.pairs) << c.most;
        EXPECT_EQ(table.rows, c.rows) << c.most;
        ASSERT_EQ(table.cells.size(), table.rows);
        // Entry n is in row n % rows of pair n / rows.
        EXPECT_EQ(table.cells[0][0], (std::array<std::string, 2>{"000°", "+1°"}));
        const std::size_t at = 9; // KS 090°
        EXPECT_EQ(table.cells[at % table.rows][at / table.rows], (std::array<std::string, 2>{"090°", "\u22122°"}));
        EXPECT_EQ(table.cells[18 % table.rows][18 / table.rows][1], "0°");
    }
}

TEST(WorksheetLayout, TextPrintsEachExerciseWithItsCardAsATable)
{
    Exercise leg{ExerciseType::Ohjaus, Level::Keskitaso, 0, "Ohjaa.", {}, {}, {}};
    leg.card = reittora::DeviationCard::parse("0;+1\n90;-2\n180;0\n270;+3\n");
    Exercise triangle{ExerciseType::SpsNps, Level::Keskitaso, 0, "Laske.", {}, {}, {}};
    EXPECT_EQ(worksheetText(std::vector<Exercise>{triangle, leg}),
        "1. Laske.\n"
        "2. Ohjaa.\n"
        "\n"
        "   Eksymätaulukko:\n"
        "   KS    eks    KS    eks    KS    eks    KS    eks\n"
        "   000°  +1°    090°  \u22122°    180°  0°     270°  +3°\n"
        "\n");
}

TEST(WorksheetLayout, KeyRepeatsTheGivenValuesAndCountsAPointForEachAnswerAsked)
{
    const auto exercises = generateExercises({7, {}, Level::Keskitaso, 6});
    EXPECT_EQ(givenValuesText(exercises[0]), "SVS 011°, NVS 8,2 kn, VS 279°, VN 1,0 kn");
    int total = 0;
    for (const Exercise& exercise : exercises) {
        int asked = 0;
        for (const ExerciseValue& value : exercise.sought)
            asked += value.asked ? 1 : 0;
        EXPECT_EQ(exercisePoints(exercise), asked) << exercise.text;
        total += asked;
    }
    // The triangle's two values; the plan's NPS, KS, time and arrival.
    EXPECT_EQ(exercisePoints(exercises[0]), 2);
    EXPECT_EQ(exercisePoints(exercises[4]), 4);
    EXPECT_EQ(totalPoints(exercises), total);
    EXPECT_EQ(pointsText(2), "2 p");
}

// A short current in a small picture: at the picture's own scale its three
// arrowheads need a callout; the key's layout finds a zoom where they stand on
// the current's line, and keeps the picture as it is where they fit already.
TEST(WorksheetLayout, KeyPictureZoomsUntilEveryVectorCarriesItsArrowheads)
{
    const auto geometryOf = [](float svs, float nvs, float vs, float vn) {
        reittora::SolverState state;
        state.Laskenta = 0;
        state.Svs = svs;
        state.Nvs = nvs;
        state.Vs = vs;
        state.Vn = vn;
        state.Sps = 0;
        state.Nps = 0;
        return reittora::triangleGeometry({0, state}, ',');
    };
    const auto measure = [](double zoom) {
        const reittora::BoxSize text{60 * zoom, 28 * zoom};
        return reittora::LabelSizes{text, text, text, text, {30 * zoom, 14 * zoom}, {10 * zoom, 14 * zoom}};
    };
    const reittora::BoxSize view{196, 196};
    const auto hasCallout = [](const reittora::TriangleLayout& l) {
        return l.waterMarks.callout || l.currentMarks.callout || l.groundMarks.callout;
    };

    const auto shortCurrent = geometryOf(90, 10, 180, 1.2f);
    ASSERT_TRUE(hasCallout(reittora::layoutTriangle(shortCurrent, measure(1), view)));
    const ZoomedLayout zoomed = keyPictureLayout(shortCurrent, measure, view);
    EXPECT_GT(zoomed.zoom, 1);
    EXPECT_FALSE(hasCallout(zoomed.layout));
    EXPECT_TRUE(zoomed.layout.clear);
    EXPECT_FALSE(zoomed.layout.currentMarks.arrowheads.empty());

    const auto longCurrent = geometryOf(90, 6, 180, 4);
    const ZoomedLayout plain = keyPictureLayout(longCurrent, measure, view);
    EXPECT_EQ(plain.zoom, 1);
    EXPECT_EQ(plain.layout, reittora::layoutTriangle(longCurrent, measure(1), view));
}

} // namespace
