// The search index of the phone directory beside prdata.db: it follows what
// another program writes, in the same run and while the navigator was not
// running; it is built once, with its progress, stoppable, and a build killed
// half way is not taken for an index; a damaged index is built anew; a folder
// that cannot be written keeps it in memory; a second navigator on the same
// folder searches the index as it is while the first one writes it; and
// prdata.db stays as it was.
#include "DirectoryFixture.h"
#include "PersonSearchFixture.h"

#include "base/AppError.h"
#include "directory/DirectoryIndex.h"
#include "directory/IndexTables.h"
#include "directory/PersonSearch.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <cstdio>

using namespace DirectoryFixture;
using namespace PersonSearchFixture;

namespace {

const QList<Row> kPeople = {
    {QStringLiteral("42160"), QStringLiteral("Абрамов И.А."), QStringLiteral("Титова 15 кв 26"), QString()},
    {QStringLiteral("56102"), QStringLiteral("Абрамова Е.П."), QStringLiteral("Ленина 38"), QString()},
    {QStringLiteral("27182"), QStringLiteral("Королёв В.В."), QStringLiteral("Кирова 5"), QString()},
    {QStringLiteral("26001"), QStringLiteral("Йодов А.А."), QStringLiteral("Мира 3"), QString()},
    {QStringLiteral("44444"), QStringLiteral("Шевченко Т.Г."), QStringLiteral("Садовая 2"), QString()},
};

// Another program with prdata.db open, in the journal mode it chose; it
// stays open (its log with it) until the object goes.
class OtherWriter {
public:
    OtherWriter(const QString& path, const QString& journalMode)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        run(QStringLiteral("pragma journal_mode = %1").arg(journalMode));
        // The log is left to the readers: nothing is copied back meanwhile.
        sqlite3_wal_autocheckpoint(m_db, 0);
    }
    ~OtherWriter() { sqlite3_close(m_db); }

    QString run(const QString& sql)
    {
        char* message = nullptr;
        QString error;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
            error = QString::fromUtf8(message ? message : "error");
        sqlite3_free(message);
        return error;
    }

private:
    sqlite3* m_db = nullptr;
};

