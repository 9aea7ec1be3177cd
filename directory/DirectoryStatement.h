#pragma once

#include "directory/DirectoryRecord.h"

#include <QString>
#include <QVariantList>

// The sort items of the grid's pop-up menu, and "none".
enum class SortField { None, Tel, Adr, Fio, Kom };

// One statement of the phone directory: its SQL text with "?" where a value
// goes, and the values, bound as parameters. No text a user typed is ever
// joined into the SQL, so quotes and apostrophes are searched for and stored as
// typed; the statements keep their meaning with bound values.
struct DirectoryStatement {
    QString sql;
    QVariantList values;
    // For a select: the statement that counts its rows (no order clause).
    QString countSql;
    // For a select, its parts, so that the grid can read the same rows a
    // window at a time: the condition (" where ...", with the values' "?"),
    // empty for every row, and the field it is ordered by.
    QString where;
    SortField order = SortField::None;

    bool operator==(const DirectoryStatement&) const = default;
};

// The column list of every select of the grid: the four fields in the grid's
// order, then the row id that identifies the current record.
inline constexpr int kRowIdColumn = 4;

namespace DirectoryStatements {

// "select * from prdata" (the whole table in the store's own order).
DirectoryStatement selectAll();
// "select * from prdata order by <field>", in the Russian alphabetical order.
DirectoryStatement selectAllOrderedBy(SortField field);
// SearchStatement of three texts, each already trimmed: the phone
// condition always, the name and street conditions only for a text that is
// not empty; each as "field like '%' || text || '%'", so that a "%" or "_" of
// a text stays a wildcard. No order clause.
DirectoryStatement search(const QString& phone, const QString& name, const QString& street);
// The one record with this row id, in the grid's columns.
DirectoryStatement withRowId(qint64 rowId);
// A select with the order fragment of a sort item added.
DirectoryStatement orderedBy(DirectoryStatement select, SortField field);

// The insert of one record.
DirectoryStatement insert(const QString& tel, const QString& fio, const QString& adr, const QString& kom);
// The update and delete of `shown`, the record the user saw: the one row
// with its row id whose four fields still read as they were shown, each as the
// grid reads it (as text, an empty value as empty text) and compared character
// for character. A record another program changed or deleted meanwhile, or a
// record of its own that took the row id, is not matched; nor is any row
// without a row id (no current record).
DirectoryStatement update(const DirectoryRecord& shown, const QString& tel, const QString& fio, const QString& adr,
                          const QString& kom);
DirectoryStatement remove(const DirectoryRecord& shown);

// The field name of a sort item ("tel", "adr", "fio", "kom"); empty for none.
QString fieldName(SortField field);
// " order by <field> collate russian, rowid": the Russian alphabetical order,
// and rows that compare equal in the order they were stored.
QString orderClause(SortField field);

} // namespace DirectoryStatements
