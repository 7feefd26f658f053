#pragma once

// The windows' pictures: keyed transparent where they have their background colour, and the icon.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace lumarek {

// A picture drawn transparent wherever it has the colour of its bottom-left pixel.
QPixmap KeyedPixmap(const QImage& picture);

// A keyed picture from the resources, at 1× from `path` and at 2× from the file of
// the same name with "@2x", so that every screen scale is drawn from a source
// made for it (Qt scales the 2× one down for the scales between).
QIcon KeyedPicture(const QString& path);

// The program's icon in all the sizes it is drawn at.
QIcon ApplicationIcon();

} // namespace lumarek
