#pragma once

#include "quiz_window.h"

#include <QMessageBox>
#include <QString>

class QWidget;

namespace lumarek {

// Lines of a message are separated by '\r'; a box shows each on a line of its own.
QString MessageLines(const QString& text);

// The program's message box: caption "Komunikat", no icon, "OK" or "OK" and "Anuluj".
TMessageResult ShowMessageBox(QWidget* parent, const QString& text, TMessageButtons buttons);

// A box with the given caption, icon and text and a single "OK" button.
void ShowReportBox(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon);

} // namespace lumarek
