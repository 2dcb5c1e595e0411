#pragma once
// The boat's motion between two observations: course and speed over ground
// given (SPS, NPS), from the water vector and the current (SVS, NVS, VS, VN)
// through the domain's solver, or from the compass heading KS through the
// leg's chain. The solver's results are single precision, shown to 0,1.

#include "leg_chain.h"
#include "worked_step.h"

#include <optional>
#include <vector>

namespace reittora {

struct GroundTrack {
    double course; // SPS
    double speed;  // NPS, knots
    // Known when the run was given through the water.
    std::optional<double> waterCourse; // SVS
    std::optional<double> waterSpeed;  // NVS
    std::optional<CurrentGiven> current;
    // Known when the run came from the compass: TS, for bow angles.
    std::optional<double> trueHeading;
    std::vector<WorkedStep> steps;
};

GroundTrack trackOverGround(double course, double speed);
// Throws LegError when the current triangle has no solution.
GroundTrack trackFromWater(double waterCourse, double waterSpeed, const std::optional<CurrentGiven>& current);
// Throws LegError when the chain lacks a correction.
GroundTrack trackFromCompass(double compassHeading, const HeadingCorrections& corrections, double waterSpeed,
    const std::optional<CurrentGiven>& current);

// The time and the distance over ground of one run.
struct RunLength {
    double minutes;
    double distance; // M over ground
};

RunLength runForTime(const GroundTrack& track, double minutes);
// Two log readings measure the distance through the water; with only a
// ground track known they are taken as the distance over ground. Throws
// PositionError when the second reading is not past the first.
RunLength runForLog(const GroundTrack& track, double firstReading, double secondReading);

} // namespace reittora
