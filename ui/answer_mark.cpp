/*
 * Marks a button by giving it a child widget with a fixed object name, which paints a frame in the
 * mark colour, and unmarks it by deleting that child. The child is the only record of the state:
 * SetAnswerMark and AnswerMarked both look it up by name among the button's direct children, so
 * there is no flag to keep in step.
 */
#include "answer_mark.h"

#include "controls.h"
#include "layout.h"

#include <QPainter>

namespace lumarek {

namespace {

constexpr char kOutlineName[] = "AnswerMark";

// The outline: a frame just inside the button's edge, over the button's own
// face, that lets every click through to the button.
class TMarkOutline : public QWidget {
public:
    explicit TMarkOutline(QPushButton* button) : QWidget(button)
    {
        setObjectName(QLatin1String(kOutlineName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // The frame takes the size the button has at the moment it is marked.
        setGeometry(button->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int width = layout::kMarkOutline;
        const QColor colour = LayoutColour(layout::kMarkColour, palette());
        const QRect r = rect();
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
        // QRect::bottom() is top + height - 1: a bar 3 pixels wide in a height of 30 starts at row
        // 27 and ends on row 29.
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    }
};

} // namespace

void SetAnswerMark(QPushButton* button, bool marked)
{
    QWidget* outline = button->findChild<QWidget*>(QLatin1String(kOutlineName), Qt::FindDirectChildrenOnly);
    // A request for the state the button already has ends here, so a repeated call cannot stack a
    // second outline.
    if (marked == (outline != nullptr)) return;
    if (marked) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        SetTextColour(button, LayoutColour(layout::kMarkColour, button->palette()));
        (new TMarkOutline(button))->show();
        button->setAccessibleDescription(LayoutText(layout::kMarkDescription));
    } else {
        // Back to the window's font and colours.
        button->setFont(QFont());
        button->setPalette(QPalette());
        delete outline;
        button->setAccessibleDescription(QString());
    }
}

bool AnswerMarked(const QPushButton* button)
{
    return button->findChild<QWidget*>(QLatin1String(kOutlineName), Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace lumarek
