#include "random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <set>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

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

constexpr std::uint32_t kDay = 86'400'000;

// Milliseconds since local midnight by the C library's own clock (on Windows,
// the system's), and how far that reading may be off: to the millisecond where
// it tells fractions of a second, else to the second.
#if defined(_WIN32)
// The system's own local time, to the millisecond.
constexpr std::uint32_t kLibraryResolution = 1;
std::uint32_t CLibraryTimeOfDay()
{
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return static_cast<std::uint32_t>(((local.wHour * 60L + local.wMinute) * 60L + local.wSecond) * 1000L +
                                      local.wMilliseconds);
}
#elif defined(TIME_UTC)
constexpr std::uint32_t kLibraryResolution = 1;
std::uint32_t CLibraryTimeOfDay()
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    const std::tm local = *std::localtime(&now.tv_sec);
    const long seconds = (local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec;
    return static_cast<std::uint32_t>(seconds * 1000 + now.tv_nsec / 1'000'000);
}
#else
constexpr std::uint32_t kLibraryResolution = 1000;
std::uint32_t CLibraryTimeOfDay()
{
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    return static_cast<std::uint32_t>(((local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec) * 1000);
}
#endif

// How far apart two times of day are, the short way round midnight.
std::uint32_t Apart(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t d = a > b ? a - b : b - a;
    return std::min(d, kDay - d);
}

// The quiz seeds every question from this clock: it must tell the local time of
// day and move on every millisecond, at any hour, midnight included.
TEST(SystemClock, TellsTheTimeOfDayToTheMillisecond)
{
    TSystemClock clock;
    std::set<std::uint32_t> seen;
    const auto start = std::chrono::steady_clock::now();
    while (seen.size() < 20 && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
        const std::uint32_t before = CLibraryTimeOfDay();
        const std::uint32_t read = clock.MillisecondsSinceMidnight();
        const std::uint32_t after = CLibraryTimeOfDay();
        ASSERT_LT(read, kDay);
        // Between the C library's two readings, give or take its resolution and a few milliseconds.
        ASSERT_LE(Apart(before, read) + Apart(read, after), Apart(before, after) + 2 * kLibraryResolution + 10)
            << "read " << read << " between " << before << " and " << after;
        seen.insert(read);
    }
    // A clock that moves once a second shows at most three values in two seconds.
    EXPECT_GE(seen.size(), 20u);
}

} // namespace
} // namespace lumarek
