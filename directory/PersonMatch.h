#pragma once

#include "base/SearchHit.h"

#include <QByteArray>
#include <QString>

#include <vector>

class Romaniser;
struct TypedQuery;

// How a record of the phone directory matches a reading of the typed text,
// judged on the record as it is now (the index only proposes it): by the
// words of its name, each typed word matched by base's wordMatch() against the
// name's words and their romanised forms, the same rule every source of the
// search follows; or, for a phone reading, by its numbers' digits.
struct PersonMatch {
    MatchLevel level = MatchLevel::None;
    // Typos, then words matched out of order, then typed numbers the record
    // does not hold.
    int cost = 0;
};

// The digits of a town number, all a number of the town has; a longer one
// carries the codes of the country and the town in front ("8 86137 42160").
inline constexpr int kTownNumberDigits = 5;

// A reading of words: every typed word to a distinct word of the name.
// Numbers typed beside them match a word of the name or a phone's beginning;
// each that does not costs one.
PersonMatch matchName(const TypedQuery& query, const QString& fio, const QString& tel, Romaniser& romaniser);

// A phone reading: the typed digits are a number of the record (Exact), its
// town number written with the codes or without them (Exact, costing one),
// its beginning (Prefix), or its end, three digits at least (Substring).
PersonMatch matchPhone(const QByteArray& typedDigits, const QString& tel);
