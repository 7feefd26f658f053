/*
 * Turns the system clock into milliseconds since local midnight, for seeding the generator.
 */
#include "random_source.h"

#include <chrono>
#include <ctime>

namespace lumarek {

std::uint32_t TSystemClock::MillisecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // std::tm holds whole seconds only, so the milliseconds come from the epoch count:
    // 01:02:03.250 gives 3723 * 1000 + 250.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const long long secondsToday = (local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec;
    return static_cast<std::uint32_t>(secondsToday * 1000 + millis);
}

} // namespace lumarek
