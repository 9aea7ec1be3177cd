#include "base/StreetAtPoint.h"

#include "base/FileReading.h"
#include "base/SegmentPoint.h"
#include "base/TsvTable.h"

#include "base/TownModel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Buckets of 32 x 32 map pixels: a lookup tests the few pieces of one bucket,
// and the whole grid over the town map is some ten thousand buckets.
constexpr int kBucketShift = 5;
constexpr int kBucketSize = 1 << kBucketShift;
// How far a pixel centre of a bucket can lie from the bucket's middle.
const double kBucketReach = kBucketSize / 2.0 * std::sqrt(2.0);

} // namespace

StreetAtPoint::StreetAtPoint(const TownModel& model, QSize mapSize)
    : m_mapSize(mapSize.isValid() ? mapSize : QSize())
{
    for (const TownItem* item : model.layer(TownLayer::Street)) {
        if (item->streetId == 0)
            continue;
        const std::vector<ModelPoint>& p = item->points;
        const double halfWidth = item->width / 2.0;
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
            const double length = std::sqrt(dx * dx + dy * dy);
            if (length == 0.0)
                continue;  // the renderer draws no band for it either
            m_pieces.push_back({double(p[i].x), double(p[i].y), dx / length, dy / length, length, halfWidth,
                                item->streetId, false});
        }
        for (std::size_t i = 1; i + 1 < p.size(); ++i)
            m_pieces.push_back({double(p[i].x), double(p[i].y), 0, 0, 0, halfWidth, item->streetId, true});
    }

    for (const TownItem* item : model.layer(TownLayer::Building)) {
        Building building;
        building.left = building.right = item->points.front().x;
        building.top = building.bottom = item->points.front().y;
        for (const ModelPoint& point : item->points) {
            building.outline.emplace_back(point.x, point.y);
            building.left = std::min(building.left, point.x);
            building.right = std::max(building.right, point.x);
            building.top = std::min(building.top, point.y);
            building.bottom = std::max(building.bottom, point.y);
        }
        m_buildings.push_back(std::move(building));
    }

    m_columns = (m_mapSize.width() + kBucketSize - 1) >> kBucketShift;
    const int rows = (m_mapSize.height() + kBucketSize - 1) >> kBucketShift;
    std::vector<std::vector<std::uint32_t>> buckets(std::size_t(m_columns) * rows);
    for (std::uint32_t i = 0; i < m_pieces.size(); ++i)
        addPiece(i, buckets);
    m_bucketStart.reserve(buckets.size() + 1);
    m_bucketStart.push_back(0);
    for (const std::vector<std::uint32_t>& bucket : buckets) {
        m_bucketPieces.insert(m_bucketPieces.end(), bucket.begin(), bucket.end());
        m_bucketStart.push_back(std::uint32_t(m_bucketPieces.size()));
    }
}

// Lists the piece in every bucket whose pixel centres it can reach: those whose
// middle lies within half the width (and a bucket's reach) of its centre line.
void StreetAtPoint::addPiece(std::uint32_t index, std::vector<std::vector<std::uint32_t>>& buckets) const
{
    const Piece& piece = m_pieces[index];
    const double bx = piece.ax + piece.ux * piece.length, by = piece.ay + piece.uy * piece.length;
    const double margin = piece.halfWidth + kBucketReach;
    const int rows = int(buckets.size()) / std::max(m_columns, 1);
    const auto bucketOf = [](double v) { return int(std::floor(v)) >> kBucketShift; };
    const int left = std::max(0, bucketOf(std::min(piece.ax, bx) - piece.halfWidth));
    const int right = std::min(m_columns - 1, bucketOf(std::max(piece.ax, bx) + piece.halfWidth));
    const int top = std::max(0, bucketOf(std::min(piece.ay, by) - piece.halfWidth));
    const int bottom = std::min(rows - 1, bucketOf(std::max(piece.ay, by) + piece.halfWidth));
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const QPointF centre(column * kBucketSize + kBucketSize / 2.0, row * kBucketSize + kBucketSize / 2.0);
            const QPointF off = centre - nearestPointOnSegment(centre, QPointF(piece.ax, piece.ay), QPointF(bx, by));
            if (QPointF::dotProduct(off, off) <= margin * margin)
                buckets[std::size_t(row) * m_columns + column].push_back(index);
        }
    }
}

// The renderer fills a building by pixel centres, row by row: on the row
// through the centre it fills from each crossing of the outline, rounded to the
// first centre at or right of it, while the winding number is not zero. The
// pixel is inside when the crossings at or left of its centre (so rounded)
// wind to a number other than zero.
bool StreetAtPoint::underBuilding(int x, int y) const
{
    const double cy = y + 0.5;
    for (const Building& building : m_buildings) {
        if (x + 1 < building.left || x > building.right || y + 1 < building.top || y > building.bottom)
            continue;
        const std::vector<QPoint>& p = building.outline;
        int winding = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const QPoint a = p[i], b = p[(i + 1) % p.size()];
            if (a.y() == b.y())
                continue;
            const bool down = a.y() < b.y();
            const double lo = down ? a.y() : b.y(), hi = down ? b.y() : a.y();
            if (cy < lo || cy >= hi)
                continue;
            const double crossing = a.x() + (cy - a.y()) * (b.x() - a.x()) / double(b.y() - a.y());
            if (std::ceil(crossing - 0.5) <= x)
                winding += down ? 1 : -1;
        }
        if (winding != 0)
            return true;
    }
    return false;
}

StreetAtPoint StreetAtPoint::load(QSize mapSize)
{
    TownModel model = parseTownModel(embeddedBytes(QStringLiteral(":/data/town/streets.txt")),
                                     QStringLiteral("streets.txt"));
    TownModel buildings = parseTownModel(embeddedBytes(QStringLiteral(":/data/town/buildings.txt")),
                                         QStringLiteral("buildings.txt"));
    std::move(buildings.items.begin(), buildings.items.end(), std::back_inserter(model.items));
    return StreetAtPoint(model, mapSize);
}

int StreetAtPoint::streetAt(QPoint mapPoint) const
{
    const int x = mapPoint.x(), y = mapPoint.y();
    if (x < 0 || y < 0 || x >= m_mapSize.width() || y >= m_mapSize.height())
        return 0;
    const std::size_t bucket = std::size_t(y >> kBucketShift) * m_columns + (x >> kBucketShift);
    const double cx = x + 0.5, cy = y + 0.5;
    int street = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::uint32_t k = m_bucketStart[bucket]; k < m_bucketStart[bucket + 1]; ++k) {
        const Piece& piece = m_pieces[m_bucketPieces[k]];
        const double dx = cx - piece.ax, dy = cy - piece.ay;
        double distance;  // squared, from the centre line
        if (piece.disc) {
            distance = dx * dx + dy * dy;
        } else {
            const double along = dx * piece.ux + dy * piece.uy;
            if (along < 0.0 || along > piece.length)
                continue;
            const double across = dx * piece.uy - dy * piece.ux;
            distance = across * across;
        }
        if (distance > piece.halfWidth * piece.halfWidth)
            continue;
        if (distance < nearest || (distance == nearest && piece.street < street)) {
            nearest = distance;
            street = piece.street;
        }
    }
    return street != 0 && underBuilding(x, y) ? 0 : street;
}
