#include "base/AddressReader.h"
#include "base/HouseTable.h"
#include "base/LandmarkTable.h"
#include "base/StreetAtPoint.h"
#include "base/StreetCatalogue.h"
#include "base/TownTables.h"

#include <QtTest>

// The one owner of the town's tables hands out one copy of each: what the
// address reader finds is the catalogue's and the houses' own rows, so that
// every part of the program that compares them compares the same objects.
class TestTownTables : public QObject {
    Q_OBJECT
private slots:
    void oneCopyOfEachTable()
    {
        TownTables town;
        const StreetCatalogue& catalogue = town.catalogue();
        QCOMPARE(&town.catalogue(), &catalogue);
        const AddressReading reading = town.addresses().read(QStringLiteral("ул. Ленина, 25"));
        QCOMPARE(reading.found, AddressFound::House);
        QCOMPARE(reading.street, catalogue.row(2));
        QCOMPARE(reading.house, town.houses().find(2, QStringLiteral("25")));
        QCOMPARE(&town.addresses(), &town.addresses());
    }

    void theStreetLookupAndTheLandmarks()
    {
        TownTables town;
        const House* house = town.houses().find(2, QStringLiteral("25"));
        QVERIFY(house);
        // The front of a house lies on the edge of its street's corridor; a
        // step into the street from it is on the street.
        bool onLenina = false;
        for (const QPoint step : {QPoint(0, 3), QPoint(0, -3), QPoint(3, 0), QPoint(-3, 0)})
            onLenina = onLenina || town.streetsAtPoint().streetAt(house->front + step) == 2;
        QVERIFY(onLenina);
        QCOMPARE(town.landmarks().landmarks().size(), std::size_t(32));
    }
};

QTEST_APPLESS_MAIN(TestTownTables)
#include "tst_town_tables.moc"
