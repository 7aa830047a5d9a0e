// The entry of every test program with widget tests: one application object
// around all tests, so that it outlives every widget and is gone before Qt's
// own globals are. (Defining main here keeps GoogleTest's out of the link.)

#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TRISK_TEST_QPA_PLATFORM
    // A program whose tests need a platform of their own (screens laid out
    // in a particular way) names it, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", TRISK_TEST_QPA_PLATFORM);
#else
    // Test discovery runs the program without CTest's environment; no test
    // needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TApplication app(argc, argv);
    // The program's own name heads its error reports.
    app.SetTitle(QStringLiteral("Trisk"));
    // A test closes windows of its own; the next test still needs the loop.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
