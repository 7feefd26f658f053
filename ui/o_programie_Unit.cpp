#include "o_programie_Unit.h"

#include "about_config.h"
#include "accessibility.h"
#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

using namespace lumarek;

namespace lumarek {

TAboutConfig BuildAboutConfig()
{
    return {QString::fromUtf8(about_config::kAuthor), QString::fromUtf8(about_config::kMakerLine),
            QString::fromUtf8(about_config::kWebsite), QString::fromUtf8(about_config::kEmail),
            QString::fromUtf8(about_config::kMailSubject)};
}

QString WebsiteCaption(const QString& website)
{
    const qsizetype scheme = website.indexOf(QLatin1String("://"));
    return scheme >= 0 ? website.mid(scheme + 3) : website;
}

QUrl MailUrl(const QString& email, const QString& subject)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(email);
    // Everything but the unreserved characters is percent-encoded, so "&", "=",
    // "#", "?" and "+" stay part of the subject.
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)), QUrl::StrictMode);
    return url;
}

namespace {

// A link label as assistive technology sees it: a link named by its text, with
// a press action that follows it.
class TLinkLabelAccessible : public QAccessibleWidget {
public:
    explicit TLinkLabelAccessible(TLinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) Label()->Click();
    }

private:
    TLinkLabel* Label() const { return static_cast<TLinkLabel*>(widget()); }
};

} // namespace

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent)
{
    InstallAccessibleInterface<TLinkLabel, TLinkLabelAccessible>();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

} // namespace lumarek

namespace {

const QColor kNavy(0x00, 0x00, 0x80);

QFont Font(const char* family, int pixels, bool bold = false, bool underline = false)
{
    return ClassicFont(QString::fromLatin1(family), pixels, bold, false, underline);
}

template <typename T>
T* Place(T* label, const char* name, const QRect& box, const QString& text, const QFont& font)
{
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(text);
    // Labels grow to fit their text, within the window.
    const int room = TFO_programie::kClientWidth - box.left();
    label->setGeometry(box.left(), box.top(), std::min(room, std::max(box.width(), label->sizeHint().width())),
                       box.height());
    // Opaque, in the window's button-face colour.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

// Underlined navy text on a transparent background under a hand cursor.
void MakeLink(TLinkLabel* label)
{
    SetTextColour(label, kNavy);
    label->setAutoFillBackground(false);
    label->setCursor(Qt::PointingHandCursor);
}

} // namespace

TFO_programie::TFO_programie(QWidget* parent, const TAboutConfig& config)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      OpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }), config_(config)
{
    setObjectName(QStringLiteral("FO_programie"));
    // The navy texts are meant for the classic light face, whatever the desktop's colours.
    setPalette(ClassicPalette());
    setWindowTitle(QStringLiteral("O programie"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    PlaceOnScreen(this, QPoint(443, 183));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(Font("MS Sans Serif", 11));

    Label13 = Place(new QLabel(this), "Label13", QRect(8, 8, 170, 20), QStringLiteral("Lumarek"),
                    Font("MS Sans Serif", 16, true));
    SetTextColour(Label13, kNavy);
    Label2 =
        Place(new QLabel(this), "Label2", QRect(8, 32, 34, 16), QStringLiteral("Autor:"), Font("MS Sans Serif", 13));
    Label6 = Place(new QLabel(this), "Label6", QRect(48, 32, 115, 16), config_.Author + QLatin1Char(','),
                   Font("MS Sans Serif", 13));
    Label1 = Place(new QLabel(this), "Label1", QRect(8, 56, 235, 16), config_.MakerLine, Font("Arial", 13, true));
    Label15 = Place(new QLabel(this), "Label15", QRect(8, 80, 121, 16), QStringLiteral("Wersja produktu: 2.0"),
                    Font("MS Sans Serif", 13));
    Label16 = Place(new QLabel(this), "Label16", QRect(8, 96, 117, 16), QStringLiteral("Rok produkcji: 2003"),
                    Font("MS Sans Serif", 13));
    Label5 = Place(new TLinkLabel(this), "Label5", QRect(8, 120, 119, 16), WebsiteCaption(config_.Website),
                   Font("MS Sans Serif", 13, false, true));
    MakeLink(Label5);
    Label17 = Place(new TLinkLabel(this), "Label17", QRect(8, 136, 143, 16), config_.Email,
                    Font("MS Sans Serif", 13, false, true));
    MakeLink(Label17);
    connect(Label5, &TLinkLabel::clicked, this, &TFO_programie::L);
    connect(Label17, &TLinkLabel::clicked, this, &TFO_programie::Label17Click);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(Font("Arial", 13));
    Button1->setGeometry(168, 128, 97, 25);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFO_programie::Button1Click);
    // The only control that takes the focus.
    for (QLabel* label : findChildren<QLabel*>()) label->setFocusPolicy(Qt::NoFocus);
    Button1->setFocus(Qt::OtherFocusReason);
}

void TFO_programie::L() { OpenUrl(QUrl(config_.Website)); }

void TFO_programie::Label17Click() { OpenUrl(MailUrl(config_.Email, config_.MailSubject)); }

void TFO_programie::Button1Click() { accept(); }

void TFO_programie::keyPressEvent(QKeyEvent* event)
{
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
    event->accept();
}
