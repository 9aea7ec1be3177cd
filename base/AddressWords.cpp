#include "base/AddressWords.h"

#include "base/LetterCase.h"

#include <initializer_list>

namespace {

// The folded Cyrillic letter each ASCII character is read as: a look-alike
// Latin letter its Cyrillic twin, anything else itself folded.
constexpr std::array<char16_t, 128> kAsciiFolded = [] {
    std::array<char16_t, 128> table{};
    for (char16_t c = 0; c < 128; ++c)
        table[c] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    const char16_t capitals[][2] = {{u'A', u'а'}, {u'B', u'в'}, {u'C', u'с'}, {u'E', u'е'},
                                    {u'H', u'н'}, {u'K', u'к'}, {u'M', u'м'}, {u'O', u'о'},
                                    {u'P', u'р'}, {u'T', u'т'}, {u'X', u'х'}, {u'Y', u'у'}};
    const char16_t smalls[][2] = {{u'a', u'а'}, {u'c', u'с'}, {u'e', u'е'}, {u'o', u'о'},
                                  {u'p', u'р'}, {u'x', u'х'}, {u'y', u'у'}, {u'k', u'к'}};
    for (const auto& pair : capitals)
        table[pair[0]] = pair[1];
    for (const auto& pair : smalls)
        table[pair[0]] = pair[1];
    return table;
}();

bool wordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A folded Cyrillic letter of the Russian alphabet (ё is read as е).
bool isLetter(QChar c)
{
    return c >= u'а' && c <= u'я';
}

bool isOneOf(QStringView word, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* w : words) {
        if (word == QStringView(w))
            return true;
    }
    return false;
}

// The length of the run of letters at the start of a text.
qsizetype lettersAt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isLetter(text[i]))
        ++i;
    return i;
}

// A number without a leading zero at the start of a text: its length, or 0.
qsizetype digitsAt(QStringView text)
{
    if (text.isEmpty() || text[0] == u'0')
        return 0;
    qsizetype i = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// A mark of a part after the house (not "д", which stands before it).
bool marksAPart(HouseMark mark)
{
    return mark != HouseMark::None && mark != HouseMark::House;
}

} // namespace

QString foldedAddress(const QString& text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 128) {
            *to++ = QChar(kAsciiFolded[u]);
            continue;
        }
        const char32_t f = foldCase(u);
        *to++ = f == U'ё' ? QChar(u'е') : QChar(char16_t(f));
    }
    return out;
}

AddressWords::AddressWords(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && count < kMost) {
        while (i < n && !wordCharacter(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < n
               && (wordCharacter(text[i])
                   || ((text[i] == u'/' || text[i] == u'-') && i > start && i + 1 < n && wordCharacter(text[i + 1]))))
            ++i;
        if (i > start)
            m_at[std::size_t(count++)] = text.mid(start, i - start);
    }
}

QString AddressWords::joined(int first, int end) const
{
    QString text;
    for (int i = first; i < end && i < count; ++i) {
        if (i > first)
            text += QLatin1Char(' ');
        text += (*this)[i];
    }
    return text;
}

StreetKind streetKindOf(QStringView word)
{
    // Every word of the table begins with one of these letters.
    if (word.isEmpty() || !isOneOf(word.left(1), {u"у", u"п", u"б", u"ш", u"т", u"н"}))
        return StreetKind::None;
    if (isOneOf(word, {u"ул", u"улица"}))
        return StreetKind::Street;
    if (isOneOf(word, {u"пер", u"переулок"}))
        return StreetKind::Lane;
    if (isOneOf(word, {u"пр", u"просп", u"проспект", u"пр-т", u"пр-кт"}))
        return StreetKind::Avenue;
    if (isOneOf(word, {u"б-р", u"бул", u"бульв", u"бульвар"}))
        return StreetKind::Boulevard;
    if (isOneOf(word, {u"пл", u"площадь"}))
        return StreetKind::Square;
    if (isOneOf(word, {u"ш", u"шоссе"}))
        return StreetKind::Highway;
    if (isOneOf(word, {u"проезд", u"пр-д"}))
        return StreetKind::Passage;
    if (isOneOf(word, {u"туп", u"тупик"}))
        return StreetKind::DeadEnd;
    if (isOneOf(word, {u"наб", u"набережная"}))
        return StreetKind::Embankment;
    return StreetKind::None;
}

HouseMark houseMarkOf(QStringView word)
{
    if (word.isEmpty() || !isOneOf(word.left(1), {u"д", u"к", u"с", u"о", u"п", u"э"}))
        return HouseMark::None;
    if (isOneOf(word, {u"д", u"дом"}))
        return HouseMark::House;
    if (isOneOf(word, {u"к", u"корп", u"корпус"}))
        return HouseMark::Corps;
    if (isOneOf(word, {u"стр", u"строение"}))
        return HouseMark::Building;
    if (isOneOf(word, {u"кв", u"квартира"}))
        return HouseMark::Flat;
    if (isOneOf(word, {u"оф", u"офис"}))
        return HouseMark::Office;
    if (isOneOf(word, {u"под", u"подъезд"}))
        return HouseMark::Entrance;
    if (isOneOf(word, {u"эт", u"этаж"}))
        return HouseMark::Floor;
    return HouseMark::None;
}

bool isMarkValue(QStringView word)
{
    return !word.isEmpty() && isDigit(word[0]);
}

HouseMark gluedMark(QStringView word, QStringView& value)
{
    const qsizetype letters = lettersAt(word);
    if (letters == 0 || !isMarkValue(word.mid(letters)))
        return HouseMark::None;
    const HouseMark mark = houseMarkOf(word.left(letters));
    if (mark != HouseMark::None)
        value = word.mid(letters);
    return mark;
}

HouseNumberWord houseNumberIn(QStringView word)
{
    HouseNumberWord read;
    const qsizetype digits = digitsAt(word);
    if (digits == 0)
        return read;
    qsizetype i = digits;
    const qsizetype n = word.size();
    QString number = word.left(digits).toString();
    // A mark glued to the number before a letter would be taken for one: "38к2".
    const auto rest = [&] { return word.mid(i); };
    QStringView value;
    HouseMark mark = i < n ? gluedMark(rest(), value) : HouseMark::None;
    if (!marksAPart(mark)) {
        mark = HouseMark::None;
        if (i < n && word[i] == u'/') {
            const qsizetype fraction = digitsAt(word.mid(i + 1));
            if (fraction == 0)
                return read;
            number += word.mid(i, fraction + 1);
            i += fraction + 1;
        } else if (i + 1 < n && word[i] == u'-' && isLetter(word[i + 1])) {
            number += word[i + 1];
            i += 2;
        } else if (i < n && isLetter(word[i])) {
            number += word[i];
            ++i;
        }
        if (i < n) {
            mark = gluedMark(rest(), value);
            if (!marksAPart(mark))
                return read;
        }
    }
    read.number = std::move(number);
    read.mark = mark;
    read.value = value;
    read.plain = i == digits && mark == HouseMark::None;
    return read;
}
