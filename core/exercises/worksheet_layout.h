#pragma once
// A worksheet and its answer key as a teacher hands them out, without a
// toolkit: the points of each exercise and the sheet's total, the deviation
// card as a table, what the key repeats of each exercise, the room to work,
// and the exercises packed onto pages. The page heights and the heights of the
// blocks come from whoever measures the text; every front end that prints a
// worksheet lays it out by these rules.

#include "exercise.h"
#include "triangle_layout.h"

#include <cstddef>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace reittora::exercises {

// One point for each value the exercise asks; the sheet's total.
int exercisePoints(const Exercise& exercise);
int totalPoints(std::span<const Exercise> exercises);
std::string pointsText(int points); // "2 p"

// The deviation card as a table: pairs of columns "KS" and "eks" side by side,
// the entries down the first pair, then down the next. Of at most the given
// pairs across, the fewest rows at which the last pair is at least half full.
struct CardTable {
    std::size_t pairs = 0; // column pairs across
    std::size_t rows = 0;  // entries down each pair, without the header
    // cells[row][pair]: the heading "010°" and the deviation "+2°", "−1°", "0°";
    // empty where the last pair runs out.
    std::vector<std::vector<std::array<std::string, 2>>> cells;
};

inline constexpr std::string_view CardHeadingColumn = "KS";
inline constexpr std::string_view CardDeviationColumn = "eks";

CardTable cardTable(const DeviationCard& card, std::size_t pairs);

// The card as plain text, a line a row, the columns aligned: what a printout
// without a table shows.
std::string cardTableText(const CardTable& table);

// A card under an exercise of a printed worksheet: its heading and table,
// indented, and a blank line after.
std::string worksheetCardText(const DeviationCard& card);

// The exercises numbered, each followed by its card, as the command line
// prints a worksheet.
std::string worksheetText(std::span<const Exercise> exercises);

// The given values as the key repeats them: "SVS 205°, NVS 8,5 kn, VS 014°, VN 1,8 kn".
std::string givenValuesText(const Exercise& exercise);

// The room to work under an exercise, millimetres: a triangle to draw, and
// for a leg the chain of headings besides.
double workingRoomMillimetres(const Exercise& exercise);

// The blocks of a sheet on pages, in their order: each page takes blocks
// while they fit, so no page starts with a block the page before had room
// for. A block taller than a page stands alone on its own. The first page has
// its own height (the heading takes some).
std::vector<std::vector<std::size_t>> packPages(std::span<const double> heights, double firstPage, double page);

// The room a page has left, shared among its blocks: what each block may add
// to its working room. The last page's blocks keep their own room.
std::vector<double> sharedRoom(
    const std::vector<std::vector<std::size_t>>& pages, std::span<const double> heights, double firstPage, double page);

// The key's small triangle: laid out at the least zoom at which every vector
// carries its own arrowheads on its line (no callout) and every label finds a
// clear place, trying each zoom in turn; where none does, as any picture of
// its size is (a line too short for its arrowheads then gets its callout). A
// zoom lays the picture out in that many times its pixels, the texts measured
// that many times larger, so that only the marks come out smaller on paper.
inline constexpr double KeyPictureZooms[] = {1, 1.5, 2, 2.5, 3};

struct ZoomedLayout {
    TriangleLayout layout;
    double zoom = 1;
};

ZoomedLayout keyPictureLayout(
    const TriangleGeometry& triangle, const std::function<LabelSizes(double zoom)>& measure, BoxSize view);

} // namespace reittora::exercises
