#include "tests/support/NavigatorTestMain.h"
#include "AppFolderFixture.h"

#include "app/NavigatorApplication.h"
#include "app/NavigatorWindows.h"
#include "app/Startup.h"
#include "bench/floor/StartFloor.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

namespace {

// The kind of a control: its nearest class of Qt's own. The floor makes a
// plain control of that kind where the program's own class needs data.
QString kindOf(const QWidget* widget)
{
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name = meta->className();
        if (name.size() > 1 && name[0] == 'Q' && QChar::isUpper(uint(name[1])))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("?");
}

// How many widgets of each kind there are, and the kinds of the top-level
// windows, one line each, sorted so that two censuses compare line by line.
struct WidgetCensus {
    QStringList kinds;
    QStringList topLevels;
    int widgets = 0;
};

WidgetCensus takeCensus()
{
    WidgetCensus census;
    QMap<QString, int> counts;
    const QWidgetList all = QApplication::allWidgets();
    for (const QWidget* widget : all)
        ++counts[kindOf(widget)];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        census.kinds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    for (const QWidget* window : QApplication::topLevelWidgets())
        census.topLevels << kindOf(window);
    census.topLevels.sort();
    census.widgets = int(all.size());
    return census;
}

// The first idle moment after the start, where the benchmark's programs end.
void reachFirstIdle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Windows deleted later are gone before the next start is counted.
bool noWidgetsLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::allWidgets().isEmpty();
}

} // namespace

// The floor the benchmark holds the navigator's start-up against
// (bench/floor) has the navigator's windows and controls: at the first idle
// moment after each start, as many widgets of every kind and the same
// top-level windows. A window or control added to the program and not to the
// floor, or the other way round, fails here.
class TestStartFloor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.ready() && m_folder.enter());
        static_cast<NavigatorApplication*>(qApp)->installRussianTranslations();
    }

    void floorHasTheNavigatorsWindowsAndControls()
    {
        auto& app = *static_cast<NavigatorApplication*>(qApp);
        QVERIFY(noWidgetsLeft());
        WidgetCensus navigator;
        {
            NavigatorWindows windows;
            QCOMPARE(startNavigator(app, windows), StartOutcome::Running);
            reachFirstIdle();
            navigator = takeCensus();
        }
        QVERIFY(noWidgetsLeft());
        WidgetCensus floor;
        {
            StartFloorWindows windows;
            startFloor(app, windows);
            reachFirstIdle();
            floor = takeCensus();
        }
        QVERIFY(navigator.widgets > 0);
        QCOMPARE(floor.topLevels, navigator.topLevels);
        QCOMPARE(floor.kinds, navigator.kinds);
        QCOMPARE(floor.widgets, navigator.widgets);
    }

private:
    AppFolderFixture m_folder;
};

NAVIGATOR_TEST_MAIN(TestStartFloor)
#include "tst_start_floor.moc"
