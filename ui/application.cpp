#include "application.h"

#include "message_box.h"

#include <QFileInfo>

#include <exception>

namespace lumarek {

QString ErrorReportText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + QLatin1Char('.');
    return message;
}

QString ApplicationTitle(const QString& programFilePath)
{
    QString name = QFileInfo(programFilePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

TLumarekApplication::TLumarekApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TLumarekApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError(QStringLiteral("Wystąpił nieznany błąd"));
    }
    return false;
}

void TLumarekApplication::ReportError(const QString& message)
{
    ShowReportBox(activeWindow(), ApplicationTitle(applicationFilePath()), ErrorReportText(message),
                  QMessageBox::Critical);
}

} // namespace lumarek
