// What the installed desktop entry and AppStream metainfo say, and that they agree
// with each other, with the program's name and with the installed icons.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The [Desktop Entry] group of a desktop file, key (with its [locale]) to value.
QMap<QString, QString> ReadDesktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    // An unreadable file is recorded as a failure and gives an empty map. ASSERT_* cannot be used
    // here, as it returns without a value and this function returns a map.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return keys;
    }
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // Any other group header switches collecting off again, so a Name or Exec key in a
            // later group cannot replace the one of the main entry.
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        // Splits at the first '=' only, so a value may contain more of them: "Exec=a --b=c" gives
        // the key "Exec" and the value "a --b=c". A line without '=' or with nothing before it is
        // dropped, and a repeated key keeps its last value.
        const qsizetype eq = line.indexOf(u'=');
        if (inEntry && eq > 0) keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

// What the tests need from the metainfo file. A field stays empty when its element is absent, so
// the tests notice a missing element as an empty or unequal value.
struct Metainfo {
    QString id, metadataLicense, projectLicense, launchableType, launchable, binary;
    QString contentRatingType, homepage;
    QMap<QString, QString> summary;      // language ("" = untranslated) to text
    QMap<QString, int> descriptionParas; // language to number of paragraphs
    QStringList screenshotImages, releases;
};

Metainfo ReadMetainfo(const QString& path)
{
    Metainfo m;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return m;
    }
    QXmlStreamReader xml(&file);
    // Has to match the real nesting, as the branches below go by the parent and the depth. Each
    // start tag pushes a name and its end tag pops it; readElementText consumes the end tag
    // itself, so after it the name is popped by hand.
    QStringList open; // names of the elements around the current one
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            open.removeLast();
            continue;
        }
        if (!xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        // Taken before the element's own name is pushed, while the last entry is still its parent.
        const QString parent = open.isEmpty() ? QString() : open.last();
        // A missing attribute gives an empty string, which becomes the key of the untranslated
        // text.
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        open.append(name);
        // Only direct children of the root count here, so an element of the same name deeper in
        // the file cannot overwrite these fields.
        if (parent == u"component") {
            if (name == u"id")
                m.id = xml.readElementText();
            else if (name == u"metadata_license")
                m.metadataLicense = xml.readElementText();
            else if (name == u"project_license")
                m.projectLicense = xml.readElementText();
            else if (name == u"summary")
                m.summary.insert(lang, xml.readElementText().trimmed());
            else if (name == u"content_rating")
                m.contentRatingType = type;
            else if (name == u"url" && type == u"homepage")
                m.homepage = xml.readElementText().trimmed();
            else if (name == u"launchable") {
                m.launchableType = type;
                m.launchable = xml.readElementText().trimmed();
            }
            // Elements whose text was not read, such as content_rating or description, still stand
            // at their start tag; they stay on the stack until the loop meets their end tag.
            if (xml.isEndElement()) open.removeLast(); // readElementText ended it
        } else if (parent == u"description" && open.size() == 3 && name == u"p") {
            ++m.descriptionParas[lang];
        } else if (parent == u"provides" && name == u"binary") {
            m.binary = xml.readElementText().trimmed();
            open.removeLast();
        } else if (parent == u"screenshot" && name == u"image") {
            m.screenshotImages.append(xml.readElementText().trimmed());
            open.removeLast();
        } else if (parent == u"releases" && name == u"release") {
            // Kept in document order, which the check for the newest release relies on.
            m.releases.append(xml.attributes().value(QLatin1String("version")).toString());
        }
    }
    // atEnd() is also true after a parse error, so a malformed file ends the loop early and shows
    // up only here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return m;
}

const QString kDesktopPath = QStringLiteral(LUMAREK_DESKTOP_PATH);
const QString kMetainfoPath = QStringLiteral(LUMAREK_METAINFO_PATH);

TEST(DesktopEntry, HasTheKeysThatLaunchTheProgram)
{
    const auto keys = ReadDesktopEntry(kDesktopPath);
    const struct {
        const char* key;
        const char* value;
    } expected[] = {
        {"Type", "Application"},
        {"Name", "Lumarek"},
        {"Exec", LUMAREK_BINARY},
        {"Icon", LUMAREK_ICON_NAME},
        {"Terminal", "false"},
        {"Categories", "Education;Physics;"},
        {"StartupWMClass", LUMAREK_BINARY},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        // Fatal, so the first missing key ends the test, whereas a wrong value is reported and the
        // remaining keys are still compared.
        ASSERT_TRUE(keys.contains(QString::fromUtf8(e.key)));
        EXPECT_EQ(keys.value(QString::fromUtf8(e.key)).toStdString(), e.value);
    }
}

