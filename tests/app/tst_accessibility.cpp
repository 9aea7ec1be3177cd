// What a screen reader finds in the running program: the name, and where one
// is given the description, of every control a person reaches, read through
// QAccessible as the desktop's accessibility bus reads them; and the map
// control's description, which follows the view.
#include "tests/support/NavigatorTestMain.h"
#include "NavigatorFixture.h"
#include "tests/support/ModalDriver.h"

#include "map/MapControl.h"
#include "map/MapView.h"
#include "reference/TForm15.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace ModalDriving;

namespace {

QString accessibleText(QWidget* control, QAccessible::Text which)
{
    QAccessibleInterface* iface = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    return iface ? iface->text(which) : QStringLiteral("<no interface>");
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_app.prepare(QStringLiteral(TALV_APPDATA_DIR),
                              {{"21455", "Иванов И.И.", "Ленина 25 кв 3", ""}}));
        QCOMPARE(m_app.start(), QString());
    }

    void names_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // "-" where the name says it all.
        QTest::addColumn<QString>("description");

        const auto row = [](const char* window, const char* control, const char* name, const char* description = "-") {
            QTest::addRow("%s %s", window, control) << QString::fromLatin1(window) << QString::fromLatin1(control)
                                                   << QString::fromUtf8(name) << QString::fromUtf8(description);
        };
        // The tool bar and the buttons beside the grid: their hints.
        row("Form1", "SpeedButton4", "Увеличение");
        row("Form1", "SpeedButton5", "Уменьшить");
        row("Form1", "SpeedButton6", "Всю карту в окно");
        row("Form1", "SpeedButton8", "Коды городов Российской Федерации");
        row("Form1", "SpeedButton11", "Почтовые индексы Российской Федерации");
        row("Form1", "SpeedButton9", "Печать фрагмента карты");
        row("Form1", "SpeedButton7", "Справка");
        row("Form1", "SpeedButton2", "Поиск на карте");
        row("Form1", "SpeedButton3", "Поиск по таблице");
        row("Form1", "SpeedButton1", "Найти", "Найти улицу");
        // The map, the plan, the rulers and the street finder.
        row("Form1", "Image1", "Карта", "вся карта");
        row("Form1", "Image2", "План города");
        row("Form1", "Image6", "Линейка по горизонтали", "деления от 1 до 21 слева направо");
        row("Form1", "Image7", "Линейка по вертикали", "деления от 1 до 14 сверху вниз");
        row("Form1", "Edit1", "Улица");
        row("Form1", "SearchBox", "Поиск");
        row("Form1", "ListBox1", "Список улиц");
        row("Form1", "DBGrid1", "Телефонный справочник");
        row("Form1", "Image3", "http://navigator.talvinsk.ru");
        row("Form1", "Image5", "navigator@talvinsk.ru");
        // The city codes navigator: what each button does.
        row("Form8", "first", "Первая запись");
        row("Form8", "prior", "Предыдущая запись");
        row("Form8", "next", "Следующая запись");
        row("Form8", "last", "Последняя запись");
        row("Form8", "insert", "Вставить запись");
        row("Form8", "delete", "Удалить запись");
        row("Form8", "post", "Сохранить");
        row("Form8", "Edit1", "Поиск", "по началу названия города");
        row("Form8", "Edit2", "Поиск по коду города");
        row("Form8", "DBGrid1", "Коды городов");
        // The print set-up's orientations.
        row("Form12", "SpeedButton1", "Книжная");
        row("Form12", "SpeedButton2", "Альбомная");
        // Fields named by their labels.
        row("Form2", "Edit1", "Телефон");
        row("Form2", "Edit2", "Ф.И.О / Организация");
        row("Form2", "ComboBox1", "Улица");
        row("Form2", "ComboBox1/lineEdit", "Улица");
        row("Form7", "Edit1", "Телефон");
        row("Form7", "Edit2", "Фамилия И О");
        row("Form7", "ComboBox1", "Адрес");
        row("Form7", "ComboBox1/lineEdit", "Адрес");
        row("Form7", "Edit3", "дом");
        row("Form7", "Edit4", "кв.");
        row("Form7", "Edit5", "Коментарий");
        row("Form9", "Edit1", "Телефон");
        row("Form9", "Edit2", "Фамилия И.О. / Организация");
        row("Form9", "Edit3", "Адрес");
        row("Form9", "Edit4", "Коментарий");
        row("Form15", "Edit1", "Название");
        row("Form15", "Edit2", "Индекс");
        row("Form15", "SpeedButton2", "Справка");
        row("Form15", "TreeView1", "Регионы, районы и почтовые индексы");
        // The sponsor window's picture: the window's caption.
        row("Form6", "Image1", "Спонсор выпуска Ормалин.");
        // The About window's links: the addresses they open.
        row("AboutBox", "Label1", "http://navigator.talvinsk.ru",
            "Наш адрес в интернете      http://navigator.talvinsk.ru");
        row("AboutBox", "Label2", "navigator@talvinsk.ru",
            "С вопросами и пожеланиями пишите на navigator@talvinsk.ru");
    }

    void names()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* top = windowNamed(window);
        QVERIFY2(top, qPrintable(window));
        // "ComboBox1/lineEdit" for the text inside a drop-down.
        const QStringList parts = control.split(QLatin1Char('/'));
        QWidget* widget = top->findChild<QWidget*>(parts.first());
        if (parts.size() > 1)
            widget = qobject_cast<QComboBox*>(widget) ? static_cast<QComboBox*>(widget)->lineEdit() : nullptr;
        QVERIFY2(widget, qPrintable(control));
        // A label's padding is no part of what is read.
        QCOMPARE(accessibleText(widget, QAccessible::Name).trimmed(), name);
        if (description != QLatin1String("-"))
            QCOMPARE(accessibleText(widget, QAccessible::Description), description);
    }

    // Every window meets a screen reader as a window, named by its title: the
    // main window in the role of an application's window, the others as
    // dialogs.
    void windowRoles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("main window") << QStringLiteral("Form1") << QAccessible::Window;
        QTest::newRow("directory search") << QStringLiteral("Form2") << QAccessible::Dialog;
        QTest::newRow("city codes") << QStringLiteral("Form8") << QAccessible::Dialog;
        QTest::newRow("postal indices") << QStringLiteral("Form15") << QAccessible::Dialog;
        QTest::newRow("About") << QStringLiteral("AboutBox") << QAccessible::Dialog;
    }
    void windowRoles()
    {
        QFETCH(QString, window);
        QFETCH(QAccessible::Role, role);
        QWidget* top = windowNamed(window);
        QVERIFY2(top, qPrintable(window));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(top);
        QVERIFY(iface);
        QCOMPARE(iface->role(), role);
        QVERIFY(!top->windowTitle().isEmpty());
        QCOMPARE(iface->text(QAccessible::Name), top->windowTitle());
    }

    // The grids' column headings, hidden columns included (a screen reader
    // reads them all), are Russian words.
    void gridColumnsAreNamedInRussian_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("phone directory") << QStringLiteral("Form1");
        QTest::newRow("city codes") << QStringLiteral("Form8");
    }
    void gridColumnsAreNamedInRussian()
    {
        QFETCH(QString, window);
        QWidget* grid = windowNamed(window)->findChild<QWidget*>(QStringLiteral("DBGrid1"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(iface && iface->tableInterface());
        QAccessibleTableInterface* table = iface->tableInterface();
        QVERIFY(table->columnCount() > 0);
        static const QRegularExpression russian(QStringLiteral("^[А-Яа-яЁё .,/]+$"));
        for (int column = 0; column < table->columnCount(); ++column)
            QVERIFY2(russian.match(table->columnDescription(column).trimmed()).hasMatch(),
                     qPrintable(QStringLiteral("column %1: \"%2\"").arg(column).arg(table->columnDescription(column))));
    }

    // The photo window's picture is named by the photo's caption.
    void photoIsNamedByItsCaption()
    {
        QString name;
        ModalDriver script;
        script.then(QStringLiteral("TForm5"), [&name](QWidget* window) {
            name = accessibleText(window->findChild<QWidget*>(QStringLiteral("Image1")), QAccessible::Name);
            static_cast<QDialog*>(window)->reject();
        });
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(inLoop([&] { m_app.windows.form5->showPhoto(photo, QStringLiteral("Церковь Святой Троицы")); }));
        QCOMPARE(name, QStringLiteral("Церковь Святой Троицы"));
    }

    // The description follows every change of the view, so that a screen
    // reader reads what the map shows now.
    void mapDescriptionFollowsTheView()
    {
        TForm1& main = *m_app.main;
        MapControl& map = main.mapControl();
        const auto description = [&map] { return accessibleText(&map, QAccessible::Description); };

        main.findChild<QToolButton*>(QStringLiteral("SpeedButton4"))->click();
        QCOMPARE(description(), QStringLiteral("фрагмент карты от точки 1500, 1500"));
        map.setFocus();
        QTest::keyClick(&map, Qt::Key_Right);
        QCOMPARE(description(), QStringLiteral("фрагмент карты от точки 1600, 1500"));
        QTest::keyClick(&map, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(description(), QStringLiteral("фрагмент карты от точки 1600, 981"));
        // A street near the right edge: what is shown, not the anchor.
        main.mapView().setDetailMode(true);
        main.GoToStreet(QStringLiteral("40 лет Победы"));
        QCOMPARE(description(), QStringLiteral("фрагмент карты от точки 2884, 1349"));
        main.findChild<QToolButton*>(QStringLiteral("SpeedButton6"))->click();
        QCOMPARE(description(), QStringLiteral("вся карта"));
    }

private:
    QWidget* windowNamed(const QString& name) const
    {
        if (name == QLatin1String("Form15"))
            return m_app.main->postalWindow();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return top;
        }
        return nullptr;
    }

    NavigatorFixture m_app;
};

NAVIGATOR_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
