// The windows on the desktops pupils have: dark colour schemes.

#include "certificate.h"
#include "message_box.h"
#include "o_programie_Unit.h"
#include "window_support.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <memory>
#include <optional>

namespace lumarek::testing {
namespace {

// What a desktop with a dark colour scheme gives the application: dark faces and
// light texts, for the application and for the classes a platform theme colours
// one by one.
QPalette DarkScheme()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x19, 0x19, 0x19));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::ToolTipBase, Qt::black);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

const char* const kThemedClasses[] = {"QLabel",      "QAbstractButton", "QCheckBox",
                                      "QPushButton", "QLineEdit",       "QMessageBoxLabel"};

void UseScheme(const QPalette& palette)
{
    QApplication::setPalette(palette);
    for (const char* name : kThemedClasses) QApplication::setPalette(palette, name);
    QApplication::processEvents();
}

// Both windows, shown, as a pupil would see them.
struct TWindows {
    SteppingClock clock;
    TQuizRandom random;
    TFormatka2 main{random, clock};
    TFO_programie about{&main};

    TWindows()
    {
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    static QImage Shot(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The main window with its panel, the main window in a round, the About window.
    std::vector<QImage> Shots()
    {
        std::vector<QImage> shots{Shot(main)};
        auto* panel = main.findChild<QWidget*>(QStringLiteral("Panel1"));
        panel->hide();
        shots.push_back(Shot(main));
        panel->show();
        shots.push_back(Shot(about));
        return shots;
    }
};

// The share of pixels, in per cent, in which two pictures of one size differ.
double ChangedShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 100.0;
    qint64 changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return 100.0 * static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
}

class DarkSchemeTest : public ::testing::Test {
protected:
    QPalette original = QApplication::palette();
    void TearDown() override { UseScheme(original); }
};

TEST_F(DarkSchemeTest, LeavesBothWindowsAsTheyLookOnALightDesktop)
{
    std::vector<QImage> light;
    {
        TWindows windows;
        light = windows.Shots();
    }
    const char* const shotNames[] = {"main window", "main window in a round", "About window"};

    struct Case {
        const char* label;
        bool schemeBeforeWindows;
    };
    for (const Case c :
         {Case{"dark scheme before the windows are made", true}, Case{"dark scheme while the program runs", false}}) {
        SCOPED_TRACE(c.label);
        if (c.schemeBeforeWindows) UseScheme(DarkScheme());
        TWindows windows;
        if (!c.schemeBeforeWindows) {
            windows.Shots();
            UseScheme(DarkScheme());
        }
        const std::vector<QImage> dark = windows.Shots();
        ASSERT_EQ(dark.size(), light.size());
        for (std::size_t i = 0; i < dark.size(); ++i) {
            EXPECT_EQ(ChangedShare(light[i], dark[i]), 0.0) << shotNames[i] << ": per cent of pixels changed";
        }
        // The band and the face in the classic light colours.
        EXPECT_EQ(dark[0].pixel(300, 20), qRgb(0xF1, 0xEF, 0xE2));
        EXPECT_EQ(dark[2].pixel(270, 170), qRgb(0xEC, 0xE9, 0xD8));
        UseScheme(original);
    }
}

TEST_F(DarkSchemeTest, ClassicColoursAndTheThreeDLightDrawnFromThem)
{
    UseScheme(DarkScheme());
    TWindows windows;
    struct Case {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QRgb colour;
    };
    const Case cases[] = {
        {QPalette::Active, QPalette::Button, 0xECE9D8},
        {QPalette::Inactive, QPalette::Window, 0xECE9D8},
        {QPalette::Active, QPalette::Midlight, 0xF1EFE2},
        {QPalette::Active, QPalette::Light, 0xFFFFFF},
        {QPalette::Active, QPalette::Dark, 0xACA899},
        {QPalette::Active, QPalette::Shadow, 0x716F64},
        {QPalette::Active, QPalette::Mid, 0xD8D2BD},
        {QPalette::Active, QPalette::WindowText, 0x000000},
        {QPalette::Inactive, QPalette::Text, 0x000000},
        {QPalette::Active, QPalette::ButtonText, 0x000000},
        {QPalette::Active, QPalette::Base, 0xFFFFFF},
        {QPalette::Active, QPalette::AlternateBase, 0xF7F6EF},
        {QPalette::Active, QPalette::Highlight, 0x316AC5},
        {QPalette::Active, QPalette::HighlightedText, 0xFFFFFF},
        {QPalette::Active, QPalette::ToolTipBase, 0xFFFFE1},
        {QPalette::Active, QPalette::ToolTipText, 0x000000},
        {QPalette::Active, QPalette::PlaceholderText, 0x808080},
        {QPalette::Disabled, QPalette::WindowText, 0xACA899},
        {QPalette::Disabled, QPalette::Text, 0xACA899},
        {QPalette::Disabled, QPalette::ButtonText, 0xACA899},
    };
    // The windows and a control of each kind on them.
    const QWidget* const widgets[] = {
        &windows.main,
        windows.main.findChild<QWidget*>(QStringLiteral("SpinEdit1")),
        windows.main.findChild<QWidget*>(QStringLiteral("CheckBox1")),
        windows.main.findChild<QWidget*>(QStringLiteral("BitBtn1")),
        &windows.about,
        windows.about.findChild<QWidget*>(QStringLiteral("Button1")),
    };
    for (const QWidget* widget : widgets) {
        ASSERT_NE(widget, nullptr);
        for (const Case& c : cases) {
            EXPECT_EQ(widget->palette().color(c.group, c.role).rgb(),
                      qRgb(qRed(c.colour), qGreen(c.colour), qBlue(c.colour)))
                << widget->objectName().toStdString() << " group " << c.group << " role " << c.role;
        }
        EXPECT_EQ(ThreeDLight(widget->palette()).rgb(), qRgb(0xF1, 0xEF, 0xE2));
    }
}

// The contrast ratio of two colours, as readability guidelines define it.
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

TEST_F(DarkSchemeTest, MessageBoxesStayReadable)
{
    UseScheme(DarkScheme());
    TWindows windows;
    struct Seen {
        double text = 0, button = 0;
    };
    std::vector<Seen> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        const QImage shot = box->grab().toImage();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QPalette& p = label->palette();
        QAbstractButton* ok = box->buttons().first();
        seen.push_back({Contrast(p.color(label->foregroundRole()), shot.pixelColor(2, 2)),
                        Contrast(ok->palette().color(QPalette::ButtonText), ok->palette().color(QPalette::Button))});
        box->buttons().first()->click();
    });
    timer.start();
    ShowMessageBox(&windows.main, QStringLiteral("Musi być\rwyłączona przynajmniej jedna opcja!"), TMessageButtons::Ok);
    ShowReportBox(&windows.main, QStringLiteral("Lumarek"), QStringLiteral("Printer selected is not valid."),
                  QMessageBox::Critical);
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_GE(s.text, 7.0);
        EXPECT_GE(s.button, 7.0);
    }
}

