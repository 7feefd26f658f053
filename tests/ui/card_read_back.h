#pragma once

// A result card's PDF read back: its pages, its text as the pupil reads it,
// and its words with their boxes.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumarek::testing {

// The text of one page (from 1) of a PDF, or of all its pages (0), as pdftotext reads it.
inline QString PdfText(const QString& pdf, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a PDF with their boxes, as pdftotext -bbox writes them (pdf_words.h reads them).
inline std::string PdfWordBoxes(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

inline int PdfPages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdfinfo did not run";
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s*(\d+))"), QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The text with the page numbers ("Strona 1 z 2") taken out and every run of
// blanks and line ends made one space: wrapped lines read as one.
inline QString Flowing(QString text)
{
    static const QRegularExpression pageNumber(QStringLiteral(R"(Strona \d+ z \d+)"));
    text.remove(pageNumber);
    text.replace(QLatin1Char('\f'), QLatin1Char(' '));
    return text.simplified();
}

// The expected lines, one after another, in the same form.
inline QString Flowing(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    return texts.join(QLatin1Char(' ')).simplified();
}

} // namespace lumarek::testing
