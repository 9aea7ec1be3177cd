// The postal indices as the search box finds them: a place by its name's
// words (beginning, typo, Latin spelling, the other layout), an index by its
// digits; listed as a person writes the names, with the path above the place.

#include "base/AppError.h"
#include "base/SearchWords.h"
#include "base/TypedQuery.h"
#include "reference/PostalSearch.h"
#include "tests/support/SourceHits.h"

#include <QtTest>

namespace {
// A small tree; display positions in comments.
const QByteArray kOutline =
    "АЛТАЙСКИЙ КРАЙ\n"            // 0
    "\tАЛЕЙСК - 658130\n"         // 1
    "\tАЛЕЙСКИЙ РАЙОН\n"          // 2
    "\t\tБОРОВСКОЕ - 658115\n"    // 3
    "МОСКВА - 101000\n"           // 4
    "\tЗЕЛЕНОГРАД - 124365\n"     // 5
    "\tКОММУНАРКА РАЙОН\n"        // 6
    "\t\tКОММУНАРКА - 108801\n";  // 7
} // namespace

// m_tree is a PostalSearch built without an outline and shared by the tests. The small-tree cases
// build their own PostalSearch from kOutline.
class TestPostalSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_words = SearchWords::load(); }

    // where lists the names of the path as a person writes them, not in the capitals of the
    // outline. "385 200" has its digits written apart and is still read as the whole index, Exact;
    // "3852" is only a Prefix. "Flsutqcr" is Адыгейск typed with the Latin layout, and is
    // Corrected with that readAs.
    void firstHitInTheTree_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("where");
        QTest::addColumn<MatchLevel>("level");
        QTest::addColumn<QString>("readAs");

        const QString adygeysk = QStringLiteral("Адыгейск, 385200");
        const QString adygea = QStringLiteral("Адыгея республика, Адыгейск");
        QTest::newRow("name") << "Адыгейск" << adygeysk << adygea << MatchLevel::Exact << "";
        QTest::newRow("name's beginning") << "адыгейс" << adygeysk << adygea << MatchLevel::Prefix << "";
        QTest::newRow("whole index") << "385200" << adygeysk << adygea << MatchLevel::Exact << "";
        QTest::newRow("index written apart") << "385 200" << adygeysk << adygea << MatchLevel::Exact << "";
        QTest::newRow("index's beginning") << "3852" << adygeysk << adygea << MatchLevel::Prefix << "";
        QTest::newRow("typo") << "Адыгейкс" << adygeysk << adygea << MatchLevel::Corrected << "";
        QTest::newRow("Latin spelling") << "adygeysk" << adygeysk << adygea << MatchLevel::Exact << "";
        QTest::newRow("Latin layout") << "Flsutqcr" << adygeysk << adygea << MatchLevel::Corrected << "Адыгейск";
        QTest::newRow("name and index") << "Майкоп 385000" << "Майкоп, 385000" << "Адыгея республика, Майкоп"
                                        << MatchLevel::Exact << "";
        QTest::newRow("two words") << "нижний новгород" << "Нижний Новгород, 603000"
                                   << "Нижегородская область, Нижний Новгород" << MatchLevel::Exact << "";
    }

    // Checks only the first hit. A postal hit always has kind Postal and an empty address.
    void firstHitInTheTree()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, where);
        QFETCH(MatchLevel, level);
        QFETCH(QString, readAs);
        const std::vector<SearchHit> hits = sourceHits(m_tree, typed, m_words);
        QVERIFY2(!hits.empty(), qPrintable(typed));
        QCOMPARE(hits.front().title, title);
        QCOMPARE(hits.front().where, where);
        QCOMPARE(hits.front().level, level);
        QCOMPARE(hits.front().readAs, readAs);
        QCOMPARE(hits.front().kind, SearchKind::Postal);
        QVERIFY(hits.front().address.isEmpty());
    }

    // On a small tree: what is found, in what order, under which path and
    // key (the node's display position, which the postal window selects).
    void hitsOfASmallTree_data()
    {
        // Only nodes carrying an index are hits: "алтайский" finds nothing, and "коммунарка" finds
        // the place at position 7 but not the district at 6. Москва at position 4 has an index and
        // is also a parent; found at the top, its where is empty. "6581" starts both 658130 and
        // 658115, so both are Prefix, Алейск first. With "алейск", only a place whose own name
        // matches is kept. "алейск 1080" finds nothing because 1080 starts only Коммунарка's
        // index.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");

        const QString borovskoe = QStringLiteral("3 Боровское, 658115 | Алтайский край, Алейский район | %1");
        const QString aleysk = QStringLiteral("1 Алейск, 658130 | Алтайский край | %1");
        QTest::newRow("nested place") << "боровское" << QStringList{borovskoe.arg("exact")};
        QTest::newRow("under an index") << "зеленоград" << QStringList{"5 Зеленоград, 124365 | Москва | exact"};
        QTest::newRow("top level") << "москва" << QStringList{"4 Москва, 101000 |  | exact"};
        QTest::newRow("a node without index is no hit") << "алтайский" << QStringList{};
        QTest::newRow("digits, by name") << "6581" << QStringList{aleysk.arg("prefix"), borovskoe.arg("prefix")};
        QTest::newRow("words and digits") << "алейск 6581" << QStringList{aleysk.arg("prefix")};
        QTest::newRow("words and a whole index") << "алейск 658130" << QStringList{aleysk.arg("exact")};
        QTest::newRow("digits another index has") << "алейск 1080" << QStringList{};
        QTest::newRow("a district's namesake")
            << "коммунарка" << QStringList{"7 Коммунарка, 108801 | Москва, Коммунарка район | exact"};
    }

    // Each hit becomes one line "key title | where | level" to compare against the data.
    void hitsOfASmallTree()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        PostalSearch search(kOutline);
        QStringList found;
        for (const SearchHit& hit : sourceHits(search, typed, m_words))
            found << QStringLiteral("%1 %2 | %3 | %4").arg(hit.key, hit.title, hit.where, levelName(hit.level));
        QCOMPARE(found, lines);
    }

    // A tree whose outline cannot be read fails when first asked, and again
    // when asked again.
    void unreadableOutlineIsAnError()
    {
        // The outline jumps from depth 0 to depth 2. The second search must throw again, so a
        // failed first read never leaves an empty tree that answers quietly.
        PostalSearch search(QByteArray("АЛТАЙСКИЙ КРАЙ\n\t\tАЛЕЙСК - 658130\n"));
        const TypedQuery reading = readTyped(QStringLiteral("алейск"), m_words).front();
        QVERIFY_THROWS_EXCEPTION(AppError, search.search(reading, 10));
        QVERIFY_THROWS_EXCEPTION(AppError, search.search(reading, 10));
    }

    // The row name is the capitals string. The first word is capitalised and each hyphen-joined
    // part is capitalised, except "на". "РЕСПУБЛИКА", "РАЙОН", "И" and "С/П" become lower case. A
    // letter after "ИМ." with no blank is capitalised. Inside quotes, "2-Я ПЯТИЛЕТКА" becomes "2-я
    // Пятилетка".
    void placeNamesAsWritten_data()
    {
        QTest::addColumn<QString>("capitals");
        QTest::addColumn<QString>("written");
        const auto row = [](const char* capitals, const char* written) {
            QTest::newRow(capitals) << QString::fromUtf8(capitals) << QString::fromUtf8(written);
        };
        row("АДЫГЕЯ РЕСПУБЛИКА", "Адыгея республика");
        row("ГИАГИНСКИЙ РАЙОН", "Гиагинский район");
        row("НИЖНИЙ НОВГОРОД", "Нижний Новгород");
        row("КАЗЕННО-КУЖОРСКИЙ", "Казенно-Кужорский");
        row("КАМЕНЬ-НА-ОБИ", "Камень-на-Оби");
        row("САХА (ЯКУТИЯ) РЕСПУБЛИКА", "Саха (Якутия) республика");
        row("ХАНТЫ-МАНСИЙСКИЙ-ЮГРА АВТОНОМНЫЙ ОКРУГ", "Ханты-Мансийский-Югра автономный округ");
        row("ИМ. АРТЁМА", "Им. Артёма");
        row("ИМ.ВОРОВСКОГО", "Им.Воровского");
        row("СЕРП И МОЛОТ", "Серп и Молот");
        row("ПЕТРОВКА (ПЕТРОВСКОЕ С/П)", "Петровка (Петровское с/п)");
        row("1-ГО ОТДЕЛЕНИЯ СОВХОЗА \"МАСЛОВСКИЙ\"", "1-го отделения совхоза \"Масловский\"");
        row("СОВХОЗА \"2-Я ПЯТИЛЕТКА\"", "Совхоза \"2-я Пятилетка\"");
    }

    void placeNamesAsWritten()
    {
        QFETCH(QString, capitals);
        QFETCH(QString, written);
        QCOMPARE(postalPlaceName(capitals), written);
    }

    // One reading's answer over the whole tree: the kind, the bound, best
    // first; the few kept are the best of all, and the same from a new source.
    void answerIsBoundedRankedAndStable_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("most");
        QTest::newRow("a name of many places") << "октябрьский" << 10;
        QTest::newRow("a name's beginning") << "ново" << 7;
        QTest::newRow("an index's beginning") << "38" << 5;
        QTest::newRow("a name and digits") << "александровка 3" << 3;
    }

    // The bounded answer must match the start of the answer bounded at 100000, key for key. A
    // second default-built PostalSearch must give the same keys for the same reading.
    void answerIsBoundedRankedAndStable()
    {
        QFETCH(QString, typed);
        QFETCH(int, most);
        const std::vector<TypedQuery> readings = readTyped(typed, m_words);
        QVERIFY(!readings.empty());
        const TypedQuery& reading = readings.front();
        const std::vector<SearchHit> few = m_tree.search(reading, most);
        checkAnswerShape(few, SearchKind::Postal, most);
        const std::vector<SearchHit> all = m_tree.search(reading, 100000);
        checkAnswerShape(all, SearchKind::Postal, 100000);
        QVERIFY(int(all.size()) > most);
        for (std::size_t i = 0; i < few.size(); ++i)
            QCOMPARE(few[i].key, all[i].key);
        PostalSearch again;
        const std::vector<SearchHit> fresh = again.search(reading, most);
        QCOMPARE(fresh.size(), few.size());
        for (std::size_t i = 0; i < few.size(); ++i)
            QCOMPARE(fresh[i].key, few[i].key);
    }

private:
    // Built without an outline and shared by every test of the object.
    PostalSearch m_tree;
    SearchWords m_words;
};

QTEST_GUILESS_MAIN(TestPostalSearch)
#include "tst_postal_search.moc"
