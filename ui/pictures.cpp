#include "pictures.h"

#include <QPixmap>

namespace lumarek {

QIcon Picture(const QString& path)
{
    QIcon icon;
    // Reading a file whose name ends in "@2x" gives an image of device-pixel ratio 2.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    for (const QString& file : {path, path.left(dot) + QStringLiteral("@2x") + path.mid(dot)}) {
        const QPixmap pixmap(file);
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
