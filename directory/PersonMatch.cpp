/*
 * Judges one record against a typed query. matchName() gives each typed word, in typed order, the
 * best name word not yet taken, using its folded or romanised form. The record's level is the
 * worst word's level, and its cost adds typos, out-of-order pairs, a first word that is not the
 * name's first, and typed numbers the record lacks. matchPhone() tries every number of the phone
 * field and keeps the best level, then the lowest cost.
 */
#include "directory/PersonMatch.h"

#include "base/Romaniser.h"
#include "base/TypedQuery.h"
#include "base/WordIndex.h"
#include "directory/PhoneNumbers.h"

#include <algorithm>

namespace {

struct WordForms {
    QString folded;
    QString romanised;
};

// The best match of a typed word among the name's words not taken yet: the
// level, then the typos, then the earliest word.
struct Choice {
    int position = -1;
    MatchLevel level = MatchLevel::None;
    int typos = 0;
};

// Comparisons are strict, so the earliest word wins ties. With no match, position stays -1 and
// level None.
Choice bestWord(const QString& typed, bool open, const std::vector<WordForms>& words, const std::vector<char>& taken)
{
    Choice best;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (taken[i])
            continue;
        // An empty romanised form means the word has none, as matchName() stores it.
        for (const QString* form : {&words[i].folded, &words[i].romanised}) {
            if (form->isEmpty())
                continue;
            int typos = 0;
            const MatchLevel level = wordMatch(typed, *form, open, &typos);
            if (level < best.level || (level == best.level && level != MatchLevel::None && typos < best.typos)) {
                best = {int(i), level, typos};
            }
        }
    }
    return best;
}

// Any letter outside U+0400..U+04FF counts, so "abramov" is true.
bool hasOtherLetters(const QString& word)
{
    return std::any_of(word.begin(), word.end(),
                       [](QChar c) { return c.isLetter() && (c.unicode() < 0x400 || c.unicode() > 0x4FF); });
}

// digitValue() turns any Unicode digit into its ASCII digit.
QByteArray digitsOf(const QString& text)
{
    QByteArray digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += char('0' + c.digitValue());
    }
    return digits;
}

// Tries the number as an open word of the name, then its digits as the beginning or the end of a
// phone. For "160" and phone "42160", the end matches.
bool holdsNumber(const QString& number, const std::vector<WordForms>& words, const std::vector<QByteArray>& phones)
{
    for (const WordForms& word : words) {
        if (wordMatch(number, word.folded, true) != MatchLevel::None)
            return true;
    }
    const QByteArray digits = digitsOf(number);
    if (digits.isEmpty())
        return false;
    return std::any_of(phones.begin(), phones.end(), [&digits](const QByteArray& phone) {
        return phone.startsWith(digits) || phone.endsWith(digits);
    });
}

} // namespace

PersonMatch matchName(const TypedQuery& query, const QString& fio, const QString& tel, Romaniser& romaniser)
{
    // A word typed in Russian letters matches no romanised form: they are
    // made only for a text with other letters.
    const bool romanise = std::any_of(query.words.begin(), query.words.end(), hasOtherLetters);
    std::vector<WordForms> words;
    for (const QString& word : searchWords(fio)) {
        const QString romanised = romanise ? romaniser.word(word) : word;
        // When romanising is off, or the form equals the word, the form is left empty and
        // bestWord() skips it.
        words.push_back({word, romanised == word ? QString() : romanised});
    }
    PersonMatch match{MatchLevel::Exact, 0};
    std::vector<char> taken(words.size(), 0);
    std::vector<int> positions;
    for (std::size_t i = 0; i < query.words.size(); ++i) {
        // Only the last word may be open, and only when no numbers were typed.
        const bool open = query.lastWordOpen && i + 1 == query.words.size() && query.numbers.empty();
        const Choice choice = bestWord(query.words[i], open, words, taken);
        // One typed word without a match rejects the record, returning level None.
        if (choice.level == MatchLevel::None)
            return {};
        taken[std::size_t(choice.position)] = 1;
        positions.push_back(choice.position);
        // Lower levels are better, so max keeps the worst word's level.
        match.level = std::max(match.level, choice.level);
        match.cost += choice.typos;
    }
    // Counts inverted pairs. For positions {2,0,1}, the pairs (2,0) and (2,1) add 2, and the first
    // word not being 0 adds 1, so the cost is 3.
    for (std::size_t a = 0; a < positions.size(); ++a) {
        for (std::size_t b = a + 1; b < positions.size(); ++b)
            match.cost += positions[a] > positions[b];
    }
    // A name that begins with the first word typed first, as every name the
    // search lists (base/WordIndex.cpp).
    if (!positions.empty() && positions.front() != 0)
        ++match.cost;
    const std::vector<QByteArray> phones = PhoneNumbers::numbersOf(tel.toUtf8());
    for (const QString& number : query.numbers)
        match.cost += holdsNumber(number, words, phones) ? 0 : 1;
    return match;
}

PersonMatch matchPhone(const QByteArray& typed, const QString& tel)
{
    PersonMatch best;
    // Empty digits give level None without reading the phones.
    if (typed.isEmpty())
        return best;
    const auto note = [&best](MatchLevel level, int cost) {
        if (level < best.level || (level == best.level && cost < best.cost))
            best = {level, cost};
    };
    for (const QByteArray& number : PhoneNumbers::numbersOf(tel.toUtf8())) {
        // The checks run in order, so each number counts once, at its first reading. note() keeps
        // the best reading across all numbers.
        if (number == typed) {
            note(MatchLevel::Exact, 0);
        } else if (std::max(number.size(), typed.size()) > kTownNumberDigits
                   && std::min(number.size(), typed.size()) >= kTownNumberDigits
                   && number.right(kTownNumberDigits) == typed.right(kTownNumberDigits)) {
            // Example: number "88613742160" and typed "42160". The longer one has more than five
            // digits, the shorter has at least five, and the last five are equal.
            note(MatchLevel::Exact, 1);
        } else if (number.startsWith(typed)) {
            note(MatchLevel::Prefix, 0);
        } else if (typed.size() >= 3 && number.endsWith(typed)) {
            // Needs three digits or more, so one or two digits never match a number's end.
            note(MatchLevel::Substring, 0);
        }
    }
    return best;
}
