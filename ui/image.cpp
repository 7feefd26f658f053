/*
 * Paints an icon over the widget's whole area and lets mouse events through.
 */
#include "image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace lumarek {

TImage::TImage(QWidget* parent, const QIcon& picture, const QSize& size) : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(size);
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap pixmap = picture_.pixmap(size(), devicePixelRatioF());
    // QIcon may return a smaller pixmap than asked for, so it is stretched to fill the widget.
    painter.drawPixmap(rect(), pixmap);
}

} // namespace lumarek
