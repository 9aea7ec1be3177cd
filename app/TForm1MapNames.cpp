#include "app/TForm1.h"

#include "directory/TForm2.h"
#include "base/HandlerBoundary.h"
#include "map/MapPointNames.h"
#include "map/MapToolTip.h"
#include "map/MapView.h"
#include "map/StreetFinder.h"

#include <QTableView>

// What the main window makes of the point under the mouse: the map's tool
// tips, a double click on a street on the map, a double click on a grid row.

void TForm1::createMapNames()
{
    const MapBitmap& map = m_mapView->mapBitmap();
    m_mapNames = new MapPointNames(*Image1, *m_mapView, StreetAtPoint::load(QSize(map.width(), map.height())),
                                   m_streets->catalogue(), m_streets->labels(),
                                   [this] { return m_landmarks.get(); }, this);
    connect(m_mapNames, &MapPointNames::streetDoubleClicked, this, handler(this, &TForm1::Image1DblClick));
}

void TForm1::connectGridDoubleClick()
{
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, handler(this, &TForm1::DBGrid1DblClick));
}

void TForm1::Image1DblClick(int street)
{
    const StreetRow* row = m_streets ? m_streets->catalogue().row(street) : nullptr;
    if (!row)
        return;
    // What "Найти" does for the street, then the search for the records on it.
    m_mapView->setDetailMode(true);
    GoToStreet(row->name);
    peers().form2.searchStreet(*m_directory, row->name);
}

void TForm1::DBGrid1DblClick(const QModelIndex& row)
{
    // The press of the double click has made the row current already; a double
    // click on the grid's empty part reports no row.
    if (!row.isValid())
        return;
    DBGrid1->setCurrentIndex(row);
    SpeedButton2Click();
}
