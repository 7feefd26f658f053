/*
 * Paints a score as a filled sector with its percentage written over it, and reports the same
 * figure to assistive technology. SetValues stores the range and progress, asks for a repaint and
 * announces a changed percentage. PercentDone works the figure out from the stored fields on each
 * call, and the sector, the text and the accessible value all read it, so they agree. The
 * accessible adapter keeps no figures of its own.
 */
#include "gauge.h"

#include "accessibility.h"
#include "fonts.h"
#include "layout.h"
#include "palette.h"
#include "quiz.h"
#include "rules.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QVariant>

#include <algorithm>

namespace lumarek {

namespace {

class TGaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TGaugeAccessible(TGauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Gauge()->PercentText();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the second base class before it becomes void*; a bare this
        // would address the wrong subobject.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Gauge()->PercentDone(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    // The constructor accepts nothing but a TGauge, so the cast holds.
    TGauge* Gauge() const { return static_cast<TGauge*>(widget()); }
};

} // namespace

void TGauge::InstallAccessibility() { InstallAccessibleInterface<TGauge, TGaugeAccessible>(); }

TGauge::TGauge(QWidget* parent) : QWidget(parent)
{
    InstallAccessibility();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TGauge::SetValues(int minimum, int maximum, int progress)
{
    // Taken before the fields change, so that a move within one per cent repaints without an
    // event: in a range of 0 to 200, progress 10 to 11 stays at 5.
    const int before = PercentDone();
    minimum_ = minimum;
    // A maximum below the minimum gives an empty range, which counts as 0 per cent.
    maximum_ = std::max(minimum, maximum);
    progress_ = ProgressInRange(minimum, maximum, progress);
    update();
    if (PercentDone() != before) {
        QAccessibleValueChangeEvent event(this, PercentDone());
        QAccessible::updateAccessibility(&event);
    }
}

int TGauge::PercentDone() const { return rules::GaugePercent(minimum_, maximum_, progress_); }

QString TGauge::PercentText() const { return LayoutText(rules::GaugeText(PercentDone())); }

void TGauge::paintEvent(QPaintEvent*)
{
    const layout::TControl& look = layout::Control(layout::kMainWindow, "Gauge1");
    const QColor square = LayoutColour(layout::kDisc, palette());
    const QColor pie = LayoutColour(look.Colour, palette());
    QPainter painter(this);
    // The colour of the disc the gauge lies on.
    painter.fillRect(rect(), square);

    const QRect circle(0, 0, width() - 1, height() - 1);
    painter.setPen(pie);
    painter.setBrush(ThreeDLight(palette()));
    painter.drawEllipse(circle);

    const int percent = PercentDone();
    if (percent > 0) {
        painter.setBrush(pie);
        // A full circle is 5760 units, so one per cent is 57.6: 25 per cent spans 25 × 576 / 10 =
        // 1440 units, a quarter turn, negated to run clockwise.
        if (percent >= 100) {
            painter.drawEllipse(circle);
        } else {
            // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock.
            painter.drawPie(circle, 90 * 16, -percent * 576 / 10);
        }
    }

    QFont font = LayoutFont(look.Font);
    // Hard letter edges leave each pixel either fully inverted or untouched.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString text = PercentText();
    const int x = rules::GaugeTextOffset(width(), metrics.horizontalAdvance(text));
    const int y = rules::GaugeTextOffset(height(), metrics.height());
    // White through "difference" inverts whatever lies beneath the letters.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(Qt::white);
    painter.drawText(x, y + metrics.ascent(), text);
}

} // namespace lumarek
