// Cost of creating the main window, showing it and painting it once, beside a
// bare main window measured the same way in the same run; and the time from a
// click on "&Laske" to the results painted.

#include "message_boxes.h"
#include "radio_group.h"
#include "reittora11.h"
#include "solver.h"
#include "triangle_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

class SilentBoxes : public MessageBoxes {
public:
    void showMessage(const QString&) override { }
    void showError(const QString&) override { }
    bool askYesNo(const QString&) override { return false; }
};

template <typename CreateWindow> void benchWindow(benchmark::State& bench, CreateWindow create)
{
    for (auto _ : bench) {
        auto window = create();
        window->show();
        QPixmap painted = window->grab();
        benchmark::DoNotOptimize(painted);
    }
}

void BM_BareMainWindow(benchmark::State& bench)
{
    benchWindow(bench, [] { return std::make_unique<QMainWindow>(); });
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMicrosecond);

void BM_TPaalomake(benchmark::State& bench)
{
    reittora::SolverState state;
    SilentBoxes boxes;
    benchWindow(bench, [&] { return std::make_unique<TPaalomake>(state, boxes); });
}
BENCHMARK(BM_TPaalomake)->Unit(benchmark::kMicrosecond);

// The main window with the triangle window wired to it as start-up wires it,
// the first mode's fields typed and left with Tab as a user does.
struct CalculationReady {
    CalculationReady()
    {
        QObject::connect(&window, &TPaalomake::solutionChanged, &triangleWindow, &TriangleWindow::showTriangle);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return;
        window.findChild<RadioGroup*>("Laskuryhma1")->item(0)->setFocus(Qt::TabFocusReason);
        for (const char* value : {"100", "90", "180", "20"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), value);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    reittora::SolverState state;
    SilentBoxes boxes;
    TPaalomake window{state, boxes};
    TriangleWindow triangleWindow{boxes, &window};
};

// Each click solves anew and paints the whole main window, more than the
// results alone: the figure is an upper bound.
void benchLaskeClick(benchmark::State& bench, bool triangleShown)
{
    CalculationReady ready;
    if (triangleShown) {
        ready.triangleWindow.showInFront();
        ready.window.activateWindow();
        if (!QTest::qWaitForWindowExposed(&ready.triangleWindow) || !QTest::qWaitForWindowActive(&ready.window)) {
            bench.SkipWithError("the windows did not come up");
            return;
        }
    }
    auto* laskenappi = ready.window.findChild<QPushButton*>("Laskenappi");
    auto* edit6 = ready.window.findChild<QLineEdit*>("Edit6");
    if (!laskenappi || !laskenappi->isEnabled()) {
        bench.SkipWithError("the fields were not filled");
        return;
    }
    for (auto _ : bench) {
        QTest::mouseClick(laskenappi, Qt::LeftButton);
        ready.window.repaint();
        if (triangleShown)
            ready.triangleWindow.repaint();
    }
    if (edit6->text().isEmpty())
        bench.SkipWithError("no result was shown");
}

void BM_LaskeClickToResultsPainted(benchmark::State& bench)
{
    benchLaskeClick(bench, false);
}
BENCHMARK(BM_LaskeClickToResultsPainted)->Unit(benchmark::kMicrosecond);

void BM_LaskeClickToResultsAndTrianglePainted(benchmark::State& bench)
{
    benchLaskeClick(bench, true);
}
BENCHMARK(BM_LaskeClickToResultsAndTrianglePainted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
