/*
 * Builds the table that describes each quantity of a leg and looks rows up in it by enumerator or
 * by name. The table is made on first use: the triangle's rows are filled from the domain's
 * quantityInfo, and the constant rows of LegOwn follow. A row is found by using the enumerator's
 * number as index, so the order of the rows has to match LegQuantity exactly.
 */
#include "leg_quantities.h"

#include "ascii_text.h"

#include <string>

namespace reittora {

namespace {

constexpr std::size_t TriangleCount = AllQuantities.size();

// In the order of LegQuantity, after the triangle's six.
constexpr LegQuantityInfo LegOwn[] = {
    {"TS", "TS", "tosisuunta", "ts", LegKind::Direction, "°", 360, "360", 1, std::nullopt},
    {"MS", "MS", "magneettinen suunta", "ms", LegKind::Direction, "°", 360, "360", 1, std::nullopt},
    {"KS", "KS", "kompassisuunta", "ks", LegKind::Direction, "°", 360, "360", 1, std::nullopt},
    {"er", "Eranto", "eranto", "eranto", LegKind::EastWest, "°", 180, "180", 1, std::nullopt},
    {"eks", "Eksymä", "eksymä", "eksyma", LegKind::EastWest, "°", 90, "90", 1, std::nullopt},
    {"s", "Sorto", "sorto", "sorto", LegKind::Angle, "°", 45, "45", 1, std::nullopt},
    {"tuuli", "Tuuli", "tuulen suunta, josta tuulee", "tuuli", LegKind::Direction, "°", 360, "360", 0, std::nullopt},
    {"Matka", "Matka", "matka", "matka", LegKind::Distance, " M", 999.9L, "999,9", 1, std::nullopt},
    {"Aika", "Aika", "kulunut aika", "aika", LegKind::Duration, "", 99 * 60 + 59, "99 h 59 min", 0, std::nullopt},
    {"Ajoaika", "Ajoaika", "ajoaika", "ajoaika", LegKind::Duration, "", 0, "", 0, std::nullopt},
    {"Lähtöaika", "Lähtöaika", "lähtöaika", "lahto", LegKind::ClockTime, "", 0, "", 0, std::nullopt},
    {"Tuloaika", "Tuloaika", "tuloaika", "tuloaika", LegKind::ClockTime, "", 0, "", 0, std::nullopt},
    {"MPS", "MPS", "matka pohjan suhteen", "mps", LegKind::Distance, " M", 999.9L, "999,9", 1, std::nullopt},
    {"Suunta", "Suunta", "havaitun paikan suunta merkintäpaikasta", "suunta", LegKind::Direction, "°", 360, "360", 0,
        std::nullopt},
    {"Etäisyys", "Etäisyys", "havaitun paikan etäisyys merkintäpaikasta", "etaisyys", LegKind::Distance, " M", 999.9L,
        "999,9", 1, std::nullopt},
    {"Alku", "Alku", "edellisen paikan kellonaika", "alku", LegKind::ClockTime, "", 0, "", 0, std::nullopt},
    {"Havainto", "Havainto", "havaitun paikan kellonaika", "havainto", LegKind::ClockTime, "", 0, "", 0, std::nullopt},
};

// Six triangle rows and 17 own rows make 23. This catches a row added or dropped without changing
// the count, but not two rows that have changed places.
static_assert(TriangleCount + std::size(LegOwn) == LegQuantityCount);

// The triangle's rows are read from the domain's table, not written twice.
struct LegTable {
    // Owns the lower-case words that the triangle's rows point to: a row holds a string_view, so
    // these strings must live as long as the rows and stay unchanged once viewed.
    std::array<std::string, TriangleCount> words;
    std::array<LegQuantityInfo, LegQuantityCount> rows;

    LegTable()
    {
        for (std::size_t i = 0; i < TriangleCount; ++i) {
            const Quantity quantity = AllQuantities[i];
            const QuantityInfo& info = quantityInfo(quantity);
            // Has to be set before the row below takes its view of it; assigning the string
            // afterwards could leave that view dangling.
            words[i] = asciiLower(info.abbreviation);
            const bool direction = info.kind == QuantityKind::Direction;
            rows[static_cast<std::size_t>(legQuantity(quantity))] = {info.abbreviation, info.abbreviation, info.meaning,
                words[i], direction ? LegKind::Direction : LegKind::Speed, direction ? "°" : " kn", info.maximum,
                info.maximumText, info.decimals, quantity};
        }
        for (std::size_t i = 0; i < std::size(LegOwn); ++i)
            rows[TriangleCount + i] = LegOwn[i];
    }
    // A copied table would have rows whose words still point into the strings of the table it was
    // copied from, so copying is ruled out.
    LegTable(const LegTable&) = delete;
    LegTable& operator=(const LegTable&) = delete;
};

const LegTable& table()
{
    // Built once, at the first call, and kept until the program ends, so the references that
    // legQuantityInfo returns stay valid across calls.
    static const LegTable instance;
    return instance;
}

} // namespace

const LegQuantityInfo& legQuantityInfo(LegQuantity quantity)
{
    return table().rows[static_cast<std::size_t>(quantity)];
}

LegQuantity legQuantity(Quantity quantity)
{
    // The two enumerations list the triangle's quantities in the same order.
    static_assert(static_cast<int>(LegQuantity::Sps) == static_cast<int>(Quantity::Sps)
        && static_cast<int>(LegQuantity::Vn) == static_cast<int>(Quantity::Vn));
    return static_cast<LegQuantity>(quantity);
}

// Matches the option word or the label, not the abbreviation: "eksyma" finds Deviation, but "eks"
// finds nothing. The position of the matching row is itself the enumerator, and an unknown word
// gives an empty result.
std::optional<LegQuantity> legQuantityNamed(std::string_view word)
{
    for (std::size_t i = 0; i < LegQuantityCount; ++i) {
        const LegQuantityInfo& info = table().rows[i];
        if (equalIgnoringCase(word, info.word) || equalIgnoringCase(word, info.label))
            return static_cast<LegQuantity>(i);
    }
    return std::nullopt;
}

} // namespace reittora
