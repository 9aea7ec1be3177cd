#pragma once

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

struct AddressReading {
    AddressFound found = AddressFound::Nothing;
    const StreetRow* street = nullptr; // with House and Street
    const House* house = nullptr;      // with House
};

// The one reader of the town's addresses, for every address the program holds:
// the phone directory's (the add dialog's form, "Куйбышева 135 кв 4", and
// whatever a user typed), the enterprises' ("г. Тальвинск, ул. Ленина, 38
// (площадь у памятника)") and a search by address.
//
// An address is read word by word; words are runs of letters and digits (with
// a "/" or "-" inside them), everything else separates them, so commas, dots
// and spaces count alike. Case is ignored and ё reads as е. In order:
//   - the town, "г. Тальвинск" or "Тальвинск", may come first;
//   - a kind word may stand before the street's name: ул., улица, пер.,
//     переулок, пр., просп., проспект, пр-т; it is not compared with the
//     street's own kind ("пр. Мира" is ул. Мира);
//   - the street's name, word for word as the catalogue writes it; of two names
//     that both fit (none do today) the longer is taken;
//   - "д." or "дом" may stand before the number;
//   - the house number: a number, then a letter, joined or after a space or a
//     hyphen ("38а", "38 А", "38-а"), or a fraction ("5/2");
//   - whatever follows (a flat "кв 4", an entrance "под. 2", a note) is not read.
// The house is the house of that street with that number; a street found but
// a number missing, malformed or unknown gives the street alone.
//
// The reader keeps references to the catalogue and the houses; both must live
// as long as it.
class AddressReader {
public:
    AddressReader(const StreetCatalogue& streets, const HouseTable& houses);

    AddressReading read(const QString& address) const;

private:
    struct Name {
        std::vector<QString> words; // folded
        const StreetRow* row = nullptr;
    };

    const HouseTable& m_houses;
    // The catalogue's names by their first word, the longest first.
    QHash<QString, std::vector<Name>> m_names;
};
