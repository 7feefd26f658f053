// A few rendered pixels that pin the window's look.

#include "fonts.h"
#include "layout.h"
#include "o_programie_Unit.h"
#include "parity_cases.h"
#include "rules.h"
#include "window_support.h"

#include <QAccessible>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace lumarek::testing {
namespace {

const QRgb kHatch = qRgb(0xE1, 0xE3, 0xDD);
const QRgb kDisc = qRgb(0xEE, 0xEC, 0xDD);
const QRgb kPie = qRgb(0xD8, 0xD1, 0xBA);
// The classic light look both windows keep: the button face and the 3-D light
// colour of the band, the panel's band and the gauge's circle.
const QRgb kFace = qRgb(0xEC, 0xE9, 0xD8);
const QRgb kLight = qRgb(0xF1, 0xEF, 0xE2);

QRgb Inverted(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }

class PixelsTest : public WindowTest {
protected:
    QImage Shot() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The colours found in a rectangle of the picture.
    static QSet<QRgb> Colours(const QImage& image, const QRect& area)
    {
        QSet<QRgb> found;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) found.insert(image.pixel(x, y));
        }
        return found;
    }
};

// The cross-hatch where nothing else is drawn: its own colour over the button
// face, nothing else, in whole rows and columns.
TEST_F(PixelsTest, HatchIsACrossHatchOverTheButtonFace)
{
    const QImage shot = Shot();
    ASSERT_EQ(shot.size(), QSize(702, 513));
    for (const parity::THatchStrip& c : parity::kHatchStrips) {
        SCOPED_TRACE(c.label);
        const QRect strip(c.left, c.top, c.width, c.height);
        EXPECT_EQ(Colours(shot, strip), (QSet<QRgb>{kHatch, kFace}));
        int fullRows = 0, fullColumns = 0;
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            fullRows += Colours(shot, QRect(strip.left(), y, strip.width(), 1)) == QSet<QRgb>{kHatch} ? 1 : 0;
        }
        for (int x = strip.left(); x <= strip.right(); ++x) {
            fullColumns += Colours(shot, QRect(x, strip.top(), 1, strip.height())) == QSet<QRgb>{kHatch} ? 1 : 0;
        }
        EXPECT_EQ(fullRows, c.fullRows);
        EXPECT_EQ(fullColumns, c.fullColumns);
    }
}

TEST_F(PixelsTest, DiscsAndBandAroundThePanel)
{
    const QImage shot = Shot();
    ASSERT_EQ(shot.size(), QSize(702, 513));
    // The band, and the hatch beyond its right end.
    EXPECT_EQ(Colours(shot, QRect(300, 20, 300, 20)), QSet<QRgb>{kLight});
    // The panel's band right of its heading, and the panel's face left of the check boxes.
    EXPECT_EQ(Colours(shot, QRect(260, 116, 60, 20)), QSet<QRgb>{kLight});
    EXPECT_EQ(Colours(shot, QRect(18, 296, 4, 140)), QSet<QRgb>{kFace});
    EXPECT_EQ(Colours(shot, QRect(690, 16, 8, 16)), (QSet<QRgb>{kHatch, kFace}));
    // The slivers of the two discs below and right of the panel.
    EXPECT_EQ(shot.pixel(600, 509), kDisc);
    EXPECT_EQ(shot.pixel(699, 400), kDisc);
    EXPECT_EQ(shot.pixel(100, 509), kDisc);
    // The logo's background shows the window beneath it.
    EXPECT_TRUE((QSet<QRgb>{kHatch, kFace}).contains(shot.pixel(8, 8 + 71)));
}

// `c` (unpremultiplied) over the opaque `beneath`, channel by channel.
QRgb Over(QRgb c, QRgb beneath)
{
    const int a = qAlpha(c);
    const auto mix = [a](int top, int under) { return (top * a + under * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(c), qRed(beneath)), mix(qGreen(c), qGreen(beneath)), mix(qBlue(c), qBlue(beneath)));
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// What lies beneath a picture: the colours the table names, or, on a button whose
// face Qt's style shades from top to bottom, the face just left of the picture in
// the same row.
TEST_F(PixelsTest, PicturesLetWhatLiesBeneathShowThrough)
{
    const QImage shot = Shot();
    for (const parity::TPictureCase& c : parity::kPictureCases) {
        SCOPED_TRACE(c.control);
        const QImage picture =
            QImage(QStringLiteral(":/") + QLatin1String(c.file)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(c.width, c.height));
        const QWidget* control = Find(c.control);
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        const std::optional<QPoint> at = LocateOpaque(shot, picture, area);
        ASSERT_TRUE(at.has_value());
        const auto beneath = [&](int y) {
            QSet<QRgb> colours{shot.pixel(at->x() - 1, at->y() + y)};
            for (int i = 0; i < c.beneathCount; ++i) colours.insert(0xFF000000u | c.beneath[i]);
            return colours;
        };
        // The corners, which the drawing leaves alone, show what lies beneath.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(c.width - 1, 0), QPoint(0, c.height - 1), QPoint(c.width - 1, c.height - 1)}) {
            EXPECT_TRUE(beneath(corner.y()).contains(shot.pixel(*at + corner)))
                << "at " << corner.x() << ", " << corner.y() << " the window shows " << std::hex
                << shot.pixel(*at + corner);
        }
        // Along the smoothed edges the picture is blended with what lies beneath.
        int edge = 0;
        for (int y = 0; y < c.height; ++y) {
            const QSet<QRgb> under = beneath(y);
            for (int x = 0; x < c.width; ++x) {
                const QRgb p = picture.pixel(x, y);
                if (qAlpha(p) == 255) continue;
                ++edge;
                const QRgb seen = shot.pixel(*at + QPoint(x, y));
                const bool blended =
                    std::any_of(under.begin(), under.end(), [&](QRgb b) { return Near(seen, Over(p, b), 2); });
                EXPECT_TRUE(blended) << "at " << x << ", " << y << " the window shows " << std::hex << seen;
            }
        }
        EXPECT_GT(edge, 0);
    }
}

