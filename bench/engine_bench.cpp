// One question with its shuffle, as a pupil's click produces it.
#include "quiz.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumarek;

// Setters that receive text or a position hand it to DoNotOptimize, so the compiler cannot drop
// the work of producing it; the rest do nothing, which keeps drawing costs out of the timing.
class NullWindow final : public IQuizWindow {
public:
    bool commonOnly = false;
    int QuestionCount() const override { return 50; }
    bool CommonOnly() const override { return commonOnly; }
    bool Known(TPrefixColumn) const override { return false; }
    bool ShowRightAnswer() const override { return false; }
    bool Conversion() const override { return false; }
    void SetPanelVisible(bool) override {}
    void SetQuestionNumberText(const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
    void SetQuestionNumberVisible(bool) override {}
    void SetQuestionText(const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
    void SetAnswerCaption(int, const std::string& c) override { benchmark::DoNotOptimize(c.data()); }
    void SetAnswerVisible(int, bool) override {}
    void SetAnswerTop(int, int top) override { benchmark::DoNotOptimize(top); }
    void SetAnswerMarked(int, bool) override {}
    void SetGauge(int, int, int) override {}
    void SetGaugeVisible(bool) override {}
    void SetPracticeEnabled(bool) override {}
    void SetCardEnabled(bool) override {}
    void PrintCard(const TFinishedRound&) override {}
    // Returns at once, so a message box can never hold up the measured loop.
    TMessageResult ShowMessage(const std::string&, TMessageButtons) override { return TMessageResult::Cancel; }
    void PrintCertificate(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

void NextQuestion(benchmark::State& state)
{
    NullWindow window;
    // Only the argument 10 selects the common rows; 16 merely differs from it. The flag is set
    // before the quiz is built, so the quiz never sees another value.
    window.commonOnly = state.range(0) == 10;
    TQuizRandom random;
    TSystemClock clock;
    TQuiz quiz(window, random, clock);
    // Runs once before the loop, so set-up is not counted in the time per question.
    quiz.FormCreate();
    for (auto _ : state) {
        quiz.NextQuestion();
        // Uses the result of each draw, so that choosing the right row counts as needed work.
        benchmark::DoNotOptimize(quiz.CorrectRow());
    }
    state.SetLabel(window.commonOnly ? "common ten" : "all sixteen");
}

} // namespace

BENCHMARK(NextQuestion)->Arg(16)->Arg(10);
BENCHMARK_MAIN();
