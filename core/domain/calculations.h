#pragma once
// The one table of the current triangle: the six quantities with their kind,
// field picture, range and unit, and the three calculations with the window's
// fields that show what each is given and what it seeks. The window's mode
// set-up, its field checks and calculate command, the picture and the command
// line all derive from here.

#include "solver.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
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

// Directions are whole degrees clockwise from north, speeds knots with one decimal.
enum class QuantityKind { Direction, Speed };

struct QuantityInfo {
    Quantity quantity;
    std::string_view abbreviation; // "SPS"
    std::string_view meaning;      // in lower case: "suunta pohjan suhteen"
    QuantityKind kind;
    // The digit positions of a field for it ("999", "99,9") and what an empty
    // position shows there.
    std::string_view picture;
    char blank;
    // It ranges from 0 to maximum, with at most this many decimals.
    long double maximum;
    std::string_view maximumText; // "99,9"
    std::size_t decimals;
    float SolverState::*field; // its member in the solver's state
};

const QuantityInfo& quantityInfo(Quantity quantity);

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

// A value as results are shown: one decimal and the unit, "101,3°", "10,2 kn".
std::string valueText(Quantity quantity, float value, char decimalSeparator);

// The main window's input fields MaskEdit1 ... MaskEdit5 and result fields
// Edit6 and Edit7; a slot without a quantity is hidden in that mode.
inline constexpr std::size_t InputFieldCount = 5;
inline constexpr std::size_t ResultFieldCount = 2;
using InputFields = std::array<std::optional<Quantity>, InputFieldCount>;
using ResultFields = std::array<std::optional<Quantity>, ResultFieldCount>;

// A direction the calculate command brings into 0..360 by whole turns when it is
// more than 360, once the fields up to afterField have been read.
struct DirectionWrap {
    int field;      // MaskEdit number of the direction
    int afterField; // MaskEdit number read last before the wrap
};

namespace detail {

constexpr std::size_t shownCount(std::span<const std::optional<Quantity>> fields)
{
    std::size_t count = 0;
    for (const auto& field : fields)
        count += field.has_value();
    return count;
}

template <std::size_t Count>
constexpr std::array<Quantity, Count> shown(std::span<const std::optional<Quantity>> fields)
{
    std::array<Quantity, Count> quantities{};
    std::size_t next = 0;
    for (const auto& field : fields) {
        if (field)
            quantities[next++] = *field;
    }
    return quantities;
}

struct ModeLayout {
    InputFields inputFields;
    ResultFields resultFields;
};

// Indexed by the mode, Laskenta.
inline constexpr ModeLayout ModeLayouts[] = {
    // "SPS? - NPS?"
    {{std::nullopt, Quantity::Nvs, Quantity::Svs, Quantity::Vs, Quantity::Vn}, {Quantity::Sps, Quantity::Nps}},
    // "SVS? - NPS?"
    {{std::nullopt, Quantity::Nvs, Quantity::Sps, Quantity::Vs, Quantity::Vn}, {Quantity::Svs, Quantity::Nps}},
    // "NVS?"
    {{Quantity::Nps, Quantity::Sps, Quantity::Svs, Quantity::Vs, Quantity::Vn}, {Quantity::Nvs, std::nullopt}},
};

// What a mode is given, in the order of its fields, which is the order the
// calculate command reads them in; and what it seeks, in the order of its results.
template <std::size_t Mode>
inline constexpr auto Inputs
    = shown<shownCount(ModeLayouts[Mode].inputFields)>(std::span(ModeLayouts[Mode].inputFields));
template <std::size_t Mode>
inline constexpr auto Sought
    = shown<shownCount(ModeLayouts[Mode].resultFields)>(std::span(ModeLayouts[Mode].resultFields));

} // namespace detail

struct Calculation {
    std::int32_t laskenta;
    InputFields inputFields;
    ResultFields resultFields;
    std::span<const Quantity> inputs; // the shown input fields' quantities, in field order
    std::span<const Quantity> sought; // the shown result fields' quantities, in field order
    std::optional<DirectionWrap> wrap;
    void (*routine)(SolverState&);
    // Its names on the command line ("sps-nps") and in a sheet's column
    // "laskenta" ("SPS-NPS"), where any case is read.
    std::string_view commandName;
    std::string_view sheetName;

    bool seeks(Quantity quantity) const;
};

// Indexed by the mode, Laskenta.
inline constexpr Calculation Calculations[] = {
    {0, detail::ModeLayouts[0].inputFields, detail::ModeLayouts[0].resultFields, detail::Inputs<0>, detail::Sought<0>,
        std::nullopt, LaskeSpsNps, "sps-nps", "SPS-NPS"},
    {1, detail::ModeLayouts[1].inputFields, detail::ModeLayouts[1].resultFields, detail::Inputs<1>, detail::Sought<1>,
        std::nullopt, LaskeSvsNps, "svs-nps", "SVS-NPS"},
    // The course over ground above 360 is taken and wrapped, once SVS is read.
    {2, detail::ModeLayouts[2].inputFields, detail::ModeLayouts[2].resultFields, detail::Inputs<2>, detail::Sought<2>,
        DirectionWrap{2, 3}, LaskeNvs, "nvs", "NVS"},
};

// The calculation of mode 0, 1 or 2; nullptr for any other.
const Calculation* calculationOf(std::int32_t laskenta);

// The quantities of a successful calculation, with its mode.
struct SolvedTriangle {
    int laskenta;
    SolverState state;
};

} // namespace reittora
