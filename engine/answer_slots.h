#pragma once

// Where the answer buttons stand, and the range the score's gauge keeps to:
// plain arithmetic that the engine, the layout table and both windows share.

namespace lumarek {

inline constexpr int kAnswerButtons = 16;

// The Top of the slot in row i (1..8) of either answer column.
constexpr int SlotTop(int row) { return 100 + 40 * row; }
// Where button 1..16 stands before any shuffle.
constexpr int InitialTop(int button) { return SlotTop(button <= 8 ? button : button - 8); }

// The progress a gauge shows: kept within its range, where a maximum below the
// minimum counts as the minimum (an empty range).
constexpr int ProgressInRange(int minimum, int maximum, int progress)
{
    const int top = maximum < minimum ? minimum : maximum;
    return progress < minimum ? minimum : progress > top ? top : progress;
}

} // namespace lumarek