// A connection to the index file holding its write lock, as another
// navigator building or bringing it up to date does.
class IndexWriter {
public:
    explicit IndexWriter(const QString& indexPath)
    {
        sqlite3_open_v2(indexPath.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_exec(m_db, "pragma journal_mode = wal", nullptr, nullptr, nullptr);
        m_locked = sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~IndexWriter()
    {
        sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    bool locked() const { return m_locked; }

private:
    sqlite3* m_db = nullptr;
    bool m_locked = false;
};

// A surname of letters only for a number: its digits as the letters а to к.
QString surnameOf(int number)
{
    QString letters;
    for (const QChar digit : QString::number(number))
        letters += QStringView(u"абвгдежзик")[digit.digitValue()];
    return QStringLiteral("Житель") + letters;
}

QList<Row> manyPeople(int count)
{
    QList<Row> rows;
    for (int i = 0; i < count; ++i) {
        rows.append({QString::number(20000 + i % 50000), surnameOf(i) + QStringLiteral(" А.Б."),
                     QStringLiteral("Ленина %1").arg(i % 200 + 1), QString()});
    }
    return rows;
}

// The FTS5 query of a surname's word, as the index holds it.
QString wordOf(int number)
{
    return QLatin1Char('"') + surnameOf(number).toLower() + QLatin1Char('"');
}

QString firstTitle(PersonSearch& source, const QString& typed)
{
    const std::vector<SearchHit> hits = searchTyped(source, typed);
    return hits.empty() ? QString() : hits.front().title;
}

// The row ids the index's words hold for an FTS5 query of our own.
QList<qint64> indexMatches(DirectoryIndex& index, const QString& query)
{
    QList<qint64> ids;
    sqlite3_stmt* select = nullptr;
    const QByteArray sql = "select rowid from main.names where names match ?1 order by rowid";
    if (sqlite3_prepare_v2(index.handle(), sql.constData(), -1, &select, nullptr) != SQLITE_OK)
        return {-1};
    const QByteArray text = query.toUtf8();
    sqlite3_bind_text(select, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(select) == SQLITE_ROW)
        ids << sqlite3_column_int64(select, 0);
    sqlite3_finalize(select);
    return ids;
}

} // namespace

class TestDirectoryIndex : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QString m_indexPath;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("prdata.db"));
        m_indexPath = m_dir->filePath(QLatin1String(DirectoryIndex::kFileName));
        writeDirectory(m_path, kPeople);
    }

    void cleanup() { m_dir.reset(); }

    // Another program writes the directory, in either journal mode, while
    // the navigator runs (the next search sees it) or while it does not (the
    // next start sees it).
    void followsAnotherProgram_data()
    {
        QTest::addColumn<QString>("journalMode");
        QTest::addColumn<bool>("meanwhileRunning");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("gone");
        for (const QString& mode : {QStringLiteral("delete"), QStringLiteral("wal")}) {
            for (const bool running : {true, false}) {
                const QString when = running ? QStringLiteral("running") : QStringLiteral("not running");
                const auto row = [&](const char* what) {
                    return &QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(mode, when, QLatin1String(what))));
                };
                *row("insert") << mode << running
                               << "insert into prdata values('50505', 'Сидоров К.К.', 'Мира 2', '')"
                               << "Sidorov" << "Сидоров К.К., 50505" << "";
                *row("new name") << mode << running << "update prdata set fio = 'Бобров И.А.' where tel = '42160'"
                                 << "Bobrov" << "Бобров И.А., 42160" << "Абрамов И";
                *row("new phone") << mode << running << "update prdata set tel = '47777' where tel = '42160'"
                                  << "47777" << "Абрамов И.А., 47777" << "42160";
                *row("delete") << mode << running << "delete from prdata where tel = '42160'" << "Абрамова"
                               << "Абрамова Е.П., 56102" << "Абрамов И";
                *row("address only") << mode << running
                                     << "update prdata set adr = 'Мира 77' where tel = '42160'"
                                     << "Абрамов И" << "Абрамов И.А., 42160" << "";
            }
        }
    }

    void followsAnotherProgram()
    {
        QFETCH(QString, journalMode);
        QFETCH(bool, meanwhileRunning);
        QFETCH(QString, sql);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, gone);
        auto people = std::make_unique<PersonSearch>(m_path);
        // What a search keeps of the index is read: its words, its phones.
        for (const QString& typed : {QStringLiteral("Абрамов И"), QStringLiteral("Abramov i"), QStringLiteral("42160")})
            QCOMPARE(firstTitle(*people, typed), QStringLiteral("Абрамов И.А., 42160"));
        if (!meanwhileRunning)
            people.reset();
        OtherWriter other(m_path, journalMode);
        QCOMPARE(other.run(sql), QString());
        if (!people)
            people = std::make_unique<PersonSearch>(m_path);
        QCOMPARE(firstTitle(*people, typed), title);
        if (!gone.isEmpty())
            QCOMPARE(titlesOf(searchTyped(*people, gone)), QStringList());
        const std::vector<SearchHit> hits = searchTyped(*people, typed);
        if (sql.contains(QLatin1String("adr")))
            QCOMPARE(hits.front().where, QStringLiteral("Мира 77"));
    }

    // Another file moved over prdata.db while the navigator runs (a copy put
    // back): its records are found; one that is no table file is the store's
    // error until a readable one is back.
    void directoryReplacedByAnotherFile()
    {
        PersonSearch people(m_path);
        QCOMPARE(firstTitle(people, QStringLiteral("Абрамов И")), QStringLiteral("Абрамов И.А., 42160"));
        const QString copy = m_dir->filePath(QStringLiteral("copy.db"));
        writeDirectory(copy, {{QStringLiteral("50505"), QStringLiteral("Сидоров К.К."), QString(), QString()}});
        QVERIFY(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(m_path).constData()) == 0);
        QCOMPARE(firstTitle(people, QStringLiteral("Сидоров")), QStringLiteral("Сидоров К.К., 50505"));
        QCOMPARE(firstTitle(people, QStringLiteral("Абрамов И")), QString());

        QFile garbage(copy);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'x'));
        garbage.close();
        QVERIFY(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(m_path).constData()) == 0);
        try {
            searchTyped(people, QStringLiteral("Сидоров"));
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), QStringLiteral("file is not a database"));
        }
        writeDirectory(copy, kPeople);
        QVERIFY(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(m_path).constData()) == 0);
        QCOMPARE(firstTitle(people, QStringLiteral("Абрамов И")), QStringLiteral("Абрамов И.А., 42160"));
    }

    // Built at the first search only; the next start finds it up to date,
    // and a change made meanwhile is written as a difference.
    void builtOnceThenBroughtUpToDate()
    {
        {
            // Nothing is read or made before the first search.
            PersonSearch people(m_path);
            QVERIFY(!QFile::exists(m_indexPath));
        }
        {
            DirectoryIndex index(m_path);
            index.refresh();
            index.refresh();
            QCOMPARE(index.builds(), 1);
            QCOMPARE(index.diffs(), 0);
            QVERIFY(!index.inMemory());
        }
        {
            DirectoryIndex index(m_path);
            index.refresh();
            QCOMPARE(index.builds(), 0);
            QCOMPARE(index.diffs(), 0);
        }
        QCOMPARE(sqlExec(m_path, QStringLiteral("insert into prdata values('50505', 'Сидоров К.К.', '', '')")), QString());
        DirectoryIndex index(m_path);
        index.refresh();
        QCOMPARE(index.builds(), 0);
        QCOMPARE(index.diffs(), 1);
        QCOMPARE(indexMatches(index, QStringLiteral("\"сидоров\"")), QList<qint64>({6}));
    }

    // The words as the search folds them: case, ё as е; й apart from и;
    // split at any sign; in Latin and Russian letters and in any others alike.
    void indexHoldsTheFoldedWords_data()
    {
        QTest::addColumn<QString>("fio");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        QTest::newRow("ё as е") << "Королёв В.В." << "\"королев\"" << true;
        QTest::newRow("Ё as е") << "КОРОЛЁВ" << "\"королев\"" << true;
        QTest::newRow("ё asked") << "Королев" << "\"КОРОЛЁВ\"" << true;
        QTest::newRow("й is no и") << "Йодов" << "\"иодов\"" << false;
        QTest::newRow("й") << "ЙОДОВ" << "\"йодов\"" << true;
        QTest::newRow("hyphen") << "Петров-Водкин К.С." << "\"водкин\"" << true;
        QTest::newRow("initial") << "Петров-Водкин К.С." << "\"с\"" << true;
        QTest::newRow("apostrophe") << "O'Brien" << "\"brien\"" << true;
        QTest::newRow("number sign") << "Аптека №1" << "\"1\"" << true;
        QTest::newRow("beginning") << "Абрамова" << "\"абрам\"*" << true;
        QTest::newRow("other letters, ё") << "Müller-Ёлкин" << "\"елкин\"" << true;
        QTest::newRow("other letters") << "MÜLLER Ёлкин" << "\"müller\"" << true;
        QTest::newRow("other letters, й") << "Ümit Йодов" << "\"иодов\"" << false;
    }

    void indexHoldsTheFoldedWords()
    {
        QFETCH(QString, fio);
        QFETCH(QString, query);
        QFETCH(bool, found);
        writeDirectory(m_path, {{QStringLiteral("42160"), fio, QString(), QString()}});
        DirectoryIndex index(m_path);
        index.refresh();
        QCOMPARE(indexMatches(index, query), found ? QList<qint64>({1}) : QList<qint64>());
    }

    // Nothing is added to the directory's file, and it is not written.
    void directoryFileIsLeftAsItIs()
    {
        const QByteArray before = fileBytes(m_path);
        PersonSearch people(m_path);
        QVERIFY(!searchTyped(people, QStringLiteral("Абрамов")).empty());
        QVERIFY(!searchTyped(people, QStringLiteral("42160")).empty());
        QCOMPARE(fileBytes(m_path), before);
        QCOMPARE(sqlValue(m_path, QStringLiteral("select group_concat(name) from sqlite_schema")),
                 QStringLiteral("prdata"));
    }

    void damagedIndexIsBuiltAnew_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("header wiped") << "header";
        QTest::newRow("cut in half") << "half";
        QTest::newRow("a page in the middle") << "page";
        QTest::newRow("another layout") << "layout";
        QTest::newRow("left half built") << "unfinished";
    }

    void damagedIndexIsBuiltAnew()
    {
        QFETCH(QString, damage);
        writeDirectory(m_path, manyPeople(3000) + kPeople);
        {
            DirectoryIndex index(m_path);
            index.refresh();
        }
        const qint64 size = QFileInfo(m_indexPath).size();
        QVERIFY(size > 64 * 1024);
        QFile file(m_indexPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == QLatin1String("garbage")) {
            file.write(QByteArray(int(size), '\x5a'));
        } else if (damage == QLatin1String("header")) {
            file.write(QByteArray(100, '\0'));
        } else if (damage == QLatin1String("half")) {
            file.resize(size / 2);
        } else if (damage == QLatin1String("page")) {
            file.seek(size / 2 / 4096 * 4096);
            file.write(QByteArray(4096, '\x7f'));
        } else if (damage == QLatin1String("layout")) {
            file.close();
            QCOMPARE(sqlExec(m_indexPath, QStringLiteral("update meta set value = '0 old' where key = 'layout'")),
                     QString());
        } else {
            file.close();
            QCOMPARE(sqlExec(m_indexPath, QStringLiteral("update meta set value = '0' where key = 'whole'")), QString());
        }
        file.close();
        DirectoryIndex index(m_path);
        index.refresh();
        QCOMPARE(index.builds(), 1);
        QVERIFY(!index.inMemory());
        PersonSearch people(m_path);
        QCOMPARE(firstTitle(people, QStringLiteral("Абрамов И")), QStringLiteral("Абрамов И.А., 42160"));
        QCOMPARE(firstTitle(people, surnameOf(2999)), surnameOf(2999) + QStringLiteral(" А.Б., 22999"));
    }

    // The folder's index file cannot be made (here a folder stands in its
    // place): the index is kept in memory, and follows the directory still.
    void folderThatCannotBeWrittenKeepsTheIndexInMemory()
    {
        QVERIFY(QDir(m_dir->path()).mkdir(QLatin1String(DirectoryIndex::kFileName)));
        DirectoryIndex index(m_path);
        index.refresh();
        QVERIFY(index.inMemory());
        PersonSearch people(m_path);
        QCOMPARE(firstTitle(people, QStringLiteral("Абрамов И")), QStringLiteral("Абрамов И.А., 42160"));
        QCOMPARE(sqlExec(m_path, QStringLiteral("insert into prdata values('50505', 'Сидоров К.К.', '', '')")), QString());
        QCOMPARE(firstTitle(people, QStringLiteral("Сидоров")), QStringLiteral("Сидоров К.К., 50505"));
        QVERIFY(QFileInfo(m_indexPath).isDir());
    }

    // While another navigator holds the index to write it, a search reads
    // the index as it is; once it lets go, the index is brought up to date.
    void secondNavigatorSearchesTheIndexAsItIs()
    {
        PersonSearch first(m_path);
        QCOMPARE(firstTitle(first, QStringLiteral("Абрамов И")), QStringLiteral("Абрамов И.А., 42160"));
        QCOMPARE(sqlExec(m_path, QStringLiteral("insert into prdata values('50505', 'Сидоров К.К.', '', '')")), QString());
        PersonSearch second(m_path);
        {
            IndexWriter other(m_indexPath);
            QVERIFY(other.locked());
            QCOMPARE(firstTitle(second, QStringLiteral("Абрамов И")), QStringLiteral("Абрамов И.А., 42160"));
            QCOMPARE(firstTitle(second, QStringLiteral("Сидоров")), QString());
        }
        QCOMPARE(firstTitle(second, QStringLiteral("Сидоров")), QStringLiteral("Сидоров К.К., 50505"));
        QCOMPARE(firstTitle(first, QStringLiteral("Сидоров")), QStringLiteral("Сидоров К.К., 50505"));
    }

    // Where there is no index yet and another navigator is building it, the
    // search says the store's "database is locked" rather than wait on; once
    // the other is done, it answers.
    void noIndexWhileAnotherBuildsIt()
    {
        PersonSearch people(m_path);
        {
            IndexWriter other(m_indexPath);
            QVERIFY(other.locked());
            try {
                searchTyped(people, QStringLiteral("Абрамов"));
                QFAIL("no error");
            } catch (const AppError& error) {
                QCOMPARE(error.message(), QStringLiteral("database is locked"));
            }
        }
        QCOMPARE(firstTitle(people, QStringLiteral("Абрамов И")), QStringLiteral("Абрамов И.А., 42160"));
    }

    void buildReportsItsProgress()
    {
        writeDirectory(m_path, manyPeople(20000));
        QList<int> percents;
        DirectoryIndex index(m_path, [&percents](int percent) {
            percents << percent;
            return true;
        });
        index.refresh();
        QVERIFY(percents.size() >= 5);
        QCOMPARE(percents.front(), 0);
        QCOMPARE(percents.back(), 100);
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        // Both halves of the work report: the copy and the words.
        QVERIFY(std::any_of(percents.begin(), percents.end(), [](int p) { return p > 0 && p < 35; }));
        QVERIFY(std::any_of(percents.begin(), percents.end(), [](int p) { return p > 35 && p < 100; }));
    }

    void buildStoppedLeavesNoIndex_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::newRow("at once") << 0;
        QTest::newRow("copying") << 10;
        QTest::newRow("indexing words") << 60;
    }

    void buildStoppedLeavesNoIndex()
    {
        QFETCH(int, stopAt);
        writeDirectory(m_path, manyPeople(20000));
        {
            DirectoryIndex index(m_path, [stopAt](int percent) { return percent < stopAt; });
            try {
                index.refresh();
                QFAIL("not stopped");
            } catch (const AppError& error) {
                QCOMPARE(error.message(), IndexTables::cancelledMessage());
            }
        }
        DirectoryIndex index(m_path);
        index.refresh();
        QCOMPARE(index.builds(), 1);
        QCOMPARE(indexMatches(index, wordOf(19999)), QList<qint64>({20000}));
    }

    // A navigator killed in the middle of its build leaves no index that the
    // next one takes for whole.
    void killedBuildLeavesNoHalfIndex()
    {
        writeDirectory(m_path, manyPeople(50000));
        QProcess build;
        build.start(QStringLiteral(TALV_DIRECTORY_INDEX_BUILD), {m_path});
        QVERIFY(build.waitForStarted());
        bool halfway = false;
        while (!halfway && build.waitForReadyRead(30000)) {
            while (build.canReadLine())
                halfway = halfway || build.readLine().startsWith("halfway");
        }
        QVERIFY(halfway);
        build.kill();
        QVERIFY(build.waitForFinished());
        DirectoryIndex index(m_path);
        index.refresh();
        QCOMPARE(index.builds(), 1);
        QCOMPARE(indexMatches(index, wordOf(49999)), QList<qint64>({50000}));
    }
};

QTEST_GUILESS_MAIN(TestDirectoryIndex)
#include "tst_directory_index.moc"
