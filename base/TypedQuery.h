#pragma once

#include "base/SearchHit.h"

#include <QString>

#include <optional>
#include <vector>

class SearchWords;

// The longest text the search reads; the rest of a pasted page is not looked at.
inline constexpr int kMostTypedCharacters = 200;

// One reading of what a person typed into the search box or a route field,
// shared by every source, so that all of them understand the same things.
struct TypedQuery {
    // The text read, trimmed, at most kMostTypedCharacters: as typed, or with
    // the keyboard layout switched.
    QString text;
    // This reading is the text with the other keyboard layout ("Ktybyf 38"
    // read as "Ленина 38"): every hit of it ranks as corrected.
    bool corrected = false;
    // The words of letters, folded for search (case, ё as е; й stays й),
    // without the kind words ("ул.", "улица", "ulitsa", "д.") and without the
    // town; but a text of nothing else whose last word is being typed keeps
    // it ("пр" may begin "Пролетарская").
    std::vector<QString> words;
    // The numbers as an address writes them, folded: "38", "38а", "5/2".
    std::vector<QString> numbers;
    // Every digit of the text, in order, for a phone number.
    QString digits;
    // The text is nothing but a phone number's digits and punctuation
    // ("4-21-60", "(42) 1-60", "+7 86137 42160"), three digits at least.
    bool phone = false;
    // The kind a word of the text asks for: "ул." a street, "аптека" an
    // organisation (the table of search words).
    std::optional<SearchKind> askedKind;
    // The last word is being typed (no space or punctuation after it): it
    // matches the beginning of a word as well as a whole one.
    bool lastWordOpen = true;
};

// The readings of a typed text: as typed first, then with the keyboard layout
// switched where the text is in one alphabet (Latin read as the Russian keys,
// Cyrillic as the Latin ones). Empty for a text of no letters and no digits.
std::vector<TypedQuery> readTyped(const QString& typed, const SearchWords& words);

// The text typed with the other layout of the same keys (ЙЦУКЕН and QWERTY):
// "Ktybyf 38" → "Ленина 38", "Дутштф" → "Lenina". The keys of б, ю, ж, э, х,
// ъ and ё (",", ".", ";", "'", "[", "]", "`") become letters only beside a
// letter: "," and "." before a letter, or after one at the text's end, so
// that "Ktybyf, 38" keeps its comma and ",f,eirbyf" is "бабушкина". A text
// with letters of both alphabets, or none, or another's, is returned as it is.
QString switchedLayout(const QString& text);
