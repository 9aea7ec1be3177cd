/*
 * Reads the search-word table, with the columns group, asks and words, into two maps: the kind
 * that each single word asks for, and the categories of each word or phrase. Rows whose first ask
 * is street or house give address kind words only. Other rows make the group's name and its words
 * category words, and each new single word asks for the row's first kind. categoriesOf then tries
 * every run of up to three consecutive words of a name against the category map.
 */
#include "base/SearchWords.h"

#include "base/AppError.h"
#include "base/FileReading.h"
#include "base/LetterCase.h"
#include "base/TsvTable.h"

#include <algorithm>

namespace {

const QString kTableName = QStringLiteral("words.tsv");

// A category's word may be a few words that stand one after the other in a
// name ("отдел внутренних дел"); names are looked at for runs this long.
constexpr int kLongestPhrase = 3;

// Only these four kinds can be asked for; any other name, "person" among them, makes fromTsv fail.
std::optional<SearchKind> kindNamed(const QString& name)
{
    if (name == QLatin1String("street"))
        return SearchKind::Street;
    if (name == QLatin1String("house"))
        return SearchKind::House;
    if (name == QLatin1String("organisation"))
        return SearchKind::Organisation;
    if (name == QLatin1String("landmark"))
        return SearchKind::Landmark;
    return std::nullopt;
}

// A word or phrase of the table as names are compared: folded, one space
// between its words.
QString foldedPhrase(const QString& text)
{
    return foldedForSearch(text).simplified();
}

} // namespace

SearchWords SearchWords::fromTsv(const QByteArray& utf8)
{
    const TsvTable table = parseTsv(utf8, kTableName, {QStringLiteral("group"), QStringLiteral("asks"), QStringLiteral("words")});
    SearchWords words;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        // fail always throws, so nothing after a failed check runs; the message names the table's
        // line for the row.
        const auto fail = [&](const QString& what) {
            throw AppError(QStringLiteral("%1, line %2: %3").arg(kTableName).arg(table.lineOf(row)).arg(what));
        };
        const QString group = foldedPhrase(table.rows[row][0]);
        if (group.isEmpty())
            fail(QStringLiteral("a group without a name"));
        const QStringList asks = table.rows[row][1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (asks.isEmpty())
            fail(QStringLiteral("group \"%1\" asks for nothing").arg(group));
        std::optional<SearchKind> first;
        for (const QString& ask : asks) {
            const std::optional<SearchKind> kind = kindNamed(ask);
            if (!kind)
                fail(QStringLiteral("\"%1\" is not a kind (street, house, organisation, landmark)").arg(ask));
            if (!first)
                first = kind;
        }
        // The first ask decides the row: street or house makes it an address row, which may ask
        // for nothing else.
        const bool addressWords = *first == SearchKind::Street || *first == SearchKind::House;
        if (addressWords && asks.size() > 1)
            fail(QStringLiteral("an address's kind words ask for one kind"));
        // Members are split at commas, so a trailing comma ("a,b,") leaves an empty member, and
        // the row fails.
        QStringList members = table.rows[row][2].split(QLatin1Char(','));
        // Outside address rows the group's own name is also a member, so a name containing it
        // finds the category.
        if (!addressWords)
            members.prepend(group);
        for (const QString& member : members) {
            const QString word = foldedPhrase(member);
            if (word.isEmpty())
                fail(QStringLiteral("an empty word in group \"%1\"").arg(group));
            if (addressWords) {
                if (word.contains(QLatin1Char(' ')))
                    fail(QStringLiteral("\"%1\": a kind word is one word").arg(word));
                // Refused where the word is already a street kind word or has the house kind;
                // m_kinds.value gives Street for an absent word, which passes.
                if (words.m_streetKindWords.contains(word) || words.m_kinds.value(word) == SearchKind::House)
                    fail(QStringLiteral("\"%1\" is a kind word already").arg(word));
                words.m_kinds.insert(word, *first);
                if (*first == SearchKind::Street)
                    words.m_streetKindWords.insert(word, true);
                continue;
            }
            // Three spaces mean four words, past kLongestPhrase: "отдел внутренних дел" passes,
            // and a four-word phrase fails.
            if (word.count(QLatin1Char(' ')) >= kLongestPhrase)
                fail(QStringLiteral("\"%1\": more than %2 words").arg(word).arg(kLongestPhrase));
            // A word of two categories asks for the kind of the first.
            if (!word.contains(QLatin1Char(' ')) && !words.m_kinds.contains(word))
                words.m_kinds.insert(word, *first);
            // operator[] starts an empty list for a new word; the group is added at most once, so
            // a word repeated in a row keeps one entry.
            std::vector<QString>& categories = words.m_categoryOfWord[word];
            if (std::find(categories.begin(), categories.end(), group) == categories.end())
                categories.push_back(group);
        }
    }
    return words;
}

SearchWords SearchWords::load()
{
    return fromTsv(readFileBytes(QStringLiteral(":/data/search/words.tsv")));
}

std::optional<SearchKind> SearchWords::kindOf(const QString& folded) const
{
    const auto found = m_kinds.constFind(folded);
    if (found == m_kinds.cend())
        return std::nullopt;
    return *found;
}

bool SearchWords::isStreetKindWord(const QString& folded) const
{
    return m_streetKindWords.contains(folded);
}

std::vector<QString> SearchWords::categoriesOf(const std::vector<QString>& foldedWords) const
{
    std::vector<QString> found;
    const int n = int(foldedWords.size());
    // For the words a b c d it looks up a, "a b", "a b c", then b, "b c", "b c d", then c, "c d",
    // then d. Each category is returned once, in the order it is first found.
    for (int first = 0; first < n; ++first) {
        QString phrase;
        for (int length = 1; length <= kLongestPhrase && first + length <= n; ++length) {
            if (length > 1)
                phrase += QLatin1Char(' ');
            phrase += foldedWords[std::size_t(first + length - 1)];
            const auto categories = m_categoryOfWord.constFind(phrase);
            if (categories == m_categoryOfWord.cend())
                continue;
            for (const QString& category : *categories) {
                if (std::find(found.begin(), found.end(), category) == found.end())
                    found.push_back(category);
            }
        }
    }
    return found;
}
