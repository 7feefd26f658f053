#pragma once

// The settings panel's frame: two bevels around the button face.

#include <QWidget>

namespace lumarek {

// A panel on the button face with a raised outer and a lowered inner bevel, 1 px each.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumarek
