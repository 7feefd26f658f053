/*
 * Paints a filled rectangle, circle or rounded rectangle. A solid brush needs one fill; a hatch
 * fills the shape with the button face, clips to the same outline and rules the lines over it. The
 * lines are aligned to the window, not the shape, so those of neighbouring shapes meet.
 */
#include "shape.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPoint>
#include <QRect>

#include <algorithm>

namespace lumarek {

TShape::TShape(QWidget* parent, TKind kind, const QBrush& brush, int corner)
    : QWidget(parent), kind_(kind), brush_(brush), corner_(corner)
{
    // Clicks pass through to whatever lies beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const bool hatched = brush_.style() != Qt::SolidPattern;
    const auto fill = [&](const QBrush& brush) {
        painter.setBrush(brush);
        switch (kind_) {
        case TKind::Rectangle:
            painter.drawRect(rect());
            break;
        case TKind::Circle: {
            // The largest centred circle that fits: 60 by 40 gives a side of 40 at left 10, top 0.
            const int side = std::min(width(), height());
            painter.drawEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
            break;
        }
        case TKind::RoundRect:
            // corner_ is a diameter and Qt takes radii; dividing by 2.0 keeps the half pixel of an
            // odd one.
            painter.drawRoundedRect(rect(), corner_ / 2.0, corner_ / 2.0);
            break;
        }
    };
    if (!hatched) {
        fill(brush_);
        return;
    }
    // A hatch lies over the button face: a horizontal and a vertical line in
    // every eight by eight pixels of the window, at row 3 and column 4 of each.
    fill(palette().color(QPalette::Button));
    QPainterPath outline;
    switch (kind_) {
    case TKind::Rectangle:
        outline.addRect(rect());
        break;
    case TKind::Circle: {
        const int side = std::min(width(), height());
        outline.addEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
        break;
    }
    case TKind::RoundRect:
        outline.addRoundedRect(rect(), corner_ / 2.0, corner_ / 2.0);
        break;
    }
    painter.setClipPath(outline);
    constexpr int kSpacing = 8;
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    // The first line inside the widget. For offset 10 and phase 3, -7 % 8 stays -7 in C++, so
    // adding 8 gives 1, and window row 11 is again row 3 of its eight.
    const auto first = [](int offset, int phase) { return ((phase - offset) % kSpacing + kSpacing) % kSpacing; };
    const QColor lines = brush_.color();
    for (int y = first(origin.y(), 3); y < height(); y += kSpacing) painter.fillRect(QRect(0, y, width(), 1), lines);
    for (int x = first(origin.x(), 4); x < width(); x += kSpacing) painter.fillRect(QRect(x, 0, 1, height()), lines);
}

} // namespace lumarek
