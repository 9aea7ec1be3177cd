#pragma once

#include "base/AddressWords.h"

#include <QHash>
#include <QString>

#include <vector>

struct House;
struct StreetRow;
class HouseTable;
class StreetCatalogue;

// What an address names, as far as the town knows it.
enum class AddressFound {
    House,   // a house of the town
    Street,  // a street of the catalogue, without a number or with one it has no house of
    Nothing, // no street of the catalogue
};

// The parts of an address as it was typed, whether or not the town knows them.
// The numbers are kept as typed (folded: "38а", "5/2", "2").
struct AddressParts {
    // The words that name the street, folded, one space between them, without
    // the town and the kind words: "ленина", "50 лет октября"; where no street
    // of the catalogue fits, the words that stand where a name would.
    QString streetWords;
    const StreetRow* street = nullptr; // the catalogue's street they name, or null
    QString number;                    // the house number: "38", "38а", "5/2"
    QString corps;                     // "2" of "38к2", "38 корп. 2"
    QString building;                  // "1" of "38 стр. 1"
    QString flat;                      // "12" of "кв. 12"
    QString office;                    // "3" of "оф. 3"
};

struct AddressReading {
    AddressFound found = AddressFound::Nothing;
    const StreetRow* street = nullptr; // with House and Street
    const House* house = nullptr;      // with House
    AddressParts parts;                // all that was read, found or not
};

// The one reader of the town's addresses, for every address the program holds:
// the phone directory's (the add dialog's form, "Куйбышева 135 кв 4", and
// whatever a user typed), the enterprises' ("г. Тальвинск, ул. Ленина, 38
// (площадь у памятника)"), a search by address and the route window's fields.
//
// An address is read word by word (base/AddressWords.h); words are runs of
// letters and digits (with a "/" or "-" inside them), everything else
// separates them, so commas, dots and spaces count alike, however many. Case
// is ignored, ё reads as е, and a Latin letter typed for the Cyrillic one it
// looks like reads as that one ("Лeнина", "38a"). In order:
//   - the town, "г. Тальвинск" or "Тальвинск", may come first;
//   - a kind word may stand before the street's name or after it: ул., улица,
//     пер., переулок, пр., просп., проспект, пр-т, пр-кт, б-р, бульвар, пл.,
//     площадь, ш., шоссе, проезд, туп., тупик, наб., набережная. It is not
//     compared with the street's own kind ("пр. Мира" is ул. Мира), and a name
//     that has one for its last word keeps it ("Буденовское шоссе"; "ш.
//     Буденовское" and "Буденовское ш." name it too). A kind word that is a
//     street's name alone ("Набережная, 5") is that name;
//   - the street's name, word for word as the catalogue writes it; of two names
//     that both fit (none do today) the longer is taken;
//   - the house: "д.", "дом" or a "д" glued to it may stand before the number
//     ("д. 38", "д38"); the number, then a letter, joined or after a space or a
//     hyphen ("38а", "38 А", "38-а"), or a fraction ("5/2");
//   - the parts of the house after the number, each a mark with its number,
//     apart or glued: the corps ("38к2", "38 к. 2", "корп. 2", "корпус 2"),
//     the building ("стр. 1", "строение 1"), the flat ("кв. 12", "кв 12",
//     "квартира 12"), the office ("оф. 3", "офис 3"); an entrance ("под. 2")
//     and a floor ("эт. 3") are read past; whatever else follows (a note) is
//     not read.
// The house and its parts may come first and the street after them ("38
// Ленина", "38, ул. Ленина"), unless the words make a name that begins with a
// number ("50 лет Октября 15" is house 15).
//
// The house found is the house of that street with that number; a street found
// but a number missing, malformed or unknown gives the street alone. The town
// numbers no corps or buildings: a corps or building is kept in the reading's
// parts and the house is the one with the number alone ("38к2" is house 38).
//
// The reader keeps references to the catalogue and the houses; both must live
// as long as it.
class AddressReader {
public:
    AddressReader(const StreetCatalogue& streets, const HouseTable& houses);

    // The street and the house an address names, with its parts.
    AddressReading read(const QString& address) const;
    // The parts of an address alone, the houses not looked at.
    AddressParts parse(const QString& address) const;
    // The houses it reads numbers against.
    const HouseTable& houses() const { return m_houses; }

private:
    struct Name {
        std::vector<QString> words; // folded
        QString folded;             // the words, one space between them
        // The last word's kind, where the name ends in a kind word ("шоссе").
        StreetKind lastKind = StreetKind::None;
        const StreetRow* row = nullptr;
    };
    struct NameAt {
        const StreetRow* row = nullptr;
        int length = 0; // in words
        const Name* exact = nullptr; // where the words are the name's own
    };

    NameAt nameAt(const AddressWords& words, int first, StreetKind kindBefore) const;
    int readStreet(const AddressWords& words, int first, AddressParts& parts) const;
    AddressParts unknownStreet(const AddressWords& words, int first) const;
    bool beginsAName(QStringView word) const;

    const HouseTable& m_houses;
    // The catalogue's names by their first word, the longest first.
    QHash<QString, std::vector<Name>> m_names;
};
