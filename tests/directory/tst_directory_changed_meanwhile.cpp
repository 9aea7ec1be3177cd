// Another program writes the phone directory's file while the grid shows it
// (the file on a shared disc, or the sqlite3 tool): a change or delete touches
// exactly the record the user saw, or nothing. Where the other program changed
// or deleted that record meanwhile, or deleted it and added a record of its own
// that took its row id, nothing is written: the user is told so in the error
// box, the grid lists the directory as the file now holds it, and the change
// dialog keeps what was typed. The other program is a connection of its own to
// the file, through the SQLite C API; it writes while the user's question is
// up, or before the grid of a large directory has read the record.
#include "tests/support/NavigatorTestMain.h"
#include "DirectoryUser.h"
#include "NavigatorFixture.h"
#include "tests/support/SmallTown.h"

#include "base/AppTitle.h"
#include "directory/ResultRowIds.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace DirectoryFixture;

namespace {

const QList<Row> kTown = {kSmallTown[0], kSmallTown[1], kSmallTown[3], kSmallTown[7]};

const QString kChangedMeanwhile = QStringLiteral("Запись изменена или удалена другой программой. Список обновлён.");
const QString kNewComment = QStringLiteral("звонить после обеда");

// The rows in an order of their own, for comparing a grid with a file.
QList<Row> sorted(QList<Row> rows)
{
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return describe(a) < describe(b); });
    return rows;
}

// What the user saw of a change or delete during which the other program wrote.
struct Outcome {
    // The row id of the record at the grid's cursor.
    QString rowId;
    // The other program's error, and the file once it had written.
    QString otherError;
    QList<Row> afterTheOther;
    QList<ModalDriving::Seen> seen;
    // The grid while the error box was up.
    QList<Row> listedUnderTheBox;
    // The change dialog's texts after the box.
    QStringList kept;
};

} // namespace

class TestDirectoryChangedMeanwhile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(m_app.startWith(QStringLiteral(TALV_APPDATA_DIR), kTown), QString());
        m_user = std::make_unique<DirectoryUser>(m_app.windows);
    }

    // Each test: the directory written afresh and opened as at start-up; every
    // question answered Yes.
    void init()
    {
        writeDirectory(path(), kTown);
        m_app.view->OpenDirectory(m_app.folder());
        m_app.view->SetSortMark(SortField::None);
        m_app.view->confirm = [](QWidget*, const QString&) { return true; };
    }

    // The other program deletes the record stored last and adds one of its
    // own, which SQLite gives the freed row id: the change or delete of the
    // record the grid still shows leaves the other program's record alone.
    void anotherRecordTakingTheRowIdIsLeftAlone_data() { operations(); }
    void anotherRecordTakingTheRowIdIsLeftAlone()
    {
        QFETCH(bool, change);
        const Row shown = kTown.last();
        const Row theirs{"60006", "Чужая Запись", "Other 9", "external"};
        Outcome outcome;
        QVERIFY(m_user->selectRecord(shown.tel));
        outcome.rowId = m_app.view->currentRecord().rowId.toString();
        whileTheQuestionIsUp(QStringLiteral("delete from prdata where tel = '26002'; insert into prdata "
                                            "(tel, fio, adr, kom) values ('60006', 'Чужая Запись', 'Other 9', "
                                            "'external')"),
                             outcome);
        changeOrDelete(change, outcome);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcome.afterTheOther, kTown.first(kTown.size() - 1) << theirs);
        QCOMPARE(sqlValue(path(), QStringLiteral("select rowid from prdata where tel = '60006'")), outcome.rowId);
        expectRefused(outcome, change, shown);
    }

    // The other program deletes the record, or changes one of its fields:
    // the user's change is not lost without a word, nor does it undo the
    // other program's; the delete does not take the record as changed.
    void recordChangedOrDeletedMeanwhileIsNotWritten_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("meanwhile");
        const QString deleted = QStringLiteral("delete from prdata where tel = '23310'");
        const QString changed = QStringLiteral("update prdata set kom = 'из другой программы' where tel = '23310'");
        QTest::newRow("change, the record deleted") << true << deleted;
        QTest::newRow("delete, the record deleted") << false << deleted;
        QTest::newRow("change, the record changed") << true << changed;
        QTest::newRow("delete, the record changed") << false << changed;
    }
    void recordChangedOrDeletedMeanwhileIsNotWritten()
    {
        QFETCH(bool, change);
        QFETCH(QString, meanwhile);
        Outcome outcome;
        QVERIFY(m_user->selectRecord(kTown[1].tel));
        whileTheQuestionIsUp(meanwhile, outcome);
        changeOrDelete(change, outcome);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!outcome.afterTheOther.contains(kTown[1]));
        expectRefused(outcome, change, kTown[1]);
    }

    // A directory too large to be read whole when the grid lists it: the
    // other program deletes a record the grid has not read yet, and the grid
    // shows its row empty when it comes to it. Its change or delete is refused
    // in words, not passed over without one.
    void recordGoneBeforeTheGridReadItIsNotWritten_data() { operations(); }
    void recordGoneBeforeTheGridReadItIsNotWritten()
    {
        QFETCH(bool, change);
        QList<Row> many;
        for (int i = 0; i < ResultRowIds::kReadAtOnce + 200; ++i)
            many.append({QString::number(100000 + i), QStringLiteral("Абонент %1").arg(i, 5, 10, QLatin1Char('0')),
                         QStringLiteral("Ленина 1"), QString()});
        writeDirectory(path(), many);
        m_app.view->OpenDirectory(m_app.folder());
        const int row = ResultRowIds::kReadAtOnce / 2;
        QCOMPARE(sqlExec(path(), QStringLiteral("delete from prdata where tel = '%1'").arg(100000 + row)), QString());
        m_app.view->grid().setCurrentIndex(m_app.view->model().index(row, 0));
        QCOMPARE(gridRowsOf(m_app.view->model()).at(row), Row());
        Outcome outcome;
        outcome.afterTheOther = readDirectory(path());
        changeOrDelete(change, outcome);
        if (QTest::currentTestFailed())
            return;
        expectRefused(outcome, change, Row());
    }

    // A table another program made without field types, holding a number, a
    // NULL and a real number: the record is found as the grid reads it, and
    // the change or delete goes through without a word.
    void recordStoredWithoutTextsIsStillFound_data() { operations(); }
    void recordStoredWithoutTextsIsStillFound()
    {
        QFETCH(bool, change);
        QCOMPARE(sqlExec(path(), QStringLiteral("create table loose(tel, fio, adr, kom); "
                                                "insert into loose select * from prdata; drop table prdata; "
                                                "alter table loose rename to prdata; "
                                                "insert into prdata values (50001, 'Числов Ч.Ч.', 12.5, null)")),
                 QString());
        m_app.view->OpenDirectory(m_app.folder());
        const Row shown{"50001", "Числов Ч.Ч.", "12.5", ""};
        QVERIFY(m_user->gridRows().contains(shown));
        const Row changed{shown.tel, shown.fio, shown.adr, kNewComment};
        QCOMPARE(change ? m_user->change(shown.tel, changed) : m_user->remove(shown.tel), QString());
        QList<Row> expected = kTown;
        if (change)
            expected << changed;
        QCOMPARE(readDirectory(path()), expected);
        QCOMPARE(sorted(m_user->gridRows()), sorted(expected));
    }

