/*
 * Tests how the navigator starts. If prdata.db or dtdn2.sd is missing from the current directory,
 * startNavigator reports MissingFiles, shows one message box and creates no windows. An exception
 * thrown by a slot is shown as a critical message titled with the application name, and event
 * handling continues. A full start from copied application data completes every startup step, and
 * exit through the menu brings up only the sponsor window. init and cleanup restore the current
 * directory that the tests change.
 */
#include "tests/support/NavigatorTestMain.h"
#include "AppFolderFixture.h"
#include "tests/support/ModalDriver.h"

#include "app/NavigatorApplication.h"
#include "app/NavigatorWindows.h"
#include "app/RequiredFiles.h"
#include "app/Startup.h"
#include "base/AppError.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Only the file's existence matters to these tests, so one byte is enough.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void init() { m_previousDir = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(m_previousDir); }

    void missingFileShowsOneMessage_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("firstMissing");
        // prdata.db is checked first, so it is the one reported when both files are missing.
        QTest::newRow("empty folder") << QStringList{} << "prdata.db";
        QTest::newRow("phone directory missing") << QStringList{"dtdn2.sd"} << "prdata.db";
        QTest::newRow("sprite sheet missing") << QStringList{"prdata.db"} << "dtdn2.sd";
        // A trailing slash makes a folder, and a folder with the directory's name still counts as
        // missing.
        QTest::newRow("a folder named like the directory") << QStringList{"prdata.db/", "dtdn2.sd"} << "prdata.db";
    }
    void missingFileShowsOneMessage()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, firstMissing);
        QTemporaryDir dir;
        for (const QString& name : present) {
            if (name.endsWith('/'))
                QDir(dir.path()).mkdir(name.chopped(1));
            else
                touch(dir.filePath(name));
        }
        QCOMPARE(firstMissingRequiredFile(dir.path()), firstMissing);
        // startNavigator looks in the current directory, so the test folder is made current before
        // the helper runs.
        QDir::setCurrent(dir.path());
        expectOnlyTheMissingFilesMessage();
    }

    void filesBesideTheProgramDoNotCount()
    {
        // The files lie in the folder the program was started from, not in the current directory.
        QTemporaryDir dataDir;
        touch(dataDir.filePath("prdata.db"));
        touch(dataDir.filePath("dtdn2.sd"));
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        // An empty result means every required file was found in dataDir, yet start still fails
        // from the empty current directory.
        QVERIFY(firstMissingRequiredFile(dataDir.path()).isEmpty());
        expectOnlyTheMissingFilesMessage();
    }

    void errorInHandlerIsShownAndTheLoopGoesOn()
    {
        auto* app = static_cast<NavigatorApplication*>(qApp);
        QPushButton failing(QStringLiteral("fail"));
        QPushButton working(QStringLiteral("work"));
        int worked = 0;
        // The exception leaves the slot itself; the test expects the application to catch it and
        // show its text.
        QObject::connect(&failing, &QPushButton::clicked, [] { throw AppError(QStringLiteral("Ошибка обработчика")); });
        QObject::connect(&working, &QPushButton::clicked, [&] { ++worked; });
        failing.show();
        working.show();
        // The message box takes this name as its title.
        app->setApplicationName(QStringLiteral("ТальвинскНавигатор"));

        ModalDriving::ModalDriver watcher;
        QTest::mouseClick(&failing, Qt::LeftButton);
        QTRY_COMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Ошибка обработчика"));
        QCOMPARE(watcher.seen[0].title, QStringLiteral("ТальвинскНавигатор"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);

        // A second click still reaches its handler, and adds no message: the loop survived the
        // exception.
        QTest::mouseClick(&working, Qt::LeftButton);
        QCOMPARE(worked, 1);
        QCOMPARE(watcher.seen.size(), 1);
    }

    void fullStartAndExitThroughTheSponsorWindow()
    {
        QTemporaryDir dir;
        // A full copy of the application data makes the temporary folder a complete program
        // folder.
        QVERIFY(copyTree(QStringLiteral(TALV_APPDATA_DIR), dir.path()));
        QDir::setCurrent(dir.path());
        auto* app = static_cast<NavigatorApplication*>(qApp);
        NavigatorWindows windows;
        ModalDriving::ModalDriver watcher;
        QCOMPARE(startNavigator(*app, windows), StartOutcome::Running);
        // On failure, this prints the first unexpected message; value(0) gives an empty entry when
        // there is none.
        QVERIFY2(watcher.seen.isEmpty(), qPrintable(watcher.seen.value(0).text));

        TForm1& main = *windows.form1;
        QVERIFY(main.isVisible());
        QCOMPARE(main.windowTitle(), QStringLiteral("Тальвинск Навигатор 1.5"));
        // Every named startup step must have completed, in the same order.
        QCOMPARE(main.startupSequence().completedSteps(), main.startupSequence().stepNames());
        QVERIFY(!main.splashAlive());
        QVERIFY(main.postalWindow());
        QCOMPARE(main.bannerIndex(), 1);
        QCOMPARE(main.appDir(), dir.path());
        QVERIFY(windows.form8 && windows.form2 && windows.form6 && windows.form14);

        QSignalSpy closed(&main, &TForm1::closed);
        // Triggering the action named N8 closes the main window; the single recorded window must
        // be the sponsor window.
        auto* exit = main.findChild<QAction*>(QStringLiteral("N8"));
        QVERIFY(exit);
        exit->trigger();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].className, QStringLiteral("TForm6"));
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Спонсор выпуска Ормалин."));
    }

private:
    // Shared check: startNavigator must report MissingFiles with exactly one message, that box
    // must be the only visible top-level window, and form1 and form8 must never be created.
    void expectOnlyTheMissingFilesMessage()
    {
        auto* app = static_cast<NavigatorApplication*>(qApp);
        NavigatorWindows windows;
        ModalDriving::ModalDriver watcher;
        QCOMPARE(startNavigator(*app, windows), StartOutcome::MissingFiles);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, missingFilesMessage());
        QCOMPARE(watcher.seen[0].visibleTopLevels, QStringList{"QMessageBox"});
        QVERIFY(!windows.form1);
        QVERIFY(!windows.form8);
    }

    QString m_previousDir;
};

NAVIGATOR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
