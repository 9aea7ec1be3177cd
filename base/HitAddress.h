#pragma once

struct SearchHit;
class TownTables;

// A hit's address as the map writes it, where the one address reader reads a
// house of the town in it: a record's "Титова 15 кв 26" is "ул. Титова, 15,
// кв. 26", an organisation's "г. Тальвинск, ул. Ленина, 38 (площадь у
// памятника)." is "ул. Ленина, 38". The hit's `address` becomes the house's,
// its `where` the house's with the flat or the office. An address the reader
// reads no house in is left as it is.
void writeHitAddress(SearchHit& hit, TownTables& town);
