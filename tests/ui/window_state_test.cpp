// The main window through real clicks and keys: its start-up state, rounds,
// STOP, the keyboard, the answer buttons' places and what assistive technology sees.

#include "fake_printers.h"
#include "message_box.h"
#include "parity_cases.h"
#include "pdf_read_back.h"
#include "window_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <optional>
#include <set>

namespace lumarek::testing {
namespace {

// Drives the main window with clicks, keys and accessibility actions, and reads the outcome back
// from its widgets. The usual path is to tick settings, press BitBtn1, answer the questions
// through RightButton or WrongButton, and leave with BitBtn2. A finished round starts the next one
// at once, so a test that needs the settings again has to press BitBtn2 first. Message boxes are
// recorded in messages and answered with the value of answer; a test that sets MessageBox to null
// gets the real box, and needs a TBoxAnswerer alive to press its button.
TEST_F(WindowTest, StartsWithTheSettingsPanelOverTheRoundControls)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lumarek"));
    EXPECT_EQ(window.size(), QSize(702, 513));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint)); // a thin dialog frame on Windows
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Find<QAbstractSpinBox>("SpinEdit1")->text(), QStringLiteral("10"));
    for (int box = 1; box <= 5; ++box) {
        // The byte array is kept in a variable because Find takes a bare character pointer, which
        // must stay valid during the call.
        const QByteArray name = QStringLiteral("CheckBox%1").arg(box).toLatin1();
        EXPECT_FALSE(Find<QAbstractButton>(name.constData())->isChecked()) << box;
    }

    // These are the values before any round. A started round puts its number of questions in as
    // the maximum, so 56 and 22 also serve to show that no round has begun.
    const auto* gauge = Find<TGauge>("Gauge1");
    EXPECT_EQ(gauge->Minimum(), 0);
    EXPECT_EQ(gauge->Maximum(), 56);
    EXPECT_EQ(gauge->Progress(), 22);

    // The gauge, its caption, the question and STOP and DALEJ lie under the panel;
    // the buttons cannot be pressed there.
    const QRect panel = Find("Panel1")->geometry();
    // The whole rectangle of the control must lie inside the panel, or a strip of it would show
    // beside the settings.
    for (const char* name : {"Gauge1", "Label2", "Label7", "Label8", "BitBtn2", "BitBtn3"}) {
        EXPECT_TRUE(panel.contains(Find(name)->geometry())) << name;
    }
    EXPECT_FALSE(Find("BitBtn2")->isEnabled());
    EXPECT_FALSE(Find("BitBtn3")->isEnabled());
    EXPECT_FALSE(Find("Label9")->isVisible());
    EXPECT_FALSE(Find("Label10")->isVisible());
    EXPECT_EQ(VisibleAnswers(), 0);
    EXPECT_EQ(FocusName(), QStringLiteral("SpinEdit1"));
}

