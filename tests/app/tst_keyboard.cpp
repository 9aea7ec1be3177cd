// The program from the keyboard alone, started as the user starts it: a table
// of key presses, each with what it does (the view's origin and mode, the
// window it opens, where the focus is afterwards), and the whole main path
// driven by keys: a street, the map, the directory's search, add, change and
// delete, the print preview and the exit.
#include "tests/support/NavigatorTestMain.h"
#include "NavigatorFixture.h"
#include "tests/support/SmallTown.h"
#include "tests/support/ModalDriver.h"

#include "app/DesktopShell.h"
#include "map/MapView.h"
#include "map/StreetFinder.h"

#include <QMenu>
#include <QTableView>
#include <QLineEdit>
#include <QtTest>

using namespace DirectoryFixture;
using namespace ModalDriving;

namespace {

const QList<Row> kTown = kSmallTown.mid(0, 3);

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// A key pressed where the focus is, as the user presses it; in a window with
// no control that takes the focus, the window itself gets it.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        focus = QApplication::activeWindow();
    QVERIFY2(focus, "no window is active");
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

void type(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the focus");
    // One key for each character, the Cyrillic ones too.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// In a question box: Tab to "Да" and press it with Space.
void answerYesByKeys(QWidget* box)
{
    auto* question = qobject_cast<QMessageBox*>(box);
    QVERIFY(question);
    QAbstractButton* yes = question->button(QMessageBox::Yes);
    for (int i = 0; i < 4 && QApplication::focusWidget() != yes; ++i)
        pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(yes));
    pressKey(Qt::Key_Space);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(m_app.startWith(QStringLiteral(TALV_APPDATA_DIR), kTown), QString());
        m_main = m_app.main;
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
    }

    void keys_data()
    {
        QTest::addColumn<bool>("detail");        // the view before the key
        QTest::addColumn<QString>("focus");      // the control the key is pressed on
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("origin");      // the view after it
        QTest::addColumn<bool>("detailAfter");
        QTest::addColumn<QString>("opened");     // the window it brought up
        QTest::addColumn<QString>("focusAfter"); // once that window has closed

        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        const QPoint start(1500, 1500);
        const QPoint before(700, 700);  // the origin the whole-map view keeps
        const QString map = QStringLiteral("Image1");
        const QString grid = QStringLiteral("DBGrid1");
        const QString field = QStringLiteral("Edit1");
        const QString search = QStringLiteral("SearchBox");
        // The map.
        QTest::newRow("map: right") << true << map << int(Qt::Key_Right) << none << QPoint(1600, 1500) << true << "" << map;
        QTest::newRow("map: down") << true << map << int(Qt::Key_Down) << none << QPoint(1500, 1600) << true << "" << map;
        QTest::newRow("map: shift left") << true << map << int(Qt::Key_Left) << shift << QPoint(702, 1500) << true << "" << map;
        QTest::newRow("map: shift up") << true << map << int(Qt::Key_Up) << shift << QPoint(1500, 981) << true << "" << map;
        QTest::newRow("map: home") << true << map << int(Qt::Key_Home) << none << QPoint(2, 1500) << true << "" << map;
        QTest::newRow("map: end") << true << map << int(Qt::Key_End) << none << QPoint(2884, 1500) << true << "" << map;
        QTest::newRow("map: minus") << true << map << int(Qt::Key_Minus) << none << start << false << "" << map;
        QTest::newRow("whole map: right") << false << map << int(Qt::Key_Right) << none << before << false << "" << map;
        QTest::newRow("whole map: plus") << false << map << int(Qt::Key_Plus) << none << start << true << "" << map;
        QTest::newRow("whole map: keypad plus") << false << map << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << start
                                                << true << "" << map;
        // The tab order: the map after the street field.
        QTest::newRow("tab from the street field") << true << field << int(Qt::Key_Tab) << none << start << true << ""
                                                   << map;
        // The main window's keys.
        QTest::newRow("ctrl+f from the map") << true << map << int(Qt::Key_F) << ctrl << start << true << "" << search;
        QTest::newRow("ctrl+f from the grid") << true << grid << int(Qt::Key_F) << ctrl << start << true << "" << search;
        QTest::newRow("ctrl+f from the street field") << true << field << int(Qt::Key_F) << ctrl << start << true << ""
                                                      << search;
        QTest::newRow("ctrl+l from the map") << true << map << int(Qt::Key_L) << ctrl << start << true << "" << field;
        QTest::newRow("ctrl+l from the search box") << true << search << int(Qt::Key_L) << ctrl << start << true << ""
                                                    << field;
        QTest::newRow("f1") << true << map << int(Qt::Key_F1) << none << start << true << "TAboutBox" << map;
        QTest::newRow("ctrl+p") << true << grid << int(Qt::Key_P) << ctrl << start << true << "TForm12" << grid;
        // The grid's keys.
        QTest::newRow("insert") << true << grid << int(Qt::Key_Insert) << none << start << true << "TForm7" << grid;
        QTest::newRow("delete") << true << grid << int(Qt::Key_Delete) << none << start << true << "QMessageBox" << grid;
        QTest::newRow("f2") << true << grid << int(Qt::Key_F2) << none << start << true << "TForm9" << grid;
        QTest::newRow("enter") << true << grid << int(Qt::Key_Return) << none << start << true << "TForm9" << grid;
        QTest::newRow("keypad enter") << true << grid << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << start << true
                                      << "TForm9" << grid;
        QTest::newRow("ctrl+shift+f") << true << grid << int(Qt::Key_F) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                      << start << true << "TForm2" << grid;
        QTest::newRow("menu key") << true << grid << int(Qt::Key_Menu) << none << start << true << "PopupMenu1" << grid;
        QTest::newRow("shift+f10") << true << grid << int(Qt::Key_F10) << shift << start << true << "PopupMenu1" << grid;
        // The tool bar and the grid's buttons, reached by Tab and pressed with Space.
        for (const char* button : {"SpeedButton8", "SpeedButton11", "SpeedButton3", "SpeedButton7"}) {
            const QString name = QString::fromLatin1(button);
            const QString window = name == QLatin1String("SpeedButton8")    ? QStringLiteral("TForm8")
                : name == QLatin1String("SpeedButton11")                   ? QStringLiteral("TForm15")
                : name == QLatin1String("SpeedButton3")                    ? QStringLiteral("TForm2")
                                                                           : QStringLiteral("TAboutBox");
            QTest::addRow("space on %s", button) << true << name << int(Qt::Key_Space) << none << start << true
                                                 << window << name;
        }
        // The grid's keys belong to the grid.
        QTest::newRow("insert on the map") << true << map << int(Qt::Key_Insert) << none << start << true << "" << map;
        QTest::newRow("delete in the street field") << true << field << int(Qt::Key_Delete) << none << start << true << ""
                                                    << field;
    }

