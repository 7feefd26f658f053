#pragma once

// Where a window goes on the screen: its given place, fitted onto the screen's work area.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace lumarek {

// Where the client area of a window goes (its top-left corner on the screen)
// when its frame, the client area grown by `frame`, is put at `place` and fitted
// onto the screen's available area as layout::FittedPlace says.
QPoint FittedClientPlace(const QPoint& place, const QSize& client, const QMargins& frame, const QRect& available);

// Puts a window at `place` (the top-left corner of its frame) when it is first
// shown, moved as FittedPlace says to fit the available area of the screen
// there; again once its frame's size is known, if the desktop reports it late.
void PlaceOnScreen(QWidget* window, const QPoint& place);

} // namespace lumarek
