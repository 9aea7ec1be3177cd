#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The tables that come with the program and the public sources the reference
// data is converted from are UTF-8 text: a header row, then one row a line with
// tab-separated fields, every row with as many fields as the header. Lines
// before the header that begin with '#' are notes for whoever reads the file
// (what made it, what its columns mean) and are skipped. A line ended by
// "\r\n" reads as one ended by "\n", and empty lines at the end are dropped. Fields are kept exactly as written, leading and trailing blanks
// included, since label texts depend on them.
struct TsvTable {
    // What the table's errors call it: its file or resource.
    QString name;
    QStringList header;
    QList<QStringList> rows;
    // The line number of rows[0] in the file, for messages about a row.
    int firstRowLine = 2;

    // The position of a named column; AppError naming the table when it has none.
    int column(const QString& columnName) const;
    // The field of a row in a named column.
    const QString& value(qsizetype row, const QString& columnName) const { return rows[row][column(columnName)]; }
    // The line of a row in the file, for messages about it.
    int lineOf(qsizetype row) const { return firstRowLine + int(row); }
    // A whole number field of a row; throws AppError naming the table and the row's line.
    int integer(qsizetype row, int field) const;
};

// Parses a table named `name` (for its errors); throws AppError naming the
// line when a row has another number of fields than the header.
TsvTable parseTsv(const QByteArray& utf8, const QString& name);
// The same, for a table whose header must be the expected one.
TsvTable parseTsv(const QByteArray& utf8, const QString& name, const QStringList& expectedHeader);
// Reads and parses the table of a file or of an embedded resource.
TsvTable readTsvFile(const QString& path);
// Reads an embedded list of names, one a line.
QStringList readLinesResource(const QString& path);

// A whole number field of a table row; throws AppError naming the table and line.
int tsvInt(const QString& field, const QString& name, int line);
