#pragma once


#include <QString>

#include <vector>

// An organisation of the enterprise directory (bussines.db): its name, its
// description and the address of the description's "Адрес:" line (empty
// where it has none).
struct Organisation {
    QString name;
    QString info;
    QString address;
};

// The organisations in the table's order, names trimmed, read once over a
// connection of the given name made on the calling thread and closed again.
// Throws AppError with the store's message.
std::vector<Organisation> readOrganisations(const QString& bussinesDbPath, const QString& connectionName);

// The address an organisation's description gives on its "Адрес:" line
// (without the label, trimmed); empty where it has none.
QString organisationAddress(const QString& info);
