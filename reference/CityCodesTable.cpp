#include "reference/CityCodesTable.h"

#include "base/AppError.h"
#include "base/ChangedMeanwhile.h"
#include "base/TrimmedText.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStringList>
#include <algorithm>

namespace {
const QString kTableName = QStringLiteral("gorod");
const QString kRowId = QStringLiteral("rowid");

// The model of the grid and the navigator. The table has no key, and a plain
// table model would find the row to change or delete by all of its values,
// reaching every row equal to it. Each row is found by SQLite's own row id,
// read as a fourth column that the file does not hold: a GOROD.DB of any age
// opens as it is, and stays readable by any SQLite tool. The row id alone is
// not enough where another program writes the file too: it may change or
// delete the row meanwhile, and give the freed row id to a row of its own. So
// a change or delete matches the row id and the three fields as they were
// read, and one that matches no row is refused.
class CityCodesModel : public QSqlTableModel {
public:
    using QSqlTableModel::QSqlTableModel;

    bool select() override
    {
        const bool selected = QSqlTableModel::select();
        // The key is what primaryValues() gives of a row: its values as read
        // from the file, before the edits. A failed select forgets the key;
        // the next one must still have it.
        QSqlIndex key(tableName(), kRowId);
        key.append(QSqlField(kRowId, QMetaType(QMetaType::LongLong), tableName()));
        for (const char* field : {"Name", "Kod", "Id"})
            key.append(QSqlField(QLatin1String(field), QMetaType(QMetaType::QString), tableName()));
        setPrimaryKey(key);
        return selected;
    }

protected:
    QString selectStatement() const override
    {
        QString statement = QStringLiteral("SELECT Name, Kod, Id, rowid FROM ") + tableName();
        if (!filter().isEmpty())
            statement += QStringLiteral(" WHERE ") + filter();
        return statement;
    }

    // The edited fields of the row, written where the row is still as read.
    bool updateRowInTable(int row, const QSqlRecord& values) override
    {
        QStringList assignments;
        QVariantList bound;
        for (int i = 0; i < values.count(); ++i) {
            if (values.isGenerated(i) && values.fieldName(i).compare(kRowId, Qt::CaseInsensitive) != 0) {
                assignments << field(values.fieldName(i)) + QStringLiteral("=?");
                bound << values.value(i);
            }
        }
        if (assignments.isEmpty())
            return true;
        return writeRowAsRead(QStringLiteral("UPDATE ") + table() + QStringLiteral(" SET ")
                                  + assignments.join(QStringLiteral(", ")),
                              bound, row);
    }

    bool deleteRowFromTable(int row) override
    {
        return writeRowAsRead(QStringLiteral("DELETE FROM ") + table(), {}, row);
    }

private:
    QString table() const { return database().driver()->escapeIdentifier(tableName(), QSqlDriver::TableName); }
    QString field(const QString& name) const
    {
        return database().driver()->escapeIdentifier(name, QSqlDriver::FieldName);
    }

