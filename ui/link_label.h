#pragma once

// The About window's links.

#include <QLabel>

class QMouseEvent;

namespace lumarek {

// A label that reports a click of the left mouse button released over it.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    // What a click does; also what assistive technology's press action does.
    void Click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace lumarek
