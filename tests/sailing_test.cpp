// The Mercator sailing against values worked by hand, its destination and
// rhumb line as inverses, and merkintälasku agreeing with it on a sheet's
// distances both ways.

#include "mid_latitude.h"
#include "sailing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace reittora {
namespace {

constexpr double Tenth = 0.1 / 60; // 0,1' in degrees

TEST(Sailing, MatchesHandWorkedLines)
{
    // Along a meridian one minute is one mile; along 60°N one minute of longitude is half a mile.
    const CourseDistance north = rhumbLine({60, 24}, {61, 24});
    EXPECT_NEAR(north.course, 0, 1e-9);
    EXPECT_NEAR(north.distance, 60, 1e-9);
    const CourseDistance west = rhumbLine({60, 24}, {60, 23});
    EXPECT_NEAR(west.course, 270, 1e-9);
    EXPECT_NEAR(west.distance, 30, 1e-9);
    // Across the date line the short way.
    const CourseDistance across = rhumbLine({0, 179.5}, {0, -179.5});
    EXPECT_NEAR(across.course, 90, 1e-9);
    EXPECT_NEAR(across.distance, 60, 1e-9);
    // Meridional parts of the sphere at 60°: 10800/pi * ln tan 75° = 4527,4'.
    EXPECT_NEAR(meridionalParts(60), 4527.4, 0.05);
    EXPECT_NEAR(meridionalParts(-60), -4527.4, 0.05);
}

TEST(Sailing, DestinationAndRhumbLineAreInverses)
{
    for (double course = 0; course < 360; course += 22.5) {
        for (const double distance : {0.5, 12.0, 300.0}) {
            const Position from{59.9, 24.9};
            const Position to = rhumbDestination(from, course, distance);
            const CourseDistance back = rhumbLine(from, to);
            EXPECT_NEAR(back.distance, distance, 1e-9) << course << " " << distance;
            EXPECT_NEAR(std::remainder(back.course - course, 360.0), 0, 1e-7) << course << " " << distance;
        }
    }
    EXPECT_THROW(rhumbDestination({89.9, 0}, 0, 60), PositionError);
}

TEST(Sailing, MerkintalaskuThenCourseAndDistanceBack)
{
    for (double course = 5; course < 360; course += 37) {
        for (const double distance : {1.0, 8.3, 25.0}) {
            const Position from{60.05, 24.3};
            const MidLatitudePosition worked = midLatitudePosition(from, course, distance);
            const Position mercator = rhumbDestination(from, course, distance);
            EXPECT_NEAR(worked.position.latitude, mercator.latitude, Tenth);
            EXPECT_NEAR(worked.position.longitude, mercator.longitude, Tenth);

            const MidLatitudeCourse back = midLatitudeCourse(from, worked.position);
            EXPECT_NEAR(back.courseDistance.distance, distance, 1e-9);
            EXPECT_NEAR(std::remainder(back.courseDistance.course - course, 360.0), 0, 1e-9);
            EXPECT_FALSE(back.steps.empty());
        }
    }
}

} // namespace
} // namespace reittora
