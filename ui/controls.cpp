/*
 * Holds the controls the window is built from and the helpers that turn layout data into Qt
 * pictures, fonts, colours and window positions. The shapes, image, bevel and panel only paint,
 * while the gauge also tells assistive technology when its percentage changes. The count field
 * stores its number nowhere but in the text of its line edit: typing, pasting, stepping and
 * SetValue all change that text, and TextChanged reacts to it. What a count or a percentage may be
 * is decided by the rules functions, which the controls call.
 */
#include "controls.h"

#include "accessibility.h"
#include "rules.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <string>

namespace lumarek {

// Makes one colour of a picture transparent. The bottom-left pixel names that colour, and each
// pixel of exactly the same value is cleared wherever it lies, including inside the drawing; a
// slightly different shade stays.
QPixmap KeyedPixmap(const QImage& picture)
{
    // This format holds one QRgb per pixel, which the cast of the scan line below relies on. A
    // picture that failed to load stays null and gives a null pixmap.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

QFont WithStandIn(QFont font)
{
    font.setFamilies({font.family(), QLatin1String(kStandInFamily)});
    return font;
}

QFont ClassicFont(const QString& family, int pixels, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return WithStandIn(font);
}

QString LayoutText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont LayoutFont(const layout::TFont& font)
{
    return ClassicFont(LayoutText(font.Family), font.Pixels, font.Bold, font.Italic, font.Underline);
}

QColor LayoutColour(const layout::TColour& colour, const QPalette& palette)
{
    switch (colour.System) {
    case layout::TSystemColour::ButtonFace:
        return palette.color(QPalette::Button);
    case layout::TSystemColour::ThreeDLight:
        return ThreeDLight(palette);
    case layout::TSystemColour::WindowText:
        return palette.color(QPalette::WindowText);
    case layout::TSystemColour::None:
        break;
    }
    return {colour.R, colour.G, colour.B};
}

QPoint FittedClientPlace(const QPoint& place, const QSize& client, const QMargins& frame, const QRect& available)
{
    // The fitting is done on the outer size, frame included, and the result is moved back to the
    // client area. With a frame of 8 on the left and 30 on top, an outer corner fitted at (100,
    // 100) gives a client place of (108, 130).
    const QSize outer = client.grownBy(frame);
    const layout::TPlace fitted =
        layout::FittedPlace({place.x(), place.y(), outer.width(), outer.height()},
                            {available.x(), available.y(), available.width(), available.height()});
    // The window itself lies inside its frame.
    return {fitted.Left + frame.left(), fitted.Top + frame.top()};
}

namespace {

// Watches one window and fits it to its screen: once at its first show, and once more when the
// desktop has reported the frame around it. It is a child of the window, so it lives as long as
// the window and is deleted with it.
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
            // Gives up at the 41st check, about two seconds after the watch began, for desktops
            // that never report a frame. The window then keeps the place of its first fit.
            if (FrameKnown() || ++frameChecks_ > 40) {
                frameWatch_.stop();
                if (FrameKnown()) Fit(false);
            }
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only the first show counts. Showing the window again after it was hidden leaves it where
        // the user has put it.
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            Fit(true);
            if (!FrameKnown()) frameWatch_.start();
        } else if (frameWatch_.isActive() && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                   FrameKnown()) {
            // The timer and these events both look out for the frame; stopping the timer here
            // keeps the second fit from being done twice.
            frameWatch_.stop();
            Fit(false);
        }
        // The filter only observes, so the window still gets its events.
        return false;
    }

private:
    // The frame the desktop has put around the window; null until it has reported one.
    QMargins Frame() const
    {
        const QWindow* handle = window_->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        // Negative margins are treated as no report at all, so they cannot distort the fit.
        const bool sound = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
        return sound ? frame : QMargins();
    }
    bool FrameKnown() const { return !Frame().isNull(); }

