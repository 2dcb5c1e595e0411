// Cost of creating the main window and painting it once, beside a bare main
// window measured the same way in the same run.

#include "message_boxes.h"
#include "reittora11.h"
#include "solver.h"

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>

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
