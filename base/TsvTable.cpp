/*
 * Turns UTF-8 bytes into lines, skips the leading '#' notes, splits the next line on tabs as the
 * header and checks every later line against its field count. Both parseTsv overloads share this
 * path; the second also compares the header with the expected one. tsvInt and TsvTable::integer
 * turn a field into an int, naming the table and line when they fail.
 */
#include "base/TsvTable.h"

#include "base/AppError.h"
#include "base/FileReading.h"

namespace {

QStringList splitLines(const QByteArray& utf8)
{
    QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Only trailing empty lines are dropped. An empty line inside the table still reaches tableOf,
    // splits into one field, and fails the count unless the header has a single column.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The number of notes before the header.
int notesBefore(const QStringList& lines)
{
    int notes = 0;
    while (notes < lines.size() && lines[notes].startsWith(QLatin1Char('#')))
        ++notes;
    return notes;
}

// The table of the lines after the header, which is lines[headerAt].
TsvTable tableOf(const QStringList& lines, int headerAt, const QString& name)
{
    TsvTable table;
    table.name = name;
    table.header = lines[headerAt].split(QLatin1Char('\t'));
    table.firstRowLine = headerAt + 2;
    table.rows.reserve(lines.size() - headerAt - 1);
    for (int i = headerAt + 1; i < lines.size(); ++i) {
        QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (fields.size() != table.header.size())
            throw AppError(QStringLiteral("%1, line %2: %3 fields instead of %4")
                               .arg(name).arg(i + 1).arg(fields.size()).arg(table.header.size()));
        table.rows.append(std::move(fields));
    }
    return table;
}

} // namespace

int TsvTable::column(const QString& columnName) const
{
    // indexOf returns the first match, so a column name that appears twice gives its first
    // position.
    const int at = int(header.indexOf(columnName));
    if (at < 0)
        throw AppError(QStringLiteral("%1: no column %2").arg(name, columnName));
    return at;
}

TsvTable parseTsv(const QByteArray& utf8, const QString& name)
{
    const QStringList lines = splitLines(utf8);
    const int headerAt = notesBefore(lines);
    // An empty file, or one of nothing but notes, leaves headerAt equal to lines.size().
    if (headerAt == lines.size())
        throw AppError(QStringLiteral("%1: no header").arg(name));
    return tableOf(lines, headerAt, name);
}

TsvTable parseTsv(const QByteArray& utf8, const QString& name, const QStringList& expectedHeader)
{
    const QStringList lines = splitLines(utf8);
    const int headerAt = notesBefore(lines);
    if (headerAt == lines.size() || lines[headerAt].split(QLatin1Char('\t')) != expectedHeader)
        throw AppError(QStringLiteral("%1: unexpected header").arg(name));
    return tableOf(lines, headerAt, name);
}

TsvTable readTsvFile(const QString& path)
{
    return parseTsv(readFileBytes(path), path);
}

QStringList readLinesResource(const QString& path)
{
    return splitLines(readFileBytes(path));
}

int tsvInt(const QString& field, const QString& name, int line)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("%1, line %2: \"%3\" is not a whole number").arg(name).arg(line).arg(field));
    return value;
}

int TsvTable::integer(qsizetype row, int field) const
{
    return tsvInt(rows[row][field], name, lineOf(row));
}
