// The three routines against the worked examples, the failures with the state
// they leave, and an independent computation of the triangle with atan2/hypot.

#include "calculations.h"
#include "result_text.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace reittora {
namespace {

std::string degrees(float value)
{
    return degreesText(value, ',');
}

std::string knots(float value)
{
    return knotsText(value, ',');
}

struct Mode0Case {
    float svs, nvs, vs, vn;
    const char* sps;
    const char* nps;
};

TEST(LaskeSpsNps, WorkedExamples)
{
    const Mode0Case cases[] = {
        {90, 10.0f, 180, 2.0f, "101,3°", "10,2 kn"}, // north sum negative
        {300, 8.0f, 30, 3.0f, "320,6°", "8,5 kn"},   // east sum negative, north sum positive
        {45, 6.0f, 135, 2.0f, "63,4°", "6,3 kn"},
        // Courses due north or south take the speed from the vector's length.
        {0, 10.0f, 0, 2.0f, "0,0°", "12,0 kn"},
        {0, 10.0f, 180, 2.0f, "360,0°", "8,0 kn"}, // east sum a hair below zero
        {180, 10.0f, 0, 2.0f, "180,0°", "8,0 kn"},
        {0, 0.0f, 0, 0.0f, "0,0°", "0,0 kn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SVS " << c.svs << " NVS " << c.nvs << " VS " << c.vs << " VN " << c.vn);
        SolverState s;
        s.Svs = c.svs;
        s.Nvs = c.nvs;
        s.Vs = c.vs;
        s.Vn = c.vn;
        LaskeSpsNps(s);
        EXPECT_EQ(degrees(s.Sps), c.sps);
        EXPECT_EQ(knots(s.Nps), c.nps);
    }
}

TEST(LaskeSpsNps, ZeroCourseIsReplacedAndWorkingValuesAreStored)
{
    SolverState s;
    s.Svs = 0;
    s.Nvs = 10.0f;
    s.Vs = 0;
    s.Vn = 2.0f;
    LaskeSpsNps(s);
    EXPECT_EQ(s.EastSum, 0.0f);
    EXPECT_EQ(s.NorthSum, 12.0f);
    EXPECT_EQ(s.BaseAngle, 0.0f);
    EXPECT_EQ(s.Sps, 0.01f);
}

struct Mode1Case {
    float sps, nvs, vs, vn;
    const char* svs;
    const char* nps;
};

TEST(LaskeSvsNps, WorkedExamples)
{
    const Mode1Case cases[] = {
        {90, 10.0f, 0, 2.0f, "101,5°", "9,8 kn"},
        {350, 6.0f, 80, 2.5f, "325,4°", "5,5 kn"},    // negative correction, no wrap
        {0, 10.0f, 90, 2.0f, "348,5°", "9,8 kn"},     // negative heading wraps once
        {360, 10.0f, 360, 2.0f, "360,0°", "12,0 kn"}, // exactly 360 stays
        {90, 0.0f, 90, 2.0f, "90,0°", "2,0 kn"},      // zero speed replaced, current along the course
        // The cross current exactly as fast as the vessel: the heading square to the course.
        {30, 1.0f, 0, 2.0f, "120,0°", "1,7 kn"},
        {330, 1.0f, 0, 2.0f, "240,0°", "1,7 kn"},
        {90, 2.0f, 0, 2.0f, "180,0°", "0,0 kn"},
        // A made-good of zero, whichever side of it the rounding falls.
        {90, 5.0f, 270, 5.0f, "90,0°", "0,0 kn"},
        {125, 8.5f, 355, 8.5f, "175,0°", "0,0 kn"},
        {76, 3.7f, 312, 3.7f, "132,0°", "0,0 kn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SPS " << c.sps << " NVS " << c.nvs << " VS " << c.vs << " VN " << c.vn);
        SolverState s;
        s.Sps = c.sps;
        s.Nvs = c.nvs;
        s.Vs = c.vs;
        s.Vn = c.vn;
        LaskeSvsNps(s);
        EXPECT_EQ(degrees(s.Svs), c.svs);
        EXPECT_EQ(knots(s.Nps), c.nps);
    }
}

// Mode 1 on a state whose results and working values are recognisable, so a
// failure shows which fields it changed. Returns the failure's message, or ""
// when the routine returned normally.
std::string failureOfMode1(SolverState& s, float sps, float nvs, float vs, float vn)
{
    s.Svs = 111;
    s.Nps = 22;
    s.EastSum = 33;
    s.BaseAngle = 44;
    s.Correction = 55;
    s.Sps = sps;
    s.Nvs = nvs;
    s.Vs = vs;
    s.Vn = vn;
    try {
        LaskeSvsNps(s);
    } catch (const SolverError& e) {
        return e.what();
    }
    return "";
}

// Too strong across the course is reported as too strong along it, and fails
// before the heading is stored.
TEST(LaskeSvsNps, CurrentAcrossStrongerThanSpeedIsTooStrong)
{
    SolverState s;
    EXPECT_EQ(failureOfMode1(s, 90, 1.0f, 0, 2.0f), CurrentTooStrongMessage);
    EXPECT_EQ(s.EastSum, 2.0f);
    EXPECT_EQ(s.BaseAngle, 2.0f);
    EXPECT_EQ(s.Correction, 55.0f);
    EXPECT_EQ(s.Svs, 111.0f);
    EXPECT_EQ(s.Nps, 22.0f);
}

TEST(LaskeSvsNps, ZeroSpeedIsReplacedInTheStateBeforeFailing)
{
    SolverState s;
    EXPECT_EQ(failureOfMode1(s, 90, 0.0f, 0, 0.5f), CurrentTooStrongMessage);
    EXPECT_EQ(s.Nvs, 0.01f);
    EXPECT_EQ(s.BaseAngle, 50.0f);
    EXPECT_EQ(s.Svs, 111.0f);
}

TEST(LaskeSvsNps, CurrentSettingAsternFailsAfterTheHeadingIsStored)
{
    SolverState s;
    EXPECT_EQ(failureOfMode1(s, 0, 2.0f, 180, 5.0f), "Virta on liian voimakas: haluttuun suuntaan ei pääse!");
    EXPECT_NE(s.Correction, 55.0f);
    EXPECT_NE(s.Svs, 111.0f);
    EXPECT_EQ(s.Nps, 22.0f);
    // A current 0,1 kn stronger than the vessel, straight against the course:
    // no longer rounding noise around zero.
    EXPECT_EQ(failureOfMode1(s, 90, 5.0f, 270, 5.1f), "Virta on liian voimakas: haluttuun suuntaan ei pääse!");
}

TEST(LaskeSvsNps, OverflowOnStoringFails)
{
    SolverState s;
    EXPECT_EQ(failureOfMode1(s, 90, 0.0f, 0, 3e38f), OverflowMessage);
    EXPECT_EQ(s.EastSum, 3e38f);
    EXPECT_EQ(s.BaseAngle, 44.0f);
}

struct Mode2Case {
    float nps, sps, svs, vs, vn;
    const char* nvs; // or the failure's message
};

// Mode 2 on inputs whose result is recognisable: the speed, or the failure.
std::string mode2Outcome(const Mode2Case& c)
{
    SolverState s;
    s.Nvs = 77;
    s.Nps = c.nps;
    s.Sps = c.sps;
    s.Svs = c.svs;
    s.Vs = c.vs;
    s.Vn = c.vn;
    try {
        LaskeNvs(s);
    } catch (const SolverError& e) {
        EXPECT_EQ(s.Nvs, 77.0f) << "a failure leaves the speed through the water as it was";
        return e.what();
    }
    return knots(s.Nvs);
}

TEST(LaskeNvs, SpeedThroughTheWaterOrValuesThatCannotCloseTheTriangle)
{
    const char* noTriangle = "Annetut arvot eivät muodosta virtakolmiota!";
    const Mode2Case cases[] = {
        {9.8f, 90, 102, 0, 2.0f, "10,0 kn"},
        {5.0f, 0, 350, 90, 1.0f, "5,1 kn"},
        {0.0f, 90, 270, 90, 2.0f, "2,0 kn"},  // stemming the current, standing still over ground
        {10.0f, 90, 0, 0, 0.0f, noTriangle},  // heading north in still water, making good east
        {1.0f, 90, 90, 90, 5.0f, noTriangle}, // the vessel would go astern at 4 kn
        {5.0f, 0, 350, 270, 5.0f, noTriangle},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mode2Outcome(c), c.nvs)
            << "NPS " << c.nps << " SPS " << c.sps << " SVS " << c.svs << " VS " << c.vs << " VN " << c.vn;
    }
}

