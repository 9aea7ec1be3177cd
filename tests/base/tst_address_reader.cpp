// The one reader of the town's addresses: the spellings people and the
// directories use, and what it answers where an address names no house.
// The houses are a small table of the test's own on the town's catalogue, so
// that every row says which house it means.

#include "base/AddressReader.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"

#include <QtTest>

namespace {

// A house of each kind of number, on streets of one word and of several.
const char* const kHouses = "street\tnumber\tfront_x\tfront_y\toutline\n"
                            "2\t38\t100\t100\t90,90 110,90 110,110 90,110\n"
                            "2\t38а\t130\t100\t120,90 140,90 140,110 120,110\n"
                            "2\t40\t160\t100\t150,90 170,90 170,110 150,110\n"
                            "74\t135\t200\t100\t190,90 210,90 210,110 190,110\n"
                            "38\t5/2\t230\t100\t220,90 240,90 240,110 220,110\n"
                            "38\t5/1\t260\t100\t250,90 270,90 270,110 250,110\n"
                            "15\t15\t290\t100\t280,90 300,90 300,110 280,110\n"
                            "33\t7\t320\t100\t310,90 330,90 330,110 310,110\n"
                            "46\t1\t350\t100\t340,90 360,90 360,110 340,110\n"
                            "82\t1\t380\t100\t370,90 390,90 390,110 370,110\n"
                            "70\t3\t410\t100\t400,90 420,90 420,110 400,110\n"
                            "17\t12а\t440\t100\t430,90 450,90 450,110 430,110\n";

} // namespace

Q_DECLARE_METATYPE(AddressFound)

class TestAddressReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_catalogue = StreetCatalogue::load();
        m_houses = HouseTable::fromTsv(kHouses);
    }

    void spellings_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<AddressFound>("found");
        QTest::addColumn<QString>("street"); // the catalogue's name
        QTest::addColumn<QString>("number");
        const auto house = [](const char* row, const char* address, const char* street, const char* number) {
            QTest::newRow(row) << QString::fromUtf8(address) << AddressFound::House << QString::fromUtf8(street)
                               << QString::fromUtf8(number);
        };
        const auto streetOnly = [](const char* row, const char* address, const char* street) {
            QTest::newRow(row) << QString::fromUtf8(address) << AddressFound::Street << QString::fromUtf8(street)
                               << QString();
        };
        const auto nothing = [](const char* row, const char* address) {
            QTest::newRow(row) << QString::fromUtf8(address) << AddressFound::Nothing << QString() << QString();
        };
        // Kind word or none, comma or none, case folded.
        house("kind and comma", "ул. Ленина, 38", "Ленина", "38");
        house("name and number", "Ленина 38", "Ленина", "38");
        house("lower case, comma, letter", "ленина,38а", "Ленина", "38а");
        house("upper case", "УЛ. ЛЕНИНА 40", "Ленина", "40");
        house("kind written out", "улица Ленина дом 40", "Ленина", "40");
        house("kind without its dot", "ул Ленина д 40", "Ленина", "40");
        house("spaces around", "   Ленина    38   ", "Ленина", "38");
        house("kind glued to the name", "ул.Ленина,д.38", "Ленина", "38");
        // A flat and an entrance are not read.
        house("flat", "Куйбышева 135 кв 4", "Куйбышева", "135");
        house("flat with a comma and a dot", "Куйбышева, 135, кв. 4", "Куйбышева", "135");
        house("entrance and flat", "ул. Куйбышева, д. 135, под. 2, кв. 17", "Куйбышева", "135");
        house("a note after the number", "ул. Ленина, 38 (площадь у памятника).", "Ленина", "38");
        // Another kind than the catalogue's, a fraction, a letter apart.
        house("another kind, fraction", "пр. Мира, д. 5/2", "Мира", "5/2");
        house("the other fraction", "Мира 5/1", "Мира", "5/1");
        house("letter after a space", "Ленина 38 А", "Ленина", "38а");
        house("letter after a hyphen", "Ленина 38-а", "Ленина", "38а");
        house("capital letter joined", "Ленина 38А", "Ленина", "38а");
        house("avenue", "просп. Строителей, 12а", "Строителей", "12а");
        house("avenue as a lane", "пер. Строителей 12а", "Строителей", "12а");
        // Names of several words, with digits, ё for е.
        house("name of three words", "пер. 50 лет Октября, 15", "50 лет Октября", "15");
        house("another kind before it", "ул. 50 лет Октября, 15", "50 лет Октября", "15");
        house("name beginning with a number", "50 лет ВЛКСМ 7", "50 лет ВЛКСМ", "7");
        house("four words", "81 морской бригады 1", "81 морской бригады", "1");
        house("highway, no kind", "Буденовское шоссе, 1", "Буденовское шоссе", "1");
        house("ё for е", "ул. Королёва, 3", "Королева", "3");
        // The town before the street, as the enterprises write it.
        house("town first", "г. Тальвинск, ул. Ленина, 38", "Ленина", "38");
        house("town without г.", "Тальвинск, Ленина 40", "Ленина", "40");
        house("enterprise's line", "г. Тальвинск, Буденовское шоссе, 1.", "Буденовское шоссе", "1");

        // The street alone: no number, a number without a house, a malformed one.
        streetOnly("no number", "Ленина", "Ленина");
        streetOnly("flat, no number", "Ленина кв 3", "Ленина");
        streetOnly("no such number", "Ленина 39", "Ленина");
        streetOnly("no such letter", "Ленина 40а", "Ленина");
        streetOnly("no such fraction", "Мира 5/3", "Мира");
        streetOnly("number of another street", "Ленина 135", "Ленина");
        streetOnly("leading zero", "Ленина 038", "Ленина");
        streetOnly("zero", "Ленина 0", "Ленина");
        streetOnly("a word for a number", "Ленина сорок", "Ленина");
        streetOnly("letters after the letter", "Ленина 38аб", "Ленина");
        streetOnly("name of several words, no number", "50 лет Октября", "50 лет Октября");
        streetOnly("only the kind and the name", "ул. Мира", "Мира");

        // No street the catalogue knows.
        nothing("empty", "");
        nothing("blanks", "   ");
        nothing("street not in the catalogue", "Чижова 5");
        nothing("the start of a name", "50 лет 3");
        nothing("the start of a longer name", "50 3");
        nothing("the end of a name", "лет Октября 15");
        nothing("a name glued to its number", "Ленина38");
        nothing("number before the street", "38 Ленина");
        nothing("kind alone", "ул. 38");
        nothing("another town", "г. Ростов, ул. Ленина, 38");
        nothing("a name misspelt", "Ленена 38");
    }

    void spellings()
    {
        QFETCH(QString, address);
        QFETCH(AddressFound, found);
        QFETCH(QString, street);
        QFETCH(QString, number);
        const AddressReader reader(m_catalogue, m_houses);
        const AddressReading reading = reader.read(address);
        QCOMPARE(reading.found, found);
        QCOMPARE(reading.street ? reading.street->name : QString(), street);
        QCOMPARE(reading.house ? reading.house->number : QString(), number);
        if (reading.house)
            QCOMPARE(reading.house->street, reading.street->street);
    }

    // An address the tool tip writes reads back as its house.
    void writtenAddressesReadBack()
    {
        const AddressReader reader(m_catalogue, m_houses);
        for (const House& house : m_houses.houses()) {
            const QString address = houseAddress(house, m_catalogue);
            const AddressReading reading = reader.read(address);
            QVERIFY2(reading.house == &house, qPrintable(address));
        }
    }

    void addressesAsTheToolTipWritesThem_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("address");
        QTest::newRow("street") << 0 << QStringLiteral("ул. Ленина, 38");
        QTest::newRow("letter") << 1 << QStringLiteral("ул. Ленина, 38а");
        QTest::newRow("fraction") << 4 << QStringLiteral("ул. Мира, 5/2");
        QTest::newRow("lane") << 6 << QStringLiteral("пер. 50 лет Октября, 15");
        QTest::newRow("highway, no kind") << 9 << QStringLiteral("Буденовское шоссе, 1");
        QTest::newRow("avenue") << 11 << QStringLiteral("просп. Строителей, 12а");
    }

    void addressesAsTheToolTipWritesThem()
    {
        QFETCH(int, row);
        QTEST(houseAddress(m_houses.houses()[std::size_t(row)], m_catalogue), "address");
    }

    void houseOfAStreetTheCatalogueLacks()
    {
        House house;
        house.street = 99;
        house.number = QStringLiteral("1");
        QCOMPARE(houseAddress(house, m_catalogue), QString());
    }

private:
    StreetCatalogue m_catalogue;
    HouseTable m_houses;
};

QTEST_GUILESS_MAIN(TestAddressReader)
#include "tst_address_reader.moc"
