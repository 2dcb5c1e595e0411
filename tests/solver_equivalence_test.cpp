// The routines against the same formulas written plainly, each sine and cosine
// called where it is named: the same stored bits and the same failures, on a
// grid of the fields' values and on random inputs, whole and fractional.

#include "reference_solver.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace reittora {
namespace {

using Routine = void (*)(SolverState&);

struct Routines {
    Routine fast;
    Routine reference;
};

// Indexed by the mode.
constexpr Routines ModeRoutines[] = {
    {LaskeSpsNps, reference::LaskeSpsNps},
    {LaskeSvsNps, reference::LaskeSvsNps},
    {LaskeNvs, reference::LaskeNvs},
};

// How one run ended: failure is empty after a normal return, and state holds whatever the routine
// had written by then, even when it threw.
struct Outcome {
    SolverState state;
    std::string failure;
};

// Takes the state by value, so each routine works on its own copy and the caller's inputs stay as
// they were for the next run and the report.
Outcome outcome(Routine routine, SolverState state)
{
    try {
        routine(state);
    } catch (const SolverError& e) {
        return {state, e.what()};
    }
    return {state, ""};
}

// Stricter than ==, which takes 0.0 and -0.0 as equal, and usable on a NaN, which never equals
// itself.
std::uint32_t bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// Counts the inputs on which the routine and its plain formulas differ, and
// reports the first few.
class Comparison {
public:
    void compare(int mode, const SolverState& inputs)
    {
        const Outcome fast = outcome(ModeRoutines[mode].fast, inputs);
        const Outcome plain = outcome(ModeRoutines[mode].reference, inputs);
        const SolverState& a = fast.state;
        const SolverState& b = plain.state;
        // The inputs are compared along with the results because a routine may overwrite them:
        // mode 1 stores 0.01 over a zero NVS.
        const bool same = fast.failure == plain.failure && bits(a.Nps) == bits(b.Nps) && bits(a.Nvs) == bits(b.Nvs)
            && bits(a.Svs) == bits(b.Svs) && bits(a.Vs) == bits(b.Vs) && bits(a.Vn) == bits(b.Vn)
            && bits(a.Sps) == bits(b.Sps) && bits(a.EastSum) == bits(b.EastSum) && bits(a.NorthSum) == bits(b.NorthSum)
            && bits(a.BaseAngle) == bits(b.BaseAngle) && bits(a.Correction) == bits(b.Correction);
        if (same)
            return;
        ++differences_;
        // Counting goes on past the five reports, so the closing check in each test still shows
        // the full number.
        if (differences_ <= 5) {
            ADD_FAILURE() << "mode " << mode << " SPS " << inputs.Sps << " NPS " << inputs.Nps << " SVS " << inputs.Svs
                          << " NVS " << inputs.Nvs << " VS " << inputs.Vs << " VN " << inputs.Vn << ": '"
                          << fast.failure << "' against '" << plain.failure << "'";
        }
    }

    int differences() const { return differences_; }

private:
    int differences_ = 0;
};

// Three pairs of direction and speed, in the order ground, water, current. Callers pass 0 for the
// quantities the mode seeks.
SolverState inputs(float sps, float nps, float svs, float nvs, float vs, float vn)
{
    SolverState s;
    s.Sps = sps;
    s.Nps = nps;
    s.Svs = svs;
    s.Nvs = nvs;
    s.Vs = vs;
    s.Vn = vn;
    return s;
}

TEST(SolverEquivalence, SameBitsAndFailuresOnAGridOfTheFieldsValues)
{
    Comparison comparison;
    // Every current below is also one of these speeds, so the grid meets the border where current
    // and vessel are equally fast.
    const float speeds[] = {0.0f, 0.1f, 1.0f, 2.0f, 5.0f, 8.5f, 9.9f, 10.0f, 50.0f, 99.9f};
    const float currents[] = {0.0f, 0.1f, 2.0f, 5.0f, 9.9f};
    // Both 0 and 360 are visited: they are one direction but different floats, and the routines
    // can store either.
    for (int first = 0; first <= 360; first += 10) {
        for (int second = 0; second <= 360; second += 10) {
            for (const float speed : speeds) {
                for (const float current : currents) {
                    const float a = float(first);
                    const float b = float(second);
                    // The first angle is the heading in mode 0 and the course in mode 1.
                    comparison.compare(0, inputs(0, 0, a, speed, b, current));
                    comparison.compare(1, inputs(a, 0, 0, speed, b, current));
                }
            }
        }
    }
    for (int sps = 0; sps <= 360; sps += 10) {
        for (int svs = 0; svs <= 360; svs += 10) {
            // Mode 2 has a third direction; the coarser step keeps it to 13 values, about 890,000
            // cases instead of 2.5 million.
            for (int vs = 0; vs <= 360; vs += 30) {
                for (const float speed : speeds) {
                    for (const float current : currents)
                        comparison.compare(2, inputs(float(sps), speed, float(svs), 0, float(vs), current));
                }
            }
        }
    }
    EXPECT_EQ(comparison.differences(), 0);
}

TEST(SolverEquivalence, SameBitsAndFailuresOnRandomInputs)
{
    Comparison comparison;
    // A fixed seed repeats the same sequence on each run.
    std::mt19937 random(2);
    // The limit itself can come up, since the largest draws round to the same float as the
    // maximum.
    const auto uniform = [&](float limit) { return float(random()) / float(random.max()) * limit; };
    for (int i = 0; i < 1'000'000; ++i) {
        // Mode goes by threes and the kind of input by twos, so every mode gets both: mode 0 has
        // whole degrees at 0 and fractions at 3.
        const int mode = i % 3;
        // Every other case as the fields hold values, whole degrees and tenths;
        // the rest anywhere in their ranges, with directions to 720.
        if (i % 2 == 0) {
            comparison.compare(mode,
                inputs(float(random() % 361), float(random() % 1000) / 10, float(random() % 361),
                    float(random() % 1000) / 10, float(random() % 361), float(random() % 100) / 10));
        } else {
            comparison.compare(
                mode, inputs(uniform(720), uniform(100), uniform(720), uniform(100), uniform(720), uniform(10)));
        }
    }
    EXPECT_EQ(comparison.differences(), 0);
}

TEST(SolverEquivalence, SameFailuresBeyondTheSingleRange)
{
    Comparison comparison;
    // Both values fit a float, whose largest is about 3.4e38, but doubling 3e38 does not.
    for (const float huge : {1e30f, 3e38f}) {
        for (int mode = 0; mode < 3; ++mode) {
            comparison.compare(mode, inputs(90, huge, 0, huge, 90, huge));
            // In mode 1 the zero speed becomes 0.01, so a cross current of 3e38 divides to 3e40
            // and overflows, while 1e30 gives 1e32, which still fits.
            comparison.compare(mode, inputs(90, huge, 0, 0, 0, huge));
        }
    }
    EXPECT_EQ(comparison.differences(), 0);
}

} // namespace
} // namespace reittora