TEST_F(WindowTest, ControlsHaveTheirPlacesAndExactTexts)
{
    {
        // The window's place as given, before it is shown and fitted to the screen.
        TFormatka2 unshown{random, clock};
        EXPECT_EQ(unshown.pos(), QPoint(258, 119));
    }
    // An entry with {} for its size holds QSize's default of -1 by -1, which isValid refuses; that
    // marks a label sized by its text. {337, 0} is valid, as zero is allowed, and goes to the
    // branch that checks the width alone.
    struct Case {
        const char* name;
        QPoint topLeft; // in the window; the panel's controls at 8, 96 plus their place on it
        QSize size;     // none: a label as wide as its text; height 0: only the width is given
        const char* text;
    };
    // Places are compared as given, even where a control runs out of the window: Shape3 starts at
    // x 412 and is 665 wide, so it would reach 1077 in a window of 702. Shapes with a negative x
    // begin left of the edge.
    const Case cases[] = {
        {"Shape8", {0, 0}, {702, 513}, nullptr},
        {"Shape3", {412, 202}, {665, 545}, nullptr},
        {"Shape1", {-24, 16}, {713, 31}, nullptr},
        {"Image1", {8, 8}, {82, 72}, nullptr},
        {"Label1", {120, 24}, {}, "LUMAREK"},
        {"Gauge1", {544, 360}, {145, 145}, nullptr},
        {"Label2", {568, 328}, {}, "SKUTECZNOŚĆ"},
        {"Shape2", {-232, 408}, {497, 345}, nullptr},
        {"Label4", {118, 22}, {}, "LUMAREK"},
        {"Label7", {56, 104}, {}, "TREŚĆ ZADANIA"},
        {"Label8", {54, 102}, {}, "TREŚĆ ZADANIA"},
        {"Label9", {544, 56}, {}, "Numer zadania: 1"},
        {"Label10", {542, 54}, {}, "Numer zadania: 1"},
        {"Image2", {96, 8}, {401, 269}, nullptr},
        {"BitBtn2", {8, 480}, {97, 25}, "STOP "},
        {"BitBtn3", {8, 448}, {97, 25}, "DALEJ "},
        {"Panel1", {8, 96}, {689, 409}, nullptr},
        // On the panel.
        {"Shape7", {8 + 8, 96 + 8}, {487, 49}, nullptr},
        {"Label3", {8 + 24, 96 + 80}, {}, "Z ilu pytań ma się składać runda?"},
        {"Shape4", {8 + 8, 96 + 16}, {321, 31}, nullptr},
        {"Label5", {8 + 24, 96 + 24}, {}, "OKREŚL PARAMETRY"},
        {"Label6", {8 + 22, 96 + 22}, {}, "OKREŚL PARAMETRY"},
        {"Shape5", {8 + 440, 96 + 8}, {239, 369}, nullptr},
        {"Label15", {8 + 488, 96 + 32}, {}, "Przeczytaj  kilkakrotnie  nazwy "},
        {"Label16", {8 + 456, 96 + 48}, {}, "przedrostków oraz odpowiadające im"},
        {"Label17", {8 + 456, 96 + 64}, {}, "symbole  oraz  liczby ,  a  następnie"},
        {"Label18", {8 + 456, 96 + 80}, {}, "przeprowadź kilkakrotnie  krótki test."},
        {"Label19", {8 + 456, 96 + 96}, {}, "Jeżeli   rozwiążesz   go   na   ocenę "},
        {"Label20", {8 + 456, 96 + 112}, {}, "przynajmniej dobrą, a test będzie się"},
        {"Label11", {8 + 456, 96 + 128}, {}, "składał z minimum dwudziestu zadań"},
        {"Label13", {8 + 456, 96 + 144}, {}, "będziesz   mógł   sobie   wydrukować"},
        {"Label12", {8 + 456, 96 + 160}, {}, "cenzurkę"},
        {"Label25", {8 + 517, 96 + 160}, {}, "potwierdzającą twoją wiedzę"},
        {"Label22", {8 + 456, 96 + 176}, {}, "z zakresu przedrostków i wkleić ją do."},
        {"Label23", {8 + 456, 96 + 192}, {}, "swojego zeszytu z fizyki"},
        {"Bevel1", {8 + 16, 96 + 64}, {337, 0}, nullptr},
        {"Bevel2", {8 + 16, 96 + 120}, {337, 0}, nullptr},
        {"Bevel3", {8 + 16, 96 + 184}, {337, 0}, nullptr},
        {"SpinEdit1", {8 + 264, 96 + 76}, {49, 28}, "10"},
        {"CheckBox1", {8 + 24, 96 + 144}, {281, 17}, "Tylko najczęściej używane przedrostki"},
        {"CheckBox2", {8 + 24, 96 + 208}, {225, 17}, "Znam nazwy przedrostków"},
        {"CheckBox3", {8 + 24, 96 + 240}, {249, 17}, "Znam oznaczenia przedrostków"},
        {"CheckBox4", {8 + 24, 96 + 272}, {417, 17}, "Wiem jakie wykładniki potęg odpowiadają przedrostkom"},
        {"CheckBox5", {8 + 24, 96 + 304}, {401, 17}, "Wiem jakie liczby oznaczają dane przedrostki"},
        {"BitBtn1", {8 + 24, 96 + 352}, {409, 33}, "  START"},
        {"Button1", {8 + 440, 96 + 352}, {233, 33}, "O programie"},
        {"CheckBox6", {8 + 448, 96 + 216}, {233, 17}, "Pokazuj poprawną odpowiedź"},
        {"CheckBox7", {8 + 448, 96 + 248}, {233, 17}, "Zamiana jednostek"},
        {"BitBtn4", {8 + 448, 96 + 276}, {127, 25}, "Powtórka błędów"},
        {"BitBtn5", {8 + 580, 96 + 276}, {101, 25}, "Karta wyniku"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find(c.name);
        ASSERT_NE(w, nullptr);
        // A panel control's own position is relative to the panel. Mapping it to the window lets
        // one table serve both kinds: SpinEdit1, at 264, 76 on the panel, must come out at 272,
        // 172.
        EXPECT_EQ(w->mapTo(&window, QPoint(0, 0)), c.topLeft);
        const auto* label = qobject_cast<QLabel*>(w);
        if (!c.size.isValid()) {
            // One line, as wide as its text.
            ASSERT_NE(label, nullptr);
            // A label cut short or left too wide after a change of text or font would differ from
            // its size hint.
            EXPECT_EQ(label->size(), label->sizeHint());
            EXPECT_FALSE(label->wordWrap());
        } else if (c.size.height() == 0) {
            EXPECT_EQ(w->width(), c.size.width());
        } else if (qobject_cast<QCheckBox*>(w)) {
            // A check box widens to show its whole caption where the style's box needs more room.
            EXPECT_EQ(w->width(), std::max(c.size.width(), w->sizeHint().width()));
            EXPECT_EQ(w->height(), c.size.height());
        } else {
            EXPECT_EQ(w->size(), c.size);
        }
        // The casts give null for other kinds of widget, so a shape leaves the text empty. Qt
        // treats an empty string and a null one as equal, so it matches a table entry without
        // text.
        QString text;
        if (label) text = label->text();
        if (const auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (const auto* field = qobject_cast<QAbstractSpinBox*>(w)) text = field->text();
        EXPECT_EQ(text, c.text ? QString::fromUtf8(c.text) : QString());
    }
    EXPECT_TRUE(Find<QLabel>("Label3")->autoFillBackground());
    EXPECT_FALSE(Find<QLabel>("Label8")->autoFillBackground());
}

TEST_F(WindowTest, ControlsStackInTheirOrderWithTheAnswerButtonsAboveThePanel)
{
    // Qt draws sibling widgets in the order of this list, later ones on top, so the index of a
    // child tells what covers what.
    const QObjectList children = window.children();
    const char* order[] = {"Shape8", "Shape3", "Shape1", "Image1", "Label1",  "Gauge1",  "Label2",  "Shape2",
                           "Label4", "Label7", "Label8", "Label9", "Label10", "BitBtn2", "BitBtn3", "Panel1"};
    // indexOf gives -1 for a widget that is not a direct child of the window. Starting from -1
    // with a strict comparison makes that fail even for the first name.
    qsizetype previous = -1;
    for (const char* name : order) {
        const qsizetype at = children.indexOf(Find(name));
        EXPECT_GT(at, previous) << name;
        previous = at;
    }
    // The loop above leaves the panel's index in previous. Gaps were allowed there, but the answer
    // buttons must follow the panel directly and by number: button 1 at previous + 1, button 2 at
    // previous + 2.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        EXPECT_EQ(children.indexOf(window.AnswerButton(b)), previous + b) << b;
        EXPECT_EQ(window.AnswerButton(b)->size(), QSize(180, 32)) << b;
    }
}

TEST_F(WindowTest, StartIsRefusedWhenEveryKindOfAnswerIsKnown)
{
    // Boxes 2 to 5 are the four kinds of answer a pupil can claim to know. With all of them ticked
    // there is nothing left to ask about.
    for (int box = 2; box <= 5; ++box) Tick(box);
    window.MessageBox = nullptr; // the real box
    // It must exist before the click, because the real box is modal and the click does not return
    // until something presses OK.
    TBoxAnswerer answerer(QStringLiteral("OK"));
    Click("BitBtn1");

    ASSERT_EQ(answerer.seen.size(), 1u);
    const TSeenBox& box = answerer.seen.front();
    EXPECT_EQ(box.title, QStringLiteral("Komunikat"));
    EXPECT_EQ(box.text, QStringLiteral("Musi być\nwyłączona przynajmniej jedna opcja!"));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});

    // A refused start must leave the window as it was: the panel still up, no answers shown, and
    // the gauge at its start-up values, not those of a round.
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(VisibleAnswers(), 0);
    EXPECT_FALSE(Find("Label9")->isVisible());
    EXPECT_EQ(Find<TGauge>("Gauge1")->Maximum(), 56);
    EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 22);
}

