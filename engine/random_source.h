#pragma once

#include <cstdint>
#include <random>

namespace lumarek {

// The program's one pseudo-random generator, re-seeded at every question.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    // A uniform integer from 0 to n - 1; n >= 1.
    virtual int Random(int n) = 0;
};

// Time of day, for seeding.
class IClock {
public:
    virtual ~IClock() = default;
    // Milliseconds since local midnight, 0 .. 86 399 999.
    virtual std::uint32_t MillisecondsSinceMidnight() = 0;
};

// SplitMix64 as a standard uniform random bit generator. The quiz re-seeds at
// every question from a clock that ticks in milliseconds, so seeding must be
// cheap and nearby seeds must give unrelated sequences: SplitMix64 seeds in one
// step and mixes every output fully (a Mersenne Twister would spend most of a
// question's time filling its state).
class TSplitMix64 {
public:
    using result_type = std::uint64_t;
    explicit TSplitMix64(std::uint64_t seed = 0) : state_(seed) {}
    void seed(std::uint64_t seed) { state_ = seed; }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    result_type operator()()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// The program's generator: random(n) through the standard uniform distribution,
// so every value of 0..n-1 is equally likely (no modulo bias).
class TQuizRandom final : public IRandom {
public:
    void Seed(std::uint32_t seed) override { generator_.seed(seed); }
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

private:
    TSplitMix64 generator_;
};

class TSystemClock final : public IClock {
public:
    std::uint32_t MillisecondsSinceMidnight() override;
};

} // namespace lumarek
