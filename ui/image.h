#pragma once

// A picture control.

#include <QIcon>
#include <QSize>
#include <QWidget>

namespace lumarek {

// A picture control of the given size, drawn from the picture's source best
// suited to the screen's scale.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget* parent, const QIcon& picture, const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
};

} // namespace lumarek
