#pragma once

#include <QByteArray>

class HouseTable;
struct TsvTable;

// The house of every landmark of the landmark table (data/landmarks/
// landmarks.tsv), as the table data/landmarks/landmark-houses.tsv holds it:
// the house whose plot holds the middle of the landmark's hot spot ("on"), or,
// for a landmark on a square, in a park or in a yard, the house whose front is
// nearest to that middle, the one it faces ("faces").
QByteArray landmarkHousesText(const TsvTable& landmarks, const HouseTable& houses);
