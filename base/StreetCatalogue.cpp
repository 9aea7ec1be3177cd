#include "base/StreetCatalogue.h"

#include "base/FileReading.h"
#include "base/TsvTable.h"

namespace {

const QStringList kCatalogueHeader{"street", "name", "anchor_x", "anchor_y", "kind"};

} // namespace

StreetCatalogue StreetCatalogue::fromTsv(const QByteArray& utf8)
{
    const QString name = QStringLiteral("catalogue.tsv");
    const TsvTable table = parseTsv(utf8, name, kCatalogueHeader);
    StreetCatalogue catalogue;
    int line = 2;
    for (const QStringList& r : table.rows) {
        catalogue.m_rows.push_back({tsvInt(r[0], name, line), r[1],
                                    QPoint(tsvInt(r[2], name, line), tsvInt(r[3], name, line)), r[4]});
        ++line;
    }
    return catalogue;
}

StreetCatalogue StreetCatalogue::load()
{
    return fromTsv(readFileBytes(QStringLiteral(":/data/streets/catalogue.tsv")));
}

const StreetRow* StreetCatalogue::find(const QString& name) const
{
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
