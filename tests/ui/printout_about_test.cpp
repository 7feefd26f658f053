// The About window: its frame, controls and keys, and the addresses its links open.

#include "o_programie_Unit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace lumarek;

namespace {

layout::TAboutTexts SampleConfig()
{
    return {"Anna Nowak", "Pracownia Próbna – Anna Nowak", "https://www.example.org/lumarek", "lumarek@example.org",
            "Lumarek 2.0"};
}

// Holds a window built from made-up texts whose links open nothing: each address asked for lands
// in opened_ instead. googletest makes a new fixture for each test, so the record starts empty
// every time.
class AboutWindow : public ::testing::Test {
protected:
    // The default argument makes this the default constructor TEST_F needs, while a derived
    // fixture can still pass texts of its own.
    explicit AboutWindow(const layout::TAboutTexts& config = SampleConfig()) : window_(nullptr, config)
    {
        window_.OpenUrl = [this](const QUrl& url) {
            opened_.push_back(url);
            return false; // as when no program handles the address
        };
    }

    // Shows the window modally; `whileOpen` runs once it is up, then the window
    // is closed by OK if it is still open. Returns whether it closed by itself.
    bool RunModal(const std::function<void()>& whileOpen)
    {
        // Set inside the callback and read after exec(). The captures by reference hold because
        // exec() can't return before the callback it is running has finished.
        bool closedByItself = false;
        // Queued before exec(), since exec() blocks: the callback runs in the dialog's own event
        // loop, with the window as its context object.
        QTimer::singleShot(0, &window_, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
            whileOpen();
            // Lets events that the action has posted take effect before the window's visibility is
            // read.
            QApplication::processEvents();
            closedByItself = !window_.isVisible();
            // Without this, exec() would never return for a window that stayed open. It also
            // leaves Accepted as the result, so result_ alone can't tell who closed the window;
            // the return value does.
            if (window_.isVisible()) window_.accept();
        });
        result_ = window_.exec();
        return closedByItself;
    }

    // Finds a control by its object name. A missing one is recorded as a failure but doesn't stop
    // the test, and null comes back, so a caller that goes on to dereference the result has to
    // assert on it first.
    template <typename T = QWidget>
    T* Child(const char* name)
    {
        T* child = window_.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    TFO_programie window_;
    std::vector<QUrl> opened_;
    // Neither Rejected (0) nor Accepted (1), so a window that was never run can't pass for a
    // closed one.
    int result_ = -1;
};

TEST_F(AboutWindow, IsAFixedModalDialogOnTop)
{
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("O programie"));
    const Qt::WindowFlags flags = window_.windowFlags();
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close box
    // have to be asked for by name.
    for (Qt::WindowType flag : {Qt::Dialog, Qt::WindowTitleHint, Qt::WindowCloseButtonHint, Qt::CustomizeWindowHint,
                                Qt::WindowStaysOnTopHint, Qt::MSWindowsFixedSizeDialogHint}) {
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    }
    for (Qt::WindowType flag :
         {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
        EXPECT_FALSE(flags.testFlag(flag)) << flag;
    }
    EXPECT_EQ(window_.windowModality(), Qt::ApplicationModal);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window_.minimumSize(), QSize(281, 179));
    EXPECT_EQ(window_.maximumSize(), QSize(281, 179));
    // The window isn't shown in this test, so this is the position it was given, before a window
    // manager can move it.
    EXPECT_EQ(window_.pos(), QPoint(443, 183));
    // The role is painted as a background only with autoFillBackground on, hence the two checks
    // together.
    EXPECT_EQ(window_.backgroundRole(), QPalette::Button);
    EXPECT_TRUE(window_.autoFillBackground());
}

