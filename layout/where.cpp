// Prints where a control of the main window lies, from the layout table, for the
// scripts that click the window from outside (scripts/screenshots.sh):
//
//   lumarek_where NAME    the centre of the control, "X Y" in the window's client
//                         pixels at scale 1 (a panel's controls counted from the window)
//
// Exits with 2 and a message for a name the table does not have.

#include "layout.h"

#include <cstdio>
#include <string_view>

namespace {

using lumarek::layout::TControl;

const TControl* Find(std::string_view name)
{
    for (const TControl& c : lumarek::layout::MainWindowControls()) {
        if (c.Name == name) return &c;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s NAME\n", argv[0]);
        return 2;
    }
    const TControl* control = Find(argv[1]);
    if (control == nullptr) {
        std::fprintf(stderr, "no control %s in the main window\n", argv[1]);
        return 2;
    }
    int x = control->Left + control->Width / 2, y = control->Top + control->Height / 2;
    for (const TControl* parent = Find(control->Parent); parent != nullptr; parent = Find(parent->Parent)) {
        x += parent->Left;
        y += parent->Top;
    }
    std::printf("%d %d\n", x, y);
    return 0;
}
