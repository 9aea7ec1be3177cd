#include "directory/PersonSearch.h"

#include "base/HitAddress.h"
#include "base/LetterCase.h"
#include "base/Romaniser.h"
#include "base/TypedQuery.h"
#include "directory/IndexVocabulary.h"
#include "directory/PersonMatch.h"
#include "directory/PhoneNumbers.h"
#include "directory/SqliteStatement.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The index's words a typed word may stand for, at most, where the index
// cannot match it itself (a part inside, a typo, a romanised form).
constexpr int kMostTermsOfWord = 64;
// The records a number typed beside a name proposes, at most, before the
// name decides.
constexpr int kMostByNumber = 256;

const MatchLevel kStages[] = {MatchLevel::Exact, MatchLevel::Prefix, MatchLevel::Substring, MatchLevel::Corrected};

// A word as FTS5 is given it: our own folded letters and digits, one token,
// quoted as an FTS5 string, so that nothing typed is read as the query
// language ("AND", "*", quotes, brackets).
QString quoted(const QString& word)
{
    QString text;
    text.reserve(word.size() + 3);
    text += QLatin1Char('"');
    for (const QChar c : word) {
        if (c.isLetterOrNumber())
            text += c;
    }
    if (text.size() == 1)
        return QString();
    text += QLatin1Char('"');
    return text;
}

bool isCyrillic(const QString& word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4FF; });
}

QByteArray asciiDigits(const QString& digits)
{
    QByteArray out;
    for (const QChar c : digits) {
        if (c.isDigit())
            out += char('0' + c.digitValue());
    }
    return out;
}

// One typed word and what the index's words say of it.
struct TypedWord {
    QString word;
    QString quotedWord;
    bool open = false;
    bool termsRead = false;
    std::vector<IndexVocabulary::Term> terms;
};

} // namespace

struct PersonSearch::Data {
    QString path;
    TownTables* town = nullptr;
    DirectoryIndex::Progress progress;
    std::unique_ptr<DirectoryIndex> index;
    std::unique_ptr<Romaniser> romaniser;
    IndexVocabulary vocabulary;
    bool vocabularyRead = false;
    quint64 vocabularyGeneration = 0;
    PhoneNumbers phones;
    bool phonesRead = false;
    quint64 phonesGeneration = 0;
    // The statements of every search, prepared once on the index's connection.
    sqlite3* preparedOn = nullptr;
    std::unique_ptr<SqliteStatement> matchNames;
    std::unique_ptr<SqliteStatement> readRecord;

    sqlite3* db() const { return index->handle(); }

    SqliteStatement& prepared(std::unique_ptr<SqliteStatement>& statement, const char* sql)
    {
        if (preparedOn != db()) {
            matchNames.reset();
            readRecord.reset();
            preparedOn = db();
        }
        if (!statement)
            statement = std::make_unique<SqliteStatement>(db(), QString::fromUtf8(sql));
        return *statement;
    }

    IndexVocabulary& words()
    {
        if (!vocabularyRead || vocabularyGeneration != index->generation()) {
            vocabulary.load(db());
            vocabularyRead = true;
            vocabularyGeneration = index->generation();
        }
        return vocabulary;
    }

    PhoneNumbers& numbers()
    {
        if (!phonesRead || phonesGeneration != index->generation()) {
            phones.load(db());
            phonesRead = true;
            phonesGeneration = index->generation();
        }
        return phones;
    }

    // The alternatives of a typed word at a stage: itself (and, past the
    // whole word, its beginning), and the index's words it matches at that
    // level or better that those do not cover.
    QString alternatives(TypedWord& typed, MatchLevel stage)
    {
        QStringList parts{stage == MatchLevel::Exact ? typed.quotedWord : typed.quotedWord + QLatin1Char('*')};
        if (stage >= MatchLevel::Substring || !isCyrillic(typed.word)) {
            if (!typed.termsRead) {
                typed.terms = words().termsFor(typed.word, typed.open, kMostTermsOfWord);
                typed.termsRead = true;
            }
            for (const IndexVocabulary::Term& term : typed.terms) {
                const bool covered = term.word == typed.word
                    || (stage >= MatchLevel::Prefix && term.word.startsWith(typed.word));
                const QString quotedTerm = quoted(term.word);
                if (term.level <= stage && !covered && !quotedTerm.isEmpty())
                    parts << quotedTerm;
            }
        }
        if (parts.size() == 1)
            return parts.front();
        return QLatin1Char('(') + parts.join(QLatin1String(" OR ")) + QLatin1Char(')');
    }

