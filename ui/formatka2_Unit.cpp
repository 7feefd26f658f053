#include "formatka2_Unit.h"

#include "accessibility.h"
#include "answer_mark.h"
#include "certificate.h"
#include "layout.h"
#include "message_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QPalette>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace lumarek;

namespace {

namespace L = lumarek::layout;

template <typename T>
T* Named(T* widget, const L::TControl& control)
{
    widget->setObjectName(LayoutText(control.Name));
    return widget;
}

QString Text(const L::TControl& control) { return QString::fromStdString(control.Text); }

const char* const kCoveredProperty = "lumarekCovered";

// The main window as assistive technology knows it: its children, less what the
// settings panel covers while it shows.
class TMainWindowAccessible : public QAccessibleWidget {
public:
    explicit TMainWindowAccessible(TFormatka2* window) : QAccessibleWidget(window, QAccessible::Client) {}
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> reached;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->property(kCoveredProperty).toBool()) reached.append(child);
        }
        return reached;
    }
};

QRect Box(const L::TControl& control) { return {control.Left, control.Top, control.Width, control.Height}; }

// A label that sizes itself to its text on one line.
QLabel* MakeLabel(QWidget* parent, const L::TControl& control, const QPalette& palette)
{
    auto* label = Named(new QLabel(parent), control);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setFont(LayoutFont(control.Font));
    SetTextColour(label, LayoutColour(control.Colour, palette));
    label->setText(Text(control));
    label->move(control.Left, control.Top);
    label->resize(label->sizeHint());
    if (control.Opaque) {
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Button);
    }
    return label;
}

TShape* MakeShape(QWidget* parent, const L::TControl& control, const QPalette& palette)
{
    const TShape::TKind kind = control.Kind == L::TKind::Circle      ? TShape::TKind::Circle
                               : control.Kind == L::TKind::RoundRect ? TShape::TKind::RoundRect
                                                                     : TShape::TKind::Rectangle;
    const QColor colour = LayoutColour(control.Colour, palette);
    const QBrush brush = control.Fill == L::TFill::CrossHatch ? HatchBrush(colour) : QBrush(colour);
    auto* shape = Named(new TShape(parent, kind, brush, control.Corner), control);
    shape->setGeometry(Box(control));
    return shape;
}

TBitBtn* MakeButton(QWidget* parent, const L::TControl& control)
{
    auto* button = Named(new TBitBtn(parent, Text(control)), control);
    button->setFont(LayoutFont(control.Font));
    button->setGeometry(Box(control));
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const L::TControl& control, const QPalette& palette)
{
    auto* box = Named(new QCheckBox(Text(control), parent), control);
    box->setFont(LayoutFont(control.Font));
    SetTextColour(box, LayoutColour(control.Colour, palette));
    // Styles whose box and gap are wider than the classic 13 + 4 pixels still show the whole caption.
    box->setGeometry(Box(control).adjusted(0, 0, std::max(0, box->sizeHint().width() - control.Width), 0));
    return box;
}

} // namespace

