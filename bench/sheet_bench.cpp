// Cost of the plotting sheet: laid out with the practice area and a cocked
// hat's construction, and painted, on A3 and on an A4 window.

#include "fix.h"
#include "sheet_layout.h"
#include "sheet_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>

#include <benchmark/benchmark.h>

namespace {

using namespace reittora;

SheetConstruction construction()
{
    const PracticeArea& area = practiceArea();
    // The names must be spelled just as the practice area has them: each mark looked up is
    // dereferenced at once.
    const std::array lines{bearingLine(area.markNamed("Louhiluodon majakka")->position, 236),
        bearingLine(area.markNamed("Kivimatalan itäviitta")->position, 217),
        bearingLine(area.markNamed("Kotkankarin tutkamerkki")->position, 128)};
    const Fix fix = fixFromLines(lines);
    SheetConstruction drawn;
    for (const LineOfPosition& line : lines)
        drawn.lines.push_back({line, "klo 12.24 ts 236°", false});
    drawn.points.push_back({PointKind::Fix, fix.position, "klo 12.24"});
    // Taken from the same fix as the point, so that the two belong together.
    drawn.cockedHat = fix.corners;
    return drawn;
}

void sheetLaidOutAndDrawn(benchmark::State& bench, SheetPaper paper)
{
    const SheetConstruction drawn = construction();
    // Needs the application object to exist already. Measuring and painting share this one font,
    // so that the room the layout reckons for text matches what is drawn.
    const QFont font = QGuiApplication::font();
    const SheetMeasure measure = picture::sheetMeasure(font);
    for (auto _ : bench) {
        const SheetLayout sheet = layoutSheet(practiceArea(), drawn, paper, measure);
        // Rounded up, so that a fraction of a pixel still gets its row or column: 100.2 becomes
        // 101.
        QImage image(static_cast<int>(std::ceil(sheet.paper.width)), static_cast<int>(std::ceil(sheet.paper.height)),
            QImage::Format_RGB32);
        QPainter painter(&image);
        picture::paintSheet(painter, sheet, font);
        // Ended before the pixels are read, so that the painting is complete; constBits then gives
        // them without a copy.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void SheetA3(benchmark::State& bench)
{
    sheetLaidOutAndDrawn(bench, SheetPaper::A3);
}
BENCHMARK(SheetA3)->Unit(benchmark::kMillisecond);

void SheetA4(benchmark::State& bench)
{
    sheetLaidOutAndDrawn(bench, SheetPaper::A4);
}
BENCHMARK(SheetA4)->Unit(benchmark::kMillisecond);

} // namespace