    // The row ids whose names hold every typed word, best stage first, in
    // the index's order within a stage; at most `most`.
    std::vector<qint64> byName(const TypedQuery& query, int most)
    {
        std::vector<TypedWord> typed;
        for (std::size_t i = 0; i < query.words.size(); ++i) {
            const QString quotedWord = quoted(query.words[i]);
            if (quotedWord.isEmpty())
                continue;
            const bool open = query.lastWordOpen && query.numbers.empty() && i + 1 == query.words.size();
            typed.push_back({query.words[i], quotedWord, open, false, {}});
        }
        std::vector<qint64> ids;
        if (typed.empty())
            return ids;
        std::unordered_set<qint64> found;
        SqliteStatement& match = prepared(matchNames, "select rowid from main.names where names match ?1 limit ?2");
        QString previous;
        for (const MatchLevel stage : kStages) {
            QStringList all;
            for (TypedWord& word : typed)
                all << alternatives(word, stage);
            const QString expression = all.join(QLatin1String(" AND "));
            if (expression == previous)
                continue;
            previous = expression;
            // A stage finds the records of the stages before it as well.
            match.bind({expression, qint64(found.size()) + most - qint64(ids.size())});
            while (int(ids.size()) < most && match.step()) {
                const qint64 id = match.int64At(0);
                if (found.insert(id).second)
                    ids.push_back(id);
            }
            match.reset();
            if (int(ids.size()) >= most)
                break;
        }
        return ids;
    }

    // The records a phone number typed beside the name proposes.
    std::vector<qint64> byNumbersBeside(const TypedQuery& query)
    {
        std::vector<qint64> ids;
        for (const QString& number : query.numbers) {
            const QByteArray digits = asciiDigits(number);
            if (digits.size() >= 3) {
                for (const qint64 id : numbers().beginningWith(digits, kMostByNumber))
                    ids.push_back(id);
            }
        }
        return ids;
    }

    // The row ids whose phone numbers are the digits typed, begin or end
    // with them; best first, at most `most`.
    std::vector<qint64> byPhone(const QByteArray& digits, int most)
    {
        std::vector<qint64> ids;
        std::unordered_set<qint64> found;
        const auto take = [&](const std::vector<qint64>& more) {
            for (const qint64 id : more) {
                if (int(ids.size()) < most && found.insert(id).second)
                    ids.push_back(id);
            }
        };
        PhoneNumbers& phoneNumbers = numbers();
        const QByteArray town = digits.right(kTownNumberDigits);
        take(phoneNumbers.exactly(digits, most));
        if (digits.size() > kTownNumberDigits) {
            take(phoneNumbers.exactly(town, most));
            take(phoneNumbers.endingWith(town, most));
        }
        take(phoneNumbers.beginningWith(digits, most));
        if (digits.size() >= 3)
            take(phoneNumbers.endingWith(digits, most));
        return ids;
    }
};

PersonSearch::PersonSearch(QString directoryPath, DirectoryIndex::Progress progress, TownTables* town)
    : d(std::make_unique<Data>())
{
    d->path = std::move(directoryPath);
    d->progress = std::move(progress);
    d->town = town;
}

PersonSearch::~PersonSearch() = default;

QString PersonSearch::name() const
{
    return QStringLiteral("справочник");
}

std::vector<SearchHit> PersonSearch::search(const TypedQuery& query, int most)
{
    std::vector<SearchHit> hits;
    const QByteArray digits = asciiDigits(query.digits);
    const bool byPhone = query.words.empty();
    if (most <= 0 || (byPhone && digits.isEmpty()))
        return hits;
    if (!d->index)
        d->index = std::make_unique<DirectoryIndex>(d->path, d->progress);
    if (!d->romaniser)
        d->romaniser = std::make_unique<Romaniser>();
    d->index->refresh();

    // The index and the records read at one state of both files.
    ReadTransaction snapshot(d->db());
    std::vector<qint64> ids;
    if (byPhone) {
        ids = d->byPhone(digits, most);
    } else {
        ids = d->byNumbersBeside(query);
        for (const qint64 id : d->byName(query, most)) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
    }

    SqliteStatement& record = d->prepared(d->readRecord, "select fio, tel, adr from src.prdata where rowid = ?1");
    for (const qint64 id : ids) {
        record.bindInt64(1, id);
        const bool stored = record.step(); // not where deleted since the index read it
        const QString fio = stored ? record.textAt(0).trimmed() : QString();
        const QString tel = stored ? record.textAt(1).trimmed() : QString();
        const QString adr = stored ? record.textAt(2).trimmed() : QString();
        record.reset();
        if (!stored)
            continue;
        const PersonMatch match = byPhone ? matchPhone(digits, tel) : matchName(query, fio, tel, *d->romaniser);
        if (match.level == MatchLevel::None)
            continue;
        SearchHit hit;
        hit.kind = SearchKind::Person;
        hit.level = query.corrected ? MatchLevel::Corrected : match.level;
        hit.cost = match.cost;
        hit.title = fio.isEmpty() ? tel : tel.isEmpty() ? fio : fio + QStringLiteral(", ") + tel;
        hit.where = adr;
        hit.address = adr;
        hit.key = QString::number(id);
        hit.readAs = query.corrected ? query.text : QString();
        if (d->town)
            writeHitAddress(hit, *d->town);
        hit.order = foldedForSearch(fio) + QLatin1Char(' ') + QString::number(id).rightJustified(20, QLatin1Char('0'));
        hits.push_back(std::move(hit));
    }
    std::sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        if (a.level != b.level)
            return a.level < b.level;
        if (a.cost != b.cost)
            return a.cost < b.cost;
        return a.order < b.order;
    });
    if (int(hits.size()) > most)
        hits.resize(std::size_t(most));
    return hits;
}
