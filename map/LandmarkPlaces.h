#pragma once

#include "base/PlaceList.h"

class HouseTable;
class LandmarkTable;
class StreetCatalogue;

// The landmarks as places a route goes to: each by its caption, at the house it
// stands on or faces (data/landmarks/landmark-houses.tsv, written with the
// town's houses). Throws AppError naming the row of a landmark whose house the
// town does not have.
PlaceList landmarkPlaces(const LandmarkTable& landmarks, const QByteArray& landmarkHousesTsv,
                         const HouseTable& houses, const StreetCatalogue& streets);
// The same from the tables embedded in the program.
PlaceList landmarkPlaces(const LandmarkTable& landmarks, const HouseTable& houses, const StreetCatalogue& streets);
