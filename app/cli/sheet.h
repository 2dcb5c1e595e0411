#pragma once
// An exercise sheet solved at once: a semicolon-separated table with a header
// row, one calculation a row, written back with the sought columns filled in and
// a last column "virhe" for the rows that could not be answered.

#include "calculation_form.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

// A table that cannot be worked on at all; the message says why, in one line.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A row's triangle, by the row's number under the header (the first is 1).
struct AnsweredRow {
    std::size_t number;
    SolvedTriangle triangle;
};

struct SolvedSheet {
    std::string text;
    bool everyRowAnswered;
    std::vector<AnsweredRow> answeredRows;
};

// Columns "laskenta" (required), SPS, NPS, SVS, NVS, VS, VN in any order and case;
// other columns pass through. A "virhe" column of an earlier run is replaced.
// Throws SheetError.
SolvedSheet solveSheet(std::string_view table);

} // namespace reittora::cli
