#include "placement.h"

#include "layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace lumarek {

QPoint FittedClientPlace(const QPoint& place, const QSize& client, const QMargins& frame, const QRect& available)
{
    const QSize outer = client.grownBy(frame);
    const layout::TPlace fitted =
        layout::FittedPlace({place.x(), place.y(), outer.width(), outer.height()},
                            {available.x(), available.y(), available.width(), available.height()});
    // The window itself lies inside its frame.
    return {fitted.Left + frame.left(), fitted.Top + frame.top()};
}

namespace {

class TPlacer : public QObject {
public:
    TPlacer(QWidget* window, const QPoint& place) : QObject(window), window_(window), place_(place)
    {
        window->move(place);
        window->installEventFilter(this);
        // Desktops report a window's frame a little after it appears; until then
        // the window is fitted by its own size, then once more with its frame.
        frameWatch_.setInterval(50);
        connect(&frameWatch_, &QTimer::timeout, this, [this] {
            if (FrameKnown() || ++frameChecks_ > 40) {
                frameWatch_.stop();
                if (FrameKnown()) Fit(false);
            }
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            Fit(true);
            if (!FrameKnown()) frameWatch_.start();
        } else if (frameWatch_.isActive() && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                   FrameKnown()) {
            frameWatch_.stop();
            Fit(false);
        }
        return false;
    }

private:
    // The frame the desktop has put around the window; null until it has reported one.
    QMargins Frame() const
    {
        const QWindow* handle = window_->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        const bool sound = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
        return sound ? frame : QMargins();
    }
    bool FrameKnown() const { return !Frame().isNull(); }

    // showing: called as the window is about to appear, when its own place
    // still decides where it appears.
    void Fit(bool showing)
    {
        QScreen* screen = QGuiApplication::screenAt(place_);
        if (!screen) screen = window_->screen();
        if (!screen) return;
        const QMargins frame = Frame();
        const QPoint client = FittedClientPlace(place_, window_->size(), frame, screen->availableGeometry());
        if (showing || !window_->windowHandle()) {
            // Not on screen yet: the window's own place (its frame's corner)
            // decides where it appears.
            const QPoint corner = client - QPoint(frame.left(), frame.top());
            if (window_->pos() != corner) window_->move(corner);
            return;
        }
        if (window_->windowHandle()->position() != client) window_->windowHandle()->setPosition(client);
    }

    QWidget* window_;
    QPoint place_;
    QTimer frameWatch_;
    int frameChecks_ = 0;
    bool shown_ = false;
};

} // namespace

void PlaceOnScreen(QWidget* window, const QPoint& place) { new TPlacer(window, place); }

} // namespace lumarek
