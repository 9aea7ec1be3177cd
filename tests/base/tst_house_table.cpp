// The reading of the houses table and its two lookups, on small tables of the
// test's own: the house by street and number, and the house at a map pixel.

#include "base/AppError.h"
#include "base/HouseTable.h"

#include <QtTest>

namespace {

// The exact header the reader expects; the malformed tests reuse it so only the rows differ.
const char* const kHeader = "street\tnumber\tfront_x\tfront_y\toutline\n";

// Two plots side by side sharing an edge, a slanted one, a letter and a
// fraction on another street, and a plot far to the right of the map.
const char* const kHouses = "# a note\n"
                            "street\tnumber\tfront_x\tfront_y\toutline\n"
                            "2\t1\t100\t100\t90,100 110,100 110,80 90,80\n"
                            "2\t3\t120\t100\t110,100 130,100 130,80 110,80\n"
                            "2\t3а\t150\t103\t140,100 160,106 166,86 146,80\n"
                            "5\t1\t100\t200\t90,200 110,200 110,180 90,180\n"
                            "5\t2/1\t100\t300\t90,300 110,300 110,280 90,280\n"
                            "9\t1\t9010\t100\t9000,100 9020,100 9020,80 9000,80\n";

// Each call parses kHouses again, so every test gets its own table.
HouseTable houses()
{
    return HouseTable::fromTsv(kHouses);
}

} // namespace

class TestHouseTable : public QObject {
    Q_OBJECT

private slots:
    // Six data rows: the "# a note" line and the header are not rows. Index 2 is the slanted plot,
    // whose corners keep their written order.
    void readsEveryRow()
    {
        const HouseTable table = houses();
        QCOMPARE(int(table.houses().size()), 6);
        const House& slanted = table.houses()[2];
        QCOMPARE(slanted.street, 2);
        QCOMPARE(slanted.number, QStringLiteral("3а"));
        QCOMPARE(slanted.front, QPoint(150, 103));
        QCOMPARE(slanted.outline, (std::vector<QPoint>{{140, 100}, {160, 106}, {166, 86}, {146, 80}}));
    }