// Each calculation's routine writes exactly the quantities it says it seeks.
TEST(Calculations, SoughtQuantitiesAreWhatTheRoutineWrites)
{
    for (std::int32_t laskenta = 0; laskenta < 3; ++laskenta) {
        SCOPED_TRACE(laskenta);
        const Calculation* calculation = calculationOf(laskenta);
        ASSERT_NE(calculation, nullptr);
        EXPECT_EQ(calculation->laskenta, laskenta);
        SolverState s;
        s.Sps = 90;
        s.Nps = 9.8f;
        s.Svs = 102;
        s.Nvs = 10.0f;
        s.Vs = 0;
        s.Vn = 2.0f;
        // A value no routine can produce, where the routine must write its answer.
        for (const Quantity quantity : calculation->sought)
            stateField(s, quantity) = -1;
        const SolverState before = s;
        calculation->routine(s);
        for (const Quantity quantity : AllQuantities) {
            const bool changed = stateField(s, quantity) != stateField(before, quantity);
            EXPECT_EQ(changed, calculation->seeks(quantity)) << abbreviation(quantity);
        }
    }
    EXPECT_EQ(calculationOf(-1), nullptr);
    EXPECT_EQ(calculationOf(3), nullptr);
}

// Independent of the routines' own formulas: the ground vector as the sum of the
// water and current vectors, by atan2 and hypot in double precision.
struct Vector {
    double direction; // degrees, 0 <= d < 360
    double speed;
};

