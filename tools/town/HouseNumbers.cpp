#include "HouseNumbers.h"

#include "BmpFile.h"
#include "HouseNumberFont.h"

#include "base/HouseTable.h"

#include <cmath>

namespace {

// How far into its plot a number may stand from the front, in metres.
constexpr int DeepestPlace = 60;
// The least distance between two numbers, in pixels.
constexpr int NumberSpacing = 4;
// The sideways shifts from the middle of the front that are tried, in order.
constexpr int Shifts[] = {0, 2, -2, 4, -4, 6, -6, 8, -8};

bool insideOutline(const std::vector<QPoint>& outline, double x, double y)
{
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const double yi = outline[i].y(), yj = outline[j].y();
        if ((yi > y) == (yj > y))
            continue;
        if (outline[i].x() + (y - yi) * (outline[j].x() - outline[i].x()) / (yj - yi) > x)
            inside = !inside;
    }
    return inside;
}

class NumberPlaces {
public:
    NumberPlaces(const IndexedCanvas& map, const std::vector<QPolygonF>& keepOut)
        : m_map(map), m_kept(map.width(), map.height(), 0)
    {
        for (const QPolygonF& area : keepOut) {
            std::vector<double> xs, ys;
            for (const QPointF& p : area) {
                xs.push_back(p.x());
                ys.push_back(p.y());
            }
            m_kept.fillPolygon(xs, ys, 1);
        }
    }

    // Whether a number's box, with the ring round it, lies on open block and
    // its corners inside the plot.
    bool fits(const QRect& box, const std::vector<QPoint>& plot) const
    {
        const QRect ring = box.adjusted(-1, -1, 1, 1);
        if (ring.left() < 0 || ring.top() < 0 || ring.right() >= m_map.width() || ring.bottom() >= m_map.height())
            return false;
        for (const QPoint& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            if (!insideOutline(plot, corner.x() + 0.5, corner.y() + 0.5))
                return false;
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x)
                if (m_map.at(x, y) != MapColour::Orange || m_kept.at(x, y))
                    return false;
        // Two numbers a pixel apart would read as one.
        const QRect apart = box.adjusted(-NumberSpacing, -NumberSpacing, NumberSpacing, NumberSpacing)
                                .intersected(QRect(0, 0, m_map.width(), m_map.height()));
        for (int y = apart.top(); y <= apart.bottom(); ++y)
            for (int x = apart.left(); x <= apart.right(); ++x)
                if (m_map.at(x, y) == MapColour::HouseNumber)
                    return false;
        return true;
    }

private:
    const IndexedCanvas& m_map;
    IndexedCanvas m_kept;
};

void drawText(IndexedCanvas& map, const QString& text, QPoint topLeft)
{
    int x = topLeft.x();
    for (const QChar c : text) {
        const HouseNumberGlyph* glyph = houseNumberGlyph(c);
        for (int row = 0; row < HouseNumberHeight; ++row)
            for (int col = 0; col < glyph->width; ++col)
                if (glyph->rows[std::size_t(row)][col] == '#')
                    map.set(x + col, topLeft.y() + row, MapColour::HouseNumber);
        x += glyph->width + 1;
    }
}

// The box of the number, if a place in the plot fits it: from the middle of
// the front into the plot, and sideways from there.
std::optional<QRect> placeFor(const House& house, int width, const NumberPlaces& places)
{
    double cx = 0, cy = 0;
    for (const QPoint& p : house.outline) {
        cx += p.x();
        cy += p.y();
    }
    cx /= double(house.outline.size());
    cy /= double(house.outline.size());
    // Into the plot, towards its middle; sideways along the front.
    double vx = cx - house.front.x(), vy = cy - house.front.y();
    const double length = std::hypot(vx, vy);
    if (length == 0)
        return std::nullopt;
    vx /= length;
    vy /= length;
    // Half the box's reach along the way in.
    const double reach = (std::abs(vx) * width + std::abs(vy) * HouseNumberHeight) / 2;
    for (int depth = 1; depth <= DeepestPlace; ++depth) {
        for (const int shift : Shifts) {
            const double x = house.front.x() + vx * (depth + reach) - vy * shift;
            const double y = house.front.y() + vy * (depth + reach) + vx * shift;
            const QRect box(int(std::lround(x - width / 2.0)), int(std::lround(y - HouseNumberHeight / 2.0)), width,
                            HouseNumberHeight);
            if (places.fits(box, house.outline))
                return box;
        }
    }
    return std::nullopt;
}

} // namespace

void drawHouseNumbers(IndexedCanvas& map, const HouseTable& houses, const std::vector<QPolygonF>& keepOut)
{
    const NumberPlaces places(map, keepOut);
    for (const House& house : houses.houses()) {
        const int width = houseNumberWidth(house.number);
        if (width == 0)
            continue;
        if (const std::optional<QRect> box = placeFor(house, width, places))
            drawText(map, house.number, box->topLeft());
    }
}
