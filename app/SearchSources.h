#pragma once

#include "base/TownSearch.h"
#include "directory/DirectoryIndex.h"

class TownTables;

// Every source of the navigator's search, as the search box and the route
// window's fields ask them: the streets and houses, the phone directory's
// subscribers, the organisations, the landmarks, the postal indices and the
// city codes of the application folder. Each search makes its own, on the
// thread it runs on, when it is first asked; `progress`, asked then on that
// thread, gives what is told how far the directory's index is built.
TownSearch::Sources navigatorSearchSources(TownTables& town, const QString& appDir,
                                           std::function<DirectoryIndex::Progress()> progress = {});
