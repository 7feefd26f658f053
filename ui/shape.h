#pragma once

// A filled shape of the windows' layout.

#include <QBrush>
#include <QWidget>

#include <cstdint>

namespace lumarek {

// A filled shape with no outline, painted below every windowed sibling. A hatch
// brush (HatchBrush) is drawn with lines one pixel wide, eight pixels apart in
// the window's own pixels whatever the screen's scale.
class TShape : public QWidget {
    Q_OBJECT
public:
    enum class TKind : std::uint8_t { Rectangle, Circle, RoundRect };
    // corner: the diameter of the corner ellipse of a rounded rectangle.
    TShape(QWidget* parent, TKind kind, const QBrush& brush, int corner = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TKind kind_;
    QBrush brush_;
    int corner_;
};

} // namespace lumarek
