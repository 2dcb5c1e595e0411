/*
 * Prepares exercises for paper: points, the deviation card as a table of column pairs, plain text,
 * and the division of exercises among pages. packPages assigns exercises by height, and sharedRoom
 * then spreads the room left over, so both need the same heights and page sizes. Table columns are
 * padded by characters shown, not bytes. keyPictureLayout stands apart and tries zooms until a
 * triangle's labels fit.
 */
#include "worksheet_layout.h"

#include "leg_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace reittora::exercises {

namespace {

// A triangle's working wants room for a sketch and a few lines of sums; a
// leg's also its chain of headings.
constexpr double TriangleWorkingRoom = 35;
constexpr double LegWorkingRoom = 45;
// Column pairs across in the plain text.
constexpr std::size_t TextCardPairs = 6;
constexpr std::string_view MinusSign = "\u2212";

std::string deviationText(double deviation)
{
    const std::string number = degreesNumberText(std::fabs(deviation));
    // Zero is judged on the rounded text, not the number, so a tiny deviation that shows as 0 gets
    // no sign.
    if (number == "0")
        return "0°";
    return std::string(deviation > 0 ? "+" : MinusSign) + number + "°";
}

// Characters, not bytes: "°" and "−" take one place each.
std::size_t shownWidth(std::string_view text)
{
    // In UTF-8 a byte whose top bits are 10 continues a character, so counting the other bytes
    // counts characters.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width)
{
    // Text wider than the column is left whole; the min keeps the unsigned subtraction from
    // wrapping round.
    return text + std::string(width - std::min(width, shownWidth(text)), ' ');
}

bool hasCallout(const TriangleLayout& layout)
{
    return layout.waterMarks.callout || layout.currentMarks.callout || layout.groundMarks.callout;
}

} // namespace

int exercisePoints(const Exercise& exercise)
{
    return static_cast<int>(
        std::count_if(exercise.sought.begin(), exercise.sought.end(), [](const ExerciseValue& v) { return v.asked; }));
}

int totalPoints(std::span<const Exercise> exercises)
{
    int total = 0;
    for (const Exercise& exercise : exercises)
        total += exercisePoints(exercise);
    return total;
}

std::string pointsText(int points)
{
    return std::to_string(points) + " p";
}

CardTable cardTable(const DeviationCard& card, std::size_t pairs)
{
    const std::vector<CardEntry>& entries = card.entries();
    CardTable table;
    // The fewest rows at which the last pair is at least half full: no stub
    // of one or two entries beside full columns.
    const std::size_t count = entries.size();
    // At least 1, so that an empty card or a request for 0 pairs doesn't lead to a division by
    // zero below.
    const std::size_t most = std::max<std::size_t>(1, std::min(pairs, count));
    // Starts at the count over the pairs, rounded up, and adds rows until the last pair is half
    // full. With 13 entries and 6 pairs, 3 rows leave 1 entry in the last pair and so do 4 rows; 5
    // rows give 3 pairs with 3 in the last, and 2 · 3 ≥ 5 ends the search. A single pair across
    // also ends it.
    for (std::size_t rows = std::max<std::size_t>(1, (count + most - 1) / most);; ++rows) {
        const std::size_t across = (count + rows - 1) / rows;
        const std::size_t last = count - (across - 1) * rows;
        if (across <= 1 || 2 * last >= rows) {
            table.pairs = across;
            table.rows = rows;
            break;
        }
    }
    table.cells.assign(table.rows, std::vector<std::array<std::string, 2>>(table.pairs));
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const CardEntry& entry = entries[n];
        // Entries run down a pair before moving right: with 5 rows, entry 7 lands in row 2 of pair
        // 1, all counted from 0.
        table.cells[n % table.rows][n / table.rows]
            = {givenText({LegQuantity::Ks, entry.compassHeading}), deviationText(entry.deviation)};
    }
    return table;
}

