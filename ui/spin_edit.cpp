/*
 * Runs a number field whose value lives in its text: Value() parses the line edit on each call,
 * and the arrows, pastes and assistive technology write back to it. Typed keys are screened in
 * keyPressEvent before the base class sees them, while a number out of range stays until Correct()
 * runs as focus moves to another control. Text changes come back through TextChanged, which
 * repaints and notifies, or restores the text saved by changeEvent while the field is disabled.
 */
#include "spin_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <string>

namespace lumarek {

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent), Beep([] { QApplication::beep(); })
{
    lineEdit()->setMaxLength(kMaxLength);
    // Set before the connection below, so the initial text sends no notification.
    SetValue(kMinValue);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
}

void TSpinEdit::TextChanged(const QString& text)
{
    // Nothing changes a disabled field, not even what edits its text directly.
    if (!isEnabled() && text != frozenText_) {
        // This emits textChanged again, but now the text equals frozenText_, so the nested call
        // does the repaint and notification and the recursion ends.
        lineEdit()->setText(frozenText_);
        return;
    }
    // The arrows are drawn enabled or greyed by the value; the line edit's own
    // repaint does not reach them.
    update();
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
}

void TSpinEdit::changeEvent(QEvent* event)
{
    // Saved at the moment of disabling, because TextChanged compares every later edit with it.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) frozenText_ = lineEdit()->text();
    QAbstractSpinBox::changeEvent(event);
}

void TSpinEdit::Offer(int value)
{
    if (isEnabled()) SetValue(rules::CountCorrected(value));
}

namespace {

// The user's decimal separator, as one character.
char32_t DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // Converting to UTF-32 first keeps a separator whole even if UTF-16 needs two units for it.
    return point.isEmpty() ? U'.' : point.toStdU32String().front();
}

} // namespace

bool TSpinEdit::AllowedCharacter(QChar c) { return rules::CountCharacterAllowed(c.unicode(), DecimalSeparator()); }

int TSpinEdit::ValueOf(const QString& text) { return rules::CountValue(text.toStdString()); }

int TSpinEdit::Value() const { return ValueOf(lineEdit()->text()); }

void TSpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(value)); }

void TSpinEdit::Correct()
{
    const int corrected = rules::CountCorrected(Value());
    // Comparing texts, not numbers, also rewrites an empty field, which reads as 10 but does not
    // show it. A text already right is left untouched.
    if (lineEdit()->text() != QString::number(corrected)) SetValue(corrected);
}

void TSpinEdit::stepBy(int steps)
{
    if (!isEnabled()) return;
    SetValue(rules::CountStepped(Value(), steps));
}

void TSpinEdit::Paste()
{
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const bool selected = edit->hasSelectedText();
    // Without a selection the paste goes in at the caret and replaces nothing.
    const auto start = static_cast<std::size_t>(selected ? edit->selectionStart() : edit->cursorPosition());
    const auto length = static_cast<std::size_t>(selected ? edit->selectedText().size() : 0);
    const QString pasted = QGuiApplication::clipboard()->text();
    const std::u32string before = text.toStdU32String();
    const std::optional<std::u32string> after =
        rules::CountPasted(before, start, length, pasted.toStdU32String(), DecimalSeparator());
    if (!after || *after == before) return;
    // The caret goes after what was put in.
    const std::size_t caret = start + (after->size() - (before.size() - std::min(length, before.size() - start)));
    // If "25" with the "5" selected becomes "20", the caret is 1 + (2 - (2 - 1)) = 2. It is set
    // after setText, which moves it to the end.
    edit->setText(QString::fromStdU32String(*after));
    edit->setCursorPosition(static_cast<int>(caret));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    const int value = Value();
    StepEnabled enabled = StepNone;
    // Only the exact limits grey an arrow: a half-typed 5 leaves both enabled.
    if (value != kMaxValue) enabled |= StepUpEnabled;
    if (value != kMinValue) enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State TSpinEdit::validate(QString& input, int&) const
{
    if (input.size() > kMaxLength) return QValidator::Invalid;
    for (const QChar c : input) {
        if (!AllowedCharacter(c)) return QValidator::Invalid;
    }
    // Empty text and numbers out of range pass here, so that typing can go through them; Correct()
    // settles them later.
    return QValidator::Acceptable;
}

void TSpinEdit::Refuse()
{
    // Beep can be replaced from outside, and calling an empty std::function would throw.
    if (Beep) Beep();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Caught ahead of the base class, so that rules::CountPasted decides what goes in.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        Paste();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        Refuse();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Only the arrows step the count.
        event->accept();
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Editing keys such as Backspace, and shortcuts with Ctrl, Alt or Meta, skip the checks below
    // and go to the base class.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed) {
        const QLineEdit* edit = lineEdit();
        // Typing replaces the selection, so it is subtracted: "3" over a fully selected "25" gives
        // length 1, not 3.
        const qsizetype length = edit->text().size() - edit->selectedText().size() + text.size();
        if (!std::all_of(text.begin(), text.end(), AllowedCharacter) || length > kMaxLength) {
            event->accept();
            Refuse();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // Only a move to another control corrects the count: switching to another
    // program or opening the field's menu leaves what the pupil is typing.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Correct();
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace lumarek
