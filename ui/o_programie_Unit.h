#pragma once

#include "layout.h"
#include "link_label.h"

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QUrl>

#include <functional>

class QPushButton;

// The About window: the program's name, version and year, its author and maker,
// and links to the maker's web site and e-mail address.
class TFO_programie : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 281;
    static constexpr int kClientHeight = 179;

    // texts: what the window names and where its links lead; those this
    // deployment was configured with unless given.
    explicit TFO_programie(QWidget* parent = nullptr,
                           const lumarek::layout::TAboutTexts& texts = lumarek::layout::AboutTexts());

    // Handlers.
    void L();            // Label5: the web site
    void Label17Click(); // the e-mail address
    void Button1Click(); // OK

    // What opens an address with the desktop's default program; the desktop's
    // own unless replaced. Its result is not looked at.
    std::function<bool(const QUrl&)> OpenUrl;

    // Esc does not close the window; only OK and the close box do.
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    lumarek::layout::TAboutTexts texts_;
    QLabel* Label13 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    lumarek::TLinkLabel* Label5 = nullptr;
    lumarek::TLinkLabel* Label17 = nullptr;
    QPushButton* Button1 = nullptr;
};
