// What the navigator's one search reads a typed text as, on the program's own
// data (the sample phone directory, the enterprises, the landmarks, the postal
// tree, the city codes): the first result for each way a person types, and the
// route window's fields answering the same texts with the same places.

#include "app/SearchSources.h"
#include "base/AddressReader.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"
#include "base/TownSearch.h"
#include "base/TownTables.h"
#include "route/PlaceFinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSearchTable : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    TownTables m_town;
    std::unique_ptr<TownSearch> m_search;
    std::unique_ptr<TownSearch> m_routeSearch;
    std::unique_ptr<PlaceFinder> m_route;

private slots:
    void initTestCase()
    {
        // A copy of the application's tables: the search writes its index of
        // the directory beside it.
        for (const char* name : {"prdata.db", "bussines.db", "GOROD.DB"}) {
            QVERIFY(QFile::copy(QStringLiteral(TALV_APPDATA_DIR "/") + QLatin1String(name),
                                m_folder.filePath(QLatin1String(name))));
        }
        m_search = std::make_unique<TownSearch>(navigatorSearchSources(m_town, m_folder.path()));
        m_routeSearch = std::make_unique<TownSearch>(navigatorSearchSources(m_town, m_folder.path()));
        m_route = std::make_unique<PlaceFinder>(m_town.addresses(), m_town.catalogue(), *m_routeSearch);
    }

    void firstResult_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("readAs");
        const QString asTyped;
        const QString abramov = QStringLiteral("Абрамов И.А., 56102");
        // Houses in every form the address reader reads.
        QTest::newRow("house") << "Ленина 38" << "ул. Ленина, 38" << asTyped;
        QTest::newRow("house, kind word and д.") << "ул. Ленина, д. 38" << "ул. Ленина, 38" << asTyped;
        QTest::newRow("house, kind word after") << "Ленина ул. 38" << "ул. Ленина, 38" << asTyped;
        QTest::newRow("house, number first") << "38 Ленина" << "ул. Ленина, 38" << asTyped;
        QTest::newRow("house, corps") << "Ленина 38к2" << "ул. Ленина, 38" << asTyped;
        QTest::newRow("house, flat") << "Ленина, 38, кв. 5" << "ул. Ленина, 38" << asTyped;
        QTest::newRow("house, fraction") << "Ленина 11/1" << "ул. Ленина, 11/1" << asTyped;
        QTest::newRow("house, letter") << "Красная 116 А" << "ул. Красная, 116а" << asTyped;
        QTest::newRow("street alone") << "Гагарина" << "ул. Гагарина" << asTyped;
        QTest::newRow("street's beginning") << "гагар" << "ул. Гагарина" << asTyped;
        // Typos, by the word's length.
        QTest::newRow("typo in a house's street") << "Ленена 38" << "ул. Ленина, 38" << "Ленина 38";
        QTest::newRow("typo in a surname") << "Абрамав" << abramov << asTyped;
        // The wrong keyboard layout, both ways, and Latin letters.
        QTest::newRow("Latin layout for Russian") << "Ktybyf 38" << "ул. Ленина, 38" << "Ленина 38";
        QTest::newRow("Latin layout, a surname") << "F,hfvjd" << abramov << "Абрамов";
        QTest::newRow("Russian layout for Latin") << "Дутштф 38" << "ул. Ленина, 38" << "Lenina 38";
        QTest::newRow("Latin letters, a house") << "Lenina 38" << "ул. Ленина, 38" << asTyped;
        QTest::newRow("Latin letters, kind word") << "ulitsa Gagarina" << "ул. Гагарина" << asTyped;
        QTest::newRow("Latin letters, a surname") << "Abramov" << abramov << asTyped;
        // A subscriber by name and by phone in any form.
        QTest::newRow("surname and initial") << "Абрамов И" << abramov << asTyped;
        QTest::newRow("phone") << "56102" << abramov << asTyped;
        QTest::newRow("phone, dashes") << "5-61-02" << abramov << asTyped;
        QTest::newRow("phone, brackets") << "(56) 1-02" << abramov << asTyped;
        QTest::newRow("phone, town code") << "8 (86137) 5-61-02" << abramov << asTyped;
        QTest::newRow("phone, country code") << "+7 86137 56102" << abramov << asTyped;
        // Categories of landmarks and organisations.
        QTest::newRow("category, hospital") << "больница" << "Больница" << asTyped;
        QTest::newRow("category, chemist's") << "аптека" << "Аптеки" << asTyped;
        QTest::newRow("category, post") << "почта" << "Почта" << asTyped;
        QTest::newRow("category, station") << "вокзал" << "Автовокзал" << asTyped;
        // A postal index and a city code.
        QTest::newRow("postal index") << "385200" << "Адыгейск, 385200" << asTyped;
        QTest::newRow("city code") << "38553" << "Алейск, 38553" << asTyped;
    }
    void firstResult()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(QString, readAs);
        const SearchResults results = m_search->search(typed, 5);
        QVERIFY2(results.failures.isEmpty(), qPrintable(results.failures.join(QLatin1Char(' '))));
        QVERIFY2(!results.hits.empty(), qPrintable(typed));
        QCOMPARE(results.hits.front().title, first);
        QCOMPARE(results.readAs, readAs);

        // The route window's field answers the same text with the same place:
        // the place it reads, or, where the text names several, its list
        // beginning with it. A postal index and a city code are no places.
        const SearchHit& hit = results.hits.front();
        if (hit.kind == SearchKind::Postal || hit.kind == SearchKind::DialCode)
            return;
        const PlaceEnd end = m_route->resolve(typed);
        if (end.several) {
            const std::vector<PlaceMatch> offered = m_route->completions(typed, 5);
            QVERIFY(!offered.empty());
            QCOMPARE(offered.front().title, first);
            return;
        }
        QVERIFY2(end.found, qPrintable(end.message));
        const AddressReading place = m_town.addresses().read(hit.address);
        QVERIFY2(place.street, qPrintable(hit.address));
        QCOMPARE(end.point, place.house ? place.house->front : place.street->anchor);
    }
};

QTEST_GUILESS_MAIN(TestSearchTable)
#include "tst_search_table.moc"
