/*
 * Builds text fingerprints of an SQLite directory file, to tell whether it has changed. identityOf
 * gives the file's device and inode. ofFiles adds modification time and size for the main file and
 * for its "-wal" file. of puts the header's change counter, as hex, in front of those. A file that
 * cannot be stat'ed gives "-". An unreadable counter makes of() return an empty string.
 */
#include "directory/DirectoryFingerprint.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// Where the header of an SQLite file keeps the counter every commit in the
// rollback journal's modes increments.
constexpr qint64 kChangeCounterOffset = 24;

// A file replaced under the same path gets a new inode, so its identity differs.
QString identity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("-");
    return QStringLiteral("%1:%2").arg(qint64(info.st_dev)).arg(qint64(info.st_ino));
}

// A missing file still gives a fixed token ("-"), so an absent -wal file compares equal run to
// run.
QString statOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("-");
    return QStringLiteral("%1:%2:%3.%4:%5")
        .arg(qint64(info.st_dev))
        .arg(qint64(info.st_ino))
        .arg(qint64(info.st_mtim.tv_sec))
        .arg(qint64(info.st_mtim.tv_nsec))
        .arg(qint64(info.st_size));
}

QString changeCounterOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kChangeCounterOffset))
        return QString();
    const QByteArray counter = file.read(4);
    // A file shorter than 28 bytes reads fewer than 4 bytes here and gives an empty counter.
    return counter.size() == 4 ? QString::fromLatin1(counter.toHex()) : QString();
}

} // namespace

QString DirectoryFingerprint::identityOf(const QString& directoryPath)
{
    return identity(directoryPath);
}

QString DirectoryFingerprint::ofFiles(const QString& directoryPath)
{
    // The -wal file is included because in WAL mode commits go there, not into the header counter
    // read in of().
    return statOf(directoryPath) + QLatin1Char(' ') + statOf(directoryPath + QStringLiteral("-wal"));
}

QString DirectoryFingerprint::of(const QString& directoryPath)
{
    const QString counter = changeCounterOf(directoryPath);
    // Without a counter there is no fingerprint at all, even if the stat parts could be read.
    if (counter.isEmpty())
        return QString();
    return counter + QLatin1Char(' ') + ofFiles(directoryPath);
}
