/*
 * Wraps Qt's event delivery so that a C++ exception leaving a handler ends in a message box
 * instead of unwinding through Qt's event loop.
 */
#include "application.h"

#include "message_box.h"
#include "rules.h"

#include <exception>

namespace lumarek {

TLumarekApplication::TLumarekApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TLumarekApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError(QString::fromUtf8(rules::kUnknownError));
    }
    // Reached only after an exception has been reported; the event then counts as not handled.
    return false;
}

void TLumarekApplication::ReportError(const QString& message)
{
    const QString title = QString::fromStdString(rules::ApplicationTitle(applicationFilePath().toStdString()));
    const QString text = QString::fromStdString(rules::ErrorReportText(message.toStdString()));
    ShowReportBox(activeWindow(), title, text, QMessageBox::Critical);
}

} // namespace lumarek
