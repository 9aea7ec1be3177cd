// The sample phone directory of the application folder and its generator
// (tools/appdata): about 3,000 plausible records of the town with a fixed
// seed, addresses at the town's houses in the add dialog's form, and large
// directories for the benchmark.
#include "DirectoryFixture.h"

#include "directory/DirectoryStatement.h"
#include "base/AddressReader.h"
#include "base/HouseTable.h"
#include "base/RussianText.h"
#include "base/TrimmedText.h"
#include "base/StreetCatalogue.h"
#include "base/StreetLists.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace DirectoryFixture;

namespace {

QString generate(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TALV_MAKE_PHONE_DIRECTORY), arguments);
    if (!process.waitForFinished(120000))
        return QStringLiteral("did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

// The generator's inputs before the output file: the add dialog's streets, the
// street catalogue and the houses.
QStringList townFiles()
{
    return {QStringLiteral(TALV_SOURCE_DIR "/data/streets/combo-list.txt"),
            QStringLiteral(TALV_SOURCE_DIR "/data/streets/catalogue.tsv"),
            QStringLiteral(TALV_SOURCE_DIR "/data/town/houses.tsv")};
}

} // namespace

class TestPhoneDirectorySample : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_rows = readDirectory(QStringLiteral(TALV_APPDATA_DIR "/prdata.db"));
        m_streets = comboStreetNames();
        QCOMPARE(int(m_streets.size()), 82);
    }

    void aboutThreeThousandRecords() { QCOMPARE(int(m_rows.size()), 3000); }

    void fiveDigitPhonesOnce()
    {
        QSet<QString> seen;
        const QRegularExpression fiveDigits(QStringLiteral("^[2-6][0-9]{4}$"));
        for (const Row& r : m_rows) {
            QVERIFY2(fiveDigits.match(r.tel).hasMatch(), qPrintable(r.tel));
            QVERIFY2(!seen.contains(r.tel), qPrintable(r.tel));
            seen.insert(r.tel);
        }
    }

    void namesWithInitialsAndOrganisations()
    {
        const QRegularExpression person(QStringLiteral("^[А-ЯЁ][а-яё]+(-[А-ЯЁ][а-яё]+)? [А-ЯЁ]\\.[А-ЯЁ]\\.$"));
        int people = 0;
        int organisations = 0;
        QSet<QString> surnames;
        for (const Row& r : m_rows) {
            QVERIFY(!r.fio.isEmpty());
            QCOMPARE(trimmedText(r.fio), r.fio);
            if (person.match(r.fio).hasMatch()) {
                ++people;
                surnames.insert(r.fio.section(QLatin1Char(' '), 0, 0));
            } else {
                ++organisations;
            }
        }
        QVERIFY2(people > 2400 && organisations > 150, qPrintable(QStringLiteral("%1 %2").arg(people).arg(organisations)));
        QVERIFY(surnames.size() > 200);
        // Both forms of a surname, and the letter Ё.
        QVERIFY(surnames.contains(QStringLiteral("Иванов")) && surnames.contains(QStringLiteral("Иванова")));
        QVERIFY(std::any_of(surnames.begin(), surnames.end(), [](const QString& s) { return s.contains(u'ё') || s.contains(u'Ё'); }));
    }

    void addressesInTheAddDialogsForm()
    {
        int flats = 0;
        for (const Row& r : m_rows) {
            // A street of the list, then optionally " house", then optionally " кв flat".
            bool matched = false;
            for (const QString& street : m_streets) {
                if (r.adr == street || r.adr.startsWith(street + QLatin1Char(' '))) {
                    const QString rest = r.adr.mid(street.size());
                    static const QRegularExpression form(QStringLiteral("^( [0-9]+([а-я]|/[0-9]+)?( кв [0-9]+)?)?$"));
                    matched = form.match(rest).hasMatch();
                    if (matched)
                        break;
                }
            }
            QVERIFY2(matched, qPrintable(r.adr));
            flats += r.adr.contains(QStringLiteral(" кв ")) ? 1 : 0;
        }
        QVERIFY(flats > 1000 && flats < 2500);
    }

    // The map finds the house of every record: each address is read as a
    // house of the town, and every record's house is the one its address
    // spells, street and number.
    void everyAddressNamesAHouse()
    {
        const StreetCatalogue catalogue = StreetCatalogue::load();
        const HouseTable houses = HouseTable::load();
        const AddressReader reader(catalogue, houses);
        QSet<const House*> seen;
        for (const Row& r : m_rows) {
            const AddressReading reading = reader.read(r.adr);
            QVERIFY2(reading.found == AddressFound::House, qPrintable(r.adr));
            const QString spelled = reading.street->name + QLatin1Char(' ') + reading.house->number;
            QVERIFY2(r.adr == spelled || r.adr.startsWith(spelled + QStringLiteral(" кв ")), qPrintable(r.adr));
            seen.insert(reading.house);
        }
        // Spread over the town, not a few houses over and over.
        QVERIFY2(seen.size() > 1500, qPrintable(QString::number(seen.size())));
    }

    void shortComments()
    {
        int withComment = 0;
        for (const Row& r : m_rows) {
            QVERIFY(r.kom.size() <= 40);
            withComment += r.kom.isEmpty() ? 0 : 1;
        }
        QVERIFY(withComment > 300 && withComment < 1500);
    }

    void sameSeedSameDirectory()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.db"));
        QCOMPARE(generate(QStringList{QStringLiteral("--records"), QStringLiteral("3000"), QStringLiteral("--seed"),
                                      QStringLiteral("1997")}
                          + townFiles() + QStringList{a}),
                 QString());
        QCOMPARE(readDirectory(a), m_rows);
        const QString b = dir.filePath(QStringLiteral("b.db"));
        QCOMPARE(generate(QStringList{QStringLiteral("--seed"), QStringLiteral("7")} + townFiles() + QStringList{b}),
                 QString());
        QVERIFY(readDirectory(b) != m_rows);
        QCOMPARE(int(readDirectory(b).size()), 3000);
    }

    void largeDirectories()
    {
        QTemporaryDir dir;
        const QString large = dir.filePath(QStringLiteral("large.db"));
        QCOMPARE(generate(QStringList{QStringLiteral("--records"), QStringLiteral("60000")} + townFiles()
                          + QStringList{large}),
                 QString());
        const QList<Row> rows = readDirectory(large);
        QCOMPARE(int(rows.size()), 60000);
        // More records than five-digit numbers of the town: numbers repeat there.
        QVERIFY(!rows.contains(Row{}));
    }

    void indexInTheDirectorysOrder()
    {
        QTemporaryDir dir;
        const auto indexes = [](const QString& path) {
            QStringList found;
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "select sql from sqlite_schema where type = 'index'", -1, &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW)
                found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            sqlite3_finalize(s);
            sqlite3_close(db);
            return found;
        };
        // The sample stays writable by any SQLite tool: no index in a
        // collation of the program's own.
        QCOMPARE(indexes(QStringLiteral(TALV_APPDATA_DIR "/prdata.db")), QStringList());
        // A large directory: the same records, and the index.
        const QString plain = dir.filePath(QStringLiteral("plain.db"));
        const QString indexed = dir.filePath(QStringLiteral("indexed.db"));
        QCOMPARE(generate(QStringList{QStringLiteral("--records"), QStringLiteral("20000")} + townFiles()
                          + QStringList{plain}),
                 QString());
        QCOMPARE(generate(QStringList{QStringLiteral("--records"), QStringLiteral("20000"), QStringLiteral("--index")}
                          + townFiles() + QStringList{indexed}),
                 QString());
        QCOMPARE(indexes(plain), QStringList());
        QCOMPARE(indexes(indexed), QStringList({"CREATE INDEX prdata_fio on prdata(fio collate russian)"}));
        QCOMPARE(readDirectory(indexed), readDirectory(plain));

        sqlite3* db = nullptr;
        QVERIFY(sqlite3_open_v2(indexed.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK);
        const auto run = [&](const QString& sql) {
            char* message = nullptr;
            const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
            const QString text = rc == SQLITE_OK ? QString() : QString::fromUtf8(message);
            sqlite3_free(message);
            return text;
        };
        // A tool without the collation reads it, and cannot write to it.
        QCOMPARE(run(QStringLiteral("select * from prdata where fio like '%ов%'")), QString());
        QCOMPARE(run(QStringLiteral("insert into prdata values('1', '2', '3', '4')")),
                 QStringLiteral("no such collation sequence: russian"));
        // A connection with the collation from the start (as the navigator's)
        // writes, and the row ids in the order by name (what the grid walks)
        // come from the index.
        sqlite3_close(db);
        QVERIFY(sqlite3_open_v2(indexed.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK);
        QCOMPARE(RussianText::registerWith(db), SQLITE_OK);
        QCOMPARE(run(QStringLiteral("insert into prdata values('1', '2', '3', '4')")), QString());
        sqlite3_stmt* plan = nullptr;
        const QByteArray sql = (QStringLiteral("explain query plan select rowid from prdata")
                                + DirectoryStatements::orderClause(SortField::Fio)).toUtf8();
        QVERIFY(sqlite3_prepare_v2(db, sql.constData(), -1, &plan, nullptr) == SQLITE_OK);
        QStringList steps;
        while (sqlite3_step(plan) == SQLITE_ROW)
            steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        sqlite3_finalize(plan);
        sqlite3_close(db);
        QCOMPARE(steps.join(QLatin1String("; ")), QStringLiteral("SCAN prdata USING COVERING INDEX prdata_fio"));
    }

    void badArguments()
    {
        QVERIFY(!generate({}).isEmpty());
        QVERIFY(!generate({QStringLiteral("--records"), QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b")}).isEmpty());
        // The streets and the output alone, as before the town had houses.
        QTemporaryDir dir;
        QVERIFY(!generate({townFiles().first(), dir.filePath(QStringLiteral("c.db"))}).isEmpty());
        // A houses table that is not one.
        QVERIFY(!generate({townFiles()[0], townFiles()[1], townFiles()[0], dir.filePath(QStringLiteral("d.db"))}).isEmpty());
    }

private:
    QList<Row> m_rows;
    QStringList m_streets;
};

QTEST_GUILESS_MAIN(TestPhoneDirectorySample)
#include "tst_phone_directory_sample.moc"
