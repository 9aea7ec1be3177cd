// The table store on SQLite, its
// Russian order and case-folding like, bound values, and the store's errors.
#include "DirectoryFixture.h"

#include "directory/DirectoryStatement.h"
#include "base/RussianText.h"
#include "directory/TableStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace DirectoryFixture;

namespace {

// Runs the statement through the store and returns one column of every row as text, in the order
// the query yields them; no rows gives an empty list.
QStringList selectColumn(TableStore& store, const DirectoryStatement& statement, int column)
{
    QStringList values;
    QSqlQuery query = store.select(statement);
    while (query.next())
        values << query.value(column).toString();
    return values;
}

// Rebuilds a Row from columns 0 to 3 (tel, fio, adr and kom), so it suits statements that list
// those first; a row id column after them is ignored.
QList<Row> selectRows(TableStore& store, const DirectoryStatement& statement)
{
    QList<Row> rows;
    QSqlQuery query = store.select(statement);
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toString()});
    return rows;
}

// Texts that broke or bent the statements that were built by joining them.
QStringList trickyTexts()
{
    // One string holds every code point from 1 to 31 between "a" and "b", then DEL before "c". The
    // literal is split so that c is not read as one more hex digit of the \x7f escape.
    QString controls = QStringLiteral("a");
    for (char16_t c = 1; c < 32; ++c)
        controls += QChar(c);
    controls += QStringLiteral("b\x7f" "c");
    QString longText;
    // Repeats a phrase holding quotes, a backslash, % and _ until it reaches 10000 characters,
    // then truncates to exactly 10000, cutting the last copy mid-phrase.
    while (longText.size() < 10000)
        longText += QStringLiteral("Длинный текст Long text ё№%_\\'\" ");
    longText.truncate(10000);
    // Includes the empty text and one with an embedded NUL; trickyValuesAreSearchedAsTyped skips
    // the empty one, since an empty condition matches every row.
    return {
        QStringLiteral("O'Brien"),
        QStringLiteral("\"Ромашка\""),
        QStringLiteral("it's \"quoted\" and 'single'"),
        QStringLiteral("100%"),
        QStringLiteral("a_b"),
        QStringLiteral("C:\\путь\\файл.txt"),
        QStringLiteral("\\"),
        QStringLiteral("'); delete from prdata; --"),
        QStringLiteral("\"); drop table prdata; --"),
        QStringLiteral("' or '1'='1"),
        controls,
        QString::fromUtf16(u"nul\u0000inside"),
        QStringLiteral("Иванов Ivan Ёжик ЁЛКА ёлка"),
        QStringLiteral("  blanks around  "),
        QStringLiteral(""),
        longText,
    };
}

} // namespace

