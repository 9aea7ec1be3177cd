// The town's houses (data/town/houses.tsv) against the town model, street by
// street: numbers odd on the left and even on the right, rising away from the
// street's start without a gap; plots on blocks, off the streets and off each
// other; the house at a point; and the house of every landmark.

#include "TownTables.h"

#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"
#include "base/TownModel.h"

#include <QDir>
#include <QMap>
#include <QtTest>

#include <cmath>

namespace {

constexpr int MapWidth = 3684;
constexpr int MapHeight = 2698;
constexpr int PixelOffset = 1078;
constexpr quint8 Orange = 241, HouseNumber = 253;

// The farthest a landmark off every plot stands from the front of the house it
// faces, in metres: across a street and a yard.
constexpr double FacingReach = 120;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The whole number a house number begins with: 12 of "12а" and "12/1".
int wholeNumber(const QString& number)
{
    int digits = 0;
    while (digits < number.size() && number[digits].isDigit())
        ++digits;
    return number.left(digits).toInt();
}

// Where a house's front lies along its street: metres from the street's start
// to the foot of the front on the nearest piece of the centre line, and on
// which side, looking from the start.
struct PlaceOnStreet {
    double along = 0;
    bool left = false;
};

PlaceOnStreet placeOn(const StreetLine& line, QPoint front)
{
    PlaceOnStreet place;
    double nearest = 1e18, start = 0;
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
        const double ax = line.points[i].x, ay = line.points[i].y;
        const double dx = line.points[i + 1].x - ax, dy = line.points[i + 1].y - ay;
        const double length = std::hypot(dx, dy);
        if (length > 0) {
            const double px = front.x() - ax, py = front.y() - ay;
            const double t = std::clamp((px * dx + py * dy) / (length * length), 0.0, 1.0);
            const double distance = std::hypot(px - t * dx, py - t * dy);
            if (distance < nearest) {
                nearest = distance;
                place.along = start + t * length;
                // On a map whose y runs down, the left of (dx, dy) is where
                // the cross product is negative.
                place.left = dx * py - dy * px < 0;
            }
        }
        start += length;
    }
    return place;
}

QPoint middleOf(const House& house)
{
    double x = 0, y = 0;
    for (const QPoint& p : house.outline) {
        x += p.x();
        y += p.y();
    }
    return QPoint(int(std::floor(x / double(house.outline.size()))), int(std::floor(y / double(house.outline.size()))));
}

} // namespace

class TestHouses : public QObject {
    Q_OBJECT

private:
    HouseTable m_houses;
    StreetCatalogue m_catalogue;
    TownModel m_model;
    QByteArray m_map;