// A whole round through the buttons: right answers, wrong ones and skips.
TEST_F(WindowTest, RoundsArePlayedThroughTheAnswerButtonsToTheSummary)
{
    // A skip goes through BitBtn3, and it counts against the percentage just as a wrong answer
    // does: nine right and one skipped gives 90 %.
    enum class Play { Right, Wrong, Skip };
    struct Case {
        const char* label;
        bool commonOnly;
        int rights; // the first questions are answered right, the rest as "rest"
        Play rest;
        const char* percentLine;
        bool offersCertificate;
        bool realBox;
    };
    const Case cases[] = {
        {"all right, real box", false, 10, Play::Right, "Twoja skuteczność to: 100 %", true, true},
        {"seven right", true, 7, Play::Wrong, "Twoja skuteczność to: 70 %", false, false},
        {"all skipped", false, 0, Play::Skip, "Twoja skuteczność to: 0 %", false, false},
        {"nine right, last skipped", true, 9, Play::Skip, "Twoja skuteczność to: 90 %", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Click("BitBtn2"); // back to the settings, if a case before left a round running
        // Cleared after the stop and before the start, so that the count of boxes below belongs to
        // this round.
        messages.clear();
        Tick(1, c.commonOnly);
        Click("BitBtn1");
        ASSERT_FALSE(PanelShown());
        EXPECT_EQ(VisibleAnswers(), c.commonOnly ? 10 : 16);

        std::vector<TSeenBox> seen;
        {
            // The answerer lives just for the inner block, and only in the case with the real box.
            // What it saw is copied out at the end of the block, before it is destroyed.
            std::optional<TBoxAnswerer> answerer;
            if (c.realBox) {
                window.MessageBox = nullptr;
                answerer.emplace(QStringLiteral("Anuluj"));
            }
            for (int q = 1; q <= 10; ++q) {
                EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: %1").arg(q));
                EXPECT_EQ(Text("Label9"), Text("Label10"));
                EXPECT_EQ(Text("Label7"), Text("Label8"));
                // With rights at 7 and the rest Wrong, questions 1 to 7 are answered right and 8
                // to 10 wrong.
                const Play play = q <= c.rights ? Play::Right : c.rest;
                if (play == Play::Skip) {
                    Click("BitBtn3");
                } else {
                    Click(window.AnswerButton(play == Play::Right ? RightButton() : WrongButton()));
                }
                // After the tenth answer the next round has already begun and the gauge is back at
                // 0, so it is compared for the first nine. With seven rights it reads 7 after
                // question 8 and after question 9.
                if (q < 10) {
                    EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), std::min(q, c.rights));
                }
            }
            if (answerer) seen = answerer->seen;
        }
        if (c.realBox) {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].title, QStringLiteral("Komunikat"));
            // The lines of the real box are parted by a line feed, while the text handed to the
            // recorder below has carriage returns. The same line is therefore looked for with two
            // separators.
            EXPECT_TRUE(seen[0].text.split(QLatin1Char('\n')).contains(QString::fromUtf8(c.percentLine)));
            EXPECT_EQ(seen[0].buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Anuluj")}));
            // The recorder has to be put back after the real box, or the cases that follow would
            // open modal boxes with nobody to press them.
            window.MessageBox = [this](const QString& text, TMessageButtons buttons) {
                messages.push_back({text, buttons});
                return answer;
            };
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].text.split(QLatin1Char('\r')).contains(QString::fromUtf8(c.percentLine)));
            // 90 and 100 per cent bring the offer of a certificate, hence the Cancel button; 70
            // and 0 bring OK alone.
            EXPECT_EQ(messages[0].buttons, c.offersCertificate ? TMessageButtons::OkCancel : TMessageButtons::Ok);
        }
        // The next round follows at once.
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
        EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 0);
        EXPECT_EQ(Find<TGauge>("Gauge1")->Maximum(), 10);
    }
}

