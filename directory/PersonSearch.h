#pragma once

#include "base/SearchSource.h"
#include "directory/DirectoryIndex.h"

#include <QString>

#include <memory>

// The subscribers of the phone directory for the search box: a record whose
// name's words match every typed word (the whole word first, then its
// beginning, then a part inside it, then with a typo, a Latin word as the
// romanised name), or whose phone number begins or ends with the digits typed
// ("42160", "4-21-60", "8 (86137) 4-21-60", "160"). The words are looked up
// in the directory's search index (directory/DirectoryIndex.h), brought up to
// date before each search; the hits are the records as they are now, each
// ranked by base's rules over its own words.
//
// A hit: title "Абрамов И.А., 56102" (name, phone), where and address the
// record's address as stored, key its row id, order its folded name and row id.
//
// Nothing is opened until the first search, on the thread that asks; the
// source is then used on that thread. A directory that cannot be read throws
// AppError with the store's message, at every search until it can.
class TownTables;

class PersonSearch : public SearchSource {
public:
    // With the town's tables, each record's address is written as the map
    // writes it (base/HitAddress.h); without them, as it is stored.
    explicit PersonSearch(QString directoryPath, DirectoryIndex::Progress progress = {}, TownTables* town = nullptr);
    ~PersonSearch() override;

    std::vector<SearchHit> search(const TypedQuery& query, int most) override;
    QString name() const override;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
