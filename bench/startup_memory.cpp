// Start-up and memory of whole processes: from the start of the process to the
// first paint of its window, then a played round, then the peak resident memory;
// each beside bare windows of the same size.
//
//   startup_memory compare [PAIRS] [OTHER...]
//       starts the main window and the bare windows as fresh processes, PAIRS
//       times each (7 unless given), taking turns at going first, after one
//       round of turns not counted; prints every run, the medians and their
//       ratios to the bare window's, and fails (exit status 1) when a target
//       is missed:
//         process start to first paint    at most 1.10 × the bare window's
//         peak memory after 50 answers    at most 1.15 × the bare window's
//       Every OTHER is another build of this program whose main window runs in
//       the same turns, for a before-and-after in one run; only this build's
//       figures are held against the targets.
//   startup_memory lumarek [START]  the main window, one round of 50 answers
//   startup_memory bare [START]     a bare window of the same size with one line
//                                   of text, repainted 50 times
//   startup_memory empty [START]    the same with no text at all
//       print "first paint: N ms", "processor time: N ms" and "peak memory:
//       N KiB"; the first paint counts from START (the monotonic clock in
//       nanoseconds, as the parent read it just before starting the process)
//       or, without it, from entering main(); the processor time is what the
//       process itself has used up to its first paint, a figure that a busy
//       machine disturbs less (it leaves out the display server's share).
//
// The bare window that the targets hold to writes one line of text: any window
// with a text pays for the fonts (fontconfig's configuration and caches, the
// font files, a glyph cache), about 3 MiB and some milliseconds that the main
// window cannot do without. The empty window is shown for reference only.
//
// The window opens on the display when there is one (run it under Xvfb for
// figures that compare with the README's), else on Qt's offscreen platform.

#include "formatka2_Unit.h"
#include "ticking_clock.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

constexpr double kStartupTarget = 1.10;
constexpr double kMemoryTarget = 1.15;
constexpr int kAnswers = 50;

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// A bare window with one line of text, or none.
class TBareWindow : public QWidget {
public:
    explicit TBareWindow(bool text) : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!text_) return;
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Lumarek"));
    }

private:
    bool text_;
};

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

enum class TKind { Lumarek, Bare, Empty };

