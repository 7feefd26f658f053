#include "random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace lumarek {
namespace {

// Counts of random(n) over many draws stay within a few standard deviations of
// the uniform expectation, for every n the quiz uses.
TEST(QuizRandom, EveryValueIsEquallyLikely)
{
    TQuizRandom random;
    random.Seed(42);
    for (const int n : {4, 6, 8, 10, 16}) {
        constexpr int kDraws = 160000;
        std::vector<int> counts(static_cast<std::size_t>(n));
        for (int i = 0; i < kDraws; ++i) {
            const int v = random.Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++counts[static_cast<std::size_t>(v)];
        }
        const double expected = double(kDraws) / n;
        for (const int c : counts) EXPECT_NEAR(c, expected, 5 * std::sqrt(expected)) << "n = " << n;
    }
}

// The quiz seeds from a millisecond clock: questions a millisecond apart must
// not start alike.
TEST(QuizRandom, NeighbouringSeedsGiveUnrelatedFirstDraws)
{
    TQuizRandom random;
    constexpr int kSeeds = 40000;
    int same = 0;
    int previous = -1;
    std::array<int, 4> counts{};
    for (int s = 0; s < kSeeds; ++s) {
        random.Seed(static_cast<std::uint32_t>(1000000 + s));
        const int v = random.Random(4);
        ++counts[static_cast<std::size_t>(v)];
        same += v == previous ? 1 : 0;
        previous = v;
    }
    EXPECT_NEAR(same, kSeeds / 4, 5 * std::sqrt(kSeeds * 0.25 * 0.75));
    for (const int c : counts) EXPECT_NEAR(c, kSeeds / 4, 5 * std::sqrt(kSeeds / 4.0));
}

TEST(QuizRandom, SameSeedSameSequence)
{
    TQuizRandom a, b;
    a.Seed(86399999);
    b.Seed(86399999);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Random(16), b.Random(16));
}

TEST(SystemClock, ReadsATimeOfDay)
{
    TSystemClock clock;
    EXPECT_LT(clock.MillisecondsSinceMidnight(), 86400000u);
}

} // namespace
} // namespace lumarek
