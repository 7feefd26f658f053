#pragma once

#include "random_source.h"

#include <cstdint>

// A clock that moves on a few milliseconds every time it is read, so that every
// question of a benchmark starts from a seed of its own.
class TTickingClock : public lumarek::IClock {
public:
    std::uint32_t MillisecondsSinceMidnight() override { return now_ += 3; }

private:
    std::uint32_t now_ = 30'000'000;
};
