#pragma once

#include "QuietOffscreen.h"

#include "app/NavigatorApplication.h"
#include "app/NavigatorWindows.h"
#include "app/Startup.h"

#include <cstdio>

// The navigator of a child program that a test starts: started from the current
// folder as the user starts it, quiet about the offscreen platform's size
// hints, and going on when its last window closes. Where it does not start it
// says "failed to start" on standard output.
class ChildNavigator {
public:
    ChildNavigator(int& argc, char** argv)
        : m_quiet((quietOffscreenSizeHints(), true)), app(argc, argv)
    {
        app.setQuitOnLastWindowClosed(false);
        started = startNavigator(app, windows) == StartOutcome::Running;
        if (!started) {
            std::printf("failed to start\n");
            std::fflush(stdout);
        }
    }

private:
    bool m_quiet;

public:
    NavigatorApplication app;
    NavigatorWindows windows;
    bool started = false;
};
