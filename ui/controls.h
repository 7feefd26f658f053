#pragma once

// The small controls the main window is built of: shapes, pictures, bevels, the
// panel, the pie gauge, the count field, the push buttons and the embossed pairs.

#include "layout.h"
#include "quiz.h"
#include "rules.h"

#include <QAbstractSpinBox>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMargins>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string_view>

namespace lumarek {

// The family that stands in for "MS Sans Serif" and "Arial" wherever they are
// missing: Liberation Sans, which has Arial's widths, the ones the layout is
// measured with. Both windows and the certificate ask for it behind their own.
inline constexpr char kStandInFamily[] = "Liberation Sans";

// The given family with the stand-in behind it.
QFont WithStandIn(QFont font);

// A font of the given family, with the stand-in behind it, `pixels` high.
QFont ClassicFont(const QString& family, int pixels, bool bold = false, bool italic = false, bool underline = false);

// Where the client area of a window goes (its top-left corner on the screen)
// when its frame, the client area grown by `frame`, is put at `place` and fitted
// onto the screen's available area as layout::FittedPlace says.
QPoint FittedClientPlace(const QPoint& place, const QSize& client, const QMargins& frame, const QRect& available);

// Puts a window at `place` (the top-left corner of its frame) when it is first
// shown, moved as FittedPlace says to fit the available area of the screen
// there; again once its frame's size is known, if the desktop reports it late.
void PlaceOnScreen(QWidget* window, const QPoint& place);

// A text of the windows' layout (UTF-8).
QString LayoutText(std::string_view text);

// A font of the windows' layout, with its stand-in where the classic face is missing.
QFont LayoutFont(const layout::TFont& font);

// A colour of the windows' layout: a fixed one as it is, a system one from the palette.
QColor LayoutColour(const layout::TColour& colour, const QPalette& palette);

// A picture drawn transparent wherever it has the colour of its bottom-left pixel.
QPixmap KeyedPixmap(const QImage& picture);

// A keyed picture from the resources, at 1× from `path` and at 2× from the file of
// the same name with "@2x", so that every screen scale is drawn from a source
// made for it (Qt scales the 2× one down for the scales between).
QIcon KeyedPicture(const QString& path);

// The program's icon in all the sizes it is drawn at.
QIcon ApplicationIcon();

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

// The classic light colours that every fixed colour of the windows is drawn
// against: a beige button face, black text, a blue highlight. Every role of
// every group is set, so a window that takes this palette keeps it, for itself
// and its controls, whatever colours the desktop's scheme gives the
// application, then or later.
QPalette ClassicPalette();

// The 3-D light colour: between the button face and its highlight.
QColor ThreeDLight(const QPalette& palette);

// Gives a control's text the colour, whichever of the palette's text roles it draws with,
// while it is enabled.
void SetTextColour(QWidget* widget, const QColor& colour);

// A cross-hatch in the given colour over the button face.
QBrush HatchBrush(const QColor& colour);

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

// An etched horizontal line: a shadow line with a highlight line beneath it.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel on the button face with a raised outer and a lowered inner bevel, 1 px each.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A pie gauge: the share of its range reached by its progress, as a sector
// from twelve o'clock clockwise, with the per cent written in inverted colours.
class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent);

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Progress() const { return progress_; }
    // Sets the range and the progress; the progress is kept within the range.
    void SetValues(int minimum, int maximum, int progress);
    // 100 × (progress − minimum) ÷ (maximum − minimum), truncated; 0 for an empty range.
    int PercentDone() const;
    QString PercentText() const;

    // Exposes gauges to assistive technology as a progress bar with a value.
    static void InstallAccessibility();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int progress_ = 0;
};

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

// A push button that is pressed by Enter as well as by Space, and is never a
// default button. It may carry a picture left of its caption.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    TBitBtn(QWidget* parent, const QString& caption);
    void SetGlyph(const QIcon& glyph, const QSize& size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Two labels that show one text embossed: the light copy 2 px right of and
// below the dark one. Every change goes to both.
class TEmbossedPair {
public:
    TEmbossedPair() = default;
    // The light copy is left out for assistive technology, so the text is read once.
    TEmbossedPair(QLabel* light, QLabel* dark);

    void SetText(const QString& text);
    QString Text() const;
    void SetVisible(bool visible);

private:
    QLabel* light_ = nullptr;
    QLabel* dark_ = nullptr;
};

} // namespace lumarek
