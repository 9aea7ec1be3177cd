// What choosing a result of the main window's search box shows, in the
// program started as the user starts it: a street in red at full scale, a
// house pinned, a subscriber's record current in the grid, an organisation in
// the enterprises window, a landmark's place and photo, a postal index in the
// postal window, a dialling code in the codes window, and a place taken into
// the route window as its start or end.
#include "tests/support/NavigatorTestMain.h"
#include "NavigatorFixture.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SmallTown.h"

#include "app/SearchBox.h"
#include "app/SearchDropList.h"
#include "directory/DirectoryModel.h"
#include "directory/TForm2.h"
#include "map/MapView.h"
#include "map/StreetFinder.h"
#include "reference/PostalTree.h"
#include "reference/TForm14.h"
#include "reference/TForm15.h"
#include "reference/TForm8.h"
#include "reference/CityCodesTable.h"
#include "route/TRouteForm.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlTableModel>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

using namespace ModalDriving;

namespace {

SearchHit hitOf(SearchKind kind, const QString& title, const QString& key, const QString& address = QString())
{
    SearchHit hit;
    hit.kind = kind;
    hit.title = title;
    hit.key = key;
    hit.address = address;
    return hit;
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

void typeInto(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The catalogue numbers of streets the map shows in red.
constexpr int kLenina = 2;
constexpr int kMira = 38;

} // namespace

class TestSearchChoices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A record stored first whose phone holds another's: the search for
        // that phone lists both.
        QList<DirectoryFixture::Row> rows{{"121455", "Абрамов И.А.", "Титова 15 кв 26", ""}};
        rows.append(kSmallTown);
        QCOMPARE(m_app.startWith(QStringLiteral(TALV_APPDATA_DIR), rows), QString());
        m_main = m_app.main;
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
    }

    void init()
    {
        m_main->mapView().ShowWholeMap();
        m_main->streetFinder()->setHighlightedStreet(0);
    }