TFormatka2::TFormatka2(IRandom& random, IClock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      table_(*this, random, clock)
{
    const L::TWindow& layout = L::MainWindow();
    setObjectName(LayoutText(layout.Name));
    // Before any control is made: the fixed colours of the layout are drawn against these.
    setPalette(ClassicPalette());
    setWindowTitle(LayoutText(layout.Caption));
    setWindowIcon(ApplicationIcon());
    setFixedSize(layout.ClientWidth, layout.ClientHeight);
    PlaceOnScreen(this, QPoint(layout.Left, layout.Top));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // The window font; only the answer buttons use it.
    setFont(LayoutFont(layout.Font));
    // The window takes the focus when START hides the panel, but neither Tab nor a
    // click gives it the focus: a click on the background, a label, a shape or the
    // panel leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);

    InstallAccessibleInterface<TFormatka2, TMainWindowAccessible>();
    // An interface made for the window before (while assistive technology was
    // already listening) is dropped, so the next one is ours.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(this);
    if (existing && !dynamic_cast<TMainWindowAccessible*>(existing)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
    CreateLayout();
    FormCreate();
    SetTabOrder();
    SpinEdit1->setFocus(Qt::OtherFocusReason);
}

void TFormatka2::CreateLayout()
{
    const auto controls = L::MainWindowControls();
    widgets_.assign(controls.size(), nullptr);
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const L::TControl& control = controls[row];
        QWidget* parent = control.Parent == L::kPanel ? static_cast<QWidget*>(Panel1) : this;
        QWidget* made = nullptr;
        switch (control.Kind) {
        case L::TKind::Rectangle:
        case L::TKind::Circle:
        case L::TKind::RoundRect:
            made = MakeShape(parent, control, palette());
            break;
        case L::TKind::Picture: {
            // The certificate's picture is drawn for the paper, at a finer grain
            // than the place it holds in the window; it stays undecoded there.
            const QIcon picture = control.Picture == L::TPicture::Certificate
                                      ? CertificatePictureIcon(QSize(control.Width, control.Height))
                                      : Picture(QStringLiteral(":/logo.png"));
            made = Named(new TImage(parent, picture, QSize(control.Width, control.Height)), control);
            made->move(control.Left, control.Top);
            break;
        }
        case L::TKind::Label:
        case L::TKind::Link:
            made = MakeLabel(parent, control, palette());
            break;
        case L::TKind::Gauge:
            made = Gauge1 = Named(new TGauge(parent), control);
            Gauge1->setGeometry(Box(control));
            break;
        case L::TKind::Bevel:
            made = Named(new TBevel(parent), control);
            made->setGeometry(Box(control));
            break;
        case L::TKind::Panel:
            made = Panel1 = Named(new TPanel(parent), control);
            Panel1->setGeometry(Box(control));
            break;
        case L::TKind::Button:
        case L::TKind::PictureButton: {
            TBitBtn* button = MakeButton(parent, control);
            if (control.Picture == L::TPicture::Start) {
                button->SetGlyph(Picture(QStringLiteral(":/start.png")), QSize(17, 16));
            }
            Route(button, row);
            made = button;
            break;
        }
        case L::TKind::CheckBox: {
            // A box's click reaches the shared window, which answers the ones it handles.
            QCheckBox* box = MakeCheckBox(parent, control, palette());
            Route(box, row);
            made = box;
            break;
        }
        case L::TKind::SpinEdit:
            made = SpinEdit1 = Named(new TSpinEdit(parent), control);
            SpinEdit1->setFont(LayoutFont(control.Font));
            SpinEdit1->setGeometry(Box(control));
            break;
        case L::TKind::AnswerButton:
            // Made at run time, by FormCreate.
            break;
        }
        if (!made) continue;
        widgets_[row] = made;
        if (!control.Visible) made->hide();
        if (!control.Enabled) made->setEnabled(false);
    }

    const auto label = [this](std::string_view name) {
        return static_cast<QLabel*>(Widget(L::Control(L::kMainWindow, name)));
    };
    for (const L::TControl& control : controls) {
        // Each dark copy of an embossed text, with the light copy the table pairs it with.
        if (control.Emboss == L::TEmboss::Dark) pairs_.emplace_back(label(control.Partner), label(control.Name));
    }
    CoverUnderPanel(L::Control(L::kMainWindow, L::kPanel).Visible);
    Gauge1->setAccessibleName(label(L::NamedBy("Gauge1"))->text());
    QLabel* countName = label(L::NamedBy("SpinEdit1"));
    SpinEdit1->setAccessibleName(countName->text());
    countName->setBuddy(SpinEdit1);
}

void TFormatka2::FormCreate()
{
    // Made after the layout, so they lie above the panel.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        const L::TControl& control = L::Control(L::kMainWindow, L::AnswerButtonName(b));
        auto* button = Named(new TODP(this, QString()), control);
        button->setGeometry(Box(control));
        button->hide();
        const std::size_t row = L::MainWindowRow(control);
        Route(button, row);
        widgets_[row] = answerButtons_[static_cast<std::size_t>(b - 1)] = button;
    }
    table_.FormCreate();
}

void TFormatka2::Route(QAbstractButton* button, std::size_t row)
{
    connect(button, &QAbstractButton::clicked, this, [this, row] { Guarded([this, row] { table_.Click(row); }); });
}

void TFormatka2::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (const std::string_view name : L::TabOrder(L::MainWindowControls())) {
        auto* widget = findChild<QWidget*>(LayoutText(name));
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
}

