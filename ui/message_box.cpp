#include "message_box.h"

#include "palette.h"

#include <QIcon>
#include <QPushButton>

namespace lumarek {

namespace {

// The buttons read "OK" and "Anuluj" whatever the system's language, and carry no
// pictures even where the desktop's style would give dialog buttons some.
void NameButtons(QMessageBox& box)
{
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText(QStringLiteral("Anuluj"));
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

} // namespace

QString MessageLines(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

TMessageResult ShowMessageBox(QWidget* parent, const QString& text, TMessageButtons buttons)
{
    QMessageBox box(parent);
    // The windows' light colours, whatever the desktop's scheme.
    box.setPalette(ClassicPalette());
    box.setWindowTitle(QStringLiteral("Komunikat"));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageLines(text));
    if (buttons == TMessageButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.setDefaultButton(QMessageBox::Ok);
    NameButtons(box);
    return box.exec() == QMessageBox::Ok ? TMessageResult::Ok : TMessageResult::Cancel;
}

void ShowReportBox(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(parent);
    // The windows' light colours, whatever the desktop's scheme.
    box.setPalette(ClassicPalette());
    box.setWindowTitle(caption);
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageLines(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    NameButtons(box);
    box.exec();
}

} // namespace lumarek
