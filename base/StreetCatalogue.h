#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <vector>

// One street that carries labels on the map: its number, its plain name (without
// "ул." or "пер."), the map point the full-scale view jumps to, and its kind as
// an address writes it before the name ("ул.", "пер.", "просп."; empty for the
// highway and the industrial zone, whose names say what they are).
struct StreetRow {
    int street = 0;
    QString name;
    QPoint anchor;
    QString kind;
};

// The 83 streets of the map (data/streets/catalogue.tsv) in street number
// order, which is also the order in which a name is looked up.
class StreetCatalogue {
public:
    // Throws AppError naming the line of a malformed row.
    static StreetCatalogue fromTsv(const QByteArray& utf8);
    // The catalogue embedded in the program.
    static StreetCatalogue load();

    const std::vector<StreetRow>& rows() const { return m_rows; }
    // The row whose name equals the name exactly (case and spaces count), or null.
    const StreetRow* find(const QString& name) const;
    // The row of a street number, or null.
    const StreetRow* row(int street) const;

private:
    std::vector<StreetRow> m_rows;
};
