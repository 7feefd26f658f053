#pragma once

// The result card: the last finished round on paper, through the system's print
// dialog with the default printer chosen.

#include "quiz.h"
#include "result_card.h"

#include <QDate>
#include <QFont>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace lumarek {

// The card's font at the given point size: the certificate's.
QFont CardFont(int pointSize);

// Draws the card's pages on an active painter over a printer, from its first
// page on; each page after the first begins with a new page of the printer.
void DrawCard(QPainter& painter, QPrinter& printer, const TFinishedRound& round, const QDate& date);

// Prints the card dated `date` on the printer as one job. Throws
// std::runtime_error("Printer selected is not valid") when the printer cannot
// be opened; a job that has begun is always ended or aborted.
void PrintCardTo(QPrinter& printer, const TFinishedRound& round, const QDate& date);

// Asks the pupil where and how to print: true to print, false when cancelled.
using TPrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

// Qt's print dialog, modal over the parent.
TPrintDialog SystemPrintDialog();

// Prints the card on A4 where the dialog says, beginning with the default
// printer chosen; nothing when the pupil cancels.
class TCardPrinter {
public:
    explicit TCardPrinter(TPrintDialog dialog = SystemPrintDialog()) : dialog_(std::move(dialog)) {}
    void Print(const TFinishedRound& round, QWidget* parent);

private:
    TPrintDialog dialog_;
};

} // namespace lumarek