    void malformedTables_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("message");
        const QByteArray header(kHeader);
        const QByteArray good = "2\t1\t100\t100\t90,100 110,100 110,80\n";
        // Empty input fails on the header, before any row is read.
        QTest::newRow("no header") << QByteArray() << "houses.tsv: unexpected header";
        QTest::newRow("another header") << QByteArray("street\tnumber\tx\ty\toutline\n") << "houses.tsv: unexpected header";
        QTest::newRow("a field missing") << header + "2\t1\t100\t100\n" << "houses.tsv, line 2: 4 fields instead of 5";
        QTest::newRow("street not a number") << header + "Ленина\t1\t100\t100\t1,1 2,2 3,1\n"
                                             << "houses.tsv, line 2: \"Ленина\" is not a whole number";
        // Street 0 has its own message, though "0" is a whole number.
        QTest::newRow("street 0") << header + "0\t1\t100\t100\t1,1 2,2 3,1\n" << "houses.tsv, line 2: no street number 0";
        // A house number must be a whole number above zero, with at most one lower-case letter or
        // a nonzero fraction, as the rows below show.
        QTest::newRow("number 0") << header + "2\t0\t100\t100\t1,1 2,2 3,1\n"
                                  << "houses.tsv, line 2: \"0\" is not a house number";
        QTest::newRow("capital letter") << header + "2\t3А\t100\t100\t1,1 2,2 3,1\n"
                                        << "houses.tsv, line 2: \"3А\" is not a house number";
        QTest::newRow("two letters") << header + "2\t3аб\t100\t100\t1,1 2,2 3,1\n"
                                     << "houses.tsv, line 2: \"3аб\" is not a house number";
        QTest::newRow("fraction of 0") << header + "2\t3/0\t100\t100\t1,1 2,2 3,1\n"
                                       << "houses.tsv, line 2: \"3/0\" is not a house number";
        QTest::newRow("front not a number") << header + "2\t1\tx\t100\t1,1 2,2 3,1\n"
                                            << "houses.tsv, line 2: \"x\" is not a whole number";
        // Two points are refused; an outline needs at least three corners.
        QTest::newRow("two corners") << header + "2\t1\t100\t100\t1,1 2,2\n"
                                     << "houses.tsv, line 2: an outline needs three points";
        QTest::newRow("corner not x,y") << header + "2\t1\t100\t100\t1;1 2,2 3,1\n"
                                        << "houses.tsv, line 2: \"1;1\" is not a point x,y";
        QTest::newRow("corner with two commas") << header + "2\t1\t100\t100\t1,1,1 2,2 3,1\n"
                                                << "houses.tsv, line 2: \"1,1,1\" is not a point x,y";
        // 300000 is refused while 9020 in kHouses is accepted.
        QTest::newRow("corner far beyond the map") << header + "2\t1\t100\t100\t1,1 2,2 300000,1\n"
                                                   << "houses.tsv, line 2: a corner at 300000 lies far beyond the map";
        QTest::newRow("a number twice") << header + good + good
                                        << "houses.tsv, line 3: street 2 has a house 1 already";
        QTest::newRow("lines counted after notes") << "# one\n# two\n" + header + good + "2\t\t1\t1\t1,1 2,2 3,1\n"
                                                   << "houses.tsv, line 5: \"\" is not a house number";
    }

    void malformedTables()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, message);
        // fromTsv throws AppError on a bad table; reaching QFAIL means it accepted one.
        try {
            HouseTable::fromTsv(table);
            QFAIL("read without an error");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    void findsByStreetAndNumber_data()
    {
        QTest::addColumn<int>("street");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("row"); // -1: none
        QTest::newRow("first") << 2 << "1" << 0;
        QTest::newRow("same number, other street") << 5 << "1" << 3;
        QTest::newRow("letter") << 2 << "3а" << 2;
        QTest::newRow("fraction") << 5 << "2/1" << 4;
        QTest::newRow("no such number") << 2 << "5" << -1;
        // Numbers are compared exactly: a capital letter is not folded, and "2" does not match
        // "2/1".
        QTest::newRow("capital letter") << 2 << "3А" << -1;
        QTest::newRow("the whole number of a fraction") << 5 << "2" << -1;
        QTest::newRow("street without houses") << 3 << "1" << -1;
        // Streets beyond the last one in the table, and the negative id, find nothing rather than
        // failing.
        QTest::newRow("street beyond every other") << 1000 << "1" << -1;
        QTest::newRow("no street") << -1 << "1" << -1;
    }

    void findsByStreetAndNumber()
    {
        QFETCH(int, street);
        QFETCH(QString, number);
        QFETCH(int, row);
        const HouseTable table = houses();
        const House* found = table.find(street, number);
        // The pointer minus data() gives the row index, so find must return a pointer into
        // houses()' own storage.
        QCOMPARE(found ? int(found - table.houses().data()) : -1, row);
    }

    // A pixel is in a plot when its centre is: the corners are pixel corners.
    void houseAtAPixel_data()
    {
        // A pixel tests its centre (x+0.5, y+0.5). Plot 0 spans 90..110 by 80..100, so (109,99)
        // has centre 109.5, 99.5 inside it. (100,100) has centre 100.5 below it, and (110,90) has
        // centre 110.5, which lies in plot 1.
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("row"); // -1: none
        QTest::newRow("top-left pixel") << QPoint(90, 80) << 0;
        QTest::newRow("bottom-right pixel") << QPoint(109, 99) << 0;
        QTest::newRow("left of it") << QPoint(89, 90) << -1;
        QTest::newRow("on the street below it") << QPoint(100, 100) << -1;
        QTest::newRow("the shared edge's right side") << QPoint(110, 90) << 1;
        QTest::newRow("the shared edge's left side") << QPoint(109, 90) << 0;
        QTest::newRow("slanted, inside") << QPoint(153, 92) << 2;
        QTest::newRow("slanted, below its lower corner") << QPoint(140, 101) << -1;
        QTest::newRow("slanted, beside its upper corner") << QPoint(164, 82) << -1;
        QTest::newRow("another street") << QPoint(95, 185) << 3;
        QTest::newRow("fraction") << QPoint(95, 285) << 4;
        QTest::newRow("between the streets") << QPoint(100, 150) << -1;
        QTest::newRow("left of the map") << QPoint(-5, 90) << -1;
        QTest::newRow("above the map") << QPoint(95, -1) << -1;
        // The plot at x 9000..9020 is found, so the lookup is not limited to the other plots'
        // area.
        QTest::newRow("far to the right of the map") << QPoint(9010, 90) << 5;
        QTest::newRow("beside it") << QPoint(9030, 90) << -1;
        // A pixel past every plot gives null.
        QTest::newRow("far beyond every plot") << QPoint(100000, 100000) << -1;
    }

    void houseAtAPixel()
    {
        QFETCH(QPoint, pixel);
        QFETCH(int, row);
        const HouseTable table = houses();
        const House* found = table.houseAt(pixel);
        QCOMPARE(found ? int(found - table.houses().data()) : -1, row);
    }

    void emptyTablesKnowNoHouse()
    {
        // A default table and one with only a header are both empty; lookups on them return null.
        for (const HouseTable& table : {HouseTable(), HouseTable::fromTsv(kHeader)}) {
            QVERIFY(table.houses().empty());
            QCOMPARE(table.find(2, QStringLiteral("1")), nullptr);
            QCOMPARE(table.houseAt(QPoint(0, 0)), nullptr);
            // (100,100) is tried as well because it lies among kHouses' plots, so an empty table
            // must not answer from them.
            QCOMPARE(table.houseAt(QPoint(100, 100)), nullptr);
        }
    }
};

QTEST_GUILESS_MAIN(TestHouseTable)
#include "tst_house_table.moc"
