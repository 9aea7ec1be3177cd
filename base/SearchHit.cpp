/*
 * Gives the Russian texts that the result list shows for each search kind, and joins a hit's title
 * and its place into one line.
 */
#include "base/SearchHit.h"

QString searchKindHeading(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Street:
        return QStringLiteral("Улицы");
    case SearchKind::House:
        return QStringLiteral("Дома");
    case SearchKind::Person:
        return QStringLiteral("Абоненты");
    case SearchKind::Organisation:
        return QStringLiteral("Организации");
    case SearchKind::Landmark:
        return QStringLiteral("Достопримечательности");
    case SearchKind::Postal:
        return QStringLiteral("Почтовые индексы");
    case SearchKind::DialCode:
        return QStringLiteral("Коды городов");
    }
    // Reached only by a value outside the enumerators, which gives an empty text.
    return {};
}

QString searchKindWord(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Street:
        return QStringLiteral("улица");
    case SearchKind::House:
        return QStringLiteral("дом");
    case SearchKind::Person:
        return QStringLiteral("абонент");
    case SearchKind::Organisation:
        return QStringLiteral("организация");
    case SearchKind::Landmark:
        return QStringLiteral("достопримечательность");
    case SearchKind::Postal:
        return QStringLiteral("почтовый индекс");
    case SearchKind::DialCode:
        return QStringLiteral("код города");
    }
    // As in searchKindHeading, a value outside the enumerators gives an empty word.
    return {};
}

QString searchHitLine(const SearchHit& hit)
{
    // With no place the line is the title alone; otherwise an em dash joins them, so "Почта" and
    // "ул. Мира, 3" give "Почта — ул. Мира, 3".
    if (hit.where.isEmpty())
        return hit.title;
    return hit.title + QStringLiteral(" — ") + hit.where;
}
