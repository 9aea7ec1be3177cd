/*
 * Reads the landmark table from the embedded tab-separated file, with its fixed header of code,
 * column and row bounds and caption, into one record per row in file order. It also answers which
 * landmarks' areas hold a map point, and builds the path of a landmark's photo.
 */
#include "map/LandmarkTable.h"

#include "base/AppPaths.h"
#include "base/FileReading.h"
#include "base/TsvTable.h"

namespace {
const QStringList kLandmarkHeader{"code", "first_col", "last_col", "first_row", "last_row", "caption"};
} // namespace

LandmarkTable LandmarkTable::fromTsv(const QByteArray& utf8)
{
    const QString name = QStringLiteral("landmarks.tsv");
    const TsvTable tsv = parseTsv(utf8, name, kLandmarkHeader);
    LandmarkTable table;
    int line = 2;
    for (const QStringList& r : tsv.rows) {
        table.m_landmarks.push_back({r[0], tsvInt(r[1], name, line), tsvInt(r[2], name, line),
                                     tsvInt(r[3], name, line), tsvInt(r[4], name, line), r[5]});
        ++line;
    }
    return table;
}

LandmarkTable LandmarkTable::load()
{
    return fromTsv(readFileBytes(QStringLiteral(":/data/landmarks/landmarks.tsv")));
}

std::vector<const Landmark*> LandmarkTable::hitsAt(QPoint mapPoint) const
{
    std::vector<const Landmark*> hits;
    // Hits come in table order and point into m_landmarks, so they stay usable only while the
    // table is unchanged.
    for (const Landmark& l : m_landmarks) {
        if (l.contains(mapPoint))
            hits.push_back(&l);
    }
    return hits;
}

QString landmarkPhotoPath(const QString& appDir, const QString& code)
{
    return appFilePath(appDir, QStringLiteral("talvfoto/%1.jpg").arg(code));
}
