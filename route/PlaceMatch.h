#pragma once

#include <QString>

#include <vector>

// What a place the route window offers is: an address or a street read from
// what the user typed, a landmark of the map, an organisation of the enterprise
// directory, or a subscriber of the phone directory.
enum class PlaceKind { Address, Street, Landmark, Organisation, Person };

// One place a name leads to: what it is, the name it goes by (a landmark's
// caption, an organisation's name, "Абрамов В.И., 42160", an address) and the
// address it stands at, as the address reader reads it.
struct PlaceMatch {
    PlaceKind kind = PlaceKind::Address;
    QString title;
    QString address;
    // The texts that name it exactly when typed in full (folded for search):
    // the title, and a subscriber's phone number as well.
    std::vector<QString> names;
    // The name alone where the title adds to it: a subscriber's, without the
    // phone number.
    QString name;
    // A house offered instead of a number its street lacks, not named.
    bool nearest = false;
};

// The word the completion list shows for a kind: "адрес", "улица",
// "достопримечательность", "организация", "абонент".
QString placeKindText(PlaceKind kind);

// A line of the completion list: the title, then the kind and the address in
// brackets ("Больница (достопримечательность, ул. Кирова, 61)"); an address's
// line is the address and its kind alone.
QString placeMatchLine(const PlaceMatch& match);