TEST_F(PixelsTest, DiscsAreClippedCirclesInTheCorners)
{
    Click("BitBtn1"); // the panel out of the way
    const QImage shot = Shot();
    struct Case {
        const char* where;
        QPoint at;
        bool onDisc;
    };
    const Case cases[] = {
        {"lower-right disc", {698, 250}, true},         {"outside it, upper left", {530, 215}, false},
        {"lower-right disc, bottom", {520, 505}, true}, {"lower-left disc", {150, 500}, true},
        {"outside it, right", {200, 470}, false},       {"lower-left disc, edge", {2, 420}, true},
    };
    for (const Case& c : cases) {
        const QRgb pixel = shot.pixel(c.at);
        if (c.onDisc) {
            EXPECT_EQ(pixel, kDisc) << c.where;
        } else {
            EXPECT_TRUE(pixel == kHatch || pixel == kFace) << c.where;
        }
    }
}

TEST_F(PixelsTest, GaugeShowsItsShareAsASectorFromTwelveOClock)
{
    Click("BitBtn1");
    const QPoint centre(544 + 72, 360 + 72);
    struct Case {
        int progress; // of 10
        bool rightHalf, leftHalf, upperLeft;
    };
    const Case cases[] = {
        {0, false, false, false}, {5, true, false, false}, {8, true, true, false}, {10, true, true, true}};
    for (const Case& c : cases) {
        window.Table().SetGauge(0, 10, c.progress);
        const QImage shot = Shot();
        const auto expected = [&](bool sector) { return sector ? kPie : kLight; };
        EXPECT_EQ(shot.pixel(centre + QPoint(40, 30)), expected(c.rightHalf)) << c.progress;
        EXPECT_EQ(shot.pixel(centre + QPoint(-40, 30)), expected(c.leftHalf)) << c.progress;
        EXPECT_EQ(shot.pixel(centre + QPoint(-40, -30)), expected(c.upperLeft)) << c.progress;
        // The square's corners, and the circle's outline at twelve o'clock.
        EXPECT_EQ(shot.pixel(544 + 2, 360 + 2), kDisc) << c.progress;
        EXPECT_EQ(shot.pixel(544 + 72, 360), kPie) << c.progress;
    }
}

// Probes a few pixels either side of the sector's edge.
TEST_F(PixelsTest, GaugeSectorEndsAtItsShareOfTheCircle)
{
    Click("BitBtn1");
    const QPoint centre(544 + 72, 360 + 72);
    struct Case {
        int maximum, progress;
        QPoint inside, outside; // from the centre, 5 px either side of the edge at radius 60
    };
    const Case cases[] = {
        {4, 1, {60, -5}, {60, 5}},   // 25 %: to three o'clock
        {10, 5, {5, 60}, {-5, 60}},  // 50 %: to six o'clock
        {4, 3, {-60, 5}, {-60, -5}}, // 75 %: to nine o'clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.progress << " of " << c.maximum);
        window.Table().SetGauge(0, c.maximum, c.progress);
        const QImage shot = Shot();
        EXPECT_EQ(shot.pixel(centre + c.inside), kPie);
        EXPECT_EQ(shot.pixel(centre + c.outside), kLight);
    }
}

