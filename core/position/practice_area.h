#pragma once
// The practice area (harjoitusalue): the project's own fictional archipelago
// of about 10' × 15' near 60°N, read from its small documented data file
// (practice_area.txt, built into the library): islands as polygons, marks by
// kind, transits with their true directions, depth lines, the variation as
// the chart gives it. Marked "Harjoituskartta – ei navigointikäyttöön".

#include "line_of_position.h"
#include "position.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reittora {

enum class MarkKind : std::uint8_t { Lighthouse, RadarBeacon, Cairn, Buoy, LeadingMark };

struct AreaMark {
    MarkKind kind;
    std::string name;
    Position position;
};

struct Island {
    std::string name;
    std::vector<Position> shore; // a closed polygon, the last corner joined to the first
};

struct AreaTransit {
    std::string name;
    std::string front; // the marks' names
    std::string rear;
    double trueDirection; // as the chart states it, seen over the front mark
};

struct DepthContour {
    double depth; // m
    std::vector<Position> points;
};

struct VariationNote {
    double variation; // east positive
    int year;
    double annualChange; // degrees a year, east positive
};

struct PracticeArea {
    std::string name;
    std::string notice;
    Position southWest{};
    Position northEast{};
    VariationNote variation{};
    std::vector<Island> islands;
    std::vector<AreaMark> marks;
    std::vector<AreaTransit> transits;
    std::vector<DepthContour> depthContours;

    // By its exact name; nullptr for none.
    const AreaMark* markNamed(std::string_view wanted) const;
    const AreaTransit* transitNamed(std::string_view wanted) const;
    // The transit as a line of position through its front mark.
    LineOfPosition lineOf(const AreaTransit& transit) const;
};

// Throws PositionError naming the line: "rivi 12: ...". A transit's marks must
// be listed before it and its stated direction agree with them within 1°.
PracticeArea readPracticeArea(std::string_view text);

// The area built into the program.
const PracticeArea& practiceArea();

// "Eranto 7°00'E (2025), vuotuinen muutos +0°12'".
std::string variationNoteText(const VariationNote& note);

// The data file's text as built in.
std::string_view practiceAreaText();

} // namespace reittora
