#include "base/StreetSearch.h"

#include "base/AddressReader.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/LetterCase.h"
#include "base/NearestHouses.h"
#include "base/StreetCatalogue.h"
#include "base/TownTables.h"
#include "base/TypedQuery.h"

namespace {

// How many houses a number the street lacks is offered instead of.
constexpr int kNearestOffered = 4;

SearchHit streetHit(const StreetRow& street, MatchLevel level, int cost)
{
    SearchHit hit;
    hit.kind = SearchKind::Street;
    hit.level = level;
    hit.cost = cost;
    hit.title = streetInAddress(street);
    hit.address = hit.title;
    hit.key = QString::number(street.street);
    hit.order = foldedForSearch(street.name);
    return hit;
}

SearchHit houseHit(const House& house, const StreetCatalogue& streets, MatchLevel level, int cost)
{
    SearchHit hit;
    hit.kind = SearchKind::House;
    hit.level = level;
    hit.cost = cost;
    hit.title = houseAddress(house, streets);
    hit.address = hit.title;
    hit.key = QStringLiteral("%1/%2").arg(house.street).arg(house.number);
    hit.order = foldedForSearch(hit.title);
    return hit;
}

} // namespace

StreetSearch::StreetSearch(TownTables& town) : m_town(town) {}

StreetSearch::~StreetSearch() = default;

QString StreetSearch::name() const
{
    return QStringLiteral("список улиц");
}

std::vector<SearchHit> StreetSearch::search(const TypedQuery& query, int most)
{
    std::vector<SearchHit> hits;
    if (query.phone || most <= 0)
        return hits;
    const StreetCatalogue& streets = m_town.catalogue();
    const AddressReader& reader = m_town.addresses();
    const HouseTable& houses = m_town.houses();

    // A street and the houses the typed number names on it: the house of
    // that number, or those nearest to it where the street lacks it.
    const auto addStreet = [&](const StreetRow& street, MatchLevel level, int cost, const QString& number,
                               const QString& readAs) {
        SearchHit found = streetHit(street, level, cost);
        found.readAs = readAs;
        hits.push_back(found);
        if (number.isEmpty())
            return;
        if (const House* house = houses.find(street.street, number)) {
            SearchHit hit = houseHit(*house, streets, level, cost);
            hit.readAs = readAs.isEmpty() ? QString() : readAs;
            hits.push_back(hit);
            return;
        }
        for (const House* house : nearestHouses(houses, street.street, number, kNearestOffered)) {
            SearchHit hit = houseHit(*house, streets, MatchLevel::Corrected, cost + 1);
            hit.where = QStringLiteral("дома %1 нет").arg(number);
            hits.push_back(hit);
        }
    };

    // Every form of an address the reader knows, word for word.
    const AddressReading reading = reader.read(query.text);
    if (reading.street)
        addStreet(*reading.street, MatchLevel::Exact, 0, reading.parts.number, {});

    // And the streets the words name: by a word's beginning, inside, with a
    // typo, in Latin letters (the street read above again, as the better
    // finding of it is kept).
    if (query.words.empty())
        return hits;
    if (!m_names) {
        m_names = std::make_unique<WordIndex>();
        for (std::size_t row = 0; row < streets.rows().size(); ++row)
            m_names->add(int(row), streets.rows()[row].name);
    }
    const QString number = query.numbers.empty() ? QString() : query.numbers.front();
    for (const WordIndex::Hit& match : m_names->find(query.words, query.lastWordOpen && number.isEmpty(), most)) {
        const StreetRow& street = streets.rows()[std::size_t(match.item)];
        // A mended typo says what was read: "Ленина 38" for "Ленена 38".
        QString readAs;
        if (match.level == MatchLevel::Corrected)
            readAs = number.isEmpty() ? street.name : QStringLiteral("%1 %2").arg(street.name, number);
        addStreet(street, match.level, match.cost, number, readAs);
    }
    return hits;
}
