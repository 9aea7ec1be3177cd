// The street name cut out of a record's address, and whether the
// street catalogue has it.
#include "directory/StreetNameFromAddress.h"
#include "base/StreetCatalogue.h"

#include <QtTest>

// Checks StreetNameFromAddress on single addresses and against the whole catalogue. Every slot
// shares the catalogue that initTestCase loads into m_catalogue, so the found column depends on
// the names that load returns.
class TestStreetNameFromAddress : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test slot, so the catalogue is loaded a single time for every
    // case below.
    void initTestCase() { m_catalogue = StreetCatalogue::load(); }

    // Each row gives an address, the exact text expected back, and whether the catalogue finds
    // that text. A one-word name ends at the first space, so "ул. Ленина 5" gives "ул." and
    // "Ленина, 5" keeps its comma. After a special first word such as 50, the first three pieces
    // split at single spaces are taken. The doubled space in "50  лет Октября 3" therefore counts
    // as an empty piece and leaves "50  лет".
    void partTable_data()
    {
        QTest::addColumn<QString>("adr");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("house and flat") << "Ленина 25 кв 3" << "Ленина" << true;
        QTest::newRow("leading spaces") << "  Ленина 25" << "Ленина" << true;
        QTest::newRow("no house number") << "Ленина" << "Ленина" << true;
        QTest::newRow("a flat, no house number") << "Ленина кв 3" << "Ленина" << true;
        QTest::newRow("case differs") << "ленина 5" << "ленина" << false;
        QTest::newRow("kind word first") << "ул. Ленина 5" << "ул." << false;
        QTest::newRow("comma after the name") << "Ленина, 5" << "Ленина," << false;
        QTest::newRow("50 лет Октября with house and flat") << "50 лет Октября 12 кв 4" << "50 лет Октября" << true;
        QTest::newRow("50 лет Октября alone") << "50 лет Октября" << "50 лет Октября" << true;
        QTest::newRow("50 лет") << "50 лет" << "50 лет" << false;
        QTest::newRow("50") << "50" << "50" << false;
        QTest::newRow("two spaces after 50") << "50  лет Октября 3" << "50  лет" << false;
        QTest::newRow("81 морской бригады") << "81 морской бригады 3" << "81 морской бригады" << true;
        QTest::newRow("Восточная промзона") << "Восточная промзона" << "Восточная промзона" << true;
        QTest::newRow("Восточная промзона 5") << "Восточная промзона 5" << "Восточная промзона 5" << false;
        QTest::newRow("Буденовское шоссе 4") << "Буденовское шоссе 4" << "Буденовское" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("only spaces") << "     " << "" << false;
        // QCOMPARE treats a null and an empty QString as equal, so this row checks only that no
        // text comes back and nothing is found.
        QTest::newRow("null text (no current record)") << QString() << "" << false;
    }
    void partTable()
    {
        QFETCH(QString, adr);
        QFETCH(QString, name);
        QFETCH(bool, found);
        // The catalogue is searched with the cut-out text, not the address, so found tests the
        // cut: "ленина 5" gives "ленина", which the catalogue lookup misses.
        const QString looked = StreetNameFromAddress(adr);
        QCOMPARE(looked, name);
        QCOMPARE(m_catalogue.find(looked) != nullptr, found);
    }

    // Only a plain space splits words, so the tab in "Мира\t5" and a no-break space stay inside
    // the name. Control characters at either end are dropped after the cut, and a leading blank
    // leaves a house number or "кв" as the name.
    void moreEdges_data()
    {
        QTest::addColumn<QString>("adr");
        QTest::addColumn<QString>("name");
        QTest::newRow("40 лет Победы") << "40 лет Победы 7" << "40 лет Победы";
        QTest::newRow("50 лет ВЛКСМ with flat") << "50 лет ВЛКСМ 1 кв 2" << "50 лет ВЛКСМ";
        QTest::newRow("trailing control characters") << "Мира\t\r\n" << "Мира";
        QTest::newRow("tab inside the first word") << "Мира\t5 кв 1" << "Мира\t5";
        QTest::newRow("tab at the end of the first word") << "Мира\t 5" << "Мира";
        QTest::newRow("control characters around") << QString::fromUtf16(u"\x01\x02Мира 5\x03") << "Мира";
        QTest::newRow("50 then a space at the end") << "50 " << "50";
        QTest::newRow("Восточная then two spaces") << "Восточная  промзона" << "Восточная  промзона";
        QTest::newRow("special word case-sensitive") << "восточная промзона" << "восточная";
        QTest::newRow("no-break space is no separator") << QString::fromUtf16(u"Мира\u00A05") << QString::fromUtf16(u"Мира\u00A05");
        QTest::newRow("house without a street") << " 5" << "5";
        QTest::newRow("flat alone") << " кв 3" << "кв";
        QTest::newRow("long text") << QString(QStringLiteral("Ленина ") + QString(10000, QLatin1Char('x'))) << "Ленина";
    }
    void moreEdges()
    {
        QFETCH(QString, adr);
        QFETCH(QString, name);
        QCOMPARE(StreetNameFromAddress(adr), name);
    }

    void everyCatalogueNameIsFoundFromTheAddDialogsForm()
    {
        // An address written by the add dialog finds its street when the name is
        // one word, or three words after one of the special first words; a
        // special name of two words takes the house number along, and another
        // name of several words gives its first word alone.
        int found = 0;
        for (const StreetRow& row : m_catalogue.rows()) {
            const QString looked = StreetNameFromAddress(row.name + QStringLiteral(" 12 кв 5"));
            const QStringList words = row.name.split(QLatin1Char(' '));
            const bool special = QStringList({"50", "40", "81", "Восточная"}).contains(words.first());
            // "50 лет Октября" has three words and a special first word, so it comes back whole; a
            // two-word name such as "Буденовское шоссе" comes back as its first word and so
            // differs.
            if (words.size() == 1 || (special && words.size() == 3)) {
                QCOMPARE(looked, row.name);
                ++found;
            } else {
                QVERIFY2(looked != row.name, qPrintable(row.name));
            }
        }
        QVERIFY(found >= 75);
    }

private:
    StreetCatalogue m_catalogue;
};

QTEST_APPLESS_MAIN(TestStreetNameFromAddress)
#include "tst_street_name_from_address.moc"
