/*
 * Checks the main window after a real start-up. initTestCase builds one TForm1 and runs FormCreate
 * on it once, and every later test reads that same form, inspecting it without changing it. The
 * screen size read at start decides which expected numbers hold for scaleFollowsTheScreen and
 * controlsStandWhereDesigned. The data functions supply one named row per control or button, so a
 * failure names the control.
 */
#include "tests/support/NavigatorTestMain.h"
#include "AppFolderFixture.h"
#include "tests/support/ModalDriver.h"

#include "app/LayoutScale.h"
#include "app/NavigatorApplication.h"
#include "app/NavigatorTables.h"
#include "app/TForm1.h"
#include "map/MapControl.h"
#include "map/PreparedWholeMap.h"
#include "map/WholeMapPicture.h"

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Runs once per screen size (see CMakeLists.txt): on 800 x 600 every control
// must stand at 77 % of its designed place, on any other screen at its design.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The fixture must be ready and entered before the form is built.
        QVERIFY(m_folder.ready() && m_folder.enter());
        // Created before the form, so it records any modal box that start-up opens. An empty
        // record means start-up showed no message.
        ModalDriving::ModalDriver watcher;
        m_form = std::make_unique<TForm1>(m_tables);
        m_form->FormCreate();
        // On failure this shows the first box's text. value(0) yields an empty entry rather than
        // failing when the list is empty.
        QVERIFY2(watcher.seen.isEmpty(), qPrintable(watcher.seen.value(0).text));
        // Comparing the completed list with every step name checks two things: that all steps ran,
        // and that they ran in declared order.
        QCOMPARE(m_form->startupSequence().completedSteps(), m_form->startupSequence().stepNames());
        // Read once here. Every screen-dependent test compares against this stored value.
        m_screen = QGuiApplication::primaryScreen()->size();
        qInfo() << "screen" << m_screen;
    }

    void wholeMapAtStartComesPrepared()
    {
        // On either screen the build has reduced the bare town map to the map
        // control's size, and the picture start-up shows is that reduction.
        const MapControl& control = m_form->mapControl();
        // A null picture means no reduction was prepared for this exact control size.
        QVERIFY(!preparedWholeMap(control.size()).isNull());
        WholeMapPicture reduced;
        // The fresh reduction is of the untouched town map. The picture start-up shows must
        // therefore equal a reduction made before any label or marker alters the map.
        QCOMPARE(control.wholeMapPicture(), reduced.reduce(MapBitmap::loadTownMap(), control.size()));
    }

    void scaleFollowsTheScreen()
    {
        // Only the exact size 800 x 600 counts as small. Any other size, larger or smaller,
        // expects the design values.
        const bool small = m_screen == QSize(800, 600);
        QCOMPARE(m_form->layoutScale().multiplier, small ? 77 : 100);
        QCOMPARE(m_form->layoutScale().overviewScale, small ? QPoint(26, 26) : QPoint(20, 19));
        // The font follows the layout: 11 pixels at design, 8 on the small screen.
        QCOMPARE(m_form->font().pixelSize(), small ? 8 : 11);
    }

    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        // Rects are in designed coordinates relative to each control's parent, as
        // QWidget::geometry reports them. For example, Image2 sits at (2, 15) inside GroupBox1,
        // and Edit1, ListBox1 and SpeedButton1 sit inside GroupBox2.
        QTest::addColumn<QRect>("designed");
        const struct {
            const char* name;
            QRect rect;
        } controls[] = {
            {"ToolBar1", {0, 0, 425, 50}},         {"SpeedButton4", {25, 2, 45, 47}},
            {"SpeedButton5", {70, 2, 45, 47}},     {"SpeedButton6", {115, 2, 45, 47}},
            {"SpeedButton8", {168, 2, 45, 47}},    {"SpeedButton10", {213, 2, 45, 47}},
            {"SpeedButton11", {258, 2, 45, 47}},   {"SpeedButton9", {313, 2, 45, 47}},
            {"SpeedButton7", {358, 2, 45, 47}},    {"Image6", {20, 48, 805, 23}},
            {"Image7", {0, 70, 23, 523}},          {"Bevel1", {24, 72, 801, 521}},
            {"Image1", {25, 73, 800, 519}},        {"GroupBox1", {832, 8, 185, 153}},
            {"Image2", {2, 15, 181, 136}},         {"GroupBox2", {832, 168, 185, 441}},
            {"Edit1", {4, 16, 177, 21}},           {"ListBox1", {4, 48, 177, 353}},
            {"SpeedButton1", {8, 408, 169, 26}},   {"DBGrid1", {0, 616, 985, 97}},
            {"SpeedButton2", {988, 616, 33, 49}},  {"SpeedButton3", {988, 669, 33, 49}},
            {"Image3", {568, 1, 468, 49}},         {"Image4", {584, -7, 468, 49}},
            {"Image5", {632, 0, 468, 49}},
        };
        // Each control becomes a row named after itself, so a failing row tells which control
        // moved.
        for (const auto& c : controls)
            QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.rect;
    }
    void controlsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, designed);
        // The lookup searches by object name anywhere under the form. A missing name fails with
        // that name instead of dereferencing null.
        auto* control = m_form->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        // The expected rect goes through the same scaling chosen for this screen. That keeps it at
        // its design on a design-size screen and at 77 % on 800 x 600.
        QCOMPARE(control->geometry(), scaledRect(designed, layoutScaleFor(m_screen)));
    }

    void hints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        // Rows are named by what the button does. Each row pairs an object name with its exact
        // tooltip text.
        QTest::newRow("zoom in") << "SpeedButton4" << "Увеличение";
        QTest::newRow("zoom out") << "SpeedButton5" << "Уменьшить";
        QTest::newRow("whole map") << "SpeedButton6" << "Всю карту в окно";
        QTest::newRow("codes") << "SpeedButton8" << "Коды городов Российской Федерации";
        QTest::newRow("enterprises") << "SpeedButton10" << "Справочник предприятий и организаций";
        QTest::newRow("postal") << "SpeedButton11" << "Почтовые индексы Российской Федерации";
        QTest::newRow("print") << "SpeedButton9" << "Печать фрагмента карты";
        QTest::newRow("help") << "SpeedButton7" << "Справка";
        QTest::newRow("find street") << "SpeedButton1" << "Найти улицу";
        QTest::newRow("on map") << "SpeedButton2" << "Поиск на карте";
        QTest::newRow("in table") << "SpeedButton3" << "Поиск по таблице";
    }
    void hints()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        auto* button = m_form->findChild<QToolButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), hint);
        // SpeedButton1 is the text button checked in stateAtStart, so it is the one button excused
        // from showing an icon.
        if (name != "SpeedButton1")
            QVERIFY2(!button->icon().isNull(), "every picture button shows a picture");
    }

    void stateAtStart()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Тальвинск Навигатор 1.5"));
        // A bitwise test, since the state may carry other flags alongside maximised.
        QVERIFY(m_form->windowState() & Qt::WindowMaximized);
        auto* find = m_form->findChild<QToolButton*>("SpeedButton1");
        QCOMPARE(find->text(), QStringLiteral("Найти"));
        QVERIFY(!find->isEnabled());
        QVERIFY(m_form->findChild<QWidget*>("SpeedButton10")->isHidden());
        // All three banners must be hidden. A failure prints the banner's name.
        for (const char* banner : {"Image3", "Image4", "Image5"})
            QVERIFY2(m_form->findChild<QWidget*>(banner)->isHidden(), banner);
        QCOMPARE(m_form->findChild<QGroupBox*>("GroupBox1")->title(), QStringLiteral("  П л а н  "));
        QCOMPARE(m_form->findChild<QGroupBox*>("GroupBox2")->title(), QStringLiteral("  У л и ц ы  "));
        auto* timer1 = m_form->findChild<QTimer*>("Timer1");
        auto* timer2 = m_form->findChild<QTimer*>("Timer2");
        QVERIFY(timer1 && timer2);
        QCOMPARE(timer1->interval(), 5000);
        QCOMPARE(timer2->interval(), 50);
        // Both timers exist with their intervals set, but start-up has started neither.
        QVERIFY(!timer1->isActive() && !timer2->isActive());
    }

    void gridColumnsAndMenu()
    {
        auto* grid = m_form->findChild<QTableView*>("DBGrid1");
        QStringList captions;
        // Captions come from the model's horizontal header, so this checks, in order, what the
        // grid shows above each column.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            captions << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{"Телефон", "Фамилия И.О.", "Адрес", "Коментарии"}));

        auto* menu = m_form->findChild<QMenu*>("PopupMenu1");
        QVERIFY(menu);
        QStringList items;
        // A separator has no text, so it is written as "-" to keep list positions matching the
        // menu.
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items, (QStringList{"Сортировать по", "Поиск", "Добавить", "Удалить", "Изменить", "-", "Выход"}));
        QStringList sortItems;
        // The first entry must carry a submenu. Its actions are the sort choices, in an order that
        // differs from the grid's columns.
        for (QAction* a : menu->actions().first()->menu()->actions())
            sortItems << a->text();
        QCOMPARE(sortItems, (QStringList{"Телефон", "Адрес", "Фамилия И.О.", "Коментарий"}));
    }

private:
    AppFolderFixture m_folder;
    // Declared before m_form. Members are destroyed in reverse order, so the tables outlive the
    // form built on them.
    NavigatorTables m_tables;
    std::unique_ptr<TForm1> m_form;
    QSize m_screen;
};

NAVIGATOR_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
