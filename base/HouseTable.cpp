#include "base/HouseTable.h"

#include "base/AppError.h"
#include "base/FileReading.h"
#include "base/TsvTable.h"

#include <QPolygonF>

#include <algorithm>

namespace {

const QStringList kHouseHeader{"street", "number", "front_x", "front_y", "outline"};

// The side of a bucket of the grid, in map pixels: a plot is some 25 metres
// wide, so a bucket holds a handful of them.
constexpr int kBucketSide = 32;
// The grid covers the map from its top-left corner this far (more than twice
// the map's width); plots and points beyond it fall into its last buckets.
constexpr int kGridReach = 8192;
// No corner of a plot lies farther from the map than this.
constexpr int kFarthestCorner = 100000;

// A house number as the table writes it: a number, a lower-case letter where a
// plot was split along the street, "/" and a number where it was split behind.
bool wellFormedNumber(QStringView number)
{
    const auto digits = [&](qsizetype from) {
        qsizetype at = from;
        while (at < number.size() && number[at] >= u'0' && number[at] <= u'9')
            ++at;
        return at > from && number[from] != u'0' ? at : -1;
    };
    const qsizetype whole = digits(0);
    if (whole < 0 || whole == number.size())
        return whole == number.size();
    if (number[whole] == u'/')
        return digits(whole + 1) == number.size();
    return whole + 1 == number.size() && number[whole] >= u'а' && number[whole] <= u'я';
}

// A whole number of an outline's corner, read where it stands.
int cornerNumber(QStringView text, const QString& name, int line)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("%1, line %2: \"%3\" is not a whole number").arg(name).arg(line).arg(text));
    if (value < -kFarthestCorner || value > kFarthestCorner)
        throw AppError(QStringLiteral("%1, line %2: a corner at %3 lies far beyond the map").arg(name).arg(line).arg(value));
    return value;
}

// The corners "x,y x,y ..." of an outline, read without splitting the field
// into strings: the houses are read at start-up.
std::vector<QPoint> readOutline(QStringView field, const QString& name, int line)
{
    std::vector<QPoint> points;
    points.reserve(4);
    qsizetype at = 0;
    while (at < field.size()) {
        if (field[at] == u' ') {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < field.size() && field[end] != u' ')
            ++end;
        const QStringView point = field.mid(at, end - at);
        const qsizetype comma = point.indexOf(u',');
        if (comma < 0 || point.indexOf(u',', comma + 1) >= 0)
            throw AppError(QStringLiteral("%1, line %2: \"%3\" is not a point x,y").arg(name).arg(line).arg(point));
        points.emplace_back(cornerNumber(point.left(comma), name, line), cornerNumber(point.mid(comma + 1), name, line));
        at = end;
    }
    if (points.size() < 3)
        throw AppError(QStringLiteral("%1, line %2: an outline needs three points").arg(name).arg(line));
    return points;
}

} // namespace

HouseTable HouseTable::fromTsv(const QByteArray& utf8)
{
    const QString name = QStringLiteral("houses.tsv");
    const TsvTable table = parseTsv(utf8, name, kHouseHeader);
    HouseTable houses;
    houses.m_houses.reserve(std::size_t(table.rows.size()));
    int line = table.firstRowLine;
    for (const QStringList& r : table.rows) {
        House house;
        house.street = tsvInt(r[0], name, line);
        house.number = r[1];
        house.front = QPoint(tsvInt(r[2], name, line), tsvInt(r[3], name, line));
        house.outline = readOutline(r[4], name, line);
        if (house.street < 1 || house.street > 1000)
            throw AppError(QStringLiteral("%1, line %2: no street number %3").arg(name).arg(line).arg(house.street));
        if (!wellFormedNumber(house.number))
            throw AppError(QStringLiteral("%1, line %2: \"%3\" is not a house number").arg(name).arg(line).arg(house.number));
        houses.m_houses.push_back(std::move(house));
        ++line;
    }
    houses.index(table.firstRowLine);
    return houses;
}

HouseTable HouseTable::load()
{
    return fromTsv(readFileBytes(QStringLiteral(":/data/town/houses.tsv")));
}

