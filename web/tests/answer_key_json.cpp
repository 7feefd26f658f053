// Writes the tests' answer key (tests/support/answer_key.h) as JSON, so that the
// page's tests read a question with the very table the desktop's tests use.

#include "answer_key.h"

#include <cstdio>
#include <string_view>

namespace {

void Text(std::string_view text)
{
    std::putchar('"');
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') std::putchar('\\');
        std::putchar(ch);
    }
    std::putchar('"');
}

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

int main()
{
    using namespace lumarek::testing;
    std::printf("{\"facts\":[");
    bool first = true;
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
    std::printf("}\n");
    return 0;
}