TEST_F(AboutWindow, ShowsItsControlsInPlace)
{
    static constexpr struct {
        const char* name;
        int left, top, width, height;
        const char* text;
        int pixels;
        bool bold, underline, link;
    } kControls[] = {
        {"Label13", 8, 8, 170, 20, "Lumarek", 16, true, false, false},
        {"Label2", 8, 32, 34, 16, "Autor:", 13, false, false, false},
        {"Label6", 48, 32, 115, 16, "Anna Nowak,", 13, false, false, false},
        {"Label1", 8, 56, 235, 16, "Pracownia Próbna – Anna Nowak", 13, true, false, false},
        {"Label15", 8, 80, 121, 16, "Wersja produktu: 2.0", 13, false, false, false},
        {"Label16", 8, 96, 117, 16, "Rok produkcji: 2003", 13, false, false, false},
        {"Label5", 8, 120, 119, 16, "www.example.org/lumarek", 13, false, true, true},
        {"Label17", 8, 136, 143, 16, "lumarek@example.org", 13, false, true, true},
        {"Button1", 168, 128, 97, 25, "OK", 13, false, false, false},
    };
    const QColor navy(0, 0, 128);
    for (const auto& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* control = Child(c.name);
        // The lines below dereference the control, and Child() itself doesn't stop the test.
        ASSERT_NE(control, nullptr);
        // Labels may grow to their text, never shrink or move.
        EXPECT_EQ(control->pos(), QPoint(c.left, c.top));
        EXPECT_EQ(control->height(), c.height);
        // QRect::right() is left + width - 1, so a label at x = 8 may grow to 273 px: 8 + 273 - 1
        // = 280, the last column inside.
        EXPECT_GE(control->width(), c.width);
        // Within the client area, 281 px wide.
        EXPECT_LE(control->geometry().right(), 281 - 1);
        // The table holds labels and one push button, so exactly one of the two casts is expected
        // to give a pointer, and the text is taken from that one.
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QPushButton*>(control);
        EXPECT_EQ(label ? label->text() : button->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(control->font().pixelSize(), c.pixels);
        EXPECT_EQ(control->font().bold(), c.bold);
        EXPECT_EQ(control->font().underline(), c.underline);
        // OK alone takes the keyboard focus; no label may accept it, not even a link.
        EXPECT_EQ(control->focusPolicy() != Qt::NoFocus, button != nullptr);
        if (label) {
            EXPECT_EQ(label->autoFillBackground(), !c.link); // links are transparent
            EXPECT_EQ(label->cursor().shape(), c.link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        if (label) {
            // The colour the label's text is drawn in.
            const QColor text = label->palette().color(label->foregroundRole());
            const bool isNavy = c.link || std::string_view(c.name) == "Label13";
            EXPECT_EQ(text, isNavy ? navy : window_.palette().color(QPalette::WindowText));
        }
        const bool arial = std::string_view(c.name) == "Label1" || std::string_view(c.name) == "Button1";
        // family() gives the name the font was asked for, not the face the system found, so
        // neither font has to be installed.
        EXPECT_EQ(control->font().family(), arial ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif"));
    }
}

TEST_F(AboutWindow, OkHasTheFocusAndEnterSpaceOrTheCloseBoxClose)
{
    const struct {
        const char* what;
        std::function<void(TFO_programie&)> act;
    } kWays[] = {
        {"Enter",
         [](TFO_programie& w) {
             // The key goes to whatever has the focus, as from a real keyboard. The window itself
             // is the fallback, so a lost focus shows in the check on `focused` below and not as a
             // null pointer.
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Return);
         }},
        {"Space",
         [](TFO_programie& w) {
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Space);
         }},
        {"OK",
         [](TFO_programie& w) {
             QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
         }},
        {"close box", [](TFO_programie& w) { w.close(); }},
    };
    // One window serves all four ways, so it also has to open again properly after each closing.
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.what);
        QWidget* focused = nullptr;
        const bool closed = RunModal([&] {
            // Read while the window is up, because the focus is gone once it has closed.
            focused = QApplication::focusWidget();
            way.act(window_);
        });
        EXPECT_EQ(focused, Child("Button1"));
        EXPECT_TRUE(closed);
        // Holds for the close box too, where a plain QDialog would turn close() into reject() and
        // end as Rejected.
        EXPECT_EQ(result_, QDialog::Accepted);
    }
}

// Esc closes nothing, by whichever way it reaches the window: pressed on OK, which
// has the focus (the key then goes on to the window), sent to the window, or as
// the request to reject the dialog that a dialog makes of Esc.
TEST_F(AboutWindow, EscapeDoesNotClose)
{
    const struct {
        const char* label;
        std::function<void(TFO_programie&)> escape;
    } kWays[] = {
        {"Esc on the focused OK",
         [](TFO_programie& w) {
             // A failed ASSERT leaves only this lambda; RunModal still goes on to close the
             // window.
             ASSERT_EQ(QApplication::focusWidget(), w.findChild<QWidget*>(QStringLiteral("Button1")));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
        {"Esc sent to the window",
         [](TFO_programie& w) {
             // sendEvent() delivers at once and doesn't take ownership, so the event can live on
             // the stack. It goes past the focused button straight to the window.
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &press);
         }},
        {"the dialog asked to reject", [](TFO_programie& w) { w.reject(); }},
    };
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.label);
        const bool closed = RunModal([&] {
            // focusWidget() is null until the window is active, and the first way depends on OK
            // having the focus.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
            way.escape(window_);
        });
        EXPECT_FALSE(closed);
        // Closed afterwards by OK, not by Esc.
        EXPECT_EQ(result_, QDialog::Accepted);
    }
}

