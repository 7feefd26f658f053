// Writes the tests' answer key (tests/support/answer_key.h), the front ends'
// tables of cases (tests/support/parity_cases.h), the teacher's presets
// (tests/support/preset_cases.h), the result card's rounds
// (tests/support/card_rounds.h) and the hand-worked conversion questions
// (tests/support/conversion_cases.h) as JSON, so that the page's tests
// read a question with the very key the desktop's tests use and run the very
// cases the desktop's windows run.

#include "answer_key.h"
#include "card_rounds.h"
#include "conversion_cases.h"
#include "parity_cases.h"
#include "preset_cases.h"

#include <cstdio>
#include <string_view>

namespace {

// Writes one JSON string, quotes included. Bytes outside the handled cases go out unchanged, so
// UTF-8 text passes through as it is. An empty view gives a pair of quotes with nothing between.
void Text(std::string_view text)
{
    std::putchar('"');
    for (const char ch : text) {
        // A quote or a backslash would end or bend the JSON string, so each gets a backslash
        // before it: the three characters a"b go out as a\"b.
        if (ch == '"' || ch == '\\') {
            std::putchar('\\');
            std::putchar(ch);
        } else if (ch == '\r') {
            std::printf("\\r");
        } else {
            std::putchar(ch);
        }
    }
    std::putchar('"');
}

// Pointers land in this overload, which can tell a missing text from an empty one: null becomes
// the bare JSON word null, while an empty text becomes an empty string.
void Text(const char* text)
{
    if (text == nullptr) {
        std::printf("null");
        return;
    }
    // The conversion picks the other overload; passing the pointer itself would call this function
    // again without end.
    Text(std::string_view(text));
}

// Writes one member with no comma on either side; the caller places those. The name goes out
// unescaped, so it must be plain text. Flags are passed as 1 or 0 and so reach the reader as
// numbers.
void Int(const char* name, int value) { std::printf("\"%s\":%d", name, value); }
void Field(const char* name, const char* text)
{
    std::printf("\"%s\":", name);
    Text(text);
}

// One table: each row an object of the fields `row` writes.
template <typename Row, std::size_t N, typename Writer>
void Table(const char* name, const Row (&rows)[N], Writer row)
{
    // The leading comma means a table can only follow a member already written in the same object.
    // The length N comes from the array's type, so no count has to be kept beside the rows.
    std::printf(",\"%s\":[", name);
    for (std::size_t i = 0; i < N; ++i) {
        std::printf(i > 0 ? ",{" : "{");
        row(rows[i]);
        std::putchar('}');
    }
    std::putchar(']');
}

// Unlike Table, this writes no leading comma, so it can also come first in an object. The elements
// need only convert to a string view, and an empty list gives [].
template <typename List>
void Texts(const char* name, const List& list)
{
    std::printf("\"%s\":[", name);
    bool first = true;
    for (const std::string_view text : list) {
        if (!first) std::putchar(',');
        first = false;
        Text(text);
    }
    std::putchar(']');
}

} // namespace

