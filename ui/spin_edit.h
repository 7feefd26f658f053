#pragma once

// The count field.

#include "rules.h"

#include <QAbstractSpinBox>
#include <QString>
#include <QValidator>

#include <functional>

namespace lumarek {

// The count field: a number from 10 to 50 typed in at most two characters or
// stepped with the arrows.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What assistive technology reads as the field's value and range, and sets.
    Q_PROPERTY(int value READ Value WRITE Offer)
    Q_PROPERTY(int minimum READ Minimum CONSTANT)
    Q_PROPERTY(int maximum READ Maximum CONSTANT)
public:
    static constexpr int kMinValue = rules::kCountMinimum;
    static constexpr int kMaxValue = rules::kCountMaximum;
    static constexpr int kMaxLength = rules::kCountLength;

    explicit TSpinEdit(QWidget* parent);

    // The text read as an integer, or 10 when it is not a number.
    int Value() const;
    void SetValue(int value);
    static int Minimum() { return kMinValue; }
    static int Maximum() { return kMaxValue; }
    // Brings the value into 10..50 and writes it back into the field.
    void Correct();
    // A value set from outside the field, by assistive technology: taken into
    // 10..50, and ignored while the field is disabled.
    void Offer(int value);

    // What a refused key does; a beep unless replaced.
    std::function<void()> Beep;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

    // Whether a character may be typed into the field at all.
    static bool AllowedCharacter(QChar c);
    // The value of a text: the integer it reads as, or 10.
    static int ValueOf(const QString& text);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Refuse();
    void TextChanged(const QString& text);
    // Puts the clipboard's text in as far as the field takes it, or nothing of it.
    void Paste();

    // The text when the field was disabled; it stays until the field is enabled again.
    QString frozenText_;
};

} // namespace lumarek
