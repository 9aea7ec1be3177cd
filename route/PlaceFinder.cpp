#include "route/PlaceFinder.h"

#include "base/AddressReader.h"
#include "base/AppError.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/LetterCase.h"
#include "base/StreetCatalogue.h"
#include "base/NearestHouses.h"
#include "base/TownSearch.h"

#include <algorithm>
#include <numeric>

namespace {

// Enough places to tell one from several, and to fill a completion list.
constexpr int kMostLookedAt = 50;

PlaceEnd houseEnd(const House& house, const StreetCatalogue& streets)
{
    PlaceEnd end;
    end.found = true;
    end.point = house.front;
    end.street = house.street;
    end.arrival = houseAddress(house, streets);
    end.title = end.arrival;
    return end;
}

PlaceEnd streetEnd(const StreetRow& street)
{
    PlaceEnd end;
    end.found = true;
    end.point = street.anchor;
    end.street = street.street;
    end.arrival = streetInAddress(street);
    end.title = end.arrival;
    return end;
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The number of single-letter edits from one word to another.
int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(std::size_t(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

PlaceMatch placeOfHit(const SearchHit& hit)
{
    PlaceMatch place;
    switch (hit.kind) {
    case SearchKind::Street: place.kind = PlaceKind::Street; break;
    case SearchKind::Person: place.kind = PlaceKind::Person; break;
    case SearchKind::Organisation: place.kind = PlaceKind::Organisation; break;
    case SearchKind::Landmark: place.kind = PlaceKind::Landmark; break;
    default: place.kind = PlaceKind::Address; break;
    }
    place.title = hit.title;
    place.address = hit.address;
    place.nearest = hit.kind == SearchKind::House && !hit.where.isEmpty();
    place.names = {foldedForSearch(hit.title)};
    // A subscriber's title is its name and its number: "Абрамов И.А., 56102";
    // it is named by either in full.
    if (hit.kind == SearchKind::Person && hit.title.contains(QStringLiteral(", "))) {
        place.name = hit.title.section(QStringLiteral(", "), 0, -2);
        place.names.push_back(foldedForSearch(place.name));
        place.names.push_back(hit.title.section(QStringLiteral(", "), -1));
    }
    return place;
}

PlaceFinder::PlaceFinder(const AddressReader& reader, const StreetCatalogue& streets, TownSearch& search)
    : m_reader(reader), m_streets(streets), m_search(search)
{
}

std::vector<PlaceMatch> PlaceFinder::completions(const QString& typed, int most) const
{
    std::vector<PlaceMatch> places;
    if (most <= 0)
        return places;
    const SearchResults results = m_search.search(typed, most);
    // A table that cannot be read is the caller's error, as before the list.
    if (!results.failures.isEmpty())
        throw AppError(results.failures.join(QLatin1Char('\n')));
    for (const SearchHit& hit : results.hits) {
        if (int(places.size()) >= most)
            break;
        if (hit.kind == SearchKind::Postal || hit.kind == SearchKind::DialCode)
            continue;
        // The sources write an address as the map does ("ул. Ленина, 38"),
        // not as a description happens to (base/HitAddress.h).
        places.push_back(placeOfHit(hit));
    }
    return places;
}

PlaceEnd PlaceFinder::resolve(const QString& typed) const
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {false, QStringLiteral("Укажите адрес, место, организацию или абонента")};
    const AddressReading reading = m_reader.read(text);
    if (reading.found == AddressFound::House)
        return houseEnd(*reading.house, m_streets);

    const QString folded = foldedForSearch(text);
    const std::vector<PlaceMatch> places = completions(text, kMostLookedAt);
    // A name given in full: the place it names. The tables are asked in
    // their order, the first that knows the name answering: a landmark or an
    // organisation before a subscriber the phone directory happens to list
    // under the same name. Where several places of that table go by it at
    // different addresses (two landmarks called "Памятник"), the list tells
    // them apart.
    for (const PlaceKind kind : {PlaceKind::Landmark, PlaceKind::Organisation, PlaceKind::Person}) {
        std::vector<const PlaceMatch*> exact;
        for (const PlaceMatch& place : places) {
            if (place.kind == kind && std::find(place.names.begin(), place.names.end(), folded) != place.names.end()
                && std::none_of(exact.begin(), exact.end(),
                                [&](const PlaceMatch* seen) { return seen->address == place.address; }))
                exact.push_back(&place);
        }
        if (exact.size() == 1)
            return resolve(*exact.front());
        if (exact.size() > 1)
            return several(text);
    }
    if (reading.found == AddressFound::Street && !hasDigit(text))
        return streetEnd(*reading.street);
    std::vector<const PlaceMatch*> named;
    for (const PlaceMatch& place : places) {
        if (place.kind != PlaceKind::Street && place.kind != PlaceKind::Address)
            named.push_back(&place);
    }
    if (named.size() == 1)
        return resolve(*named.front());
    if (named.size() > 1 && reading.found == AddressFound::Nothing)
        return several(text);
    // What the search reads the text as: the house or street of another
    // layout ("Ktybyf 38"), of Latin letters ("Lenina 38"), of a typo mended
    // ("Ленена 38"), where it reads one place first.
    if (reading.found == AddressFound::Nothing && !places.empty()
        && ((places.front().kind == PlaceKind::Address && !places.front().nearest)
            || (places.front().kind == PlaceKind::Street && !hasDigit(text))))
        return resolve(places.front());
    return notFound(text);
}

PlaceEnd PlaceFinder::resolve(const PlaceMatch& place) const
{
    const AddressReading reading = m_reader.read(place.address);
    if (reading.found == AddressFound::House || (reading.found == AddressFound::Street && !hasDigit(place.address))) {
        PlaceEnd end = reading.house ? houseEnd(*reading.house, m_streets) : streetEnd(*reading.street);
        if (place.kind == PlaceKind::Person)
            end.title = QStringLiteral("%1, %2").arg(place.name.isEmpty() ? place.title : place.name, end.arrival);
        else if (place.kind != PlaceKind::Address && place.kind != PlaceKind::Street)
            end.title = place.title;
        return end;
    }
    PlaceEnd end = notFound(place.address);
    if (place.title != place.address)
        end.message += QStringLiteral(" (%1)").arg(place.title);
    return end;
}

PlaceEnd PlaceFinder::several(const QString& typed) const
{
    PlaceEnd end;
    end.message = QStringLiteral("«%1» называет несколько мест: выберите одно из списка").arg(typed);
    end.several = true;
    return end;
}

PlaceEnd PlaceFinder::notFound(const QString& typed) const
{
    // A street the town has with a number it lacks: the houses nearest by
    // number, which the completion list offers as well.
    const AddressParts parts = m_reader.parse(typed);
    if (parts.street && !parts.number.isEmpty()) {
        QStringList numbers;
        for (const House* house : nearestHouses(m_reader.houses(), parts.street->street, parts.number, kNearestHouses))
            numbers.append(house->number);
        if (!numbers.isEmpty())
            return {false, QStringLiteral("Дома %1 на %2 нет; ближайшие: %3")
                               .arg(parts.number, streetInAddress(*parts.street), numbers.join(QStringLiteral(", ")))};
    }
    QString message = QStringLiteral("Адрес не найден: %1").arg(typed);
    if (const StreetRow* street = nearestStreet(typed))
        message += QStringLiteral("; ближайшая улица — %1").arg(streetInAddress(*street));
    return {false, message};
}

const StreetRow* PlaceFinder::nearestStreet(const QString& typed) const
{
    // The reader tells the words that stand where a street's name would.
    const AddressParts parts = m_reader.parse(typed);
    if (parts.street)
        return parts.street;
    const QString& words = parts.streetWords;
    if (words.isEmpty())
        return nullptr;
    // A misspelling of one letter in four at most, and never a different
    // short word: "Ленна" is Ленина, "Мир" is not Кирова.
    const int allowed = std::max(1, int(words.size()) / 4);
    const StreetRow* nearest = nullptr;
    int best = allowed + 1;
    for (const StreetRow& row : m_streets.rows()) {
        const int distance = editDistance(words, foldedForSearch(row.name));
        if (distance < best) {
            best = distance;
            nearest = &row;
        }
    }
    return nearest;
}
