/*
 * Turns the postal tree into search rows and answers queries over them through NamedHits. On the
 * first search the tree is read, and each node's text is split by nameAndIndex into a name and a
 * six-digit index. Every name is rewritten by postalPlaceName into mixed case. Only nodes that
 * carry an index become rows, each titled with its readable name and index, with the readable
 * names of its ancestors as where-field. The rows are kept in m_places, so later searches only run
 * find on them.
 */
#include "reference/PostalSearch.h"

#include "reference/PostalTree.h"

#include <QSet>
#include <QStringList>

#include <utility>

namespace {

// The words of the tree's names that are written in small letters.
const QSet<QString>& smallWords()
{
    // Built once, on the first call; the words are in small letters because postalPlaceName lowers
    // the whole name before looking a word up.
    static const QSet<QString> words{
        QStringLiteral("район"),    QStringLiteral("область"),    QStringLiteral("край"),
        QStringLiteral("республика"), QStringLiteral("автономный"), QStringLiteral("автономная"),
        QStringLiteral("округ"),    QStringLiteral("им"),         QStringLiteral("на"),
        QStringLiteral("совхоза"),  QStringLiteral("колхоза"),    QStringLiteral("отделения"),
        QStringLiteral("станции"),  QStringLiteral("усадьбы")};
    return words;
}

// A node's text is "NAME - 385200" where the node is a postal index; its
// name and its index (empty where it has none).
std::pair<QStringView, QStringView> nameAndIndex(QStringView text)
{
    constexpr qsizetype kDigits = 6;
    // For "АДЫГЕЙСК - 385200" (17 characters) at is 17 - 6 - 3 = 8, mid(8, 3) is " - " and the
    // index is the last six characters; a text shorter than nine characters gives a negative at
    // and stays a plain name.
    const qsizetype at = text.size() - kDigits - 3;
    if (at < 0 || text.mid(at, 3) != u" - ")
        return {text, {}};
    const QStringView index = text.mid(at + 3);
    // A separator followed by anything but six digits leaves the whole text as the name, with an
    // empty index.
    for (const QChar c : index) {
        if (c < u'0' || c > u'9')
            return {text, {}};
    }
    return {text.left(at), index};
}

} // namespace

QString postalPlaceName(QStringView capitals)
{
    // Everything is lowered first; the loop then raises only the first letter of each word it does
    // not keep small.
    QString name = capitals.toString().toLower();
    bool first = true;
    for (qsizetype i = 0; i < name.size();) {
        if (!name[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < name.size() && name[end].isLetter())
            ++end;
        const QChar before = i > 0 ? name[i - 1] : QChar();
        // A word right after a digit, or after a digit and a hyphen, is an ending: "1-ГО" becomes
        // "1-го"; the i > 1 test keeps name[i - 2] inside the string.
        const bool ending = before.isDigit() || (before == u'-' && i > 1 && name[i - 2].isDigit());
        // "КАМЕНЬ-НА-ОБИ": "камень" is the first word and is raised, "на" is in smallWords and
        // stays small, "оби" becomes "Оби", giving "Камень-на-Оби".
        const bool small = ending
            || (!first && (before == u'/' || end - i == 1 || smallWords().contains(name.mid(i, end - i))));
        if (!small)
            name[i] = name[i].toUpper();
        first = false;
        i = end;
    }
    return name;
}

PostalSearch::PostalSearch() = default;

PostalSearch::PostalSearch(QByteArray outline) : m_outline(std::move(outline)) {}

PostalSearch::~PostalSearch() = default;

QString PostalSearch::name() const
{
    return QStringLiteral("почтовые индексы");
}

std::vector<SearchHit> PostalSearch::search(const TypedQuery& query, int most)
{
    // Built only while m_places is empty; should building throw, m_places stays empty and the next
    // search tries again.
    if (!m_places) {
        // m_outline holds a value only when the QByteArray constructor was used.
        const PostalTree tree = m_outline ? PostalTree::fromOutline(*m_outline) : PostalTree::fromResource();
        // The names of the places above a node, as read so far: a node's
        // parent comes before it.
        std::vector<QString> readable(std::size_t(tree.size()));
        std::vector<NamedHits::Row> rows;
        for (int node = 0; node < tree.size(); ++node) {
            // Nodes go in display order, where a parent precedes its children, so readable[up] is
            // always filled before the path loop below reads it.
            const auto [name, index] = nameAndIndex(tree.text(node));
            readable[std::size_t(node)] = postalPlaceName(name);
            if (index.isEmpty())
                continue;
            NamedHits::Row row;
            row.hit.kind = SearchKind::Postal;
            // The title uses the readable name, while row.name keeps the capitalised one and key
            // is the node's position as a decimal string.
            row.hit.title = readable[std::size_t(node)] + QStringLiteral(", ") + index.toString();
            QStringList path;
            // Prepending while climbing puts the top-level name first, e.g. "Адыгея республика,
            // ...".
            for (int up = tree.parent(node); up != PostalTree::kNoNode; up = tree.parent(up))
                path.prepend(readable[std::size_t(up)]);
            row.hit.where = path.join(QStringLiteral(", "));
            row.hit.key = QString::number(node);
            row.name = name.toString();
            row.number = index.toString();
            rows.push_back(std::move(row));
        }
        m_places.emplace(std::move(rows));
    }
    return m_places->find(query, most);
}
