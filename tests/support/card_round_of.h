#pragma once

// A round of the result card's table (card_rounds.h) as the engine keeps a
// finished one: its settings, its score, its summary and its made-up mistakes.

#include "card_rounds.h"
#include "quiz.h"

namespace lumarek::testing {

inline TFinishedRound FinishedRoundOf(const TCardRound& r)
{
    TFinishedRound round;
    round.QuestionCount = r.questions;
    round.Score = RightAnswers(r);
    for (const TSeenMistake& seen : MadeUpMistakes(r)) {
        TMistake m;
        m.Number = seen.number;
        m.Question = seen.question;
        m.RightAnswer = seen.right;
        m.PupilAnswer = seen.pupil;
        round.Mistakes.push_back(m);
    }
    round.Summary = SummariseRound(round.Score, r.questions, r.commonOnly, r.known);
    return round;
}

} // namespace lumarek::testing
