#pragma once


#include <QByteArray>
#include <QString>

#include <vector>

class HouseTable;
class LandmarkTable;
class StreetCatalogue;

// A landmark at the house it stands on or faces: its code, its caption
// (trimmed) and the house's address ("ул. Кирова, 61").
struct LandmarkHouse {
    QString code;
    QString caption;
    QString address;
};

// The landmarks that have a house (data/landmarks/landmark-houses.tsv, written
// with the town's houses), in the table's order. Throws AppError naming the
// row of a landmark whose house the town does not have.
std::vector<LandmarkHouse> landmarkHouses(const LandmarkTable& landmarks, const QByteArray& landmarkHousesTsv,
                                          const HouseTable& houses, const StreetCatalogue& streets);
// The same from the table embedded in the program.
std::vector<LandmarkHouse> landmarkHouses(const LandmarkTable& landmarks, const HouseTable& houses,
                                          const StreetCatalogue& streets);