    // From the keys to the map: Ctrl+F, a street's name typed, the list after
    // the pause, Enter. The street in red at full scale, as "Найти" shows it.
    void typedStreetChosenByKeys()
    {
        m_main->findChild<QWidget*>(QStringLiteral("Image1"))->setFocus();
        QTRY_COMPARE(focusName(), QStringLiteral("Image1"));
        QTest::keyClick(m_main->findChild<QWidget*>(QStringLiteral("Image1")), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(focusName(), QStringLiteral("SearchBox"));
        SearchBox* box = m_main->SearchBox1;
        typeInto(box, QStringLiteral("Мира"));
        QTRY_VERIFY(box->listShown() && !box->waiting());
        QCOMPARE(box->list()->item(0)->text(), QStringLiteral("Улицы — 1"));
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->listShown());
        QVERIFY(m_main->mapView().detailMode());
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), kMira);
        QVERIFY(!m_main->mapView().houseMark());
        // Escape twice: the box empty, the focus back on the map.
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QString());
        QTRY_COMPARE(focusName(), QStringLiteral("Image1"));
    }

    // A house: its street in red and the house pinned in the middle of the view.
    void houseIsPinned()
    {
        SearchBox* box = m_main->SearchBox1;
        box->setFocus();
        box->clear();
        typeInto(box, QStringLiteral("Мира 14"));
        QTRY_VERIFY(box->listShown() && !box->waiting());
        QCOMPARE(box->rows().hitAt(box->rows().firstHitRow())->kind, SearchKind::House);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), kMira);
        QVERIFY(m_main->mapView().detailMode());
        QVERIFY(m_main->mapView().houseMark());
        box->clear();
    }

    // A subscriber found by its number: the grid lists what the directory's
    // search for the number lists (here another record first), its record
    // current; its house pinned.
    void subscriberIsCurrentInTheGrid()
    {
        const qint64 rowId = rowIdOf(QStringLiteral("Иванов И.И."));
        QVERIFY(rowId > 0);
        const SearchHit chosen = chooseByKeys(QStringLiteral("21455"), SearchKind::Person, QStringLiteral("Иванов"));
        QCOMPARE(chosen.key, QString::number(rowId));
        QCOMPARE(m_app.view->currentRecord().fio, QStringLiteral("Иванов И.И."));
        QCOMPARE(m_app.view->currentRecord().rowId.toLongLong(), rowId);
        QCOMPARE(m_app.view->model().rowCount(), 2);
        QCOMPARE(m_app.view->grid().currentIndex().row(), 1);
        QCOMPARE(m_app.windows.form2->phoneText(), QStringLiteral("21455"));
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), kLenina);
        QVERIFY(m_main->mapView().houseMark());
        m_app.view->ShowWholeDirectory(SortField::Fio);
    }

    // A record without a phone is listed by its name; one gone from the
    // directory since it was found is said to be gone, the grid as it was.
    void subscriberWithoutPhoneOrGone()
    {
        const qint64 rowId = rowIdOf(QStringLiteral("иванова т.п."));
        QVERIFY(rowId > 0);
        const SearchHit chosen = chooseByKeys(QStringLiteral("иванова"), SearchKind::Person, QStringLiteral("иванова"));
        QCOMPARE(chosen.key, QString::number(rowId));
        QCOMPARE(m_app.view->currentRecord().rowId.toLongLong(), rowId);
        QCOMPARE(m_app.windows.form2->nameText(), QStringLiteral("иванова т.п."));

        m_app.view->ShowWholeDirectory(SortField::Fio);
        const int rows = m_app.view->model().rowCount();
        ModalDriver driver;
        const QString error = driver.errorOf([this] {
            m_main->SearchBoxChoose(hitOf(SearchKind::Person, "Никто Н.Н., 99999", "999999"), SearchChoice::Show);
        });
        QCOMPARE(error, QStringLiteral("Записи «Никто Н.Н., 99999» больше нет в справочнике"));
        QCOMPARE(m_app.view->model().rowCount(), rows);
    }

    // An organisation: the enterprises window on it, its node current and its
    // description shown; its house pinned.
    void organisationInTheEnterprisesWindow()
    {
        QString node;
        QString memo;
        ModalDriver driver;
        driver.then(QStringLiteral("TForm14"), [&](QWidget* window) {
            auto* form = static_cast<TForm14*>(window);
            node = form->TreeView1->currentItem() ? form->TreeView1->currentItem()->text(0) : QString();
            memo = form->DBMemo1->toPlainText();
            form->done(0);
        });
        SearchHit chosen;
        QVERIFY(inLoop([&] {
            chosen = chooseByKeys(QStringLiteral("военкомат"), SearchKind::Organisation, QStringLiteral("Военкомат"));
        }));
        QCOMPARE(driver.stepsLeft(), 0);
        QCOMPARE(chosen.title, QStringLiteral("Военкомат"));
        QCOMPARE(node, QStringLiteral("Военкомат"));
        QVERIFY2(memo.startsWith(QStringLiteral("Военный комиссариат Тальвинского района")), qPrintable(memo));
        QVERIFY(m_main->mapView().detailMode());
        QVERIFY(m_main->mapView().houseMark());
    }

    // A landmark: the map at its place, and its photo as a right click there
    // opens it.
    void landmarkPlaceAndPhoto()
    {
        ModalDriver driver;
        SearchHit chosen;
        QVERIFY(inLoop([&] { chosen = chooseByKeys(QStringLiteral("банк"), SearchKind::Landmark, QStringLiteral("Банк")); }));
        QCOMPARE(chosen.key, QStringLiteral("01"));
        QCOMPARE(driver.titlesOf(QStringLiteral("TForm5")), QStringList{"Банк «Тальвинский»"});
        // The landmark's hot spot (2065..2108, 1847..1890) is in the view.
        const MapView& view = m_main->mapView();
        QVERIFY(view.detailMode());
        const QRect shown(view.viewOrigin(), view.viewportSize());
        QVERIFY2(shown.contains(QPoint(2086, 1868)),
                 qPrintable(QStringLiteral("%1,%2").arg(view.viewOrigin().x()).arg(view.viewOrigin().y())));
    }

    // A postal index: the postal window on its node, its path shown.
    void postalIndexInThePostalWindow()
    {
        TForm15* postal = m_main->postalWindow();
        QVERIFY(postal);
        int selected = -1;
        QString path;
        ModalDriver driver;
        driver.then(QStringLiteral("TForm15"), [&](QWidget* window) {
            selected = postal->selectedNode();
            path = postal->Label3->text();
            static_cast<QDialog*>(window)->done(0);
        });
        SearchHit chosen;
        QVERIFY(inLoop([&] { chosen = chooseByKeys(QStringLiteral("385200"), SearchKind::Postal, QString()); }));
        QCOMPARE(driver.stepsLeft(), 0);
        QCOMPARE(QString::number(selected), chosen.key);
        QVERIFY(selected > 0);
        QCOMPARE(postal->tree().text(selected).toString(), QStringLiteral("АДЫГЕЙСК - 385200"));
        QCOMPARE(path, postalNodePath(postal->tree(), selected));
    }

    // A dialling code: the codes window on its row, whatever its search fields held.
    void dialCodeInTheCodesWindow()
    {
        TForm8& codes = *m_app.windows.form8;
        QSqlTableModel* model = codes.table().model();
        codes.Edit1->clear();
        codes.table().fetchAll();
        QVERIFY(model->rowCount() > 20);
        // A town near the end of the table, found by its code.
        const int wanted = model->rowCount() - 3;
        const QString name = model->data(model->index(wanted, CityCodesTable::NameColumn)).toString();
        const QString code = model->data(model->index(wanted, CityCodesTable::KodColumn)).toString();
        // A search typed earlier that leaves the row out.
        codes.Edit2->setText(QStringLiteral("0000000"));
        QString current;
        QString filter;
        ModalDriver driver;
        driver.then(QStringLiteral("TForm8"), [&](QWidget* window) {
            const QModelIndex index = codes.DBGrid1->currentIndex();
            current = index.siblingAtColumn(CityCodesTable::KodColumn).data().toString();
            filter = codes.Edit1->text() + codes.Edit2->text();
            static_cast<QDialog*>(window)->done(0);
        });
        QVERIFY(inLoop([&] { chooseByKeys(code, SearchKind::DialCode, QString()); }));
        QCOMPARE(driver.stepsLeft(), 0);
        QVERIFY2(current == code, qPrintable(name + QStringLiteral(": ") + current));
        QCOMPARE(filter, QString());
    }

    // Ctrl+Enter and Shift+Enter on places: the route window with the field
    // filled; the route built once both name places.
    void routeFromAndTo()
    {
        chooseByKeys(QStringLiteral("Мира"), SearchKind::Street, QStringLiteral("ул. Мира"), Qt::ControlModifier);
        TRouteForm* route = m_main->routeForm();
        QVERIFY(route);
        QVERIFY(route->isVisible());
        QCOMPARE(route->fromField->text(), QStringLiteral("ул. Мира"));
        QVERIFY(route->toField->text().isEmpty());
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        chooseByKeys(QStringLiteral("Ленина 38"), SearchKind::House, QStringLiteral("ул. Ленина, 38"),
                     Qt::ShiftModifier);
        QCOMPARE(route->toField->text(), QStringLiteral("ул. Ленина, 38"));
        QCOMPARE(route->fromField->text(), QStringLiteral("ул. Мира"));
        QTRY_VERIFY(route->route().has_value());
        route->clearRoute();
        route->close();
    }

