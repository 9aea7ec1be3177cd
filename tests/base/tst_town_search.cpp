// The one search of everything: how the hits of several sources and of every
// reading of the typed text are merged, ranked and grouped, and the streets and
// houses as the search finds them.

#include "base/AppError.h"
#include "base/HitAddress.h"
#include "base/SearchSource.h"
#include "base/StreetSearch.h"
#include "base/TownSearch.h"
#include "base/TownTables.h"
#include "base/TypedQuery.h"
#include "tests/support/SearchHits.h"

#include <QtTest>

namespace {

// A source that finds what it was given for a text read as given; it counts
// how often it is asked and can fail as a table that cannot be read.
class GivenHits : public SearchSource {
public:
    struct Given {
        QString reading; // the reading's text it answers, "*" for any
        SearchHit hit;
    };
    explicit GivenHits(std::vector<Given> given, bool fails = false) : m_given(std::move(given)), m_fails(fails) {}
    // All it has, more than asked for: the search keeps the best.
    std::vector<SearchHit> search(const TypedQuery& query, int) override
    {
        if (m_fails)
            throw AppError(QStringLiteral("файл повреждён"));
        std::vector<SearchHit> hits;
        for (const Given& given : m_given) {
            if (given.reading == QLatin1String("*") || given.reading == query.text)
                hits.push_back(given.hit);
        }
        return hits;
    }
    QString name() const override { return QStringLiteral("справочник"); }

private:
    std::vector<Given> m_given;
    bool m_fails;
};

SearchHit hit(SearchKind kind, const QString& title, MatchLevel level = MatchLevel::Exact, int cost = 0)
{
    SearchHit h = searchHit(kind, title);
    h.level = level;
    h.cost = cost;
    return h;
}

QStringList titles(const SearchResults& results)
{
    QStringList list;
    for (const SearchHit& h : results.hits)
        list.append(h.title);
    return list;
}

} // namespace

class TestTownSearch : public QObject {
    Q_OBJECT

    TownTables m_town;

    // The search over the town's streets and houses alone.
    TownSearch streetsOnly()
    {
        return TownSearch([this] {
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<StreetSearch>(m_town));
            return sources;
        });
    }

