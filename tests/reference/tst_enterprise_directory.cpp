/*
 * Tests the enterprise directory window TForm14 and the helpers it is built from. parseOutline
 * turns text indented with tabs or blanks into depth-numbered OutlineNodes, and fillTree puts them
 * into a QTreeWidget with every level's siblings sorted. EnterpriseTable moves its current row by
 * a name prefix. The form shows the selected entry's description in its memo. Two hidden buttons
 * write the names to 8.txt in the temporary folder and read that file back as the tree.
 * initTestCase points TMPDIR at a private folder before any test runs, and init copies bussines.db
 * before every test.
 */
#include "ReferenceFixtures.h"
#include "tests/support/ModalDriver.h"

#include "base/AppError.h"
#include "reference/EnterpriseTable.h"
#include "reference/NavigatorBar.h"
#include "reference/OutlineTree.h"
#include "reference/TForm14.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

using namespace ReferenceFixtures;

// Registers QList<OutlineNode> with Qt's meta-type system so that a QVariant can hold it.
Q_DECLARE_METATYPE(QList<OutlineNode>)

// The enterprise directory: outlines, Locate by prefix on `name`, the memo,
// and the hidden buttons that write and read "8.txt".
class TestEnterpriseDirectory : public QObject {
    Q_OBJECT

private:
    // Holds the copy of bussines.db and the databases built by single tests.
    QTemporaryDir m_dir;
    // Stands in for the system temporary folder, which is where 8.txt is written.
    QTemporaryDir m_tempFolder;

    // Returns the column-0 texts of the top-level items, in the tree's order.
    QStringList topTexts(QTreeWidget* tree)
    {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.append(tree->topLevelItem(i)->text(0));
        return texts;
    }

    // Searches every level and returns the first exact match, or nullptr when none is found;
    // callers pass the result straight to setCurrentItem.
    QTreeWidgetItem* findItem(QTreeWidget* tree, const QString& text)
    {
        const QList<QTreeWidgetItem*> items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }

private slots:
    void initTestCase()
    {
        // The hidden buttons use the system's temporary folder: point it here.
        qputenv("TMPDIR", m_tempFolder.path().toLocal8Bit());
        // Confirms that the redirect took effect before any button writes 8.txt.
        QCOMPARE(enterpriseOutlinePath(), m_tempFolder.path() + QStringLiteral("/8.txt"));
    }

    // Runs before every test function.
    void init()
    {
        QVERIFY(copyAppData(QStringLiteral("bussines.db"), m_dir.path()));
    }

