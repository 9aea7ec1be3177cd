/*
 * Reads each organisation's name and description from the bussines table in row id order, and
 * derives its address from the description's labelled line.
 */
#include "reference/OrganisationPlaces.h"

#include "base/AppError.h"
#include "base/SqliteConnection.h"

#include <QSqlError>
#include <QSqlQuery>

QString organisationAddress(const QString& info)
{
    const QString label = QStringLiteral("Адрес:");
    // The first line whose trimmed text begins with the label wins: "  Адрес: ул. Мира, 5" gives
    // "ул. Мира, 5". Trimming also removes a carriage return before the newline.
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(label))
            return trimmed.mid(label.size()).trimmed();
    }
    return {};
}

std::vector<Organisation> readOrganisations(const QString& bussinesDbPath, const QString& connectionName)
{
    std::vector<Organisation> organisations;
    const SqliteConnection connection(connectionName, bussinesDbPath);
    connection.requireTable(QStringLiteral("bussines"));
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select name, Info from bussines order by rowid")))
        throw AppError(SqliteConnection::messageOf(query.lastError()));
    while (query.next()) {
        const QString info = query.value(1).toString();
        organisations.push_back({query.value(0).toString().trimmed(), info, organisationAddress(info)});
    }
    // An error met while stepping through the rows ends next() just as the last row would, so it
    // is checked after the loop.
    if (query.lastError().isValid())
        throw AppError(SqliteConnection::messageOf(query.lastError()));
    return organisations;
}