// ---- Screens too small for the given places.

// The window itself is placed inside its frame: the frame's corner goes where
// the layout's fitting says, the client area lies the frame's left and top
// widths further in. A frame 4 px wide with a caption 23 px high around it.
TEST(FittedClientPlace, TheFrameIsFittedAndTheClientAreaLiesInsideIt)
{
    struct Case {
        const char* label;
        QPoint place;
        QSize client;
        QMargins frame;
        QRect available;
        QPoint expected;
    };
    const QMargins frame(4, 23, 4, 4);
    const Case cases[] = {
        {"main window where it fits", {258, 119}, {702, 513}, frame, {0, 0, 1280, 1024}, {262, 142}},
        {"main window on 800 x 600", {258, 119}, {702, 513}, frame, {0, 0, 800, 600}, {94, 83}},
        {"below a top panel", {258, 10}, {702, 513}, frame, {0, 32, 1280, 992}, {262, 55}},
        {"no frame reported yet", {258, 119}, {702, 513}, {}, {0, 0, 800, 800}, {98, 119}},
        {"About window", {443, 183}, {281, 179}, frame, {0, 0, 800, 800}, {447, 206}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedClientPlace(c.place, c.client, c.frame, c.available), c.expected) << c.label;
    }
}

// Both windows, made as the program makes them and shown.
class WindowPlaces : public ::testing::Test {
protected:
    SteppingClock clock;
    TQuizRandom random;
    TFormatka2 main{random, clock};
    TFO_programie about{&main};

