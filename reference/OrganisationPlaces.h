#pragma once

#include "base/PlaceList.h"

#include <QString>

// The organisations of the enterprise directory (bussines.db) as places a
// route goes to: each by its name, at the address of the "Адрес:" line of its
// description. An organisation without such a line is left out. The table is
// read once and closed again. Throws AppError with the store's message.
PlaceList organisationPlaces(const QString& bussinesDbPath);

// The address an organisation's description gives on its "Адрес:" line
// (without the label, trimmed); empty where it has none.
QString organisationAddress(const QString& info);
