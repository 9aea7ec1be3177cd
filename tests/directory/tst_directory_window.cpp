// The phone directory in the running program: the main window's grid with
// its pop-up menu, count and sort marks, the search, add and change dialogs,
// the delete question and "Поиск на карте", each operation with what it leaves
// behind. The program is started once, in an application folder of the test's
// own; each test writes the phone directory afresh and reopens it.
#include "tests/support/NavigatorTestMain.h"
#include "DirectoryUser.h"
#include "NavigatorFixture.h"
#include "tests/support/SmallTown.h"

#include "base/AppTitle.h"
#include "base/HouseTable.h"
#include "directory/DirectoryModel.h"
#include "base/RussianText.h"
#include "base/TrimmedText.h"
#include "map/MapView.h"
#include "base/StreetCatalogue.h"
#include "base/StreetLists.h"
#include "map/StreetFinder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace DirectoryFixture;

namespace {

// The eight records every test starts from; init writes them afresh through reset, so a test may
// change the store freely.
const QList<Row> kTown = kSmallTown;

// The name column as the grid lists it at start-up. The lower-case "иванова т.п." sits between
// capitals, so the order RussianText keeps ignores case.
const QStringList kByName = {"Аптека №1",   "Елкин А.А.",  "Ёлкин С.С.",   "Иванов И.И.",
                             "иванова т.п.", "Ковалёв Н.Г.", "Петрова А.С.", "Сидоренко В.П."};

// Picks one field from each row: 0 is the phone, 1 the name, 2 the address, and any other value
// the comment. A column index out of that range therefore yields comments, not an error.
QStringList column(const QList<Row>& rows, int c)
{
    QStringList values;
    for (const Row& r : rows)
        values << (c == 0 ? r.tel : c == 1 ? r.fio : c == 2 ? r.adr : r.kom);
    return values;
}

// True when no neighbouring pair is out of order under RussianText::compare. Equal neighbours
// pass, and an empty or one-item list is sorted because the loop never runs.
bool sortedRussian(const QStringList& values)
{
    for (int i = 0; i + 1 < values.size(); ++i) {
        if (RussianText::compare(values[i], values[i + 1]) > 0)
            return false;
    }
    return true;
}

// Letters with ASCII control characters between them, to check that such characters pass through
// add, search, change and delete unaltered.
QString trickyControls()
{
    return QStringLiteral("a") + QChar(1) + QChar(2) + QChar(7) + QChar(8) + QChar(0x1b) + QStringLiteral("b")
        + QChar(0x7f) + QStringLiteral("c");
}

// Repeats a phrase with quotes, a backslash, percent and underscore until there are at least
// 10,000 characters, then cuts to exactly 10,000. The phrase ends in a blank, so the cut may leave
// one at the end; trimmedText makes the text one whose stored form can be compared with it as is.
QString longText()
{
    QString text;
    while (text.size() < 10000)
        text += QStringLiteral("Длинный текст Long text ё№%_\\'\" ");
    text.truncate(10000);
    return trimmedText(text);
}

} // namespace

class TestDirectoryWindow : public QObject {
    Q_OBJECT
private slots:
    // The program is started once for the whole class. The grid's first state is kept here because
    // each test's init rewrites and reopens the directory, so startUpListsByNameWithNoMark reads
    // these saved values rather than the live grid.
    void initTestCase()
    {
        QCOMPARE(m_app.startWith(QStringLiteral(TALV_APPDATA_DIR), kTown), QString());
        m_main = m_app.main;
        m_view = m_app.view;
        m_label3 = m_app.label3;
        m_startRows = gridRows();
        m_startLabel = m_label3->text();
        m_startMarks = marks();
        m_startCurrentRow = m_view->grid().currentIndex().row();
    }

    // Each test starts from the eight records with the search texts cleared, no sort mark on and
    // every question answered Yes.
    void init() { reset(kTown); }

    // --- The grid, start-up, sorting ------------------------------

    void startUpListsByNameWithNoMark()
    {
        QCOMPARE(column(m_startRows, 1), kByName);
        // The word "записей" follows every count, one included; recordCountText shows the same for
        // 0, 1 and 200000.
        QCOMPARE(m_startLabel, QStringLiteral(" Выбрано 8 записей"));
        QCOMPARE(m_startMarks, QString());
        QCOMPARE(m_startCurrentRow, 0);
        QVERIFY(m_view->isOpen());
    }

    void gridColumnsAndReadOnly()
    {
        // Found by its object name, as the main window's other widgets are below.
        auto* grid = m_main->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QVERIFY(grid);
        QCOMPARE(grid->model(), static_cast<QAbstractItemModel*>(&m_view->model()));
        QStringList captions;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            captions << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(captions, QStringList({"Телефон", "Фамилия И.О.", "Адрес", "Коментарии"}));
        // Read-only at both levels: no edit trigger in the view, and the model neither flags a
        // cell editable nor accepts setData; the unchanged store proves the refused setData wrote
        // nothing.
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(!grid->model()->setData(grid->model()->index(0, 1), QStringLiteral("x")));
        QCOMPARE(readDirectory(path()), kTown);
    }

