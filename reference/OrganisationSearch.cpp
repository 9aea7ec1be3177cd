/*
 * Reads the organisations on the first search and turns each into a searchable NamedHits row.
 * Later searches reuse those rows and do not read the file again.
 */
#include "reference/OrganisationSearch.h"

#include "base/AppError.h"
#include "base/HitAddress.h"
#include "base/SearchWords.h"
#include "reference/OrganisationPlaces.h"

#include <QFileInfo>

OrganisationSearch::OrganisationSearch(const QString& bussinesDbPath, TownTables* town)
    : m_path(bussinesDbPath), m_town(town)
{
}

OrganisationSearch::~OrganisationSearch() = default;

QString OrganisationSearch::name() const
{
    return QStringLiteral("справочник предприятий");
}

std::vector<SearchHit> OrganisationSearch::search(const TypedQuery& query, int most)
{
    // Nothing is cached until a read succeeds, so after a read that throws, the next search reads
    // the file again.
    if (!m_organisations) {
        std::vector<Organisation> organisations;
        try {
            // A connection of this instance's own, made on the asking thread:
            // a connection serves the thread that made it alone. The store's
            // message is named as the file's.
            organisations = readOrganisations(
                m_path, QStringLiteral("OrganisationSearch.%1").arg(quintptr(this), 0, 16));
        } catch (const AppError& error) {
            throw AppError(QStringLiteral("файл %1 не читается (%2)")
                               .arg(QFileInfo(m_path).fileName(), error.message()));
        }
        const SearchWords words = SearchWords::load();
        std::vector<NamedHits::Row> rows;
        for (Organisation& organisation : organisations) {
            NamedHits::Row row;
            row.hit.kind = SearchKind::Organisation;
            row.hit.title = organisation.name;
            // where is copied before the address is moved into the hit, so both fields hold it.
            row.hit.where = organisation.address;
            row.hit.address = std::move(organisation.address);
            row.hit.key = organisation.name;
            if (m_town)
                writeHitAddress(row.hit, *m_town);
            std::vector<QString> named = searchWords(organisation.name);
            const std::vector<QString> described = searchWords(organisation.info);
            named.insert(named.end(), described.begin(), described.end());
            // Categories come from the words of the name and the description together, so a
            // category word in either one finds the organisation.
            row.extraWords = words.categoriesOf(named);
            // The name is moved last, after title and key have taken their copies.
            row.name = std::move(organisation.name);
            rows.push_back(std::move(row));
        }
        m_organisations.emplace(std::move(rows));
    }
    return m_organisations->find(query, most);
}
