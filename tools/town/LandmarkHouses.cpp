/*
 * Finds the house of each landmark row and writes the table as UTF-8 text with a comment header.
 * Each landmark's point is the middle of its column and row span. The plot lookup of HouseTable
 * comes first, and nearestFront is used only when no plot holds that point. The result is "on" or
 * "faces". Rows come out in the landmark table's order.
 */
#include "LandmarkHouses.h"

#include "base/AppError.h"
#include "base/HouseTable.h"
#include "base/TsvTable.h"

#include <QPoint>
#include <QString>

#include <limits>

namespace {

// Scans every house and keeps the smallest squared distance from its front to the point, so no
// square root is needed. The squares are held in qint64. The strict comparison keeps the first
// house among equal distances, and the result is null only when the table has no houses.
const House* nearestFront(QPoint point, const HouseTable& houses)
{
    const House* nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const House& house : houses.houses()) {
        const qint64 dx = house.front.x() - point.x(), dy = house.front.y() - point.y();
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = &house;
        }
    }
    return nearest;
}

} // namespace

QByteArray landmarkHousesText(const TsvTable& landmarks, const HouseTable& houses)
{
    QString text = QStringLiteral(
        "# The house of each landmark of landmarks.tsv. Written by talv-town-houses (tools/town) with the\n"
        "# houses of data/town/houses.tsv; write it again with\n"
        "#   ninja -C build town_houses\n"
        "# street, number: the house, as in houses.tsv. stands: \"on\" where the middle of the landmark's\n"
        "# hot spot lies on the house's plot; \"faces\" where it lies on a square, in a park or in a yard,\n"
        "# and the house is the one whose front is nearest to it.\n"
        "code\tstreet\tnumber\tstands\n");
    for (qsizetype row = 0; row < landmarks.rows.size(); ++row) {
        const int line = landmarks.firstRowLine + int(row);
        const auto field = [&](const char* column) { return landmarks.value(row, QLatin1String(column)); };
        // Integer halving truncates: first_col 10 and last_col 15 give column 12. The line number
        // lets tsvInt's errors name the file line of the row.
        const QPoint middle((tsvInt(field("first_col"), landmarks.name, line) + tsvInt(field("last_col"), landmarks.name, line)) / 2,
                            (tsvInt(field("first_row"), landmarks.name, line) + tsvInt(field("last_row"), landmarks.name, line)) / 2);
        const House* on = houses.houseAt(middle);
        const House* house = on ? on : nearestFront(middle, houses);
        // Only reached when no plot holds the middle and the table has no houses at all.
        if (!house)
            throw AppError(QStringLiteral("%1, line %2: no house for the landmark").arg(landmarks.name).arg(line));
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(field("code"))
                    .arg(house->street)
                    .arg(house->number, on ? QStringLiteral("on") : QStringLiteral("faces"));
    }
    return text.toUtf8();
}
