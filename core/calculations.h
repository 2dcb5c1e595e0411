#pragma once
// The six quantities by name, and the three calculations: what each reads, what
// it seeks and which routine solves it. The one place that knows what a mode
// solves; the window, the picture and the command line all ask here.

#include "solver.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace reittora {

enum class Quantity { Sps, Nps, Svs, Nvs, Vs, Vn };

inline constexpr std::array<Quantity, 6> AllQuantities = {
    Quantity::Sps,
    Quantity::Nps,
    Quantity::Svs,
    Quantity::Nvs,
    Quantity::Vs,
    Quantity::Vn,
};

// "SPS", "NPS", ...
std::string_view abbreviation(Quantity quantity);

// What the abbreviation stands for, in lower case: "suunta pohjan suhteen", ...
std::string_view meaning(Quantity quantity);

// The quantity with this abbreviation, if any.
std::optional<Quantity> quantityNamed(std::string_view abbreviation);

// SPS, SVS and VS are directions in degrees; the others speeds in knots.
bool isDirection(Quantity quantity);

// The quantity's member in the solver's state.
float& stateField(SolverState& state, Quantity quantity);
float stateField(const SolverState& state, Quantity quantity);

struct Calculation {
    std::int32_t laskenta;
    std::span<const Quantity> inputs;
    std::span<const Quantity> sought;
    void (*routine)(SolverState&);

    bool seeks(Quantity quantity) const;
};

namespace detail {
inline constexpr Quantity SpsNpsInputs[] = {Quantity::Svs, Quantity::Nvs, Quantity::Vs, Quantity::Vn};
inline constexpr Quantity SpsNpsSought[] = {Quantity::Sps, Quantity::Nps};
inline constexpr Quantity SvsNpsInputs[] = {Quantity::Sps, Quantity::Nvs, Quantity::Vs, Quantity::Vn};
inline constexpr Quantity SvsNpsSought[] = {Quantity::Svs, Quantity::Nps};
inline constexpr Quantity NvsInputs[] = {Quantity::Nps, Quantity::Sps, Quantity::Svs, Quantity::Vs, Quantity::Vn};
inline constexpr Quantity NvsSought[] = {Quantity::Nvs};
} // namespace detail

// Indexed by the mode, Laskenta.
inline constexpr Calculation Calculations[] = {
    {0, detail::SpsNpsInputs, detail::SpsNpsSought, LaskeSpsNps},
    {1, detail::SvsNpsInputs, detail::SvsNpsSought, LaskeSvsNps},
    {2, detail::NvsInputs, detail::NvsSought, LaskeNvs},
};

// The calculation of mode 0, 1 or 2; nullptr for any other.
const Calculation* calculationOf(std::int32_t laskenta);

} // namespace reittora