    quint8 pixel(QPoint p) const { return quint8(m_map[PixelOffset + (MapHeight - 1 - p.y()) * MapWidth + p.x()]); }

private slots:
    void initTestCase()
    {
        m_houses = HouseTable::fromTsv(readAll(dataPath("town/houses.tsv")));
        m_catalogue = StreetCatalogue::fromTsv(readAll(dataPath("streets/catalogue.tsv")));
        QStringList modelFiles;
        for (const QString& name : QDir(dataPath("town")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            modelFiles << dataPath("town/") + name;
        m_model = readTownModel(modelFiles);
        m_map = readAll(QStringLiteral(TALV_TOWN_DIR "/map.bmp"));
        QCOMPARE(m_map.size(), 9940510);
        QVERIFY(!m_houses.houses().empty());
    }

    void everyHouseIsOnAStreetOfTheCatalogue()
    {
        QSet<int> streets;
        for (const House& house : m_houses.houses()) {
            QVERIFY2(m_catalogue.row(house.street), qPrintable(QString::number(house.street)));
            streets.insert(house.street);
        }
        // Nearly every street has houses: the few without run along fields,
        // yards or the corners of other streets' plots.
        QVERIFY2(streets.size() >= int(m_catalogue.rows().size()) * 9 / 10, qPrintable(QString::number(streets.size())));
    }

    // Street by street, each side numbered from the street's start: odd on the
    // left, even on the right, 1 and 2 first, each whole number after the one
    // before it by two; a house with a letter after the house it was split
    // from; the two houses of a fraction at one front.
    void numbersRunOddLeftEvenRightFromTheStart()
    {
        QMap<int, QList<const House*>> byStreet;
        for (const House& house : m_houses.houses())
            byStreet[house.street].append(&house);
        for (auto it = byStreet.cbegin(); it != byStreet.cend(); ++it) {
            const StreetLine line = streetLine(m_model, it.key());
            QVERIFY2(!line.points.empty(), qPrintable(QStringLiteral("street %1 has no centre line").arg(it.key())));
            QList<QPair<double, const House*>> sides[2];
            for (const House* house : it.value()) {
                const PlaceOnStreet place = placeOn(line, house->front);
                const bool odd = wholeNumber(house->number) % 2 == 1;
                QVERIFY2(place.left == odd, qPrintable(QStringLiteral("street %1, house %2 on the %3")
                                                           .arg(it.key())
                                                           .arg(house->number, place.left ? "left" : "right")));
                sides[odd ? 0 : 1].append({place.along, house});
            }
            for (int side = 0; side < 2; ++side) {
                std::stable_sort(sides[side].begin(), sides[side].end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                int expected = side == 0 ? 1 : 2;
                const House* previous = nullptr;
                for (const auto& [along, house] : sides[side]) {
                    const QString where = QStringLiteral("street %1, house %2 at %3 m").arg(it.key()).arg(house->number).arg(along);
                    const int whole = wholeNumber(house->number);
                    if (previous && whole == wholeNumber(previous->number)) {
                        // The second house of a split plot: a letter after its
                        // first, or the fraction's other half at its front.
                        const bool letter = previous->number == QString::number(whole)
                            && house->number == QString::number(whole) + QStringLiteral("а");
                        const bool fraction = house->number.contains(QLatin1Char('/')) && house->front == previous->front;
                        QVERIFY2(letter || fraction, qPrintable(where));
                    } else {
                        QVERIFY2(whole == expected, qPrintable(where + QStringLiteral(", %1 expected").arg(expected)));
                        expected += 2;
                    }
                    previous = house;
                }
            }
        }
    }

    // Plots lie on the blocks, off each other: the middle of every plot is a
    // block's pixel of the map (or a figure of a house number on it), and the
    // house there is the plot's own.
    void plotsStandOnBlocksOffEachOther()
    {
        for (const House& house : m_houses.houses()) {
            const QPoint middle = middleOf(house);
            const QString where = QStringLiteral("street %1, house %2").arg(house.street).arg(house.number);
            QVERIFY2(pixel(middle) == Orange || pixel(middle) == HouseNumber, qPrintable(where));
            QVERIFY2(m_houses.houseAt(middle) == &house, qPrintable(where));
        }
    }

    // Along every street's centre line, named or not, there is no house: the
    // tool tip over a street names the street.
    void noHouseOnAStreet()
    {
        for (const TownItem* street : m_model.layer(TownLayer::Street)) {
            for (std::size_t i = 0; i + 1 < street->points.size(); ++i) {
                const ModelPoint a = street->points[i], b = street->points[i + 1];
                const int steps = int(std::hypot(b.x - a.x, b.y - a.y) / 4);
                for (int k = 0; k <= steps; ++k) {
                    const QPoint p(a.x + (b.x - a.x) * k / std::max(1, steps), a.y + (b.y - a.y) * k / std::max(1, steps));
                    const House* house = m_houses.houseAt(p);
                    QVERIFY2(!house, qPrintable(QStringLiteral("%1: house %2 of street %3 at (%4, %5)")
                                                    .arg(street->where)
                                                    .arg(house ? house->number : QString())
                                                    .arg(house ? house->street : 0)
                                                    .arg(p.x())
                                                    .arg(p.y())));
                }
            }
        }
    }

    // Each landmark stands on its house's plot, or, off every plot, faces the
    // house the table names: one whose front is near.
    void everyLandmarkHasItsHouse()
    {
        const Table landmarks = readTable(dataPath("landmarks/landmarks.tsv"));
        const Table houses = readTable(dataPath("landmarks/landmark-houses.tsv"));
        QVERIFY2(landmarks.error.isEmpty() && houses.error.isEmpty(), qPrintable(landmarks.error + houses.error));
        QCOMPARE(houses.header, QStringList({"code", "street", "number", "stands"}));
        QCOMPARE(houses.rows.size(), landmarks.rows.size());
        for (int i = 0; i < landmarks.rows.size(); ++i) {
            const TableRow& landmark = landmarks.rows[i];
            const TableRow& row = houses.rows[i];
            QCOMPARE(row.fields.value(0), landmark.fields.value(0));
            const House* house = m_houses.find(row.number(1), row.fields.value(2));
            QVERIFY2(house, where(houses, row, QStringLiteral("no such house")));
            const QPoint middle((landmark.number(1) + landmark.number(2)) / 2, (landmark.number(3) + landmark.number(4)) / 2);
            const QString stands = row.fields.value(3);
            if (stands == QStringLiteral("on")) {
                QVERIFY2(m_houses.houseAt(middle) == house, where(houses, row, QStringLiteral("not on the plot")));
            } else {
                QCOMPARE(stands, QStringLiteral("faces"));
                QVERIFY2(!m_houses.houseAt(middle), where(houses, row, QStringLiteral("on a plot, but said to face")));
                const double distance = std::hypot(house->front.x() - middle.x(), house->front.y() - middle.y());
                QVERIFY2(distance <= FacingReach, where(houses, row, QStringLiteral("%1 m from the house").arg(distance)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestHouses)
#include "tst_houses.moc"
