// The landmarks as the search box finds them, on the town's own tables: by a
// caption's words, their beginning and inside, a typo, the Latin spelling, the
// other keyboard layout and a category; each at the house the route goes to.

#include "base/AddressReader.h"
#include "base/LandmarkTable.h"
#include "base/SearchWords.h"
#include "base/TownTables.h"
#include "base/TypedQuery.h"
#include "map/LandmarkSearch.h"
#include "tests/support/SourceHits.h"

#include <QtTest>

class TestLandmarkSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_words = SearchWords::load(); }

    void firstHit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<MatchLevel>("level");
        QTest::addColumn<QString>("readAs");

        QTest::newRow("caption") << "Элеватор" << "Элеватор" << MatchLevel::Exact << "";
        QTest::newRow("case and two words") << "азс степная" << "АЗС «Степная»" << MatchLevel::Exact << "";
        QTest::newRow("a word's beginning") << "кино" << "Кинотеатр «Родина»" << MatchLevel::Prefix << "";
        QTest::newRow("inside a word") << "театр" << "Кинотеатр «Родина»" << MatchLevel::Substring << "";
        QTest::newRow("category of the caption") << "больница" << "Больница" << MatchLevel::Exact << "";
        QTest::newRow("category of another form") << "почта" << "Здание Почты" << MatchLevel::Exact << "";
        QTest::newRow("pharmacy") << "аптека" << "Аптека" << MatchLevel::Exact << "";
        QTest::newRow("typo") << "Элеваотр" << "Элеватор" << MatchLevel::Corrected << "";
        QTest::newRow("Latin spelling") << "rodina" << "Кинотеатр «Родина»" << MatchLevel::Exact << "";
        QTest::newRow("Latin layout") << "Fgntrf" << "Аптека" << MatchLevel::Corrected << "Аптека";
    }

    void firstHit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(MatchLevel, level);
        QFETCH(QString, readAs);
        LandmarkSearch search(m_town);
        const std::vector<SearchHit> hits = sourceHits(search, typed, m_words);
        QVERIFY2(!hits.empty(), qPrintable(typed));
        QCOMPARE(hits.front().title, title);
        QCOMPARE(hits.front().level, level);
        QCOMPARE(hits.front().readAs, readAs);
        QCOMPARE(hits.front().kind, SearchKind::Landmark);
    }

    // Every landmark is found by its caption, at an address the one address
    // reader reads as a house, shown where the list says where.
    void everyLandmarkIsFoundAtItsHouse()
    {
        LandmarkSearch search(m_town);
        const AddressReader& reader = m_town.addresses();
        for (const Landmark& landmark : m_town.landmarks().landmarks()) {
            const std::vector<SearchHit> hits = sourceHits(search, landmark.caption, m_words, 40);
            const auto own = std::find_if(hits.begin(), hits.end(),
                                          [&](const SearchHit& hit) { return hit.key == landmark.code; });
            QVERIFY2(own != hits.end(), qPrintable(landmark.caption));
            QCOMPARE(own->title, landmark.caption.trimmed());
            QCOMPARE(own->level, MatchLevel::Exact);
            QCOMPARE(own->where, own->address);
            QVERIFY2(reader.read(own->address).found == AddressFound::House, qPrintable(own->address));
        }
    }

    // Equal matches come in the order of their titles, then their codes:
    // the three landmarks called "Памятник" before the one whose caption
    // only begins with the word.
    void equalMatchesInTitleOrder()
    {
        LandmarkSearch search(m_town);
        const std::vector<SearchHit> hits = sourceHits(search, QStringLiteral("памятник"), m_words);
        QVERIFY(hits.size() >= 4);
        for (std::size_t i = 0; i < 3; ++i)
            QCOMPARE(hits[i].title, QStringLiteral("Памятник"));
        QVERIFY(hits[0].key < hits[1].key && hits[1].key < hits[2].key);
        QVERIFY(hits[3].title.startsWith(QStringLiteral("Памятник ")));
    }

    // One reading's answer: the kind, the bound, best first; the few kept
    // are the best of all, and the same from a new source.
    void answerIsBoundedRankedAndStable_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("most");
        QTest::newRow("many by a letter") << "м" << 3;
        QTest::newRow("a word of several") << "магазин" << 2;
        QTest::newRow("typos and exact ones") << "здание" << 1;
    }

    void answerIsBoundedRankedAndStable()
    {
        QFETCH(QString, typed);
        QFETCH(int, most);
        LandmarkSearch search(m_town);
        LandmarkSearch again(m_town);
        const std::vector<TypedQuery> readings = readTyped(typed, m_words);
        QVERIFY(!readings.empty());
        for (const TypedQuery& reading : readings) {
            const std::vector<SearchHit> few = search.search(reading, most);
            checkAnswerShape(few, SearchKind::Landmark, most);
            const std::vector<SearchHit> all = search.search(reading, 100);
            checkAnswerShape(all, SearchKind::Landmark, 100);
            // As typed, the text finds more than the bound keeps.
            if (&reading == &readings.front())
                QVERIFY2(int(all.size()) > most, qPrintable(reading.text));
            for (std::size_t i = 0; i < few.size(); ++i)
                QCOMPARE(few[i].key, all[i].key);
            const std::vector<SearchHit> fresh = again.search(reading, most);
            QCOMPARE(fresh.size(), few.size());
            for (std::size_t i = 0; i < few.size(); ++i)
                QCOMPARE(fresh[i].key, few[i].key);
        }
    }

    void nothingForTextThatNamesNoLandmark()
    {
        LandmarkSearch search(m_town);
        for (const QString& typed : {QStringLiteral("38"), QStringLiteral("Цезарь")})
            QVERIFY2(sourceHits(search, typed, m_words).empty(), qPrintable(typed));
    }

private:
    TownTables m_town;
    SearchWords m_words;
};

QTEST_GUILESS_MAIN(TestLandmarkSearch)
#include "tst_landmark_search.moc"
