// The certificate's page layout: the line step, where the picture and the six
// lines land when the real drawing code paints a page, and which printer is kept.

#include "certificate.h"
#include "kept_printer_name.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

using namespace lumarek;

namespace {

TEST(CertificateLayout, TruncatesEveryDivision)
{
    // The second page is slightly larger but has to give the same layout: half of 961 is 480.5 and
    // a quarter of 643 is 160.75, expected as 480 and 160. Rounding would give 481 and 161.
    static constexpr struct {
        int width, height;
    } kPages[] = {{960, 640}, {961, 643}};
    for (const auto& page : kPages) {
        SCOPED_TRACE(::testing::Message() << page.width << " x " << page.height);
        const TCertificateLayout layout = CertificateLayout(QSize(page.width, page.height), 90);
        EXPECT_EQ(layout.Picture, QRect(0, 0, 480, 160));
        EXPECT_EQ(layout.Origin, QPoint(30, 64));
        // One less than the 117 that 90 × 1.3 makes by hand, so a change in how the product is
        // computed can show here and would move every line but the first.
        EXPECT_EQ(layout.Step, 116);
        for (int line = 0; line < kCertificateLines; ++line) {
            EXPECT_EQ(layout.LineTops[static_cast<std::size_t>(line)], QPoint(30, 64 + line * 116)) << line;
        }
    }
}

// A paint device that remembers what was drawn on it.
class TRecordingDevice : public QPaintDevice {
public:
    struct TImageCall {
        QRectF target;
        QSize imageSize;
    };
    // A paint engine is handed the baseline of a text, not its top, so a test has to subtract the
    // ascent to find the top.
    struct TTextCall {
        QPointF baseline;
        QString text;
        QFont font;
        Qt::BGMode background;
    };

    // The engine gets a reference to a device still being built, which works because its
    // constructor only stores it.
    TRecordingDevice(int width, int height, int dpi) : width_(width), height_(height), dpi_(dpi), engine_(*this) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<TImageCall> images;
    std::vector<TTextCall> texts;

protected:
    // Qt asks here for the size and resolution of the device; font sizes in points become pixels
    // through the dpi values.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmWidthMM:
            // Pixels × 25.4 / dpi in whole numbers: 960 px at 96 dpi is 960 * 254 / 960 = 254 mm.
            return width_ * 254 / (dpi_ * 10);
        case PdmHeightMM:
            return height_ * 254 / (dpi_ * 10);
        case PdmNumColors:
            return 256;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio multiplied by its fixed scale; the scale alone therefore means
            // a ratio of 1.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class TEngine : public QPaintEngine {
    public:
        // With all features claimed, QPainter hands its calls on as they are and has no need to
        // emulate any by other means.
        explicit TEngine(TRecordingDevice& device) : QPaintEngine(AllFeatures), device_(device) {}
        // QPainter can't start on the device unless this returns true.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        // Pixmaps leave no record, so a picture counts only when it is drawn as a QImage.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF& r, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
        {
            device_.images.push_back({r, image.size()});
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // The background mode is read from the painter's state at the moment of drawing, which
            // is why updateState() has nothing to keep.
            device_.texts.push_back({p, item.text(), item.font(), state->backgroundMode()});
        }
        Type type() const override { return User; }

    private:
        TRecordingDevice& device_;
    };

    int width_, height_, dpi_;
    // Mutable because paintEngine() is const but has to give out a pointer through which Qt can
    // change the engine.
    mutable TEngine engine_;
};

TCertificateTexts SomeTexts(const QString& grade, const QString& range)
{
    return CertificateTexts(QString(), grade, QStringLiteral("wszystkie przedrostki"), range, QDate(2024, 3, 5));
}