    // showing: called as the window is about to appear, when its own place
    // still decides where it appears.
    void Fit(bool showing)
    {
        // The screen is chosen by the wanted place, not by where the window is now. A place that
        // lies on no screen falls back to the window's own screen.
        QScreen* screen = QGuiApplication::screenAt(place_);
        if (!screen) screen = window_->screen();
        if (!screen) return;
        const QMargins frame = Frame();
        const QPoint client = FittedClientPlace(place_, window_->size(), frame, screen->availableGeometry());
        if (showing || !window_->windowHandle()) {
            // Not on screen yet: the window's own place (its frame's corner)
            // decides where it appears.
            const QPoint corner = client - QPoint(frame.left(), frame.top());
            // QWidget::move places the corner of the frame, while QWindow::setPosition below
            // places the client area. That is why the frame is subtracted on this path only.
            if (window_->pos() != corner) window_->move(corner);
            return;
        }
        // Compared first, so a window already in place is not sent a needless move.
        if (window_->windowHandle()->position() != client) window_->windowHandle()->setPosition(client);
    }

    QWidget* window_;
    QPoint place_;
    QTimer frameWatch_;
    int frameChecks_ = 0;
    bool shown_ = false;
};

} // namespace

// The placer makes itself a child of the window, which therefore owns it; the pointer need not be
// kept.
void PlaceOnScreen(QWidget* window, const QPoint& place) { new TPlacer(window, place); }

QIcon KeyedPicture(const QString& path)
{
    QIcon icon;
    // Reading a file whose name ends in "@2x" gives an image of device-pixel ratio 2.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    for (const QString& file : {path, path.left(dot) + QStringLiteral("@2x") + path.mid(dot)}) {
        const QPixmap pixmap = KeyedPixmap(QImage(file));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const char* file : {":/icon-16.png", ":/icon.png", ":/icon-48.png", ":/icon@2x.png", ":/icon-128.png"}) {
        // Each file adds a size to the same icon, and QIcon picks the one that suits the place
        // where it is drawn.
        icon.addFile(QLatin1String(file));
    }
    return icon;
}

QPalette ClassicPalette()
{
    struct Role {
        QPalette::ColorRole role;
        QRgb colour;
    };
    static constexpr Role kRoles[] = {
        {QPalette::Window, 0xECE9D8},        {QPalette::Button, 0xECE9D8},      {QPalette::Midlight, 0xF1EFE2},
        {QPalette::Light, 0xFFFFFF},         {QPalette::Dark, 0xACA899},        {QPalette::Shadow, 0x716F64},
        {QPalette::Mid, 0xD8D2BD},           {QPalette::WindowText, 0x000000},  {QPalette::Text, 0x000000},
        {QPalette::ButtonText, 0x000000},    {QPalette::BrightText, 0xFFFFFF},  {QPalette::Base, 0xFFFFFF},
        {QPalette::AlternateBase, 0xF7F6EF}, {QPalette::Highlight, 0x316AC5},   {QPalette::HighlightedText, 0xFFFFFF},
        {QPalette::ToolTipBase, 0xFFFFE1},   {QPalette::ToolTipText, 0x000000}, {QPalette::PlaceholderText, 0x808080},
        {QPalette::Link, 0x0000FF},          {QPalette::LinkVisited, 0x800080},
    };
    QPalette palette;
    // QColor::fromRgb ignores the alpha byte, so the constants, whose top byte is zero, still give
    // opaque colours.
    for (const Role& r : kRoles) palette.setColor(QPalette::All, r.role, QColor::fromRgb(r.colour));
    // Greyed texts of disabled controls.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Has to come after the loop above: QPalette::All includes the disabled group and would
        // overwrite the grey.
        palette.setColor(QPalette::Disabled, role, QColor::fromRgb(0xACA899));
    }
    return palette;
}

