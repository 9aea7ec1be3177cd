/*
 * Joins the landmark table with the landmark-houses table. Each row's house is looked up among the
 * town's houses, and its address is stored under the landmark code. Landmarks are then kept in
 * landmark-table order wherever their code has an address.
 */
#include "map/LandmarkPlaces.h"

#include "base/AppError.h"
#include "base/FileReading.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/TsvTable.h"
#include "base/LandmarkTable.h"

#include <QHash>

namespace {
const QString kLandmarkHouses = QStringLiteral(":/data/landmarks/landmark-houses.tsv");
} // namespace

std::vector<LandmarkHouse> landmarkHouses(const LandmarkTable& landmarks, const QByteArray& landmarkHousesTsv,
                                          const HouseTable& houses, const StreetCatalogue& streets)
{
    const TsvTable table = parseTsv(landmarkHousesTsv, QStringLiteral("landmark-houses.tsv"),
                                    {QStringLiteral("code"), QStringLiteral("street"), QStringLiteral("number"),
                                     QStringLiteral("stands")});
    QHash<QString, QString> addressOf;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        // The street column is read as an integer and the number column as text; an unknown house
        // fails the whole table, naming its line.
        const House* house = houses.find(table.integer(row, 1), table.rows[row][2]);
        if (!house)
            throw AppError(QStringLiteral("%1:%2: у города нет дома %3 на улице %4")
                               .arg(table.name)
                               .arg(table.lineOf(row))
                               .arg(table.rows[row][2], table.rows[row][1]));
        // A code listed twice keeps its last address, as QHash::insert replaces the value.
        addressOf.insert(table.rows[row][0], houseAddress(*house, streets));
    }
    std::vector<LandmarkHouse> found;
    for (const Landmark& landmark : landmarks.landmarks()) {
        const auto address = addressOf.constFind(landmark.code);
        // Landmarks without a row in the houses table are left out, and rows whose code names no
        // landmark add nothing.
        if (address != addressOf.constEnd())
            found.push_back({landmark.code, landmark.caption.trimmed(), *address});
    }
    return found;
}

std::vector<LandmarkHouse> landmarkHouses(const LandmarkTable& landmarks, const HouseTable& houses,
                                          const StreetCatalogue& streets)
{
    return landmarkHouses(landmarks, embeddedBytes(kLandmarkHouses), houses, streets);
}
