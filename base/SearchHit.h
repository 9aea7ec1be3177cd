#pragma once

#include <QString>

// What a result of the search box is, in the order the list groups them.
enum class SearchKind { Street, House, Person, Organisation, Landmark, Postal, DialCode };
inline constexpr int kSearchKinds = 7;

// The heading of a kind's group in the list: "Улицы", "Дома", "Абоненты",
// "Организации", "Достопримечательности", "Почтовые индексы", "Коды городов".
QString searchKindHeading(SearchKind kind);
// The kind in a row's accessible name: "улица", "дом", "абонент",
// "организация", "достопримечательность", "почтовый индекс", "код города".
QString searchKindWord(SearchKind kind);

// How a typed word matches a word of a name, best first: the word itself; the
// word's beginning; a part inside it (three letters or more); the word with a
// typo or two (or the text read with the other keyboard layout).
enum class MatchLevel { Exact = 0, Prefix = 1, Substring = 2, Corrected = 3, None = 4 };

// One result: what it is, how well it matched, what the list shows and what
// the window that shows it needs to find it again.
struct SearchHit {
    SearchKind kind = SearchKind::Street;
    MatchLevel level = MatchLevel::Exact;
    // Orders hits of one kind and level, smaller first: typos counted, words
    // skipped; ties fall to `order`.
    int cost = 0;
    // The name as a route field takes it: "ул. Ленина", "ул. Ленина, 38",
    // "Абрамов И.А., 56102", "Больница".
    QString title;
    // Where it is, after the title in the list: "ул. Титова, 15, кв. 26"; a
    // postal index's region, a city code's region; empty where the title says it.
    QString where;
    // The address the place stands at as the address reader reads it; empty
    // for what is not a place of the town (a postal index, a city code).
    QString address;
    // What identifies it to the window that shows it: a street's catalogue
    // number, a house "street/number", a subscriber's row id, an
    // organisation's name, a landmark's code, a postal tree node, a city
    // code's row.
    QString key;
    // The typed text as the match read it, where that was not as typed: the
    // other layout, a word's typo mended ("Ленина 38"); empty otherwise.
    QString readAs;
    // The last tie-break, so that the same text gives the same list: the
    // folded title and the key.
    QString order;
};

// The line of the list for a hit: "Абрамов И.А., 56102 — ул. Титова, 15, кв. 26".
QString searchHitLine(const SearchHit& hit);
