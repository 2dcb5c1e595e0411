#pragma once
// The deviation card (eksymätaulukko): the deviation of one boat's compass by
// compass heading, read from its small UTF-8 file or typed rows, interpolated
// linearly round the circle, and inverted exactly from magnetic heading back to
// compass heading.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reittora {

// One heading of the card; the deviation is east positive.
struct CardEntry {
    double compassHeading; // KS, 0 <= KS < 360
    double deviation;      // eks
};

// A row as typed: KS, eks and optionally MS, which is then checked against KS + eks.
struct CardRow {
    std::string compassHeading;
    std::string deviation;
    std::string magneticHeading;
};

class DeviationCard {
public:
    // The file's text: a line "KS;eks" or "KS;eks;MS", "#" starts a comment,
    // blank lines and a header line "KS;eks;MS" are skipped. Throws CardError
    // naming the line.
    static DeviationCard parse(std::string_view text);
    // The rows of a table, numbered from 1 in the messages; blank rows are skipped.
    static DeviationCard fromRows(std::span<const CardRow> rows);

    // By compass heading, each heading once (360 is 0).
    const std::vector<CardEntry>& entries() const { return entries_; }

    // The deviation on a compass heading, interpolated between the card's neighbours.
    double deviationAt(double compassHeading) const;
    // The compass heading whose heading plus deviation is the magnetic heading:
    // the exact inverse of deviationAt, 0 <= KS < 360.
    double compassHeadingFor(double magneticHeading) const;

    // The card in its file format with the MS column, which parse() reads back.
    std::string text() const;

private:
    explicit DeviationCard(std::vector<CardEntry> entries);

    std::vector<CardEntry> entries_;
};

} // namespace reittora