private:
    QString path() const { return m_app.prdata(); }

    static void operations()
    {
        QTest::addColumn<bool>("change");
        QTest::newRow("change") << true;
        QTest::newRow("delete") << false;
    }

    // While the user's question is up, the other program runs `meanwhile`
    // on the file; the answer is Yes.
    void whileTheQuestionIsUp(const QString& meanwhile, Outcome& outcome)
    {
        m_app.view->confirm = [this, meanwhile, &outcome](QWidget*, const QString&) {
            outcome.otherError = sqlExec(path(), meanwhile);
            outcome.afterTheOther = readDirectory(path());
            return true;
        };
    }

    // The user changes the comment of the record at the grid's cursor
    // ("Изменить", a new comment, "Изменить", Yes) or deletes it (Yes), closes
    // the error box that follows and, for a change, cancels the dialog.
    void changeOrDelete(bool change, Outcome& outcome)
    {
        DirectoryView& view = *m_app.view;
        ModalDriver driver;
        if (change) {
            driver.then([](QWidget* w) {
                auto* dialog = qobject_cast<TForm9*>(w);
                dialog->Edit4->setText(kNewComment);
                dialog->Button1->click();
            });
        }
        driver.then([&](QWidget* box) {
            outcome.listedUnderTheBox = gridRowsOf(view.model());
            press(box, QMessageBox::Ok);
        });
        if (change) {
            driver.then([&](QWidget* w) {
                auto* dialog = qobject_cast<TForm9*>(w);
                outcome.kept = {dialog->Edit1->text(), dialog->Edit2->text(), dialog->Edit3->text(),
                                dialog->Edit4->text()};
                dialog->Button2->click();
            });
        }
        // Chosen as the user chooses it, so that an error goes through the
        // event loop; done when the item's work and its windows are over.
        bool done = false;
        QTimer::singleShot(0, this, [&] {
            m_app.action(change ? "N9" : "N11")->trigger();
            done = true;
        });
        QTRY_VERIFY(done);
        outcome.seen = driver.seen;
        QCOMPARE(outcome.otherError, QString());
    }

    // Nothing was written after the other program's write; the user was told
    // in the error box, over a grid that lists the file as it now is; the
    // change dialog kept the texts typed into it.
    void expectRefused(const Outcome& outcome, bool change, const Row& shown)
    {
        QCOMPARE(readDirectory(path()), outcome.afterTheOther);
        QStringList windows;
        for (const ModalDriving::Seen& seen : outcome.seen)
            windows << seen.className;
        QCOMPARE(windows, change ? QStringList({"TForm9", "QMessageBox", "TForm9"}) : QStringList({"QMessageBox"}));
        const ModalDriving::Seen& box = outcome.seen[change ? 1 : 0];
        QCOMPARE(box.text, kChangedMeanwhile);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, applicationTitle());
        QCOMPARE(sorted(outcome.listedUnderTheBox), sorted(outcome.afterTheOther));
        QCOMPARE(m_app.label3->text(), DirectoryView::RecordCountText(outcome.afterTheOther.size()));
        if (change)
            QCOMPARE(outcome.kept, QStringList({shown.tel, shown.fio, shown.adr, kNewComment}));
    }

    NavigatorFixture m_app;
    std::unique_ptr<DirectoryUser> m_user;
};

NAVIGATOR_TEST_MAIN(TestDirectoryChangedMeanwhile)
#include "tst_directory_changed_meanwhile.moc"