int RunWindow(int argc, char** argv, TKind kind, long long start)
{
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !display) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    TTickingClock ticks;
    lumarek::TQuizRandom random;
    std::unique_ptr<QWidget> window;
    TFormatka2* quizWindow = nullptr;
    if (kind != TKind::Lumarek) {
        window = std::make_unique<TBareWindow>(kind == TKind::Bare);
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
    const double firstPaintMs = static_cast<double>(MonotonicNs() - start) / 1e6;
    rusage painted{};
    getrusage(RUSAGE_SELF, &painted);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    const double processorMs = ms(painted.ru_utime) + ms(painted.ru_stime);

    if (quizWindow) {
        auto* startButton = quizWindow->findChild<QWidget*>(QStringLiteral("BitBtn1"));
        QTest::mouseClick(startButton, Qt::LeftButton);
        for (int q = 0; q < kAnswers; ++q) {
            QTest::mouseClick(quizWindow->AnswerButton(quizWindow->Quiz().CorrectRow()), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    } else {
        for (int q = 0; q < kAnswers; ++q) {
            window->repaint();
            QCoreApplication::processEvents();
        }
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first paint: %.1f ms\nprocessor time: %.1f ms\npeak memory: %ld KiB\n", firstPaintMs, processorMs,
                usage.ru_maxrss);
    return 0;
}

struct TRun {
    double firstPaintMs = 0;
    double processorMs = 0; // 0 from a build that does not tell it
    long peakKiB = 0;
};

// The number after `label` in `text`.
template <typename T>
bool Field(const std::string& text, const char* label, const char* format, T& value)
{
    const std::size_t at = text.find(label);
    return at != std::string::npos && std::sscanf(text.c_str() + at + std::strlen(label), format, &value) == 1;
}

// Starts `program kind START` as a fresh process and reads back what it measured.
bool RunProcess(const std::string& program, const char* kind, TRun& run)
{
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string start = std::to_string(MonotonicNs());
    std::string programArg = program, kindArg = kind;
    char* args[] = {programArg.data(), kindArg.data(), start.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    Field(text, "processor time:", "%lf", run.processorMs);
    return Field(text, "first paint:", "%lf", run.firstPaintMs) && Field(text, "peak memory:", "%ld", run.peakKiB);
}

template <typename T>
double Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? static_cast<double>(values[n / 2]) : (static_cast<double>(values[n / 2 - 1]) + values[n / 2]) / 2;
}

struct TSeries {
    TSeries(std::string name_, std::string program_, std::string kind_)
        : name(std::move(name_)), program(std::move(program_)), kind(std::move(kind_))
    {
    }
    std::string name, program, kind;
    std::vector<double> paint, processor;
    std::vector<long> peak;
};

int Compare(const char* self, int pairs, const std::vector<std::string>& others)
{
    std::vector<TSeries> series;
    series.emplace_back("lumarek", self, "lumarek");
    for (std::size_t i = 0; i < others.size(); ++i) {
        series.emplace_back("other " + std::to_string(i + 1), others[i], "lumarek");
    }
    series.emplace_back("empty", self, "empty");
    series.emplace_back("bare", self, "bare");

    std::printf("%-10s %6s %16s %16s %10s\n", "window", "turn", "first paint ms", "processor ms", "peak MiB");
    for (int pair = 0; pair <= pairs; ++pair) {
        // Every series goes first in turn; pair 0 only warms the caches up.
        for (std::size_t k = 0; k < series.size(); ++k) {
            TSeries& s = series[(k + static_cast<std::size_t>(pair)) % series.size()];
            TRun run;
            if (!RunProcess(s.program, s.kind.c_str(), run)) {
                std::fprintf(stderr, "startup_memory: %s %s did not run to its end\n", s.program.c_str(),
                             s.kind.c_str());
                return 2;
            }
            if (pair == 0) continue;
            s.paint.push_back(run.firstPaintMs);
            s.processor.push_back(run.processorMs);
            s.peak.push_back(run.peakKiB);
            std::printf("%-10s %6d %16.1f %16.1f %10.1f\n", s.name.c_str(), pair, run.firstPaintMs, run.processorMs,
                        run.peakKiB / 1024.0);
            std::fflush(stdout);
        }
    }

    const TSeries& bare = series.back();
    const double barePaint = Median(bare.paint), bareProcessor = Median(bare.processor), barePeak = Median(bare.peak);
    std::printf("\nmedians of %d runs each, and their ratios to the bare window's\n", pairs);
    std::printf("%-10s %16s %6s %14s %6s %10s %6s\n", "window", "first paint ms", "ratio", "processor ms", "ratio",
                "peak MiB", "ratio");
    for (const TSeries& s : series) {
        std::printf("%-10s %16.1f %6.2f %14.1f %6.2f %10.1f %6.2f\n", s.name.c_str(), Median(s.paint),
                    Median(s.paint) / barePaint, Median(s.processor), Median(s.processor) / bareProcessor,
                    Median(s.peak) / 1024.0, Median(s.peak) / barePeak);
    }
    const double startup = Median(series.front().paint) / barePaint;
    const double memory = Median(series.front().peak) / barePeak;
    bool met = true;
    if (startup > kStartupTarget) {
        std::printf("MISSED: start to first paint %.2f × the bare window's, target at most %.2f ×\n", startup,
                    kStartupTarget);
        met = false;
    }
    if (memory > kMemoryTarget) {
        std::printf("MISSED: peak memory %.2f × the bare window's, target at most %.2f ×\n", memory, kMemoryTarget);
        met = false;
    }
    if (met)
        std::printf("targets met: start-up at most %.2f ×, memory at most %.2f ×\n", kStartupTarget, kMemoryTarget);
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const long long entered = MonotonicNs();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "compare") {
        const int pairs = argc > 2 ? std::atoi(argv[2]) : 7;
        if (pairs < 1) {
            std::fprintf(stderr, "startup_memory: PAIRS must be 1 or more\n");
            return 2;
        }
        char self[4096] = {};
        if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 2;
        return Compare(self, pairs, std::vector<std::string>(argv + std::min(argc, 3), argv + argc));
    }
    if (mode != "lumarek" && mode != "bare" && mode != "empty") {
        std::fprintf(stderr, "usage: startup_memory compare [PAIRS] [OTHER...] | lumarek|bare|empty [START]\n");
        return 2;
    }
    const long long start = argc > 2 ? std::atoll(argv[2]) : entered;
    const TKind kind = mode == "lumarek" ? TKind::Lumarek : mode == "bare" ? TKind::Bare : TKind::Empty;
    return RunWindow(argc, argv, kind, start);
}
