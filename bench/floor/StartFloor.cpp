/*
 * Builds the floor's windows in a fixed order. The main window comes first and runs its start-up,
 * then two batches follow with events processed after each. Print setup is then wired to the page
 * layouts and the map view, and the main window is shown last.
 */
#include "bench/floor/StartFloor.h"

#include "directory/TForm2.h"
#include "directory/TForm7.h"
#include "directory/TForm9.h"
#include "map/TForm11.h"
#include "map/TForm12.h"
#include "map/TForm13.h"
#include "map/TForm5.h"

#include <QApplication>

StartFloorWindows::StartFloorWindows() = default;

StartFloorWindows::~StartFloorWindows()
{
    // Resetting main here destroys the main window before the others, whereas the default reverse
    // member order would destroy it last.
    main.reset();
}

void startFloor(QApplication& app, StartFloorWindows& w)
{
    w.main = std::make_unique<FloorMainWindow>();
    w.main->runStartup();
    w.changeRecord = std::make_unique<TForm9>();
    w.about = std::make_unique<FloorAboutBox>();
    w.portrait = std::make_unique<TForm11>();
    w.printSetup = std::make_unique<TForm12>();
    w.landscape = std::make_unique<TForm13>();
    w.enterprises = std::make_unique<FloorEnterprises>();
    app.processEvents();
    w.addRecord = std::make_unique<TForm7>();
    w.search = std::make_unique<TForm2>(*w.addRecord);
    w.photos = std::make_unique<TForm5>();
    w.sponsor = std::make_unique<FloorSponsor>();
    w.cityCodes = std::make_unique<FloorCityCodes>();
    app.processEvents();
    w.printSetup->attachLayouts(*w.portrait, *w.landscape);
    w.printSetup->attachMap(w.main->mapView());
    w.main->show();
}