    void popupMenuItems()
    {
        auto* menu = m_main->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(menu);
        QStringList names;
        QStringList captions;
        // A separator has no text of its own, so it is listed as "-" to keep the captions in step
        // with the names.
        for (QAction* a : menu->actions()) {
            names << a->objectName();
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(names, QStringList({"N1", "N6", "N10", "N11", "N9", "N7", "N8"}));
        QCOMPARE(captions, QStringList({"Сортировать по", "Поиск", "Добавить", "Удалить", "Изменить", "-", "Выход"}));
        // The first item's submenu holds the four sort items; each must be checkable, since
        // marks() reads which of them are checked.
        QMenu* sortBy = menu->actions().first()->menu();
        QVERIFY(sortBy);
        names.clear();
        captions.clear();
        for (QAction* a : sortBy->actions()) {
            names << a->objectName();
            captions << a->text();
            QVERIFY(a->isCheckable());
        }
        QCOMPARE(names, QStringList({"N2", "N3", "N4", "N5"}));
        QCOMPARE(captions, QStringList({"Телефон", "Адрес", "Фамилия И.О.", "Коментарий"}));
    }

    void buttonsBesideTheGrid()
    {
        auto* onMap = m_main->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
        auto* inTable = m_main->findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
        QVERIFY(onMap && inTable);
        QCOMPARE(onMap->toolTip(), QStringLiteral("Поиск на карте"));
        QCOMPARE(inTable->toolTip(), QStringLiteral("Поиск по таблице"));
        // "Поиск по таблице" opens the search dialog.
        ModalDriver driver;
        // The driver has no step here, so it records the search dialog and closes it.
        inTable->click();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(driver.classNames(), QStringList({"TForm2"}));
        QCOMPARE(driver.seen[0].title, QStringLiteral("Поиск"));
    }

    void recordCountText()
    {
        // The count is put in the same words whatever the number.
        QCOMPARE(DirectoryView::RecordCountText(0), QStringLiteral(" Выбрано 0 записей"));
        QCOMPARE(DirectoryView::RecordCountText(1), QStringLiteral(" Выбрано 1 записей"));
        QCOMPARE(DirectoryView::RecordCountText(200000), QStringLiteral(" Выбрано 200000 записей"));
    }

    void sortBeforeAnySearch_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("field");
        QTest::newRow("Телефон") << "N2" << 0;
        QTest::newRow("Адрес") << "N3" << 2;
        QTest::newRow("Фамилия И.О.") << "N4" << 1;
        QTest::newRow("Коментарий") << "N5" << 3;
    }
    void sortBeforeAnySearch()
    {
        QFETCH(QString, item);
        QFETCH(int, field);
        // Another program removes a record: the count is not refreshed by a sort.
        QCOMPARE(sqlExec(path(), QStringLiteral("delete from prdata where tel='21102'")), QString());
        action(item)->trigger();
        const QList<Row> rows = gridRows();
        // Empty search texts: "%%" for the phone, which an empty phone matches too.
        QCOMPARE(rows.size(), kTown.size() - 1);
        // The field index matches column(): "Адрес" is field 2, "Фамилия И.О." field 1.
        QVERIFY2(sortedRussian(column(rows, field)), qPrintable(describe(rows)));
        // marks() joins every checked item, so equality with one name means exactly that item is
        // checked.
        QCOMPARE(marks(), item);
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 8 записей"));
        QCOMPARE(m_view->grid().currentIndex().row(), 0);
    }

    void sortAppliesTheSearchTextsEvenCancelled()
    {
        const QList<Row> before = gridRows();
        // Typed into the search dialog before it is opened; the dialog keeps its texts between
        // openings.
        form2().Edit2->setText(QStringLiteral("  иванов "));
        ModalDriver driver;
        driver.then([](QWidget* w) { qobject_cast<TForm2*>(w)->Button3->click(); });
        action("N6")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(gridRows(), before); // the cancelled search changed nothing
        action("N3")->trigger();
        // The sort used the kept name " иванов " though the search was cancelled: trimmed, case
        // ignored, matched inside longer names, so both Иванов and иванова are listed.
        QCOMPARE(column(gridRows(), 1), QStringList({"Иванов И.И.", "иванова т.п."}));
        QCOMPARE(marks(), QStringLiteral("N3"));
        // The list shrank, the count stays.
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 8 записей"));
    }

    // --- The search dialog -----------------------------------------

    void searchDialogForm()
    {
        TForm2& f = form2();
        QCOMPARE(f.windowTitle(), QStringLiteral("Поиск"));
        // Fixed size: minimum and maximum are equal.
        QCOMPARE(f.size(), QSize(373, 151));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.Label1->text(), QStringLiteral("Телефон"));
        QCOMPARE(f.Label2->text(), QStringLiteral("Ф.И.О / Организация"));
        QCOMPARE(f.Label4->text(), QStringLiteral("Улица"));
        QCOMPARE(f.Button1->text(), QStringLiteral("Ок"));
        QCOMPARE(f.Button2->text(), QStringLiteral("Очистить"));
        QCOMPARE(f.Button3->text(), QStringLiteral("Отмена"));
        // The phone field takes ten characters: the fourteen typed below are cut to "1234567890".
        QCOMPARE(f.Edit1->maxLength(), 10);
        // These hidden fields still hold texts; searchTextsStayUntilCleared shows that "Очистить"
        // empties them too.
        for (QWidget* hidden : {static_cast<QWidget*>(f.Edit4), static_cast<QWidget*>(f.Edit5),
                                static_cast<QWidget*>(f.Label5), static_cast<QWidget*>(f.Label6)})
            QVERIFY(hidden->isHidden());
        QVERIFY(f.ComboBox1->isEditable());
        // Both the search and add dialogs offer the same 82 street names.
        const QStringList names = comboStreetNames();
        QCOMPARE(int(names.size()), 82);
        QCOMPARE(items(*f.ComboBox1), names);
        QCOMPARE(items(*form7().ComboBox1), names);
        f.Edit1->setText(QStringLiteral("12345678901234"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("1234567890"));
    }

    void searchOkFiltersCountsAndKeepsTheMark()
    {
        action("N2")->trigger();
        TForm2& f = form2();
        // A phone part, a name of blanks and a street with blanks around it.
        f.Edit1->setText(QStringLiteral("2"));
        f.Edit2->setText(QStringLiteral("   "));
        f.ComboBox1->setEditText(QStringLiteral(" Ленина "));
        // The dialog is driven directly rather than through "Поиск", so it is told which directory
        // view to search first.
        f.setDirectory(m_view);
        f.Button1->click();
        // Containment, the store's order, no order clause.
        QCOMPARE(column(gridRows(), 0), QStringList({"21455", "24488", "26002"}));
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 3 записей"));
        QCOMPARE(marks(), QStringLiteral("N2"));
        QVERIFY(!m_view->statement().sql.contains(QStringLiteral("order")));
        // Two bound values only: the blank name binds nothing and the street is trimmed, while the
        // phone is bound even when empty, as the empty "" in streetBoxesKeepWhatIsTyped shows.
        QCOMPARE(m_view->statement().values, QVariantList({"2", "Ленина"}));
    }