QColor ThreeDLight(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    const QColor midlight = palette.color(QPalette::Midlight);
    // The mid-light is used only when it is really lighter than the face, as it is in
    // ClassicPalette.
    if (midlight.lightness() > face.lightness()) return midlight;
    // Styles that shade their mid-light below the face: halfway to the highlight.
    const QColor light = palette.color(QPalette::Light);
    // The average is taken per channel and rounded down: a face of 200 and a light of 255 give
    // 227.
    return QColor((face.red() + light.red()) / 2, (face.green() + light.green()) / 2, (face.blue() + light.blue()) / 2);
}

// Sets the three text roles together, because labels, fields and buttons each read a different
// one. The other colours of the widget's palette are kept.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // A disabled control keeps the greyed text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, colour);
        }
    }
    widget->setPalette(palette);
}

QBrush HatchBrush(const QColor& colour) { return QBrush(colour, Qt::CrossPattern); }

// --- TShape

TShape::TShape(QWidget* parent, TKind kind, const QBrush& brush, int corner)
    : QWidget(parent), kind_(kind), brush_(brush), corner_(corner)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // Anything but a solid brush is treated as a hatch, and only its colour is then used; the
    // lines are drawn by hand below.
    const bool hatched = brush_.style() != Qt::SolidPattern;
    const auto fill = [&](const QBrush& brush) {
        painter.setBrush(brush);
        switch (kind_) {
        case TKind::Rectangle:
            painter.drawRect(rect());
            break;
        case TKind::Circle: {
            const int side = std::min(width(), height());
            // The largest circle that fits, centred: in a widget of 40 by 30 the side is 30 and
            // the circle starts at x = 5.
            painter.drawEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
            break;
        }
        case TKind::RoundRect:
            // The corner is a diameter and Qt wants radii, so a corner of 10 gives a radius of 5.
            painter.drawRoundedRect(rect(), corner_ / 2.0, corner_ / 2.0);
            break;
        }
    };
    if (!hatched) {
        fill(brush_);
        return;
    }
    // A hatch lies over the button face: a horizontal and a vertical line in
    // every eight by eight pixels of the window, at row 3 and column 4 of each.
    fill(palette().color(QPalette::Button));
    // The same shape again, as a path to clip by, so that the hatch lines end at its edge.
    QPainterPath outline;
    switch (kind_) {
    case TKind::Rectangle:
        outline.addRect(rect());
        break;
    case TKind::Circle: {
        const int side = std::min(width(), height());
        outline.addEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
        break;
    }
    case TKind::RoundRect:
        outline.addRoundedRect(rect(), corner_ / 2.0, corner_ / 2.0);
        break;
    }
    painter.setClipPath(outline);
    constexpr int kSpacing = 8;
    // The hatch is counted from the window's corner, not the widget's, so the lines of
    // neighbouring shapes meet as one pattern.
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    // Finds the first row or column of the widget that lies on a hatch line. C++ remainders can be
    // negative, hence the second one: with offset 10 and phase 3, -7 % 8 is -7, plus 8 is 1, and
    // row 1 of the widget is row 11 of the window, where 11 % 8 = 3.
    const auto first = [](int offset, int phase) { return ((phase - offset) % kSpacing + kSpacing) % kSpacing; };
    const QColor lines = brush_.color();
    for (int y = first(origin.y(), 3); y < height(); y += kSpacing) painter.fillRect(QRect(0, y, width(), 1), lines);
    for (int x = first(origin.x(), 4); x < width(); x += kSpacing) painter.fillRect(QRect(x, 0, 1, height()), lines);
}

// --- TImage

TImage::TImage(QWidget* parent, const QIcon& picture, const QSize& size) : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(size);
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Asking with the device pixel ratio lets the icon choose a finer picture on a dense screen.
    // The icon may return a smaller pixmap than asked for, and drawing it into rect() stretches it
    // to the full size.
    const QPixmap pixmap = picture_.pixmap(size(), devicePixelRatioF());
    painter.drawPixmap(rect(), pixmap);
}

// --- TBevel

TBevel::TBevel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
}

