// The window driver's start: the tests, or, when the shell starts it as the
// handler of an address ("--record-opened ADDRESS"), a note of that address.

#include "driver.h"

#include <gtest/gtest.h>

#include <shellapi.h>

int main(int argc, char** argv)
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments && count == 3 && std::wstring(arguments[1]) == L"--record-opened") {
        return lumarek::win32::testing::RecordOpened(arguments[2]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
