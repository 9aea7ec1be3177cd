/*
 * Reads the map's tab-separated tables and name lists from UTF-8 bytes. splitLines turns the bytes
 * into lines, and parseTsv checks the header and then the field count of each row. Any mismatch
 * throws AppError naming the source and its line.
 */
#include "map/TsvTable.h"

#include "base/AppError.h"
#include "base/FileReading.h"

namespace {

QStringList splitLines(const QByteArray& utf8)
{
    // Both "\r\n" and "\n" endings give the same lines. Trailing empty lines are dropped, but
    // empty lines in the middle are kept.
    QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TsvTable parseTsv(const QByteArray& utf8, const QString& name, const QStringList& expectedHeader)
{
    const QStringList lines = splitLines(utf8);
    TsvTable table;
    // The header must match field for field, spaces included; empty input throws too.
    if (lines.isEmpty() || lines.first().split(QLatin1Char('\t')) != expectedHeader)
        throw AppError(QStringLiteral("%1: unexpected header").arg(name));
    table.header = expectedHeader;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (fields.size() != expectedHeader.size())
            throw AppError(QStringLiteral("%1, line %2: %3 fields instead of %4")
                               .arg(name).arg(i + 1).arg(fields.size()).arg(expectedHeader.size()));
        table.rows << fields;
    }
    return table;
}

TsvTable readTsvResource(const QString& path, const QStringList& expectedHeader)
{
    return parseTsv(readFileBytes(path), path, expectedHeader);
}

QStringList readLinesResource(const QString& path)
{
    return splitLines(readFileBytes(path));
}

int tsvInt(const QString& field, const QString& name, int line)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    // A field that does not convert throws instead of yielding 0; the caller supplies the line
    // number given in the message.
    if (!ok)
        throw AppError(QStringLiteral("%1, line %2: \"%3\" is not a whole number").arg(name).arg(line).arg(field));
    return value;
}
