// Both windows laid out with few fonts: no text runs out of its place and no two
// controls of one parent overlap, beyond what the layout stacks on purpose.
//
// The RestrictedFonts cases run with a fontconfig set-up that knows only the DejaVu
// and Liberation fonts (see window_tests.cmake) and are skipped elsewhere.

#include "conversion_cases.h"
#include "o_programie_Unit.h"
#include "window_support.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace lumarek::testing {
namespace {

// What the layout itself puts over or past something on purpose.
bool IsShape(const QWidget* w) { return qobject_cast<const TShape*>(w) != nullptr; }

// The embossed pairs: the light copy 2 px right of and below the dark one.
bool EmbossedPair(const QWidget* a, const QWidget* b)
{
    static const QSet<QString> pairs{"Label1+Label4", "Label7+Label8", "Label9+Label10", "Label5+Label6"};
    return pairs.contains(a->objectName() + QLatin1Char('+') + b->objectName()) ||
           pairs.contains(b->objectName() + QLatin1Char('+') + a->objectName());
}

// How wide a control's text needs to be shown whole, against the room it has.
struct TRoom {
    int needed = 0;
    int has = 0;
};

TRoom TextRoom(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return {label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()};
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(w)) return {box->sizeHint().width(), box->width()};
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int needed = button->fontMetrics().horizontalAdvance(button->text());
        if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
        return {needed, contents.width()};
    }
    return {};
}

class RestrictedFonts : public WindowTest {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("LUMAREK_RESTRICTED_FONTS")) {
            GTEST_SKIP() << "runs with the DejaVu and Liberation fonts only";
        }
        WindowTest::SetUp();
    }

    // Checks the visible controls of one parent: each text whole in its control,
    // each control inside the parent, no two overlapping but as the layout means
    // them to.
    void CheckParent(const QWidget* parent, const QStringList& mayRunPast = {})
    {
        SCOPED_TRACE(parent->objectName().toStdString());
        std::vector<const QWidget*> controls;
        for (const QObject* child : parent->children()) {
            const auto* w = qobject_cast<const QWidget*>(child);
            if (w && w->isVisibleTo(parent) && !w->isWindow()) controls.push_back(w);
        }
        const QRect panel = parent == &window ? Find("Panel1")->geometry() : QRect();
        const bool panelShown = parent == &window && Find("Panel1")->isVisible();
        for (const QWidget* w : controls) {
            const std::string name = w->objectName().toStdString();
            const TRoom room = TextRoom(w);
            EXPECT_LE(room.needed, room.has) << name << " cannot show its whole text";
            if (!IsShape(w) && !mayRunPast.contains(w->objectName())) {
                EXPECT_TRUE(parent->rect().contains(w->geometry()))
                    << name << " runs out of its container: " << w->geometry().right() << ", "
                    << w->geometry().bottom();
            }
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const QWidget* a = controls[i];
                const QWidget* b = controls[j];
                if (IsShape(a) || IsShape(b) || EmbossedPair(a, b)) continue;
                // The settings panel covers the controls of a round.
                if (panelShown && (a->geometry() == panel || b->geometry() == panel)) {
                    const QWidget* under = a->geometry() == panel ? b : a;
                    if (panel.contains(under->geometry())) continue;
                }
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
            }
        }
    }
};

TEST_F(RestrictedFonts, OnlyDejaVuAndLiberationAreThere)
{
    // Besides the generic names that Qt itself adds.
    const QStringList generic{"Sans Serif", "Serif", "Monospace"};
    for (const QString& family : QFontDatabase::families()) {
        EXPECT_TRUE(family.startsWith(QLatin1String("DejaVu")) || family.startsWith(QLatin1String("Liberation")) ||
                    generic.contains(family))
            << family.toStdString();
    }
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Arial")));
}

TEST_F(RestrictedFonts, SettingsPanelAndItsSurroundings)
{
    CheckParent(Find("Panel1"));
    CheckParent(&window);
}

TEST_F(RestrictedFonts, RoundWithItsLongestTexts)
{
    Click("BitBtn1");
    window.Table().SetQuestionNumberText(" Numer zadania: 50");
    // Each column's texts on the answer buttons in turn.
    const TPrefixTable& table = window.Quiz().PrefixTable();
    for (int column = 1; column <= kPrefixColumns; ++column) {
        SCOPED_TRACE(column);
        for (int b = 1; b <= kAnswerButtons; ++b) {
            window.Table().SetAnswerCaption(b, table.Cell(b, static_cast<TPrefixColumn>(column)));
        }
        // The question is cut by the window's edge when it is long.
        CheckParent(&window, {"Label7", "Label8"});
    }
}

// Conversion questions, the longest of them included, lie whole inside the
// window and their captions whole on the buttons.
TEST_F(RestrictedFonts, ConversionQuestionsOfTheTable)
{
    Tick(7);
    Click("BitBtn1");
    for (const TConversionCase& c : ConversionCases()) {
        SCOPED_TRACE(c.name);
        window.Table().SetQuestionText(c.text);
        for (int b = 1; b <= kAnswerButtons; ++b) {
            const auto k = static_cast<std::size_t>(b - 1);
            if (k < c.captions.size()) window.Table().SetAnswerCaption(b, c.captions[k]);
            window.Table().SetAnswerVisible(b, k < c.captions.size());
        }
        CheckParent(&window);
    }
}

TEST_F(RestrictedFonts, AboutWindow)
{
    TFO_programie about(&window);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    CheckParent(&about);
}

// Where "Arial" or "MS Sans Serif" is missing, both windows get one and the same
// stand-in, Liberation Sans, which the package depends on.
TEST_F(WindowTest, TextsFallBackOnLiberationSansInBothWindows)
{
    for (const char* family : {"Arial", "MS Sans Serif"}) {
        if (QFontDatabase::families().contains(QLatin1String(family))) GTEST_SKIP() << family << " is installed";
    }
    TFO_programie about(&window);
    const QWidget* const controls[] = {
        Find("Label8"),
        Find("Label3"),
        Find("CheckBox4"),
        Find("BitBtn2"),
        window.AnswerButton(1),
        about.findChild<QWidget*>(QStringLiteral("Label13")),
        about.findChild<QWidget*>(QStringLiteral("Label1")),
        about.findChild<QWidget*>(QStringLiteral("Button1")),
    };
    for (const QWidget* control : controls) {
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"))
            << control->objectName().toStdString() << " asks for " << control->font().family().toStdString();
    }
}

} // namespace
} // namespace lumarek::testing
