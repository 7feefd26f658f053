#pragma once

#include <QApplication>
#include <QString>

namespace lumarek {

// The application object. An exception that leaves an event handler is reported
// in the standard error box and the program carries on.
class TLumarekApplication : public QApplication {
    Q_OBJECT
public:
    TLumarekApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the standard error box for an error with the given text: the text
    // and the title as the shared rules make them, a stop icon, an OK button.
    static void ReportError(const QString& message);
};

} // namespace lumarek
