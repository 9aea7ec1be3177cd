#include "base/TypedQuery.h"

#include "base/AddressWords.h"
#include "base/LetterCase.h"
#include "base/SearchWords.h"

#include <array>

namespace {

// The keys of the two layouts, lower case then upper case: the n-th key of
// the Latin row is the n-th of the Russian one.
const char16_t kLatinKeys[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";
const char16_t kRussianKeys[] = u"йцукенгшщзхъфывапролджэячсмитьбюёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
constexpr int kKeys = int(std::size(kLatinKeys)) - 1;
static_assert(std::size(kLatinKeys) == std::size(kRussianKeys));

// The town a pasted address names, which every place of the navigator is in.
const QString kTownWords[] = {QStringLiteral("тальвинск"), QStringLiteral("г"), QStringLiteral("talvinsk")};

int keyIndex(const char16_t* keys, QChar c)
{
    for (int i = 0; i < kKeys; ++i) {
        if (keys[i] == c.unicode())
            return i;
    }
    return -1;
}

bool isLatinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A Russian letter of the keyboard; і, ў and the like are not on it.
bool isRussianLetter(QChar c)
{
    return c.isLetter() && keyIndex(kRussianKeys, c) >= 0;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// Whether a Latin-side key that is a sign of its own (a comma, a bracket)
// stands for the Russian letter on it: a comma or dot after a word and before
// a space or a digit is punctuation ("Ktybyf, 38"); before a letter, or after
// one at the text's end (the word is being typed), it is б or ю. The keys of
// х, ъ, ж, э and ё are letters beside any letter.
bool signIsLetter(const QString& text, qsizetype i)
{
    const bool letterBefore = i > 0 && isLatinLetter(text[i - 1]);
    const bool letterAfter = i + 1 < text.size() && isLatinLetter(text[i + 1]);
    const QChar c = text[i];
    if (c == u',' || c == u'.' || c == u'<' || c == u'>')
        return letterAfter || (letterBefore && i + 1 == text.size());
    return letterBefore || letterAfter;
}

bool isTownWord(const QString& word)
{
    for (const QString& town : kTownWords) {
        if (word == town)
            return true;
    }
    return false;
}

// What the words of one token of the text go to.
struct Reading {
    const SearchWords& searchWords;
    TypedQuery& query;
    // The last address or town word left out, for a text of nothing else.
    QString leftOut;

    void noteKind(std::optional<SearchKind> kind)
    {
        if (kind && !query.askedKind)
            query.askedKind = kind;
    }

    // A word of letters: a street's kind word, "д"/"дом" and the town are
    // left out of the words, a category stays (the names hold it as well).
    void word(const QString& word)
    {
        const std::optional<SearchKind> kind = searchWords.kindOf(word);
        noteKind(kind);
        if (searchWords.isStreetKindWord(word) || kind == SearchKind::House || isTownWord(word)) {
            leftOut = word;
            return;
        }
        leftOut.clear();
        query.words.push_back(word);
    }

    // The letters and digits of a token that is no house number, apart.
    void pieces(const QString& token)
    {
        qsizetype i = 0;
        while (i < token.size()) {
            if (!isWordCharacter(token[i])) {
                ++i;
                continue;
            }
            const bool digits = token[i].isDigit();
            const qsizetype start = i;
            while (i < token.size() && isWordCharacter(token[i]) && token[i].isDigit() == digits)
                ++i;
            const QString piece = token.mid(start, i - start);
            if (digits) {
                leftOut.clear();
                query.numbers.push_back(piece);
            } else {
                word(piece);
            }
        }
    }

    void token(const QString& token)
    {
        // A kind word written with its hyphen: "пр-кт", "б-р".
        if (token.contains(u'-') && searchWords.kindOf(token)) {
            word(token);
            return;
        }
        if (token[0].isDigit()) {
            const HouseNumberWord house = houseNumberIn(foldedAddress(token));
            if (!house.number.isEmpty()) {
                leftOut.clear();
                query.numbers.push_back(house.number);
                return;
            }
        }
        pieces(token);
    }
};

// The runs of letters and digits of a folded text, a "-" or "/" between two
// of them belonging to the run ("5/2", "38-а", "пр-кт").
std::vector<QString> tokensOf(const QString& folded)
{
    std::vector<QString> tokens;
    const qsizetype n = folded.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && !isWordCharacter(folded[i]))
            ++i;
        const qsizetype start = i;
        while (i < n
               && (isWordCharacter(folded[i])
                   || ((folded[i] == u'-' || folded[i] == u'/') && i > start && i + 1 < n
                       && isWordCharacter(folded[i + 1]))))
            ++i;
        if (i > start)
            tokens.push_back(folded.mid(start, i - start));
    }
    return tokens;
}

bool isPhoneText(const QString& text, int digits)
{
    if (digits < 3)
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && c != u'+' && c != u'-' && c != u'(' && c != u')' && c != u'.' && c != u' ')
            return false;
    }
    return true;
}

// One reading of the text as cut (its leading blanks dropped, its trailing
// ones kept to tell whether the last word is still being typed).
TypedQuery readingOf(const QString& cut, bool corrected, const SearchWords& searchWords)
{
    TypedQuery query;
    query.text = cut.trimmed();
    query.corrected = corrected;
    query.lastWordOpen = isWordCharacter(cut.back());
    for (const QChar c : query.text) {
        if (c.isDigit())
            query.digits += QChar(u'0' + c.digitValue());
    }
    query.phone = isPhoneText(query.text, int(query.digits.size()));
    Reading reading{searchWords, query, {}};
    for (const QString& token : tokensOf(foldedForSearch(query.text)))
        reading.token(token);
    // A text of one word still being typed that is a kind word ("пр") may be
    // the beginning of a name as well (Пролетарская): it is kept.
    if (query.words.empty() && query.numbers.empty() && query.lastWordOpen && !reading.leftOut.isEmpty())
        query.words.push_back(reading.leftOut);
    return query;
}

} // namespace

std::vector<TypedQuery> readTyped(const QString& typed, const SearchWords& words)
{
    qsizetype start = 0;
    while (start < typed.size() && typed[start].isSpace())
        ++start;
    QString cut = typed.mid(start, kMostTypedCharacters);
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    bool anything = false;
    for (const QChar c : cut)
        anything = anything || c.isLetterOrNumber();
    if (!anything)
        return {};
    std::vector<TypedQuery> readings;
    readings.push_back(readingOf(cut, false, words));
    const QString switched = switchedLayout(cut);
    if (switched != cut)
        readings.push_back(readingOf(switched, true, words));
    return readings;
}

QString switchedLayout(const QString& text)
{
    bool latin = false;
    bool russian = false;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        if (isLatinLetter(c))
            latin = true;
        else if (isRussianLetter(c))
            russian = true;
        else
            return text;
    }
    if (latin == russian)
        return text;
    QString out = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (russian) {
            const int key = keyIndex(kRussianKeys, c);
            if (key >= 0)
                out[i] = QChar(kLatinKeys[key]);
            continue;
        }
        const int key = keyIndex(kLatinKeys, c);
        if (key >= 0 && (isLatinLetter(c) || signIsLetter(text, i)))
            out[i] = QChar(kRussianKeys[key]);
    }
    return out;
}
