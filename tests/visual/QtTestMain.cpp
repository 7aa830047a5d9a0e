// The test program's entry: one application object around all tests, so that it
// outlives every widget and is gone before Qt's own globals are.
// (Defining main here keeps gtest_main's out of the link.)

#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char **argv)
{
    // Test discovery runs this program without CTest's environment; the
    // tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
