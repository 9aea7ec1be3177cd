/*
 * Gives the word the completion list shows for a place's kind, and builds each list line from the
 * title, that word and the address.
 */
#include "route/PlaceMatch.h"

QString placeKindText(PlaceKind kind)
{
    switch (kind) {
    case PlaceKind::Address:
        return QStringLiteral("адрес");
    case PlaceKind::Street:
        return QStringLiteral("улица");
    case PlaceKind::Landmark:
        return QStringLiteral("достопримечательность");
    case PlaceKind::Organisation:
        return QStringLiteral("организация");
    case PlaceKind::Person:
        return QStringLiteral("абонент");
    }
    // Reached only for a value outside the enumerators; the kind word is then empty.
    return {};
}

QString placeMatchLine(const PlaceMatch& match)
{
    if (match.kind == PlaceKind::Address || match.kind == PlaceKind::Street || match.title == match.address)
        return QStringLiteral("%1 (%2)").arg(match.title, placeKindText(match.kind));
    return QStringLiteral("%1 (%2, %3)").arg(match.title, placeKindText(match.kind), match.address);
}
