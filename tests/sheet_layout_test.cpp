// The plotting sheet's layout: the projection at its stated scale, and the
// labels that never collide over generated constructions on both papers.

#include "fix.h"
#include "label_placement.h"
#include "running_fix.h"
#include "sailing.h"
#include "sheet_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace reittora {
namespace {

// A text's size as a font of the role's height would give it, a glyph 0,6 of the height wide.
BoxSize measure(std::string_view text, SheetTextRole role)
{
    const double height = role == SheetTextRole::Grid ? 9 : role == SheetTextRole::Note ? 12 : 11;
    std::size_t glyphs = 0;
    for (const char c : text)
        glyphs += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return {0.6 * height * static_cast<double>(glyphs), height};
}

TEST(SheetLayout, MercatorAtOneToFiftyThousand)
{
    const SheetLayout sheet = layoutSheet(practiceArea(), {}, SheetPaper::A3, measure);
    // At 60°N a minute of latitude, one mile, is 1852 m: 37,04 mm at 1:50 000; a minute of longitude half that.
    const PixelPoint a = sheet.toSheet({60.0, 24.1});
    const PixelPoint north = sheet.toSheet({60.0 + 1.0 / 60, 24.1});
    const PixelPoint east = sheet.toSheet({60.0, 24.1 + 1.0 / 60});
    EXPECT_NEAR((a.y - north.y) / SheetUnitsPerMm, 37.04, 0.2);
    EXPECT_NEAR((east.x - a.x) / SheetUnitsPerMm, 18.52, 1e-9);
    // The whole area on A3 within its frame.
    EXPECT_GE(sheet.frame.left, 0);
    EXPECT_LE(sheet.frame.right(), sheet.paper.width);
    EXPECT_GE(sheet.frame.top, 0);
    EXPECT_LE(sheet.frame.bottom(), sheet.paper.height);
    bool noted = false;
    for (const SheetText& text : sheet.texts)
        noted = noted || text.text == "Eranto 7°00'E (2025), vuotuinen muutos +0°12'";
    EXPECT_TRUE(noted);
    EXPECT_TRUE(sheet.unplaced.empty());
}

// A small generator with fixed arithmetic, so the cases are the same everywhere.
class Cases {
public:
    double next(double low, double high)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t state_ = 29;
};

SheetConstruction generated(Cases& cases)
{
    const PracticeArea& area = practiceArea();
    SheetConstruction construction;
    const Position boat{60 + cases.next(1, 9) / 60, 24 + cases.next(1, 14) / 60};
    const int count = cases.next(0, 1) < 0.5 ? 2 : 3;
    std::vector<LineOfPosition> lines;
    for (int i = 0; i < count; ++i) {
        const AreaMark& mark = area.marks[static_cast<std::size_t>(cases.next(0, 1) * area.marks.size())];
        const double bearing = std::round(rhumbLine(boat, mark.position).course + cases.next(-1, 1));
        lines.push_back(bearingLine(mark.position, bearing));
        construction.lines.push_back({lines.back(), "klo 12." + std::to_string(10 + i) + " ts "
                + std::to_string(static_cast<int>(bearing)) + "°", false});
    }
    try {
        const Fix fix = fixFromLines(lines);
        construction.points.push_back({PointKind::Fix, fix.position, "klo 12.12"});
        construction.cockedHat = fix.corners;
        // Drawn one statement each: the order of a call's arguments is the compiler's choice.
        const double course = cases.next(0, 360);
        const double distance = cases.next(0.3, 1.5);
        const Position reckoned = rhumbDestination(fix.position, course, distance);
        construction.points.push_back({PointKind::Reckoned, reckoned, "merkintäpaikka"});
        construction.runs.push_back({fix.position, reckoned, false});
    } catch (const FixError&) {
        // Lines that give no fix are still drawn.
    }
    return construction;
}

void expectNoCollision(const SheetLayout& sheet, const std::string& what)
{
    for (std::size_t i = 0; i < sheet.texts.size(); ++i) {
        for (std::size_t j = i + 1; j < sheet.texts.size(); ++j) {
            EXPECT_FALSE(labels::overlap(sheet.texts[i].placed.box, sheet.texts[j].placed.box))
                << what << ": '" << sheet.texts[i].text << "' and '" << sheet.texts[j].text << "'";
        }
        for (const SheetPolyline& line : sheet.positionLines) {
            for (std::size_t k = 0; k + 1 < line.points.size(); ++k) {
                EXPECT_FALSE(labels::within({line.points[k], line.points[k + 1]}, sheet.texts[i].placed.box, 0))
                    << what << ": '" << sheet.texts[i].text << "' on a line of position";
            }
        }
        for (const auto* symbols : {&sheet.symbols, &sheet.answers}) {
            for (const SheetSymbol& symbol : *symbols) {
                EXPECT_FALSE(labels::within({symbol.at, symbol.at}, sheet.texts[i].placed.box, symbol.size / 2))
                    << what << ": '" << sheet.texts[i].text << "' on a symbol";
            }
        }
    }
}

TEST(SheetLayout, LabelsNeverCollideOverGeneratedConstructions)
{
    Cases cases;
    for (int round = 0; round < 60; ++round) {
        const SheetConstruction construction = generated(cases);
        const std::string what = "case " + std::to_string(round) + ":\n" + constructionText(construction);
        for (const SheetPaper paper : {SheetPaper::A3, SheetPaper::A4}) {
            const SheetLayout sheet = layoutSheet(practiceArea(), construction, paper, measure);
            expectNoCollision(sheet, what);
            // A construction that gave a fix has all its labels drawn on the
            // whole area's sheet; lines refused as a fix are drawn far out and
            // may lose theirs, and an A4 window cuts off what is wider than it.
            if (construction.points.empty() || paper == SheetPaper::A4)
                continue;
            for (const std::string& text : sheet.unplaced)
                EXPECT_EQ(text.find("klo"), std::string::npos) << what << ": the construction's '" << text << "' left out";
        }
    }
}

// A student's answer near the key's fix, where labels crowd most: drawn
// where it lies and named, clear of every other text, line and symbol.
TEST(SheetLayout, AnswerNearTheFixIsDrawnAndNamedClear)
{
    Cases cases;
    for (int round = 0; round < 30; ++round) {
        const SheetConstruction construction = generated(cases);
        if (construction.points.empty())
            continue;
        const Position fix = construction.points.front().position;
        const Position answered = rhumbDestination(fix, cases.next(0, 360), cases.next(0.05, 0.3));
        const std::string what = "case " + std::to_string(round) + ":\n" + constructionText(construction);
        const SheetLayout sheet = layoutSheet(practiceArea(), construction, SheetPaper::A3, measure, {{answered, "vastaus"}});
        expectNoCollision(sheet, what);
        ASSERT_EQ(sheet.answers.size(), 1u) << what;
        const PixelPoint at = sheet.toSheet(answered);
        EXPECT_DOUBLE_EQ(sheet.answers.front().at.x, at.x);
        EXPECT_DOUBLE_EQ(sheet.answers.front().at.y, at.y);
        int named = 0;
        for (const SheetText& text : sheet.texts)
            named += text.text == "vastaus" && text.role == SheetTextRole::Answer ? 1 : 0;
        EXPECT_EQ(named, 1) << what;
    }
}

// An answer off the sheet is neither drawn nor silently lost: it is listed as unplaced.
TEST(SheetLayout, AnswerOffTheSheetIsListedUnplaced)
{
    const SheetLayout sheet = layoutSheet(practiceArea(), {}, SheetPaper::A3, measure, {{{61.0, 26.0}, "vastaus"}});
    EXPECT_TRUE(sheet.answers.empty());
    ASSERT_EQ(sheet.unplaced.size(), 1u);
    EXPECT_EQ(sheet.unplaced.front(), "vastaus");
}

// A point of the sheet read back as the position drawn there, on both papers,
// inside the frame and past it (the pointer may be on the margin).
TEST(SheetLayout, ToPositionInvertsToSheet)
{
    const Position positions[] = {{60.0, 24.0}, {60.0 + 4.3 / 60, 24 + 7.6 / 60}, {59.9, 23.8}, {60.25, 24.5}};
    for (const SheetPaper paper : {SheetPaper::A3, SheetPaper::A4}) {
        const SheetLayout sheet = layoutSheet(practiceArea(), {}, paper, measure);
        for (const Position& position : positions) {
            const Position back = sheet.toPosition(sheet.toSheet(position));
            EXPECT_NEAR(back.latitude, position.latitude, 1e-9);
            EXPECT_NEAR(back.longitude, position.longitude, 1e-9);
        }
    }
    // The whole area's frame has the area's corners at its corners.
    const PracticeArea& area = practiceArea();
    const SheetLayout sheet = layoutSheet(area, {}, SheetPaper::A3, measure);
    const Position southWest = sheet.toPosition({sheet.frame.left, sheet.frame.bottom()});
    const Position northEast = sheet.toPosition({sheet.frame.right(), sheet.frame.top});
    EXPECT_NEAR(southWest.latitude, area.southWest.latitude, 1e-9);
    EXPECT_NEAR(southWest.longitude, area.southWest.longitude, 1e-9);
    EXPECT_NEAR(northEast.latitude, area.northEast.latitude, 1e-9);
    EXPECT_NEAR(northEast.longitude, area.northEast.longitude, 1e-9);
}

// A construction wider than the A4 window: the window is centred on the fix,
// which is drawn and named, and the rose's note stays within the frame.
TEST(SheetLayout, AFourWindowRoundAWideConstructionKeepsTheFix)
{
    const Position boat{60 + 2.0 / 60, 24 + 13.5 / 60};
    const Position west{60 + 3.0 / 60, 24 + 0.5 / 60};
    const Position east{60 + 0.5 / 60, 24 + 14.5 / 60};
    SheetConstruction construction;
    std::vector<LineOfPosition> lines;
    for (const Position& object : {west, east}) {
        const double bearing = std::round(rhumbLine(boat, object).course);
        lines.push_back(bearingLine(object, bearing));
        construction.lines.push_back({lines.back(), "ts " + std::to_string(static_cast<int>(bearing)) + "°", false});
    }
    const Fix fix = fixFromLines(lines);
    construction.points.push_back({PointKind::Fix, fix.position, "paikka"});
    const SheetLayout sheet = layoutSheet(practiceArea(), construction, SheetPaper::A4, measure);
    // The objects lie farther apart than the window is wide, and the fix near the eastern one.
    ASSERT_GT(sheet.toSheet(east).x - sheet.toSheet(west).x, sheet.frame.width);
    EXPECT_TRUE(labels::contains(sheet.frame, sheet.toSheet(fix.position)));
    bool named = false;
    for (const SheetText& text : sheet.texts) {
        named = named || text.text == "paikka";
        if (text.role == SheetTextRole::Note && text.text.starts_with("Eranto")) {
            const PixelRect box = text.placed.textBox();
            EXPECT_GE(box.left, sheet.frame.left) << text.text;
            EXPECT_LE(box.right(), sheet.frame.right()) << text.text;
        }
    }
    EXPECT_TRUE(named);
    expectNoCollision(sheet, "wide construction");
}

TEST(SheetLayout, ConstructionTextReadsBack)
{
    Cases cases;
    const SheetConstruction construction = generated(cases);
    const std::string text = constructionText(construction);
    EXPECT_EQ(constructionText(readConstructionText(text)), text);
    EXPECT_THROW(readConstructionText("X;1\n"), PositionError);
    EXPECT_THROW(readConstructionText("P;9;60;24;x\n"), PositionError);
}

} // namespace
} // namespace reittora
