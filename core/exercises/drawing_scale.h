#pragma once
// The scale a worked solution draws a current triangle at, and how far the
// current's direction drawn from two vectors' tips can stray with the pencil's
// own inaccuracy: a VS? - VN? exercise must be solvable by drawing.

#include "exercise.h"

#include <string>
#include <vector>

namespace reittora::exercises {

// A triangle whose longest side is at most this many knots is short: drawn at
// 2 cm to the knot it is at most 15 cm long and still fits the sheet.
inline constexpr double ShortTriangleKnots = 7.5;

// How far a drawn tip may lie from where it belongs, centimetres (half a millimetre).
inline constexpr double DrawnTipError = 0.05;

// The most a drawn direction may stray from that error and still be read right, degrees.
inline constexpr double MaximumDrawnDirectionError = 2.0;

// Centimetres to the knot: 2 for a short triangle, else 1. The triangle's
// sides are the speeds (NVS, NPS, VN) among the values.
int centimetresPerKnot(const std::vector<ExerciseValue>& given, const std::vector<ExerciseValue>& sought);

// The worked solution's sentence of the scale: "Piirrä mittakaavassa 1 cm = 1 kn."
std::string scaleSentence(int centimetresPerKnot);

// The most the current's direction, drawn between the tips of the water and
// the ground vectors, moves when one tip moves by DrawnTipError, degrees; 180
// where the current is shorter than that error.
double drawnCurrentDirectionError(double currentKnots, int centimetresPerKnot);

} // namespace reittora::exercises
