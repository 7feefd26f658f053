#include "formatka2_Unit.h"

#include "certificate.h"
#include "message_box.h"

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QPalette>

#include <algorithm>
#include <exception>

using namespace lumarek;

namespace {

const QColor kHatch(0xE1, 0xE3, 0xDD);
const QColor kDisc(0xEE, 0xEC, 0xDD);
const QColor kEmbossLight(0xE2, 0xDE, 0xC2);
const QColor kDarkRed(0x40, 0x00, 0x00);
const QColor kGrey(0x80, 0x80, 0x80);

constexpr int kAnswerWidth = 180;
constexpr int kAnswerHeight = 32;
constexpr int kLeftColumn = 125;
constexpr int kRightColumn = 340;

QFont Arial(int pixels, bool bold = false, bool italic = false, bool underline = false)
{
    return ClassicFont(QStringLiteral("Arial"), pixels, bold, italic, underline);
}

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A label that sizes itself to its text on one line.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& text, const QFont& font,
                  const QColor& colour)
{
    auto* label = Named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setFont(font);
    SetTextColour(label, colour);
    label->setText(text);
    label->move(left, top);
    label->resize(label->sizeHint());
    return label;
}

TShape* MakeShape(QWidget* parent, const char* name, TShape::TKind kind, const QBrush& brush, const QRect& box,
                  int corner = 0)
{
    auto* shape = Named(new TShape(parent, kind, brush, corner), name);
    shape->setGeometry(box);
    return shape;
}

TBitBtn* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& box, const QFont& font)
{
    auto* button = Named(new TBitBtn(parent, caption), name);
    button->setFont(font);
    button->setGeometry(box);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, const QRect& box)
{
    auto* box_ = Named(new QCheckBox(caption, parent), name);
    box_->setFont(Arial(16));
    SetTextColour(box_, Qt::black);
    // Styles whose box and gap are wider than the classic 13 + 4 pixels still show the whole caption.
    box_->setGeometry(box.adjusted(0, 0, std::max(0, box_->sizeHint().width() - box.width()), 0));
    return box_;
}

} // namespace

TFormatka2::TFormatka2(IRandom& random, IClock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      quiz_(*this, random, clock)
{
    setObjectName(QStringLiteral("Formatka2"));
    // Before any control is made: the fixed colours of the layout are drawn against these.
    setPalette(ClassicPalette());
    setWindowTitle(QStringLiteral("Lumarek"));
    setWindowIcon(ApplicationIcon());
    setFixedSize(kClientWidth, kClientHeight);
    PlaceOnScreen(this, QPoint(258, 119));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // The window font; only the answer buttons use it.
    setFont(ClassicFont(QStringLiteral("MS Sans Serif"), 11));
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
    MakeShape(this, "Shape8", TShape::TKind::Rectangle, HatchBrush(kHatch), QRect(0, 0, 702, 513));
    MakeShape(this, "Shape3", TShape::TKind::Circle, kDisc, QRect(412, 202, 665, 545));
    MakeShape(this, "Shape1", TShape::TKind::RoundRect, ThreeDLight(palette()), QRect(-24, 16, 713, 31), 7);
    Named(new TImage(this, KeyedPicture(QStringLiteral(":/logo.png")), QSize(82, 72)), "Image1")->move(8, 8);
    QLabel* label1 = MakeLabel(this, "Label1", 120, 24, QStringLiteral("LUMAREK"), Arial(16, true), kEmbossLight);

    Gauge1 = Named(new TGauge(this), "Gauge1");
    Gauge1->setGeometry(544, 360, 145, 145);
    Gauge1->setAccessibleName(QStringLiteral("SKUTECZNOŚĆ"));
    Gauge1->SetValues(0, quiz_.GaugeMax(), quiz_.Score());

    MakeLabel(this, "Label2", 568, 328, QStringLiteral("SKUTECZNOŚĆ"), Arial(16, true), kDarkRed);
    MakeShape(this, "Shape2", TShape::TKind::Circle, kDisc, QRect(-232, 408, 497, 345));
    QLabel* label4 = MakeLabel(this, "Label4", 118, 22, QStringLiteral("LUMAREK"), Arial(16, true), kDarkRed);
    heading_ = TEmbossedPair(label1, label4);

    const QString task = QStringLiteral("TREŚĆ ZADANIA");
    QLabel* label7 = MakeLabel(this, "Label7", 56, 104, task, Arial(16, true), kEmbossLight);
    QLabel* label8 = MakeLabel(this, "Label8", 54, 102, task, Arial(16, true), Qt::black);
    question_ = TEmbossedPair(label7, label8);

    const QString number = QStringLiteral("Numer zadania: 1");
    QLabel* label9 = MakeLabel(this, "Label9", 544, 56, number, Arial(15, true), kEmbossLight);
    QLabel* label10 = MakeLabel(this, "Label10", 542, 54, number, Arial(15, true), Qt::black);
    number_ = TEmbossedPair(label9, label10);
    number_.SetVisible(false);

    certificatePicture_ = QImage(QStringLiteral(":/certificate.png"));
    // Drawn for the paper, at a finer grain than the place it holds in the window.
    auto* image2 = Named(new TImage(this, QIcon(QPixmap::fromImage(certificatePicture_)), QSize(401, 269)), "Image2");
    image2->setGeometry(96, 8, 401, 269);
    image2->hide();

    const QFont stopFont = Arial(13, true, true);
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("STOP "), QRect(8, 480, 97, 25), stopFont);
    BitBtn3 = MakeButton(this, "BitBtn3", QStringLiteral("DALEJ "), QRect(8, 448, 97, 25), stopFont);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn3Click(); }); });
    // Under the settings panel they cannot be pressed.
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);

    Panel1 = Named(new TPanel(this), "Panel1");
    Panel1->setGeometry(8, 96, 689, 409);
    CreatePanel();
}

