#pragma once

#include <QApplication>
#include <QString>

namespace lumarek {

// The text of the standard error report: the error's own text with a full stop
// added when its last character's code is higher than the full stop's.
QString ErrorReportText(const QString& message);

// The application title: the program file's name up to its first full stop,
// every letter after the first in lower case.
QString ApplicationTitle(const QString& programFilePath);

// The application object. An exception that leaves an event handler is reported
// in the standard error box and the program carries on.
class TLumarekApplication : public QApplication {
    Q_OBJECT
public:
    TLumarekApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the standard error box for an error with the given text.
    static void ReportError(const QString& message);
};

} // namespace lumarek