    void searchIgnoresCaseAndKeepsWildcards_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QStringList>("fio");
        // With all three texts empty every record is found, in the store's order.
        QTest::newRow("all empty") << "" << "" << "" << column(kTown, 1);
        QTest::newRow("capitals find small letters") << "" << "ИВАНОВ" << "" << QStringList({"Иванов И.И.", "иванова т.п."});
        QTest::newRow("Ё finds ё and е") << "" << "ЁЛКИН" << "" << QStringList({"Ёлкин С.С.", "Елкин А.А."});
        QTest::newRow("е finds ё") << "" << "Ковалев" << "" << QStringList({"Ковалёв Н.Г."});
        QTest::newRow("ё finds е") << "" << "ёлкин а" << "" << QStringList({"Елкин А.А."});
        QTest::newRow("street inside a longer text") << "" << "" << "ленина" << QStringList({"Иванов И.И.", "Аптека №1", "Елкин А.А."});
        // The percent sign is kept as a wildcard: "2%5" matches 21455 (2, then 14, then 5).
        QTest::newRow("percent sign") << "2%5" << "" << "" << QStringList({"Иванов И.И.", "Ёлкин С.С."});
        // The underscore stands for any one character.
        QTest::newRow("underscore") << "2_0" << "" << "" << QStringList({"Сидоренко В.П.", "Ёлкин С.С.", "Елкин А.А."});
        QTest::newRow("phone with no match") << "99" << "" << "" << QStringList();
        QTest::newRow("a street not in the list") << "" << "" << "промзона" << QStringList({"Ёлкин С.С."});
        // A double quote finds nothing and raises no error.
        QTest::newRow("quote") << "" << "\"" << "" << QStringList();
    }
    void searchIgnoresCaseAndKeepsWildcards()
    {
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(QString, street);
        QFETCH(QStringList, fio);
        TForm2& f = form2();
        f.Edit1->setText(phone);
        f.Edit2->setText(name);
        f.ComboBox1->setEditText(street);
        f.setDirectory(m_view);
        // errorOf returns the text of any error the call shows; empty means none.
        QCOMPARE(errorOf([&] { f.Button1->click(); }), QString());
        QCOMPARE(column(gridRows(), 1), fio);
        // Unlike a sort, a search recounts: the label follows the rows found, 0 and 1 included.
        QCOMPARE(m_label3->text(), DirectoryView::RecordCountText(fio.size()));
    }

    void searchTextsStayUntilCleared()
    {
        TForm2& f = form2();
        f.Edit1->setText(QStringLiteral("214"));
        f.Edit2->setText(QStringLiteral("Иванов"));
        f.ComboBox1->setEditText(QStringLiteral("Ленина"));
        // The hidden house and flat fields get texts too, so the check below sees whether
        // "Очистить" empties them.
        f.Edit4->setText(QStringLiteral("5"));
        f.Edit5->setText(QStringLiteral("6"));
        ModalDriver driver;
        QStringList seenTexts;
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<TForm2*>(w);
            seenTexts << d->Edit1->text() << d->Edit2->text() << d->ComboBox1->currentText();
            // The clear button empties all five fields without closing the dialog, so visibility
            // reads "1" and the joined texts read "".
            d->Button2->click(); // "Очистить": the dialog stays open
            seenTexts << QString::number(d->isVisible());
            seenTexts << d->Edit1->text() + d->Edit2->text() + d->ComboBox1->currentText() + d->Edit4->text()
                    + d->Edit5->text();
            d->Button3->click();
        });
        action("N6")->trigger();
        QTRY_VERIFY(driver.idle());
        // The dialog opened with the texts set before it was shown.
        QCOMPARE(seenTexts, QStringList({"214", "Иванов", "Ленина", "1", ""}));
        // "Отмена" reran nothing, so the grid is still the start-up list.
        QCOMPARE(gridRows(), m_startRows); // not rerun
        // After "Очистить" and "Отмена" a sort lists what an empty search lists.
        action("N4")->trigger();
        QCOMPARE(column(gridRows(), 1), kByName);
    }

    void searchKeys()
    {
        TForm2& f = form2();
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm2*>(w);
            d->Edit1->setText(QStringLiteral("214"));
            // Return in the phone field runs the search: only 21455 contains "214".
            QTest::keyClick(d->Edit1, Qt::Key_Return);
        });
        action("N6")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(column(gridRows(), 0), QStringList({"21455"}));
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 1 записей"));

        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm2*>(w);
            d->Edit1->clear();
            d->Edit2->setText(QStringLiteral("Петрова"));
            // Escape closes the dialog without searching, so the grid keeps the 21455 result
            // though the name was changed.
            QTest::keyClick(d->Edit2, Qt::Key_Escape);
        });
        action("N6")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(column(gridRows(), 0), QStringList({"21455"}));

        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm2*>(w);
            d->Edit2->clear();
            d->ComboBox1->setEditText(QStringLiteral("Мира"));
            // Enter in the street box also runs the search; "Мира" alone finds 23310.
            QTest::keyClick(d->ComboBox1->lineEdit(), Qt::Key_Enter);
        });
        action("N6")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(column(gridRows(), 0), QStringList({"23310"}));
        // Running a search with a typed street does not add that text as an item of the list.
        QCOMPARE(f.ComboBox1->count(), 82); // the typed street was not added to the list
        // Each of the three keys closed the same dialog, and no other window appeared.
        QCOMPARE(driver.classNames(), QStringList({"TForm2", "TForm2", "TForm2"}));
    }

    // The street boxes of both dialogs keep exactly what is typed: no name is
    // completed into the box, whatever the case, and the search looks for the
    // typed text; the drop-down still offers every name.
    void streetBoxesKeepWhatIsTyped_data()
    {
        // Eight rows: each dialog with partial, lower-case and full street names, the cases where
        // completion could fill or select text in the box.
        QTest::addColumn<bool>("search");
        QTest::addColumn<QString>("typed");
        for (const bool search : {true, false}) {
            for (const char* typed : {"Со", "со", "Ленин", "ленина"})
                QTest::addRow("%s, %s", search ? "search" : "add", typed) << search << QString::fromUtf8(typed);
        }
    }

    void streetBoxesKeepWhatIsTyped()
    {
        QFETCH(bool, search);
        QFETCH(QString, typed);
        QDialog& dialog = search ? static_cast<QDialog&>(form2()) : static_cast<QDialog&>(form7());
        QComboBox* box = search ? form2().ComboBox1 : form7().ComboBox1;
        dialog.show();
        // The guard hides the dialog however the test leaves, a failed check included, so a later
        // test does not find it shown.
        const auto hidden = qScopeGuard([&dialog] { dialog.hide(); });
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        box->setEditText(QString());
        box->lineEdit()->setFocus();
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(box->currentText(), typed);
        // No selected text: nothing was appended after the typed characters.
        QCOMPARE(box->lineEdit()->selectedText(), QString());
        if (!search) {
            // Enter has no meaning in the add dialog, and takes no name either.
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            QCOMPARE(box->currentText(), typed);
        }
        QCOMPARE(items(*box), comboStreetNames());
        if (search) {
            QCOMPARE(form2().streetText(), typed);
            form2().setDirectory(m_view);
            form2().Button1->click();
            // The search binds the typed text unchanged; the phone, cleared by reset, is bound as
            // "".
            QCOMPARE(m_view->statement().values, QVariantList({"", typed}));
        }
    }

    // --- Adding -----------------------------------------------------------

    void addDialogForm()
    {
        TForm7& f = form7();
        QCOMPARE(f.windowTitle(), QStringLiteral("Добавить запись"));
        QCOMPARE(f.size(), QSize(462, 169));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.Label1->text(), QStringLiteral("Телефон"));
        QCOMPARE(f.Label2->text(), QStringLiteral("Фамилия И О"));
        QCOMPARE(f.Label3->text(), QStringLiteral("Адрес"));
        QCOMPARE(f.Label4->text(), QStringLiteral("Коментарий"));
        QCOMPARE(f.Label5->text(), QStringLiteral("дом"));
        QCOMPARE(f.Label6->text(), QStringLiteral("кв."));
        QCOMPARE(f.Button1->text(), QStringLiteral("Ок"));
        QCOMPARE(f.Button2->text(), QStringLiteral("Отмена"));
        QVERIFY(f.ComboBox1->isEditable());
        // Every field, the street box's editor included, takes at least a million characters.
        for (QLineEdit* e : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.ComboBox1->lineEdit()})
            QVERIFY(e->maxLength() >= 1000000); // no length limit
    }

    void addStoresListsAllAndClearsTheMark()
    {
        // A name mark is set first, so the check below can see that an add clears it.
        action("N4")->trigger();
        // The text left in the add dialog must be gone when it opens: the dialog clears its fields
        // on opening.
        form7().Edit1->setText(QStringLiteral("left over"));
        ModalDriver driver;
        QStringList atOpening;
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<TForm7*>(w);
            atOpening << d->Edit1->text() << d->Edit2->text() << d->ComboBox1->currentText() << d->Edit3->text()
                      << d->Edit4->text() << d->Edit5->text();
            // Blanks around the phone and a tab after the comment are to be trimmed; street
            // "Мира", house "5" and flat "12" are to be joined into one address.
            d->Edit1->setText(QStringLiteral(" 29999 "));
            d->Edit2->setText(QStringLiteral("Новиков П.П."));
            d->ComboBox1->setEditText(QStringLiteral("Мира"));
            d->Edit3->setText(QStringLiteral("5"));
            d->Edit4->setText(QStringLiteral("12"));
            d->Edit5->setText(QStringLiteral("новый\t"));
            d->Button1->click();
        });
        action("N10")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(driver.classNames(), QStringList({"TForm7"}));
        QCOMPARE(atOpening, QStringList({"", "", "", "", "", ""}));
        QList<Row> expected = kTown;
        // Stored as "29999" and "Мира 5 кв 12" with "новый" and no tab.
        expected.append({"29999", "Новиков П.П.", "Мира 5 кв 12", "новый"});
        QCOMPARE(readDirectory(path()), expected);
        // After an add the grid lists every record in the store's order, with the new one last,
        // the mark off, the count 9 and the first row current.
        QCOMPARE(gridRows(), expected); // the store's own order
        QCOMPARE(marks(), QString());
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 9 записей"));
        QCOMPARE(m_view->grid().currentIndex().row(), 0);
    }

    void addJoinsTheAddress_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("house");
        QTest::addColumn<QString>("flat");
        QTest::addColumn<QString>("adr");
        // Street, house and flat are joined as street, then " " and the house when it is not
        // blank, then " кв " and the flat when it is not blank.
        QTest::newRow("street, house and flat") << "Мира" << "5" << "12" << "Мира 5 кв 12";
        QTest::newRow("street alone") << "Мира" << "" << "" << "Мира";
        QTest::newRow("street and flat") << "Мира" << "" << "3" << "Мира кв 3";
        // With no street the joined address keeps its leading blank: "" and "5" give " 5", and a
        // lone flat "3" gives " кв 3".
        QTest::newRow("a house without a street") << "" << "5" << "" << " 5";
        QTest::newRow("a flat alone") << "" << "" << "3" << " кв 3";
        // A house of blanks counts as none, so only the street is left.
        QTest::newRow("house of blanks") << "Мира" << "   " << "" << "Мира";
        QTest::newRow("blanks trimmed") << "  Мира  " << " 5 " << " 7 " << "Мира 5 кв 7";
        QTest::newRow("several words") << "50 лет Октября" << "7а" << "" << "50 лет Октября 7а";
        QTest::newRow("nothing") << "" << "" << "" << "";
    }
    void addJoinsTheAddress()
    {
        QFETCH(QString, street);
        QFETCH(QString, house);
        QFETCH(QString, flat);
        QFETCH(QString, adr);
        // An empty directory, so the single stored row is the one added here.
        writeDirectory(path(), {});
        m_view->OpenDirectory(m_app.folder());
        TForm7& f = form7();
        // The dialog keeps texts between tests, so its fields are emptied before the new values
        // are set.
        f.clearFields();
        f.ComboBox1->setEditText(street);
        f.Edit3->setText(house);
        f.Edit4->setText(flat);
        f.setDirectory(m_view);
        f.Button1->click();
        QCOMPARE(readDirectory(path()), QList<Row>({{"", "", adr, ""}}));
    }

    void addEmptyRecordAndDuplicates()
    {
        TForm7& f = form7();
        f.setDirectory(m_view);
        f.clearFields();
        // With every field empty a record of empty texts is stored.
        f.Button1->click();
        f.Edit1->setText(QStringLiteral("21455"));
        f.Edit2->setText(QStringLiteral("Иванов И.И."));
        f.ComboBox1->setEditText(QStringLiteral("Ленина"));
        f.Edit3->setText(QStringLiteral("25"));
        f.Edit4->setText(QStringLiteral("3"));
        // The same record is then added twice: Ленина, 25 and 3 join into kTown[0]'s address, so
        // both copies equal kTown[0] and neither is refused.
        f.Button1->click();
        f.Button1->click();
        const QList<Row> rows = readDirectory(path());
        // The three rows after the town's eight are the empty record and two copies of kTown[0].
        QCOMPARE(rows.mid(kTown.size()),
                 QList<Row>({{"", "", "", ""}, kTown[0], kTown[0]})); // empty text, not NULL; no duplicate check
        // Eight plus three: each add recounts.
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 11 записей"));
        // The search dialog's texts filter the next sort again.
        form2().Edit2->setText(QStringLiteral("Иванов И"));
        action("N2")->trigger();
        // The sort filters by the kept name "Иванов И", so kTown[0] and its two copies are listed;
        // the label keeps the 11 of the last add.
        QCOMPARE(column(gridRows(), 1), QStringList({"Иванов И.И.", "Иванов И.И.", "Иванов И.И."}));
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 11 записей"));
    }

    void addKeysHaveNoMeaning()
    {
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm7*>(w);
            d->Edit1->setText(QStringLiteral("27777"));
            // Return, Escape and Enter each in a different field of the add dialog.
            QTest::keyClick(d->Edit1, Qt::Key_Return);
            QTest::keyClick(d->Edit2, Qt::Key_Escape);
            QTest::keyClick(d->ComboBox1->lineEdit(), Qt::Key_Enter);
        });
        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm7*>(w);
            // The second step finds the same dialog still shown, so none of the keys closed it;
            // "Отмена" then closes it and nothing is stored.
            QVERIFY(d && d->isVisible());
            d->Button2->click();
        });
        action("N10")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(driver.classNames(), QStringList({"TForm7", "TForm7"}));
        QCOMPARE(readDirectory(path()), kTown);
    }

    // --- Changing and deleting -------------------------------------

    void changeDialogForm()
    {
        TForm9& f = form9();
        QCOMPARE(f.windowTitle(), QStringLiteral("Изменить"));
        QCOMPARE(f.size(), QSize(393, 157));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.Label1->text(), QStringLiteral("Телефон"));
        QCOMPARE(f.Label2->text(), QStringLiteral("Фамилия И.О. / Организация"));
        QCOMPARE(f.Label3->text(), QStringLiteral("Адрес"));
        QCOMPARE(f.Label4->text(), QStringLiteral("Коментарий"));
        QCOMPARE(f.Button1->text(), QStringLiteral("Изменить"));
        QCOMPARE(f.Button2->text(), QStringLiteral("Отмена"));
    }

    void changeStoresTheCurrentRowAlone()
    {
        // A record with blanks around its fields, stored twice so the two rows cannot be told
        // apart by their values.
        const Row twin{" 27000 ", "  Пробелов П.П. ", "Мира 1 ", " x"};
        reset({kTown[0], twin, twin, kTown[1]});
        // The second of the two equal rows in the grid is made current.
        const int second = rowWhere([&](const Row& r) { return r == twin; }, 2);
        selectRow(second);
        ModalDriver driver;
        QStringList shown;
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<TForm9*>(w);
            shown << d->Edit1->text() << d->Edit2->text() << d->Edit3->text() << d->Edit4->text();
            d->Edit2->setText(QStringLiteral(" Пробелова П.П.  "));
            d->Edit3->setText(QStringLiteral("Садовая 2"));
            d->Button1->click();
        });
        action("N9")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(driver.classNames(), QStringList({"TForm9"}));
        // The dialog shows the current record's texts trimmed.
        QCOMPARE(shown, QStringList({"27000", "Пробелов П.П.", "Мира 1", "x"}));
        // m_questions holds the question text from the confirm hook set in reset, which answered
        // Yes.
        QCOMPARE(m_questions, QStringList({"Изменить запись?"}));
        // One of the twins changed, stored trimmed; the other is as it was.
        const QList<Row> after = readDirectory(path());
        const Row changed{"27000", "Пробелова П.П.", "Садовая 2", "x"};
        QCOMPARE(int(after.size()), 4);
        QCOMPARE(after[0], kTown[0]);
        QCOMPARE(after[3], kTown[1]);
        // Only one twin changed, trimmed, and the other kept its blanks: the change is aimed at
        // the current record, not at every row with the same values.
        QVERIFY2((after[1] == twin && after[2] == changed) || (after[1] == changed && after[2] == twin),
                 qPrintable(describe(after)));
        // After a change the grid is listed by name again, with the name mark on, the count 4 and
        // the first row current.
        QCOMPARE(marks(), QStringLiteral("N4"));
        QVERIFY(sortedRussian(column(gridRows(), 1)));
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 4 записей"));
        QCOMPARE(m_view->grid().currentIndex().row(), 0);
    }

    void changeAnswerNoKeepsTheDialogOpen()
    {
        action("N2")->trigger();
        // The confirm hook answers No to the question after "Изменить" is pressed.
        m_answer = false;
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm9*>(w);
            d->Edit2->setText(QStringLiteral("Новое имя"));
            d->Button1->click();
        });
        QString kept;
        // After No the dialog is shown again with the edited name still in it; Escape then closes
        // it.
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<TForm9*>(w);
            kept = d->Edit2->text();
            QTest::keyClick(d->Edit2, Qt::Key_Escape);
        });
        action("N9")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(driver.classNames(), QStringList({"TForm9", "TForm9"}));
        QCOMPARE(kept, QStringLiteral("Новое имя"));
        QCOMPARE(m_questions, QStringList({"Изменить запись?"}));
        // Nothing was stored, and the phone mark set before the change is still on.
        QCOMPARE(readDirectory(path()), kTown);
        QCOMPARE(marks(), QStringLiteral("N2"));
    }

    void changeEnterAsksEscapeCancels()
    {
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm9*>(w);
            d->Edit4->setText(QStringLiteral("изменено клавишей"));
            // Return in the comment field submits the change and asks the question, answered Yes
            // by the hook.
            QTest::keyClick(d->Edit4, Qt::Key_Return);
        });
        selectRow(rowWhere([](const Row& r) { return r.tel == QLatin1String("23310"); }));
        action("N9")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(m_questions, QStringList({"Изменить запись?"}));
        // Store row 1 holds 23310, the record that was made current.
        QCOMPARE(readDirectory(path()).at(1).kom, QStringLiteral("изменено клавишей"));
    }

    void deleteOneOfTwoIdenticalRecords()
    {
        const Row twin = kTown[0];
        // Two equal copies of kTown[0], at the store's first and third rows.
        reset({twin, kTown[1], twin});
        action("N2")->trigger();
        selectRow(rowWhere([&](const Row& r) { return r == twin; }, 2));
        action("N11")->trigger();
        // The question shows the phone and name of the current record between quotes, followed by
        // " ... ".
        QCOMPARE(m_questions, QStringList({QStringLiteral("Удалить запись? \"21455, Иванов И.И. ... \"")}));
        // One copy is gone; the store keeps the remaining rows in their order.
        QCOMPARE(readDirectory(path()), QList<Row>({twin, kTown[1]}));
        // After a delete the grid is listed by name with the name mark on.
        QCOMPARE(marks(), QStringLiteral("N4"));
        QCOMPARE(column(gridRows(), 1), QStringList({"Иванов И.И.", "Петрова А.С."}));
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 2 записей"));
    }

    void deleteAnswerNoChangesNothing()
    {
        action("N3")->trigger();
        const QList<Row> before = gridRows();
        m_answer = false;
        // The third row in address order is made current; No leaves store, grid and mark as they
        // were.
        selectRow(2);
        action("N11")->trigger();
        QCOMPARE(int(m_questions.size()), 1);
        QCOMPARE(readDirectory(path()), kTown);
        QCOMPARE(gridRows(), before);
        QCOMPARE(marks(), QStringLiteral("N3"));
    }

    void questionsAreMessageBoxesWithYesAndNo()
    {
        // The real Yes/No message box takes the place of the hook for this test; reset in the next
        // init restores the hook.
        m_view->confirm = &DirectoryView::askYesNo;
        selectRow(rowWhere([](const Row& r) { return r.tel == QLatin1String("23310"); }));
        ModalDriver driver;
        driver.then([](QWidget* w) { press(w, QMessageBox::No); });
        action("N11")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(int(driver.seen.size()), 1);
        QCOMPARE(driver.seen[0].className, QStringLiteral("QMessageBox"));
        QCOMPARE(driver.seen[0].text, QStringLiteral("Удалить запись? \"23310, Петрова А.С. ... \""));
        QCOMPARE(readDirectory(path()), kTown);

        // Closing the box without an answer counts as No.
        driver.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        action("N11")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(readDirectory(path()), kTown);

        driver.then([](QWidget* w) { press(w, QMessageBox::Yes); });
        action("N11")->trigger();
        QTRY_VERIFY(driver.idle());
        // Yes deletes 23310, leaving seven records.
        QCOMPARE(readDirectory(path()).size(), kTown.size() - 1);

        // The change question, answered No, then Yes.
        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm9*>(w);
            d->Edit1->setText(QStringLiteral("11111"));
            d->Button1->click();
        });
        driver.then([](QWidget* w) { press(w, QMessageBox::No); });
        driver.then([](QWidget* w) { qobject_cast<TForm9*>(w)->Button1->click(); });
        driver.then([](QWidget* w) { press(w, QMessageBox::Yes); });
        // The earlier windows are cleared so classNames lists only this change's.
        driver.seen.clear();
        action("N9")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(driver.classNames(), QStringList({"TForm9", "QMessageBox", "TForm9", "QMessageBox"}));
        QCOMPARE(driver.seen[1].text, QStringLiteral("Изменить запись?"));
        // The current record after the delete was the first by name.
        const QList<Row> after = readDirectory(path());
        const auto pharmacy = std::find_if(after.begin(), after.end(),
                                           [](const Row& r) { return r.fio == QStringLiteral("Аптека №1"); });
        QVERIFY(pharmacy != after.end());
        QCOMPARE(pharmacy->tel, QStringLiteral("11111"));
    }

    void emptyGridHasNoCurrentRecord()
    {
        TForm2& f = form2();
        // A phone that matches no record leaves the grid empty.
        f.Edit1->setText(QStringLiteral("99"));
        f.setDirectory(m_view);
        f.Button1->click();
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 0 записей"));
        ModalDriver driver;
        QStringList shown;
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<TForm9*>(w);
            shown << d->Edit1->text() + d->Edit2->text() + d->Edit3->text() + d->Edit4->text();
            d->Button1->click();
        });
        // Text left in the change dialog, to show that with no current record it opens empty.
        form9().Edit1->setText(QStringLiteral("left over"));
        action("N9")->trigger();
        QTRY_VERIFY(driver.idle());
        // The dialog opened with every field empty.
        QCOMPARE(shown, QStringList({""}));
        // Pressing "Изменить" with no current record stored nothing, but the grid was listed by
        // name again with the mark on.
        QCOMPARE(readDirectory(path()), kTown);
        QCOMPARE(marks(), QStringLiteral("N4"));
        QCOMPARE(column(gridRows(), 1), kByName);

        // The kept search text "99" empties the grid again.
        f.Button1->click();
        QCOMPARE(m_view->model().rowCount(), 0);
        m_questions.clear();
        action("N11")->trigger();
        // With no current record the question carries an empty phone and name, and the delete
        // removes nothing.
        QCOMPARE(m_questions, QStringList({QStringLiteral("Удалить запись? \",  ... \"")}));
        QCOMPARE(readDirectory(path()), kTown);
        QCOMPARE(column(gridRows(), 1), kByName);
        // The delete lists the grid by name and recounts all eight.
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 8 записей"));
    }

    // --- Failures --------------------------------------------------------------

    void refusedStatementLeavesTheQueryClosed()
    {
        action("N2")->trigger();
        const QString label = m_label3->text();
        // The table is renamed behind the program's back, so the next statement fails.
        QCOMPARE(sqlExec(path(), QStringLiteral("alter table prdata rename to prdata_away")), QString());

        // A failed sort closes the query and empties the grid, but leaves the mark and the count
        // label as they were.
        QVERIFY(errorOf([&] { action("N4")->trigger(); }).contains(QStringLiteral("no such table: prdata")));
        QVERIFY(!m_view->isOpen());
        QCOMPARE(m_view->model().rowCount(), 0);
        QCOMPARE(marks(), QStringLiteral("N2"));
        QCOMPARE(m_label3->text(), label);

        // With the query closed a record cannot be read: the change dialog is
        // emptied but not shown, and the delete question is not asked.
        ModalDriver driver;
        form9().Edit1->setText(QStringLiteral("left over"));
        // The change reports the closed query: its fields are emptied but the dialog is not shown.
        const QString closed = errorOf([&] { action("N9")->trigger(); });
        QVERIFY2(closed.contains(QStringLiteral("закрыт")), qPrintable(closed));
        QCOMPARE(form9().Edit1->text(), QString());
        // Delete and "Поиск на карте" report the same error, and no question is asked.
        QCOMPARE(errorOf([&] { action("N11")->trigger(); }), closed);
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(errorOf([&] { m_main->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click(); }), closed);

        // A refused add keeps the dialog's texts; marks and count stay.
        TForm7& add = form7();
        add.clearFields();
        add.Edit1->setText(QStringLiteral("28888"));
        add.setDirectory(m_view);
        // The add reaches the store and is refused with the store's own error; the dialog keeps
        // its phone.
        QVERIFY(errorOf([&] { add.Button1->click(); }).contains(QStringLiteral("no such table")));
        QCOMPARE(add.Edit1->text(), QStringLiteral("28888"));
        QCOMPARE(marks(), QStringLiteral("N2"));
        QCOMPARE(m_label3->text(), label);
        // No window was shown during these steps: errorOf took each error.
        QCOMPARE(int(driver.seen.size()), 0);

        // The next operation that opens the query brings the grid back.
        QCOMPARE(sqlExec(path(), QStringLiteral("alter table prdata_away rename to prdata")), QString());
        TForm2& search = form2();
        search.setDirectory(m_view);
        // The search opens the query again once the table is back, and lists and counts all eight.
        search.Button1->click();
        QVERIFY(m_view->isOpen());
        QCOMPARE(gridRows(), kTown);
        QCOMPARE(m_label3->text(), QStringLiteral(" Выбрано 8 записей"));
        QCOMPARE(readDirectory(path()), kTown);
    }

    void errorIsShownAndTheAddDialogStaysOpen()
    {
        QCOMPARE(sqlExec(path(), QStringLiteral("alter table prdata rename to prdata_away")), QString());
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* d = qobject_cast<TForm7*>(w);
            d->Edit1->setText(QStringLiteral("28888"));
            d->Edit2->setText(QStringLiteral("Ошибкин О.О."));
            d->Button1->click();
        });
        // The store's error is shown in a message box between the two showings of the add dialog.
        driver.then([](QWidget* w) { press(w, QMessageBox::Ok); });
        QStringList kept;
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<TForm7*>(w);
            kept << d->Edit1->text() << d->Edit2->text();
            d->Button2->click();
        });
        // Pressed as the user does, so that the error goes through the event loop.
        QTimer::singleShot(0, this, [this] { action("N10")->trigger(); });
        QTRY_VERIFY(driver.stepsLeft() == 0 && driver.idle());
        QCOMPARE(driver.classNames(), QStringList({"TForm7", "QMessageBox", "TForm7"}));
        // The box carries the store's error text and the application title.
        QVERIFY2(driver.seen[1].text.contains(QStringLiteral("no such table: prdata")), qPrintable(driver.seen[1].text));
        QCOMPARE(driver.seen[1].title, applicationTitle());
        // The dialog came back with the texts the user typed.
        QCOMPARE(kept, QStringList({"28888", "Ошибкин О.О."}));
        QCOMPARE(sqlExec(path(), QStringLiteral("alter table prdata_away rename to prdata")), QString());
        QCOMPARE(readDirectory(path()), kTown);
    }

    // --- Texts that broke the joined statements --------------------------------

    void trickyTextsThroughTheDialogs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("apostrophe") << "O'Brien";
        QTest::newRow("double quotes") << "Магазин \"Ромашка\"";
        QTest::newRow("both quotes") << "it's \"quoted\"";
        QTest::newRow("percent") << "100% скидка";
        QTest::newRow("underscore") << "a_b";
        QTest::newRow("backslashes") << "C:\\путь\\файл";
        // Texts shaped like statement fragments; the store must equal kTown at the end, so none of
        // them ran as a statement of its own.
        QTest::newRow("injection, double") << "\"); delete from prdata; --";
        QTest::newRow("injection, single") << "'); delete from prdata where ('1'='1";
        QTest::newRow("control characters") << trickyControls();
        QTest::newRow("Cyrillic and Latin") << "Ёлкин Yolkin ЁЛКИН ёлкин";
        // The 10,000-character text passes the add dialog's fields, which take at least a million
        // characters each.
        QTest::newRow("10,000 characters") << longText();
    }
    void trickyTextsThroughTheDialogs()
    {
        QFETCH(QString, text);
        // Add: every field holds the text.
        TForm7& add = form7();
        add.setDirectory(m_view);
        add.clearFields();
        add.Edit1->setText(text);
        add.Edit2->setText(text);
        add.ComboBox1->setEditText(text);
        add.Edit5->setText(text);
        // The same text in phone, name, street and comment; no house or flat, so the address is
        // the street text alone.
        QCOMPARE(errorOf([&] { add.Button1->click(); }), QString());
        const Row stored{text, text, text, text};
        QCOMPARE(readDirectory(path()).last(), stored);

        // Search: each field finds it, as typed (the phone field takes 10 characters).
        TForm2& search = form2();
        search.setDirectory(m_view);
        // The phone field keeps only the first ten characters; the search still finds the full
        // text, since it looks for what it is given inside the stored field.
        search.Edit1->setText(text);
        search.Edit2->setText(text);
        search.ComboBox1->setEditText(text);
        QCOMPARE(errorOf([&] { search.Button1->click(); }), QString());
        QVERIFY2(gridRows().contains(stored), qPrintable(describe(gridRows()).left(200)));
        // kTown[1] does not match, so the search did filter.
        QVERIFY(!gridRows().contains(kTown[1]));

        // Change it, with the text in the new values too.
        selectRow(rowWhere([&](const Row& r) { return r == stored; }));
        ModalDriver driver;
        QString shownName;
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<TForm9*>(w);
            shownName = d->Edit2->text();
            // The change keeps phone, name and comment and puts the text into the new address too.
            d->Edit3->setText(QStringLiteral("Мира 1 ") + text);
            d->Button1->click();
        });
        action("N9")->trigger();
        QTRY_VERIFY(driver.idle());
        QCOMPARE(shownName, text);
        const Row changed{text, text, QStringLiteral("Мира 1 ") + text, text};
        QCOMPARE(readDirectory(path()).last(), changed);

        // Delete it: the question carries the texts as they are.
        selectRow(rowWhere([&](const Row& r) { return r == changed; }));
        m_questions.clear();
        QCOMPARE(errorOf([&] { action("N11")->trigger(); }), QString());
        // The question is the texts joined as they are, e.g. "a_b" gives Удалить запись? "a_b, a_b
        // ... ".
        QCOMPARE(m_questions, QStringList({QStringLiteral("Удалить запись? \"") + text + QStringLiteral(", ") + text
                                           + QStringLiteral(" ... \"")}));
        // The delete removed the one added record and nothing else.
        QCOMPARE(readDirectory(path()), kTown);
    }

    // --- "Поиск на карте" -------------------------------------------------

    // The record's address read by the one reader: its street in red, and
    // where it names a house of the town, that house marked at full scale;
    // where it names nothing the town has, the map as it was and a tool tip
    // at the button saying so.
    void streetOnTheMap_data()
    {
        QTest::addColumn<QString>("adr");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("house");
        QTest::newRow("house and flat") << "Ленина 25 кв 3" << "Ленина" << "25";
        QTest::newRow("leading spaces") << "  Ленина 25" << "Ленина" << "25";
        QTest::newRow("case differs") << "ленина 5" << "Ленина" << "5";
        QTest::newRow("kind word") << "ул. Ленина 5" << "Ленина" << "5";
        QTest::newRow("comma") << "Ленина, 5" << "Ленина" << "5";
        // The street is found but the town has no house 12 on it, so the street is lit and no
        // house marked.
        QTest::newRow("several words, no such house") << "50 лет Октября 12 кв 4" << "50 лет Октября" << "";
        QTest::newRow("two spaces") << "50  лет Октября 3" << "50 лет Октября" << "3";
        // A street name of several words with no house.
        QTest::newRow("Восточная промзона") << "Восточная промзона" << "Восточная промзона" << "";
        QTest::newRow("Восточная промзона 5") << "Восточная промзона 5" << "Восточная промзона" << "5";
        QTest::newRow("81 морской бригады") << "81 морской бригады 3" << "81 морской бригады" << "3";
        QTest::newRow("Буденовское шоссе") << "Буденовское шоссе 4" << "Буденовское шоссе" << "4";
        // "50 лет" alone names no street of the town.
        QTest::newRow("50 лет") << "50 лет" << "" << "";
        QTest::newRow("no street of the town") << "Лесная 5" << "" << "";
        // An empty or blank address shows the "no address" tool tip instead of "not found".
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("only spaces") << "   " << "" << "";
    }
    void streetOnTheMap()
    {
        QFETCH(QString, adr);
        QFETCH(QString, street);
        QFETCH(QString, house);
        // The second record holds the address under test; the first is there so the grid has
        // another row.
        reset({{"1", "Первый", "Мира 1", ""}, {"2", "Второй", adr, ""}});
        StreetFinder* finder = m_main->streetFinder();
        QVERIFY(finder);
        // Start from a street of its own and no house marked, so that
        // "nothing changed" shows.
        m_main->mapView().ShowWholeMap();
        finder->GoToStreet(QStringLiteral("Мира"));
        m_main->mapView().setDetailMode(false);
        QToolTip::hideText();
        const int before = finder->highlightedStreet();
        const QPoint origin = m_main->mapView().viewOrigin();
        selectRow(rowWhere([](const Row& r) { return r.tel == QLatin1String("2"); }));
        auto* button = m_main->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
        button->click();
        // The button turns detail mode on whether or not the address was found.
        QVERIFY(m_main->mapView().detailMode());
        if (street.isEmpty()) {
            QCOMPARE(finder->highlightedStreet(), before);
            QCOMPARE(m_main->mapView().viewOrigin(), origin);
            QVERIFY(!m_main->mapView().houseMark());
            QVERIFY2(QToolTip::isVisible(), "the button says that the address was not found");
            // The tool tip's opening depends on whether the trimmed address is empty: "" and "   "
            // give "В записи нет адреса", "Лесная 5" gives "Адрес не найден".
            QVERIFY(QToolTip::text().startsWith(adr.trimmed().isEmpty() ? QStringLiteral("В записи нет адреса")
                                                                        : QStringLiteral("Адрес не найден")));
            return;
        }
        // The expected street is looked up by name in the finder's catalogue; the lit street must
        // be that row's.
        const StreetRow* row = finder->catalogue().find(street);
        QVERIFY(row);
        QCOMPARE(finder->highlightedStreet(), row->street);
        QVERIFY(!QToolTip::isVisible());
        if (house.isEmpty()) {
            QVERIFY(!m_main->mapView().houseMark());
            return;
        }
        // The house is looked up in the town's house table; the mark must be the centre of its
        // plot.
        const House* marked = m_app.windows.tables.town.houses().find(row->street, house);
        QVERIFY(marked);
        QCOMPARE(m_main->mapView().houseMark(), std::optional<QPoint>(plotCentre(*marked)));
    }

    void streetOnTheMapWithoutACurrentRecord()
    {
        TForm2& f = form2();
        f.Edit1->setText(QStringLiteral("99"));
        f.setDirectory(m_view);
        // The grid is empty, so there is no current record.
        f.Button1->click();
        QCOMPARE(m_view->model().rowCount(), 0);
        StreetFinder* finder = m_main->streetFinder();
        finder->GoToStreet(QStringLiteral("Мира"));
        m_main->mapView().setDetailMode(false);
        const int before = finder->highlightedStreet();
        m_main->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
        QVERIFY(m_main->mapView().detailMode());
        // Detail mode is turned on, but the lit street stays Мира.
        QCOMPARE(finder->highlightedStreet(), before);
    }