TEST_F(WindowTest, CertificateIsPrintedWithTheHiddenPicture)
{
    struct Printed {
        QSize picture;
        QString grade, scope, range;
    };
    std::vector<Printed> printed;
    // Stands in for the printer and keeps what it is handed. The picture's size is copied inside
    // the call and the image itself is not held. The second argument is left unnamed because this
    // test does not look at it.
    window.CertificatePrinter = [&](const QImage& picture, auto&&, auto&& grade, auto&& scope, auto&& range) {
        printed.push_back({picture.size(), grade, scope, range});
    };
    // Set before the round, since the summary is answered inside the tenth click and the
    // certificate is printed only on OK.
    answer = TMessageResult::Ok;
    // Box 3 says that the symbols are known, so the round asks nothing about them; this is where
    // the range "Bez symboli przedrostków" below comes from.
    Tick(3);
    Click("BitBtn1");
    for (int q = 1; q <= 10; ++q) Click(window.AnswerButton(RightButton()));

    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].picture, QSize(1337, 897)); // drawn for the paper
    EXPECT_EQ(printed[0].grade, QStringLiteral("celujący"));
    EXPECT_EQ(printed[0].scope, QStringLiteral("wszystkie przedrostki"));
    EXPECT_EQ(printed[0].range, QStringLiteral("Bez symboli przedrostków"));
    EXPECT_FALSE(Find("Image2")->isVisible());
}

// The picture is decoded for each certificate and let go with it, never kept by
// the window: two certificates get two decoded pictures (a kept one would come
// twice with the same key).
TEST_F(WindowTest, EachCertificateDecodesThePictureAfresh)
{
    // Just the keys are kept. Holding the images themselves would keep the first one alive while
    // the second is made, and the test is about pictures that are let go.
    std::vector<qint64> pictures;
    window.CertificatePrinter = [&](const QImage& picture, auto&&, auto&&, auto&&, auto&&) {
        pictures.push_back(picture.cacheKey());
    };
    answer = TMessageResult::Ok;
    Tick(3);
    Click("BitBtn1");
    // Twenty right answers make two rounds of ten without a stop between them. Both summaries are
    // answered with OK, so two certificates are printed.
    for (int q = 1; q <= 20; ++q) Click(window.AnswerButton(RightButton()));

    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]);
    // The hidden picture control keeps its place all the same, and drawn, it
    // shows the picture: the border's mid-grey at its corner.
    EXPECT_EQ(Find("Image2")->size(), QSize(401, 269));
    // grab draws the widget into a pixmap even while it is hidden. The mask then drops the alpha
    // byte, so the comparison is of red, green and blue alone.
    const QImage drawn = Find("Image2")->grab().toImage();
    EXPECT_EQ(drawn.pixel(0, 0) & 0xFFFFFFu, 0x808080u);
}

