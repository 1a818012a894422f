// How long the gradient window takes to fill, yields and repaints included, at the fader's height.
// Run it in a real X server (xvfb-run) or with QT_QPA_PLATFORM=offscreen.
#include "app/Application.h"
#include "widgets/Twips.h"
#include "colour/Form3.h"
#include "widgets/RunTime.h"
#include "colour/GradientBands.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// The painting as Fade runs it: a new window, shown, then filled band by band.
void BM_DoGradient(benchmark::State &state)
{
    RunTime runTime;
    for (auto _ : state) {
        state.PauseTiming();
        auto *window = new Form3(runTime);
        window->setFixedHeight(Px(3015));
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            state.SkipWithError("the window was never shown");
        state.ResumeTiming();
        Form3::DoGradient(window, 0, 0, 0, 255, 255, 255);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DoGradient)->Unit(benchmark::kMillisecond)->Iterations(20);

// The band arithmetic alone.
void BM_GradientBands(benchmark::State &state)
{
    for (auto _ : state) {
        GradientBands bands(999, -100, 0.5, 0, 100, 255);
        for (int band = 0; band < GradientBands::kCount; ++band)
            benchmark::DoNotOptimize(bands.Next());
    }
}
BENCHMARK(BM_GradientBands);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
