#pragma once

// The mark on the right answer after a miss: the caption in bold and the button
// outlined, in the layout's mark colour, and the description "Poprawna
// odpowiedź" for assistive technology.

#include <QPushButton>

namespace lumarek {

void SetAnswerMark(QPushButton* button, bool marked);
bool AnswerMarked(const QPushButton* button);

} // namespace lumarek
