/*
 * Builds each DirectoryStatement the directory runs on prdata: selects paired with a count
 * statement and their bare where fragment, an order clause added afterwards, and writes whose user
 * values are bound as parameters. Update and delete share one condition that matches a row only by
 * its row id together with the four texts the user saw, so a row changed meanwhile is left
 * untouched.
 */
#include "directory/DirectoryStatement.h"

#include "base/RussianText.h"

namespace DirectoryStatements {

namespace {

const QString kColumns = QStringLiteral("select tel, fio, adr, kom, rowid from prdata");
const QString kCount = QStringLiteral("select count(*) from prdata");

// Empty values are stored as empty text, never NULL.
QVariant text(const QString& value)
{
    // A null QString would bind as SQL NULL; turning it into "" stores empty text, which is what
    // kShownRecord compares NULL fields against after coalesce().
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// The record the user saw. A field reads as the grid reads it whatever the
// other program stored in it (a number, NULL): cast to text, NULL as empty
// text. The comparison is binary, as coalesce() carries no collation of the
// field: a record changed only in letter case is a changed record.
const QString kShownRecord = QStringLiteral(
    " where (rowid=? and coalesce(cast(tel as text), '')=? and coalesce(cast(fio as text), '')=?"
    " and coalesce(cast(adr as text), '')=? and coalesce(cast(kom as text), '')=?)");

QVariantList shownValues(const DirectoryRecord& shown)
{
    // The order follows the five "?" of kShownRecord: rowid, then tel, fio, adr, kom. An invalid
    // rowId binds NULL, and rowid=NULL is never true, so a record without a row id matches
    // nothing.
    return {shown.rowId, text(shown.tel), text(shown.fio), text(shown.adr), text(shown.kom)};
}

} // namespace

QString fieldName(SortField field)
{
    switch (field) {
    case SortField::Tel:
        return QStringLiteral("tel");
    case SortField::Adr:
        return QStringLiteral("adr");
    case SortField::Fio:
        return QStringLiteral("fio");
    case SortField::Kom:
        return QStringLiteral("kom");
    case SortField::None:
        break;
    }
    // An empty name would make orderClause produce " order by  collate ..."; orderedBy skips None,
    // so that never reaches SQL.
    return QString();
}

DirectoryStatement selectAll()
{
    // An empty where means every row, for the grid's windowed reads.
    return {kColumns, {}, kCount, QString(), SortField::None};
}

QString orderClause(SortField field)
{
    return QStringLiteral(" order by ") + fieldName(field) + QStringLiteral(" collate ")
        + QLatin1String(RussianText::kCollation) + QStringLiteral(", rowid");
}

DirectoryStatement orderedBy(DirectoryStatement select, SortField field)
{
    if (field != SortField::None) {
        select.sql += orderClause(field);
        select.order = field;
    }
    return select;
}

DirectoryStatement withRowId(qint64 rowId)
{
    // The same single "?" sits in the select and its count, so one bound row id serves both.
    return {kColumns + QStringLiteral(" where rowid=?"), {rowId}, kCount + QStringLiteral(" where rowid=?"),
            QStringLiteral(" where rowid=?"), SortField::None};
}

DirectoryStatement selectAllOrderedBy(SortField field)
{
    return orderedBy(selectAll(), field);
}

DirectoryStatement search(const QString& phone, const QString& name, const QString& street)
{
    // The phone condition is always there: an empty phone gives '%%', which matches every tel that
    // is not NULL.
    QString where = QStringLiteral(" where tel like '%' || ? || '%'");
    QVariantList values{text(phone)};
    if (!name.isEmpty()) {
        where += QStringLiteral(" and fio like '%' || ? || '%'");
        values << text(name);
    }
    if (!street.isEmpty()) {
        where += QStringLiteral(" and adr like '%' || ? || '%'");
        values << text(street);
    }
    // The select and its count share the where text and one values list; no order clause here, and
    // orderedBy later adds one only to sql.
    return {kColumns + where, values, kCount + where, where, SortField::None};
}

DirectoryStatement insert(const QString& tel, const QString& fio, const QString& adr, const QString& kom)
{
    return {QStringLiteral("insert into prdata (tel, fio, adr, kom) values(?, ?, ?, ?)"),
            {text(tel), text(fio), text(adr), text(kom)},
            QString(), QString(), SortField::None};
}

DirectoryStatement update(const DirectoryRecord& shown, const QString& tel, const QString& fio, const QString& adr,
                          const QString& kom)
{
    // The new values are bound first, then the shown ones, in the order their "?" appear.
    return {QStringLiteral("update prdata set tel=?, fio=?, adr=?, kom=?") + kShownRecord,
            QVariantList{text(tel), text(fio), text(adr), text(kom)} + shownValues(shown),
            QString(), QString(), SortField::None};
}

DirectoryStatement remove(const DirectoryRecord& shown)
{
    return {QStringLiteral("delete from prdata") + kShownRecord, shownValues(shown), QString(), QString(),
            SortField::None};
}

} // namespace DirectoryStatements
