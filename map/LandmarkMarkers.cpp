/*
 * Reads the markers table and draws each marker onto the palette map from a sprite sheet. First
 * the sheet's key-coloured pixels take the map's colours beneath. Then the sprite is stretched
 * onto its destination, ANDing the pixels that merge, and each result is mapped to the nearest
 * palette index. MarkerDrawing reads the sheet and checks the sprites at construction and draws
 * later. It keeps only the markers before the first one the sheet lacks.
 */
#include "map/LandmarkMarkers.h"

#include "base/AppError.h"
#include "base/BitmapFile.h"
#include "base/FileReading.h"
#include "base/TsvTable.h"
#include "map/AndStretch.h"
#include "map/MapBitmap.h"
#include "map/SpriteSheet.h"

namespace {

const QStringList kMarkerHeader{"code", "sprite", "left", "top", "right", "bottom"};

} // namespace

QRect spriteRect(QChar letter)
{
    switch (letter.unicode()) {
    // The rectangles include both corners: A covers 39 by 39 pixels, B 40 by 39, C 40 by 44.
    case u'A': return QRect(QPoint(1, 1), QPoint(39, 39));
    case u'B': return QRect(QPoint(50, 1), QPoint(89, 39));
    case u'C': return QRect(QPoint(100, 1), QPoint(139, 44));
    default: return {};
    }
}

MarkerTable MarkerTable::fromTsv(const QByteArray& utf8)
{
    const TsvTable tsv = parseTsv(utf8, QStringLiteral("markers.tsv"), kMarkerHeader);
    MarkerTable table;
    for (qsizetype i = 0; i < tsv.rows.size(); ++i) {
        const QStringList& r = tsv.rows[i];
        // A sprite field of more or less than one letter, or an unknown letter, gives a null
        // rectangle and so the error.
        const QRect sprite = r[1].size() == 1 ? spriteRect(r[1][0]) : QRect();
        if (sprite.isNull())
            throw AppError(QStringLiteral("%1, line %2: unknown sprite \"%3\"").arg(tsv.name).arg(tsv.lineOf(i)).arg(r[1]));
        const QPoint topLeft(tsv.integer(i, 2), tsv.integer(i, 3));
        const QPoint bottomRight(tsv.integer(i, 4), tsv.integer(i, 5));
        if (bottomRight.x() <= topLeft.x() || bottomRight.y() <= topLeft.y())
            throw AppError(QStringLiteral("%1, line %2: empty destination").arg(tsv.name).arg(tsv.lineOf(i)));
        // The file's right and bottom are exclusive, while QRect's two-corner form is inclusive,
        // so one is taken off: left 10 and right 50 give a width of 40.
        table.m_markers.push_back({r[0], sprite, QRect(topLeft, bottomRight - QPoint(1, 1))});
    }
    return table;
}

MarkerTable MarkerTable::load()
{
    return fromTsv(readFileBytes(QStringLiteral(":/data/landmarks/markers.tsv")));
}

QPoint backgroundOffset(const Marker& marker)
{
    return marker.destination.topLeft() - marker.sprite.topLeft() + QPoint(1, 1);
}

void drawMarker(MapBitmap& map, QImage sheet, const Marker& marker)
{
    const QRect sprite = marker.sprite;
    if (!sheet.rect().contains(sprite))
        throw bitmapNotValid();
    const QPoint offset = backgroundOffset(marker);
    for (int y = sprite.top(); y <= sprite.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
        for (int x = sprite.left(); x <= sprite.right(); ++x) {
            const QPoint beneath(x + offset.x(), y + offset.y());
            // The alpha byte is forced to 0xFF before comparing, so a key pixel matches whatever
            // its alpha; the replacement goes into this function's own copy of the sheet.
            if ((line[x] | 0xFF000000) == kMarkerKeyColour && map.contains(beneath.x(), beneath.y()))
                line[x] = map.colorAt(beneath.x(), beneath.y());
        }
    }

    const QRect to = marker.destination;
    for (int dy = 0; dy < to.height(); ++dy) {
        const StretchSpan rows = stretchSpan(dy, sprite.height(), to.height());
        for (int dx = 0; dx < to.width(); ++dx) {
            const StretchSpan columns = stretchSpan(dx, sprite.width(), to.width());
            // Starting from all ones, the AND over the span keeps only the bits every merged pixel
            // shares; a span of one pixel copies that pixel as it is.
            QRgb merged = 0xFFFFFFFF;
            for (int sy = rows.begin; sy < rows.end; ++sy) {
                const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(sprite.top() + sy));
                for (int sx = columns.begin; sx < columns.end; ++sx)
                    merged &= line[sprite.left() + sx];
            }
            const QPoint at = to.topLeft() + QPoint(dx, dy);
            if (map.contains(at.x(), at.y()))
                map.set(at.x(), at.y(), map.nearestIndex(merged));
        }
    }
}

void DrawLandmarkMarkers(MapBitmap& map, const MarkerTable& table, const QString& sheetPath)
{
    const MarkerDrawing drawing(table, sheetPath);
    // Drawing comes first, so the markers before a sprite outside the sheet are already on the map
    // when requireEveryMarker throws.
    drawing.draw(map);
    drawing.requireEveryMarker();
}

MarkerDrawing::MarkerDrawing(const MarkerTable& table, const QString& sheetPath)
    : m_sheet(loadSheetBitmap(sheetPath))
{
    for (const Marker& marker : table.markers()) {
        if (!m_sheet.rect().contains(marker.sprite)) {
            m_everyMarker = false;
            break;
        }
        m_drawable.push_back(marker);
    }
}

void MarkerDrawing::draw(MapBitmap& map) const
{
    for (const Marker& marker : m_drawable)
        drawMarker(map, m_sheet, marker);
}

void MarkerDrawing::requireEveryMarker() const
{
    if (!m_everyMarker)
        throw bitmapNotValid();
}
