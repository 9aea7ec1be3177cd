#include "base/AddressReader.h"

#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"

#include <algorithm>
#include <iterator>

namespace {

// Keeps a part's number; the first of two marks of the same part is kept.
void keep(AddressParts& parts, HouseMark mark, QStringView value)
{
    QString* field = mark == HouseMark::Corps      ? &parts.corps
                     : mark == HouseMark::Building ? &parts.building
                     : mark == HouseMark::Flat     ? &parts.flat
                     : mark == HouseMark::Office   ? &parts.office
                                                   : nullptr;
    if (field && field->isEmpty())
        *field = value.toString();
}

// Reads the marks of a house's parts from word `first` on ("корп. 2, кв. 12",
// "к2"), keeping the corps, building, flat and office; returns the first word
// that is none of them.
int readMarks(const AddressWords& words, int first, AddressParts& parts)
{
    int i = first;
    while (i < words.count) {
        const HouseMark mark = houseMarkOf(words[i]);
        QStringView value;
        if (mark != HouseMark::None && mark != HouseMark::House && isMarkValue(words[i + 1])) {
            keep(parts, mark, words[i + 1]);
            i += 2;
        } else if (const HouseMark glued = gluedMark(words[i], value);
                   glued != HouseMark::None && glued != HouseMark::House) {
            keep(parts, glued, value);
            i += 1;
        } else {
            break;
        }
    }
    return i;
}

// Reads a house number and the marks after it from word `first` on; returns
// the first word not read, `first` itself where no house number stands there.
int readHouse(const AddressWords& words, int first, AddressParts& parts)
{
    int i = first;
    QStringView word = words[i];
    QStringView afterHouse;
    if (houseMarkOf(word) == HouseMark::House)
        word = words[++i]; // "д. 38"
    else if (gluedMark(word, afterHouse) == HouseMark::House)
        word = afterHouse; // "д38"
    HouseNumberWord house = houseNumberIn(word);
    if (house.number.isEmpty())
        return first;
    ++i;
    if (house.mark != HouseMark::None) {
        keep(parts, house.mark, house.value);
    } else if (house.plain && isHouseLetter(words[i])
               && !(houseMarkOf(words[i]) != HouseMark::None && isMarkValue(words[i + 1]))) {
        // A letter after a space, "38 А", unless it marks a part: "38 к 2".
        house.number += words[i];
        ++i;
    } else if (house.number.endsWith(u'к') && isMarkValue(words[i])) {
        // "38к 2" is corps 2 of house 38, not house 38к.
        house.number.chop(1);
        keep(parts, HouseMark::Corps, words[i]);
        ++i;
    }
    parts.number = std::move(house.number);
    return readMarks(words, i, parts);
}

// The first word after the town where the address names it first.
int afterTown(const AddressWords& words)
{
    static constexpr QStringView town = u"тальвинск";
    static constexpr QStringView townWords[] = {u"г", u"гор", u"город"};
    if (words[1] == town && std::find(std::begin(townWords), std::end(townWords), words[0]) != std::end(townWords))
        return 2;
    return words[0] == town ? 1 : 0;
}

} // namespace

AddressReader::AddressReader(const StreetCatalogue& streets, const HouseTable& houses)
    : m_houses(houses)
{
    for (const StreetRow& row : streets.rows()) {
        const QString name = foldedAddress(row.name);
        const AddressWords words(name);
        if (words.count == 0)
            continue;
        Name entry;
        entry.row = &row;
        for (int i = 0; i < words.count; ++i)
            entry.words.push_back(words[i].toString());
        entry.folded = words.joined(0, words.count);
        if (words.count > 1)
            entry.lastKind = streetKindOf(words[words.count - 1]);
        m_names[entry.words.front()].push_back(std::move(entry));
    }
    for (std::vector<Name>& names : m_names) {
        std::stable_sort(names.begin(), names.end(),
                         [](const Name& a, const Name& b) { return a.words.size() > b.words.size(); });
    }
}