TEST_F(AboutWindow, TheWebLinkOpensTheFullAddressAndStaysOpen)
{
    const bool closed = RunModal([&] { QTest::mouseClick(Child("Label5"), Qt::LeftButton); });
    // The fixture's OpenUrl returns false, so the window has to stay open even when the address
    // could not be opened.
    EXPECT_FALSE(closed);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl(QStringLiteral("https://www.example.org/lumarek")));
}

TEST_F(AboutWindow, OnlyALeftClickFollowsALink)
{
    QTest::mouseClick(Child("Label5"), Qt::RightButton);
    QTest::mouseClick(Child("Label17"), Qt::MiddleButton);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(AboutWindow, LinksAreExposedToAssistiveTechnology)
{
    for (const char* name : {"Label5", "Label17"}) {
        SCOPED_TRACE(name);
        auto* label = Child<QLabel>(name);
        // Qt keeps and owns the interface, so it isn't deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Link);
        EXPECT_EQ(accessible->text(QAccessible::Name), label->text());
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressing through the accessibility interface has to reach the same OpenUrl as a mouse
        // click, here with the window not even shown.
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    // The loop pressed the web link first and the mail link second, so the record has them in that
    // order.
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(opened_[1].scheme(), QStringLiteral("mailto"));
}

class AboutWindowWithAwkwardSubject : public AboutWindow {
protected:
    // Static, because it is called to build the base class, before this object's own part exists.
    static layout::TAboutTexts Config()
    {
        layout::TAboutTexts config = SampleConfig();
        // Each of &, ?, = and # has a meaning of its own in an address: left raw, & would begin
        // another field and # would cut the subject off. The ę needs two UTF-8 bytes.
        config.MailSubject = "Lumarek 2.0 & więcej?cc=x#y";
        return config;
    }
    AboutWindowWithAwkwardSubject() : AboutWindow(Config()) {}
};

TEST_F(AboutWindowWithAwkwardSubject, TheMailLinkOpensTheEncodedAddressAndStaysOpen)
{
    const bool closed = RunModal([&] { QTest::mouseClick(Child("Label17"), Qt::LeftButton); });
    EXPECT_FALSE(closed);
    ASSERT_EQ(opened_.size(), 1u);
    // Compared fully encoded, as the default toString() decodes some characters for reading.
    // Expected are & as %26, ? as %3F, = as %3D, # as %23 and ę as %C4%99.
    EXPECT_EQ(opened_[0].toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:lumarek@example.org?subject=Lumarek%202.0%20%26%20wi%C4%99cej%3Fcc%3Dx%23y"));
}

// The window made as the program makes it shows this deployment's texts.
TEST(AboutConfig, TheProgramsOwnWindowShowsTheConfiguredTexts)
{
    const layout::TAboutTexts& texts = layout::AboutTexts();
    for (const std::string* value :
         {&texts.Author, &texts.MakerLine, &texts.Website, &texts.Email, &texts.MailSubject}) {
        // An empty text would still equal an empty label in the comparisons below, so emptiness is
        // ruled out first.
        EXPECT_FALSE(value->empty());
    }
    const QUrl website(QString::fromStdString(texts.Website));
    EXPECT_TRUE(website.isValid());
    EXPECT_FALSE(website.scheme().isEmpty());
    TFO_programie window;
    const auto text = [&window](const char* name) { return window.findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_EQ(text("Label6"), QString::fromStdString(texts.Author + ","));
    EXPECT_EQ(text("Label1"), QString::fromStdString(texts.MakerLine));
    // The label shows the caption made from the address, not the address itself.
    EXPECT_EQ(text("Label5"), QString::fromStdString(layout::WebsiteCaption(texts.Website)));
    EXPECT_EQ(text("Label17"), QString::fromStdString(texts.Email));
}

} // namespace
