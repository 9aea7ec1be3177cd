// The floor of the navigator's start (bench/floor/StartFloor.h): its windows
// and controls with no data, started as the harness starts the navigator and
// ended at the first idle moment after the main window is shown.
#include "app/NavigatorApplication.h"
#include "base/AppTitle.h"
#include "bench/floor/StartFloor.h"

#include <QTimer>

#include "bench/PeakMemory.h"

int main(int argc, char** argv)
{
    NavigatorApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    app.installRussianTranslations();
    app.setApplicationName(applicationTitle());
    StartFloorWindows windows;
    startFloor(app, windows);
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    const int result = app.exec();
    printPeakMemory();
    return result;
}
