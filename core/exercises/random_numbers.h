#pragma once
// The exercises' pseudo-random numbers: a splitmix64 step written out in fixed
// integer arithmetic, so that a seed gives the same numbers on every compiler,
// library and platform (the standard distributions do not).

#include <cstdint>

namespace reittora::exercises {

// An exercise is drawn again until its values make a sound exercise; a level's
// limits and the practice area's open water let nearly every draw through, so
// this many is never reached.
inline constexpr int MaximumDraws = 100000;

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed);

    // The next 64 random bits.
    std::uint64_t next();

    // A whole number from low to high, both included, each equally likely.
    int between(int low, int high);

    // True with the chance numerator/denominator.
    bool chance(int numerator, int denominator);

private:
    std::uint64_t state_;
};

} // namespace reittora::exercises