AddressReader::NameAt AddressReader::nameAt(const AddressWords& words, int first, StreetKind kindBefore) const
{
    const auto candidates = m_names.constFind(words[first].toString());
    if (candidates == m_names.constEnd())
        return {};
    for (const Name& name : *candidates) {
        const int length = int(name.words.size());
        int fitting = 1;
        while (fitting < length && words[first + fitting] == name.words[std::size_t(fitting)])
            ++fitting;
        // The kind word that ends a name may be written as any word of its
        // kind ("Буденовское ш."), or stand before the name instead.
        if (fitting == length - 1 && name.lastKind != StreetKind::None) {
            if (streetKindOf(words[first + fitting]) == name.lastKind)
                return {name.row, length, nullptr};
            if (kindBefore == name.lastKind)
                return {name.row, fitting, nullptr};
        }
        if (fitting == length)
            return {name.row, length, &name};
    }
    return {};
}

// Reads a street from word `first` on: a kind word, the name, a kind word;
// returns the first word after them, or -1 where no street of the catalogue
// is named there.
int AddressReader::readStreet(const AddressWords& words, int first, AddressParts& parts) const
{
    const StreetKind kindBefore = streetKindOf(words[first]);
    int start = first;
    NameAt name;
    if (kindBefore != StreetKind::None)
        name = nameAt(words, ++start, kindBefore);
    // A kind word that is a name itself: "Набережная, 5".
    if (!name.row) {
        start = first;
        name = nameAt(words, start, StreetKind::None);
    }
    if (!name.row)
        return -1;
    parts.street = name.row;
    // Typed as the catalogue writes it, mostly: its words are shared.
    parts.streetWords = name.exact ? name.exact->folded : words.joined(start, start + name.length);
    int end = start + name.length;
    if (streetKindOf(words[end]) != StreetKind::None)
        ++end;
    return end;
}

bool AddressReader::beginsAName(QStringView word) const
{
    return m_names.contains(word.toString());
}

// The parts of an address that names no street of the catalogue, laid out as
// the reader would lay out one that does: the words that stand where the name
// would (up to the house, a kind word or a mark) are the street's words.
AddressParts AddressReader::unknownStreet(const AddressWords& words, int first) const
{
    AddressParts parts;
    int i = first;
    if ((isMarkValue(words[i]) && !beginsAName(words[i])) || houseMarkOf(words[i]) == HouseMark::House)
        i = readHouse(words, i, parts);
    if (streetKindOf(words[i]) != StreetKind::None)
        ++i;
    int end = i;
    while (end < words.count
           && (end == i ? !isMarkValue(words[end]) || beginsAName(words[end])
                        : !isMarkValue(words[end]) && streetKindOf(words[end]) == StreetKind::None
                              && houseMarkOf(words[end]) == HouseMark::None))
        ++end;
    parts.streetWords = words.joined(i, end);
    i = end;
    if (streetKindOf(words[i]) != StreetKind::None)
        ++i;
    readMarks(words, parts.number.isEmpty() ? readHouse(words, i, parts) : i, parts);
    return parts;
}

AddressParts AddressReader::parse(const QString& address) const
{
    const QString text = foldedAddress(address);
    const AddressWords words(text);
    const int first = afterTown(words);
    AddressParts parts;
    // The street, then the house: "ул. Ленина, д. 38, кв. 12".
    if (const int end = readStreet(words, first, parts); end >= 0) {
        // The marks are read without a number too: "Ленина, кв. 3".
        readMarks(words, readHouse(words, end, parts), parts);
        return parts;
    }
    // The house, then the street: "38, ул. Ленина".
    if (const int end = readHouse(words, first, parts); end > first) {
        if (const int after = readStreet(words, end, parts); after >= 0) {
            readMarks(words, after, parts);
            return parts;
        }
    }
    return unknownStreet(words, first);
}

AddressReading AddressReader::read(const QString& address) const
{
    AddressReading reading;
    reading.parts = parse(address);
    if (!reading.parts.street)
        return reading;
    reading.street = reading.parts.street;
    reading.found = AddressFound::Street;
    if (reading.parts.number.isEmpty())
        return reading;
    reading.house = m_houses.find(reading.street->street, reading.parts.number);
    if (reading.house)
        reading.found = AddressFound::House;
    return reading;
}
