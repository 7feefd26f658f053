/*
 * Keeps the distinct mistakes in one fixed list and the indexes still to be asked in another; Next
 * picks an index, and AnsweredRight strikes it off.
 */
#include "practice.h"

#include <algorithm>
#include <stdexcept>

namespace lumarek {

std::string PracticeNumberText(int left, int total)
{
    return "Powtórka: " + std::to_string(left) + " z " + std::to_string(total);
}

std::string PracticeEndText(int count) { return "Powtórzono pytań: " + std::to_string(count) + "."; }

TPractice::TPractice(const std::vector<TMistake>& mistakes)
{
    for (const TMistake& m : mistakes) {
        // The pupil's answer and the question number are left out of the comparison, so a repeat
        // with another wrong answer is dropped and the first one kept.
        const bool known = std::any_of(items_.begin(), items_.end(), [&m](const TMistake& item) {
            return item.Row == m.Row && item.GivenColumn == m.GivenColumn && item.AskedColumn == m.AskedColumn &&
                   item.CommonOnly == m.CommonOnly && item.Question == m.Question;
        });
        if (!known) items_.push_back(m);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) left_.push_back(i);
}

const TMistake& TPractice::Next(IRandom& random)
{
    if (left_.empty()) throw std::logic_error("the practice has nothing left to ask");
    std::vector<std::size_t> candidates;
    for (const std::size_t i : left_) {
        // Before the first draw current_ is empty and differs from every index, so nothing is
        // excluded.
        if (left_.size() == 1 || i != current_) candidates.push_back(i);
    }
    current_ = candidates[static_cast<std::size_t>(random.Random(static_cast<int>(candidates.size())))];
    return items_[*current_];
}

const TMistake& TPractice::Current() const
{
    if (!current_) throw std::logic_error("the practice has asked nothing yet");
    return items_[*current_];
}

void TPractice::AnsweredRight()
{
    if (!current_) return;
    // current_ stays set, so Current still works afterwards and a second call removes nothing.
    std::erase(left_, *current_);
}

} // namespace lumarek
