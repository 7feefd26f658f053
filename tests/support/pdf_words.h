#pragma once

// The words of a PDF with their boxes, as `pdftotext -bbox` writes them, read
// without any toolkit: pages in points, words by their box from the page's
// top-left corner, and the words grouped into lines.

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace lumarek::testing {

struct TPdfWord {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    std::string Text; // UTF-8, as pdftotext wrote it
};

struct TPdfPage {
    double Width = 0, Height = 0;
    std::vector<TPdfWord> Words;
};

// The pages of pdftotext's -bbox output.
inline std::vector<TPdfPage> PdfPages(const std::string& html)
{
    static const std::regex page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<TPdfPage> pages;
    for (auto p = std::sregex_iterator(html.begin(), html.end(), page); p != std::sregex_iterator(); ++p) {
        const auto begin = html.begin() + (*p).position() + (*p).length();
        auto next = std::next(p);
        const auto end = next == std::sregex_iterator() ? html.end() : html.begin() + (*next).position();
        TPdfPage current{std::stod((*p)[1]), std::stod((*p)[2]), {}};
        for (auto w = std::sregex_iterator(begin, end, word); w != std::sregex_iterator(); ++w) {
            current.Words.push_back(
                {std::stod((*w)[1]), std::stod((*w)[2]), std::stod((*w)[3]), std::stod((*w)[4]), (*w)[5]});
        }
        pages.push_back(current);
    }
    return pages;
}

// The words in lines from the top down: a word whose top lies within a point
// of the line's first word's top belongs to that line; left to right in it.
inline std::vector<std::vector<TPdfWord>> PdfLines(std::vector<TPdfWord> words)
{
    std::stable_sort(words.begin(), words.end(), [](const TPdfWord& a, const TPdfWord& b) { return a.YMin < b.YMin; });
    std::vector<std::vector<TPdfWord>> lines;
    for (const TPdfWord& w : words) {
        if (lines.empty() || std::abs(w.YMin - lines.back().front().YMin) > 1.0) lines.emplace_back();
        lines.back().push_back(w);
    }
    for (auto& line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [](const TPdfWord& a, const TPdfWord& b) { return a.XMin < b.XMin; });
    }
    return lines;
}

// A line's words joined by single blanks.
inline std::string PdfLineText(const std::vector<TPdfWord>& line)
{
    std::string text;
    for (const TPdfWord& w : line) text += (text.empty() ? "" : " ") + w.Text;
    return text;
}

} // namespace lumarek::testing
