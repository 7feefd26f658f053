#pragma once

#include "card_printout.h"
#include "certificate.h"
#include "controls.h"
#include "quiz.h"
#include "quiz_window.h"
#include "random_source.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>

class QDialog;

// An answer button: a bitmap button with nothing added.
class TODP : public lumarek::TBitBtn {
    Q_OBJECT
public:
    using TBitBtn::TBitBtn;
};

// The main window: the settings panel, the question, the answer buttons, the
// gauge of the score and the STOP and DALEJ buttons.
class TFormatka2 : public QWidget, public lumarek::IQuizWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 702;
    static constexpr int kClientHeight = 513;

    TFormatka2(lumarek::IRandom& random, lumarek::IClock& clock, QWidget* parent = nullptr);

    // The About window that "O programie" shows.
    void SetAboutWindow(QDialog* about) { aboutWindow_ = about; }

    // Handlers.
    void FormCreate();
    void BitBtn1Click(); // START
    void BitBtn2Click(); // STOP
    void BitBtn3Click(); // DALEJ
    void Button1Click(); // O programie
    void BitBtn4Click(); // Powtórka błędów
    void BitBtn5Click(); // Karta wyniku
    void AnswerClick(int button);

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

    const lumarek::TQuiz& Quiz() const { return quiz_; }
    TODP* AnswerButton(int button) const { return answerButtons_.at(static_cast<std::size_t>(button - 1)); }

    // lumarek::IQuizWindow
    int QuestionCount() const override;
    bool CommonOnly() const override;
    bool Known(lumarek::TPrefixColumn column) const override;
    bool ShowRightAnswer() const override;
    bool CheckBoxChecked(int number) const;
    void SetPanelVisible(bool visible) override;
    void SetQuestionNumberText(const std::string& text) override;
    void SetQuestionNumberVisible(bool visible) override;
    void SetQuestionText(const std::string& text) override;
    void SetAnswerCaption(int button, const std::string& caption) override;
    void SetAnswerVisible(int button, bool visible) override;
    void SetAnswerTop(int button, int top) override;
    void SetAnswerMarked(int button, bool marked) override;
    void SetGauge(int minimum, int maximum, int progress) override;
    void SetGaugeVisible(bool visible) override;
    void SetPracticeEnabled(bool enabled) override;
    void SetCardEnabled(bool enabled) override;
    void PrintCard(const lumarek::TFinishedRound& round) override;
    lumarek::TMessageResult ShowMessage(const std::string& text, lumarek::TMessageButtons buttons) override;
    void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                          const std::string& range) override;

private:
    void CreateLayout();
    void CreatePanel();
    void SetTabOrder();
    // Runs a handler called by a button's click.
    void Guarded(const std::function<void()>& handler);

    lumarek::TQuiz quiz_;
    QDialog* aboutWindow_ = nullptr;
    lumarek::TCertificatePrinter certificatePrinter_;
    lumarek::TCardPrinter cardPrinter_;

    lumarek::TEmbossedPair heading_;      // Label1 under Label4
    lumarek::TEmbossedPair question_;     // Label7 under Label8
    lumarek::TEmbossedPair number_;       // Label9 under Label10
    lumarek::TEmbossedPair panelHeading_; // Label5 under Label6

    lumarek::TGauge* Gauge1 = nullptr;
    lumarek::TBitBtn* BitBtn1 = nullptr;
    lumarek::TBitBtn* BitBtn2 = nullptr;
    lumarek::TBitBtn* BitBtn3 = nullptr;
    lumarek::TBitBtn* Button1 = nullptr;
    lumarek::TBitBtn* BitBtn4 = nullptr;
    lumarek::TBitBtn* BitBtn5 = nullptr;
    QLabel* gaugeHeading_ = nullptr; // Label2
    lumarek::TPanel* Panel1 = nullptr;
    lumarek::TSpinEdit* SpinEdit1 = nullptr;
    std::array<QCheckBox*, 6> checkBoxes_{};
    std::array<TODP*, lumarek::kAnswerButtons> answerButtons_{};
};
