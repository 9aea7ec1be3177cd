#pragma once

#include <QString>

struct House;
struct StreetRow;
class StreetCatalogue;

// A street as an address names it: the catalogue's kind, a space and the name
// ("ул. Ленина", "пер. 50 лет Октября"), or the name alone for a street without
// a kind ("Буденовское шоссе").
QString streetInAddress(const StreetRow& street);

// A house's address as the map's tool tip shows it: the street as above, a
// comma, a space and the number ("ул. Ленина, 38", "просп. Строителей, 12а").
// Empty for a house whose street the catalogue does not know.
QString houseAddress(const House& house, const StreetCatalogue& streets);
