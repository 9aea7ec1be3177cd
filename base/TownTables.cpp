/*
 * Makes each of the town's tables the first time it is asked for and keeps it for the object's
 * life. Every getter takes the same lock, checks its pointer, loads the table when the pointer is
 * null and returns a reference to the owned table. A load that throws leaves the pointer null, so
 * the next call tries again.
 */
#include "base/TownTables.h"

#include "base/AddressReader.h"
#include "base/HouseTable.h"
#include "base/LandmarkTable.h"
#include "base/MapImageFormat.h"
#include "base/StreetAtPoint.h"
#include "base/StreetCatalogue.h"

TownTables::TownTables(QSize mapSize) : m_mapSize(mapSize)
{
}

TownTables::~TownTables() = default;

QSize TownTables::defaultMapSize()
{
    return QSize(MapImageFormat::kWidth, MapImageFormat::kHeight);
}

const StreetCatalogue& TownTables::catalogue()
{
    const std::lock_guard lock(m_making);
    if (!m_catalogue)
        m_catalogue = std::make_unique<StreetCatalogue>(StreetCatalogue::load());
    return *m_catalogue;
}

const HouseTable& TownTables::houses()
{
    const std::lock_guard lock(m_making);
    if (!m_houses)
        m_houses = std::make_unique<HouseTable>(HouseTable::load());
    return *m_houses;
}

const AddressReader& TownTables::addresses()
{
    const std::lock_guard lock(m_making);
    if (!m_addresses) {
        // addresses() calls catalogue() and houses() while it already holds m_making. The
        // recursive mutex lets the same thread lock it again, where a plain mutex would deadlock
        // here.
        const StreetCatalogue& streets = catalogue();
        m_addresses = std::make_unique<AddressReader>(streets, houses());
    }
    return *m_addresses;
}

const StreetAtPoint& TownTables::streetsAtPoint()
{
    const std::lock_guard lock(m_making);
    if (!m_streetsAtPoint)
        m_streetsAtPoint = std::make_unique<StreetAtPoint>(StreetAtPoint::load(m_mapSize));
    return *m_streetsAtPoint;
}

const LandmarkTable& TownTables::landmarks()
{
    const std::lock_guard lock(m_making);
    if (!m_landmarks)
        m_landmarks = std::make_unique<LandmarkTable>(LandmarkTable::load());
    return *m_landmarks;
}
