/*
 * Builds address text from the street catalogue: the street's kind and name, then the house
 * number.
 */
#include "base/HouseAddress.h"

#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"

QString streetInAddress(const StreetRow& street)
{
    // An empty kind adds no leading space.
    return street.kind.isEmpty() ? street.name : street.kind + QLatin1Char(' ') + street.name;
}

QString houseAddress(const House& house, const StreetCatalogue& streets)
{
    const StreetRow* street = streets.row(house.street);
    return street ? streetInAddress(*street) + QStringLiteral(", ") + house.number : QString();
}
