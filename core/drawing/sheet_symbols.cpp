/*
 * Two constant tables give each kind of mark or point its shape, size in millimetres and Finnish
 * name, looked up by the enum's value.
 */
#include "sheet_symbols.h"

namespace reittora {

namespace {

// By MarkKind, then by PointKind, in their order.
constexpr SymbolInfo MarkSymbols[] = {
    {SymbolShape::Star, 3.5, "majakka"},
    {SymbolShape::RingWithText, 3.0, "tutkamerkki (Racon)"},
    {SymbolShape::Triangle, 2.5, "kummeli"},
    {SymbolShape::UprightDot, 2.0, "viitta"},
    {SymbolShape::Square, 2.0, "linjataulu"},
};

// The first and last rows share a shape and differ by size.
constexpr SymbolInfo PointSymbols[] = {
    {SymbolShape::CircleDot, 3.5, "havaittu paikka"},
    {SymbolShape::SemicircleDot, 3.5, "merkintäpaikka"},
    {SymbolShape::TriangleDot, 3.5, "arvioitu paikka"},
    {SymbolShape::CircleDot, 2.5, "lähtöpaikka"},
};

} // namespace

const SymbolInfo& markSymbol(MarkKind kind)
{
    // Unchecked: a new kind needs its row at the matching index.
    return MarkSymbols[static_cast<std::size_t>(kind)];
}

const SymbolInfo& pointSymbol(PointKind kind)
{
    return PointSymbols[static_cast<std::size_t>(kind)];
}

} // namespace reittora
