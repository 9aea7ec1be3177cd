/*
 * Reads the street catalogue table into rows and finds a row by exact name or by street number.
 * Both lookups scan the rows in table order, so when two rows share a name or number, the first
 * one wins.
 */
#include "base/StreetCatalogue.h"

#include "base/FileReading.h"
#include "base/TsvTable.h"

namespace {

// The column order counts: fromTsv reads the fields by position, 0 to 4, in this order.
const QStringList kCatalogueHeader{"street", "name", "anchor_x", "anchor_y", "kind"};

} // namespace

StreetCatalogue StreetCatalogue::fromTsv(const QByteArray& utf8)
{
    const TsvTable table = parseTsv(utf8, QStringLiteral("catalogue.tsv"), kCatalogueHeader);
    StreetCatalogue catalogue;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QStringList& r = table.rows[i];
        // Columns 0, 2 and 3 are read as whole numbers through the table, while the name and the
        // kind are kept as text.
        catalogue.m_rows.push_back({table.integer(i, 0), r[1], QPoint(table.integer(i, 2), table.integer(i, 3)), r[4]});
    }
    return catalogue;
}

StreetCatalogue StreetCatalogue::load()
{
    return fromTsv(readFileBytes(QStringLiteral(":/data/streets/catalogue.tsv")));
}

const StreetRow* StreetCatalogue::find(const QString& name) const
{
    // This is a linear scan over all rows, so a later row with the same name is never returned.
    for (const StreetRow& row : m_rows) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

const StreetRow* StreetCatalogue::row(int street) const
{
    for (const StreetRow& row : m_rows) {
        if (row.street == street)
            return &row;
    }
    return nullptr;
}
