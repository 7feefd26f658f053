/*
 * Draws a panel's two nested one-pixel edges over a background that Qt fills with the button face
 * before paintEvent runs.
 */
#include "panel.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace lumarek {

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    const auto bevel = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        // The last pixel inside is the far edge: a width of 100 with inset 1 spans columns 1 to
        // 98.
        const int l = inset, t = inset, r = width() - 1 - inset, b = height() - 1 - inset;
        painter.setPen(topLeft);
        // Stops one pixel short, so the top-right corner belongs to the bottomRight colour.
        painter.drawLine(l, t, r - 1, t);
        painter.drawLine(l, t, l, b - 1);
        painter.setPen(bottomRight);
        painter.drawLine(r, t, r, b);
        painter.drawLine(l, b, r, b);
    };
    bevel(0, light, shadow); // raised outer
    bevel(1, shadow, light); // lowered inner
}

} // namespace lumarek
