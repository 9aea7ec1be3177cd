/*
 * Builds the factory that makes the navigator's six search sources. Nothing is opened here: each
 * call of the returned function makes a fresh set.
 */
#include "app/SearchSources.h"

#include "base/AppPaths.h"
#include "base/SearchSource.h"
#include "base/StreetSearch.h"
#include "directory/PersonSearch.h"
#include "map/LandmarkSearch.h"
#include "reference/DialCodeSearch.h"
#include "reference/OrganisationSearch.h"
#include "reference/PostalSearch.h"

TownSearch::Sources navigatorSearchSources(TownTables& town, const QString& appDir,
                                           std::function<DirectoryIndex::Progress()> progress)
{
    // The town tables are captured by reference, so they must outlive every call of the factory.
    // The folder and the progress function are copied.
    return [&town, appDir, progress] {
        std::vector<std::unique_ptr<SearchSource>> sources;
        sources.push_back(std::make_unique<StreetSearch>(town));
        sources.push_back(
            std::make_unique<PersonSearch>(appFilePath(appDir, QStringLiteral("prdata.db")),
                                           progress ? progress() : DirectoryIndex::Progress(), &town));
        sources.push_back(
            std::make_unique<OrganisationSearch>(appFilePath(appDir, QStringLiteral("bussines.db")), &town));
        sources.push_back(std::make_unique<LandmarkSearch>(town));
        sources.push_back(std::make_unique<PostalSearch>());
        sources.push_back(std::make_unique<DialCodeSearch>(appFilePath(appDir, QStringLiteral("GOROD.DB"))));
        return sources;
    };
}
