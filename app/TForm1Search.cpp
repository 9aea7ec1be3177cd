#include "app/TForm1.h"

#include "app/FormLayout.h"
#include "app/NavigatorTables.h"
#include "app/SearchBox.h"
#include "base/AppError.h"
#include "base/HandlerBoundary.h"
#include "base/LandmarkTable.h"
#include "base/StreetCatalogue.h"
#include "directory/DirectoryView.h"
#include "directory/TForm2.h"
#include "map/LandmarkPhotos.h"
#include "map/MapView.h"
#include "reference/TForm14.h"
#include "reference/TForm15.h"
#include "reference/TForm8.h"
#include "route/TRouteForm.h"

#include <algorithm>

// The search box of the tool bar and what choosing one of its results shows:
// each kind where the program already shows it, by the same code.

namespace {

// A result's key as a number; the error names the result where it is not one.
qint64 numberKey(const SearchHit& hit)
{
    bool ok = false;
    const qint64 number = hit.key.toLongLong(&ok);
    if (!ok)
        throw AppError(QStringLiteral("Не удалось показать «%1»: неверный ключ «%2»").arg(hit.title, hit.key));
    return number;
}

} // namespace

void TForm1::createSearchBox()
{
    // Right of the route button, up to the overview plan: the tool bar's
    // free room.
    SearchBox1 = FormLayout::place(new SearchBox(this), QStringLiteral("SearchBox"), QRect(478, 14, 346, 23));
    connect(SearchBox1, &SearchBox::chosen, this, handler(this, &TForm1::SearchBoxChoose));
}

void TForm1::useSearchSources(TownSearch::Sources sources)
{
    m_tables.routes.setSearchSources(sources);
    SearchBox1->setSources(std::move(sources));
}

void TForm1::SearchBoxChoose(const SearchHit& hit, SearchChoice choice)
{
    if (choice != SearchChoice::Show) {
        openRouteForm();
        if (m_routeForm)
            m_routeForm->takePlace(choice == SearchChoice::RouteFrom ? TRouteForm::From : TRouteForm::To, hit);
        return;
    }
    switch (hit.kind) {
    case SearchKind::Street:
        showStreetHit(hit);
        break;
    case SearchKind::House:
        showHouseHit(hit);
        break;
    case SearchKind::Person:
        showPersonHit(hit);
        break;
    case SearchKind::Organisation:
        showOrganisationHit(hit);
        break;
    case SearchKind::Landmark:
        showLandmarkHit(hit);
        break;
    case SearchKind::Postal:
        showPostalHit(hit);
        break;
    case SearchKind::DialCode:
        showDialCodeHit(hit);
        break;
    }
}

void TForm1::showStreetHit(const SearchHit& hit)
{
    const StreetRow* street = m_streets ? m_tables.town.catalogue().row(int(numberKey(hit))) : nullptr;
    if (!street)
        throw AppError(QStringLiteral("Улица не найдена на карте: %1").arg(hit.title));
    showStreetAtFullScale(street->name);
}

void TForm1::showHouseHit(const SearchHit& hit)
{
    if (!showAddressOnMap(hit.address))
        throw AppError(QStringLiteral("Адрес не найден на карте: %1").arg(hit.address));
}

void TForm1::showPersonHit(const SearchHit& hit)
{
    // The record as the store holds it now, listed by the directory's search
    // for it and made the grid's current row.
    const std::optional<DirectoryRecord> record = m_directory->recordWithRowId(numberKey(hit));
    if (!record)
        throw AppError(QStringLiteral("Записи «%1» больше нет в справочнике").arg(hit.title));
    peers().form2.searchRecord(*m_directory, *record);
    m_directory->makeRowCurrent(record->rowId.toLongLong());
    showAddressOnMap(record->adr);
}

void TForm1::showOrganisationHit(const SearchHit& hit)
{
    showAddressOnMap(hit.address);
    overTheMap([&] { peers().form14.showOrganisation(hit.key); });
}

void TForm1::showLandmarkHit(const SearchHit& hit)
{
    const std::vector<Landmark>& landmarks = m_tables.town.landmarks().landmarks();
    const auto landmark = std::find_if(landmarks.begin(), landmarks.end(),
                                       [&](const Landmark& l) { return l.code == hit.key; });
    if (landmark == landmarks.end())
        throw AppError(QStringLiteral("Достопримечательность не найдена на карте: %1").arg(hit.title));
    // Its house, where it has one; otherwise the view on the place a right
    // click opens its photo at.
    if (!showAddressOnMap(hit.address)) {
        const QPoint spot((landmark->firstColumn + landmark->lastColumn) / 2,
                          (landmark->firstRow + landmark->lastRow) / 2);
        const QSize shown = m_mapView->viewportSize();
        m_mapView->setDetailMode(true);
        m_mapView->setViewOrigin(m_mapView->PresentViewAt(spot - QPoint(shown.width() / 2, shown.height() / 2)));
    }
    overTheMap([&] { ShowLandmarkPhoto(peers().form5, m_appDir, landmark->code, landmark->caption); });
}

void TForm1::showPostalHit(const SearchHit& hit)
{
    const int node = int(numberKey(hit));
    overTheMap([&] {
        if (!m_form15)
            return;
        m_form15->showNode(node);
        m_form15->showFromToolbar();
    });
}

void TForm1::showDialCodeHit(const SearchHit& hit)
{
    const qint64 row = numberKey(hit);
    overTheMap([&] {
        TForm8& codes = peers().form8;
        if (!codes.showRowId(row))
            throw AppError(QStringLiteral("Код города не найден: %1").arg(hit.title));
        codes.showFromToolbar();
    });
}
