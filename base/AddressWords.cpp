#include "base/AddressWords.h"

#include "base/LetterCase.h"

#include <algorithm>
#include <cstddef>

namespace {

// The folded Cyrillic letter each ASCII character is read as: a look-alike
// Latin letter, capital or small, its Cyrillic twin; anything else itself folded.
constexpr std::array<char16_t, 128> kAsciiFolded = [] {
    std::array<char16_t, 128> table{};
    for (char16_t c = 0; c < 128; ++c)
        table[c] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    const char16_t capitals[][2] = {{u'A', u'а'}, {u'B', u'в'}, {u'C', u'с'}, {u'E', u'е'},
                                    {u'H', u'н'}, {u'K', u'к'}, {u'M', u'м'}, {u'O', u'о'},
                                    {u'P', u'р'}, {u'T', u'т'}, {u'X', u'х'}, {u'Y', u'у'}};
    for (const auto& pair : capitals) {
        table[pair[0]] = pair[1];
        table[pair[0] + 32] = pair[1];
    }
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

template <typename Meaning>
struct WordMeaning {
    QStringView word;
    Meaning meaning;
};

// The kind words, folded. The words are compared as views of a known length:
// the reader looks at a few of them for every word it reads.
constexpr WordMeaning<StreetKind> kKindWords[] = {
    {u"ул", StreetKind::Street},         {u"улица", StreetKind::Street},
    {u"пер", StreetKind::Lane},          {u"переулок", StreetKind::Lane},
    {u"пр", StreetKind::Avenue},         {u"просп", StreetKind::Avenue},
    {u"проспект", StreetKind::Avenue},   {u"пр-т", StreetKind::Avenue},
    {u"пр-кт", StreetKind::Avenue},      {u"б-р", StreetKind::Boulevard},
    {u"бул", StreetKind::Boulevard},     {u"бульв", StreetKind::Boulevard},
    {u"бульвар", StreetKind::Boulevard}, {u"пл", StreetKind::Square},
    {u"площадь", StreetKind::Square},    {u"ш", StreetKind::Highway},
    {u"шоссе", StreetKind::Highway},     {u"проезд", StreetKind::Passage},
    {u"пр-д", StreetKind::Passage},      {u"туп", StreetKind::DeadEnd},
    {u"тупик", StreetKind::DeadEnd},     {u"наб", StreetKind::Embankment},
    {u"набережная", StreetKind::Embankment},
};

// The marks of a house's parts, folded.
constexpr WordMeaning<HouseMark> kMarkWords[] = {
    {u"д", HouseMark::House},           {u"дом", HouseMark::House},       {u"к", HouseMark::Corps},
    {u"корп", HouseMark::Corps},        {u"корпус", HouseMark::Corps},    {u"стр", HouseMark::Building},
    {u"строение", HouseMark::Building}, {u"кв", HouseMark::Flat},         {u"квартира", HouseMark::Flat},
    {u"оф", HouseMark::Office},         {u"офис", HouseMark::Office},     {u"под", HouseMark::Entrance},
    {u"подъезд", HouseMark::Entrance},  {u"эт", HouseMark::Floor},        {u"этаж", HouseMark::Floor},
};

// The letters the words of each table begin with: most words of an address
// are no word of a table, and their first letter tells so before the table is
// looked through.
constexpr char16_t kKindInitials[] = u"пубштн";
constexpr char16_t kMarkInitials[] = u"дксопэ";

template <std::size_t Initials>
constexpr bool isInitial(QChar c, const char16_t (&initials)[Initials])
{
    return std::find(initials, initials + Initials - 1, c.unicode()) != initials + Initials - 1;
}

template <typename Meaning, std::size_t N, std::size_t Initials>
constexpr bool initialsCover(const WordMeaning<Meaning> (&table)[N], const char16_t (&initials)[Initials])
{
    return std::all_of(table, table + N, [&](const WordMeaning<Meaning>& entry) {
        return isInitial(entry.word[0], initials);
    });
}
static_assert(initialsCover(kKindWords, kKindInitials));
static_assert(initialsCover(kMarkWords, kMarkInitials));

template <typename Meaning, std::size_t N, std::size_t Initials>
Meaning wordIn(const WordMeaning<Meaning> (&table)[N], const char16_t (&initials)[Initials], QStringView word,
               Meaning none)
{
    if (word.isEmpty() || !isInitial(word[0], initials))
        return none;
    for (const WordMeaning<Meaning>& entry : table) {
        if (entry.word.size() == word.size() && entry.word[0] == word[0] && entry.word == word)
            return entry.meaning;
    }
    return none;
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
    end = std::min(end, count);
    qsizetype size = 0;
    for (int i = first; i < end; ++i)
        size += (*this)[i].size() + 1;
    text.reserve(size);
    for (int i = first; i < end; ++i) {
        if (i > first)
            text += QLatin1Char(' ');
        text += (*this)[i];
    }
    return text;
}

StreetKind streetKindOf(QStringView word)
{
    return wordIn(kKindWords, kKindInitials, word, StreetKind::None);
}

HouseMark houseMarkOf(QStringView word)
{
    return wordIn(kMarkWords, kMarkInitials, word, HouseMark::None);
}

bool isHouseLetter(QStringView word)
{
    return word.size() == 1 && isLetter(word[0]);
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
    // The number is the word's start but for the hyphen before a letter.
    qsizetype length = digits;
    bool hyphen = false;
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
            i += fraction + 1;
            length = i;
        } else if (i + 1 < n && word[i] == u'-' && isLetter(word[i + 1])) {
            i += 2;
            length = i;
            hyphen = true;
        } else if (i < n && isLetter(word[i])) {
            ++i;
            length = i;
        }
        if (i < n) {
            mark = gluedMark(rest(), value);
            if (!marksAPart(mark))
                return read;
        }
    }
    read.number = hyphen ? word.left(digits).toString() + word[length - 1] : word.left(length).toString();
    read.mark = mark;
    read.value = value;
    read.plain = i == digits && mark == HouseMark::None;
    return read;
}