void TFormatka2::CreatePanel()
{
    QWidget* panel = Panel1;
    MakeShape(panel, "Shape7", TShape::TKind::RoundRect, HatchBrush(kHatch), QRect(8, 8, 487, 49), 12);
    QLabel* label3 = MakeLabel(panel, "Label3", 24, 80, QStringLiteral("Z ilu pytań ma się składać runda?"), Arial(16),
                               palette().color(QPalette::WindowText));
    label3->setAutoFillBackground(true);
    label3->setBackgroundRole(QPalette::Button);
    MakeShape(panel, "Shape4", TShape::TKind::RoundRect, ThreeDLight(palette()), QRect(8, 16, 321, 31), 7);
    const QString parameters = QStringLiteral("OKREŚL PARAMETRY");
    QLabel* label5 = MakeLabel(panel, "Label5", 24, 24, parameters, Arial(16, true), kEmbossLight);
    QLabel* label6 = MakeLabel(panel, "Label6", 22, 22, parameters, Arial(16, true), kDarkRed);
    panelHeading_ = TEmbossedPair(label5, label6);
    MakeShape(panel, "Shape5", TShape::TKind::RoundRect, HatchBrush(kHatch), QRect(440, 8, 239, 369), 59);

    struct HelpLine {
        const char* name;
        int left, top;
        const char* caption;
    };
    const auto help = [panel](const HelpLine& line, const QFont& font) {
        MakeLabel(panel, line.name, line.left, line.top, QString::fromUtf8(line.caption), font, kGrey);
    };
    static constexpr HelpLine kBeforeBevels[] = {
        {"Label15", 488, 32, "Przeczytaj  kilkakrotnie  nazwy "},
        {"Label16", 456, 48, "przedrostków oraz odpowiadające im"},
        {"Label17", 456, 64, "symbole  oraz  liczby ,  a  następnie"},
        {"Label18", 456, 80, "przeprowadź kilkakrotnie  krótki test."},
        {"Label19", 456, 96, "Jeżeli   rozwiążesz   go   na   ocenę "},
        {"Label20", 456, 112, "przynajmniej dobrą, a test będzie się"},
        {"Label22", 456, 176, "z zakresu przedrostków i wkleić ją do."},
        {"Label23", 456, 192, "swojego zeszytu z fizyki"},
    };
    for (const HelpLine& line : kBeforeBevels) help(line, Arial(13, false, true));

    for (const auto& [name, top] : {std::pair{"Bevel1", 64}, std::pair{"Bevel2", 120}, std::pair{"Bevel3", 184}}) {
        Named(new TBevel(panel), name)->setGeometry(16, top, 337, 2);
    }

    help({"Label12", 456, 160, "cenzurkę"}, Arial(13, true, true, true));
    help({"Label25", 517, 160, "potwierdzającą twoją wiedzę"}, Arial(13, false, true));
    help({"Label11", 456, 128, "składał z minimum dwudziestu zadań"}, Arial(13, false, true));
    help({"Label13", 456, 144, "będziesz   mógł   sobie   wydrukować"}, Arial(13, false, true));

    SpinEdit1 = Named(new TSpinEdit(panel), "SpinEdit1");
    SpinEdit1->setFont(Arial(16));
    SpinEdit1->setGeometry(264, 76, 49, 28);
    SpinEdit1->setAccessibleName(label3->text());
    label3->setBuddy(SpinEdit1);

    static constexpr struct {
        const char* name;
        int top, width;
        const char* caption;
    } kCheckBoxes[] = {
        {"CheckBox1", 144, 281, "Tylko najczęściej używane przedrostki"},
        {"CheckBox2", 208, 225, "Znam nazwy przedrostków"},
        {"CheckBox3", 240, 249, "Znam oznaczenia przedrostków"},
        {"CheckBox4", 272, 417, "Wiem jakie wykładniki potęg odpowiadają przedrostkom"},
        {"CheckBox5", 304, 401, "Wiem jakie liczby oznaczają dane przedrostki"},
    };
    for (std::size_t i = 0; i < checkBoxes_.size(); ++i) {
        const auto& box = kCheckBoxes[i];
        checkBoxes_[i] =
            MakeCheckBox(panel, box.name, QString::fromUtf8(box.caption), QRect(24, box.top, box.width, 17));
    }

    BitBtn1 = MakeButton(panel, "BitBtn1", QStringLiteral("  START"), QRect(24, 352, 409, 33), Arial(13));
    BitBtn1->SetGlyph(KeyedPicture(QStringLiteral(":/start.png")), QSize(17, 16));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn1Click(); }); });
    Button1 = MakeButton(panel, "Button1", QStringLiteral("O programie"), QRect(440, 352, 233, 33), Arial(13));
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
}

