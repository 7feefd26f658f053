#pragma once

// The mark on the right answer after a miss, on Windows: the caption in bold
// and the button outlined in the layout's mark colour, and the description
// "Poprawna odpowiedź" on the standard button's own accessible object.

#include "win32_support.h"

namespace lumarek::win32 {

// Marks an answer button, or takes the mark away, and has it drawn again.
void SetAnswerMark(HWND button, bool marked);
bool AnswerMarked(HWND button);

// Draws the outline of a marked button over its face.
void DrawAnswerMark(const DRAWITEMSTRUCT& item, int dpi);

} // namespace lumarek::win32