// --- TPanel

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    // Qt fills the widget with the button colour before paintEvent runs, so only the edges are
    // left to draw there.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // Draws one rectangle of two colours, `inset` pixels in from the edge. The top and left lines
    // stop one pixel short, so the top-right and bottom-left corners take the second colour.
    const auto bevel = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        const int l = inset, t = inset, r = width() - 1 - inset, b = height() - 1 - inset;
        painter.setPen(topLeft);
        painter.drawLine(l, t, r - 1, t);
        painter.drawLine(l, t, l, b - 1);
        painter.setPen(bottomRight);
        painter.drawLine(r, t, r, b);
        painter.drawLine(l, b, r, b);
    };
    bevel(0, light, shadow); // raised outer
    bevel(1, shadow, light); // lowered inner
}

// --- TGauge

namespace {

// Presents the gauge as a progress bar whose value is the percentage on a scale of 0 to 100, not
// the raw progress.
class TGaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TGaugeAccessible(TGauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Gauge()->PercentText();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the value interface is needed because the result travels as void*: the two
        // base classes lie at different addresses within the object.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Gauge()->PercentDone(); }
    // Left empty because the gauge only displays; assistive technology cannot set it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    // The constructor accepts nothing but a TGauge, so the cast back is always to the right type.
    TGauge* Gauge() const { return static_cast<TGauge*>(widget()); }
};

} // namespace

void TGauge::InstallAccessibility() { InstallAccessibleInterface<TGauge, TGaugeAccessible>(); }

TGauge::TGauge(QWidget* parent) : QWidget(parent)
{
    InstallAccessibility();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TGauge::SetValues(int minimum, int maximum, int progress)
{
    // Read before the fields change, so that the event below is sent only when the percentage
    // differs and not at each step of progress.
    const int before = PercentDone();
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, so the stored range is empty at worst and never
    // negative.
    maximum_ = std::max(minimum, maximum);
    progress_ = ProgressInRange(minimum, maximum, progress);
    update();
    if (PercentDone() != before) {
        QAccessibleValueChangeEvent event(this, PercentDone());
        QAccessible::updateAccessibility(&event);
    }
}

int TGauge::PercentDone() const { return rules::GaugePercent(minimum_, maximum_, progress_); }

QString TGauge::PercentText() const { return LayoutText(rules::GaugeText(PercentDone())); }

void TGauge::paintEvent(QPaintEvent*)
{
    const layout::TControl& look = layout::Control(layout::kMainWindow, "Gauge1");
    const QColor square = LayoutColour(layout::kDisc, palette());
    const QColor pie = LayoutColour(look.Colour, palette());
    QPainter painter(this);
    // The colour of the disc the gauge lies on.
    painter.fillRect(rect(), square);

    // An outline drawn with a one-pixel pen reaches one pixel beyond its rectangle on the right
    // and bottom, so the rectangle is made one smaller to keep the edge inside the widget.
    const QRect circle(0, 0, width() - 1, height() - 1);
    painter.setPen(pie);
    painter.setBrush(ThreeDLight(palette()));
    painter.drawEllipse(circle);

    const int percent = PercentDone();
    if (percent > 0) {
        painter.setBrush(pie);
        // Below 100 the pie starts at twelve o'clock, and its negative span runs clockwise. A full
        // circle is 360 × 16 = 5760 units, so one percent is 57.6: 25 percent gives 25 × 576 / 10
        // = 1440 units, which is 90 degrees.
        if (percent >= 100) {
            painter.drawEllipse(circle);
        } else {
            // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock.
            painter.drawPie(circle, 90 * 16, -percent * 576 / 10);
        }
    }

    QFont font = LayoutFont(look.Font);
    // Without smoothing, a pixel either belongs to a letter and is inverted or is left alone. Soft
    // edges would be only partly inverted and would blur over the border of the pie.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString text = PercentText();
    const int x = rules::GaugeTextOffset(width(), metrics.horizontalAdvance(text));
    const int y = rules::GaugeTextOffset(height(), metrics.height());
    // White through "difference" inverts whatever lies beneath the letters.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(Qt::white);
    painter.drawText(x, y + metrics.ascent(), text);
}

// --- TSpinEdit

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent), Beep([] { QApplication::beep(); })
{
    // The limit also cuts text that is set by the program, not just what is typed.
    lineEdit()->setMaxLength(kMaxLength);
    // Done before the signal is connected, so the starting value does not run TextChanged.
    SetValue(kMinValue);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
}

