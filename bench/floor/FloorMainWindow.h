#pragma once

#include "map/MapView.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QMenu;
class QTableView;
class StreetListBox;
class TForm15;

// The navigator's main window with nothing in it: every control the
// navigator's main window makes, of the same kind, at the same place and in
// the same order, but no ruler, plan or banner picture, a map view without a
// map and a grid on no table. Its start-up does what the navigator's does
// that needs no data: the splash shown and painted, the postal index window,
// the layout's scale, the maximized state and the street list.
class FloorMainWindow : public QWidget {
public:
    FloorMainWindow();
    ~FloorMainWindow() override;

    void runStartup();
    MapView& mapView() { return m_mapView; }

private:
    void createToolBar();
    void createMapArea();
    void createStreetFinder();
    void createDirectoryGrid();
    void createBanners();
    void createKeys();
    void applyLayoutScale();

    MapView m_mapView;
    std::unique_ptr<QWidget> m_splash;
    std::unique_ptr<TForm15> m_postal;
    StreetListBox* m_streetList = nullptr;
    QTableView* m_grid = nullptr;
    QMenu* m_gridMenu = nullptr;
    QTimer m_bannerTimer;
    QTimer m_refreshTimer;
};
