#pragma once

// What the widget tests of the main window share: a window on a repeatable
// clock, helpers that click and type, and something that answers message boxes.

#include "answer_key.h"
#include "box_answerer.h"
#include "conversion_reader.h"
#include "formatka2_Unit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lumarek::testing {

// A clock that moves on a few milliseconds every time it is read (by `step`;
// with none, every question is drawn from the same seed).
class SteppingClock : public IClock {
public:
    std::uint32_t now = 40'000'000;
    std::uint32_t step = 7;
    std::uint32_t MillisecondsSinceMidnight() override { return now += step; }
};

class WindowTest : public ::testing::Test {
protected:
    struct TMessage {
        QString text;
        TMessageButtons buttons;
    };

    SteppingClock clock;
    TQuizRandom random;
    TFormatka2 window{random, clock};
    std::vector<TMessage> messages;
    TMessageResult answer = TMessageResult::Cancel;

    void SetUp() override
    {
        window.MessageBox = [this](const QString& text, TMessageButtons buttons) {
            messages.push_back({text, buttons});
            return answer;
        };
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename T = QWidget>
    T* Find(const char* name) const
    {
        T* widget = window.findChild<T*>(QLatin1String(name));
        if (!widget) ADD_FAILURE() << "no control " << name;
        return widget;
    }
    QString Text(const char* label) const { return Find<QLabel>(label)->text(); }

    void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center()); }
    void Click(const char* name) { Click(Find(name)); }
    void Tick(int box, bool on = true)
    {
        auto* check = Find<QAbstractButton>(QStringLiteral("CheckBox%1").arg(box).toLatin1().constData());
        if (check->isChecked() != on) Click(check);
    }

    // Sends a key to whatever has the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &window, static_cast<Qt::Key>(key), modifiers);
    }
    QString FocusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    bool PanelShown() const { return Find("Panel1")->isVisible(); }
    int VisibleAnswers() const
    {
        int n = 0;
        for (int b = 1; b <= kAnswerButtons; ++b) n += window.AnswerButton(b)->isVisible() ? 1 : 0;
        return n;
    }

    // The shown answer button whose caption answers the question on screen,
    // worked out from the question's text and the captions alone.
    int RightButton() const
    {
        const QString question = Text("Label8");
        if (const TConversionKey key = ReadConversion(question.toStdString())) {
            for (int b = 1; b <= kAnswerButtons; ++b) {
                if (window.AnswerButton(b)->isVisible() && key.Fits(window.AnswerButton(b)->text().toStdString())) {
                    return b;
                }
            }
        }
        const QString answer = QString::fromStdString(ReadQuestion(question.toStdString()).Answer());
        for (int b = 1; b <= kAnswerButtons && !answer.isEmpty(); ++b) {
            if (window.AnswerButton(b)->isVisible() && window.AnswerButton(b)->text() == answer) return b;
        }
        ADD_FAILURE() << "no answer button fits " << question.toStdString();
        return 0;
    }
    int WrongButton() const { return RightButton() == 1 ? 2 : 1; }
};

// Where `picture`'s opaque pixels lie in `shot`, within `area`; a null point when nowhere.
inline std::optional<QPoint> LocateOpaque(const QImage& shot, const QImage& picture, const QRect& area)
{
    for (int y = area.top(); y + picture.height() <= area.bottom() + 1; ++y) {
        for (int x = area.left(); x + picture.width() <= area.right() + 1; ++x) {
            bool same = true;
            for (int py = 0; same && py < picture.height(); ++py) {
                for (int px = 0; same && px < picture.width(); ++px) {
                    const QRgb c = picture.pixel(px, py);
                    same = qAlpha(c) != 255 || (shot.pixel(x + px, y + py) & 0xFFFFFF) == (c & 0xFFFFFF);
                }
            }
            if (same) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

} // namespace lumarek::testing