void TSpinEdit::TextChanged(const QString& text)
{
    // Nothing changes a disabled field, not even what edits its text directly.
    if (!isEnabled() && text != frozenText_) {
        // This sets off textChanged again, but then the text equals frozenText_ and the nested
        // call passes the check, so it goes only one level deep.
        lineEdit()->setText(frozenText_);
        return;
    }
    // The arrows are drawn enabled or greyed by the value; the line edit's own
    // repaint does not reach them.
    update();
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
}

// Remembers the text at the moment the field is disabled; TextChanged puts it back if something
// edits it before the field is enabled again.
void TSpinEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) frozenText_ = lineEdit()->text();
    QAbstractSpinBox::changeEvent(event);
}

// Puts in a suggested count. Unlike SetValue it corrects the number first and does nothing while
// the field is disabled.
void TSpinEdit::Offer(int value)
{
    if (isEnabled()) SetValue(rules::CountCorrected(value));
}

namespace {

// The user's decimal separator, as one character.
char32_t DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // A locale without a separator falls back to a full stop; of a longer one only the first
    // character counts.
    return point.isEmpty() ? U'.' : point.toStdU32String().front();
}

} // namespace

bool TSpinEdit::AllowedCharacter(QChar c) { return rules::CountCharacterAllowed(c.unicode(), DecimalSeparator()); }

int TSpinEdit::ValueOf(const QString& text) { return rules::CountValue(text.toStdString()); }

// The text is parsed on each call, as no number is stored that could fall out of step with it.
int TSpinEdit::Value() const { return ValueOf(lineEdit()->text()); }

void TSpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(value)); }

void TSpinEdit::Correct()
{
    const int corrected = rules::CountCorrected(Value());
    // Comparing texts and not numbers also tidies the spelling: a "07" that counts as 7 is
    // rewritten as "7". A text that is already right is left alone and sends no change signal.
    if (lineEdit()->text() != QString::number(corrected)) SetValue(corrected);
}

void TSpinEdit::stepBy(int steps)
{
    if (!isEnabled()) return;
    SetValue(rules::CountStepped(Value(), steps));
}

// Replaces the selection, or inserts at the caret when nothing is selected. The rules work out the
// new text; when they give none, the field stays as it is.
void TSpinEdit::Paste()
{
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const bool selected = edit->hasSelectedText();
    const auto start = static_cast<std::size_t>(selected ? edit->selectionStart() : edit->cursorPosition());
    const auto length = static_cast<std::size_t>(selected ? edit->selectedText().size() : 0);
    const QString pasted = QGuiApplication::clipboard()->text();
    const std::u32string before = text.toStdU32String();
    const std::optional<std::u32string> after =
        rules::CountPasted(before, start, length, pasted.toStdU32String(), DecimalSeparator());
    if (!after || *after == before) return;
    // The caret goes after what was put in.
    const std::size_t caret = start + (after->size() - (before.size() - std::min(length, before.size() - start)));
    // The caret is worked out from the lengths: in "12" with the "2" selected, start is 1 and
    // length 1. If pasting "5" gives "15", then 2 - (2 - 1) = 1 character was put in and the caret
    // goes to 1 + 1 = 2. It has to be set after the text, because setText moves it to the end.
    edit->setText(QString::fromStdU32String(*after));
    edit->setCursorPosition(static_cast<int>(caret));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    const int value = Value();
    StepEnabled enabled = StepNone;
    // Tested with != and not <, so a number outside the range, as may stand there during typing,
    // leaves both arrows enabled and can be stepped.
    if (value != kMaxValue) enabled |= StepUpEnabled;
    if (value != kMinValue) enabled |= StepDownEnabled;
    return enabled;
}