struct GroundVector : Vector {
    double north; // the north component, knots
};

GroundVector sum(Vector a, Vector b)
{
    const double r = std::numbers::pi / 180;
    const double east = a.speed * std::sin(a.direction * r) + b.speed * std::sin(b.direction * r);
    const double north = a.speed * std::cos(a.direction * r) + b.speed * std::cos(b.direction * r);
    double direction = std::atan2(east, north) / r;
    if (direction < 0)
        direction += 360;
    return {{direction, std::hypot(east, north)}, north};
}

// Angular distance that treats 0 and 360 as the same direction.
double angleBetween(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

TEST(Solver, AgreesWithTheVectorSumOverAGridOfInputs)
{
    for (int heading = 0; heading <= 360; heading += 15) {
        for (int current = 0; current <= 360; current += 30) {
            for (float speed : {0.1f, 5.0f, 10.0f, 49.9f}) {
                for (float drift : {0.1f, 2.0f, 9.9f}) {
                    SCOPED_TRACE(testing::Message() << heading << " " << speed << " " << current << " " << drift);
                    const GroundVector ground = sum({double(heading), speed}, {double(current), drift});
                    // A north sum of exactly zero is replaced by 0.01 before it divides,
                    // which tilts an east-west ground track; the worked examples cover it.
                    if (std::fabs(ground.north) < 1e-6)
                        continue;

                    SolverState s;
                    s.Svs = float(heading);
                    s.Nvs = speed;
                    s.Vs = float(current);
                    s.Vn = drift;
                    LaskeSpsNps(s);
                    // Near north or south the speed comes from dividing by the sine of
                    // a single-precision course, which costs a few digits.
                    EXPECT_NEAR(s.Nps, ground.speed, 1e-3 * (1 + ground.speed));
                    // A course of exactly 0 is stored as 0.01.
                    const float course = s.Sps == 0.01f ? 0.0f : s.Sps;
                    if (ground.speed > 1e-3) {
                        EXPECT_LT(angleBetween(course, ground.direction), 1e-3);
                    }

                    if (ground.speed < 0.05)
                        continue;
                    // With the vessel faster than the current, the heading that makes
                    // that ground track good is unique: the heading given.
                    if (speed > drift) {
                        SolverState back;
                        back.Sps = course;
                        back.Nvs = speed;
                        back.Vs = float(current);
                        back.Vn = drift;
                        LaskeSvsNps(back);
                        EXPECT_LT(angleBetween(back.Svs, heading), 1e-2);
                        EXPECT_NEAR(back.Nps, s.Nps, 1e-3 * (1 + s.Nps));
                    }

                    SolverState water;
                    water.Nps = s.Nps;
                    water.Sps = s.Sps;
                    water.Svs = float(heading);
                    water.Vs = float(current);
                    water.Vn = drift;
                    LaskeNvs(water);
                    EXPECT_NEAR(water.Nvs, speed, 1e-3 * (1 + speed));
                }
            }
        }
    }
}

// Exercises as a teacher makes them: a water and a current vector in whole
// degrees and tenths of knots, and the ground vector they give rounded the same
// way. However the rounding falls, the calculations answer such a triangle.
TEST(Solver, TrianglesRoundedToWholeDegreesAndTenthsAreAnswered)
{
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        const int heading = int(random() % 360);
        const float speed = float(1 + random() % 900) / 10; // up to 90,0, so the ground speed fits its field
        const int current = int(random() % 360);
        const float drift = float(random() % 100) / 10;
        const GroundVector ground = sum({double(heading), speed}, {double(current), drift});
        const float course = float(std::lround(ground.direction) % 360);
        const float groundSpeed = float(std::round(ground.speed * 10) / 10);
        SCOPED_TRACE(testing::Message() << "SVS " << heading << " NVS " << speed << " VS " << current << " VN " << drift
                                        << " SPS " << course << " NPS " << groundSpeed);

        SolverState water;
        water.Nps = groundSpeed;
        water.Sps = course;
        water.Svs = float(heading);
        water.Vs = float(current);
        water.Vn = drift;
        EXPECT_NO_THROW(LaskeNvs(water));
        // Half a degree of course and 0,05 kn of speed move the ground vector this far.
        EXPECT_NEAR(water.Nvs, speed, 0.06 + 0.01 * groundSpeed);

        // At least as fast as the current, the vessel always has a heading.
        if (speed >= drift) {
            SolverState steer;
            steer.Sps = course;
            steer.Nvs = speed;
            steer.Vs = float(current);
            steer.Vn = drift;
            EXPECT_NO_THROW(LaskeSvsNps(steer));
        }
    }
}

} // namespace
} // namespace reittora
