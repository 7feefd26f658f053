// Prints the page's layout table as JSON (what lmk_layout hands the page), so that
// the page can carry it and build its window before the program has started.
// Built for Node with the page's binding; run by scripts/build-web.sh.

#include <cstdio>

extern "C" const char* lmk_layout();

int main()
{
    std::fputs(lmk_layout(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
