#pragma once

// Answers the modal message boxes that a test provokes, and remembers them.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace lumarek::testing {

// A message box as the pupil saw it.
struct TSeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// While it lives, answers every modal message box that opens by pressing the
// button with the given caption.
class TBoxAnswerer {
public:
    explicit TBoxAnswerer(QString press) : press_(std::move(press))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    std::vector<TSeenBox> seen;

private:
    void Answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == last_) return;
        last_ = box;
        TSeenBox s{box->windowTitle(), box->text(), box->icon(), {}};
        QAbstractButton* target = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            s.buttons << b->text();
            if (b->text() == press_) target = b;
        }
        seen.push_back(s);
        if (target) {
            target->click();
        } else {
            box->reject();
        }
    }

    QString press_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

} // namespace lumarek::testing