// Each test function works on its own prdata.db in a fresh temporary folder: init makes the folder
// and only names the file, and cleanup deletes it all.
class TestTableStore : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and, in data-driven ones, before every data row, so each row
    // of likeFoldsCyrillicAndLatin starts from an empty folder. Nothing here creates the file,
    // which missingFileIsNotCreated depends on.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("prdata.db"));
    }
    // Resetting the pointer removes the folder and every file in it.
    void cleanup() { m_dir.reset(); }

    void russianOrderIgnoresCaseAndPutsYoBesideYe()
    {
        // Listed in the expected Russian order. Case is ignored ("авдеев" before "Борисов"), and ё
        // sorts among the е words by the letters after it, putting "Ёжиков" between "Егоров" and
        // "Ёлкин". "елкин" before "Ёлкин" shows е coming first when nothing else differs.
        const QStringList expected = {
            QStringLiteral("авдеев"),  QStringLiteral("Борисов"), QStringLiteral("Егоров"),
            QStringLiteral("Ёжиков"),  QStringLiteral("елкин"),   QStringLiteral("Ёлкин"),
            QStringLiteral("Емельянов"), QStringLiteral("Ершов"), QStringLiteral("Жуков"),
            QStringLiteral("иванов"),  QStringLiteral("Иванова"), QStringLiteral("Яковлев"),
        };
        // Checks neighbours only, with a strict < so no two neighbours may compare equal.
        for (int i = 0; i + 1 < expected.size(); ++i)
            QVERIFY2(RussianText::compare(expected[i], expected[i + 1]) < 0,
                     qPrintable(expected[i] + QStringLiteral(" < ") + expected[i + 1]));
        // Case alone gives no order: the compare returns 0, unlike е against ё.
        QCOMPARE(RussianText::compare(QStringLiteral("ИВАНОВ"), QStringLiteral("иванов")), 0);

        // The store sorts the same way.
        QList<Row> rows;
        // A permutation of 0 to 11: each name is stored once with its index as tel, in an order
        // unlike the expected one, so the result must come from the sort.
        const QList<int> shuffled = {7, 2, 11, 0, 9, 4, 1, 10, 5, 3, 8, 6};
        for (int i : shuffled)
            rows.append({QString::number(i), expected[i], QString(), QString()});
        writeDirectory(m_path, rows);
        TableStore store(m_path);
        // Column 1 is fio, the column the names were stored in.
        QCOMPARE(selectColumn(store, DirectoryStatements::selectAllOrderedBy(SortField::Fio), 1), expected);
    }

    void collationOnUtf8AgreesWithTheCollator()
    {
        // The collation SQLite calls reads the stored UTF-8 where it lies; it
        // must order every pair exactly as the collator orders the texts.
        QStringList words = {
            "Иванов", "иванов", "ИВАНОВ", "Иванова", "Ёлкин", "Елкин", "елкин", "ёлкин", "Ершов", "Ежов", "ёж",
            "еж", "ежик", "ёжик", "Ёжиков", "Аптека №1", "Аптека №2", "Аптека 1", "Apteka", "apteka", "Ivanov",
            "50 лет Октября", "5 лет", "50лет", "Ленина 25", "Ленина 25 кв 3", "Ленина, 5", "Ленина-5",
            "ул. Ленина", "(Ленина)", "\"Ромашка\"", "'Ромашка'", "Ромашка", "Й", "И", "Ий", "Ия", "йод",
            "иод", "ь", "ъ", "Ъ", "", " ", "  ", "a b", "ab", "a-b", "a.b", "Ж/д вокзал", "жд вокзал", "Щукин",
            "щ", "Я", "я", "z", "Z", "0", "9", "10", "1", "é", "e", "Ü", "u", "straße", "strasse", "Ǆ",
            "е\u0308лкин", "a\tb", "a\x01" "b", "O'Brien", "OBrien", "ООО \"ЮгСтрой\"", "ООО ЮгСтрой",
        };
        // е followed by the combining diaeresis U+0308, and the precomposed ё: alike on screen,
        // different in their UTF-8 bytes.
        words << QString::fromUtf16(u"\u0435\u0308") << QString::fromUtf16(u"\u0451");
        // base is a snapshot, so appending to words does not change what the loops walk; the first
        // 20 words joined with the next 20 add 400 two-word texts.
        const QStringList base = words;
        for (const QString& a : base.mid(0, 20))
            for (const QString& b : base.mid(20, 20))
                words << a + QLatin1Char(' ') + b;
        // Only the sign is compared, since the two functions may return different magnitudes for
        // the same order.
        const auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
        // Every ordered pair is compared, each word with itself included, so both directions and
        // equality are checked.
        for (const QString& a : words) {
            for (const QString& b : words) {
                const int expected = sign(RussianText::compare(a, b));
                const int onUtf8 = sign(RussianText::collateUtf8(a.toUtf8(), b.toUtf8()));
                if (onUtf8 != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 vs %2: %3, collator %4").arg(a, b).arg(onUtf8).arg(expected)));
            }
        }
    }

    // Each column is in a different order from the others and from the stored order. By tel the
    // rows come 10000, 20000, 30000, while by fio they come 20000, 30000, 10000, so a fragment
    // that sorts the wrong column fails.
    void everyOrderFragmentSorts()
    {
        writeDirectory(m_path, {{"30000", "Б", "Мира 1", "в"}, {"10000", "В", "Абрикосовая 2", "а"},
                                {"20000", "А", "Ленина 3", "б"}});
        TableStore store(m_path);
        QCOMPARE(selectColumn(store, DirectoryStatements::selectAllOrderedBy(SortField::Tel), 0),
                 QStringList({"10000", "20000", "30000"}));
        QCOMPARE(selectColumn(store, DirectoryStatements::selectAllOrderedBy(SortField::Adr), 2),
                 QStringList({"Абрикосовая 2", "Ленина 3", "Мира 1"}));
        QCOMPARE(selectColumn(store, DirectoryStatements::selectAllOrderedBy(SortField::Fio), 1),
                 QStringList({"А", "Б", "В"}));
        QCOMPARE(selectColumn(store, DirectoryStatements::selectAllOrderedBy(SortField::Kom), 3),
                 QStringList({"а", "б", "в"}));
        // The store's own order: as the rows were stored.
        QCOMPARE(selectColumn(store, DirectoryStatements::selectAll(), 0), QStringList({"30000", "10000", "20000"}));
    }

    // Each row is checked twice, by RussianText::like and by SQL like on the store's connection.
    // Without % a pattern must cover the whole text, still with е and ё folded, so "Елкин" finds
    // "Ёлкин". _ needs exactly one character, and a backslash escapes nothing.
    void likeFoldsCyrillicAndLatin_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");
        QTest::newRow("lower finds capital") << "%иванов%" << "Иванов И.И." << true;
        QTest::newRow("capital finds lower") << "%ИВАНОВ%" << "иванов" << true;
        QTest::newRow("Ё folds to ё") << "%ёлкин%" << "ЁЛКИН" << true;
        QTest::newRow("е finds ё") << "%ковалев%" << "Ковалёв Н.Г." << true;
        QTest::newRow("ё finds е") << "%ковалёв%" << "Ковалев" << true;
        QTest::newRow("Е finds Ё") << "Елкин" << "Ёлкин" << true;
        QTest::newRow("Ё finds Е") << "ЁЛКИН" << "елкин" << true;
        QTest::newRow("ё is still one letter") << "%ковалёв%" << "Ковалиев" << false;
        QTest::newRow("ё is not э") << "%ёлкин%" << "Элкин" << false;
        QTest::newRow("Latin") << "%abc%" << "xABCx" << true;
        QTest::newRow("Ukrainian letters") << "%ї%" << "Ї" << true;
        QTest::newRow("underscore is one character") << "a_c" << "aЖc" << true;
        QTest::newRow("underscore needs a character") << "a_c" << "ac" << false;
        QTest::newRow("two percent signs match empty") << "%%" << "" << true;
        QTest::newRow("one percent sign") << "%" << "что угодно" << true;
        QTest::newRow("empty pattern") << "" << "" << true;
        QTest::newRow("empty pattern, some text") << "" << "a" << false;
        QTest::newRow("backslash is plain") << "%\\%" << "a\\" << true;
        QTest::newRow("backslash escapes nothing") << "%\\_%" << "a\\b" << true;
        QTest::newRow("apostrophe") << "%'%" << "O'Brien" << true;
        QTest::newRow("double quote") << "%\"%" << "\"Ромашка\"" << true;
        QTest::newRow("pieces in order") << "%a%b%" << "xaxxbx" << true;
        QTest::newRow("pieces out of order") << "%a%b%" << "xbxa" << false;
        QTest::newRow("anchored start") << "Ленина%" << "Ленина 5" << true;
        QTest::newRow("anchored start fails") << "Ленина%" << "ул. Ленина 5" << false;
        QTest::newRow("anchored end") << "%5" << "Ленина 5" << true;
        // The trailing space after 55 means the text does not end in 5.
        QTest::newRow("anchored end fails") << "%5" << "Ленина 55 " << false;
        QTest::newRow("whole text") << "мира 5" << "Мира 5" << true;
        // The two pieces may not share a character: "aaa" would need its middle a twice, while
        // "aaaa" has room for both.
        QTest::newRow("overlapping pieces") << "%aa%aa%" << "aaa" << false;
        QTest::newRow("overlapping pieces fit") << "%aa%aa%" << "aaaa" << true;
    }
    void likeFoldsCyrillicAndLatin()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, match);
        QCOMPARE(RussianText::like(pattern, text), match);

        // The same through the store's SQL.
        writeDirectory(m_path, {{"1", text, QString(), QString()}});
        TableStore store(m_path);
        QSqlQuery query(store.database());
        // The text was stored as the only row's fio, so the count is 1 or 0; the pattern is bound,
        // not spliced, so its quotes and backslashes reach like unchanged.
        QVERIFY(query.prepare(QStringLiteral("select count(*) from prdata where fio like ?")));
        query.addBindValue(pattern);
        QVERIFY2(query.exec() && query.next(), qPrintable(query.lastError().text()));
        QCOMPARE(query.value(0).toInt(), match ? 1 : 0);
    }

    // The store's like also takes an escape character. With '!' the % after it is literal, so
    // '%0!%' matches only a fio ending in "0%": "100%" and not "1000".
    void likeWithEscapeClause()
    {
        writeDirectory(m_path, {{"1", "100%", "", ""}, {"2", "1000", "", ""}});
        TableStore store(m_path);
        QSqlQuery query(store.database());
        QVERIFY(query.exec(QStringLiteral("select tel from prdata where fio like '%0!%' escape '!'")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("1"));
        QVERIFY(!query.next());
    }

    // Starts from an empty directory file and inserts through the store's statements; tel takes at
    // most the first 20 characters, the other fields the whole text.
    void trickyValuesAreStoredExactly()
    {
        writeDirectory(m_path, {});
        TableStore store(m_path);
        const QStringList texts = trickyTexts();
        QList<Row> expected;
        for (const QString& t : texts) {
            const Row row{t.left(20), t, t, t};
            store.execute(DirectoryStatements::insert(row.tel, row.fio, row.adr, row.kom));
            expected.append(row);
        }
        QCOMPARE(readDirectory(m_path), expected);
        // Reading back through the store as well as through the fixture shows both see the exact
        // texts, NUL and control characters included.
        QCOMPARE(selectRows(store, DirectoryStatements::selectAll()), expected);
        // Nothing was stored as NULL, and the table is still there.
        QVERIFY(!describe(readDirectory(m_path)).contains(QStringLiteral("<NULL>")));
    }

    // Each tricky text fills fio, adr and kom of a row whose tel is 10000 plus its index; row
    // 99999 holds none of them and must never be found.
    void trickyValuesAreSearchedAsTyped()
    {
        const QStringList texts = trickyTexts();
        QList<Row> rows;
        for (int i = 0; i < texts.size(); ++i)
            rows.append({QString::number(10000 + i), texts[i], texts[i], texts[i]});
        rows.append({"99999", "Посторонний", "Мира 1", ""});
        writeDirectory(m_path, rows);
        TableStore store(m_path);
        for (int i = 0; i < texts.size(); ++i) {
            const QString& t = texts[i];
            // An empty condition matches every row, row 99999 too, so the empty text could not
            // pass the checks below.
            if (t.isEmpty())
                continue;
            // The whole text finds its row: "%" and "_" in it match themselves too.
            const QStringList found = selectColumn(store, DirectoryStatements::search(QString(), t, t), 0);
            QVERIFY2(found.contains(QString::number(10000 + i)), qPrintable(t.left(40)));
            QVERIFY2(!found.contains(QStringLiteral("99999")), qPrintable(t.left(40)));
            // count must run the same where clause as the select and agree with it.
            QCOMPARE(store.count(DirectoryStatements::search(QString(), t, t)), qint64(found.size()));
        }
        // A quote alone is an ordinary character now.
        QCOMPARE(int(selectColumn(store, DirectoryStatements::search(QString(), QStringLiteral("\""), QString()), 1).size()),
                 int(std::count_if(texts.begin(), texts.end(), [](const QString& t) { return t.contains('"'); })));
        // Searching fio for a lone quote or apostrophe returns as many rows as tricky texts
        // holding one; row 99999 holds neither.
        QCOMPARE(int(selectColumn(store, DirectoryStatements::search(QString(), QStringLiteral("'"), QString()), 1).size()),
                 int(std::count_if(texts.begin(), texts.end(), [](const QString& t) { return t.contains('\''); })));
        // The table survived every text.
        QCOMPARE(readDirectory(m_path).size(), rows.size());
    }

    void searchConditions()
    {
        // Row two has an empty tel and row five an underscore in its tel, so the wildcard cases
        // below can tell an empty field from a literal _.
        writeDirectory(m_path, {{"21455", "Иванов И.И.", "Ленина 25 кв 3", ""},
                                {"", "Без телефона", "Мира 1", ""},
                                {"23310", "Петрова А.С.", "Ленинградская 12", "врач"},
                                {"24488", "Аптека №1", "Ленина 40", "круглосуточно"},
                                {"22_17", "Иванова Т.П.", "Мира 12", ""}});
        TableStore store(m_path);
        const auto tels = [&](const QString& phone, const QString& name, const QString& street) {
            return selectColumn(store, DirectoryStatements::search(phone, name, street), 0);
        };
        // All empty: the phone condition alone, "%%", which matches an empty phone too.
        QCOMPARE(int(tels("", "", "").size()), 5);
        // Index 1 is the second stored row, whose tel is empty.
        QCOMPARE(tels("", "", "").value(1), QString());
        QCOMPARE(tels("21", "", ""), QStringList({"21455"}));
        // "иванов" finds "Иванов И.И." and "Иванова Т.П." by case folding, and the results keep
        // the stored order.
        QCOMPARE(tels("", "иванов", ""), QStringList({"21455", "22_17"}));
        QCOMPARE(tels("", "", "Ленин"), QStringList({"21455", "23310", "24488"}));
        // Conditions join with and: only 22_17 has a 2 in its tel, иванов in its fio and мира in
        // its address.
        QCOMPARE(tels("2", "иванов", "мира"), QStringList({"22_17"}));
        // "%" and "_" are wildcards.
        QCOMPARE(tels("3_1", "", ""), QStringList({"23310"}));
        // _ stands for any one character. 23310 holds 3, 3, 1 for "3_1", and 21455 and 24488 hold
        // 2, 1, 4 and 2, 4, 4 for "2_4". 22_17 has neither a 3 nor a 4.
        QCOMPARE(tels("2_4", "", ""), QStringList({"21455", "24488"}));
        QCOMPARE(tels("", "в%в", ""), QStringList({"21455", "22_17"}));
        // _ needs a character, so of the five rows only the one with the empty tel is left out.
        QCOMPARE(int(tels("_", "", "").size()), 4);
        // The statement texts: conditions as the directory builds them, no order clause.
        const DirectoryStatement all = DirectoryStatements::search("", "", "");
        // Empty inputs still give the tel condition, bound to an empty value. Empty fio and adr
        // conditions are left out of the text, so a street alone gives two likes.
        QCOMPARE(all.sql, QStringLiteral("select tel, fio, adr, kom, rowid from prdata where tel like '%' || ? || '%'"));
        QCOMPARE(all.values, QVariantList({QStringLiteral("")}));
        const DirectoryStatement three = DirectoryStatements::search("1", "2", "3");
        QCOMPARE(three.sql, QStringLiteral("select tel, fio, adr, kom, rowid from prdata where tel like '%' || ? || '%'"
                                           " and fio like '%' || ? || '%' and adr like '%' || ? || '%'"));
        // countSql carries the same where clause as sql, with count(*) in place of the columns.
        QCOMPARE(three.countSql, QStringLiteral("select count(*) from prdata where tel like '%' || ? || '%'"
                                                " and fio like '%' || ? || '%' and adr like '%' || ? || '%'"));
        QCOMPARE(int(DirectoryStatements::search("", "", "3").sql.count(QStringLiteral("like"))), 2);
    }

    void updateAndDeleteActOnOneRowOnly()
    {
        // Two identical rows: only the row id can tell them apart.
        const Row twin{"21455", "Иванов И.И.", "Ленина 25", ""};
        writeDirectory(m_path, {twin, twin, {"1", "Другой", "", ""}});
        TableStore store(m_path);
        QSqlQuery ids = store.select(DirectoryStatements::selectAll());
        // Two steps put the query on the second twin, whose row id is then read from column
        // kRowIdColumn.
        QVERIFY(ids.next() && ids.next());
        const DirectoryRecord second{twin.tel, twin.fio, twin.adr, twin.kom, ids.value(kRowIdColumn), true};
        // finish ends the read before the store writes to the same file.
        ids.finish();
        // Exactly one row changes, the second twin, though the first has the same four fields.
        QCOMPARE(store.execute(DirectoryStatements::update(second, "5", "Изменён", "Мира 1", "x")), qint64(1));
        QCOMPARE(readDirectory(m_path), QList<Row>({twin, {"5", "Изменён", "Мира 1", "x"}, {"1", "Другой", "", ""}}));
        const DirectoryRecord changed{"5", "Изменён", "Мира 1", "x", second.rowId, true};
        QCOMPARE(store.execute(DirectoryStatements::remove(changed)), qint64(1));
        QCOMPARE(readDirectory(m_path), QList<Row>({twin, {"1", "Другой", "", ""}}));
        // Without a row id nothing is matched.
        QCOMPARE(store.execute(DirectoryStatements::remove(DirectoryRecord())), qint64(0));
        QCOMPARE(store.execute(DirectoryStatements::update(DirectoryRecord(), "", "", "", "")), qint64(0));
        // The two rows left by the delete above are still there after both statements with no row
        // id.
        QCOMPARE(int(readDirectory(m_path).size()), 2);
    }

    // The update and delete match the record the user saw: its row id and
    // its four fields as the grid read them, whatever another program stored
    // in them. Each case: what the file holds (a row written past the
    // program, with the row id 2), the record as shown, and whether the
    // update and the delete find it.
    void updateAndDeleteMatchTheRecordAsShown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint64>("rowId");
        QTest::addColumn<bool>("found");
        // The texts to splice into the insert, spaces around the address included; asStored is
        // those texts as the grid shows them.
        const QString texts = QStringLiteral("('21455', 'Иванов И.И.', ' Ленина 25 ', '')");
        const QStringList asStored{"21455", "Иванов И.И.", " Ленина 25 ", ""};
        // Row id 2 because writeTable inserts the row 'Другой' first, which takes row id 1.
        QTest::newRow("as stored") << texts << asStored << qint64(2) << true;
        QTest::newRow("another row id") << texts << asStored << qint64(1) << false;
        QTest::newRow("no row id") << texts << asStored << qint64(0) << false;
        QTest::newRow("a field changed") << texts << QStringList{"21455", "Иванов И.И.", " Ленина 25 ", "врач"}
                                         << qint64(2) << false;
        // Trimming the shown address breaks the match, because the stored text keeps its spaces.
        QTest::newRow("shown trimmed") << texts << QStringList{"21455", "Иванов И.И.", "Ленина 25", ""} << qint64(2)
                                       << false;
        // Matching here is case-sensitive, unlike the like searches.
        QTest::newRow("letter case") << texts << QStringList{"21455", "иванов и.и.", " Ленина 25 ", ""} << qint64(2)
                                     << false;
        // NULL fields shown as empty text still match, so the comparison takes a NULL as equal to
        // the empty text.
        QTest::newRow("NULL read as empty") << QStringLiteral("('21455', NULL, NULL, NULL)")
                                            << QStringList{"21455", "", "", ""} << qint64(2) << true;
        // Untyped columns keep 21455 and 0 as integers and 12.5 as a real; their text forms match.
        QTest::newRow("numbers read as text") << QStringLiteral("(21455, 'Иванов И.И.', 12.5, 0)")
                                              << QStringList{"21455", "Иванов И.И.", "12.5", "0"} << qint64(2) << true;
        // "12.50" is not the text of 12.5, so nothing matches.
        QTest::newRow("a number is not its text") << QStringLiteral("(21455, 'Иванов И.И.', 12.5, 0)")
                                                  << QStringList{"21455", "Иванов И.И.", "12.50", "0"} << qint64(2)
                                                  << false;
    }
    void updateAndDeleteMatchTheRecordAsShown()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        QFETCH(qint64, rowId);
        QFETCH(bool, found);
        // A table of another program: no field types, so numbers stay numbers.
        const auto writeTable = [&] {
            // Rebuilds the file from nothing, so the delete's effect is undone before the update
            // runs on the same rows. sqlExec returns empty text on success, as the QCOMPARE
            // against QString() expects.
            QFile::remove(m_path);
            return sqlExec(m_path, QStringLiteral("create table prdata(tel, fio, adr, kom); "
                                                  "insert into prdata values ('1', 'Другой', '', ''); "
                                                  "insert into prdata values ")
                                       + stored);
        };
        // Row id 0 becomes an invalid QVariant: the record without a row id.
        const DirectoryRecord record{shown[0], shown[1], shown[2], shown[3],
                                     rowId ? QVariant(rowId) : QVariant(), true};
        QCOMPARE(writeTable(), QString());
        const QList<Row> before = readDirectory(m_path);
        {
            // The store lives in its own scope so its connection closes before readDirectory reads
            // the file.
            TableStore store(m_path);
            QCOMPARE(store.execute(DirectoryStatements::remove(record)), qint64(found));
        }
        // first(1) keeps only the row 'Другой', the one whose row id is 1.
        QCOMPARE(readDirectory(m_path), found ? before.first(1) : before);
        QCOMPARE(writeTable(), QString());
        {
            TableStore store(m_path);
            QCOMPARE(store.execute(DirectoryStatements::update(record, "5", "Изменён", "Мира 1", "x")), qint64(found));
        }
        QCOMPARE(readDirectory(m_path), found ? QList<Row>({before[0], {"5", "Изменён", "Мира 1", "x"}}) : before);
    }

    void emptyValuesAreEmptyTextNotNull()
    {
        writeDirectory(m_path, {});
        TableStore store(m_path);
        store.execute(DirectoryStatements::insert(QString(), QString(), QString(), QString()));
        QCOMPARE(readDirectory(m_path), QList<Row>({{"", "", "", ""}}));
        QCOMPARE(sqlExec(m_path, QStringLiteral("select 1")), QString());
    }

    void folderNamesOfAnyKind()
    {
        // The application folder may be named in Russian, with blanks and with
        // the characters that mean something in a URI.
        const QString folder = m_dir->filePath(QStringLiteral("Диск 1 #2 %20 ?x=y"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/prdata.db");
        writeDirectory(file, {{"1", "Иванов", "", ""}});
        TableStore store(file);
        QCOMPARE(selectColumn(store, DirectoryStatements::selectAll(), 1), QStringList({"Иванов"}));
        store.execute(DirectoryStatements::insert("2", "Петров", "", ""));
        QCOMPARE(int(readDirectory(file).size()), 2);
        // After the insert the folder holds prdata.db alone: no file under another name and no
        // journal left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"prdata.db"}));
    }

    // A confirmed write outlives a power cut right after it: the store syncs
    // the journal's removal, which commits the write, too (synchronous=EXTRA,
    // 3); FULL, SQLite's default, leaves that removal unsynced.
    void connectionSyncsTheCommitToTheDisc()
    {
        writeDirectory(m_path, {});
        TableStore store(m_path);
        QSqlQuery query(store.database());
        // synchronous is a setting of each connection, so it is read through the store's own
        // database.
        QVERIFY2(query.exec(QStringLiteral("pragma synchronous")) && query.next(), qPrintable(query.lastError().text()));
        QCOMPARE(query.value(0).toInt(), 3);
    }

    void missingFileIsNotCreated()
    {
        // errorOf returns the error text of the lambda's failure. Opening a missing path must fail
        // and must not leave a new file behind.
        const QString error = errorOf([&] { TableStore store(m_path); });
        QVERIFY2(error.contains(QStringLiteral("unable to open")), qPrintable(error));
        QVERIFY(!QFile::exists(m_path));
    }

    void damagedFileGivesTheStoresMessage()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of x carry no SQLite header.
        file.write(QByteArray(4096, 'x'));
        file.close();
        const QByteArray before = fileBytes(m_path);
        // The select is inside the lambda too, since the message may come on first use rather than
        // on opening; the file's bytes must stay as they were.
        const QString error = errorOf([&] {
            TableStore store(m_path);
            store.select(DirectoryStatements::selectAll());
        });
        QVERIFY2(error.contains(QStringLiteral("file is not a database")), qPrintable(error));
        QCOMPARE(fileBytes(m_path), before);
    }

    void missingTableGivesTheStoresMessage()
    {
        // A database holding another table only, so the file opens and each statement then fails
        // naming prdata.
        QCOMPARE(sqlExec(m_path, QStringLiteral("create table other(x)")), QString());
        TableStore store(m_path);
        const QString error = errorOf([&] { store.select(DirectoryStatements::selectAll()); });
        QVERIFY2(error.contains(QStringLiteral("no such table: prdata")), qPrintable(error));
        QVERIFY(errorOf([&] { store.execute(DirectoryStatements::insert("1", "", "", "")); })
                    .contains(QStringLiteral("no such table")));
    }

    void lockedFileRefusesTheWriteAndKeepsTheRows()
    {
        const QList<Row> rows = {{"21455", "Иванов И.И.", "Ленина 25", ""}};
        writeDirectory(m_path, rows);
        TableStore store(m_path);
        // A 100 ms busy timeout makes the insert give up quickly while the other connection holds
        // its exclusive transaction.
        store.setBusyTimeout(100);
        sqlite3* other = nullptr;
        QVERIFY(sqlite3_open(m_path.toUtf8().constData(), &other) == SQLITE_OK);
        QVERIFY(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr) == SQLITE_OK);
        const QString error = errorOf([&] { store.execute(DirectoryStatements::insert("1", "2", "3", "4")); });
        // The lock is released before the checks, so readDirectory can read the file.
        QVERIFY(sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr) == SQLITE_OK);
        sqlite3_close(other);
        QVERIFY2(error.contains(QStringLiteral("locked")), qPrintable(error));
        QCOMPARE(readDirectory(m_path), rows);
        // The store works again once the lock is gone.
        store.execute(DirectoryStatements::insert("1", "2", "3", "4"));
        QCOMPARE(int(readDirectory(m_path).size()), 2);
    }

    void fullDiscRefusesTheWriteAndKeepsTheRows()
    {
        QList<Row> rows;
        for (int i = 0; i < 50; ++i)
            rows.append({QString::number(20000 + i), QStringLiteral("Абонент %1").arg(i), "Мира 1", ""});
        writeDirectory(m_path, rows);
        TableStore store(m_path);
        // The store may not grow past its present size: a full disc.
        QSqlQuery pages(store.database());
        // The present page count becomes max_page_count, so any write that needs a new page fails
        // as on a full disc.
        QVERIFY(pages.exec(QStringLiteral("pragma page_count")) && pages.next());
        const int count = pages.value(0).toInt();
        pages.finish();
        QSqlQuery limit(store.database());
        QVERIFY(limit.exec(QStringLiteral("pragma max_page_count = %1").arg(count)));
        limit.finish();
        // 200000 letters ж, two UTF-8 bytes each, in three fields: far more than the free space in
        // the existing pages can hold.
        const QString big(200000, QChar(u'ж'));
        const QString error = errorOf([&] { store.execute(DirectoryStatements::insert("1", big, big, big)); });
        QVERIFY2(error.contains(QStringLiteral("full")), qPrintable(error));
        QCOMPARE(readDirectory(m_path), rows);
        // Both the fixture and the store's own connection still see the 50 rows unchanged.
        QCOMPARE(selectRows(store, DirectoryStatements::selectAll()), rows);
    }

private:
    // Owned through a pointer so that cleanup can delete the folder and init can make a fresh one
    // for every test function.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestTableStore)
#include "tst_table_store.moc"
