#pragma once

// The windows' colours: the classic light palette, the 3-D light colour, text colours and the hatch.

#include "layout.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace lumarek {

// A colour of the windows' layout: a fixed one as it is, a system one from the palette.
QColor LayoutColour(const layout::TColour& colour, const QPalette& palette);

// The classic light colours that every fixed colour of the windows is drawn
// against: a beige button face, black text, a blue highlight. Every role of
// every group is set, so a window that takes this palette keeps it, for itself
// and its controls, whatever colours the desktop's scheme gives the
// application, then or later.
QPalette ClassicPalette();

// The 3-D light colour: between the button face and its highlight.
QColor ThreeDLight(const QPalette& palette);

// Gives a control's text the colour, whichever of the palette's text roles it draws with,
// while it is enabled.
void SetTextColour(QWidget* widget, const QColor& colour);

// A cross-hatch in the given colour over the button face.
QBrush HatchBrush(const QColor& colour);

} // namespace lumarek