// Checks only length and characters. An empty field or a number out of range is acceptable here,
// so that it can stand while the pupil types; Correct deals with it when the field is left.
QValidator::State TSpinEdit::validate(QString& input, int&) const
{
    if (input.size() > kMaxLength) return QValidator::Invalid;
    for (const QChar c : input) {
        if (!AllowedCharacter(c)) return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void TSpinEdit::Refuse()
{
    // An empty Beep makes refusals silent.
    if (Beep) Beep();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base class sees it, so that the clipboard goes through the rules in Paste
    // and not straight into the line edit.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        Paste();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Accepting the event keeps Enter from travelling on to the parent window.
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
    // Only a printable character without Ctrl, Alt or Meta counts as typing. Editing keys and
    // shortcuts go on to the base class unchecked.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed) {
        const QLineEdit* edit = lineEdit();
        // Selected characters do not count, since the typed text replaces them: 3 characters with
        // 1 selected and 1 typed still make 3.
        const qsizetype length = edit->text().size() - edit->selectedText().size() + text.size();
        // Checked ahead of the base class, which would drop a wrong character without the beep.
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

// --- TBitBtn

TBitBtn::TBitBtn(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    // A push button inside a dialog is auto-default unless told otherwise, and could then be
    // clicked by an Enter pressed in another control.
    setAutoDefault(false);
    setDefault(false);
}

void TBitBtn::SetGlyph(const QIcon& glyph, const QSize& size)
{
    setIcon(glyph);
    setIconSize(size);
}

void TBitBtn::keyPressEvent(QKeyEvent* event)
{
    // The first press clicks; the repeats of a key held down go to the base class, so they do not
    // click again.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// --- TEmbossedPair

namespace {

// Set on a label by TEmbossedPair and read by the factory below; it is how a shadow label is told
// from an ordinary one.
const char* const kShadowProperty = "lumarekEmbossShadow";

// The light copy of an embossed text: there for the eye only.
class TShadowAccessible : public QAccessibleWidget {
public:
    explicit TShadowAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Reported as invisible and without text, so that a screen reader reads the caption once,
        // from the dark label, and not twice.
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// Installed for the whole program, so it has to be selective: only a QLabel that carries the mark
// gets the silent interface. For everything else null lets Qt go on to its other factories.
QAccessibleInterface* ShadowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object->property(kShadowProperty).toBool()) {
        return new TShadowAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

TEmbossedPair::TEmbossedPair(QLabel* light, QLabel* dark) : light_(light), dark_(dark)
{
    // The static makes the installation happen with the first pair only, however many are created.
    static const bool installed = [] {
        QAccessible::installFactory(ShadowAccessible);
        return true;
    }();
    (void)installed;
    // Must come before the query below: the factory looks for this mark, and without it the label
    // would get an ordinary interface.
    light_->setProperty(kShadowProperty, true);
    // An interface made for the label before it was marked (while assistive
    // technology was already listening) is dropped, so the next one is ours.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(light_);
    if (existing && !dynamic_cast<TShadowAccessible*>(existing)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

// Both labels get the same text and are sized to fit it, each keeping its top-left corner, so the
// offset between them that makes the relief is preserved.
void TEmbossedPair::SetText(const QString& text)
{
    for (QLabel* label : {light_, dark_}) {
        label->setText(text);
        label->resize(label->sizeHint());
    }
}

// The dark label is the one assistive technology reads; SetText keeps the light one equal to it.
QString TEmbossedPair::Text() const { return dark_->text(); }

void TEmbossedPair::SetVisible(bool visible)
{
    light_->setVisible(visible);
    dark_->setVisible(visible);
}

} // namespace lumarek
