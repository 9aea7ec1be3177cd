/*
 * Reads the hit's address through the town's address reader and, when it reads a house, writes it
 * back with houseAddress and the town's street catalogue.
 */
#include "base/HitAddress.h"

#include "base/AddressReader.h"
#include "base/HouseAddress.h"
#include "base/SearchHit.h"
#include "base/TownTables.h"

void writeHitAddress(SearchHit& hit, TownTables& town)
{
    if (hit.address.isEmpty())
        return;
    const AddressReading reading = town.addresses().read(hit.address);
    if (reading.found != AddressFound::House)
        return;
    hit.address = houseAddress(*reading.house, town.catalogue());
    // This is set after the rewrite, so the flat or office follows the house's address.
    hit.where = hit.address;
    if (!reading.parts.flat.isEmpty())
        hit.where += QStringLiteral(", кв. ") + reading.parts.flat;
    if (!reading.parts.office.isEmpty())
        hit.where += QStringLiteral(", оф. ") + reading.parts.office;
}