TEST(DrawCertificate, PutsThePictureAndTheLinesInPlace)
{
    // The step is the text height of 11-point Arial on the device × 1.3 truncated:
    // with the fonts of the offscreen platform 17 px at 96 dpi and 52 px at 300 dpi.
    static constexpr struct {
        // From the heights above: 17 × 1.3 = 22.1 gives 22, and 52 × 1.3 = 67.6 gives 67.
        int width, height, dpi, step;
    } kPages[] = {{960, 640, 96, 22}, {961, 643, 96, 22}, {961, 643, 300, 67}};
    // Its pixels are never set, as only the size is read back. The picture is expected stretched
    // to 480 × 160 whatever its own proportions.
    const QImage picture(401, 269, QImage::Format_RGB32);
    // Short and long texts alike: the lines follow one step, not the texts.
    const TCertificateTexts kTexts[] = {
        SomeTexts(QStringLiteral("dobry"), QStringLiteral("Wszystko")),
        SomeTexts(QStringLiteral("celujący"),
                  QStringLiteral("Bez nazw przedrostkówBez liczb oznaczających przedrostki")),
        SomeTexts(QString(), QString()),
    };
    for (const auto& page : kPages) {
        for (const TCertificateTexts& texts : kTexts) {
            SCOPED_TRACE(::testing::Message() << page.width << " x " << page.height << " at " << page.dpi << " dpi, "
                                              << texts[2].toStdString());
            // A new device for each page and set of texts, so the counts below belong to one
            // certificate.
            TRecordingDevice device(page.width, page.height, page.dpi);
            {
                // The inner block ends the painter before the records are read and before its
                // device goes.
                QPainter painter(&device);
                // The certificate draws its texts without a background, whatever the painter had.
                painter.setBackgroundMode(Qt::OpaqueMode);
                DrawCertificate(painter, QSize(page.width, page.height), picture, texts);
            }
            ASSERT_EQ(device.images.size(), 1u);
            EXPECT_EQ(device.images[0].target, QRectF(0, 0, 480, 160));
            EXPECT_EQ(device.images[0].imageSize, picture.size());

            // One drawing call is expected for each line, so that index `line` means the same in
            // the record and in the texts.
            ASSERT_EQ(device.texts.size(), std::size_t{kCertificateLines});
            for (std::size_t line = 0; line < device.texts.size(); ++line) {
                SCOPED_TRACE(line);
                const auto& drawn = device.texts[line];
                EXPECT_EQ(drawn.text, texts[line]);
                EXPECT_EQ(drawn.font.pointSize(), line == 0 ? 14 : 11);
                EXPECT_EQ(drawn.background, Qt::TransparentMode);
                // The top of the text cell: the baseline less the font's ascent on this device.
                const QPointF top = drawn.baseline - QPointF(0, QFontMetricsF(drawn.font, &device).ascent());
                EXPECT_DOUBLE_EQ(top.x(), 30);
                EXPECT_NEAR(top.y(), 64 + static_cast<int>(line) * page.step, 0.5);
            }
        }
    }
}

TEST(CertificateTexts, FillsInTheTraineeAndTheShortDate)
{
    const QDate date(2024, 3, 5);
    const TCertificateTexts texts =
        CertificateTexts(QString(), QStringLiteral("bardzo dobry"), QStringLiteral("przedrostki najczęściej używane"),
                         QStringLiteral("Bez symboli przedrostków"), date);
    // In the order they are drawn. The trainee's name was passed empty, so the first line falls
    // back to "Kursant".
    const TCertificateTexts expected = {
        QStringLiteral("Kursant"),
        QStringLiteral("ukończył(a) Lumarek."),
        QStringLiteral("Uzyskana ocena: bardzo dobry"),
        QStringLiteral("Kursant poznał przedrostki najczęściej używane"),
        QStringLiteral("Zakres: Bez symboli przedrostków"),
        QStringLiteral("Data ukończenia testu: ") + QLocale::system().toString(date, QLocale::ShortFormat),
    };
    EXPECT_EQ(texts, expected);
    // A name that is given replaces the fallback in the first line.
    EXPECT_EQ(CertificateTexts(QStringLiteral("Ola"), {}, {}, {}, date)[0], QStringLiteral("Ola"));
}

TEST(CertificateFont, IsArialAtTheGivenSizeWhereNoArialCEIsInstalled)
{
    // Where a face of that name is installed, the font may be a different one, so the expectations
    // below would not apply.
    if (QFontDatabase::families().contains(QStringLiteral("Arial CE"))) {
        GTEST_SKIP() << "a face named Arial CE is installed here";
    }
    for (const int size : {11, 14}) {
        const QFont font = CertificateFont(size);
        EXPECT_EQ(font.pointSize(), size);
        // This is the family asked for, so the check holds even where Arial itself is missing.
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    }
}

TEST(KeptPrinterName, LooksUpUntilFoundThenKeepsIt)
{
    // The empty answers stand for no printer found yet. "Other" is there to show up if the name
    // were looked up again after "PDF".
    std::vector<QString> answers = {QString(), QString(), QStringLiteral("PDF"), QStringLiteral("Other")};
    std::size_t lookups = 0;
    // at() throws once the four answers are used up, so a lookup on each of the five calls could
    // not go unnoticed.
    TKeptPrinterName kept([&] { return answers.at(lookups++); });
    // Elements in braces are evaluated from left to right, so seen[i] is the result of call i.
    const QString seen[] = {kept.Get(), kept.Get(), kept.Get(), kept.Get(), kept.Get()};
    EXPECT_EQ(seen[0], QString());
    EXPECT_EQ(seen[1], QString());
    for (int i = 2; i < 5; ++i) EXPECT_EQ(seen[i], QStringLiteral("PDF")) << i;
    // Two lookups without a result and the one that found "PDF"; the last two calls make none.
    EXPECT_EQ(lookups, 3u);
}

} // namespace
