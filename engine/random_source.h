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

class TMtRandom final : public IRandom {
public:
    void Seed(std::uint32_t seed) override { generator_.seed(seed); }
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

private:
    std::mt19937 generator_;
};

class TSystemClock final : public IClock {
public:
    std::uint32_t MillisecondsSinceMidnight() override;
};

} // namespace lumarek
