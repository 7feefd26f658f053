#include "formatka2_Unit.h"

#include "answer_mark.h"
#include "certificate.h"
#include "layout.h"
#include "message_box.h"

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QPalette>

#include <algorithm>
#include <exception>
#include <map>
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
      quiz_(*this, random, clock)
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

    CreateLayout();
    FormCreate();
    SetTabOrder();
    SpinEdit1->setFocus(Qt::OtherFocusReason);
}

void TFormatka2::CreateLayout()
{
    std::map<std::string_view, QLabel*> labels;
    for (const L::TControl& control : L::MainWindowControls()) {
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
                                      : KeyedPicture(QStringLiteral(":/logo.png"));
            made = Named(new TImage(parent, picture, QSize(control.Width, control.Height)), control);
            made->move(control.Left, control.Top);
            break;
        }
        case L::TKind::Label:
        case L::TKind::Link:
            made = labels[control.Name] = MakeLabel(parent, control, palette());
            break;
        case L::TKind::Gauge:
            made = Gauge1 = Named(new TGauge(parent), control);
            Gauge1->setGeometry(Box(control));
            Gauge1->SetValues(0, quiz_.GaugeMax(), quiz_.Score());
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
                button->SetGlyph(KeyedPicture(QStringLiteral(":/start.png")), QSize(17, 16));
            }
            made = button;
            break;
        }
        case L::TKind::CheckBox:
            made = MakeCheckBox(parent, control, palette());
            break;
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
        if (!control.Visible) made->hide();
        if (!control.Enabled) made->setEnabled(false);
    }

    // Each dark copy of an embossed text, with the light copy the table pairs it with.
    const auto pair = [&labels](std::string_view dark) {
        return TEmbossedPair(labels.at(L::Control(L::kMainWindow, dark).Partner), labels.at(dark));
    };
    heading_ = pair("Label4");
    question_ = pair("Label8");
    number_ = pair("Label10");
    panelHeading_ = pair("Label6");
    gaugeHeading_ = labels.at("Label2");
    Gauge1->setAccessibleName(gaugeHeading_->text());
    SpinEdit1->setAccessibleName(labels.at("Label3")->text());
    labels.at("Label3")->setBuddy(SpinEdit1);
    for (std::size_t i = 0; i < checkBoxes_.size(); ++i) {
        checkBoxes_[i] = Panel1->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i + 1));
    }

    const auto button = [this](const char* name) { return findChild<TBitBtn*>(QLatin1String(name)); };
    BitBtn1 = button("BitBtn1");
    BitBtn2 = button("BitBtn2");
    BitBtn3 = button("BitBtn3");
    Button1 = button("Button1");
    BitBtn4 = button("BitBtn4");
    BitBtn5 = button("BitBtn5");
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn3Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn4Click(); }); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn5Click(); }); });
}

void TFormatka2::FormCreate()
{
    quiz_.FormCreate();
    // Made after the layout, so they lie above the panel.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        const L::TControl& control = L::Control(L::kMainWindow, L::AnswerButtonName(b));
        auto* button = Named(new TODP(this, QString()), control);
        button->setGeometry(Box(control));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, b] { Guarded([this, b] { AnswerClick(b); }); });
        answerButtons_[static_cast<std::size_t>(b - 1)] = button;
    }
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

void TFormatka2::BitBtn1Click()
{
    // Leaving the count field brings it into range; a click need not have moved the focus.
    SpinEdit1->Correct();
    quiz_.BitBtn1Click();
}

void TFormatka2::BitBtn2Click() { quiz_.BitBtn2Click(); }

void TFormatka2::BitBtn3Click() { quiz_.BitBtn3Click(); }

void TFormatka2::Button1Click()
{
    if (aboutWindow_) aboutWindow_->exec();
}

void TFormatka2::BitBtn4Click() { quiz_.BitBtn4Click(); }

void TFormatka2::BitBtn5Click() { quiz_.BitBtn5Click(); }

void TFormatka2::AnswerClick(int button) { quiz_.AnswerClick(button); }

int TFormatka2::QuestionCount() const { return SpinEdit1->Value(); }

bool TFormatka2::CheckBoxChecked(int number) const
{
    return checkBoxes_.at(static_cast<std::size_t>(number - 1))->isChecked();
}

bool TFormatka2::CommonOnly() const { return CheckBoxChecked(1); }

bool TFormatka2::Known(TPrefixColumn column) const { return CheckBoxChecked(static_cast<int>(column) + 1); }

bool TFormatka2::ShowRightAnswer() const { return CheckBoxChecked(6); }

void TFormatka2::SetPanelVisible(bool visible)
{
    QWidget* focused = focusWidget();
    if (visible) {
        // The controls of a round are about to become unreachable: the focus
        // goes back to the start of the settings.
        Panel1->setEnabled(true);
        Panel1->show();
        if (!focused || !Panel1->isAncestorOf(focused)) SpinEdit1->setFocus(Qt::OtherFocusReason);
    } else {
        // Hiding the panel must not pass its focus on to a control of the round.
        if (focused && Panel1->isAncestorOf(focused)) setFocus(Qt::OtherFocusReason);
        Panel1->hide();
        // While a round runs nothing under the panel can be changed, by any means.
        Panel1->setEnabled(false);
    }
    BitBtn2->setEnabled(!visible);
    BitBtn3->setEnabled(!visible);
}

void TFormatka2::SetQuestionNumberText(const std::string& text) { number_.SetText(QString::fromStdString(text)); }

void TFormatka2::SetQuestionNumberVisible(bool visible) { number_.SetVisible(visible); }

void TFormatka2::SetQuestionText(const std::string& text) { question_.SetText(QString::fromStdString(text)); }

void TFormatka2::SetAnswerCaption(int button, const std::string& caption)
{
    AnswerButton(button)->setText(QString::fromStdString(caption));
}

void TFormatka2::SetAnswerVisible(int button, bool visible) { AnswerButton(button)->setVisible(visible); }

void TFormatka2::SetAnswerTop(int button, int top)
{
    TODP* b = AnswerButton(button);
    b->move(b->x(), top);
}

void TFormatka2::SetAnswerMarked(int button, bool marked) { SetAnswerMark(AnswerButton(button), marked); }

void TFormatka2::SetGauge(int minimum, int maximum, int progress) { Gauge1->SetValues(minimum, maximum, progress); }

void TFormatka2::SetGaugeVisible(bool visible)
{
    Gauge1->setVisible(visible);
    gaugeHeading_->setVisible(visible);
}

void TFormatka2::SetPracticeEnabled(bool enabled) { BitBtn4->setEnabled(enabled); }

void TFormatka2::SetCardEnabled(bool enabled) { BitBtn5->setEnabled(enabled); }

void TFormatka2::PrintCard(const TFinishedRound& round) { cardPrinter_.Print(round, this); }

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