    void ShowBoth()
    {
        main.show();
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    }
};

// The offscreen platform's screen is 800 x 800, and its windows have thin frames.
// The main window (702 x 513 and its frame, at 258, 119) would reach past 960 and
// moves left until its frame's right edge is the screen's; the About window
// (281 x 179 and its frame, at 443, 183) fits where it is.
TEST_F(WindowPlaces, EachWindowKeepsItsPlaceWhereItFitsAndMovesOnlyAsFarAsItMust)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->availableGeometry(), QRect(0, 0, 800, 800));
    ASSERT_NO_FATAL_FAILURE(ShowBoth());
    const int frameWidth = main.frameGeometry().width();
    ASSERT_GE(frameWidth, 702);
    ASSERT_LT(frameWidth, 720);
    EXPECT_EQ(main.frameGeometry().topLeft(), QPoint(800 - frameWidth, 119));
    EXPECT_EQ(about.frameGeometry().topLeft(), QPoint(443, 183));
    EXPECT_TRUE(screen->availableGeometry().contains(main.frameGeometry()));
    // Shown again, the About window stays where it was put.
    about.hide();
    about.move(450, 190);
    about.show();
    EXPECT_EQ(about.pos(), QPoint(450, 190));
}

// On a screen with room for them (window_tests.wide_screen runs these on one of
// 1280 x 1024) both windows stand at their given places.
TEST_F(WindowPlaces, BothWindowsStandAtTheirGivenPlacesWhereTheyFit)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (qEnvironmentVariableIsSet("LUMAREK_WIDE_SCREEN")) {
        ASSERT_EQ(screen->availableGeometry(), QRect(0, 0, 1280, 1024));
    } else if (screen->availableGeometry().width() < 1280) {
        GTEST_SKIP() << "runs on a screen of 1280 x 1024";
    }
    ASSERT_NO_FATAL_FAILURE(ShowBoth());
    EXPECT_EQ(main.pos(), QPoint(258, 119));
    EXPECT_EQ(about.pos(), QPoint(443, 183));
}

// ---- Scaled screens. These run with QT_SCALE_FACTOR=2 (see window_tests.cmake)
// and are skipped at scale 1.

