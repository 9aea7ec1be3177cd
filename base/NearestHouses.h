#pragma once

#include <QString>

#include <vector>

class HouseTable;
struct House;

// The houses of a street nearest by number to a number it lacks ("Ленина 34"
// where 34/1 and 34/2 stand): at most `most` of them, those on the number's
// own side of the street (odd or even) first, listed in the order of their
// numbers. None where the number has no digits or the street no houses.
std::vector<const House*> nearestHouses(const HouseTable& houses, int street, const QString& number, int most);
