#pragma once

#include <QSize>

#include <memory>
#include <mutex>

class AddressReader;
class HouseTable;
class LandmarkTable;
class StreetAtPoint;
class StreetCatalogue;

// The one owner of the town's tables, which every part of the program reads:
// the street catalogue, the houses, the one reader of addresses, the street
// under a map point and the landmarks. Each is read when it is first asked
// for, not before, so that nothing of it slows the start-up it is not needed
// for; a table that cannot be read throws AppError, and is asked again next
// time. Made once for the whole run and passed by reference to whoever needs
// a table; the references it gives live as long as it does. The search box
// reads the tables on a thread of its own: each table is made once, under a
// lock, and is not changed after.
class TownTables {
public:
    // The street lookup covers a map of the given size (the town map's own).
    explicit TownTables(QSize mapSize = defaultMapSize());
    ~TownTables();
    TownTables(const TownTables&) = delete;
    TownTables& operator=(const TownTables&) = delete;

    const StreetCatalogue& catalogue();
    const HouseTable& houses();
    // Reads the catalogue and the houses.
    const AddressReader& addresses();
    const StreetAtPoint& streetsAtPoint();
    const LandmarkTable& landmarks();

    static QSize defaultMapSize();

private:
    QSize m_mapSize;
    // Held while a table is made; addresses() makes the two it stands on.
    std::recursive_mutex m_making;
    std::unique_ptr<StreetCatalogue> m_catalogue;
    std::unique_ptr<HouseTable> m_houses;
    std::unique_ptr<AddressReader> m_addresses;
    std::unique_ptr<StreetAtPoint> m_streetsAtPoint;
    std::unique_ptr<LandmarkTable> m_landmarks;
};
