#pragma once

#include "card_printout.h"
#include "certificate_printer.h"
#include "controls.h"
#include "quiz.h"
#include "quiz_window.h"
#include "random_source.h"
#include "table_port.h"
#include "table_window.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QDialog;

// An answer button: a bitmap button with nothing added.
class TODP : public lumarek::TBitBtn {
    Q_OBJECT
public:
    using TBitBtn::TBitBtn;
};

// The main window: the settings panel, the question, the answer buttons, the
// gauge of the score and the STOP and DALEJ buttons. The shared main window
// drives it through its controls, by their rows in the layout table.
class TFormatka2 : public QWidget, private lumarek::ITablePort {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 702;
    static constexpr int kClientHeight = 513;

    TFormatka2(lumarek::IRandom& random, lumarek::IClock& clock, QWidget* parent = nullptr);

    // The About window that "O programie" shows.
    void SetAboutWindow(QDialog* about) { aboutWindow_ = about; }

    // The creation handler: the answer buttons, made after the layout. The
    // clicks' handlers are the shared window's (Table()).
    void FormCreate();

    // Where the certificate is printed: the system's default printer unless replaced.
    void SetPrinterLookup(lumarek::TPrinterLookup lookup)
    {
        certificatePrinter_ = lumarek::TCertificatePrinter(std::move(lookup));
    }

    // What asks where the result card is printed: the system's print dialog unless replaced.
    void SetCardPrintDialog(lumarek::TPrintDialog dialog) { cardPrinter_ = lumarek::TCardPrinter(std::move(dialog)); }

    // What shows the message boxes and what prints the certificate; the real
    // ones unless replaced.
    std::function<lumarek::TMessageResult(const QString& text, lumarek::TMessageButtons buttons)> MessageBox;
    std::function<void(const QImage& picture, const QString& name, const QString& grade, const QString& scope,
                       const QString& range)>
        CertificatePrinter;

    const lumarek::TQuiz& Quiz() const { return table_.Quiz(); }
    lumarek::TTableWindow& Table() { return table_; }
    TODP* AnswerButton(int button) const { return answerButtons_.at(static_cast<std::size_t>(button - 1)); }

private:
    // lumarek::ITablePort
    void SetText(const lumarek::layout::TControl& control, const std::string& text) override;
    void SetVisible(const lumarek::layout::TControl& control, bool visible) override;
    void SetEnabled(const lumarek::layout::TControl& control, bool enabled) override;
    void SetTop(const lumarek::layout::TControl& control, int top) override;
    void SetMarked(const lumarek::layout::TControl& control, bool marked) override;
    bool Checked(const lumarek::layout::TControl& control) const override;
    void SetChecked(const lumarek::layout::TControl& control, bool checked) override;
    int Count() const override;
    void SetCount(int value) override;
    void SetGauge(int minimum, int maximum, int progress) override;
    void PanelReach(bool reachable) override;
    lumarek::TMessageResult ShowMessage(const std::string& text, lumarek::TMessageButtons buttons) override;
    void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                          const std::string& range) override;
    void PrintCard(const lumarek::TFinishedRound& round) override;
    void ShowAbout() override;

    QWidget* Widget(const lumarek::layout::TControl& control) const;
    // Each button's click goes to the shared window by the button's row.
    void Route(QAbstractButton* button, std::size_t row);

    void CreateLayout();
    void SetTabOrder();
    // What the settings panel covers is out of assistive technology's reach while it shows.
    void CoverUnderPanel(bool panelShown);
    // Runs a handler called by a button's click.
    void Guarded(const std::function<void()>& handler);

    lumarek::TTableWindow table_;
    QDialog* aboutWindow_ = nullptr;
    lumarek::TCertificatePrinter certificatePrinter_;
    lumarek::TCardPrinter cardPrinter_;

    // Every control that has a widget, by its row in the layout table.
    std::vector<QWidget*> widgets_;
    // The embossed texts: their light copies are left out for assistive technology.
    std::vector<lumarek::TEmbossedPair> pairs_;
    lumarek::TGauge* Gauge1 = nullptr;
    lumarek::TPanel* Panel1 = nullptr;
    lumarek::TSpinEdit* SpinEdit1 = nullptr;
    std::array<TODP*, lumarek::kAnswerButtons> answerButtons_{};
};
