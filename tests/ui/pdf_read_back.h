#pragma once

// What a PDF printout says, as pdftotext and pdfimages read it back.

#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace lumarek::testing {

struct TWord {
    double x, y;
    QString text;
};

struct TReadBack {
    int pages = 0;
    // Lines from the top of the page down, keyed by the words' top edge.
    std::vector<std::vector<TWord>> lines;
};

// The words of a PDF with their boxes, as pdftotext -bbox sees them.
inline TReadBack ReadBack(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());

    TReadBack result;
    static const QRegularExpression page(QStringLiteral(R"re(<page width=")re"));
    for (auto it = page.globalMatch(html); it.hasNext();) {
        it.next();
        ++result.pages;
    }
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    std::map<long, std::vector<TWord>> byTop;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double y = m.captured(2).toDouble();
        byTop[std::lround(y)].push_back({m.captured(1).toDouble(), y, m.captured(3)});
    }
    for (auto& [top, words] : byTop) result.lines.push_back(words);
    return result;
}

inline QString Joined(const std::vector<TWord>& words)
{
    QStringList texts;
    for (const TWord& w : words) texts << w.text;
    return texts.join(QLatin1Char(' '));
}

// The sizes of the pictures in a PDF, as pdfimages lists them.
inline std::vector<QSize> PictureSizes(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdfimages did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    std::vector<QSize> sizes;
    // "page num type width height ...", after two heading lines.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(QLatin1Char(' '));
        if (fields.size() >= 5 && fields[2] == QStringLiteral("image")) {
            sizes.emplace_back(fields[3].toInt(), fields[4].toInt());
        }
    }
    return sizes;
}

} // namespace lumarek::testing