TEST_F(PixelsTest, GaugeWritesItsShareInWholePerCentTruncated)
{
    auto* gauge = Find<TGauge>("Gauge1");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(gauge);
    for (const parity::TGaugeCase& c : parity::kGaugeCases) {
        SCOPED_TRACE(::testing::Message() << c.progress << " in " << c.minimum << ".." << c.maximum);
        window.Table().SetGauge(c.minimum, c.maximum, c.progress);
        EXPECT_EQ(gauge->PercentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(reader->text(QAccessible::Value), QString::fromLatin1(c.shown));
    }
}

TEST_F(PixelsTest, PerCentIsWrittenByInvertingWhatLiesBeneath)
{
    Click("BitBtn1");
    const QRect text(544 + 52, 360 + 60, 42, 26); // around the centred "NN%"
    struct Case {
        int progress;
        QSet<QRgb> colours;
    };
    const Case cases[] = {
        {0, {kLight, Inverted(kLight)}},
        {10, {kPie, Inverted(kPie)}},
        {5, {kLight, Inverted(kLight), kPie, Inverted(kPie)}},
    };
    for (const Case& c : cases) {
        window.Table().SetGauge(0, 10, c.progress);
        EXPECT_EQ(Colours(Shot(), text), c.colours) << c.progress;
    }
}

// Where the per cent's digits stand: in the text's cell, whose top-left corner
// lies at ((145 + 1 − width) div 2, (145 + 1 − height) div 2) of the gauge, with
// their foot on the cell's baseline, for every per cent of the shared table.
TEST_F(PixelsTest, PerCentStandsInItsTextCell)
{
    Click("BitBtn1");
    const layout::TControl& look = layout::Control(layout::kMainWindow, "Gauge1");
    QFont font = LayoutFont(look.Font);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QSet<QRgb> ink{Inverted(kLight), Inverted(kPie), Inverted(kDisc)};
    for (const parity::TGaugeCase& c : parity::kGaugeCases) {
        SCOPED_TRACE(c.shown);
        window.Table().SetGauge(c.minimum, c.maximum, c.progress);
        const QImage gauge = Find("Gauge1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(gauge.size(), QSize(look.Width, look.Height));
        const QString text = QString::fromLatin1(c.shown);
        const int width = metrics.horizontalAdvance(text), height = metrics.height();
        const QRect cell(rules::GaugeTextOffset(look.Width, width), rules::GaugeTextOffset(look.Height, height), width,
                         height);
        QRect inked;
        for (int y = 0; y < gauge.height(); ++y) {
            for (int x = 0; x < gauge.width(); ++x) {
                if (ink.contains(gauge.pixel(x, y))) inked |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(inked.isEmpty());
        const int baseline = cell.top() + metrics.ascent();
        // The letters lean (italic), so they may reach a pixel past the advance.
        EXPECT_GE(inked.left(), cell.left() - 1);
        EXPECT_LE(inked.right(), cell.right() + 2);
        EXPECT_GE(inked.top(), cell.top());
        EXPECT_LE(inked.top(), baseline - metrics.capHeight() + 1);
        EXPECT_LE(inked.bottom(), baseline + 1);
        EXPECT_GE(inked.bottom(), baseline - 2);
    }
}

// The panel's two bevels, 1 px each: the outer raised (light above and left,
// shadow below and right), the inner lowered (the other way round).
TEST_F(PixelsTest, PanelHasARaisedOuterAndALoweredInnerBevel)
{
    const QRgb highlight = qRgb(0xFF, 0xFF, 0xFF);
    const QRgb shadow = qRgb(0xAC, 0xA8, 0x99);
    const QImage panel = Find("Panel1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(panel.size(), QSize(689, 409));
    const int w = panel.width(), h = panel.height();
    struct Case {
        const char* label;
        QPoint at;
        QRgb colour;
    };
    const Case cases[] = {
        {"outer, left", {0, 200}, highlight},      {"outer, top", {300, 0}, highlight},
        {"outer, right", {w - 1, 200}, shadow},    {"outer, bottom", {300, h - 1}, shadow},
        {"inner, left", {1, 200}, shadow},         {"inner, top", {300, 1}, shadow},
        {"inner, right", {w - 2, 200}, highlight}, {"inner, bottom", {300, h - 2}, highlight},
        {"face inside", {2 + 2, 200}, kFace},
    };
    for (const Case& c : cases) EXPECT_EQ(panel.pixel(c.at), c.colour) << c.label;
}

// Every coloured text keeps its colour when the window is not the active one,
// as while the About window is open over it.
TEST_F(PixelsTest, LabelsKeepTheirColoursWhileAnotherWindowIsActive)
{
    // Both colour groups are checked: the desktop decides when the window
    // counts as inactive.
    TFO_programie about;
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    int coloured = 0;
    for (const layout::TControl& c : layout::MainWindowControls()) {
        if ((c.Kind != layout::TKind::Label && c.Kind != layout::TKind::CheckBox) ||
            c.Colour.System != layout::TSystemColour::None) {
            continue;
        }
        SCOPED_TRACE(std::string(c.Name));
        auto* control = Find(std::string(c.Name).c_str());
        const QColor expected(c.Colour.R, c.Colour.G, c.Colour.B);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(control->palette().color(group, control->foregroundRole()), expected) << group;
        }
        ++coloured;
    }
    EXPECT_EQ(coloured, 29); // the eight of the pairs, SKUTECZNOŚĆ, twelve help lines, the lock line, seven check boxes
    about.hide();
}

} // namespace
} // namespace lumarek::testing
