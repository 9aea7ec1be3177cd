// The rows of the list under the search box, made from a search's results
// without a widget: the groups under their headings with their counts, the
// line of a corrected reading and those of the sources that failed, the rows
// the keys step to, and what a screen reader reads for each row.
#include "app/SearchListRows.h"
#include "base/TownSearch.h"
#include "tests/support/SearchHits.h"

#include <QtTest>

namespace {

SearchHit hit(SearchKind kind, const QString& title, const QString& where = QString())
{
    return searchHit(kind, title, where);
}

SearchResults resultsOf(std::vector<SearchHit> hits)
{
    SearchResults results;
    for (const SearchHit& h : hits)
        ++results.counts[int(h.kind)];
    results.hits = std::move(hits);
    return results;
}

// The rows as "H:" heading, "R:" result, "N:" note lines, for a whole comparison.
QStringList described(const SearchListRows& rows)
{
    QStringList lines;
    for (const SearchListRow& row : rows.rows()) {
        const char* tag = row.type == SearchListRow::Type::Heading ? "H:"
            : row.type == SearchListRow::Type::Hit                 ? "R:"
                                                                   : "N:";
        lines << QLatin1String(tag) + row.text;
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(SearchResults)

class TestSearchList : public QObject {
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<SearchResults>("results");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("one kind") << resultsOf({hit(SearchKind::Street, "ул. Ленина"),
                                                hit(SearchKind::Street, "пер. Ленинский")})
                                  << QStringList{"H:Улицы — 2", "R:ул. Ленина", "R:пер. Ленинский"};
        QTest::newRow("a result says where")
            << resultsOf({hit(SearchKind::Person, "Абрамов И.А., 56102", "ул. Титова, 15, кв. 26")})
            << QStringList{"H:Абоненты — 1", "R:Абрамов И.А., 56102 — ул. Титова, 15, кв. 26"};
        QTest::newRow("every kind under its own heading")
            << resultsOf({hit(SearchKind::Street, "ул. Мира"), hit(SearchKind::House, "ул. Мира, 12"),
                          hit(SearchKind::Person, "Петрова А.С., 23310"), hit(SearchKind::Organisation, "Аптека №1"),
                          hit(SearchKind::Landmark, "Больница"), hit(SearchKind::Postal, "353100"),
                          hit(SearchKind::DialCode, "86137")})
            << QStringList{"H:Улицы — 1", "R:ул. Мира", "H:Дома — 1", "R:ул. Мира, 12", "H:Абоненты — 1",
                           "R:Петрова А.С., 23310", "H:Организации — 1", "R:Аптека №1",
                           "H:Достопримечательности — 1", "R:Больница", "H:Почтовые индексы — 1", "R:353100",
                           "H:Коды городов — 1", "R:86137"};
        // The search puts a kind asked for by its word first; the list keeps
        // its order, and a kind whose hits came apart still has one heading.
        QTest::newRow("the search's order of kinds")
            << resultsOf({hit(SearchKind::Organisation, "Аптека №1"), hit(SearchKind::Street, "ул. Аптечная"),
                          hit(SearchKind::Organisation, "Аптека №2")})
            << QStringList{"H:Организации — 2", "R:Аптека №1", "R:Аптека №2", "H:Улицы — 1", "R:ул. Аптечная"};

        SearchResults more = resultsOf({hit(SearchKind::Person, "Иванов И.И., 21455")});
        more.counts[int(SearchKind::Person)] = 12;
        QTest::newRow("more found than listed") << more << QStringList{"H:Абоненты — 1 из 12", "R:Иванов И.И., 21455"};
        more.counts[int(SearchKind::Person)] = 20;
        more.countedMore[int(SearchKind::Person)] = true;
        QTest::newRow("more found than counted")
            << more << QStringList{"H:Абоненты — 1 из более чем 20", "R:Иванов И.И., 21455"};

        SearchResults corrected = resultsOf({hit(SearchKind::House, "ул. Ленина, 38")});
        corrected.readAs = QStringLiteral("Ленина 38");
        QTest::newRow("a corrected reading first")
            << corrected << QStringList{"N:Показаны результаты для «Ленина 38»", "H:Дома — 1", "R:ул. Ленина, 38"};

        SearchResults failed = resultsOf({hit(SearchKind::Street, "ул. Мира")});
        failed.failures << QStringLiteral("Справочник не удалось прочитать: file is not a database");
        QTest::newRow("a source that failed, the others answering")
            << failed
            << QStringList{"N:Справочник не удалось прочитать: file is not a database", "H:Улицы — 1", "R:ул. Мира"};

        SearchResults onlyFailed;
        onlyFailed.failures << QStringLiteral("Справочник не удалось прочитать: unable to open database file");
        QTest::newRow("nothing but a failure")
            << onlyFailed
            << QStringList{"N:Справочник не удалось прочитать: unable to open database file", "N:Ничего не найдено"};
        QTest::newRow("nothing found") << SearchResults() << QStringList{"N:Ничего не найдено"};
    }

    void rows()
    {
        QFETCH(SearchResults, results);
        QFETCH(QStringList, rows);
        const SearchListRows list(results);
        QCOMPARE(described(list), rows);
        // A result row leads to its own result, and no other row leads to one.
        for (int row = 0; row < int(list.rows().size()); ++row) {
            const SearchHit* found = list.hitAt(row);
            QCOMPARE(found != nullptr, list.rows()[row].type == SearchListRow::Type::Hit);
            if (found)
                QCOMPARE(found->kind, list.rows()[row].kind);
        }
    }

    // What a screen reader reads: a result's text with its kind, a heading's
    // and a note's text as shown.
    void accessibleNames()
    {
        SearchResults results = resultsOf(
            {hit(SearchKind::Person, "Абрамов И.А., 56102", "ул. Титова, 15, кв. 26"),
             hit(SearchKind::Postal, "353100", "Краснодарский край"), hit(SearchKind::Landmark, "Больница")});
        results.readAs = QStringLiteral("Абрамов");
        const SearchListRows list(results);
        QStringList names;
        for (const SearchListRow& row : list.rows())
            names << row.accessibleName;
        QCOMPARE(names, QStringList({"Показаны результаты для «Абрамов»", "Абоненты — 1",
                                     "Абрамов И.А., 56102 — ул. Титова, 15, кв. 26, абонент",
                                     "Почтовые индексы — 1", "353100 — Краснодарский край, почтовый индекс",
                                     "Достопримечательности — 1", "Больница, достопримечательность"}));
    }

    // Up and Down go from result to result over the headings and the notes;
    // from no row, Down goes to the first result and Up to the last.
    void keysStepOverHeadings_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("to");
        // Rows: 0 note, 1 heading, 2 result, 3 result, 4 heading, 5 result.
        QTest::newRow("down from none") << -1 << 1 << 2;
        QTest::newRow("up from none") << -1 << -1 << 5;
        QTest::newRow("down within a group") << 2 << 1 << 3;
        QTest::newRow("down over a heading") << 3 << 1 << 5;
        QTest::newRow("up over a heading") << 5 << -1 << 3;
        QTest::newRow("down past the last") << 5 << 1 << -1;
        QTest::newRow("up past the first") << 2 << -1 << -1;
        QTest::newRow("down from the note") << 0 << 1 << 2;
    }

    void keysStepOverHeadings()
    {
        QFETCH(int, from);
        QFETCH(int, step);
        QFETCH(int, to);
        SearchResults results = resultsOf({hit(SearchKind::Street, "ул. Ленина"), hit(SearchKind::Street, "ул. Лесная"),
                                           hit(SearchKind::Person, "Лебедев А.А., 21000")});
        results.failures << QStringLiteral("Справочник не удалось прочитать: ошибка");
        const SearchListRows list(results);
        QCOMPARE(described(list).size(), 6);
        QCOMPARE(list.nextHitRow(from, step), to);
    }

    void noResultsNoRowToStepTo()
    {
        const SearchListRows list{SearchResults()};
        QCOMPARE(list.firstHitRow(), -1);
        QCOMPARE(list.nextHitRow(-1, -1), -1);
        QVERIFY(!list.hitAt(0));
        QVERIFY(SearchListRows().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSearchList)
#include "tst_search_list.moc"
