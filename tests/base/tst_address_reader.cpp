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
                            "17\t12а\t440\t100\t430,90 450,90 450,110 430,110\n"
                            "47\t5\t470\t100\t460,90 480,90 480,110 460,110\n";

// A reading's parts after the house, as an address writes them: "корп. 2, кв. 12".
QString partsApart(const AddressParts& parts)
{
    // Builds the expected text of the parts after the house in a fixed order: corps, building,
    // flat, office. Data rows must list them in that order, as in "корп. 3, стр. 1, кв. 7". Parts
    // with no other field printed here, such as an entrance, never appear.
    QStringList apart;
    // Pointers into parts avoid copying the strings and stay valid because parts outlives the
    // loop.
    const std::pair<const char*, const QString*> marks[] = {
        {"корп. ", &parts.corps}, {"стр. ", &parts.building}, {"кв. ", &parts.flat}, {"оф. ", &parts.office}};
    for (const auto& [mark, value] : marks) {
        // Empty parts are skipped, so with none read the result is the empty string that the
        // default apart column holds.
        if (!value->isEmpty())
            apart.append(QString::fromUtf8(mark) + *value);
    }
    return apart.join(QStringLiteral(", "));
}

} // namespace

// Needed so the AddressFound enum can go through QTest::addColumn, newRow and QFETCH, which carry
// values as QVariant.
Q_DECLARE_METATYPE(AddressFound)