// Nothing is gathered in memory: each call prints the next piece of one JSON document, so the
// order of the statements is the order of the output. A member that is moved, added or removed
// must take its comma with it.
int main()
{
    using namespace lumarek::testing;
    std::printf("{\"facts\":[");
    bool first = true;
    // Facts are written as arrays inside an array, without names, so a reader finds each text by
    // its place in the row.
    for (const TPrefixFacts& row : kPrefixFacts) {
        if (!first) std::putchar(',');
        first = false;
        std::putchar('[');
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) std::putchar(',');
            Text(row[i]);
        }
        std::putchar(']');
    }
    std::printf("],");
    Texts("statedBefore", kStatedBefore);
    std::putchar(',');
    Texts("statedAfter", kStatedAfter);
    std::putchar(',');
    Texts("askedEnding", kAskedEnding);

    using namespace lumarek::parity;
    // The separator comes first in the nested object, which gives the leading comma of the first
    // Table something to follow.
    std::printf(",\"parity\":{\"separator\":\"%c\"", kSeparator);
    // Made to stand between calls joined by the comma operator, which runs its operands from left
    // to right, so the members come out in the order they are written.
    const auto comma = [] { std::putchar(','); };
    Table("countKeys", kCountKeys, [&](const TCountKeys& c) {
        Field("label", c.label), comma(), Field("before", c.before), comma(), Int("start", c.start), comma();
        Int("length", c.length), comma(), Field("typed", c.typed), comma(), Field("shown", c.shown), comma();
        Int("beeps", c.beeps), comma(), Int("round", c.round);
    });
    Table("countPastes", kCountPastes, [&](const TCountPaste& c) {
        Field("label", c.label), comma(), Field("before", c.before), comma(), Int("start", c.start), comma();
        Int("length", c.length), comma(), Field("pasted", c.pasted), comma(), Field("shown", c.shown), comma();
        Int("round", c.round);
    });
    Table("countSteps", kCountSteps, [&](const TCountSteps& c) {
        Field("before", c.before), comma(), Int("up", c.up ? 1 : 0), comma(), Int("presses", c.presses), comma();
        Field("shown", c.shown);
    });
    Table("countCorrections", kCountCorrections,
          [&](const TCountCorrection& c) { Field("typed", c.typed), comma(), Field("shown", c.shown); });
    Table("gauge", kGaugeCases, [&](const TGaugeCase& c) {
        Int("minimum", c.minimum), comma(), Int("maximum", c.maximum), comma(), Int("progress", c.progress), comma();
        Field("shown", c.shown);
    });
    Table("summaries", kSummaryCases, [&](const TSummaryCase& c) {
        Int("count", c.count), comma(), Int("correct", c.correct), comma(), Int("percent", c.percent), comma();
        Int("okAndCancel", c.okAndCancel ? 1 : 0);
    });
    Table("errors", kErrorCases,
          [&](const TErrorCase& c) { Field("message", c.message), comma(), Field("shown", c.shown); });
    Table("titles", kTitleCases, [&](const TTitleCase& c) { Field("path", c.path), comma(), Field("title", c.title); });
    Table("pictures", kPictureCases, [&](const TPictureCase& c) {
        Field("control", c.control), comma(), Field("file", c.file), comma(), Int("width", c.width), comma();
        Int("height", c.height), comma();
        std::printf("\"beneath\":[");
        // Each colour is padded to six hex digits, so the value 255 comes out as "#0000ff". The
        // row's own count sets how many are written, and zero leaves an empty array.
        for (int i = 0; i < c.beneathCount; ++i) std::printf("%s\"#%06x\"", i ? "," : "", c.beneath[i]);
        std::printf("]");
    });
    // Closes the parity object; the tables from here on are members of the outermost object.
    std::printf("}");

    // The presets, each with its whole fragment and the names its console lines give.
    Table("presets", kPresetCases, [&](const TPresetCase& c) {
        // Field needs a terminated string, so the label is copied into a std::string first. Both
        // temporaries live until the whole statement ends, well after Field has printed them.
        Field("label", std::string(c.label).c_str()), comma(), Field("fragment", c.Fragment().c_str()), comma();
        Int("count", c.count), comma(), Int("commonOnly", c.commonOnly ? 1 : 0), comma();
        // The four values go out by position, so their order here is what the reader relies on.
        std::printf("\"known\":[%d,%d,%d,%d]", c.known[0], c.known[1], c.known[2], c.known[3]), comma();
        Int("showRightAnswer", c.showRightAnswer ? 1 : 0), comma(), Int("locked", c.locked ? 1 : 0), comma();
        Int("conversion", c.conversion ? 1 : 0), comma();
        // The list Named gives stays alive for the length of the call, so the views Texts takes of
        // its elements hold good.
        Texts("named", c.Named());
    });
    // Does the work of Field for a string view, which need not be terminated and so can't go
    // through a plain pointer.
    const auto text = [](const char* name, std::string_view value) {
        std::printf("\"%s\":", name);
        Text(value);
    };
    Table("cardRounds", kCardRounds, [&](const TCardRound& r) {
        text("label", r.label), comma(), Int("questions", r.questions), comma();
        Int("commonOnly", r.commonOnly ? 1 : 0), comma();
        std::printf("\"known\":[%d,%d,%d,%d]", r.known[0], r.known[1], r.known[2], r.known[3]), comma();
        text("acts", r.acts), comma(), text("rightOfAll", r.rightOfAll), comma(), text("percent", r.percent), comma();
        text("grade", r.grade), comma(), text("remark", r.remark), comma(), text("scope", r.scope), comma();
        text("range", r.range), comma(), Int("offersCertificate", r.offersCertificate ? 1 : 0), comma();
        Int("pages", r.pages);
    });
    // The hand-worked conversion questions: what the window shows of each.
    std::printf(",\"conversions\":[");
    // The flag was left false by the facts loop if that had any row; without this reset the first
    // conversion would start with a comma.
    first = true;
    for (const TConversionCase& c : ConversionCases()) {
        std::printf(first ? "{" : ",{");
        first = false;
        Field("name", c.name), comma(), Field("text", c.text), comma(), Int("correctRow", c.correctRow), comma();
        Texts("captions", c.captions);
        std::putchar('}');
    }
    std::putchar(']');
    // Closes the outermost object opened at the top of main.
    std::printf("}\n");
    return 0;
}
