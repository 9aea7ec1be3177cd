#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

// One house of the town: a plot along a named street and the number it has
// there. Map points are whole map pixels; an outline's points are pixel corners,
// so a pixel lies in the plot when its centre does.
struct House {
    int street = 0;     // the catalogue number of its street
    QString number;     // as an address writes it: "38", "12а", "12/1"
    QPoint front;       // where the plot meets its street, on the street's edge
    std::vector<QPoint> outline;
};

// The middle of a house's plot (the mean of its outline's corners; the plots
// are convex), where the map marks the house; its front where it has no outline.
QPoint plotCentre(const House& house);

// The houses of data/town/houses.tsv, which the town's houses generator writes
// (tools/town): one row a house, in street number order.
//
// Both lookups answer from tables built once when the houses are read: a house
// by street and number from each street's rows in the order of their numbers,
// the house at a map point from a grid of buckets laid over the map, each
// listing the few plots that reach into it.
class HouseTable {
public:
    // Knows no house.
    HouseTable() = default;
    // Throws AppError naming the line of a malformed row or of a number that
    // its street has already.
    static HouseTable fromTsv(const QByteArray& utf8);
    // The houses embedded in the program.
    static HouseTable load();

    const std::vector<House>& houses() const { return m_houses; }
    // The house of a street with exactly this number (as the table writes it:
    // a lower-case letter, "/" before a fraction), or null.
    const House* find(int street, const QString& number) const;
    // The house whose plot holds the map pixel, or null: over a street, a yard,
    // a park, open ground, beyond the map.
    const House* houseAt(QPoint mapPixel) const;

private:
    // Builds both lookups; throws AppError where a street has a number twice
    // (rows[0] of the table being on line firstLine).
    void index(int firstLine);
    bool holds(const House& house, QPoint mapPixel) const;
    // The grid's column and row of a map position, those beyond it in its last.
    int column(int x) const;
    int row(int y) const;

    std::vector<House> m_houses;
    // Per street number, its houses' rows in the order of their numbers.
    std::vector<std::vector<std::uint32_t>> m_numbers;
    // The box round each plot, tested before its outline.
    std::vector<QRect> m_boxes;
    // The grid: bucket b lists m_bucketHouses[m_bucketStart[b]] up to the
    // start of bucket b + 1.
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::uint32_t> m_bucketStart;
    std::vector<std::uint32_t> m_bucketHouses;
};