    // Each leading tab or blank counts as one level, so " \tВ" has depth 2. Carriage returns and
    // empty lines are dropped, a last line without a line feed is still read, and blanks inside a
    // name are kept.
    void outline_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("depths");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("tabs") << "А\n\tБ\n\t\tВ\nГ\n" << QList<int>{0, 1, 2, 0} << QStringList{"А", "Б", "В", "Г"};
        QTest::newRow("blanks count like tabs") << "А\n Б\n \tВ\n" << QList<int>{0, 1, 2} << QStringList{"А", "Б", "В"};
        QTest::newRow("carriage returns and empty lines") << "А\r\n\r\n\tБ\r\n" << QList<int>{0, 1} << QStringList{"А", "Б"};
        QTest::newRow("no final line feed") << "А\n\tБ" << QList<int>{0, 1} << QStringList{"А", "Б"};
        QTest::newRow("inner blanks kept") << "Органы власти\n" << QList<int>{0} << QStringList{"Органы власти"};
    }

    void outline()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, depths);
        QFETCH(QStringList, texts);
        const QList<OutlineNode> nodes = parseOutline(text);
        QList<int> gotDepths;
        QStringList gotTexts;
        for (const OutlineNode& node : nodes) {
            gotDepths.append(node.depth);
            gotTexts.append(node.text.toString());
        }
        QCOMPARE(gotDepths, depths);
        QCOMPARE(gotTexts, texts);
    }

    // "А" followed by "\t\tБ" jumps from depth 0 to depth 2. " А" begins at depth 1 with no
    // parent. Both throw AppError.
    void outlineSkippingALevelIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(AppError, parseOutline(QStringLiteral("А\n\t\tБ\n")));
        QVERIFY_THROWS_EXCEPTION(AppError, parseOutline(QStringLiteral(" А\n")));
    }

    // The expected order puts Ёлка between Ель and Ж, as in the Russian alphabet; plain code-point
    // order would put Ё before А. The children of Ж are sorted too: в, б becomes б, в.
    void treeSiblingsAreAlphabetical()
    {
        QTreeWidget tree;
        fillTree(&tree, parseOutline(QStringLiteral("Ж\n\tв\n\tб\nЁлка\nЕль\nА\n")));
        QCOMPARE(topTexts(&tree), (QStringList{"А", "Ель", "Ёлка", "Ж"}));
        QTreeWidgetItem* zh = tree.topLevelItem(3);
        QCOMPARE(zh->child(0)->text(0), QStringLiteral("б"));
        QCOMPARE(zh->child(1)->text(0), QStringLiteral("в"));
    }

    // Locate makes current the first row in table order whose name begins with
    // the text, case-sensitively; without a match the current row stays.
    void locateByPrefix()
    {
        // init does not create fixture.db, and it is removed first so that makeDatabase starts
        // from an empty file.
        const QString path = m_dir.filePath(QStringLiteral("fixture.db"));
        QFile::remove(path);
        makeDatabase(path, {
            QStringLiteral("CREATE TABLE bussines (name TEXT, Info TEXT)"),
            QStringLiteral("INSERT INTO bussines VALUES ('Аптеки', 'a'), ('Архив городской', 'b'), ('Архив', 'c'),"
                           " ('архивный отдел', 'd')"),
        });
        // The first row is current on opening, so its Info is "a".
        EnterpriseTable table(path, QStringLiteral("locate"));
        QCOMPARE(table.currentInfo(), QStringLiteral("a"));
        QVERIFY(table.locate(QStringLiteral("Архив")));
        QCOMPARE(table.currentInfo(), QStringLiteral("b")); // first in table order, not the exact name
        QVERIFY(!table.locate(QStringLiteral("Органы власти и управления")));
        QCOMPARE(table.currentInfo(), QStringLiteral("b"));
        // Lower-case "архив" skips the capitalised rows and reaches "архивный отдел" (Info d).
        // "аптеки" then fails, because the only pharmacy row is written "Аптеки".
        QVERIFY(table.locate(QStringLiteral("архив")));
        QCOMPARE(table.currentInfo(), QStringLiteral("d"));
        QVERIFY(!table.locate(QStringLiteral("аптеки")));
        QCOMPARE(table.currentInfo(), QStringLiteral("d"));
    }

    // The shipped tree and table: 19 nodes on two levels, every entry described.
    void windowShowsDescriptions()
    {
        // The two categories hold 10 and 7 entries, which with the categories themselves makes 19
        // nodes. The grid, the navigator and both buttons exist but are hidden.
        TForm14 form(m_dir.path());
        QCOMPARE(form.windowTitle(), QStringLiteral("Справочник предприятий и организаций"));
        QCOMPARE(topTexts(form.TreeView1), (QStringList{"Органы власти и управления", "Предприятия и организации"}));
        QCOMPARE(form.TreeView1->topLevelItem(0)->childCount(), 10);
        QCOMPARE(form.TreeView1->topLevelItem(1)->childCount(), 7);
        QCOMPARE(form.TreeView1->indentation(), 19);
        QVERIFY(form.DBMemo1->isReadOnly());
        for (QWidget* hidden : {static_cast<QWidget*>(form.DBGrid1), static_cast<QWidget*>(form.DBNavigator1),
                                static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.Button2)})
            QVERIFY(hidden->isHidden());
        QCOMPARE(form.Button1->text(), QStringLiteral("Button1"));
        QCOMPARE(form.Button2->text(), QStringLiteral("Button2"));

        // Selecting each entry must fill the memo; the entry's text is printed if it stays empty.
        for (int c = 0; c < 2; ++c) {
            QTreeWidgetItem* category = form.TreeView1->topLevelItem(c);
            for (int e = 0; e < category->childCount(); ++e) {
                form.TreeView1->setCurrentItem(category->child(e));
                QVERIFY2(!form.DBMemo1->toPlainText().isEmpty(), qPrintable(category->child(e)->text(0)));
            }
        }
        form.TreeView1->setCurrentItem(findItem(form.TreeView1, QStringLiteral("Аптеки")));
        const QString pharmacy = form.DBMemo1->toPlainText();
        QVERIFY(pharmacy.contains(QStringLiteral("аптека")));
        // A category names no record: the memo keeps the previous description.
        form.TreeView1->setCurrentItem(form.TreeView1->topLevelItem(1));
        QCOMPARE(form.DBMemo1->toPlainText(), pharmacy);
        form.TreeView1->setCurrentItem(findItem(form.TreeView1, QStringLiteral("Аптеки")));
        // The tree is expanded before showing, so the saved screenshot shows every node.
        form.TreeView1->expandAll();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ReferenceFixtures::saveShot(&form, QStringLiteral("TForm14.png"));
    }

    // Button2 writes every name, one a line, replacing the file; Button1 reads
    // the file back as the whole tree.
    void hiddenButtonsWriteAndReadTheOutline()
    {
        // The stale file is longer than the names Button2 writes. Unless the file is replaced, old
        // lines would remain after the names, and the split would not equal the names plus the
        // single empty string that follows the final line feed.
        TForm14 form(m_dir.path());
        const QString outline = enterpriseOutlinePath();
        QFile stale(outline);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("old content that is longer than the new one\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
                    "old content that is longer than the new one\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
                    "old content that is longer than the new one\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
        stale.close();
        form.Button2->click();
        QFile written(outline);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'));
        const QStringList names = queryColumn(m_dir.filePath(QStringLiteral("bussines.db")),
                                              QStringLiteral("SELECT name FROM bussines ORDER BY rowid"));
        QCOMPARE(lines, names + QStringList{QString()});

        // An outline of one category and two entries. After Button1 it must replace the whole
        // shipped tree, with Аптеки sorted ahead of Почта.
        QFile edited(outline);
        QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write("Службы\n\tПочта\n\tАптеки\n");
        edited.close();
        form.Button1->click();
        QCOMPARE(topTexts(form.TreeView1), QStringList{"Службы"});
        QTreeWidgetItem* services = form.TreeView1->topLevelItem(0);
        QCOMPARE(services->childCount(), 2);
        QCOMPARE(services->child(0)->text(0), QStringLiteral("Аптеки"));
    }

    void missingOutlineFileIsAnError()
    {
        // Button1Click is called directly, so its AppError reaches the test. The message must name
        // 8.txt, and the two shipped categories must still be in the tree.
        TForm14 form(m_dir.path());
        QFile::remove(enterpriseOutlinePath());
        try {
            form.Button1Click();
            QFAIL("reading a missing outline did not throw");
        } catch (const AppError& e) {
            QVERIFY(e.message().contains(QStringLiteral("8.txt")));
        }
        QCOMPARE(form.TreeView1->topLevelItemCount(), 2); // the tree stays
    }

    // The table is opened when the window is shown, not when it is created: a
    // missing table lets the window be created, and showing it then fails with
    // the store's error; from the tool button the window stays hidden.
    void missingTableIsAnErrorOfShowing()
    {
        // The folder holds no bussines.db. showFromToolbar throws and leaves the window hidden. A
        // plain show() reports the same store error in a critical message box, which the watcher
        // records. The watcher is created before show() so it sees that box, and QTRY_COMPARE
        // waits for it to appear. The last check shows that the failed open did not create the
        // file.
        QTemporaryDir empty;
        TForm14 form(empty.path());
        QVERIFY_THROWS_EXCEPTION(AppError, form.showFromToolbar());
        QVERIFY(!form.isVisible());
        ModalDriving::ModalDriver watcher;
        form.show();
        QTRY_COMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("unable to open database file"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        QVERIFY(form.DBMemo1->toPlainText().isEmpty());
        QVERIFY(!QFile::exists(empty.filePath(QStringLiteral("bussines.db"))));
    }
};

QTEST_MAIN(TestEnterpriseDirectory)
#include "tst_enterprise_directory.moc"
