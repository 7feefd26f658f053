#include "pictures.h"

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

QPixmap KeyedPixmap(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

QIcon KeyedPicture(const QString& path)
{
    QIcon icon;
    // Reading a file whose name ends in "@2x" gives an image of device-pixel ratio 2.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    for (const QString& file : {path, path.left(dot) + QStringLiteral("@2x") + path.mid(dot)}) {
        const QPixmap pixmap = KeyedPixmap(QImage(file));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const char* file : {":/icon-16.png", ":/icon.png", ":/icon-48.png", ":/icon@2x.png", ":/icon-128.png"}) {
        icon.addFile(QLatin1String(file));
    }
    return icon;
}

} // namespace lumarek
