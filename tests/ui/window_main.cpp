// The widget tests run inside the program's own application object, so an
// exception that leaves a handler is reported as in the program.

#include "application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    lumarek::TLumarekApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
