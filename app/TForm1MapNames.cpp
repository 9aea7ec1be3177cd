#include "app/TForm1.h"

#include "app/NavigatorTables.h"
#include "base/AddressReader.h"
#include "base/HandlerBoundary.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"
#include "directory/DirectoryView.h"
#include "directory/TForm2.h"
#include "map/MapPointNames.h"
#include "map/MapView.h"
#include "map/StreetFinder.h"

#include <QTableView>
#include <QToolTip>

// What the main window makes of the point under the mouse and of a record's
// address: the map's tool tips, a double click on a street on the map, and a
// record's house shown on the map ("Поиск на карте", a double click on a grid
// row).

void TForm1::createMapNames()
{
    m_mapNames = new MapPointNames(*Image1, *m_mapView, m_tables.town, m_streets->labels(), this);
    connect(m_mapNames, &MapPointNames::streetDoubleClicked, this, handler(this, &TForm1::Image1DblClick));
}

void TForm1::connectGridDoubleClick()
{
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, handler(this, &TForm1::DBGrid1DblClick));
}

void TForm1::Image1DblClick(int street)
{
    const StreetRow* row = m_streets ? m_tables.town.catalogue().row(street) : nullptr;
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

void TForm1::SpeedButton2Click()
{
    const QString address = m_directory->currentRecord().adr;
    m_mapView->setDetailMode(true);
    if (!showAddressOnMap(address)) {
        // The map stays as it was; the button says why.
        auto* button = findChild<QWidget*>(QStringLiteral("SpeedButton2"));
        const QString message = address.trimmed().isEmpty()
            ? QStringLiteral("В записи нет адреса")
            : QStringLiteral("Адрес не найден на карте: %1").arg(address.trimmed());
        QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), message, button);
    }
}

bool TForm1::showAddressOnMap(const QString& address)
{
    const AddressReading reading = m_streets ? m_tables.town.addresses().read(address) : AddressReading();
    if (reading.found == AddressFound::Nothing)
        return false;
    // The street in red, and the house marked in the middle of the view.
    showStreetAtFullScale(reading.street->name);
    if (reading.house)
        m_mapView->markHouse(plotCentre(*reading.house));
    return true;
}