    void keys()
    {
        QFETCH(bool, detail);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, origin);
        QFETCH(bool, detailAfter);
        QFETCH(QString, opened);
        QFETCH(QString, focusAfter);

        MapView& view = m_main->mapView();
        if (detail) {
            view.ZoomIn();
        } else {
            view.setViewOrigin(QPoint(700, 700));
            view.ShowWholeMap();
        }
        auto* target = m_main->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(focusName(), focus);

        ModalDriver script;
        QStringList seen;
        QVERIFY(inLoop([&] { QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); }));
        for (const Seen& s : script.seen)
            seen << s.className;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            seen << popup->objectName();
            popup->close();
        }
        if (m_app.windows.form12->isVisible()) {
            seen << QStringLiteral("TForm12");
            QTRY_VERIFY(m_app.windows.form12->isActiveWindow());
            pressKey(Qt::Key_Escape);
            QVERIFY(!m_app.windows.form12->isVisible());
        }
        QCOMPARE(seen.join(QLatin1Char(',')), opened);
        QCOMPARE(view.viewOrigin(), origin);
        QCOMPARE(view.detailMode(), detailAfter);
        QTRY_COMPARE(focusName(), focusAfter);
        // Nothing a key opened changed the directory.
        QCOMPARE(readDirectory(m_app.prdata()), kTown);
    }

    // The map shows a frame while the keyboard is on it: after Tab or a key,
    // not after a click, which leaves the map as the mouse sees it.
    void mapFocusFrameFollowsTheKeyboard()
    {
        m_main->mapView().ZoomIn();
        auto* map = m_main->findChild<QWidget*>(QStringLiteral("Image1"));
        const QColor frame = map->palette().color(QPalette::Highlight);
        const auto framed = [map, frame] { return map->grab().toImage().pixelColor(1, 1) == frame; };
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
        QTRY_COMPARE(focusName(), QStringLiteral("Image1"));
        QVERIFY(!framed());
        pressKey(Qt::Key_Right);
        QVERIFY(framed());
        m_main->findChild<QWidget*>(QStringLiteral("Edit1"))->setFocus();
        QVERIFY(!framed());
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Image1"));
        QVERIFY(framed());
    }

    // The pop-up menu shows the keys of its items.
    // Tab goes round every control of the main window that a person uses,
    // the tool bar's buttons included, and leaves the grid at once.
    void tabGoesRoundTheWindow()
    {
        m_main->findChild<QLineEdit*>(QStringLiteral("Edit1"))->clear();
        m_main->findChild<QWidget*>(QStringLiteral("ListBox1"))->setFocus();
        QTRY_COMPARE(focusName(), QStringLiteral("ListBox1"));
        QStringList visited;
        for (int i = 0; i < 30; ++i) {
            pressKey(Qt::Key_Tab);
            visited << focusName();
            if (visited.last() == QLatin1String("ListBox1"))
                break;
        }
        // "Найти" is off while the street field is empty, and passed over.
        QCOMPARE(visited, QStringList({"Edit1", "Image1", "DBGrid1", "SpeedButton2", "SpeedButton3",
                                       "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton8",
                                       "SpeedButton11", "SpeedButton9", "SpeedButton7", "RouteButton",
                                       "SearchBox", "ListBox1"}));
    }

    void menuShowsTheKeys()
    {
        QStringList shown;
        for (const char* item : {"N6", "N10", "N11", "N9", "N8"})
            shown << m_app.action(item)->shortcut().toString(QKeySequence::NativeText);
        QCOMPARE(shown, QStringList({"Ctrl+Shift+F", "Ins", "Del", "F2", "Ctrl+Q"}));
    }

    // The About window from the keyboard: Enter is "OK", Tab reaches the links,
    // Enter and Space open them.
    void aboutWindowByKeys()
    {
        QList<QUrl> opened;
        DesktopShell::Replacement shell([&opened](const QUrl& url) { opened << url; }, nullptr);
        QWidget* map = m_main->findChild<QWidget*>(QStringLiteral("Image1"));
        map->setFocus();
        QTRY_COMPARE(focusName(), QStringLiteral("Image1"));
        QStringList focusPath;
        ModalDriver script;
        script.then(QStringLiteral("TAboutBox"), [&focusPath](QWidget*) {
            focusPath << focusName();
            pressKey(Qt::Key_Tab);
            focusPath << focusName();
            pressKey(Qt::Key_Return);
            pressKey(Qt::Key_Tab);
            focusPath << focusName();
            pressKey(Qt::Key_Space);
            pressKey(Qt::Key_Tab);
            focusPath << focusName();
            pressKey(Qt::Key_Return);
        });
        QVERIFY(inLoop([] { pressKey(Qt::Key_F1); }));
        QCOMPARE(script.stepsLeft(), 0);
        QCOMPARE(focusPath, QStringList({"OKButton", "Label1", "Label2", "OKButton"}));
        QCOMPARE(opened, QList<QUrl>({QUrl(QStringLiteral("http://navigator.talvinsk.ru")),
                                      QUrl(QStringLiteral("mailto:navigator@talvinsk.ru"))}));
        QVERIFY(!m_app.windows.aboutBox->isVisible());
        QTRY_COMPARE(focusName(), QStringLiteral("Image1"));
    }

    // Everything a new user does, with the keys alone; the program is left at
    // the end. The photos stay a right click on the map.
    void mainPathByKeysOnly()
    {
        QStringList started;
        DesktopShell::Replacement shell(nullptr, [&started](const QString& program) { started << program; });
        QSignalSpy closed(m_main, &TForm1::closed);
        MapView& view = m_main->mapView();
        view.ShowWholeMap();
        m_main->findChild<QWidget*>(QStringLiteral("ListBox1"))->setFocus();
        QTRY_COMPARE(focusName(), QStringLiteral("ListBox1"));

        // A street: Ctrl+L, its name, Enter.
        pressKey(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(focusName(), QStringLiteral("Edit1"));
        type(QStringLiteral("Мира"));
        pressKey(Qt::Key_Return);
        QVERIFY(view.detailMode());
        QCOMPARE(view.viewOrigin(), QPoint(310, 1759));
        QCOMPARE(m_main->streetFinder()->highlightedStreet(), 38);

        // The map: Tab to it, a step right, a whole view down to the bottom edge.
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Image1"));
        pressKey(Qt::Key_Right);
        QCOMPARE(view.viewOrigin(), QPoint(410, 1759));
        pressKey(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(view.viewOrigin(), QPoint(410, 2179));

        // On to the grid, past "Найти".
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("SpeedButton1"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("DBGrid1"));

        // The search: a name, Enter.
        {
            ModalDriver script;
            script.then(QStringLiteral("TForm2"), [](QWidget*) {
                QCOMPARE(focusName(), QStringLiteral("Edit1"));
                pressKey(Qt::Key_Tab);
                type(QStringLiteral("Петров"));
                pressKey(Qt::Key_Return);
            });
            QVERIFY(inLoop([] { pressKey(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier); }));
            QCOMPARE(script.stepsLeft(), 0);
        }
        QCOMPARE(gridNames(), QStringList({"Петрова А.С."}));
        QTRY_COMPARE(focusName(), QStringLiteral("DBGrid1"));

        // A new record: Insert, the fields in their tab order, Space on "Ок".
        const Row added{"29999", "Новиков Н.Н.", "Садовая 5", "новая"};
        {
            ModalDriver script;
            script.then(QStringLiteral("TForm7"), [](QWidget*) {
                type(QStringLiteral("29999"));
                pressKey(Qt::Key_Tab);
                type(QStringLiteral("Новиков Н.Н."));
                pressKey(Qt::Key_Tab);
                type(QStringLiteral("Садовая"));
                pressKey(Qt::Key_Tab);
                type(QStringLiteral("5"));
                pressKey(Qt::Key_Tab);
                pressKey(Qt::Key_Tab);
                type(QStringLiteral("новая"));
                pressKey(Qt::Key_Tab);
                QCOMPARE(focusName(), QStringLiteral("Button1"));
                pressKey(Qt::Key_Space);
            });
            QVERIFY(inLoop([] { pressKey(Qt::Key_Insert); }));
            QCOMPARE(script.stepsLeft(), 0);
        }
        QVERIFY(readDirectory(m_app.prdata()).contains(added));
        QTRY_COMPARE(focusName(), QStringLiteral("DBGrid1"));

        // The change: down to the record, F2, a new comment, Enter, "Да".
        QVERIFY(goToRow(added.fio));
        const Row changed{"29999", "Новиков Н.Н.", "Садовая 5", "изменена"};
        {
            ModalDriver script;
            script.then(QStringLiteral("TForm9"), [](QWidget*) {
                for (int i = 0; i < 3; ++i)
                    pressKey(Qt::Key_Tab);
                QCOMPARE(focusName(), QStringLiteral("Edit4"));
                pressKey(Qt::Key_A, Qt::ControlModifier);
                type(QStringLiteral("изменена"));
                pressKey(Qt::Key_Return);
            });
            script.then(QStringLiteral("QMessageBox"), answerYesByKeys);
            QVERIFY(inLoop([] { pressKey(Qt::Key_F2); }));
            QCOMPARE(script.stepsLeft(), 0);
            QCOMPARE(script.boxTexts(), QStringList({"Изменить запись?"}));
        }
        QVERIFY(readDirectory(m_app.prdata()).contains(changed));
        QTRY_COMPARE(focusName(), QStringLiteral("DBGrid1"));

        // The deletion: to the record, Delete, "Да".
        QVERIFY(goToRow(changed.fio));
        {
            ModalDriver script;
            script.then(QStringLiteral("QMessageBox"), answerYesByKeys);
            QVERIFY(inLoop([] { pressKey(Qt::Key_Delete); }));
            QCOMPARE(script.stepsLeft(), 0);
            QCOMPARE(script.boxTexts(), QStringList({"Удалить запись? \"29999, Новиков Н.Н. ... \""}));
        }
        QCOMPARE(readDirectory(m_app.prdata()), kTown);
        QTRY_COMPARE(focusName(), QStringLiteral("DBGrid1"));

        // The print preview: Ctrl+P, Space on "Книжная", Escape out of the preview.
        pressKey(Qt::Key_P, Qt::ControlModifier);
        TForm12& setUp = *m_app.windows.form12;
        QTRY_VERIFY(setUp.isActiveWindow());
        QCOMPARE(focusName(), QStringLiteral("SpeedButton1"));
        {
            ModalDriver script;
            script.then(QStringLiteral("QPrintPreviewDialog"), [](QWidget*) { pressKey(Qt::Key_Escape); });
            QVERIFY(inLoop([] { pressKey(Qt::Key_Space); }));
            QCOMPARE(script.stepsLeft(), 0);
            QCOMPARE(script.seen.size(), 1);
        }
        QVERIFY(!setUp.isVisible());
        QTRY_COMPARE(focusName(), QStringLiteral("DBGrid1"));

        // The exit: Ctrl+Q, then Escape out of the sponsor window.
        {
            ModalDriver script;
            script.then(QStringLiteral("TForm6"), [](QWidget*) { pressKey(Qt::Key_Escape); });
            QVERIFY(inLoop([] { pressKey(Qt::Key_Q, Qt::ControlModifier); }));
            QCOMPARE(script.stepsLeft(), 0);
        }
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_main->isVisible());
        QCOMPARE(started.size(), 1);
    }

private:
    QStringList gridNames() const
    {
        QStringList names;
        const QAbstractItemModel* model = m_app.view->grid().model();
        for (int r = 0; r < model->rowCount(); ++r)
            names << model->index(r, 1).data().toString();
        return names;
    }

    // Moves the grid's current row to the name with Ctrl+Home and Down.
    bool goToRow(const QString& fio) const
    {
        pressKey(Qt::Key_Home, Qt::ControlModifier);
        const QTableView& grid = m_app.view->grid();
        for (int i = 0; i <= grid.model()->rowCount(); ++i) {
            if (grid.currentIndex().siblingAtColumn(1).data().toString() == fio)
                return true;
            pressKey(Qt::Key_Down);
        }
        return false;
    }

    NavigatorFixture m_app;
    TForm1* m_main = nullptr;
};

NAVIGATOR_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
