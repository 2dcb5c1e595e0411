#pragma once
// An exercise sheet solved a row at a time: a semicolon-separated table with a
// header row, one calculation a row, written back with the sought columns filled
// in and a last column "virhe" for the rows that could not be answered. Every
// line of the sheet gives one line back, with its own line end; blank lines come
// back as they were.

#include "byte_source.h"
#include "calculation_form.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>

namespace reittora::cli {

// A table that cannot be worked on at all; the message says why, in one line.
// Nothing has been written when it is thrown.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The output could not be written: a full disk, a closed pipe.
class WriteError : public std::runtime_error {
public:
    WriteError()
        : std::runtime_error("tulostetta ei voi kirjoittaa")
    {
    }
};

// Columns "laskenta" (required), SPS, NPS, SVS, NVS, VS, VN in any order and case;
// other columns pass through. A "virhe" column of an earlier run is replaced.
// Returns whether every row was answered. Throws SheetError, ReadError and
// WriteError.
//
// Each answered row's triangle goes to onAnswered as the row is solved, with the
// row's number: the lines after the header, blank ones included, count from 1.
using AnsweredRowSink = std::function<void(std::size_t number, const SolvedTriangle& triangle)>;
bool solveSheet(ByteSource& table, std::ostream& out, const AnsweredRowSink& onAnswered = {});

} // namespace reittora::cli
