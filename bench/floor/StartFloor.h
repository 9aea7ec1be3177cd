#pragma once

#include "bench/floor/FloorMainWindow.h"
#include "bench/floor/FloorWindows.h"

#include <memory>

class QApplication;
class TForm2;
class TForm5;
class TForm7;
class TForm9;
class TForm11;
class TForm12;
class TForm13;

// The floor of the navigator's start-up: the navigator's windows and their
// controls created in the navigator's order (app/Startup.cpp and the main
// window's start-up), each of its own class where that class needs no data,
// else of plain controls of the same kinds, and nothing read: no map, no
// labels or markers, no pictures, no table opened. What it keeps of the
// program's contents needs no file: the tool bar's pictures, the street names
// of the list and of the dialogs' drop-downs and the postal index tree.
//
// The benchmark holds the navigator's start-up against it; a test keeps its
// windows and controls in step with the navigator's.
struct StartFloorWindows {
    StartFloorWindows();
    ~StartFloorWindows();

    std::unique_ptr<FloorMainWindow> main;
    std::unique_ptr<TForm9> changeRecord;
    std::unique_ptr<FloorAboutBox> about;
    std::unique_ptr<TForm11> portrait;
    std::unique_ptr<TForm12> printSetup;
    std::unique_ptr<TForm13> landscape;
    std::unique_ptr<FloorEnterprises> enterprises;
    std::unique_ptr<TForm7> addRecord;
    std::unique_ptr<TForm2> search;
    std::unique_ptr<TForm5> photos;
    std::unique_ptr<FloorSponsor> sponsor;
    std::unique_ptr<FloorCityCodes> cityCodes;
};

// Creates the windows as the navigator's start does and shows the main window.
void startFloor(QApplication& app, StartFloorWindows& windows);