void TFormatka2::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        // The button's own code is still on the stack and must finish undisturbed;
        // the error is raised again from a call of its own, queued on this window,
        // and so reaches the application's error report straight away.
        QMetaObject::invokeMethod(
            this, [error = std::current_exception()] { std::rethrow_exception(error); }, Qt::QueuedConnection);
    }
}

// --- The controls, for the shared window

QWidget* TFormatka2::Widget(const L::TControl& control) const
{
    QWidget* widget = widgets_.at(L::MainWindowRow(control));
    if (!widget) throw std::out_of_range("no widget for " + std::string(control.Name));
    return widget;
}

void TFormatka2::SetText(const L::TControl& control, const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    QWidget* widget = Widget(control);
    if (control.Kind == L::TKind::Label || control.Kind == L::TKind::Link) {
        auto* label = static_cast<QLabel*>(widget);
        label->setText(caption);
        label->resize(label->sizeHint());
    } else {
        static_cast<QAbstractButton*>(widget)->setText(caption);
    }
}

void TFormatka2::SetVisible(const L::TControl& control, bool visible)
{
    Widget(control)->setVisible(visible);
    if (control.Kind == L::TKind::Panel) CoverUnderPanel(visible);
}

void TFormatka2::CoverUnderPanel(bool panelShown)
{
    const auto controls = L::MainWindowControls();
    for (std::size_t row = 0; row < controls.size(); ++row) {
        if (widgets_[row] && L::CoveredByPanel(controls[row])) {
            widgets_[row]->setProperty(kCoveredProperty, panelShown);
        }
    }
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void TFormatka2::SetEnabled(const L::TControl& control, bool enabled) { Widget(control)->setEnabled(enabled); }

void TFormatka2::SetTop(const L::TControl& control, int top)
{
    QWidget* widget = Widget(control);
    widget->move(widget->x(), top);
}

void TFormatka2::SetMarked(const L::TControl& control, bool marked)
{
    SetAnswerMark(static_cast<QPushButton*>(Widget(control)), marked);
}

bool TFormatka2::Checked(const L::TControl& control) const
{
    return static_cast<QAbstractButton*>(Widget(control))->isChecked();
}

void TFormatka2::SetChecked(const L::TControl& control, bool checked)
{
    static_cast<QAbstractButton*>(Widget(control))->setChecked(checked);
}

int TFormatka2::Count() const { return SpinEdit1->Value(); }

void TFormatka2::SetCount(int value)
{
    if (SpinEdit1->text() != QString::number(value)) SpinEdit1->SetValue(value);
}

void TFormatka2::SetGauge(int minimum, int maximum, int progress) { Gauge1->SetValues(minimum, maximum, progress); }

void TFormatka2::PanelReach(bool reachable)
{
    QWidget* focused = focusWidget();
    const bool focusOnPanel = focused && Panel1->isAncestorOf(focused);
    if (reachable) {
        Panel1->setEnabled(true);
        // The controls of a round are out of reach now: the focus goes back to
        // the start of the settings.
        if (!focusOnPanel) SpinEdit1->setFocus(Qt::OtherFocusReason);
    } else {
        // Hiding the panel must not pass its focus on to a control of the round.
        if (focusOnPanel) setFocus(Qt::OtherFocusReason);
        // While a round runs nothing under the panel can be changed, by any means.
        Panel1->setEnabled(false);
    }
}

TMessageResult TFormatka2::ShowMessage(const std::string& text, TMessageButtons buttons)
{
    const QString message = QString::fromStdString(text);
    if (MessageBox) return MessageBox(message, buttons);
    return ShowMessageBox(this, message, buttons);
}

void TFormatka2::PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                                  const std::string& range)
{
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // Decoded for this certificate only, and let go once it is printed.
    const QImage picture = lumarek::CertificatePicture();
    if (CertificatePrinter) {
        CertificatePrinter(picture, q(name), q(grade), q(scope), q(range));
    } else {
        certificatePrinter_.Print(picture, q(name), q(grade), q(scope), q(range));
    }
}

void TFormatka2::PrintCard(const TFinishedRound& round) { cardPrinter_.Print(round, this); }

void TFormatka2::ShowAbout()
{
    if (aboutWindow_) aboutWindow_->exec();
}
