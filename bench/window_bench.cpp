// The main window on Qt's offscreen platform.
//
//   BM_AnswerToRepaint   an answer click up to a grab of the whole window
//   BM_BareRepaint       the same grab of a bare window of the same size
//   BM_WindowToFirstPaint construction up to the first paint of the whole window
//   BM_BareToFirstPaint  the same for a bare window

#include "formatka2_Unit.h"
#include "ticking_clock.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace lumarek;

// Answers every message box with OK, without showing it.
void Silence(TFormatka2& window)
{
    window.MessageBox = [](const QString&, TMessageButtons) { return TMessageResult::Cancel; };
}

void BM_AnswerToRepaint(benchmark::State& state)
{
    TTickingClock clock;
    TQuizRandom random;
    TFormatka2 window(random, clock);
    Silence(window);
    window.show();
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    int b = 1;
    for (auto _ : state) {
        QTest::mouseClick(window.AnswerButton(b), Qt::LeftButton);
        const QPixmap shot = window.grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        b = b % 10 + 1;
    }
}
BENCHMARK(BM_AnswerToRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareRepaint(benchmark::State& state)
{
    QWidget window;
    window.setFixedSize(TFormatka2::kClientWidth, TFormatka2::kClientHeight);
    window.show();
    for (auto _ : state) {
        window.update();
        const QPixmap shot = window.grab();
        benchmark::DoNotOptimize(shot.cacheKey());
    }
}
BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WindowToFirstPaint(benchmark::State& state)
{
    TTickingClock clock;
    TQuizRandom random;
    for (auto _ : state) {
        TFormatka2 window(random, clock);
        const QPixmap shot = window.grab();
        benchmark::DoNotOptimize(shot.cacheKey());
    }
}
BENCHMARK(BM_WindowToFirstPaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        window.setFixedSize(TFormatka2::kClientWidth, TFormatka2::kClientHeight);
        const QPixmap shot = window.grab();
        benchmark::DoNotOptimize(shot.cacheKey());
    }
}
BENCHMARK(BM_BareToFirstPaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