std::string cardTableText(const CardTable& table)
{
    std::array<std::size_t, 2> widths{CardHeadingColumn.size(), CardDeviationColumn.size()};
    for (const auto& row : table.cells)
        for (const auto& cell : row)
            for (std::size_t column = 0; column < 2; ++column)
                widths[column] = std::max(widths[column], shownWidth(cell[column]));
    const auto line = [&](const std::vector<std::array<std::string, 2>>& row) {
        std::string text;
        for (std::size_t pair = 0; pair < row.size(); ++pair) {
            if (pair > 0)
                text += "    ";
            text += padded(row[pair][0], widths[0]) + "  " + padded(row[pair][1], widths[1]);
        }
        // A short last pair leaves blank cells whose padding would otherwise trail at the line's
        // end.
        while (text.ends_with(' '))
            text.pop_back();
        return text + '\n';
    };
    std::string text = line(std::vector<std::array<std::string, 2>>(
        table.pairs, {std::string(CardHeadingColumn), std::string(CardDeviationColumn)}));
    for (const auto& row : table.cells)
        text += line(row);
    return text;
}

std::string worksheetCardText(const DeviationCard& card)
{
    std::string text = "\n   Eksymätaulukko:\n";
    const std::string table = cardTableText(cardTable(card, TextCardPairs));
    std::size_t start = 0;
    // Each table line ends in a newline, so find succeeds on every round and start moves past it.
    while (start < table.size()) {
        const std::size_t end = table.find('\n', start);
        text += "   " + table.substr(start, end + 1 - start);
        start = end + 1;
    }
    return text + '\n';
}

std::string worksheetText(std::span<const Exercise> exercises)
{
    std::string text;
    for (std::size_t n = 0; n < exercises.size(); ++n) {
        const Exercise& exercise = exercises[n];
        text += std::to_string(n + 1) + ". " + exercise.text + '\n';
        if (exercise.card)
            text += worksheetCardText(*exercise.card);
    }
    return text;
}

std::string givenValuesText(const Exercise& exercise)
{
    std::string text;
    for (const ExerciseValue& value : exercise.given)
        text += (text.empty() ? "" : ", ") + valueName(value) + " " + givenText(value);
    return text;
}

double workingRoomMillimetres(const Exercise& exercise)
{
    return isLegType(exercise.type) ? LegWorkingRoom : TriangleWorkingRoom;
}

std::vector<std::vector<std::size_t>> packPages(std::span<const double> heights, double firstPage, double page)
{
    std::vector<std::vector<std::size_t>> pages(1);
    double left = firstPage;
    for (std::size_t n = 0; n < heights.size(); ++n) {
        // A page is closed only once it holds something, so an exercise taller than a page still
        // gets placed, without a blank page before it. Room of 100 and then 120 with heights 60,
        // 50 and 60 puts the first exercise alone and the other two together.
        if (heights[n] > left && !pages.back().empty()) {
            pages.emplace_back();
            left = page;
        }
        pages.back().push_back(n);
        left -= heights[n];
    }
    // No exercises means no pages, not one blank page.
    if (pages.back().empty())
        pages.clear();
    return pages;
}

std::vector<double> sharedRoom(
    const std::vector<std::vector<std::size_t>>& pages, std::span<const double> heights, double firstPage, double page)
{
    std::vector<double> shares(heights.size(), 0.0);
    // The last page is passed over, so its exercises keep a share of 0. On the others, 40 left
    // between 2 exercises gives 20 each, and an overfull page gives 0, not a negative share.
    for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
        double left = p == 0 ? firstPage : page;
        for (const std::size_t n : pages[p])
            left -= heights[n];
        for (const std::size_t n : pages[p])
            shares[n] = std::max(0.0, left) / static_cast<double>(pages[p].size());
    }
    return shares;
}

ZoomedLayout keyPictureLayout(
    const TriangleGeometry& triangle, const std::function<LabelSizes(double zoom)>& measure, BoxSize view)
{
    // Remembers the layout at the first zoom as the fallback when every zoom leaves a callout or
    // an unclear label. KeyPictureZooms must therefore hold at least one zoom.
    std::optional<ZoomedLayout> first;
    for (const double zoom : KeyPictureZooms) {
        ZoomedLayout tried{layoutTriangle(triangle, measure(zoom), {view.width * zoom, view.height * zoom}), zoom};
        if (!hasCallout(tried.layout) && tried.layout.clear)
            return tried;
        if (!first)
            first = std::move(tried);
    }
    return *first;
}

} // namespace reittora::exercises
