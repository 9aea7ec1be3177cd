// The city dialling codes of GOROD.DB as the search box finds them: a town by
// its name's words (beginning, typo, Latin spelling, the other layout), a code
// by its digits; each under its region, identified by its row.

#include "ReferenceFixtures.h"

#include "base/AppError.h"
#include "base/SearchWords.h"
#include "base/TypedQuery.h"
#include "reference/DialCodeSearch.h"
#include "tests/support/SourceHits.h"

#include <QtTest>

// Searches a copy of GOROD.DB through the shared m_codes, and builds small databases in the same
// temporary folder for the row-key, reread and error cases.
class TestDialCodeSearch : public QObject {
    Q_OBJECT

private slots:
    // The searches below read the copy in m_dir. The SearchWords loaded here are passed to every
    // reading of typed text.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ReferenceFixtures::copyAppData(QStringLiteral("GOROD.DB"), m_dir.path()));
        m_words = SearchWords::load();
    }

    // Each row gives the typed text, then the first hit's "Name, code" title, its region and its
    // match level. readAs is the text the search says it read instead, and it is empty when the
    // text was taken as typed. "3855" is the first four digits of 38553, so it is only a Prefix.
    // "Барнаулл" has one letter too many and is Corrected. "Fktqcr" is Алейск typed with the Latin
    // layout, so readAs shows "Алейск". The Latin spelling "barnaul" stays Exact with no readAs.
    void firstHit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("where");
        QTest::addColumn<MatchLevel>("level");
        QTest::addColumn<QString>("readAs");

        const QString aleysk = QStringLiteral("Алейск, 38553");
        const QString altai = QStringLiteral("Алтайский край");
        QTest::newRow("name") << "Алейск" << aleysk << altai << MatchLevel::Exact << "";
        QTest::newRow("whole code") << "38553" << aleysk << altai << MatchLevel::Exact << "";
        QTest::newRow("code's beginning") << "3855" << aleysk << altai << MatchLevel::Prefix << "";
        QTest::newRow("name and code") << "москва 499" << "Москва, 499" << "Москва" << MatchLevel::Exact << "";
        QTest::newRow("typo") << "Барнаулл" << "Барнаул, 3852" << altai << MatchLevel::Corrected << "";
        QTest::newRow("Latin spelling") << "barnaul" << "Барнаул, 3852" << altai << MatchLevel::Exact << "";
        QTest::newRow("Latin layout") << "Fktqcr" << aleysk << altai << MatchLevel::Corrected << "Алейск";
    }

    // Only the first hit is checked. A dial code always comes back as kind DialCode with an empty
    // address.
    void firstHit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, where);
        QFETCH(MatchLevel, level);
        QFETCH(QString, readAs);
        const std::vector<SearchHit> hits = sourceHits(*m_codes, typed, m_words);
        QVERIFY2(!hits.empty(), qPrintable(typed));
        QCOMPARE(hits.front().title, title);
        QCOMPARE(hits.front().where, where);
        QCOMPARE(hits.front().level, level);
        QCOMPARE(hits.front().readAs, readAs);
        QCOMPARE(hits.front().kind, SearchKind::DialCode);
        QVERIFY(hits.front().address.isEmpty());
    }

    // The key is the row's id in the file: the codes window finds the row by
    // it. The heading rows are regions, not found themselves.
    void keyIsTheRowOfTheTown()
    {
        const QString path = m_dir.filePath(QStringLiteral("small.db"));
        // Row ids run 1 to 5, and deleting Тверь leaves id 2 unused. Бежецк must therefore come
        // back with key 3, not 2, which proves that keys are row ids and not positions among the
        // surviving rows. Rows with Id '1' are regions, and a town's region is the heading above
        // it.
        ReferenceFixtures::makeDatabase(
            path, {QStringLiteral("create table gorod (Name TEXT, Kod TEXT, Id TEXT)"),
                   QStringLiteral("insert into gorod values ('Тверская область', '482', '1')"),
                   QStringLiteral("insert into gorod values ('Тверь', '4822', '0')"),
                   QStringLiteral("insert into gorod values ('Бежецк', '48231', '0')"),
                   QStringLiteral("insert into gorod values ('Тульская область', '487', '1')"),
                   QStringLiteral("insert into gorod values ('Тула', '4872', '0')"),
                   QStringLiteral("delete from gorod where Name = 'Тверь'")});
        DialCodeSearch search(path);
        QStringList found;
        // "48" starts the codes 482 and 487 too, but those belong to headings. Only the towns
        // 48231 and 4872 count, and both are Prefix matches.
        for (const SearchHit& hit : sourceHits(search, QStringLiteral("48"), m_words))
            found << QStringLiteral("%1 %2 | %3 | %4").arg(hit.key, hit.title, hit.where, levelName(hit.level));
        QCOMPARE(found, (QStringList{"3 Бежецк, 48231 | Тверская область | prefix",
                                     "5 Тула, 4872 | Тульская область | prefix"}));
        // "область" appears only in heading names, and headings are never hits.
        QVERIFY(sourceHits(search, QStringLiteral("область"), m_words).empty());
    }

    // A code the codes window writes is found at the next search: the file is
    // read again once it has changed.
    void aChangedTableIsReadAgain()
    {
        // Builds a one-region table, searches it once, then adds a row through a second
        // makeDatabase call on the same path, which runs only an insert.
        const QString path = m_dir.filePath(QStringLiteral("changed.db"));
        ReferenceFixtures::makeDatabase(
            path, {QStringLiteral("create table gorod (Name TEXT, Kod TEXT, Id TEXT)"),
                   QStringLiteral("insert into gorod values ('Тульская область', '487', '1')"),
                   QStringLiteral("insert into gorod values ('Тула', '4872', '0')")});
        DialCodeSearch search(path);
        QVERIFY(sourceHits(search, QStringLiteral("Алексин"), m_words).empty());
        // Waits 20 ms so that the added row is written some time after the first search.
        QTest::qWait(20);
        ReferenceFixtures::makeDatabase(path, {QStringLiteral("insert into gorod values ('Алексин', '48753', '0')")});
        const std::vector<SearchHit> hits = sourceHits(search, QStringLiteral("Алексин"), m_words);
        QCOMPARE(int(hits.size()), 1);
        QCOMPARE(hits.front().title, QStringLiteral("Алексин, 48753"));
    }

    void answerIsBoundedRankedAndStable_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("most");
        QTest::newRow("a code's first digit") << "3" << 6;
        QTest::newRow("a name's beginning") << "ново" << 4;
        QTest::newRow("a name of several rows") << "москва" << 1;
    }

    // The bounded answer must equal the start of the full answer, key for key, so the bound keeps
    // the best hits and not the first ones met. A new DialCodeSearch on the same file must give
    // the same keys, so the order does not depend on what one instance has already searched.
    void answerIsBoundedRankedAndStable()
    {
        QFETCH(QString, typed);
        QFETCH(int, most);
        const std::vector<TypedQuery> readings = readTyped(typed, m_words);
        QVERIFY(!readings.empty());
        const TypedQuery& reading = readings.front();
        const std::vector<SearchHit> few = m_codes->search(reading, most);
        checkAnswerShape(few, SearchKind::DialCode, most);
        const std::vector<SearchHit> all = m_codes->search(reading, 10000);
        checkAnswerShape(all, SearchKind::DialCode, 10000);
        QVERIFY(int(all.size()) > most);
        for (std::size_t i = 0; i < few.size(); ++i)
            QCOMPARE(few[i].key, all[i].key);
        DialCodeSearch again(gorod());
        const std::vector<SearchHit> fresh = again.search(reading, most);
        QCOMPARE(fresh.size(), few.size());
        for (std::size_t i = 0; i < few.size(); ++i)
            QCOMPARE(fresh[i].key, few[i].key);
    }

    // contents are raw bytes for the file and statements build a database; the missing row gives
    // neither. The last two rows give a database with only the bussines table, and a gorod table
    // without its Id column.
    void unreadableTableIsAnError_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("missing") << "MISSING.DB" << QByteArray() << QStringList{};
        QTest::newRow("not a table file") << "TEXT.DB" << QByteArray("Name\tKod\tId\nАлейск\t38553\t0\n")
                                          << QStringList{};
        QTest::newRow("without the table") << "OTHER.DB" << QByteArray()
                                           << QStringList{"create table bussines (name TEXT, Info TEXT)"};
        QTest::newRow("without a field") << "FIELDS.DB" << QByteArray()
                                         << QStringList{"create table gorod (Name TEXT, Kod TEXT)"};
    }

    // The shared check gets a factory, so each case builds its own DialCodeSearch on the bad file
    // and asks it for a reading of "Алейск".
    void unreadableTableIsAnError()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, statements);
        const QString path = m_dir.filePath(fileName);
        ReferenceFixtures::verifyUnreadableTable(
            path, contents, statements, [&path] { return std::make_unique<DialCodeSearch>(path); },
            readTyped(QStringLiteral("Алейск"), m_words).front());
    }

private:
    // Path of the copy that initTestCase makes.
    QString gorod() const { return m_dir.filePath(QStringLiteral("GOROD.DB")); }

    QTemporaryDir m_dir;
    SearchWords m_words;
    // Constructed together with the test object, before initTestCase has copied GOROD.DB into
    // m_dir.
    std::unique_ptr<DialCodeSearch> m_codes = std::make_unique<DialCodeSearch>(gorod());
};

QTEST_GUILESS_MAIN(TestDialCodeSearch)
#include "tst_dial_code_search.moc"
