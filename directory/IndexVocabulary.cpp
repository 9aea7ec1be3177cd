/*
 * Lists the names table's terms through a temporary fts5vocab table and numbers each word not seen
 * before in base's word index. termsFor() then maps the index's hits back to words by those
 * numbers.
 */
#include "directory/IndexVocabulary.h"

#include "base/AppError.h"
#include "directory/SqliteStatement.h"

#include <sqlite3.h>

void IndexVocabulary::load(sqlite3* db)
{
    if (sqlite3_exec(db, "create virtual table if not exists temp.names_terms using fts5vocab(main, 'names', 'row')",
                     nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw AppError(storeMessage(db));
    SqliteStatement select(db, QStringLiteral("select term from temp.names_terms"));
    while (select.step()) {
        const QString word = QString::fromUtf8(select.utf8At(0));
        // Skipping a word already numbered keeps every earlier number valid across repeated loads.
        if (m_numbers.contains(word))
            continue;
        // A word's number is its position in m_words, which termsFor() relies on when it reads
        // m_words[hit.item].
        const int number = int(m_words.size());
        m_numbers.insert(word, number);
        m_words.push_back(word);
        m_index.add(number, word);
    }
}

std::vector<IndexVocabulary::Term> IndexVocabulary::termsFor(const QString& typed, bool open, int most) const
{
    std::vector<Term> terms;
    for (const WordIndex::Hit& hit : m_index.find({typed}, open, most))
        terms.push_back({m_words[std::size_t(hit.item)], hit.level});
    return terms;
}
