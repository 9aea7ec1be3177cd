#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

struct TownModel;

// Which street lies under a map point: the catalogue number of the street whose
// white corridor holds the pixel, or 0 over a block, a park, water, open ground,
// beyond the map, and on the corridor of a street without a number.
//
// A corridor is what the town's renderer paints for a street of the model: a
// band of the street's width along each piece of its centre line, cut square
// at the two ends of the line, with a round join (a disc of half the width) at
// every inner point; a pixel belongs to it when the pixel's centre does.
//
// Where corridors meet, the pixel goes to the street whose centre line passes
// nearest to the pixel's centre (at equal distances the lower number). Streets
// without a number take no part: where an unnamed road crosses a street, the
// crossing belongs to the street. A building of the model that stands on a
// corridor covers it, as on the map: a pixel whose centre the building's
// outline holds (non-zero winding) is no street.
//
// Built once from the model; a lookup reads one bucket of a grid laid over the
// map, which lists the few pieces of corridor that reach it.
class StreetAtPoint {
public:
    // Knows no street: every point gives 0.
    StreetAtPoint() = default;
    // The street and building items of the model, on a map of the given size.
    StreetAtPoint(const TownModel& model, QSize mapSize);
    // The street centre lines and buildings embedded in the program; throws
    // AppError when a table cannot be read.
    static StreetAtPoint load(QSize mapSize);

    int streetAt(QPoint mapPoint) const;

private:
    // One piece of a corridor: a band along a segment (from a, direction u,
    // length long) or, for a join, a disc around a.
    struct Piece {
        double ax = 0, ay = 0;
        double ux = 0, uy = 0;
        double length = 0;
        double halfWidth = 0;
        int street = 0;
        bool disc = false;
    };
    // A building's outline and the box round it.
    struct Building {
        std::vector<QPoint> outline;
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    void addPiece(std::uint32_t index, std::vector<std::vector<std::uint32_t>>& buckets) const;
    bool underBuilding(int x, int y) const;

    QSize m_mapSize;
    int m_columns = 0;
    std::vector<Piece> m_pieces;
    // The pieces of bucket b are m_bucketPieces[m_bucketStart[b]] up to the
    // start of bucket b + 1.
    std::vector<std::uint32_t> m_bucketStart;
    std::vector<std::uint32_t> m_bucketPieces;
    // The few buildings, tested only for a pixel of a corridor.
    std::vector<Building> m_buildings;
};
