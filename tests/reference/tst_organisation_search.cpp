// The organisations of bussines.db as the search box finds them: by the
// name's words (beginning, typo, Latin spelling, the other layout) and the
// categories of the name and the description; each at its "Адрес:" line.

#include "ReferenceFixtures.h"

#include "base/AddressReader.h"
#include "base/AppError.h"
#include "base/HouseTable.h"
#include "base/SearchWords.h"
#include "base/StreetCatalogue.h"
#include "base/TypedQuery.h"
#include "reference/OrganisationSearch.h"
#include "tests/support/SourceHits.h"

#include <QtTest>

// Searches a copy of bussines.db, and builds small databases in the same temporary folder for the
// address and error cases.
class TestOrganisationSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ReferenceFixtures::copyAppData(QStringLiteral("bussines.db"), m_dir.path()));
        m_words = SearchWords::load();
    }

    void firstHit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<MatchLevel>("level");
        QTest::addColumn<QString>("readAs");

        QTest::newRow("name") << "Прокуратура" << "Прокуратура" << MatchLevel::Exact << "";
        QTest::newRow("two words") << "налоговая инспекция" << "Налоговая инспекция" << MatchLevel::Exact << "";
        QTest::newRow("a word's beginning") << "прокур" << "Прокуратура" << MatchLevel::Prefix << "";
        QTest::newRow("hospital") << "больница" << "Больница" << MatchLevel::Exact << "";
        QTest::newRow("pharmacy, by the description") << "аптека" << "Аптеки" << MatchLevel::Exact << "";
        QTest::newRow("post office") << "почта" << "Почта" << MatchLevel::Exact << "";
        QTest::newRow("station") << "вокзал" << "Автовокзал" << MatchLevel::Exact << "";
        QTest::newRow("typo") << "Прокуротура" << "Прокуратура" << MatchLevel::Corrected << "";
        QTest::newRow("Latin spelling") << "prokuratura" << "Прокуратура" << MatchLevel::Exact << "";
        QTest::newRow("Latin layout") << "Ghjrehfnehf" << "Прокуратура" << MatchLevel::Corrected << "Прокуратура";
    }

    void firstHit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(MatchLevel, level);
        QFETCH(QString, readAs);
        // Each data row gets a new search on the copy.
        OrganisationSearch search(bussines());
        const std::vector<SearchHit> hits = sourceHits(search, typed, m_words);
        QVERIFY2(!hits.empty(), qPrintable(typed));
        QCOMPARE(hits.front().title, title);
        QCOMPARE(hits.front().key, title);
        QCOMPARE(hits.front().level, level);
        QCOMPARE(hits.front().readAs, readAs);
        QCOMPARE(hits.front().kind, SearchKind::Organisation);
    }

    // Every organisation of the table is found by its name, at an address
    // the one address reader reads as a house of the town.
    void everyOrganisationIsFoundAtItsHouse()
    {
        const StreetCatalogue catalogue = StreetCatalogue::load();
        const HouseTable houses = HouseTable::load();
        const AddressReader reader(catalogue, houses);
        // The names come straight from the table, so each one is searched exactly as it is stored.
        const QStringList names =
            ReferenceFixtures::queryColumn(bussines(), QStringLiteral("select name from bussines"));
        QVERIFY(!names.isEmpty());
        OrganisationSearch search(bussines());
        for (const QString& name : names) {
            // Other names can share a name's words, so the test looks for the hit whose key is the
            // name anywhere in the answer, not only at its front. That hit must be Exact, its
            // where must be its address, and the shared AddressReader must read that address as a
            // house.
            const std::vector<SearchHit> hits = sourceHits(search, name, m_words, 40);
            const auto own =
                std::find_if(hits.begin(), hits.end(), [&](const SearchHit& hit) { return hit.key == name; });
            QVERIFY2(own != hits.end(), qPrintable(name));
            QCOMPARE(own->level, MatchLevel::Exact);
            QCOMPARE(own->where, own->address);
            QVERIFY2(reader.read(own->address).found == AddressFound::House, qPrintable(own->address));
        }
    }

    // An organisation without an "Адрес:" line is found all the same, with
    // no address; one with its line in the middle of the description has it.
    void organisationWithoutAddressIsFound()
    {
        const QString path = m_dir.filePath(QStringLiteral("without-address.db"));
        // The first row has no "Адрес:" line. The second has blanks around its name and an
        // indented, blank-padded address line in the middle of its description. Both must be found
        // for "склад": Склад as Exact, with empty address and where; then Складская база as
        // Prefix, with its title and address trimmed.
        ReferenceFixtures::makeDatabase(
            path, {QStringLiteral("create table bussines (name TEXT, Info TEXT)"),
                   QStringLiteral("insert into bussines values ('Склад', 'Склад стройматериалов\nтел. 2-00-01')"),
                   QStringLiteral("insert into bussines values (' Складская база ', "
                                  "'База\n  Адрес: ул. Мира, 3  \nтел. 2-00-02')")});
        OrganisationSearch search(path);
        const std::vector<SearchHit> hits = sourceHits(search, QStringLiteral("склад"), m_words);
        QCOMPARE(hits.size(), std::size_t(2));
        QCOMPARE(hits[0].title, QStringLiteral("Склад"));
        QCOMPARE(hits[0].level, MatchLevel::Exact);
        QVERIFY(hits[0].address.isEmpty());
        QVERIFY(hits[0].where.isEmpty());
        QCOMPARE(hits[1].title, QStringLiteral("Складская база"));
        QCOMPARE(hits[1].level, MatchLevel::Prefix);
        QCOMPARE(hits[1].address, QStringLiteral("ул. Мира, 3"));
    }

    // The rows are a missing file, a text file that is not a database, and a database holding only
    // the gorod table, with no bussines table.
    void unreadableTableIsAnError_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("missing") << "missing.db" << QByteArray() << QStringList{};
        QTest::newRow("not a table file") << "text.db" << QByteArray("## Почта\nАдрес: ул. Мира, 1\n") << QStringList{};
        QTest::newRow("without the table") << "other.db" << QByteArray()
                                           << QStringList{"create table gorod (Name TEXT, Kod TEXT, Id TEXT)"};
    }

    // Each case builds its own OrganisationSearch through the factory and asks it for a reading of
    // "почта".
    void unreadableTableIsAnError()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, statements);
        const QString path = m_dir.filePath(fileName);
        ReferenceFixtures::verifyUnreadableTable(
            path, contents, statements, [&path] { return std::make_unique<OrganisationSearch>(path); },
            readTyped(QStringLiteral("почта"), m_words).front());
    }

private:
    // Path of the copy that initTestCase makes.
    QString bussines() const { return m_dir.filePath(QStringLiteral("bussines.db")); }

    QTemporaryDir m_dir;
    SearchWords m_words;
};

QTEST_GUILESS_MAIN(TestOrganisationSearch)
#include "tst_organisation_search.moc"