class ScaledScreenTest : public WindowTest {
protected:
    void SetUp() override
    {
        if (qApp->devicePixelRatio() != 2.0) GTEST_SKIP() << "runs at QT_SCALE_FACTOR=2";
        WindowTest::SetUp();
    }
    QImage Shot() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(ScaledScreenTest, PicturesAreDrawnFromTheirTwiceSizeSources)
{
    const QImage shot = Shot();
    ASSERT_EQ(shot.size(), QSize(2 * 702, 2 * 513));
    // The logo at 8, 8 and the START picture inside its button, each the 2× drawing.
    const QImage logo(QStringLiteral(":/logo@2x.png"));
    ASSERT_EQ(logo.size(), QSize(164, 144));
    EXPECT_EQ(LocateOpaque(shot, logo, QRect(16, 16, 164, 144)), QPoint(16, 16));
    const QImage start(QStringLiteral(":/start@2x.png"));
    ASSERT_EQ(start.size(), QSize(34, 32));
    const QRect button = WindowTest::Find("BitBtn1")->geometry().translated(WindowTest::Find("Panel1")->pos());
    EXPECT_TRUE(LocateOpaque(shot, start, QRect(button.topLeft() * 2, button.size() * 2)).has_value());
    // The window's icon has a drawing of its own at twice the size.
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(64, 64)));
    EXPECT_EQ(window.windowIcon().pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(QStringLiteral(":/icon@2x.png")).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(ScaledScreenTest, HatchKeepsItsSpacingInTheWindowsPixels)
{
    const QImage shot = Shot();
    const QRgb hatch = qRgb(0xE1, 0xE3, 0xDD);
    // The strip 0, 200, 8 × 16 of the window: hatch rows at 203 and 211, a
    // column at 4, each two screen pixels wide.
    QList<int> rows, columns;
    for (int y = 400; y < 432; ++y) {
        bool full = true;
        for (int x = 0; x < 16; ++x) full = full && shot.pixel(x, y) == hatch;
        if (full) rows << y;
    }
    for (int x = 0; x < 16; ++x) {
        bool full = true;
        for (int y = 400; y < 432; ++y) full = full && shot.pixel(x, y) == hatch;
        if (full) columns << x;
    }
    EXPECT_EQ(rows, (QList<int>{406, 407, 422, 423}));
    EXPECT_EQ(columns, (QList<int>{8, 9}));
}

TEST_F(ScaledScreenTest, PerCentStaysUnsmoothed)
{
    Click("BitBtn1");
    const QRgb light = qRgb(0xF1, 0xEF, 0xE2);
    const QRgb inverted = qRgb(255 - 0xF1, 255 - 0xEF, 255 - 0xE2);
    const QImage shot = Shot();
    QSet<QRgb> colours;
    for (int y = 2 * (360 + 60); y < 2 * (360 + 86); ++y) {
        for (int x = 2 * (544 + 52); x < 2 * (544 + 94); ++x) colours.insert(shot.pixel(x, y));
    }
    EXPECT_EQ(colours, (QSet<QRgb>{light, inverted}));
}

TEST(Pictures, ScreenPicturesComeAtOneAndTwoTimesTheirSize)
{
    struct Case {
        const char* name;
        QSize size;
    };
    for (const Case& c : {Case{"logo", {82, 72}}, Case{"start", {17, 16}}, Case{"icon", {32, 32}}}) {
        const QImage one(QStringLiteral(":/%1.png").arg(QLatin1String(c.name)));
        const QImage two(QStringLiteral(":/%1@2x.png").arg(QLatin1String(c.name)));
        EXPECT_EQ(one.size(), c.size) << c.name;
        EXPECT_EQ(two.size(), c.size * 2) << c.name;
        EXPECT_EQ(two.devicePixelRatio(), 2.0) << c.name;
        // Drawn, not enlarged: not every 2 × 2 block of the 2× picture is one colour.
        int blocks = 0;
        for (int y = 0; y + 1 < two.height(); y += 2) {
            for (int x = 0; x + 1 < two.width(); x += 2) {
                const QRgb p = two.pixel(x, y);
                blocks += (two.pixel(x + 1, y) != p || two.pixel(x, y + 1) != p || two.pixel(x + 1, y + 1) != p);
            }
        }
        EXPECT_GT(blocks, 0) << c.name;
    }
}

// Making, showing and painting both windows decodes no picture as big as the
// certificate's (1337 × 897, 1.2 MB in grey): with Qt's limit on a decoded
// picture set to 1 MB, such a decoding is refused with a warning.
TEST(Pictures, CertificatePictureIsNotDecodedForTheWindows)
{
    static QStringList warnings;
    warnings.clear();
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    {
        TWindows windows;
        windows.about.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows.about));
        EXPECT_FALSE(windows.Shots().empty());
    }
    // The limit does refuse the certificate picture.
    const bool refused = CertificatePicture().isNull();
    qInstallMessageHandler(previous);
    QImageReader::setAllocationLimit(limit);
    EXPECT_TRUE(refused);
    // One refusal: the certificate's own, just now.
    EXPECT_EQ(warnings.filter(QLatin1String("allocation limit")).size(), 1)
        << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST(Pictures, CertificatePictureReachesThePaperAtThreeHundredPixelsPerInch)
{
    // The picture as the printout decodes it.
    const QImage picture = CertificatePicture();
    ASSERT_FALSE(picture.isNull());
    // Half the width and a quarter of the height of the page, in inches.
    struct Paper {
        const char* name;
        double width, height;
    };
    for (const Paper& paper : {Paper{"A4", 210 / 25.4, 297 / 25.4}, Paper{"Letter", 8.5, 11}}) {
        EXPECT_GE(picture.width() / (paper.width / 2), 300.0) << paper.name;
        EXPECT_GE(picture.height() / (paper.height / 4), 300.0) << paper.name;
    }
    // The picture's own proportions, 401 : 269, to a pixel.
    EXPECT_NEAR(picture.width() * 269.0 / 401.0, picture.height(), 1.0);
    EXPECT_TRUE(picture.isGrayscale());
}

} // namespace
} // namespace lumarek::testing
