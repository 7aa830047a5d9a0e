#pragma once
// Widget tests need one QApplication; the test program's main (QtTestMain.cpp)
// creates it before any test runs and destroys it after the last.

#include <QApplication>

inline QApplication &TestApp()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}
