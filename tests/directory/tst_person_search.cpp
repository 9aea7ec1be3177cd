// The subscribers of the phone directory as the search box finds them: by
// the words of their names (the whole word before its beginning, a part
// inside, a typo within the budget, the other keyboard layout, Latin
// letters), by their phone numbers written in any way, on a small directory
// and on the sample one; typed texts that are hostile to SQL or to the
// full-text query language; a directory of no records and one that cannot
// be read.
#include "DirectoryFixture.h"
#include "PersonSearchFixture.h"

#include "base/AppError.h"
#include "directory/DirectoryIndex.h"
#include "directory/PersonSearch.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace DirectoryFixture;
using namespace PersonSearchFixture;

namespace {

// Each record sets up a case for the searches below: three surnames that share a beginning, Йодов
// and Иодов differing only in й and и, an address padded with spaces, a name holding quotes and a
// percent sign, a phone stored with codes and dashes, a field with two numbers, and a twenty-digit
// number.
const QList<Row> kPeople = {
    {QStringLiteral("42160"), QStringLiteral("Абрамов И.А."), QStringLiteral("Титова 15 кв 26"), QString()},
    {QStringLiteral("56102"), QStringLiteral("Абрамова Е.П."), QStringLiteral("Ленина 38"), QString()},
    {QStringLiteral("31415"), QStringLiteral("Абрамович С.С."), QStringLiteral("Кирова 7"), QString()},
    {QStringLiteral("27182"), QStringLiteral("Королёв В.В."), QStringLiteral("Кирова 5"), QString()},
    {QStringLiteral("33333"), QStringLiteral("Каримова Д.Р."), QStringLiteral("Садовая 1"), QString()},
    {QStringLiteral("44444"), QStringLiteral("Шевченко Т.Г."), QStringLiteral("Садовая 2"), QString()},
    {QStringLiteral("8 (86137) 5-55-12"), QStringLiteral("Долгов П.П."), QStringLiteral("Ленина 1"), QString()},
    {QStringLiteral("26001"), QStringLiteral("Йодов А.А."), QStringLiteral("Мира 3"), QString()},
    {QStringLiteral("26002"), QStringLiteral("Иодов Б.Б."), QStringLiteral("Мира 4"), QString()},
    {QStringLiteral("23456"), QStringLiteral("Аптека №1"), QStringLiteral("Ленина 10"), QStringLiteral("круглосуточно")},
    {QStringLiteral("61700"), QStringLiteral("Ковальчук-Сидоренко Н.Н."), QStringLiteral("Мира 9"), QString()},
    {QStringLiteral("29999"), QStringLiteral("Тёмкин А.А."), QStringLiteral("  Садовая 12  "), QString()},
    {QStringLiteral("38500"), QStringLiteral("O'Brien \"100%_\" Джон"), QStringLiteral("Мира 1"), QString()},
    {QStringLiteral("23001, 23002"), QStringLiteral("Двойнов А.А."), QStringLiteral("Мира 5"), QString()},
    {QStringLiteral("12345678901234567890"), QStringLiteral("Длиннов Б.Б."), QStringLiteral("Мира 6"), QString()},
};

} // namespace

// The small directory is written once in initTestCase and shared by every test through m_people;
// tests that need an empty, broken or sample directory build their own in a temporary folder, so
// the shared file is never changed.
class TestPersonSearch : public QObject {
    Q_OBJECT

private:
    // Owns the folder that holds the shared directory file, so the file at m_path stays for the
    // whole run.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // One source for the small directory, as the search box keeps it.
    std::unique_ptr<PersonSearch> m_people;

