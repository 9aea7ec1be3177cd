/*
 * Reads the landmarks from the embedded TSV into a list whose order hitsAt keeps, and finds every
 * landmark whose inclusive rectangle holds a map point.
 */
#include "base/LandmarkTable.h"

#include "base/AppPaths.h"
#include "base/FileReading.h"
#include "base/TsvTable.h"

namespace {
const QStringList kLandmarkHeader{"code", "first_col", "last_col", "first_row", "last_row", "caption"};
} // namespace

LandmarkTable LandmarkTable::fromTsv(const QByteArray& utf8)
{
    const TsvTable tsv = parseTsv(utf8, QStringLiteral("landmarks.tsv"), kLandmarkHeader);
    LandmarkTable table;
    for (qsizetype i = 0; i < tsv.rows.size(); ++i) {
        const QStringList& r = tsv.rows[i];
        // The fields fill the struct in its declared order: the code, the two column bounds, the
        // two row bounds, then the caption.
        table.m_landmarks.push_back({r[0], tsv.integer(i, 1), tsv.integer(i, 2), tsv.integer(i, 3), tsv.integer(i, 4), r[5]});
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
    // Every landmark is tested, so a point inside overlapping hot spots yields all of them.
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
