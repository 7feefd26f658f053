#include "image.h"

#include "fonts.h"
#include "palette.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <string>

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
    painter.drawPixmap(rect(), pixmap);
}

} // namespace lumarek
