#include "reference/OrganisationPlaces.h"

#include "base/AppError.h"
#include "base/SqliteConnection.h"

#include <QSqlError>
#include <QSqlQuery>

QString organisationAddress(const QString& info)
{
    const QString label = QStringLiteral("Адрес:");
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(label))
            return trimmed.mid(label.size()).trimmed();
    }
    return {};
}

PlaceList organisationPlaces(const QString& bussinesDbPath)
{
    std::vector<PlaceMatch> places;
    {
        const SqliteConnection connection(QStringLiteral("OrganisationPlaces"), bussinesDbPath);
        connection.requireTable(QStringLiteral("bussines"));
        QSqlQuery query(connection.database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select name, Info from bussines order by rowid")))
            throw AppError(SqliteConnection::messageOf(query.lastError()));
        while (query.next()) {
            const QString address = organisationAddress(query.value(1).toString());
            if (!address.isEmpty())
                places.push_back({PlaceKind::Organisation, query.value(0).toString().trimmed(), address, {}});
        }
        if (query.lastError().isValid())
            throw AppError(SqliteConnection::messageOf(query.lastError()));
    }
    return PlaceList(std::move(places));
}
