#pragma once

// The round's mistakes and the practice of them.

#include "random_source.h"

#include <optional>
#include <string>
#include <vector>

namespace lumarek {

// A question answered wrongly or skipped, as the pupil saw it.
struct TMistake {
    std::string Question; // the question text
    int Row = 0;          // the prefix row asked about, 1..16
    int GivenColumn = 0;  // 1..4
    int AskedColumn = 0;  // 1..4
    bool CommonOnly = false;
    std::string RightAnswer;
    std::optional<std::string> PupilAnswer; // none for a skip
    int Number = 0;                         // the question's number in its round, from 1
    // A conversion question's answer captions, buttons 1.. in order; empty for
    // a prefix question, whose captions are its asked column's.
    std::vector<std::string> Captions;
    friend bool operator==(const TMistake&, const TMistake&) = default;
};

// "Powtórka: N z M": N questions left of the M practised.
std::string PracticeNumberText(int left, int total);
// The box at the end of a practice of `count` questions.
std::string PracticeEndText(int count);

// Which mistaken questions a practice still has to ask, and which comes next:
// each until it is answered right once, in random order, never the same one
// twice running while another is left.
class TPractice {
public:
    // The same question missed twice in a round is practised once.
    explicit TPractice(const std::vector<TMistake>& mistakes);

    int Total() const { return static_cast<int>(items_.size()); }
    int Left() const { return static_cast<int>(left_.size()); }
    bool Finished() const { return left_.empty(); }

    // Draws the next question from those left (one draw from the generator) and
    // makes it the current one.
    const TMistake& Next(IRandom& random);
    const TMistake& Current() const;
    // The current question was answered right: it is not asked again.
    void AnsweredRight();

private:
    std::vector<TMistake> items_;
    std::vector<std::size_t> left_; // indexes into items_
    std::optional<std::size_t> current_;
};

} // namespace lumarek
