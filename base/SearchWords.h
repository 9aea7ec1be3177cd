#pragma once

#include "base/SearchHit.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The words the search knows besides names (data/search/words.tsv): the kind
// words of streets ("ул.", "улица", "ulitsa", "просп.") and the categories a
// person types for landmarks and organisations ("больница", "аптека",
// "школа", "почта", "вокзал"), each with the words of names that belong to it
// ("больница": больница, поликлиника, госпиталь, медсанчасть…).
class SearchWords {
public:
    // Throws AppError naming the line of a malformed row.
    static SearchWords fromTsv(const QByteArray& utf8);
    // The table embedded in the program.
    static SearchWords load();

    // The kind a folded word asks for, if it is a kind word or a category.
    std::optional<SearchKind> kindOf(const QString& folded) const;
    // Whether a folded word is a street's kind word (left out of a query's words).
    bool isStreetKindWord(const QString& folded) const;
    // The categories whose words a name's folded words hold: a landmark
    // "Центральная районная больница" gets "больница", so that typing
    // "больница" finds it by that word.
    std::vector<QString> categoriesOf(const std::vector<QString>& foldedWords) const;

private:
    QHash<QString, SearchKind> m_kinds;
    QHash<QString, bool> m_streetKindWords;
    // A word of names → the categories it belongs to.
    QHash<QString, std::vector<QString>> m_categoryOfWord;
};