// The real printout, from OK on the summary to a PDF on the default printer.
TEST_F(WindowTest, ARoundEndsInTheCertificateOnTheDefaultPrinter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TFakePrinters printers;
    printers.defaultName = QStringLiteral("Sekretariat");
    // Two printers, with the default named second, so a printout that went to the first one would
    // leave biuro.pdf behind and fail the check below. The files lie in the temporary directory
    // and go with it.
    printers.files = {{QStringLiteral("Biuro"), dir.filePath(QStringLiteral("biuro.pdf"))},
                      {QStringLiteral("Sekretariat"), dir.filePath(QStringLiteral("sekretariat.pdf"))}};
    window.SetPrinterLookup(printers.Lookup());
    answer = TMessageResult::Ok;
    Tick(3);
    Click("BitBtn1");
    for (int q = 1; q <= 10; ++q) Click(window.AnswerButton(RightButton()));

    const QString file = printers.files[QStringLiteral("Sekretariat")];
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(printers.files[QStringLiteral("Biuro")]));
    const TReadBack back = ReadBack(file);
    EXPECT_EQ(back.pages, 1);
    // Five lines are compared in full and the sixth by its opening words, because it ends in a
    // date. The count is asserted first, as the indexes below rely on it.
    ASSERT_EQ(back.lines.size(), 6u);
    const char* expected[] = {"Kursant", "ukończył(a) Lumarek.", "Uzyskana ocena: celujący",
                              "Kursant poznał wszystkie przedrostki", "Zakres: Bez symboli przedrostków"};
    for (std::size_t line = 0; line < std::size(expected); ++line) {
        EXPECT_EQ(Joined(back.lines[line]), QString::fromUtf8(expected[line])) << line;
    }
    EXPECT_TRUE(Joined(back.lines[5]).startsWith(QStringLiteral("Data ukończenia testu: ")));
    // The certificate picture, drawn for paper at 1337 × 897, whole.
    EXPECT_EQ(PictureSizes(file), std::vector<QSize>{QSize(1337, 897)});
    // The round has begun again.
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
}

// Without a usable default printer the pupil is told why, and the next round goes on.
TEST_F(WindowTest, APrintoutThatCannotBePrintedIsReportedAndTheRoundGoesOn)
{
    // An empty defaultName means that there is no default printer. In the second case a name is
    // given but no printer of that name is in the fake list, as after a printer was removed.
    struct Case {
        const char* label;
        const char* defaultName;
        const char* report;
    };
    const Case cases[] = {
        {"no default printer", "", "There is no default printer currently selected."},
        {"the default printer has gone away", "Sekretariat", "Printer selected is not valid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TFakePrinters printers;
        printers.defaultName = QString::fromUtf8(c.defaultName);
        window.SetPrinterLookup(printers.Lookup());
        window.MessageBox = nullptr; // the real boxes
        // One answerer serves both real boxes of a case, the summary and then the error report,
        // since OK is on each of them.
        TBoxAnswerer pressOk(QStringLiteral("OK"));
        // The second case begins with the round that the first one left running, so it has to
        // return to the settings before START.
        Click("BitBtn2");
        Click("BitBtn1");
        for (int q = 1; q <= 10; ++q) Click(window.AnswerButton(RightButton()));
        // The error is reported from the event queue, once the click is over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pressOk.seen.size() >= 2; }, 10000));
        // The wait ends as soon as a second box has been seen. The exact count then also fails if
        // the report came twice, and it guards the two indexes below.
        ASSERT_EQ(pressOk.seen.size(), 2u);
        EXPECT_TRUE(pressOk.seen[0].text.contains(QStringLiteral("Uzyskana ocena: celujący")));
        EXPECT_EQ(pressOk.seen[1].text, QString::fromUtf8(c.report));
        EXPECT_EQ(pressOk.seen[1].icon, QMessageBox::Critical);
        EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
        EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 0);
        // A right answer that moves the gauge from 0 to 1 shows that the round is alive and not
        // merely displayed.
        Click(window.AnswerButton(RightButton()));
        EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 1);
    }
}