private:
    QString path() const { return m_app.prdata(); }
    // The three dialogs live in the program's window set, so texts typed in one test stay unless
    // cleared.
    TForm2& form2() { return *m_app.windows.form2; }
    TForm7& form7() { return *m_app.windows.form7; }
    TForm9& form9() { return *m_app.windows.form9; }
    QAction* action(const char* name) { return m_app.action(name); }
    // Sort item names such as "N2" are plain ASCII, so Latin-1 keeps them intact.
    QAction* action(const QString& name) { return action(name.toLatin1().constData()); }

    // Writes the directory afresh and reopens it as start-up does; the search
    // texts are cleared, the marks off, the questions answered Yes.
    void reset(const QList<Row>& rows)
    {
        writeDirectory(path(), rows);
        m_view->OpenDirectory(m_app.folder());
        m_view->SetSortMark(SortField::None);
        // Button2Click empties the search texts as "Очистить" does, so sorts in the next test list
        // every record.
        form2().Button2Click();
        m_questions.clear();
        m_answer = true;
        // The hook records each question and answers with m_answer, so no box is shown unless a
        // test sets confirm itself.
        m_view->confirm = [this](QWidget*, const QString& question) {
            m_questions << question;
            return m_answer;
        };
    }

    // Reads the rows the grid's model holds, in the grid's order.
    QList<Row> gridRows() { return gridRowsOf(m_view->model()); }

    // The grid row of the nth (1-based) record that satisfies the predicate.
    int rowWhere(const std::function<bool(const Row&)>& predicate, int nth = 1)
    {
        const QList<Row> rows = gridRows();
        for (int r = 0; r < rows.size(); ++r) {
            if (predicate(rows[r]) && --nth == 0)
                return r;
        }
        return -1;
    }

    void selectRow(int row)
    {
        // A failed QVERIFY records the failure and returns from this helper only, so a -1 from
        // rowWhere never reaches setCurrentIndex.
        QVERIFY(row >= 0);
        // Column 1 is used; which column is made current does not change the current record.
        m_view->grid().setCurrentIndex(m_view->model().index(row, 1));
    }

    // Names of every checked sort item joined with commas, empty when none is on; two checked
    // would read "N2,N3", so comparing with one name checks that exactly one is on.
    QString marks() const
    {
        QStringList on;
        for (const char* name : {"N2", "N3", "N4", "N5"}) {
            auto* a = m_main->findChild<QAction*>(QLatin1String(name));
            if (a && a->isChecked())
                on << QLatin1String(name);
        }
        return on.join(QLatin1Char(','));
    }

    static QStringList items(const QComboBox& combo)
    {
        QStringList names;
        for (int i = 0; i < combo.count(); ++i)
            names << combo.itemText(i);
        return names;
    }

    NavigatorFixture m_app;
    TForm1* m_main = nullptr;
    DirectoryView* m_view = nullptr;
    // The record count label below the grid.
    QLabel* m_label3 = nullptr;
    // These four keep the grid as it was at start-up, before any test rewrote the directory.
    QList<Row> m_startRows;
    QString m_startLabel;
    QString m_startMarks;
    int m_startCurrentRow = -1;
    // Each question the confirm hook received since the last reset, in order.
    QStringList m_questions;
    // The hook's answer to every question; reset sets it back to Yes.
    bool m_answer = true;
};

NAVIGATOR_TEST_MAIN(TestDirectoryWindow)
#include "tst_directory_window.moc"
