#pragma once
// Widget tests need one QApplication for the whole test program; the first
// test that asks creates it (on the offscreen platform CTest selects).

#include <QApplication>

inline QApplication &TestApp()
{
    static int argc = 1;
    static char name[] = "visual_tests";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