TEST_F(WindowTest, StopInTheMiddleThenStartBeginsAFreshRound)
{
    Click("BitBtn1");
    for (int q = 1; q <= 3; ++q) Click(window.AnswerButton(RightButton()));
    ASSERT_EQ(Find<TGauge>("Gauge1")->Progress(), 3);

    Click("BitBtn2");
    EXPECT_TRUE(PanelShown());
    // Stopping hides the number and the answers but does not reset them: after three answers the
    // hidden label still reads 4. It is the next START that brings the number back to 1 and the
    // gauge to 0.
    EXPECT_FALSE(Find("Label9")->isVisible());
    EXPECT_FALSE(Find("Label10")->isVisible());
    EXPECT_EQ(VisibleAnswers(), 0);
    EXPECT_FALSE(Find("BitBtn2")->isEnabled());
    EXPECT_FALSE(Find("BitBtn3")->isEnabled());
    EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 3); // kept under the panel
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 4"));

    Click("BitBtn1");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 0);
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
    EXPECT_TRUE(Find("BitBtn2")->isEnabled());
    // A round that is broken off gets no summary, so neither the stop nor the new start may open a
    // box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, TabVisitsTheControlsInTheirOrderInBothStates)
{
    // The practice button is disabled until a round leaves mistakes.
    const QStringList settings{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                               "CheckBox6", "CheckBox7", "BitBtn1",   "Button1",   "SpinEdit1"};
    ASSERT_EQ(FocusName(), QStringLiteral("SpinEdit1"));
    for (const QString& expected : settings) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), expected);
    }

    struct Case {
        bool commonOnly;
        int answers;
    };
    for (const Case c : {Case{false, 16}, Case{true, 10}}) {
        SCOPED_TRACE(c.answers);
        Tick(1, c.commonOnly);
        Find("BitBtn1")->setFocus();
        Key(Qt::Key_Return); // Enter presses the focused START
        ASSERT_FALSE(PanelShown());
        // After START the focus is on the window itself and not on a button. A stray Enter or
        // Space then presses nothing, and the first Tab goes to STOP.
        EXPECT_EQ(FocusName(), QStringLiteral("Formatka2"));

        // Tab passes over hidden buttons, so in a round of ten ODP10 leads straight back to STOP.
        // STOP closes the list to check the wrap, and it also leaves the focus where the Space
        // below needs it.
        QStringList round{"BitBtn2", "BitBtn3"};
        for (int b = 1; b <= c.answers; ++b) round << QStringLiteral("ODP%1").arg(b);
        round << QStringLiteral("BitBtn2");
        for (const QString& expected : round) {
            Key(Qt::Key_Tab);
            EXPECT_EQ(FocusName(), expected);
        }
        // STOP by Space; the focus returns to the start of the settings.
        Key(Qt::Key_Space);
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(FocusName(), QStringLiteral("SpinEdit1"));
    }
}

TEST_F(WindowTest, EnterAndSpacePressOnlyTheFocusedButtonAndEscapeDoesNothing)
{
    Find("BitBtn1")->setFocus();
    Key(Qt::Key_Space);
    ASSERT_FALSE(PanelShown());

    struct Case {
        Qt::Key key;
        bool right;
    };
    // Qt tells the main Enter key (Key_Return) from the one on the number pad (Key_Enter), so both
    // are tried. The mix of right and wrong answers shows that the key pressed the focused button
    // and no other.
    for (const Case c : {Case{Qt::Key_Return, true}, Case{Qt::Key_Enter, false}, Case{Qt::Key_Space, true}}) {
        const int before = Find<TGauge>("Gauge1")->Progress();
        const QString number = Text("Label10");
        window.AnswerButton(c.right ? RightButton() : WrongButton())->setFocus();
        Key(c.key);
        // The number moves on after a right answer and a wrong one alike, so it tells that a
        // button was pressed; the gauge tells which kind it was.
        EXPECT_NE(Text("Label10"), number) << c.key;
        EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), before + (c.right ? 1 : 0)) << c.key;
    }

    const QString number = Text("Label10");
    Key(Qt::Key_Escape);
    // Takes the focus off the answer buttons, so that the Enter that follows has no focused button
    // to press.
    window.setFocus();
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Text("Label10"), number);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(messages.empty());
    // A default or auto-default button could take Enter without having the focus, and an ampersand
    // in a caption would give the button an Alt shortcut. Either would be a second way to press
    // it.
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->text().contains(QLatin1Char('&'))) << b->objectName().toStdString();
    }
}

TEST_F(WindowTest, AnswerButtonsKeepToTheirColumnsAndSlots)
{
    auto* count = Find<QAbstractSpinBox>("SpinEdit1");
    count->setFocus();
    // With the old text selected, the typed 50 replaces the 10 in the field and is not added to
    // it.
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("50"));

    // Slots are 40 apart, from 140 to 420. The right column has two fewer to share out, because
    // buttons 9 and 10 stay at 140 and 180.
    const std::set<int> allSlots{140, 180, 220, 260, 300, 340, 380, 420};
    const std::set<int> lowerSlots{220, 260, 300, 340, 380, 420};
    for (const bool commonOnly : {false, true}) {
        SCOPED_TRACE(commonOnly);
        Tick(1, commonOnly);
        // One element more than there are buttons, so that a button's number is its index; element
        // 0 is unused. The places are read before START, so in the second pass they are those the
        // first pass ended with.
        std::array<int, kAnswerButtons + 1> before{};
        for (int b = 1; b <= kAnswerButtons; ++b) before[b] = window.AnswerButton(b)->y();
        Click("BitBtn1");
        std::set<int> leftTops;
        // Sixty skips are more than the fifty questions asked for, so the places are checked in
        // the following round as well. The summary between them goes to the recorder and does not
        // stop the loop.
        for (int question = 0; question < 60; ++question) {
            std::set<int> left, right;
            for (int b = 1; b <= kAnswerButtons; ++b) {
                const QWidget* button = window.AnswerButton(b);
                EXPECT_EQ(button->x(), b <= 8 ? 125 : 340) << b;
                // Two buttons in one slot would leave the set one short. Eight buttons giving
                // exactly the eight slots therefore proves that no slot is shared and none is
                // empty; the same holds for the six on the right.
                if (b <= 8) left.insert(button->y());
                if (b >= 11) right.insert(button->y());
                if (b <= 8 && button->y() != before[b]) leftTops.insert(b);
            }
            EXPECT_EQ(window.AnswerButton(9)->y(), 140);
            EXPECT_EQ(window.AnswerButton(10)->y(), 180);
            EXPECT_EQ(left, allSlots);
            EXPECT_EQ(right, lowerSlots);
            // The flag in the loop's condition makes the body run just in rounds of ten answers.
            // There buttons 11 and up are hidden and must keep the places they had before the
            // round.
            for (int b = 11; b <= kAnswerButtons && commonOnly; ++b) {
                EXPECT_FALSE(window.AnswerButton(b)->isVisible());
                EXPECT_EQ(window.AnswerButton(b)->y(), before[b]) << "moved in a round of ten: " << b;
            }
            Click("BitBtn3");
        }
        // The left column did get shuffled.
        EXPECT_GE(leftTops.size(), 6u);
        Click("BitBtn2");
    }
}

