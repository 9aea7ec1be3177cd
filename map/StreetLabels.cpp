/*
 * Reads the label table from a five-column TSV resource, and draws a street's labels as rotated
 * text into the map bitmap, either for one street or for all 83.
 */
#include "map/StreetLabels.h"

#include "base/FileReading.h"
#include "base/TsvTable.h"
#include "map/RotatedText.h"

namespace {
const QStringList kLabelHeader{"street", "x", "y", "angle", "text"};
} // namespace

StreetLabelTable StreetLabelTable::fromTsv(const QByteArray& utf8)
{
    const TsvTable tsv = parseTsv(utf8, QStringLiteral("labels.tsv"), kLabelHeader);
    StreetLabelTable table;
    // Columns 0 to 3 are read as integers (street, x, y, angle); column 4 is the text as it
    // stands.
    for (qsizetype i = 0; i < tsv.rows.size(); ++i)
        table.m_placements.push_back({tsv.integer(i, 0), tsv.integer(i, 1), tsv.integer(i, 2), tsv.integer(i, 3), tsv.rows[i][4]});
    return table;
}

StreetLabelTable StreetLabelTable::load()
{
    return fromTsv(readFileBytes(QStringLiteral(":/data/streets/labels.tsv")));
}

void DrawStreetLabels(MapBitmap& map, const StreetLabelTable& table, std::uint32_t street, std::uint32_t colour)
{
    if (street < 1 || street > 83)
        return;
    for (const LabelPlacement& p : table.placements()) {
        if (p.street == int(street))
            DrawRotatedText(map, p.x, p.y, p.angle, p.text, std::uint16_t(colour & 0xFFFF));
    }
}

void DrawAllStreetLabels(MapBitmap& map, const StreetLabelTable& table)
{
    for (std::uint32_t street = 1; street <= 83; ++street)
        DrawStreetLabels(map, table, street, kLabelBlack);
}