class TestAddressReader : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. Every test builds its reader from these two members, so
    // both must be filled here first.
    void initTestCase()
    {
        m_catalogue = StreetCatalogue::load();
        // The street column holds catalogue street ids. addressesAsTheToolTipWritesThem shows that
        // 2 is Ленина, 38 is Мира and 82 is Буденовское шоссе.
        m_houses = HouseTable::fromTsv(kHouses);
    }

    void spellings_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<AddressFound>("found");
        // Expected names are the catalogue's spelling, so "Королёва" typed comes back as
        // "Королева".
        QTest::addColumn<QString>("street"); // the catalogue's name
        QTest::addColumn<QString>("number"); // the house number read, found or not
        QTest::addColumn<QString>("apart");  // the corps, building, flat and office read
        // A row that must find a house; the apart column defaults to no parts read.
        const auto house = [](const char* row, const char* address, const char* street, const char* number,
                              const char* apart = "") {
            QTest::newRow(row) << QString::fromUtf8(address) << AddressFound::House << QString::fromUtf8(street)
                               << QString::fromUtf8(number) << QString::fromUtf8(apart);
        };
        // A row that finds the street but no house. The number defaults to empty for addresses
        // whose number is not read at all, such as "038" or "сорок".
        const auto streetOnly = [](const char* row, const char* address, const char* street, const char* number = "",
                                   const char* apart = "") {
            QTest::newRow(row) << QString::fromUtf8(address) << AddressFound::Street << QString::fromUtf8(street)
                               << QString::fromUtf8(number) << QString::fromUtf8(apart);
        };
        // A row with no street. The street column is a null QString to match the null check in
        // spellings, and no parts are expected.
        const auto nothing = [](const char* row, const char* address, const char* number = "") {
            QTest::newRow(row) << QString::fromUtf8(address) << AddressFound::Nothing << QString()
                               << QString::fromUtf8(number) << QString();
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
        house("д glued to the number", "Ленина д38", "Ленина", "38");
        // Empty fields between commas are skipped, and the flat mark finds its value "12" past an
        // empty field.
        house("commas and spaces everywhere", " , Ленина ,, 38 ,кв. , 12,", "Ленина", "38", "кв. 12");
        // The other kinds, official abbreviations and words; before the name
        // or after it, never compared with the street's own.
        house("avenue abbreviated officially", "пр-кт Строителей, 12а", "Строителей", "12а");
        house("boulevard", "б-р Ленина 38", "Ленина", "38");
        house("square", "пл. Мира, 5/2", "Мира", "5/2");
        house("passage", "проезд Мира 5/1", "Мира", "5/1");
        house("dead end", "туп. Королева 3", "Королева", "3");
        house("embankment", "наб. Ленина, 40", "Ленина", "40");
        house("kind after the name", "Ленина ул., 38", "Ленина", "38");
        house("lane's kind after the name", "Строителей пер 12а", "Строителей", "12а");
        house("a street named as a kind", "Набережная, 5", "Набережная", "5");
        house("that street with its kind before", "ул. Набережная 5", "Набережная", "5");
        house("that street with its kind after", "Набережная ул., 5", "Набережная", "5");
        // The catalogue name includes the kind word, so "ш." after the name is read as that name,
        // not set aside.
        house("highway's kind abbreviated", "Буденовское ш., 1", "Буденовское шоссе", "1");
        house("highway's kind before the name", "шоссе Буденовское, 1", "Буденовское шоссе", "1");
        // A corps, a building, a flat, an office: kept apart, the house the
        // one with the number alone.
        house("corps glued", "Ленина 38к2", "Ленина", "38", "корп. 2");
        house("corps abbreviated", "ул. Ленина, 38 корп. 2", "Ленина", "38", "корп. 2");
        house("corps as к.", "Ленина 38 к. 2", "Ленина", "38", "корп. 2");
        house("corps written out", "Ленина 38, корпус 2", "Ленина", "38", "корп. 2");
        house("corps after a glued к", "Ленина 38к 2", "Ленина", "38", "корп. 2");
        // The letter stays with the number and the glued к starts the corps: "38ак2" gives 38а and
        // corps 2.
        house("corps of a lettered house", "Ленина 38ак2", "Ленина", "38а", "корп. 2");
        house("building", "Ленина 38 стр. 1", "Ленина", "38", "стр. 1");
        house("building written out", "Мира 5/2 строение 1", "Мира", "5/2", "стр. 1");
        house("corps, building and flat", "Ленина д. 40 к. 3 стр. 1 кв. 7", "Ленина", "40", "корп. 3, стр. 1, кв. 7");
        house("flat", "Куйбышева 135 кв 4", "Куйбышева", "135", "кв. 4");
        house("flat with a comma and a dot", "Куйбышева, 135, кв. 4", "Куйбышева", "135", "кв. 4");
        house("flat glued", "Куйбышева 135, кв4", "Куйбышева", "135", "кв. 4");
        // The entrance is read past but is not among the parts that partsApart writes, so only the
        // flat is expected.
        house("entrance and flat", "ул. Куйбышева, д. 135, под. 2, кв. 17", "Куйбышева", "135", "кв. 17");
        house("office", "Ленина 38, оф. 3", "Ленина", "38", "оф. 3");
        house("office written out", "Ленина 38 офис 3", "Ленина", "38", "оф. 3");
        house("a note after the number", "ул. Ленина, 38 (площадь у памятника).", "Ленина", "38");
        // Another kind than the catalogue's, a fraction, a letter apart.
        house("another kind, fraction", "пр. Мира, д. 5/2", "Мира", "5/2");
        house("the other fraction", "Мира 5/1", "Мира", "5/1");
        // A letter apart, hyphenated or capital all become the number's joined lower-case letter
        // "38а".
        house("letter after a space", "Ленина 38 А", "Ленина", "38а");
        house("letter after a hyphen", "Ленина 38-а", "Ленина", "38а");
        house("capital letter joined", "Ленина 38А", "Ленина", "38а");
        house("avenue", "просп. Строителей, 12а", "Строителей", "12а");
        // A Latin letter typed for the Cyrillic one it looks like.
        house("Latin letter of the house", "Ленина 38a", "Ленина", "38а");
        house("Latin capital of the house", "Ленина 38A", "Ленина", "38а");
        house("Latin letter in the name", "Лeнина 40", "Ленина", "40");
        house("Latin capitals in the name", "KУЙБЫШEBA 135", "Куйбышева", "135");
        // B is folded to Cyrillic в, giving "38в", which the table lacks, so only the street is
        // found.
        streetOnly("Latin capital B is В", "Ленина 38B", "Ленина", "38в");
        house("Latin letters folded before", "kуйбышeba 135", "Куйбышева", "135");
        // d has no Cyrillic twin, so no number is read at all and the number column is empty.
        streetOnly("a Latin letter with no Cyrillic twin", "Ленина 38d", "Ленина");
        // The number first.
        house("number first", "38 Ленина", "Ленина", "38");
        house("number first, comma, kind", "38, ул. Ленина", "Ленина", "38");
        house("house, street, flat", "д. 38, ул. Ленина, кв. 12", "Ленина", "38", "кв. 12");
        house("number first, corps", "38к2 Ленина", "Ленина", "38", "корп. 2");
        house("number first, after the town", "г. Тальвинск, 40, Ленина", "Ленина", "40");
        // The leading "15" is the house number and "50" starts the street name, so digits at a
        // name's start must not be taken as the number.
        house("number before a name beginning with one", "15, 50 лет Октября", "50 лет Октября", "15");
        house("number before a four-word name", "1 81 морской бригады", "81 морской бригады", "1");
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
        streetOnly("flat, no number", "Ленина кв 3", "Ленина", "", "кв. 3");
        streetOnly("no such number", "Ленина 39", "Ленина", "39");
        streetOnly("no such letter", "Ленина 40а", "Ленина", "40а");
        streetOnly("no such fraction", "Мира 5/3", "Мира", "5/3");
        streetOnly("number of another street", "Ленина 135", "Ленина", "135");
        streetOnly("no such house, its corps kept", "Ленина 39 корп. 2", "Ленина", "39", "корп. 2");
        // A leading zero or a lone zero is not read as a number, unlike "39", which is read though
        // no house has it.
        streetOnly("leading zero", "Ленина 038", "Ленина");
        streetOnly("zero", "Ленина 0", "Ленина");
        streetOnly("a word for a number", "Ленина сорок", "Ленина");
        streetOnly("letters after the letter", "Ленина 38аб", "Ленина");
        streetOnly("name of several words, no number", "50 лет Октября", "50 лет Октября");
        streetOnly("highway keeps its kind word", "Буденовское шоссе", "Буденовское шоссе");
        streetOnly("name of a kind word and another", "Восточная промзона", "Восточная промзона");
        streetOnly("only the kind and the name", "ул. Мира", "Мира");
        // The name is itself a kind word, so the leading "наб." must be set aside without removing
        // the name.
        streetOnly("a name kind before and after", "наб. Набережная", "Набережная");

        // No street the catalogue knows; its number is read all the same.
        nothing("empty", "");
        nothing("blanks", "   ");
        nothing("street not in the catalogue", "Чижова 5", "5");
        // Only part of a catalogue name matches no street, yet the trailing number is still read.
        nothing("the start of a name", "50 лет 3", "3");
        nothing("the start of a longer name", "50 3", "3");
        nothing("the end of a name", "лет Октября 15", "15");
        // With no space the name is not recognised and no number is split off either.
        nothing("a name glued to its number", "Ленина38");
        nothing("the highway without its kind", "Буденовское 1", "1");
        nothing("kind alone", "ул. 38", "38");
        // A town other than the catalogue's rejects the whole address, number included.
        nothing("another town", "г. Ростов, ул. Ленина, 38");
        nothing("a name misspelt", "Ленена 38", "38");
    }

    void spellings()
    {
        QFETCH(QString, address);
        QFETCH(AddressFound, found);
        QFETCH(QString, street);
        QFETCH(QString, number);
        QFETCH(QString, apart);
        // A fresh reader per row, built over the members that initTestCase filled.
        const AddressReader reader(m_catalogue, m_houses);
        const AddressReading reading = reader.read(address);
        QCOMPARE(reading.found, found);
        // A null street becomes a null QString, which matches the nothing rows' empty street
        // column.
        QCOMPARE(reading.street ? reading.street->name : QString(), street);
        QCOMPARE(reading.parts.number, number);
        QCOMPARE(partsApart(reading.parts), apart);
        // A found house must belong to the reading's street. reading.street is dereferenced here
        // on the understanding that a house never comes without its street.
        if (reading.house) {
            QCOMPARE(reading.house->street, reading.street->street);
            QCOMPARE(reading.house->number, number);
        }
    }

    // The words where a street's name stands, whether or not the catalogue
    // knows the street: what the route window's nearest street is spelt from.
    void streetWords_data()
    {
        // words is the street part lower-cased, with Latin look-alikes folded to Cyrillic and kind
        // words, town and marks removed. For example, "г. Тальвинск, Лeннa 5" gives "ленна".
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("apart");
        QTest::newRow("misspelt") << "Ленна 5" << "ленна" << "5" << "";
        QTest::newRow("kinds and marks aside") << "ул. Чижова, д. 5, кв. 3" << "чижова" << "5" << "кв. 3";
        QTest::newRow("kind after") << "Чижова пер. 5к1" << "чижова" << "5" << "корп. 1";
        QTest::newRow("number first") << "5, ул. Чижова" << "чижова" << "5" << "";
        QTest::newRow("two words") << "Новая Чижова 5" << "новая чижова" << "5" << "";
        QTest::newRow("a name's first number kept") << "50 лет Октбря 15" << "50 лет октбря" << "15" << "";
        QTest::newRow("town and Latin letters") << "г. Тальвинск, Лeннa 5" << "ленна" << "5" << "";
        // With only a number there are no street words, but the number is still read.
        QTest::newRow("number alone") << "38" << "" << "38" << "";
        QTest::newRow("a known street, as typed") << "Лeнина ул. 38" << "ленина" << "38" << "";
        // The highway's kind before the name is removed from the words, though the catalogue's
        // name keeps "шоссе".
        QTest::newRow("the highway's kind before it") << "ш. Буденовское" << "буденовское" << "" << "";
    }

    void streetWords()
    {
        QFETCH(QString, address);
        QFETCH(QString, words);
        QFETCH(QString, number);
        QFETCH(QString, apart);
        const AddressReader reader(m_catalogue, m_houses);
        // parse splits the address without finding a house; read adds the catalogue and house
        // lookup on top of it.
        const AddressParts parts = reader.parse(address);
        QCOMPARE(parts.streetWords, words);
        QCOMPARE(parts.number, number);
        QCOMPARE(partsApart(parts), apart);
        // The parse and the reading agree.
        QCOMPARE(parts.street, reader.read(address).street);
    }

    // An address the tool tip writes reads back as its house.
    void writtenAddressesReadBack()
    {
        const AddressReader reader(m_catalogue, m_houses);
        // Goes over every row, so each kind of number and street name in kHouses is written and
        // read back.
        for (const House& house : m_houses.houses()) {
            const QString address = houseAddress(house, m_catalogue);
            const AddressReading reading = reader.read(address);
            // Compares addresses, so read must return a pointer into m_houses' own storage. The
            // written address is printed on failure.
            QVERIFY2(reading.house == &house, qPrintable(address));
        }
    }

    void addressesAsTheToolTipWritesThem_data()
    {
        // row indexes kHouses' data rows in file order: 0 is 2/38, 1 is 2/38а, 4 is 38/5/2, 6 is
        // 15/15, 9 is 82/1 and 11 is 17/12а.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("address");
        QTest::newRow("street") << 0 << QStringLiteral("ул. Ленина, 38");
        QTest::newRow("letter") << 1 << QStringLiteral("ул. Ленина, 38а");
        QTest::newRow("fraction") << 4 << QStringLiteral("ул. Мира, 5/2");
        QTest::newRow("lane") << 6 << QStringLiteral("пер. 50 лет Октября, 15");
        // The name already holds its kind word, so no abbreviation is written before it.
        QTest::newRow("highway, no kind") << 9 << QStringLiteral("Буденовское шоссе, 1");
        QTest::newRow("avenue") << 11 << QStringLiteral("просп. Строителей, 12а");
    }

    void addressesAsTheToolTipWritesThem()
    {
        QFETCH(int, row);
        // QTEST compares the result with the row's "address" column. The int row becomes a size_t
        // index into the vector.
        QTEST(houseAddress(m_houses.houses()[std::size_t(row)], m_catalogue), "address");
    }

    void houseOfAStreetTheCatalogueLacks()
    {
        // Street 99 yields no name from the catalogue, so the written address is empty rather than
        // a bare number.
        House house;
        house.street = 99;
        house.number = QStringLiteral("1");
        QCOMPARE(houseAddress(house, m_catalogue), QString());
    }

private:
    StreetCatalogue m_catalogue;
    HouseTable m_houses;
};

// QTEST_GUILESS_MAIN creates a non-GUI application, enough for these checks, which open no window.
QTEST_GUILESS_MAIN(TestAddressReader)
#include "tst_address_reader.moc"
