#include "reference/DialCodeSearch.h"

#include "base/AppError.h"
#include "base/SqliteConnection.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {

// A row of GOROD.DB as read, with the region it lies in.
struct CodeRow {
    QString name;
    QString code;
    QString region;
    QString rowId;
};

// The town rows of the table in its order, each with the name of the heading
// row (Id "1") above it. Throws AppError naming the file, with the store's
// message.
std::vector<CodeRow> readCodeRows(const QString& path, const QString& connectionName)
{
    std::vector<CodeRow> rows;
    std::optional<QSqlError> failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        // Read-only: a missing file is an error, not a new empty table, and
        // nothing here can change what the codes window writes.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (!db.open()) {
            failure = db.lastError();
        } else {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(QStringLiteral("select Name, Kod, Id, rowid from gorod order by rowid")))
                failure = query.lastError();
            QString region;
            while (!failure && query.next()) {
                const QString name = query.value(0).toString().trimmed();
                if (query.value(2).toString() == QStringLiteral("1"))
                    region = name;
                else if (!name.isEmpty())
                    rows.push_back({name, query.value(1).toString().trimmed(), region, query.value(3).toString()});
            }
            if (!failure && query.lastError().isValid())
                failure = query.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    if (failure) {
        const QString message = SqliteConnection::messageOf(*failure);
        throw AppError(QStringLiteral("файл %1 не читается (%2)")
                           .arg(QFileInfo(path).fileName(),
                                message.isEmpty() ? QStringLiteral("unable to open database file") : message));
    }
    return rows;
}

// The digits of a code as written ("8-385" → "8385").
QString digitsOf(const QString& code)
{
    QString digits;
    for (const QChar c : code) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

} // namespace

DialCodeSearch::DialCodeSearch(const QString& gorodDbPath) : m_path(gorodDbPath) {}

DialCodeSearch::~DialCodeSearch() = default;

QString DialCodeSearch::name() const
{
    return QStringLiteral("коды городов");
}

std::vector<SearchHit> DialCodeSearch::search(const TypedQuery& query, int most)
{
    // The codes window writes the same file: a table changed since it was
    // read is read again, so that a code just typed there is found.
    const QFileInfo file(m_path);
    const std::pair<QDateTime, qint64> state{file.lastModified(), file.size()};
    if (state != m_readState)
        m_codes.reset();
    if (!m_codes) {
        m_readState = state;
        // A connection of this instance's own, made on the asking thread.
        std::vector<CodeRow> read =
            readCodeRows(m_path, QStringLiteral("DialCodeSearch.%1").arg(quintptr(this), 0, 16));
        std::vector<NamedHits::Row> rows;
        for (CodeRow& code : read) {
            NamedHits::Row row;
            row.hit.kind = SearchKind::DialCode;
            row.hit.title = code.code.isEmpty() ? code.name : code.name + QStringLiteral(", ") + code.code;
            row.hit.where = std::move(code.region);
            row.hit.key = std::move(code.rowId);
            row.number = digitsOf(code.code);
            row.name = std::move(code.name);
            rows.push_back(std::move(row));
        }
        m_codes.emplace(std::move(rows));
    }
    return m_codes->find(query, most);
}
