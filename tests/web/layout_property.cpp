// The triangle's layout property test, built to WebAssembly as the page's core
// is and run under node: the same grid of triangles in the same views as the
// native test, every picture without a problem a reader would see.

#include "layout_cases.h"

#include <cstdio>

int main()
{
    using namespace layout_cases;
    const auto cases = grid();
    std::size_t checked = 0;
    std::vector<std::string> found;
    for (const BoxSize view : ViewSizes)
        for (const auto& [laskenta, values] : cases) {
            std::vector<std::string> problems = problemsOf(laskenta, values, view);
            found.insert(found.end(), problems.begin(), problems.end());
            ++checked;
        }
    // The first few in full; the number says how widespread.
    for (std::size_t i = 0; i < std::min<std::size_t>(found.size(), 10); ++i)
        std::printf("%s\n", found[i].c_str());
    std::printf("%zu pictures, %zu problems\n", checked, found.size());
    return found.empty() && checked > 10000 ? 0 : 1;
}
