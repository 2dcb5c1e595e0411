#pragma once
// The triangles the layout is checked on, shared by the native test and the
// WebAssembly build's: a grid of values in all three calculations, the views
// they are laid out in, label sizes as a small font gives them, and the
// problems a reader would find in each picture.

#include "calculations.h"
#include "layout_checks.h"
#include "solver.h"
#include "triangle_geometry.h"
#include "triangle_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace layout_cases {

using reittora::BoxSize;
using reittora::LabelSizes;
using reittora::SolvedTriangle;
using reittora::SolverState;
using reittora::TriangleGeometry;
using reittora::TriangleLayout;

// A size as a small sans-serif font would give it: a little wider than most.
constexpr double CharacterWidth = 6.5;
constexpr double LineHeight = 14;

// The view at the window's least size, a usual one, and large and lopsided ones.
constexpr BoxSize ViewSizes[] = {{300, 260}, {400, 360}, {640, 480}, {1200, 900}, {300, 700}, {900, 260}};

inline double textWidth(const std::string& text)
{
    // Code points: the degree sign is two bytes.
    const auto points = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return CharacterWidth * static_cast<double>(points) + 2;
}

inline BoxSize lines(std::initializer_list<std::string> texts)
{
    BoxSize size{0, LineHeight * static_cast<double>(texts.size())};
    for (const std::string& text : texts)
        size.width = std::max(size.width, textWidth(text));
    return size;
}

inline BoxSize labelOf(const reittora::DrawnVector& v)
{
    return lines({v.label[0].text, v.label[1].text});
}

inline LabelSizes measured(const TriangleGeometry& g)
{
    return {labelOf(g.water), labelOf(g.current), labelOf(g.ground), lines({g.gap ? g.gap->text : ""}),
        lines({g.scaleBar.text}), lines({"N"})};
}

struct Values {
    float svs = 0;
    float nvs = 0;
    float vs = 0;
    float vn = 0;
    float sps = 0;
    float nps = 0;
};

inline std::string describe(int laskenta, const Values& v, BoxSize view)
{
    std::ostringstream text;
    text << "mode " << laskenta << " SVS " << v.svs << " NVS " << v.nvs << " VS " << v.vs << " VN " << v.vn << " SPS "
         << v.sps << " NPS " << v.nps << " in " << view.width << " x " << view.height;
    return text.str();
}

// Nothing when the calculation fails, as mode 1 does for a current too strong to steer against.
inline std::optional<TriangleGeometry> drawn(int laskenta, const Values& v)
{
    SolverState s;
    s.Svs = v.svs;
    s.Nvs = v.nvs;
    s.Vs = v.vs;
    s.Vn = v.vn;
    s.Sps = v.sps;
    s.Nps = v.nps;
    s.Laskenta = laskenta;
    try {
        reittora::Calculations[laskenta].routine(s);
    } catch (const reittora::SolverError&) {
        return std::nullopt;
    }
    return reittora::triangleGeometry(SolvedTriangle{laskenta, s}, ',');
}

// The problems of the picture of one calculation in one view, each with the case.
inline std::vector<std::string> problemsOf(int laskenta, const Values& v, BoxSize view)
{
    const std::optional<TriangleGeometry> g = drawn(laskenta, v);
    if (!g)
        return {};
    const TriangleLayout l = reittora::layoutTriangle(*g, measured(*g), view);
    std::vector<std::string> found = layout_checks::problems(*g, l, view);
    for (std::string& problem : found)
        problem = describe(laskenta, v, view) + ": " + problem;
    return found;
}

// Directions in steps round the compass, speeds from the least to the largest the
// fields take, in all three calculations.
inline std::vector<std::pair<int, Values>> grid()
{
    const float speeds[][2] = {{0.1f, 0.1f}, {1.5f, 0.1f}, {10, 2}, {99.9f, 9.9f}, {5, 9.9f}, {0.1f, 9.9f}};
    std::vector<std::pair<int, Values>> cases;
    for (float first = 0; first < 360; first += 45)
        for (float second = 0; second < 360; second += 30)
            for (const auto& [speed, current] : speeds) {
                cases.push_back({0, {.svs = first, .nvs = speed, .vs = second, .vn = current}});
                cases.push_back({1, {.nvs = speed, .vs = second, .vn = current, .sps = first}});
                for (const float turn : {0.0f, 20.0f, 100.0f})
                    cases.push_back({2,
                        {.svs = std::fmod(first + turn, 360.0f),
                            .vs = second,
                            .vn = current,
                            .sps = first,
                            .nps = speed}});
            }
    return cases;
}

} // namespace layout_cases