    // Runs the statement on the row whose row id and fields are still those
    // read from the file, each compared by IS with the value as read (so that
    // a NULL matches NULL); a statement that matches no row is refused.
    bool writeRowAsRead(const QString& statement, QVariantList bound, int row)
    {
        const QSqlRecord asRead = primaryValues(row);
        QStringList conditions;
        for (int i = 0; i < asRead.count(); ++i) {
            conditions << field(asRead.fieldName(i)) + QStringLiteral(" IS ?");
            bound << asRead.value(i);
        }
        QSqlQuery query(database());
        if (!query.prepare(statement + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")))) {
            setLastError(query.lastError());
            return false;
        }
        for (const QVariant& value : bound)
            query.addBindValue(value);
        if (!query.exec()) {
            setLastError(query.lastError());
            return false;
        }
        if (query.numRowsAffected() < 1) {
            setLastError(QSqlError(changedMeanwhileText(), QString(), QSqlError::StatementError));
            return false;
        }
        return true;
    }
};
} // namespace

QString prefixFilterExpression(const QString& field, const QString& typed)
{
    if (trimmedText(typed).isEmpty())
        return {};
    // The typed text enters the expression as the hex digits of its UTF-8 bytes,
    // compared with the first bytes of the field: no character of it can end
    // the literal or the statement (an apostrophe, a NUL, which also ends what
    // SQLite's length() counts), none acts as a wildcard, and the comparison is
    // binary, so case matters. The table is UTF-8, where one text begins with
    // another exactly when its bytes begin with the other's bytes.
    const QByteArray bytes = typed.toUtf8();
    return QStringLiteral("substr(CAST(%1 AS BLOB), 1, %2) = X'%3'")
        .arg(field, QString::number(bytes.size()), QString::fromLatin1(bytes.toHex()));
}

bool isHeadingCell(const QString& id, int column)
{
    return column == CityCodesTable::NameColumn && id == QStringLiteral("1");
}

CityCodesTable::CityCodesTable(const QString& filePath, const QString& connectionName)
    : m_connection(connectionName, filePath)
    , m_model(std::make_unique<CityCodesModel>(nullptr, m_connection.database()))
{
    m_connection.requireTable(kTableName);
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_model->setTable(kTableName);
    if (m_model->lastError().isValid())
        throw AppError(SqliteConnection::messageOf(m_model->lastError()));
    if (m_model->fieldIndex(QStringLiteral("Name")) != NameColumn
        || m_model->fieldIndex(QStringLiteral("Kod")) != KodColumn
        || m_model->fieldIndex(QStringLiteral("Id")) != IdColumn)
        throw AppError(QStringLiteral("В таблице %1 нет полей Name, Kod, Id").arg(kTableName));
    // A new row holds empty texts, not NULLs, as the rows of the shipped table
    // do; its row id is the store's to give.
    QObject::connect(m_model.get(), &QSqlTableModel::primeInsert, [](int, QSqlRecord& record) {
        for (int i = 0; i < record.count(); ++i) {
            const bool rowId = i == RowIdColumn;
            record.setValue(i, rowId ? QVariant() : QVariant(QString("")));
            record.setGenerated(i, !rowId);
        }
    });
    reselect();
}

CityCodesTable::~CityCodesTable() = default;

void CityCodesTable::filterByName(const QString& typed)
{
    applyFilter(prefixFilterExpression(QStringLiteral("Name"), typed));
}

void CityCodesTable::filterByCode(const QString& typed)
{
    applyFilter(prefixFilterExpression(QStringLiteral("Kod"), typed));
}

void CityCodesTable::applyFilter(const QString& expression)
{
    // Pending edits are written before the rows change under them.
    postTyped();
    m_model->setFilter(expression);
    reselect();
}

void CityCodesTable::reselect()
{
    if (!m_model->select())
        throw AppError(SqliteConnection::messageOf(m_model->lastError()));
}

int CityCodesTable::insertRow(int row)
{
    const int at = std::clamp(row, 0, m_model->rowCount());
    if (!m_model->insertRow(at))
        throw AppError(SqliteConnection::messageOf(m_model->lastError()));
    return at;
}

void CityCodesTable::post()
{
    // The pending rows are written in one transaction: a refusal of any of
    // them leaves the file as it was, with none of the others written.
    QSqlDatabase db = m_connection.database();
    const bool together = db.transaction();
    QString message;
    if (!m_model->submitAll())
        message = SqliteConnection::messageOf(m_model->lastError());
    else if (together && !db.commit())
        message = SqliteConnection::messageOf(db.lastError());
    else
        return;
    if (together)
        db.rollback();
    // A refused write leaves nothing pending: the grid shows the table as it is
    // stored, and the next search or move does not try the same write again
    // (on a read-only disc it would fail every time and no search would run).
    m_model->revertAll();
    m_model->select();
    throw AppError(message);
}

int CityCodesTable::dropUntouchedInserts(int row)
{
    for (int r = m_model->rowCount() - 1; r >= 0; --r) {
        // A row read from the file has its row id; an inserted one has none yet.
        const bool inserted = m_model->isDirty(m_model->index(r, NameColumn))
            && m_model->data(m_model->index(r, RowIdColumn)).isNull();
        if (!inserted)
            continue;
        bool untouched = true;
        for (int column : {NameColumn, KodColumn, IdColumn})
            untouched = untouched && m_model->data(m_model->index(r, column)).toString().isEmpty();
        if (!untouched)
            continue;
        m_model->revertRow(r);
        if (r < row)
            --row;
    }
    return row;
}

int CityCodesTable::postTyped(int row)
{
    row = dropUntouchedInserts(row);
    if (hasPendingChanges())
        post();
    return row;
}

void CityCodesTable::deleteRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (!m_model->removeRow(row))
        throw AppError(SqliteConnection::messageOf(m_model->lastError()));
    post();
}

bool CityCodesTable::hasPendingChanges() const
{
    return m_model->isDirty();
}

void CityCodesTable::fetchAll()
{
    while (m_model->canFetchMore())
        m_model->fetchMore();
}

QString CityCodesTable::id(int row) const
{
    return m_model->data(m_model->index(row, IdColumn)).toString();
}