TEST(DesktopEntry, CommentIsPolishWithAnEnglishTranslation)
{
    const auto keys = ReadDesktopEntry(kDesktopPath);
    const QString polish = keys.value(QStringLiteral("Comment"));
    const QString english = keys.value(QStringLiteral("Comment[en]"));
    // The untranslated comment is the Polish one, so both must be equal. Two missing keys would be
    // equal too; the next check catches that, as an empty text has no Polish letter.
    EXPECT_EQ(keys.value(QStringLiteral("Comment[pl]")), polish);
    EXPECT_TRUE(polish.contains(QRegularExpression(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")))) << polish.toStdString();
    EXPECT_FALSE(english.isEmpty());
    EXPECT_NE(english, polish);
}

TEST(DesktopEntry, FileIsNamedAfterTheApplicationId)
{
    EXPECT_EQ(QFileInfo(kDesktopPath).fileName().toStdString(), LUMAREK_DESKTOP_FILE);
    // Compares the build's two settings with each other, so that the file name cannot drift from
    // the application id.
    EXPECT_EQ(std::string(LUMAREK_DESKTOP_FILE), std::string(LUMAREK_APP_ID) + ".desktop");
}

TEST(Metainfo, PointsAtTheDesktopEntryAndTheProgram)
{
    const Metainfo m = ReadMetainfo(kMetainfoPath);
    EXPECT_EQ(m.id.toStdString(), LUMAREK_APP_ID);
    EXPECT_EQ(m.launchableType.toStdString(), "desktop-id");
    EXPECT_EQ(m.launchable.toStdString(), LUMAREK_DESKTOP_FILE);
    EXPECT_EQ(m.binary.toStdString(), LUMAREK_BINARY);
    EXPECT_EQ(QFileInfo(kMetainfoPath).fileName().toStdString(), std::string(LUMAREK_APP_ID) + ".metainfo.xml");
}

TEST(Metainfo, SummaryAndDescriptionInEnglishAndPolish)
{
    const Metainfo m = ReadMetainfo(kMetainfoPath);
    // The empty language is the untranslated text, which is English here, unlike the desktop
    // entry, where it is Polish.
    for (const QString& lang : {QString(), QStringLiteral("pl")}) {
        SCOPED_TRACE("language '" + lang.toStdString() + "'");
        EXPECT_FALSE(m.summary.value(lang).isEmpty());
        // value() gives 0 for a language without paragraphs, so a missing translation fails here.
        EXPECT_GE(m.descriptionParas.value(lang), 1);
    }
    EXPECT_NE(m.summary.value(QString()), m.summary.value(QStringLiteral("pl")));
    EXPECT_EQ(m.summary.size(), 2) << "only English and Polish are provided";
}

TEST(Metainfo, AnnouncesThisVersionLicencesRatingAndScreenshot)
{
    const Metainfo m = ReadMetainfo(kMetainfoPath);
    ASSERT_FALSE(m.releases.isEmpty());
    EXPECT_EQ(m.releases.first().toStdString(), LUMAREK_VERSION) << "newest release first";
    EXPECT_FALSE(m.metadataLicense.isEmpty());
    EXPECT_EQ(m.projectLicense.toStdString(), "GPL-3.0-or-later");
    EXPECT_EQ(m.contentRatingType.toStdString(), "oars-1.1");
    // Without a screenshot the loop below would check nothing and pass.
    ASSERT_FALSE(m.screenshotImages.isEmpty());
    // The addresses are the configured web site's.
    const QString website = QString::fromUtf8(LUMAREK_WEBSITE);
    EXPECT_EQ(m.homepage, website);
    for (const QString& url : m.screenshotImages) {
        // The added slash makes the match end at a path boundary; the bare prefix would also
        // accept a longer host name that starts with the same letters.
        EXPECT_TRUE(url.startsWith(website + QLatin1Char('/'))) << url.toStdString();
    }
}

// The parameter is the icon's edge length in pixels, which also picks the file to load.
class Icon : public ::testing::TestWithParam<int> {};

TEST_P(Icon, IsASquareDrawingOfItsSizeWithTransparency)
{
    const int size = GetParam();
    const QString path = QStringLiteral(LUMAREK_ICON_DIR "/icon-%1.png").arg(size);
    const QImage image(path);
    // QImage is null when the file is missing or cannot be decoded; the pixel checks would then
    // have nothing to look at.
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_EQ(image.width(), size);
    EXPECT_EQ(image.height(), size);
    ASSERT_TRUE(image.hasAlphaChannel());
    int opaque = 0;
    int clear = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            // Each comparison adds 0 or 1. Partly transparent pixels, such as smoothed edges,
            // count as neither.
            opaque += alpha == 255;
            clear += alpha == 0;
        }
    }
    // For a size of 48 the bound is 48 * 48 / 4 = 576, so at least 577 pixels must be fully
    // opaque.
    EXPECT_GT(opaque, size * size / 4) << "the drawing fills a good part of the icon";
    EXPECT_GT(clear, 0) << "the corners are transparent";
}

// One test for each configured size, with a name ending such as "48px". GoogleTest wants these
// endings unique, so no size may be listed twice.
INSTANTIATE_TEST_SUITE_P(Hicolor, Icon, ::testing::Values(LUMAREK_ICON_SIZES),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "px"; });

} // namespace
