#pragma once
// The current triangle of a calculation as a drawing, in knots east and north of
// the start point: the water vector from the start, the current from the water
// vector's tip, the ground vector from the start. A painter only scales it.

#include "calculations.h"
#include "plane_vector.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace reittora {

// Lengths below this are not shown by the one-decimal values: such a vector is a
// dot, and such a gap between the current's tip and the ground's tip is no gap.
inline constexpr double NegligibleKnots = 0.05;
// The width and height of a drawing of nothing but dots, so that it scales.
inline constexpr double MinimumExtentKnots = 1.0;
// What the gap's label calls it.
inline constexpr std::string_view GapName = "ero";
// Lines nearer each other than this share of the drawing's longest extent are
// seen as one, e.g. water and ground when the current is zero, or all three
// when they are collinear: their labels go to opposite sides.
inline constexpr double OverlapRatio = 0.01;

// The usual marks of chart work.
inline constexpr int WaterArrowheads = 1;
inline constexpr int GroundArrowheads = 2;
inline constexpr int CurrentArrowheads = 3;

// One line of a label, e.g. "SVS 101,5°".
struct LabelLine {
    std::string text;
    bool sought = false; // found by the calculation rather than given

    bool operator==(const LabelLine&) const = default;
};

struct DrawnVector {
    ChartPoint start;
    ChartPoint end;
    bool dot = false; // too short to show: a dot at start, without arrowheads
    int arrowheads = 0;
    double direction = 0;           // where the arrowheads point, degrees clockwise from north
    ChartPoint labelSide;           // unit vector: the side of the line its label goes to
    std::array<LabelLine, 2> label; // direction, then speed

    bool operator==(const DrawnVector&) const = default;
};

// Mode 2 is given all five other values, so the current's tip need not meet the
// ground vector's tip; the gap is drawn dashed between the two drawn tips.
struct ClosingGap {
    ChartPoint from;      // the current's tip
    ChartPoint to;        // the ground vector's tip
    double length = 0;    // the gap itself, knots, whatever the drawing sets apart
    std::string text;     // e.g. "ero 0,2 kn"
    ChartPoint labelSide; // as a vector's

    bool operator==(const ClosingGap&) const = default;
};

struct ChartBounds {
    double minEast = 0;
    double minNorth = 0;
    double maxEast = 0;
    double maxNorth = 0;

    double width() const { return maxEast - minEast; }
    double height() const { return maxNorth - minNorth; }
    bool operator==(const ChartBounds&) const = default;
};

struct ScaleBar {
    double length = 0; // 1, 2 or 5 times a power of ten, knots
    std::string text;  // e.g. "5 kn"

    bool operator==(const ScaleBar&) const = default;
};

struct TriangleGeometry {
    DrawnVector water;
    DrawnVector current;
    DrawnVector ground;
    std::optional<ClosingGap> gap;
    ChartBounds bounds; // everything above; MinimumExtentKnots each way when all are dots
    ScaleBar scaleBar;  // about a quarter of the larger side of bounds

    bool operator==(const TriangleGeometry&) const = default;
};

TriangleGeometry triangleGeometry(const SolvedTriangle& solution, char decimalSeparator);

// The six labels by the domain's quantity, in the order of AllQuantities.
using TriangleLabels = std::array<LabelLine, AllQuantities.size()>;

// The same drawing with labels the caller wrote, as a whole leg writes its results.
TriangleGeometry triangleGeometry(const SolvedTriangle& solution, const TriangleLabels& labels, char decimalSeparator);

// One quantity's label: a given direction in whole degrees as it was typed
// ("SVS 90°"), a given speed with its tenth ("NVS 10,0 kn"), a sought value as
// the main window shows its result ("SVS 101,5°").
LabelLine triangleLabel(Quantity quantity, float value, bool sought, char decimalSeparator);

} // namespace reittora
