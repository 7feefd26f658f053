// Start-up and memory of one process: from entering main() to the first paint of
// the window, then a played round, then the peak resident memory.
//
//   startup_memory lumarek   the main window, one round of 50 answers
//   startup_memory bare      a bare window of the same size
//
// Prints "first paint: N ms" and "peak memory: N KiB". Run it several times and
// take the median: each run is a fresh process.

#include "formatka2_Unit.h"
#include "ticking_clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Notes when a window is painted for the first time.
class TFirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    TTickingClock ticks;
    lumarek::TQuizRandom random;
    std::unique_ptr<QWidget> window;
    TFormatka2* quizWindow = nullptr;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(TFormatka2::kClientWidth, TFormatka2::kClientHeight);
    } else {
        auto w = std::make_unique<TFormatka2>(random, ticks);
        quizWindow = w.get();
        quizWindow->MessageBox = [](const QString&, lumarek::TMessageButtons) {
            return lumarek::TMessageResult::Cancel;
        };
        window = std::move(w);
    }
    TFirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    while (!firstPaint.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 firstPaintMs = clock.elapsed();

    if (quizWindow) {
        auto* start = quizWindow->findChild<QWidget*>(QStringLiteral("BitBtn1"));
        QTest::mouseClick(start, Qt::LeftButton);
        for (int q = 0; q < 50; ++q) {
            QTest::mouseClick(quizWindow->AnswerButton(quizWindow->Quiz().CorrectRow()), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    } else {
        for (int q = 0; q < 50; ++q) {
            window->repaint();
            QCoreApplication::processEvents();
        }
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first paint: %lld ms\npeak memory: %ld KiB\n", static_cast<long long>(firstPaintMs), usage.ru_maxrss);
    return 0;
}
