/*
 * Lets Enter and Return click the focused button, and passes other keys on to QPushButton.
 */
#include "bit_btn.h"

#include <QKeyEvent>

namespace lumarek {

TBitBtn::TBitBtn(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void TBitBtn::SetGlyph(const QIcon& glyph, const QSize& size)
{
    setIcon(glyph);
    setIconSize(size);
}

void TBitBtn::keyPressEvent(QKeyEvent* event)
{
    // The repeats of a held key are left out, so one long press clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace lumarek
