/*
 * Builds the About window from the rows of a layout table, with the deployment's configured texts
 * replacing some of the captions. The constructor sets the window up first, makes a widget for
 * each label, link or button row, then finds the labels again by object name and connects the
 * clicks. Both links open through OpenUrl. The button and the close box accept the dialog, while
 * Escape does nothing.
 */
#include "o_programie_Unit.h"

#include "fonts.h"
#include "layout.h"
#include "palette.h"
#include "placement.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

using namespace lumarek;

namespace {

namespace L = lumarek::layout;

// Serves plain labels and links alike and returns the same pointer, so the caller can go on
// setting it up. The font and text must be set before the geometry, because sizeHint depends on
// both.
template <typename T>
T* Place(T* label, const L::TControl& control, const QString& text)
{
    label->setObjectName(LayoutText(control.Name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(LayoutFont(control.Font));
    label->setText(text);
    // Labels grow to fit their text, within the window.
    const int room = L::AboutWindow().ClientWidth - control.Left;
    // The width is the larger of the layout's and the text's, cut at the window's right edge. With
    // a client width of 300, Left 200 and Width 80, a text needing 90 gets 90 and one needing 150
    // gets 100.
    label->setGeometry(control.Left, control.Top, std::min(room, std::max(control.Width, label->sizeHint().width())),
                       control.Height);
    // Opaque, in the window's button-face colour.
    label->setAutoFillBackground(control.Opaque);
    label->setBackgroundRole(QPalette::Button);
    label->setForegroundRole(QPalette::WindowText);
    // Rows that name a system colour keep the palette's WindowText role set above.
    if (control.Colour.System == L::TSystemColour::None)
        SetTextColour(label, LayoutColour(control.Colour, label->palette()));
    return label;
}

} // namespace

TFO_programie::TFO_programie(QWidget* parent, const L::TAboutTexts& texts)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      OpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }), texts_(texts)
{
    const L::TWindow& layout = L::AboutWindow();
    setObjectName(LayoutText(layout.Name));
    // The navy texts are meant for the classic light face, whatever the desktop's colours.
    setPalette(ClassicPalette());
    setWindowTitle(LayoutText(layout.Caption));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setFixedSize(layout.ClientWidth, layout.ClientHeight);
    PlaceOnScreen(this, QPoint(layout.Left, layout.Top));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(LayoutFont(layout.Font));

    // The texts this deployment configured; the others are the layout's own.
    const std::map<std::string_view, std::string> configured{
        {"Label6", texts_.Author + ","},
        {"Label1", texts_.MakerLine},
        {"Label5", L::WebsiteCaption(texts_.Website)},
        {"Label17", texts_.Email},
    };
    for (const L::TControl& control : L::AboutWindowControls()) {
        const auto own = configured.find(control.Name);
        // A configured text wins over the layout's; the lookup goes by the row's name.
        const QString text = QString::fromStdString(own != configured.end() ? own->second : control.Text);
        switch (control.Kind) {
        case L::TKind::Label:
            Place(new QLabel(this), control, text);
            break;
        case L::TKind::Link: {
            // Underlined navy text on a transparent background under a hand cursor.
            auto* link = Place(new TLinkLabel(this), control, text);
            link->setCursor(Qt::PointingHandCursor);
            break;
        }
        case L::TKind::Button:
            Button1 = new QPushButton(text, this);
            Button1->setObjectName(LayoutText(control.Name));
            Button1->setFont(LayoutFont(control.Font));
            Button1->setGeometry(control.Left, control.Top, control.Width, control.Height);
            break;
        // Rows of other kinds get no widget.
        default:
            break;
        }
    }
    // Relies on the object names given in Place, so renaming a row in the table leaves its pointer
    // null. Label5 and Label17 must also be Link rows, or the search for a TLinkLabel finds
    // nothing to connect.
    const auto label = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    Label13 = label("Label13");
    Label2 = label("Label2");
    Label6 = label("Label6");
    Label1 = label("Label1");
    Label15 = label("Label15");
    Label16 = label("Label16");
    Label5 = findChild<TLinkLabel*>(QStringLiteral("Label5"));
    Label17 = findChild<TLinkLabel*>(QStringLiteral("Label17"));
    connect(Label5, &TLinkLabel::clicked, this, &TFO_programie::L);
    connect(Label17, &TLinkLabel::clicked, this, &TFO_programie::Label17Click);

    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFO_programie::Button1Click);
    // The only control that takes the focus.
    for (QLabel* each : findChildren<QLabel*>()) each->setFocusPolicy(Qt::NoFocus);
    Button1->setFocus(Qt::OtherFocusReason);
}

// The method shares its name with the namespace alias L. Before :: the compiler considers only
// namespaces and types, so L:: in the other methods still means the layout.
void TFO_programie::L() { OpenUrl(QUrl(QString::fromStdString(texts_.Website))); }

void TFO_programie::Label17Click()
{
    const std::string address = L::MailAddress(texts_.Email, texts_.MailSubject);
    // The address is parsed as already percent-encoded text, and StrictMode turns a malformed one
    // into an invalid URL instead of repairing it.
    OpenUrl(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
}

void TFO_programie::Button1Click() { accept(); }

void TFO_programie::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject the dialog on Escape; accepting the event here without calling the base
    // keeps the window open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFO_programie::closeEvent(QCloseEvent* event)
{
    // The close box does what OK does.
    accept();
    // The base handler is not called, since it would reject; the result stays Accepted.
    event->accept();
}