TEST_F(WindowTest, LongQuestionStaysOnOneLineCutByTheWindow)
{
    const std::string text = "Liczba 1 000 000 000 000 000 000 000 000 000 000 oznacza następującą liczbę i jeszcze";
    window.Table().SetQuestionText(text);
    for (const char* name : {"Label7", "Label8"}) {
        auto* label = Find<QLabel>(name);
        EXPECT_EQ(label->text(), QString::fromStdString(text)) << name;
        // Less than two lines of text high means that the question did not wrap.
        EXPECT_LT(label->height(), 2 * label->fontMetrics().height()) << name;
        // The label is wider than the window leaves room for and must not be shrunk to fit, so its
        // right edge lies past the window's.
        EXPECT_GT(label->geometry().right(), window.width()) << name;
    }
}

TEST_F(WindowTest, AssistiveTechnologyReadsTheQuestionAndPressesAnAnswer)
{
    // Asks Qt for the name that a screen reader would be given, which need not be the text drawn
    // on the control.
    const auto name = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    // The field shows just a number, so its name has to come from the question printed beside it,
    // the text of Label3.
    EXPECT_EQ(name(Find("SpinEdit1")), QStringLiteral("Z ilu pytań ma się składać runda?"));
    EXPECT_EQ(name(Find("CheckBox2")), QStringLiteral("Znam nazwy przedrostków"));
    EXPECT_EQ(name(Find("BitBtn1")), QStringLiteral("  START"));

    Click("BitBtn1");
    EXPECT_EQ(name(Find("Label8")), Text("Label8"));
    EXPECT_EQ(name(Find("Label10")), QStringLiteral(" Numer zadania: 1"));
    // Each embossed text is read once: its light copy is only for the eye.
    for (const char* light : {"Label1", "Label7", "Label9", "Label5"}) {
        QAccessibleInterface* copy = QAccessible::queryAccessibleInterface(Find(light));
        EXPECT_TRUE(copy->state().invisible) << light;
        EXPECT_EQ(copy->text(QAccessible::Name), QString()) << light;
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Find("Label8"))->state().invisible);
    // Goes through hidden buttons too: the role and the name have to be right whether or not this
    // round shows the button.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.AnswerButton(b));
        EXPECT_EQ(button->role(), QAccessible::Button) << b;
        EXPECT_EQ(button->text(QAccessible::Name), window.AnswerButton(b)->text()) << b;
    }

    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(Find("Gauge1"));
    ASSERT_NE(gauge->valueInterface(), nullptr);
    EXPECT_EQ(gauge->text(QAccessible::Name), QStringLiteral("SKUTECZNOŚĆ"));
    EXPECT_EQ(gauge->text(QAccessible::Value), QStringLiteral("0%"));

    QAccessibleInterface* right = QAccessible::queryAccessibleInterface(window.AnswerButton(RightButton()));
    ASSERT_NE(right->actionInterface(), nullptr);
    right->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A press through the accessibility interface need not take effect before the call returns, so
    // the test lets events run until the second question shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("Label10") == QStringLiteral(" Numer zadania: 2"); }));
    // Assistive technology gets a percentage, not the count of right answers: one right out of ten
    // reads as 10, while the gauge's own progress is 1.
    EXPECT_EQ(gauge->valueInterface()->currentValue().toInt(), 10);
    EXPECT_EQ(gauge->text(QAccessible::Value), QStringLiteral("10%"));
}

// What a screen reader's review of the window reaches: every object of the
// accessibility tree under the window that does not say it is invisible.
void Review(QAccessibleInterface* object, QSet<QObject*>& reached, QStringList& read)
{
    for (int i = 0; i < object->childCount(); ++i) {
        QAccessibleInterface* child = object->child(i);
        // An invisible object is passed over with everything below it, so the controls of a hidden
        // panel are not reached through the panel.
        if (!child || child->state().invisible) continue;
        reached.insert(child->object());
        const QString name = child->text(QAccessible::Name);
        // Objects without a name still count as reached; they are merely left out of the list of
        // what is read.
        if (!name.isEmpty()) read << name;
        Review(child, reached, read);
    }
}

