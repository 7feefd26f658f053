#pragma once

// The result card through GDI, on the printer the pupil chooses in the system's
// print dialog, which begins at the default printer.

#include "quiz.h"
#include "win32_support.h"

#include <functional>
#include <string>

namespace lumarek::win32 {

// Asks where to print: a device context for the chosen printer, which the
// caller deletes, or null when the pupil cancels.
using TPrintDialog = std::function<HDC(HWND owner)>;

// The system's print dialog (PrintDlg) at the default printer, on A4 paper.
// Throws std::runtime_error("There is no default printer currently selected")
// when there is none, as the certificate does.
TPrintDialog SystemPrintDialog();

// Draws the card's pages on a printer as one begun job: each page begun and ended here.
void DrawCard(HDC printer, const TFinishedRound& round, const std::wstring& date);

// Prints the card where the dialog says, dated today as the certificate is;
// nothing when the pupil cancels. Throws std::runtime_error("Printer selected is
// not valid") when the printer cannot be used; a job that has begun is always ended.
void PrintCard(HWND owner, const TFinishedRound& round, const TPrintDialog& dialog = SystemPrintDialog());

} // namespace lumarek::win32
