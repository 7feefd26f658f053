#pragma once

// The windows' pictures and the icon.

#include <QIcon>
#include <QString>

namespace lumarek {

// A picture from the resources, at 1× from `path` and at 2× from the file of the
// same name with "@2x", so that every screen scale is drawn from a source made for
// it (Qt scales the 2× one down for the scales between). The pictures carry their
// own transparency: what lies beneath shows where they leave it.
QIcon Picture(const QString& path);

// The program's icon in all the sizes it is drawn at.
QIcon ApplicationIcon();

} // namespace lumarek
