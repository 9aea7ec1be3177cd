#pragma once

#include <QString>

// What tells whether prdata.db has changed since the search index was brought
// up to date with it, while the navigator was not running or another program
// wrote it: SQLite's file change counter in the file's header, the file's
// size, modification time and identity, and the size and modification time of
// its write-ahead log (a commit to the log leaves the header as it was). Two
// fingerprints that differ mean a change may have been made; the index is then
// compared with the table (a diff), which finds whether one was.
struct DirectoryFingerprint {
    // The fingerprint of the file now, as text; empty where it cannot be read.
    static QString of(const QString& directoryPath);
    // Its part that the file system tells without the file being read (every
    // write changes it): what a search looks at before each run.
    static QString ofFiles(const QString& directoryPath);
    // Which file the path names (its device and node): another where the
    // file was replaced, by a copy moved over it.
    static QString identityOf(const QString& directoryPath);
};
