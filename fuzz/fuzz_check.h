#pragma once
// What a harness does when an invariant does not hold: names it and stops, so
// that the fuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace reittora::fuzz {

inline void check(bool holds, std::string_view invariant)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(invariant.size()), invariant.data());
    std::abort();
}

} // namespace reittora::fuzz
