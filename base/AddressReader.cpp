#include "base/AddressReader.h"

#include "base/HouseTable.h"
#include "base/LetterCase.h"
#include "base/StreetCatalogue.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

// More words than any address needs before its house number.
constexpr int kMostWords = 16;

bool wordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// The words of a folded text: runs of letters and digits, a "/" or "-" between
// two of them belonging to the run.
struct Words {
    std::array<QStringView, kMostWords> at;
    int count = 0;

    explicit Words(QStringView text)
    {
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n && count < kMostWords) {
            while (i < n && !wordCharacter(text[i]))
                ++i;
            const qsizetype start = i;
            while (i < n
                   && (wordCharacter(text[i])
                       || ((text[i] == u'/' || text[i] == u'-') && i > start && i + 1 < n
                           && wordCharacter(text[i + 1]))))
                ++i;
            if (i > start)
                at[std::size_t(count++)] = text.mid(start, i - start);
        }
    }

    QStringView operator[](int i) const { return i < count ? at[std::size_t(i)] : QStringView(); }
};

bool isOneOf(QStringView word, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* w : words) {
        if (word == QStringView(w))
            return true;
    }
    return false;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(QChar c)
{
    return c >= u'а' && c <= u'я';
}

// The house number as the house table writes it, read from its word and, for a
// letter after a space, the next word; empty when the word is no house number.
QString houseNumber(QStringView word, QStringView next)
{
    qsizetype i = 0;
    const qsizetype n = word.size();
    if (n == 0 || word[0] == u'0')
        return {};
    while (i < n && isDigit(word[i]))
        ++i;
    if (i == 0)
        return {};
    QString number = word.left(i).toString();
    if (i < n && word[i] == u'-')
        ++i;
    if (i < n && isLetter(word[i])) {
        number += word[i];
        ++i;
    } else if (i < n && word[i] == u'/') {
        const qsizetype start = ++i;
        while (i < n && isDigit(word[i]))
            ++i;
        if (i == start || word[start] == u'0')
            return {};
        number += word.mid(start - 1, i - start + 1);
    } else if (i == n && next.size() == 1 && isLetter(next[0])) {
        number += next[0];
    }
    return i == n ? number : QString();
}

} // namespace

AddressReader::AddressReader(const StreetCatalogue& streets, const HouseTable& houses)
    : m_houses(houses)
{
    for (const StreetRow& row : streets.rows()) {
        const QString name = foldedForSearch(row.name);
        const Words words(name);
        if (words.count == 0)
            continue;
        Name entry;
        entry.row = &row;
        for (int i = 0; i < words.count; ++i)
            entry.words.push_back(words[i].toString());
        m_names[entry.words.front()].push_back(std::move(entry));
    }
    for (std::vector<Name>& names : m_names) {
        std::stable_sort(names.begin(), names.end(),
                         [](const Name& a, const Name& b) { return a.words.size() > b.words.size(); });
    }
}

AddressReading AddressReader::read(const QString& address) const
{
    const QString text = foldedForSearch(address);
    const Words words(text);
    int i = 0;
    if (isOneOf(words[i], {u"г", u"город"}) && words[i + 1] == u"тальвинск")
        i += 2;
    else if (words[i] == u"тальвинск")
        i += 1;
    if (isOneOf(words[i], {u"ул", u"улица", u"пер", u"переулок", u"пр", u"просп", u"проспект", u"пр-т"}))
        ++i;

    AddressReading reading;
    const auto candidates = m_names.constFind(words[i].toString());
    if (candidates == m_names.constEnd())
        return reading;
    for (const Name& name : *candidates) {
        bool fits = true;
        for (std::size_t k = 0; k < name.words.size() && fits; ++k)
            fits = words[i + int(k)] == name.words[k];
        if (fits) {
            reading.street = name.row;
            i += int(name.words.size());
            break;
        }
    }
    if (!reading.street)
        return reading;

    reading.found = AddressFound::Street;
    if (isOneOf(words[i], {u"д", u"дом"}))
        ++i;
    const QString number = houseNumber(words[i], words[i + 1]);
    if (number.isEmpty())
        return reading;
    reading.house = m_houses.find(reading.street->street, number);
    if (reading.house)
        reading.found = AddressFound::House;
    return reading;
}
