// The round summary's keys in the real message box: Enter takes OK, Esc takes
// Cancel where the certificate is offered, and only OK prints it.

#include "fake_printers.h"
#include "parity_cases.h"
#include "window_support.h"

#include <QFile>
#include <QTemporaryDir>

namespace lumarek::testing {
namespace {

// Presses a key in the first modal message box that opens, as the pupil would:
// on the control that has the focus in it.
class TKeyPresser {
public:
    explicit TKeyPresser(Qt::Key key) : key_(key)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Press(); });
        timer_.start();
    }
    QStringList buttons; // the captions of the box's buttons
    int boxes = 0;

private:
    void Press()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == last_) return;
        last_ = box;
        ++boxes;
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, key_);
    }

    Qt::Key key_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

class SummaryKeys : public WindowTest, public ::testing::WithParamInterface<parity::TSummaryKeyCase> {};

TEST_P(SummaryKeys, OnlyOkPrintsTheCertificateAndTheNextRoundBegins)
{
    const parity::TSummaryKeyCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TFakePrinters printers;
    printers.defaultName = QStringLiteral("Sekretariat");
    printers.files = {{QStringLiteral("Sekretariat"), dir.filePath(QStringLiteral("sekretariat.pdf"))}};
    window.SetPrinterLookup(printers.Lookup());
    window.MessageBox = nullptr; // the real box
    Find<TSpinEdit>("SpinEdit1")->SetValue(c.count);
    Click("BitBtn1");
    for (int q = 1; q < c.count; ++q) Click(window.AnswerButton(q <= c.correct ? RightButton() : WrongButton()));

    TKeyPresser presser(c.key == parity::TSummaryKey::Enter ? Qt::Key_Return : Qt::Key_Escape);
    Click(window.AnswerButton(c.count <= c.correct ? RightButton() : WrongButton()));
    EXPECT_EQ(presser.boxes, 1);
    const bool offered = c.correct * 100 / c.count >= 81;
    EXPECT_EQ(presser.buttons, offered ? (QStringList{QStringLiteral("OK"), QStringLiteral("Anuluj")})
                                       : QStringList{QStringLiteral("OK")});
    EXPECT_EQ(QFile::exists(printers.files[QStringLiteral("Sekretariat")]), c.prints);
    EXPECT_EQ(printers.opened.size(), c.prints ? 1u : 0u);
    // The box has gone and the next round has begun.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
    EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SummaryKeys, ::testing::ValuesIn(parity::kSummaryKeyCases));

} // namespace
} // namespace lumarek::testing
