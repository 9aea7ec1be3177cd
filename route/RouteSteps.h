#pragma once

#include <QString>
#include <QStringList>

class StreetCatalogue;
struct Route;

// A way told in words, a line a step:
//   ул. Ленина — 350 м
//   направо на ул. Гагарина — 120 м
//   прибытие: ул. Гагарина, 14
// The first step names the street the way starts along, each further one the
// turn onto the next street, the last the place of arrival as the caller
// writes it. A way whose start and end are one place is the arrival alone; a
// way not found is one line that says so.
QStringList routeSteps(const Route& route, const StreetCatalogue& streets, const QString& arrival);

// A street as a step names it: as an address writes it ("ул. Ленина",
// "Буденовское шоссе"), "проезд" for a street without a name or one the
// catalogue does not know.
QString streetInSteps(int street, const StreetCatalogue& streets);

// A step's length: "350 м", in tens of metres (see the definition for why).
QString stepDistance(double metres);