void HouseTable::index(int firstLine)
{
    int right = 0, bottom = 0;
    for (const House& house : m_houses) {
        int left = house.outline.front().x(), top = house.outline.front().y();
        int r = left, b = top;
        for (const QPoint& p : house.outline) {
            left = std::min(left, p.x());
            top = std::min(top, p.y());
            r = std::max(r, p.x());
            b = std::max(b, p.y());
        }
        // The pixels whose centres can lie inside: from the left corner's
        // column up to the column before the right corner.
        m_boxes.emplace_back(QPoint(left, top), QPoint(r - 1, b - 1));
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
    m_columns = std::clamp(right, 0, kGridReach) / kBucketSide + 1;
    m_rows = std::clamp(bottom, 0, kGridReach) / kBucketSide + 1;
    const auto bucketsOf = [this](const QRect& box, auto&& each) {
        const int c0 = column(box.left()), c1 = column(box.right());
        const int r0 = row(box.top()), r1 = row(box.bottom());
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                each(std::size_t(r) * m_columns + c);
    };
    std::vector<std::uint32_t> counts(std::size_t(m_columns) * m_rows + 1, 0);
    for (const QRect& box : m_boxes)
        bucketsOf(box, [&](std::size_t b) { ++counts[b]; });
    m_bucketStart.assign(counts.size(), 0);
    for (std::size_t b = 1; b < counts.size(); ++b)
        m_bucketStart[b] = m_bucketStart[b - 1] + counts[b - 1];
    m_bucketHouses.assign(m_bucketStart.back(), 0);
    std::vector<std::uint32_t> filled(m_bucketStart.begin(), m_bucketStart.end() - 1);
    for (std::uint32_t i = 0; i < m_boxes.size(); ++i)
        bucketsOf(m_boxes[i], [&](std::size_t b) { m_bucketHouses[filled[b]++] = i; });

    for (std::uint32_t i = 0; i < m_houses.size(); ++i) {
        const std::size_t street = std::size_t(m_houses[i].street);
        if (m_numbers.size() <= street)
            m_numbers.resize(street + 1);
        m_numbers[street].push_back(i);
    }
    for (std::vector<std::uint32_t>& rows : m_numbers) {
        std::sort(rows.begin(), rows.end(), [this](std::uint32_t a, std::uint32_t b) {
            return m_houses[a].number < m_houses[b].number || (m_houses[a].number == m_houses[b].number && a < b);
        });
        const auto twice = std::adjacent_find(rows.begin(), rows.end(), [this](std::uint32_t a, std::uint32_t b) {
            return m_houses[a].number == m_houses[b].number;
        });
        if (twice != rows.end()) {
            const House& house = m_houses[*(twice + 1)];
            throw AppError(QStringLiteral("houses.tsv, line %1: street %2 has a house %3 already")
                               .arg(firstLine + int(*(twice + 1))).arg(house.street).arg(house.number));
        }
    }
}

const House* HouseTable::find(int street, const QString& number) const
{
    if (street < 0 || std::size_t(street) >= m_numbers.size())
        return nullptr;
    const std::vector<std::uint32_t>& rows = m_numbers[std::size_t(street)];
    const auto at = std::lower_bound(rows.begin(), rows.end(), number,
                                     [this](std::uint32_t row, const QString& n) { return m_houses[row].number < n; });
    return at != rows.end() && m_houses[*at].number == number ? &m_houses[*at] : nullptr;
}

int HouseTable::column(int x) const
{
    return std::clamp(x / kBucketSide, 0, m_columns - 1);
}

int HouseTable::row(int y) const
{
    return std::clamp(y / kBucketSide, 0, m_rows - 1);
}

bool HouseTable::holds(const House& house, QPoint mapPixel) const
{
    // The pixel's centre; the outline's points are pixel corners, so the
    // centre never lies on the outline itself.
    QPolygonF plot;
    plot.reserve(qsizetype(house.outline.size()));
    for (const QPoint& corner : house.outline)
        plot.append(QPointF(corner));
    return plot.containsPoint(QPointF(mapPixel.x() + 0.5, mapPixel.y() + 0.5), Qt::OddEvenFill);
}

const House* HouseTable::houseAt(QPoint mapPixel) const
{
    if (mapPixel.x() < 0 || mapPixel.y() < 0)
        return nullptr;
    if (m_columns == 0)
        return nullptr;
    const std::size_t b = std::size_t(row(mapPixel.y())) * m_columns + column(mapPixel.x());
    for (std::uint32_t k = m_bucketStart[b]; k < m_bucketStart[b + 1]; ++k) {
        const std::uint32_t i = m_bucketHouses[k];
        if (m_boxes[i].contains(mapPixel) && holds(m_houses[i], mapPixel))
            return &m_houses[i];
    }
    return nullptr;
}

QPoint plotCentre(const House& house)
{
    if (house.outline.empty())
        return house.front;
    qint64 x = 0;
    qint64 y = 0;
    for (const QPoint& corner : house.outline) {
        x += corner.x();
        y += corner.y();
    }
    const qint64 n = qint64(house.outline.size());
    return QPoint(int(x / n), int(y / n));
}
