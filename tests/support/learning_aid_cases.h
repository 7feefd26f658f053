#pragma once

// Cases of the learning aids (the right answer shown after a miss, and the
// practice of mistakes) that every front end plays through its own window.
// A round is ten questions; its acts are 'R' (answered right), 'W' (answered
// wrongly), 'S' (skipped with DALEJ) and '|' (START again).

#include <ostream>
#include <string_view>

namespace lumarek::testing {

// What the practice button offers at the STOP that follows the acts.
struct TOfferCase {
    std::string_view label;
    std::string_view acts;
    bool enabled;
    int practised; // how many questions its practice asks ("Powtórka: N z N")
};

inline void PrintTo(const TOfferCase& c, std::ostream* out) { *out << c.label; }

inline constexpr TOfferCase kOfferCases[] = {
    {"nothing played", "", false, 0},
    {"a perfect round, STOP straight after its summary", "RRRRRRRRRR", false, 0},
    {"two misses, STOP straight after the summary", "RWRRRRRRSR", true, 2},
    {"that round, then START and STOP at once", "RWRRRRRRSR|", true, 2},
    {"that round, then three right in the next", "RWRRRRRRSRRRR", false, 0},
    {"a miss and a skip, then STOP", "RWS", true, 2},
};

// A whole practice: the round that leaves the mistakes, ended by its summary or
// stopped, and how often each practised question is missed before it is
// answered right (misses alternate between a wrong button and DALEJ).
struct TPracticeCase {
    std::string_view label;
    std::string_view round;
    bool commonOnly;
    int misses;
};

inline void PrintTo(const TPracticeCase& c, std::ostream* out) { *out << c.label; }

inline constexpr TPracticeCase kPracticeCases[] = {
    {"three mistakes, each answered right at once", "WRRSRRRRRW", false, 0},
    {"two mistakes of the common prefixes, each missed once", "RRWRRRRSRR", true, 1},
    {"a stopped round, its one mistake missed twice", "RRW", false, 2},
};

} // namespace lumarek::testing
