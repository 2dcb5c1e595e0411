/*
 * Produces a repeatable stream of numbers from one 64-bit state. between and chance draw through
 * next, so each call moves the stream on and the order of calls decides the numbers.
 */
#include "random_numbers.h"

#include <limits>

namespace reittora::exercises {

SplitMix64::SplitMix64(std::uint64_t seed)
    : state_(seed)
{
}

std::uint64_t SplitMix64::next()
{
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int SplitMix64::between(int low, int high)
{
    // Widened first, so that even the full span of int fits; low must not exceed high.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    // Numbers at the top that would favour the low remainders are drawn again.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
    // For a range of 6 the limit is the largest value less 3, so the top four values are redrawn.
    std::uint64_t value = next();
    while (value >= limit)
        value = next();
    return static_cast<int>(low + static_cast<std::int64_t>(value % range));
}

bool SplitMix64::chance(int numerator, int denominator)
{
    return between(1, denominator) <= numerator;
}

} // namespace reittora::exercises