// The round's controls under the settings panel are not read out while it
// shows, though the gauge stays visible there after a round; all of them are
// read again once the round shows. STOP and DALEJ keep their states.
TEST_F(WindowTest, AScreenReaderReadsNothingUnderThePanelWhileItShows)
{
    // The light copies of the embossed texts are not listed, because they are invisible to a
    // screen reader in a round as well.
    const char* const under[] = {"BitBtn2", "BitBtn3", "Gauge1", "Label2", "Label8"};
    // Walks the tree afresh at each call, as the states change with the round. The names collected
    // in read serve just the failure message, which then shows what was read out instead.
    const auto expectReached = [&](bool reachable, const char* when) {
        QSet<QObject*> reached;
        QStringList read;
        Review(QAccessible::queryAccessibleInterface(&window), reached, read);
        for (const char* name : under) {
            EXPECT_EQ(reached.contains(Find(name)), reachable)
                << when << ": " << name << " in " << read.join(QStringLiteral(" | ")).toStdString();
        }
        // The panel's own controls are read whenever it shows.
        EXPECT_EQ(reached.contains(Find("SpinEdit1")), !reachable) << when;
    };
    expectReached(false, "at the start");
    Click("BitBtn1");
    ASSERT_FALSE(PanelShown());
    expectReached(true, "in the round");
    EXPECT_TRUE(Find("BitBtn2")->isEnabled());
    Click("BitBtn2");
    ASSERT_TRUE(PanelShown());
    // The gauge is still visible as a widget here, so its absence from the walk below has to come
    // from its accessible state and not from its being hidden.
    EXPECT_TRUE(Find("Gauge1")->isVisible());
    expectReached(false, "after STOP");
    EXPECT_FALSE(Find("BitBtn2")->isEnabled());
    EXPECT_FALSE(Find("BitBtn3")->isEnabled());
}

TEST_F(WindowTest, AboutWindowOpensModally)
{
    QDialog about;
    window.SetAboutWindow(&about);
    bool wasModal = false;
    // Queued before the click, because the modal window holds the click until it is closed. The
    // timer then fires inside that window's own event loop, notes that it is the active modal one
    // and accepts it, which lets the click return.
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == &about;
        about.accept();
    });
    Click("Button1");
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(PanelShown());
}

TEST_F(WindowTest, BothCopiesOfTheQuestionNumberShowWhileARoundRuns)
{
    Click("BitBtn1");
    for (const char* label : {"Label9", "Label10"}) EXPECT_TRUE(Find(label)->isVisible()) << label;
    // The two labels are drawn as one embossed text, so a number changed in just one of them would
    // show as a blur of two.
    EXPECT_EQ(Text("Label9"), Text("Label10"));
    Click("BitBtn2");
    for (const char* label : {"Label9", "Label10"}) EXPECT_FALSE(Find(label)->isVisible()) << label;
}

TEST_F(WindowTest, SummaryOffersTheCertificateFromEightyOnePerCent)
{
    for (const parity::TSummaryCase& c : parity::kSummaryCases) {
        SCOPED_TRACE(::testing::Message() << c.correct << " of " << c.count);
        Click("BitBtn2");
        // Sets the number directly instead of typing it. This has to come after the stop and
        // before START, as the round takes its length from the settings.
        Find<TSpinEdit>("SpinEdit1")->SetValue(c.count);
        messages.clear();
        Click("BitBtn1");
        // The right answers come first and the wrong ones fill the rest of the round, so the last
        // click brings the summary.
        for (int q = 1; q <= c.count; ++q) Click(window.AnswerButton(q <= c.correct ? RightButton() : WrongButton()));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].buttons, c.okAndCancel ? TMessageButtons::OkCancel : TMessageButtons::Ok);
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Twoja skuteczność to: %1 %").arg(c.percent)))
            << messages[0].text.toStdString();
    }
}

// The real message box: OK is its default, so Enter takes it, with or without Cancel beside it.
TEST(SummaryBox, EnterTakesOk)
{
    for (const TMessageButtons buttons : {TMessageButtons::OkCancel, TMessageButtons::Ok}) {
        QString defaultCaption;
        // ShowMessageBox does not return while its box is open, so the key has to come from a
        // timer that runs in the box's own event loop. It looks every 5 milliseconds until a
        // visible message box is the active modal widget.
        QTimer press;
        press.setInterval(5);
        QObject::connect(&press, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            // Stopped before the key is sent, so that no second Enter follows. The default
            // button's caption is also copied now, because the box is gone once the key has closed
            // it.
            press.stop();
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            // The key goes to the box and not to a button, so it is the default button that has to
            // answer it.
            QTest::keyClick(box, Qt::Key_Return);
        });
        press.start();
        EXPECT_EQ(ShowMessageBox(nullptr, QStringLiteral("Zakończono test"), buttons), TMessageResult::Ok);
        EXPECT_EQ(defaultCaption, QStringLiteral("OK"));
    }
}

} // namespace
} // namespace lumarek::testing
