/*
 * Exercises CityCodesTable against a nine-row SQLite file that init rebuilds before every test,
 * then checks results two ways: through the table's model and straight from the file with
 * queryColumn, which bypasses the model. Each test opens its own table under a distinct connection
 * name and drives it through the filter calls, insertRow, setData, post and deleteRow.
 * makeDatabase is also called mid-test to add rows or triggers, or to write the file as another
 * program would while the table is open. Rows get rowids 1 to 9 in insertion order, so 'Сто%' is
 * rowid 9, which the concurrent-change test relies on.
 */
#include "ReferenceFixtures.h"

#include "base/AppError.h"
#include "reference/CityCodesTable.h"

#include <QSqlQuery>
#include <QSqlTableModel>

using namespace ReferenceFixtures;

// The city codes table over a small fixture: prefix filters as the two search
// fields apply them, the heading decision, and the navigator's writes.
class TestCityCodesTable : public QObject {
    Q_OBJECT

private:
    // One directory serves every test in the run, so files left by one test remain for the next
    // unless removed.
    QTemporaryDir m_dir;
    QString m_path;

    // Reads the name column of every row the model holds, in model order, so a filter result can
    // be compared as an ordered list rather than a set.
    QStringList listedNames(const CityCodesTable& table)
    {
        QStringList names;
        for (int row = 0; row < table.model()->rowCount(); ++row)
            names.append(table.model()->data(table.model()->index(row, CityCodesTable::NameColumn)).toString());
        return names;
    }

private slots:
    void init()
    {
        // Removing the file first lets makeDatabase create a fresh one; otherwise CREATE TABLE
        // would fail on the table left by the previous test.
        m_path = m_dir.filePath(QStringLiteral("GOROD.DB"));
        QFile::remove(m_path);
        // The doubled quote in 'О''Брайен' is SQL escaping, so the stored name is О'Брайен.
        // Heading rows carry Id '1', and Ирбит's '01' is a near miss.
        makeDatabase(m_path, {
            QStringLiteral("CREATE TABLE gorod (Name TEXT, Kod TEXT, Id TEXT)"),
            QStringLiteral("INSERT INTO gorod VALUES ('Тверская область', '482', '1'), ('Тверь', '4822', '0'),"
                           " ('тверской посёлок', '48230', '0'), ('Торжок', '48251', '0'),"
                           " ('Республика Татарстан', '843', '1'), ('Казань', '843', '0'),"
                           " ('Ирбит', '34355', '01'), ('О''Брайен', '84300', '0'), ('Сто%', '1', '0')"),
        });
    }

    void filters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");

