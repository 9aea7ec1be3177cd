#pragma once

#include "app/NavigatorApplication.h"

#include <QtTest>

// The main() of a test that works the program's windows: the program's own
// application object (its last-resort error box included), which goes on when
// the last window closes, as a test closes windows and opens others after.
#define NAVIGATOR_TEST_MAIN(TestClass)              \
    int main(int argc, char** argv)                 \
    {                                               \
        NavigatorApplication app(argc, argv);       \
        app.setQuitOnLastWindowClosed(false);       \
        TestClass test;                             \
        return QTest::qExec(&test, argc, argv);     \
    }