void TFormatka2::FormCreate()
{
    quiz_.FormCreate();
    // Made after the layout, so they lie above the panel.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        auto* button = new TODP(this, QString());
        button->setObjectName(QStringLiteral("ODP%1").arg(b));
        button->setGeometry(b <= 8 ? kLeftColumn : kRightColumn, InitialTop(b), kAnswerWidth, kAnswerHeight);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, b] { Guarded([this, b] { AnswerClick(b); }); });
        answerButtons_[static_cast<std::size_t>(b - 1)] = button;
    }
}

void TFormatka2::SetTabOrder()
{
    std::vector<QWidget*> order{SpinEdit1};
    order.insert(order.end(), checkBoxes_.begin(), checkBoxes_.end());
    order.insert(order.end(), {BitBtn1, Button1, BitBtn2, BitBtn3});
    order.insert(order.end(), answerButtons_.begin(), answerButtons_.end());
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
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

void TFormatka2::AnswerClick(int button) { quiz_.AnswerClick(button); }

int TFormatka2::QuestionCount() const { return SpinEdit1->Value(); }

bool TFormatka2::CheckBoxChecked(int number) const
{
    return checkBoxes_.at(static_cast<std::size_t>(number - 1))->isChecked();
}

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

void TFormatka2::SetGauge(int minimum, int maximum, int progress) { Gauge1->SetValues(minimum, maximum, progress); }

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
    if (CertificatePrinter) {
        CertificatePrinter(certificatePicture_, q(name), q(grade), q(scope), q(range));
    } else {
        certificatePrinter_.Print(certificatePicture_, q(name), q(grade), q(scope), q(range));
    }
}