private:
    // Types the text into the box, waits for the list, moves down to the first
    // result of the kind whose title begins so and presses Enter with the
    // modifiers; the hit chosen.
    SearchHit chooseByKeys(const QString& text, SearchKind kind, const QString& titleStart,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SearchBox* box = m_main->SearchBox1;
        box->setFocus();
        box->clear();
        typeInto(box, text);
        if (!QTest::qWaitFor([box] { return box->listShown() && !box->waiting(); })) {
            qWarning("no list for %s", qPrintable(text));
            return {};
        }
        int chosen = 0;
        QObject counter;
        connect(box, &SearchBox::chosen, &counter, [&chosen] { ++chosen; });
        for (int i = 0; i < box->list()->count(); ++i) {
            QTest::keyClick(box, Qt::Key_Down);
            const SearchHit* hit = box->rows().hitAt(box->list()->currentRow());
            if (hit && hit->kind == kind && hit->title.startsWith(titleStart)) {
                const SearchHit found = *hit;
                QTest::keyClick(box, Qt::Key_Return, modifiers);
                if (chosen != 1)
                    qWarning("%s not chosen", qPrintable(found.title));
                return found;
            }
        }
        QStringList rows;
        for (int i = 0; i < box->list()->count(); ++i)
            rows << box->list()->item(i)->text();
        qWarning("no such result for %s: %s", qPrintable(text), qPrintable(rows.join(QStringLiteral(" | "))));
        return {};
    }

    qint64 rowIdOf(const QString& fio) const
    {
        m_app.view->ShowWholeDirectory(SortField::Fio);
        const DirectoryModel& model = m_app.view->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const DirectoryRecord record = model.recordAt(row);
            if (record.fio == fio)
                return record.rowId.toLongLong();
        }
        return -1;
    }

    NavigatorFixture m_app;
    TForm1* m_main = nullptr;
};

NAVIGATOR_TEST_MAIN(TestSearchChoices)
#include "tst_search_choices.moc"