    // Valid only between initTestCase and cleanupTestCase, while m_people holds a search.
    PersonSearch& people() { return *m_people; }

private slots:
    // Writes the small directory first and then opens a single search over that file, just as the
    // search box keeps one source.
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("prdata.db"));
        writeDirectory(m_path, kPeople);
        m_people = std::make_unique<PersonSearch>(m_path);
    }

    // Drops the search before the test object, and with it the temporary folder, goes away.
    void cleanupTestCase() { m_people.reset(); }

    // Each row gives the typed text, the title of the first hit, its level as levelName spells it,
    // and the text the search says it read instead; a row with an empty title expects no hit at
    // all, and an empty readAs means the text was taken as typed.
    void firstHitOfTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("readAs");
        // Titles join the stored name and the stored phone field with a comma, as every expected
        // title here does.
        const QString abramov = QStringLiteral("Абрамов И.А., 42160");
        QTest::newRow("beginning of a surname") << "Абр" << abramov << "prefix" << "";
        QTest::newRow("whole surname before longer ones") << "Абрамов" << abramov << "exact" << "";
        QTest::newRow("the longer surname itself") << "абрамова" << "Абрамова Е.П., 56102" << "exact" << "";
        QTest::newRow("surname and initial") << "абрамов и" << abramov << "exact" << "";
        QTest::newRow("initial before surname, out of order") << "Е Абрамова" << "Абрамова Е.П., 56102" << "exact"
                                                               << "";
        QTest::newRow("second word of a hyphenated name") << "Сидоренко" << "Ковальчук-Сидоренко Н.Н., 61700"
                                                          << "exact" << "";
        QTest::newRow("a part inside") << "римов" << "Каримова Д.Р., 33333" << "substring" << "";
        QTest::newRow("typo within the budget") << "Шевчнко" << "Шевченко Т.Г., 44444" << "corrected" << "";
        QTest::newRow("typo of a beginning being typed") << "Шевчнк" << "Шевченко Т.Г., 44444" << "corrected" << "";
        // Same letters as the row above plus a trailing space: as a beginning still being typed
        // "Шевчнк" is corrected, but once finished it finds nothing.
        QTest::newRow("two typos in a finished short word") << "Шевчнк " << "" << "" << "";
        QTest::newRow("no typo under four letters") << "Йдв " << "" << "" << "";
        QTest::newRow("ё typed as е") << "Королев" << "Королёв В.В., 27182" << "exact" << "";
        QTest::newRow("ё typed as ё") << "КОРОЛЁВ" << "Королёв В.В., 27182" << "exact" << "";
        QTest::newRow("е typed as ё") << "тёмкин" << "Тёмкин А.А., 29999" << "exact" << "";
        QTest::newRow("й kept apart from и") << "Йодов" << "Йодов А.А., 26001" << "exact" << "";
        QTest::newRow("и kept apart from й") << "Иодов" << "Иодов Б.Б., 26002" << "exact" << "";
        QTest::newRow("romanised") << "Abramov" << abramov << "exact" << "";
        QTest::newRow("romanised, ё") << "Korolev" << "Королёв В.В., 27182" << "exact" << "";
        QTest::newRow("romanised beginning") << "temk" << "Тёмкин А.А., 29999" << "prefix" << "";
        // Only the wrong-layout rows expect readAs to be filled, with the Cyrillic text given
        // here.
        QTest::newRow("wrong layout, Russian typed as Latin") << "F,hfvjd" << abramov << "corrected" << "Абрамов";
        QTest::newRow("wrong layout, beginning") << "Itdx" << "Шевченко Т.Г., 44444" << "corrected" << "Шевч";
        QTest::newRow("name of an organisation") << "аптека" << "Аптека №1, 23456" << "exact" << "";
        // The phone rows all expect Абрамов: dashes, brackets, the town's code and the country's
        // code around 42160 still count as an exact match.
        QTest::newRow("phone") << "42160" << abramov << "exact" << "";
        QTest::newRow("phone with dashes") << "4-21-60" << abramov << "exact" << "";
        QTest::newRow("phone with brackets") << "(42) 1-60" << abramov << "exact" << "";
        QTest::newRow("phone with the town's code") << "8 (86137) 4-21-60" << abramov << "exact" << "";
        QTest::newRow("phone with the country's code") << "+7 86137 42160" << abramov << "exact" << "";
        // A phone's first digits are a prefix ("421" of 42160), its last ones only a substring
        // ("160").
        QTest::newRow("phone's beginning") << "421" << abramov << "prefix" << "";
        QTest::newRow("phone's end") << "160" << abramov << "substring" << "";
        // The stored field "8 (86137) 5-55-12" is matched by its last five digits, and the title
        // keeps the field as stored.
        QTest::newRow("stored with codes, typed without") << "55512" << "Долгов П.П., 8 (86137) 5-55-12" << "exact"
                                                          << "";
        QTest::newRow("stored with codes, typed with dashes") << "5-55-12" << "Долгов П.П., 8 (86137) 5-55-12"
                                                              << "exact" << "";
        QTest::newRow("digits inside a number") << "215" << "" << "" << "";
        const QString twoNumbers = QStringLiteral("Двойнов А.А., 23001, 23002");
        QTest::newRow("first of two numbers") << "23001" << twoNumbers << "exact" << "";
        QTest::newRow("second of two numbers") << "23002" << twoNumbers << "exact" << "";
        const QString longNumber = QStringLiteral("Длиннов Б.Б., 12345678901234567890");
        // Per the three rows, for the twenty-digit number its first digits are a prefix, its last
        // five are exact and its last four only a substring.
        QTest::newRow("a very long number's beginning") << "1234567" << longNumber << "prefix" << "";
        QTest::newRow("a very long number's town number") << "67890" << longNumber << "exact" << "";
        QTest::newRow("a very long number's end") << "7890" << longNumber << "substring" << "";
        // The number 561 begins Абрамова's phone, yet the whole-word match of Абрамов still ranks
        // first.
        QTest::newRow("name with a phone beside it") << "Абрамов 561" << abramov << "exact" << "";
        QTest::newRow("nobody") << "Сидоров" << "" << "" << "";
    }

    // Checks only the first hit; on an expected empty result the failure message lists every title
    // found.
    void firstHitOfTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, level);
        QFETCH(QString, readAs);
        const std::vector<SearchHit> hits = searchTyped(people(), typed);
        if (title.isEmpty()) {
            QVERIFY2(hits.empty(), qPrintable(titlesOf(hits).join(QLatin1String(" | "))));
            return;
        }
        QVERIFY(!hits.empty());
        QCOMPARE(hits.front().title, title);
        QCOMPARE(levelName(hits.front().level), level);
        QCOMPARE(hits.front().readAs, readAs);
        // Every hit from this directory must be a person, never another kind of result.
        QCOMPARE(hits.front().kind, SearchKind::Person);
    }

    // A name typed beside a number: the record whose phone begins with it
    // ranks first among the same names.
    void numberBesideNameChoosesAmongEqualNames()
    {
        // With the full surname Абрамова, the record whose phone begins with 561 comes first at
        // cost 0.
        const std::vector<SearchHit> hits = searchTyped(people(), QStringLiteral("Абрамова 561"));
        QVERIFY(!hits.empty());
        QCOMPARE(hits.front().title, QStringLiteral("Абрамова Е.П., 56102"));
        QCOMPARE(hits.front().cost, 0);
    }

    // "абрамов" is a whole word of the first record, the beginning of the other two; the third
    // record's level is not checked, only its place.
    void exactBeforePrefixBeforeSubstring()
    {
        const std::vector<SearchHit> hits = searchTyped(people(), QStringLiteral("абрамов"));
        QCOMPARE(titlesOf(hits), QStringList({QStringLiteral("Абрамов И.А., 42160"),
                                              QStringLiteral("Абрамова Е.П., 56102"),
                                              QStringLiteral("Абрамович С.С., 31415")}));
        QCOMPARE(hits[0].level, MatchLevel::Exact);
        QCOMPARE(hits[1].level, MatchLevel::Prefix);
    }

    // The stored address "  Садовая 12  " comes back without its spaces, in both where and
    // address.
    void hitCarriesTheRecord()
    {
        const std::vector<SearchHit> hits = searchTyped(people(), QStringLiteral("Тёмкин"));
        QCOMPARE(hits.size(), std::size_t(1));
        const SearchHit& hit = hits.front();
        QCOMPARE(hit.where, QStringLiteral("Садовая 12"));
        QCOMPARE(hit.address, QStringLiteral("Садовая 12"));
        // The hit's key must be the table's own rowid, read here straight from the file with SQL.
        const QString rowId = sqlValue(m_path, QStringLiteral("select rowid from prdata where tel = '29999'"));
        QCOMPARE(hit.key, rowId);
        // The sort key starts with the name lowercased and with ё as е.
        QVERIFY(hit.order.startsWith(QStringLiteral("темкин а.а.")));
        QCOMPARE(searchHitLine(hit), QStringLiteral("Тёмкин А.А., 29999 — Садовая 12"));
    }

    // Every limit tried is below three, the number of records "абрамов" finds.
    void mostIsKept_data()
    {
        QTest::addColumn<int>("most");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }

    // Every query read from "а" must keep to the limit, and "абрамов" must fill it exactly, zero
    // included.
    void mostIsKept()
    {
        QFETCH(int, most);
        for (const TypedQuery& query : readTyped(QStringLiteral("а"), searchWords()))
            QVERIFY(int(people().search(query, most).size()) <= most);
        const auto hits = people().search(readTyped(QStringLiteral("абрамов"), searchWords()).front(), most);
        QCOMPARE(int(hits.size()), most);
    }

    // Texts that would be SQL, LIKE patterns or the full-text query language
    // are letters like any other: no error, no effect on the table, and they
    // find only records whose names hold those words.
    void hostileTextsArePlainText_data()
    {
        // The long text repeats operators, stars and pattern signs until it reaches ten thousand
        // characters.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QString longText;
        while (longText.size() < 10000)
            longText += QStringLiteral("Абрамов OR \"x\" NEAR(a b) * % _ ");
        const QString obrien = QStringLiteral("O'Brien \"100%_\" Джон, 38500");
        QTest::newRow("SQL") << "'); delete from prdata; --" << "";
        QTest::newRow("SQL in quotes") << "\" or 1=1 --" << "";
        // Operator words such as OR, AND, NOT and NEAR are taken as words; no name holds them, so
        // these rows expect nothing.
        QTest::newRow("FTS OR") << "Абрамов OR Шевченко" << "";
        QTest::newRow("FTS AND NOT") << "Абрамов AND NOT Абрамова" << "";
        QTest::newRow("FTS NEAR") << "NEAR(Абрамов Шевченко)" << "";
        QTest::newRow("FTS column filter") << "fio:Абрамов" << "";
        // Stars, carets, quotes and an emoji around a surname still let the surname find its
        // record, while a Hebrew word beside it leaves no hit.
        QTest::newRow("FTS star") << "Абр*" << "Абрамов И.А., 42160";
        QTest::newRow("FTS caret") << "^Абрамов" << "Абрамов И.А., 42160";
        QTest::newRow("quoted word") << "\"Абрамов\"" << "Абрамов И.А., 42160";
        QTest::newRow("percent") << "%" << "";
        QTest::newRow("underscore") << "_" << "";
        QTest::newRow("quotes inside a name") << "O'Brien" << obrien;
        QTest::newRow("percent inside a name") << "\"100%_\" Джон" << obrien;
        QTest::newRow("emoji") << "Абрамов 😀" << "Абрамов И.А., 42160";
        QTest::newRow("right to left") << "שלום Абрамов" << "";
        QTest::newRow("10,000 characters") << longText << "";
    }

    void hostileTextsArePlainText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        // Reading the whole table before and after proves the typed text changed no record.
        const QList<Row> before = readDirectory(m_path);
        const std::vector<SearchHit> hits = searchTyped(people(), typed);
        QCOMPARE(readDirectory(m_path), before);
        if (title.isEmpty())
            QVERIFY2(hits.empty(), qPrintable(titlesOf(hits).join(QLatin1String(" | "))));
        else
            QVERIFY2(!hits.empty() && hits.front().title == title, qPrintable(titlesOf(hits).join(QLatin1String(" | "))));
    }

    // An empty table gives no hit and no error for a name, a phone or a single digit.
    void directoryOfNoRecords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prdata.db"));
        writeDirectory(path, {});
        PersonSearch empty(path);
        for (const QString& typed : {QStringLiteral("Абрамов"), QStringLiteral("42160"), QStringLiteral("1")})
            QVERIFY(searchTyped(empty, typed).empty());
    }

    // The store's own message, at every search, and the index is not made of it.
    void unreadableDirectory_data()
    {
        // Content is the file's bytes: none means no file, 8192 'x' bytes a file that is not a
        // database, and the marker "table" a real database holding only another table.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "unable to open database file";
        QTest::newRow("not a table file") << QByteArray(8192, 'x') << "file is not a database";
        QTest::newRow("without the table") << QByteArray("table") << "no such table: prdata";
    }

    void unreadableDirectory()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prdata.db"));
        // The marker is not written as bytes; SQL makes a table named other instead.
        if (content == "table") {
            QCOMPARE(sqlExec(path, QStringLiteral("create table other(x)")), QString());
        } else if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Building the search on a broken file does not throw; each search does.
        PersonSearch broken(path);
        // Two attempts check that the same message comes back each time, not a different one after
        // the first failure.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                searchTyped(broken, QStringLiteral("Абрамов"));
                QFAIL("no error");
            } catch (const AppError& error) {
                QCOMPARE(error.message(), message);
            }
        }
        // No index file may appear beside the unreadable directory.
        QVERIFY(!QFile::exists(dir.filePath(QLatin1String(DirectoryIndex::kFileName))));
        // Readable again: found.
        writeDirectory(path, kPeople);
        QCOMPARE(searchTyped(broken, QStringLiteral("Абрамов")).size(), std::size_t(3));
    }

    // The directory the application folder comes with: its records are found
    // by their surnames and by their phones.
    void sampleDirectoryAnswers()
    {
        // The sample is copied into a temporary folder so the application's own file is never
        // touched.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prdata.db"));
        QVERIFY(QFile::copy(QStringLiteral(TALV_APPDATA_DIR "/prdata.db"), path));
        const QList<Row> rows = readDirectory(path);
        QVERIFY(rows.size() >= 1000);
        PersonSearch sample(path);
        // Checks the first, middle and last records; the expected key is the position plus one, so
        // it assumes the rows are read in rowid order from 1.
        for (const int at : {0, int(rows.size()) / 2, int(rows.size()) - 1}) {
            const Row& row = rows[at];
            const QString rowId = QString::number(at + 1);
            // The surname is the name's text up to its first space.
            const QString surname = row.fio.section(QLatin1Char(' '), 0, 0);
            // Organisations and some people share a name: the record is among them.
            const std::vector<SearchHit> byName = searchTyped(sample, row.fio, 50);
            QVERIFY2(std::any_of(byName.begin(), byName.end(), [&](const SearchHit& h) { return h.key == rowId; }),
                     qPrintable(row.fio));
            QCOMPARE(byName.front().level, MatchLevel::Exact);
            // The first three letters of the surname must find something within five hits.
            QVERIFY(!searchTyped(sample, surname.left(3), 5).empty());
            // The stored phone field must lead straight to the record, as an exact match.
            const std::vector<SearchHit> byPhone = searchTyped(sample, row.tel, 50);
            QVERIFY2(!byPhone.empty() && byPhone.front().key == rowId, qPrintable(row.tel));
            QCOMPARE(byPhone.front().level, MatchLevel::Exact);
        }
    }
};

// The tests use no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(TestPersonSearch)
#include "tst_person_search.moc"