private slots:
    // Level, then cost, then order within a kind; the group with the better
    // best hit first; at most the number asked of each kind, counted before
    // the cut.
    void ranksWithinAKindAndGroupsTheKinds()
    {
        TownSearch search([] {
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<GivenHits>(std::vector<GivenHits::Given>{
                {"*", hit(SearchKind::Person, "Борисов", MatchLevel::Corrected)},
                {"*", hit(SearchKind::Person, "Абрамова", MatchLevel::Prefix, 1)},
                {"*", hit(SearchKind::Person, "Абрамов", MatchLevel::Prefix, 1)},
                {"*", hit(SearchKind::Person, "Яковлев", MatchLevel::Exact)},
                {"*", hit(SearchKind::Person, "Абрамович", MatchLevel::Substring)},
            }));
            sources.push_back(std::make_unique<GivenHits>(std::vector<GivenHits::Given>{
                {"*", hit(SearchKind::Street, "ул. Абрамова", MatchLevel::Prefix)},
            }));
            return sources;
        });
        const SearchResults results = search.search(QStringLiteral("абрам"), 4);
        // The subscribers' best hit is exact: their group comes first.
        QCOMPARE(titles(results), (QStringList{"Яковлев", "Абрамов", "Абрамова", "Абрамович", "ул. Абрамова"}));
        QCOMPARE(results.counts[int(SearchKind::Person)], 5);
        QCOMPARE(results.counts[int(SearchKind::Street)], 1);
        QVERIFY(!results.countedMore[int(SearchKind::Person)]);
        QVERIFY(results.readAs.isEmpty());
        // The same text, the same list.
        QCOMPARE(titles(search.search(QStringLiteral("абрам"), 4)), titles(results));
    }

    // The text read with the other layout ranks as corrected, and the list
    // says what it read; a thing both readings find is listed once, as the
    // better one found it.
    void theOtherLayoutIsACorrection()
    {
        TownSearch search([] {
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<GivenHits>(std::vector<GivenHits::Given>{
                {"Ленина 38", hit(SearchKind::House, "ул. Ленина, 38")},
                {"Ktybyf 38", hit(SearchKind::Person, "Ktybyf Inc.", MatchLevel::Substring)},
                {"*", hit(SearchKind::Landmark, "Ленинградский вокзал", MatchLevel::Prefix)},
            }));
            return sources;
        });
        const SearchResults results = search.search(QStringLiteral("Ktybyf 38"), 5);
        // The house of the typed number first; the others by their best hit.
        QCOMPARE(titles(results), (QStringList{"ул. Ленина, 38", "Ленинградский вокзал", "Ktybyf Inc."}));
        QCOMPARE(results.hits[0].level, MatchLevel::Corrected);
        QCOMPARE(results.hits[0].readAs, QStringLiteral("Ленина 38"));
        QCOMPARE(results.hits[1].level, MatchLevel::Prefix);
        QCOMPARE(results.readAs, QStringLiteral("Ленина 38"));
    }

    // The heading counts up to a limit, and says where there are more.
    void countsUpToALimit()
    {
        TownSearch search([] {
            std::vector<GivenHits::Given> many;
            for (int i = 0; i < 30; ++i)
                many.push_back({"*", hit(SearchKind::Person, QStringLiteral("Абрамов %1").arg(i, 2, 10, QLatin1Char('0')))});
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<GivenHits>(many));
            return sources;
        });
        const SearchResults results = search.search(QStringLiteral("абрамов"), 5);
        QCOMPARE(int(results.hits.size()), 5);
        QCOMPARE(results.counts[int(SearchKind::Person)], TownSearch::kCounted);
        QVERIFY(results.countedMore[int(SearchKind::Person)]);
    }

    // A table that cannot be read is named; the others still answer.
    void aFailingSourceLeavesTheOthers()
    {
        TownSearch search([] {
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<GivenHits>(std::vector<GivenHits::Given>{}, true));
            sources.push_back(std::make_unique<GivenHits>(std::vector<GivenHits::Given>{
                {"*", hit(SearchKind::Organisation, "Аптека")},
            }));
            return sources;
        });
        const SearchResults results = search.search(QStringLiteral("аптека"), 5);
        QCOMPARE(titles(results), QStringList{"Аптека"});
        QCOMPARE(results.failures, QStringList{"Справочник не удалось прочитать: файл повреждён"});
    }

    // Nothing to read: no list, no source asked.
    void nothingToRead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "    ";
        QTest::newRow("punctuation") << " ,.;-()! ";
    }
    void nothingToRead()
    {
        QFETCH(QString, typed);
        TownSearch search([] {
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<GivenHits>(std::vector<GivenHits::Given>{}, true));
            return sources;
        });
        const SearchResults results = search.search(typed, 5);
        QVERIFY(results.hits.empty());
        QVERIFY(results.failures.isEmpty());
    }

    // The streets and houses: the first hit for each way of typing them.
    void streetsAndHouses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("readAs");
        QTest::newRow("address") << "ул. Ленина, 38" << "ул. Ленина, 38" << "";
        QTest::newRow("number first, flat") << "38, Ленина, кв. 5" << "ул. Ленина, 38" << "";
        QTest::newRow("corps") << "Ленина 38к2" << "ул. Ленина, 38" << "";
        QTest::newRow("a street's beginning") << "Лен" << "ул. Ленина" << "";
        QTest::newRow("inside a name") << "агари" << "ул. Гагарина" << "";
        QTest::newRow("typo") << "Ленена 38" << "ул. Ленина, 38" << "Ленина 38";
        QTest::newRow("two typos, a long name") << "Куйбышава 35" << "ул. Куйбышева, 35" << "Куйбышева 35";
        QTest::newRow("wrong layout") << "Ktybyf 38" << "ул. Ленина, 38" << "Ленина 38";
        QTest::newRow("Latin letters") << "Lenina 38" << "ул. Ленина, 38" << "";
        QTest::newRow("Latin, kind word") << "ulitsa Gagarina" << "ул. Гагарина" << "";
        QTest::newRow("a number the street lacks") << "Ленина 999" << "ул. Ленина" << "";
    }
    void streetsAndHouses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(QString, readAs);
        TownSearch search = streetsOnly();
        const SearchResults results = search.search(typed, 5);
        QVERIFY2(!results.hits.empty(), qPrintable(typed));
        QCOMPARE(results.hits.front().title, first);
        QCOMPARE(results.readAs, readAs);
    }

    // A place's address as the list writes it: the house the reader reads,
    // with the flat or office; an address it does not read stays as it is.
    void addressesAsTheMapWritesThem_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("where");
        QTest::newRow("a record's") << "Титова 15 кв 26" << "ул. Титова, 15" << "ул. Титова, 15, кв. 26";
        QTest::newRow("a description's") << "г. Тальвинск, ул. Ленина, 38 (площадь у памятника)."
                                         << "ул. Ленина, 38" << "ул. Ленина, 38";
        QTest::newRow("an office") << "Ленина 38, оф. 3" << "ул. Ленина, 38" << "ул. Ленина, 38, оф. 3";
        QTest::newRow("a street the town lacks") << "ул. Неизвестная 5" << "ул. Неизвестная 5" << "как есть";
        QTest::newRow("none") << "" << "" << "как есть";
    }
    void addressesAsTheMapWritesThem()
    {
        QFETCH(QString, stored);
        QFETCH(QString, address);
        QFETCH(QString, where);
        SearchHit found = hit(SearchKind::Person, QStringLiteral("Абрамов И.А., 56102"));
        found.address = stored;
        found.where = QStringLiteral("как есть");
        writeHitAddress(found, m_town);
        QCOMPARE(found.address, address);
        QCOMPARE(found.where, where);
    }

    // A number the street lacks: the street first, then its houses nearest to
    // the number, each saying the number is not there.
    void nearestHousesOffered()
    {
        TownSearch search = streetsOnly();
        const SearchResults results = search.search(QStringLiteral("Ленина 34"), 5);
        QStringList houses;
        for (const SearchHit& h : results.hits) {
            if (h.kind == SearchKind::House) {
                houses.append(h.title);
                QCOMPARE(h.where, QStringLiteral("дома 34 нет"));
            }
        }
        QCOMPARE(houses, (QStringList{"ул. Ленина, 32", "ул. Ленина, 34/1", "ул. Ленина, 34/2", "ул. Ленина, 36"}));
    }
};

QTEST_GUILESS_MAIN(TestTownSearch)
#include "tst_town_search.moc"