        // The insertion order, which the unfiltered model is expected to keep.
        const QStringList all = {"Тверская область", "Тверь", "тверской посёлок", "Торжок", "Республика Татарстан",
                                 "Казань", "Ирбит", "О'Брайен", "Сто%"};
        // The name filter is a case-sensitive prefix match. Only the three names starting with
        // capital Т match; "Республика Татарстан" contains Т but not at the start.
        QTest::newRow("capital letter") << "name" << "Т" << QStringList{"Тверская область", "Тверь", "Торжок"};
        QTest::newRow("small letter selects other rows") << "name" << "т" << QStringList{"тверской посёлок"};
        QTest::newRow("longer prefix") << "name" << "Твер" << QStringList{"Тверская область", "Тверь"};
        QTest::newRow("е is not ё") << "name" << "тверской посе" << QStringList{};
        QTest::newRow("ё is ё") << "name" << "тверской посё" << QStringList{"тверской посёлок"};
        // Text made only of blanks or control characters counts as no filter. Text containing
        // anything else is used exactly as typed, so a leading or trailing blank makes every row
        // fail.
        QTest::newRow("empty field shows all") << "name" << "" << all;
        QTest::newRow("blanks only show all") << "name" << "   " << all;
        QTest::newRow("control characters count as blanks") << "name" << " \t\x01" << all;
        QTest::newRow("leading blank is typed text") << "name" << " Т" << QStringList{};
        QTest::newRow("trailing blank is typed text") << "name" << "Тверь " << QStringList{};
        // A heading is listed only if its own name matches. Казань's heading, "Республика
        // Татарстан", does not start with "Ка", so it is dropped.
        QTest::newRow("heading listed only when it matches") << "name" << "Ка" << QStringList{"Казань"};
        QTest::newRow("apostrophe is a character") << "name" << "О'Б" << QStringList{"О'Брайен"};
        QTest::newRow("lone apostrophe") << "name" << "'" << QStringList{};
        // '%' and the apostrophe match only themselves. '%' alone lists nothing, unlike a LIKE
        // wildcard, which would list everything.
        QTest::newRow("percent sign is no wildcard") << "name" << "%" << QStringList{};
        QTest::newRow("percent sign matched literally") << "name" << "Сто%" << QStringList{"Сто%"};
        // Code prefix 843 matches the heading (843), Казань (843) and О'Брайен (84300). "22"
        // occurs inside Тверь's 4822 but not at its start, so nothing matches.
        QTest::newRow("code prefix") << "code" << "843" << QStringList{"Республика Татарстан", "Казань", "О'Брайен"};
        QTest::newRow("code prefix is no substring") << "code" << "22" << QStringList{};
        QTest::newRow("code blank shows all") << "code" << " " << all;
    }

    void filters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        // The second argument names the table's connection; the durability test below looks the
        // connection up by that name.
        CityCodesTable table(m_path, QStringLiteral("filters"));
        if (field == QStringLiteral("name"))
            table.filterByName(typed);
        else
            table.filterByCode(typed);
        QCOMPARE(listedNames(table), expected);
    }

    // The last edited field alone filters: the code filter is dropped, not
    // combined, when the name field changes.
    void lastEditedFieldAloneFilters()
    {
        CityCodesTable table(m_path, QStringLiteral("last-edited"));
        table.filterByCode(QStringLiteral("482"));
        QCOMPARE(listedNames(table), (QStringList{"Тверская область", "Тверь", "тверской посёлок", "Торжок"}));
        table.filterByName(QStringLiteral("Ка"));
        QCOMPARE(listedNames(table), QStringList{"Казань"});
        table.filterByName(QString());
        // Clearing the name filter brings back all nine fixture rows: the earlier code filter is
        // not restored.
        QCOMPARE(table.model()->rowCount(), 9);
    }

    void headingCell_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("heading");
        QTest::newRow("heading name cell") << "1" << int(CityCodesTable::NameColumn) << true;
        QTest::newRow("heading code cell keeps normal look") << "1" << int(CityCodesTable::KodColumn) << false;
        QTest::newRow("ordinary row") << "0" << int(CityCodesTable::NameColumn) << false;
        // isHeadingCell needs an exact "1" in the Name column. '01', '1 ' and '' are ordinary
        // rows, and a heading's code cell keeps the normal look.
        QTest::newRow("id 01 is ordinary") << "01" << int(CityCodesTable::NameColumn) << false;
        QTest::newRow("id with blank is ordinary") << "1 " << int(CityCodesTable::NameColumn) << false;
        QTest::newRow("empty id is ordinary") << "" << int(CityCodesTable::NameColumn) << false;
    }

    void headingCell()
    {
        QFETCH(QString, id);
        QFETCH(int, column);
        QFETCH(bool, heading);
        QCOMPARE(isHeadingCell(id, column), heading);
    }

    // A row added while a filter is active is stored even though the filter
    // then hides it.
    void newRowNotMatchingFilterIsStoredButNotListed()
    {
        CityCodesTable table(m_path, QStringLiteral("insert"));
        table.filterByName(QStringLiteral("Т"));
        // The model row that insertRow returns is the one to edit; the filter is still 'Т' while
        // the row is filled.
        const int row = table.insertRow(1);
        QSqlTableModel* model = table.model();
        QVERIFY(model->setData(model->index(row, CityCodesTable::NameColumn), QStringLiteral("Москва")));
        QVERIFY(model->setData(model->index(row, CityCodesTable::KodColumn), QStringLiteral("495")));
        table.post();
        QVERIFY(!table.hasPendingChanges());
        // Москва is hidden by the 'Т' filter after post, yet the file query below finds it with
        // code 495.
        QCOMPARE(listedNames(table), (QStringList{"Тверская область", "Тверь", "Торжок"}));
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT Kod FROM gorod WHERE Name = 'Москва'")), QStringList{"495"});
    }

    void editedCellIsWrittenByPost()
    {
        CityCodesTable table(m_path, QStringLiteral("edit"));
        table.filterByName(QStringLiteral("Торж"));
        QSqlTableModel* model = table.model();
        QVERIFY(model->setData(model->index(0, CityCodesTable::KodColumn), QStringLiteral("48252")));
        // setData alone leaves the file untouched; the new code reaches the file only at post.
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT Kod FROM gorod WHERE Name = 'Торжок'")), QStringList{"48251"});
        table.post();
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT Kod FROM gorod WHERE Name = 'Торжок'")), QStringList{"48252"});
    }

    // An inserted row holds empty texts, not NULLs, and can be changed after
    // it was posted.
    void postedEmptyRowCanBeChangedLater()
    {
        CityCodesTable table(m_path, QStringLiteral("empty-row"));
        table.insertRow(0);
        table.post();
        // The = comparisons match only empty strings, since a comparison with NULL is never true.
        // This proves each column was stored as ''.
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT count(*) FROM gorod WHERE Name = '' AND Kod = '' AND Id = ''")),
                 QStringList{"1"});
        // With no filter the empty row is listed, and QString() compares equal to the empty name,
        // so indexOf finds it.
        const int stored = int(listedNames(table).indexOf(QString()));
        QVERIFY(stored >= 0);
        QVERIFY(table.model()->setData(table.model()->index(stored, CityCodesTable::NameColumn), QStringLiteral("Кимры")));
        table.post();
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT count(*) FROM gorod WHERE Name = 'Кимры'")), QStringList{"1"});
        // 9 fixture rows plus the one insert give 10. The later edit updated the posted row
        // instead of adding a second one.
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT count(*) FROM gorod")), QStringList{"10"});
    }

    void deleteRemovesTheRowFromTheTable()
    {
        CityCodesTable table(m_path, QStringLiteral("delete"));
        table.filterByName(QStringLiteral("Каз"));
        // deleteRow writes to the file at once, without post: 9 rows minus Казань leave 8.
        table.deleteRow(0);
        QCOMPARE(table.model()->rowCount(), 0);
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT count(*) FROM gorod WHERE Name = 'Казань'")), QStringList{"0"});
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT count(*) FROM gorod")), QStringList{"8"});
    }

    // Two rows equal in every field, in a table made without a key, as every
    // GOROD.DB is: a change or a delete reaches the row the user is on alone,
    // and the file keeps its three fields.
    void oneOfTwoEqualRows_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("delete the second") << true << QStringList{"first 48236"};
        QTest::newRow("change the second") << false << QStringList{"first 48236", "second 48299"};
    }

    void oneOfTwoEqualRows()
    {
        QFETCH(bool, remove);
        QFETCH(QStringList, stored);
        // The two identical rows go into init's table as rowids 10 and 11, making 11 rows in all.
        makeDatabase(m_path, {QStringLiteral("INSERT INTO gorod VALUES ('Кимры', '48236', '0'), ('Кимры', '48236', '0')")});
        // The rowids are captured because contents alone cannot tell the two rows apart
        // afterwards.
        const QStringList ids = queryColumn(m_path, QStringLiteral("SELECT rowid FROM gorod WHERE Name = 'Кимры' ORDER BY rowid"));
        QCOMPARE(ids.size(), 2);
        {
            CityCodesTable table(m_path, QStringLiteral("equal-rows"));
            table.filterByName(QStringLiteral("Кимры"));
            QCOMPARE(table.model()->rowCount(), 2);
            if (remove) {
                // The expected lists require model row 1 to be the row with the larger rowid, and
                // only that row to be touched.
                table.deleteRow(1);
            } else {
                QVERIFY(table.model()->setData(table.model()->index(1, CityCodesTable::KodColumn), QStringLiteral("48299")));
                table.post();
            }
            QCOMPARE(table.model()->rowCount(), remove ? 1 : 2);
        }
        // CASE labels each surviving row 'first' or 'second' by the rowids captured above,
        // followed by its code.
        const QString which = QStringLiteral("SELECT CASE rowid WHEN %1 THEN 'first' WHEN %2 THEN 'second' END || ' ' || Kod "
                                             "FROM gorod WHERE Name = 'Кимры' ORDER BY rowid").arg(ids[0], ids[1]);
        QCOMPARE(queryColumn(m_path, which), stored);
        // After the delete, 11 rows minus one leave 10. An edit leaves 11.
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT count(*) FROM gorod")), QStringList{remove ? "10" : "11"});
        // The file must still have exactly these three columns, in this order; no key column may
        // have been added.
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT name FROM pragma_table_info('gorod')")),
                 (QStringList{"Name", "Kod", "Id"}));
    }

    // Another program sharing the file changes or deletes a row the grid
    // shows, or deletes it and adds a row that SQLite gives the freed row id:
    // the edit or delete of the row is refused in words that say so, nothing
    // is written, and the rows read as the file now holds them.
    void rowChangedMeanwhileIsLeftAlone_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QStringList>("stored");
        const QString deleted = QStringLiteral("DELETE FROM gorod WHERE Name = 'Сто%'");
        const QStringList changed{QStringLiteral("UPDATE gorod SET Kod = '2' WHERE Name = 'Сто%'")};
        // SQLite without AUTOINCREMENT gives a new row the largest rowid plus one. After rowid 9
        // is deleted the largest is 8, so 'Чужой' gets 9 and looks like the grid's row.
        const QStringList replaced{deleted, QStringLiteral("INSERT INTO gorod VALUES ('Чужой', '777', '0')")};
        // Three outside changes, each paired with an edit and with a delete, make six data rows.
        for (const bool remove : {false, true}) {
            const char* operation = remove ? "delete" : "edit";
            QTest::addRow("%s, the row changed", operation) << remove << changed << QStringList{"9 Сто% 2"};
            QTest::addRow("%s, the row deleted", operation) << remove << QStringList{deleted} << QStringList{};
            QTest::addRow("%s, its row id taken", operation) << remove << replaced << QStringList{"9 Чужой 777"};
        }
    }

    void rowChangedMeanwhileIsLeftAlone()
    {
        QFETCH(bool, remove);
        QFETCH(QStringList, meanwhile);
        QFETCH(QStringList, stored);
        CityCodesTable table(m_path, QStringLiteral("meanwhile"));
        // The 'Сто' prefix lists just the rowid-9 row, which the outside change then targets.
        table.filterByName(QStringLiteral("Сто"));
        QSqlTableModel* model = table.model();
        QCOMPARE(model->rowCount(), 1);
        // makeDatabase writes through its own connection while the table's model still holds the
        // old row.
        makeDatabase(m_path, meanwhile);
        QString refusal;
        try {
            if (remove) {
                table.deleteRow(0);
            } else {
                QVERIFY(model->setData(model->index(0, CityCodesTable::KodColumn), QStringLiteral("48299")));
                table.post();
            }
        } catch (const AppError& e) {
            refusal = e.message();
        }
        QCOMPARE(refusal, QStringLiteral("Запись изменена или удалена другой программой. Список обновлён."));
        // Only rows with rowid 9 or above can differ from the fixture. The outside change's result
        // must be in the file unaltered by the refused edit or delete.
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT rowid || ' ' || Name || ' ' || Kod FROM gorod WHERE rowid >= 9")),
                 stored);
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT count(*) FROM gorod")),
                 QStringList{QString::number(8 + stored.size())});
        // After the refusal the model is reloaded from the file. Under the 'Сто' filter it must
        // list exactly what the file now holds; after a replacement that is nothing, since 'Чужой'
        // does not match.
        QVERIFY(!table.hasPendingChanges());
        QStringList listed;
        for (int row = 0; row < model->rowCount(); ++row)
            listed << model->data(model->index(row, CityCodesTable::NameColumn)).toString() + QLatin1Char(' ')
                    + model->data(model->index(row, CityCodesTable::KodColumn)).toString();
        // substr compares the first three characters exactly, the same prefix test the name filter
        // applies.
        QCOMPARE(listed, queryColumn(m_path, QStringLiteral("SELECT Name || ' ' || Kod FROM gorod WHERE substr(Name, 1, 3) = 'Сто'")));
    }

    // A refusal of the store reaches the caller as an error carrying the
    // store's own message.
    void storeRefusalIsThrownWithItsMessage()
    {
        // The trigger is added before the table opens, so every insert aborts with this message.
        makeDatabase(m_path, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON gorod BEGIN "
                                             "SELECT RAISE(ABORT, 'no new rows here'); END")});
        CityCodesTable table(m_path, QStringLiteral("refusal"));
        table.insertRow(0);
        try {
            table.post();
            QFAIL("post did not throw");
        } catch (const AppError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("no new rows here")), qPrintable(e.message()));
        }
    }

    // Edits of two rows posted together, the second refused: neither is
    // stored, nothing stays pending, and the rows read as the file holds them.
    void refusedPostWritesNothing()
    {
        // The trigger fires only for the code 'нет', so the first row's update would succeed
        // alone. The test requires it to be undone when the second update is refused.
        makeDatabase(m_path, {QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON gorod WHEN new.Kod = 'нет' BEGIN "
                                             "SELECT RAISE(ABORT, 'this code is refused'); END")});
        CityCodesTable table(m_path, QStringLiteral("half-written"));
        table.filterByName(QStringLiteral("Т"));
        QSqlTableModel* model = table.model();
        QCOMPARE(listedNames(table), (QStringList{"Тверская область", "Тверь", "Торжок"}));
        QVERIFY(model->setData(model->index(0, CityCodesTable::KodColumn), QStringLiteral("4820")));
        QVERIFY(model->setData(model->index(1, CityCodesTable::KodColumn), QStringLiteral("нет")));
        QVERIFY_THROWS_EXCEPTION(AppError, table.post());
        QVERIFY(!table.hasPendingChanges());
        // SQLite's built-in LIKE folds case only for ASCII, so 'Тве%' matches Тверская область and
        // Тверь but not тверской посёлок.
        QCOMPARE(queryColumn(m_path, QStringLiteral("SELECT Kod FROM gorod WHERE Name LIKE 'Тве%' ORDER BY rowid")),
                 (QStringList{"482", "4822"}));
        // The grid shows the original codes again, not the refused edits.
        QCOMPARE(model->data(model->index(0, CityCodesTable::KodColumn)).toString(), QStringLiteral("482"));
        QCOMPARE(model->data(model->index(1, CityCodesTable::KodColumn)).toString(), QStringLiteral("4822"));
    }

    // A confirmed change of a city code outlives a power cut right after it:
    // the table's connection syncs the journal's removal too (synchronous=EXTRA, 3).
    void connectionSyncsTheCommitToTheDisc()
    {
        CityCodesTable table(m_path, QStringLiteral("durable"));
        // Passing false looks up the table's named connection without trying to open it again.
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("durable"), false));
        QVERIFY(query.exec(QStringLiteral("pragma synchronous")) && query.next());
        // The value 3 for synchronous is EXTRA in SQLite's numbering.
        QCOMPARE(query.value(0).toInt(), 3);
    }

    void missingFileIsAnErrorAndStaysMissing()
    {
        // The parent directory does not exist, so this path cannot be created at all.
        const QString missing = m_dir.filePath(QStringLiteral("nothing/GOROD.DB"));
        QVERIFY_THROWS_EXCEPTION(AppError, CityCodesTable(missing, QStringLiteral("missing")));
        QVERIFY(!QFile::exists(missing));
        // The directory exists here, and SQLite would create an empty file by default; the table
        // must refuse to, and must not leave the file behind.
        const QString absent = m_dir.filePath(QStringLiteral("ABSENT.DB"));
        try {
            CityCodesTable table(absent, QStringLiteral("absent"));
            QFAIL("opening a missing table did not throw");
        } catch (const AppError& e) {
            // The error must carry readable text, not just be thrown.
            QVERIFY(!e.message().trimmed().isEmpty());
        }
        QVERIFY(!QFile::exists(absent));
    }

    void fileWithoutTheTableIsAnError()
    {
        const QString other = m_dir.filePath(QStringLiteral("other.db"));
        // The removal lets makeDatabase start with no file, so its CREATE TABLE cannot fail on one
        // already present.
        QFile::remove(other);
        makeDatabase(other, {QStringLiteral("CREATE TABLE something (a TEXT)")});
        QVERIFY_THROWS_EXCEPTION(AppError, CityCodesTable(other, QStringLiteral("other")));
    }
};

QTEST_MAIN(TestCityCodesTable)
#include "tst_city_codes_table.moc"
