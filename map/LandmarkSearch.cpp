/*
 * Searches the landmarks by name. On the first search the landmark houses become NamedHits rows,
 * with category words added from their captions. Those rows are kept for every later search.
 */
#include "map/LandmarkSearch.h"

#include "base/SearchWords.h"
#include "base/TownTables.h"
#include "map/LandmarkPlaces.h"

LandmarkSearch::LandmarkSearch(TownTables& town) : m_town(town) {}

LandmarkSearch::~LandmarkSearch() = default;

QString LandmarkSearch::name() const
{
    return QStringLiteral("достопримечательности");
}

std::vector<SearchHit> LandmarkSearch::search(const TypedQuery& query, int most)
{
    // Built once, at the first search; an AppError thrown while building leaves m_landmarks empty,
    // so the next search tries again.
    if (!m_landmarks) {
        const SearchWords words = SearchWords::load();
        std::vector<NamedHits::Row> rows;
        for (LandmarkHouse& landmark : landmarkHouses(m_town.landmarks(), m_town.houses(), m_town.catalogue())) {
            NamedHits::Row row;
            row.hit.kind = SearchKind::Landmark;
            row.hit.title = landmark.caption;
            row.hit.where = landmark.address;
            row.hit.address = std::move(landmark.address);
            row.hit.key = std::move(landmark.code);
            row.extraWords = words.categoriesOf(searchWords(landmark.caption));
            row.name = std::move(landmark.caption);
            rows.push_back(std::move(row));
        }
        m_landmarks.emplace(std::move(rows));
    }
    return m_landmarks->find(query, most);
}
