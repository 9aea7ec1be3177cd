// The search on its own thread: its sources made there when it is first
// asked and gone there with it; asked faster than it answers, it answers the
// newest text only; what fails is an answer's failure, never an exception
// through the event loop.
#include "app/SearchWorker.h"
#include "base/AppError.h"
#include "base/SearchSource.h"
#include "base/TypedQuery.h"

#include <QMutex>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <stdexcept>

namespace {

// What the tests see of the sources: where they were made and went, how
// often they were asked, and a gate the first search can be held at.
struct Watch {
    std::atomic<QThread*> madeOn{nullptr};
    std::atomic<QThread*> goneOn{nullptr};
    std::atomic<int> made{0};
    std::atomic<int> asked{0};
    // The readings' texts asked for, in order.
    QMutex mutex;
    QStringList seen;
    // Held: the first search waits at `gate` until released, and says it has begun.
    bool hold = false;
    QSemaphore begun;
    QSemaphore gate;
};

// Finds one street named as the text read, and fails on "сбой" as a table
// that cannot be read.
class EchoSource : public SearchSource {
public:
    explicit EchoSource(Watch& watch) : m_watch(watch) {}
    ~EchoSource() override { m_watch.goneOn = QThread::currentThread(); }

    std::vector<SearchHit> search(const TypedQuery& query, int) override
    {
        {
            QMutexLocker lock(&m_watch.mutex);
            m_watch.seen << query.text;
        }
        if (m_watch.asked++ == 0 && m_watch.hold) {
            m_watch.begun.release();
            m_watch.gate.acquire();
        }
        if (query.text == QStringLiteral("сбой"))
            throw AppError(QStringLiteral("файл повреждён"));
        SearchHit hit;
        hit.kind = SearchKind::Street;
        hit.title = query.text;
        hit.key = query.text;
        hit.order = query.text;
        return {hit};
    }
    QString name() const override { return QStringLiteral("справочник"); }

private:
    Watch& m_watch;
};

TownSearch::Sources echoSources(Watch& watch)
{
    return [&watch] {
        watch.madeOn = QThread::currentThread();
        ++watch.made;
        std::vector<std::unique_ptr<SearchSource>> sources;
        sources.push_back(std::make_unique<EchoSource>(watch));
        return sources;
    };
}

// Prepares its table at each search, telling how far it has come.
class PreparingSource : public SearchSource {
public:
    explicit PreparingSource(std::function<bool(int)> progress) : m_progress(std::move(progress)) {}
    std::vector<SearchHit> search(const TypedQuery&, int) override
    {
        for (const int percent : {0, 50, 100})
            m_progress(percent);
        return {};
    }
    QString name() const override { return QStringLiteral("справочник"); }

private:
    std::function<bool(int)> m_progress;
};

// Prepares until told to stop, as a build given up ends.
class EndlessSource : public SearchSource {
public:
    EndlessSource(std::function<bool(int)> progress, std::atomic<bool>& begun, std::atomic<bool>& ended)
        : m_progress(std::move(progress)), m_begun(begun), m_ended(ended)
    {
    }
    std::vector<SearchHit> search(const TypedQuery&, int) override
    {
        m_begun = true;
        while (m_progress(1))
            QThread::msleep(1);
        m_ended = true;
        throw AppError(QStringLiteral("прервано"));
    }
    QString name() const override { return QStringLiteral("справочник"); }

private:
    std::function<bool(int)> m_progress;
    std::atomic<bool>& m_begun;
    std::atomic<bool>& m_ended;
};

struct Answer {
    quint64 generation = 0;
    SearchResults results;
    QThread* receivedOn = nullptr;
};

// The worker's answers as they come to this thread.
void collect(SearchWorker& worker, QObject& receiver, QList<Answer>& answers)
{
    QObject::connect(&worker, &SearchWorker::answered, &receiver,
                     [&answers](quint64 generation, const SearchResults& results) {
                         answers.append({generation, results, QThread::currentThread()});
                     });
}

} // namespace

class TestSearchWorker : public QObject {
    Q_OBJECT
private slots:
    void sourcesLiveOnTheWorkersThread()
    {
        Watch watch;
        QThread* workerThread = nullptr;
        {
            SearchThread thread(echoSources(watch), 5);
            QList<Answer> answers;
            QObject receiver; // goes first, and its answers still on their way with it
            collect(thread.worker(), receiver, answers);
            // Nothing is made before the first question.
            QTest::qWait(20);
            QCOMPARE(watch.made.load(), 0);
            workerThread = thread.worker().thread();
            QVERIFY(workerThread != QThread::currentThread());

            thread.worker().ask(QStringLiteral("Ленина"), 1);
            QTRY_COMPARE(answers.size(), 1);
            thread.worker().ask(QStringLiteral("Мира"), 2);
            QTRY_COMPARE(answers.size(), 2);
            QCOMPARE(watch.made.load(), 1);
            QCOMPARE(watch.madeOn.load(), workerThread);
            QCOMPARE(watch.goneOn.load(), nullptr);
        }
        // Joined when its owner went: the sources went with it, on its thread.
        QCOMPARE(watch.goneOn.load(), workerThread);
    }

    void answersAreTheTextsAskedWithTheirNumbers()
    {
        Watch watch;
        SearchThread thread(echoSources(watch), 5);
        QList<Answer> answers;
        QObject receiver;
        collect(thread.worker(), receiver, answers);
        thread.worker().ask(QStringLiteral("Гагарина"), 7);
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers[0].generation, quint64(7));
        QVERIFY(!answers[0].results.hits.empty());
        QCOMPARE(answers[0].results.hits[0].title, QStringLiteral("Гагарина"));
        // The answer comes to the asker's thread.
        QCOMPARE(answers[0].receivedOn, QThread::currentThread());
    }

    // Texts asked while a search runs: only the newest is searched for once it
    // ends; those before it are never searched for.
    void onlyTheNewestWaitingTextIsAnswered()
    {
        Watch watch;
        watch.hold = true;
        SearchThread thread(echoSources(watch), 5);
        QList<Answer> answers;
        QObject receiver;
        collect(thread.worker(), receiver, answers);
        thread.worker().ask(QStringLiteral("Л"), 1);
        QVERIFY(watch.begun.tryAcquire(1, 5000));
        thread.worker().ask(QStringLiteral("Ле"), 2);
        thread.worker().ask(QStringLiteral("Лен"), 3);
        thread.worker().ask(QStringLiteral("Лени"), 4);
        watch.gate.release();
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers[0].generation, quint64(1));
        QCOMPARE(answers[1].generation, quint64(4));
        QCOMPARE(answers[1].results.hits.at(0).title, QStringLiteral("Лени"));
        QTest::qWait(50);
        QCOMPARE(answers.size(), 2);
        QMutexLocker lock(&watch.mutex);
        QVERIFY2(!watch.seen.contains(QStringLiteral("Ле")) && !watch.seen.contains(QStringLiteral("Лен")),
                 qPrintable(watch.seen.join(QLatin1Char(','))));
        QVERIFY(watch.seen.contains(QStringLiteral("Лени")));
    }

    // A source's error is a line of the answer; an error of the search itself
    // (here the making of its sources) is one too, and the worker answers on.
    void failuresAreAnswers_data()
    {
        QTest::addColumn<bool>("sourcesFail");
        QTest::addColumn<bool>("standardError");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("failure");
        QTest::newRow("a table that cannot be read") << false << false << "сбой"
                                                     << "Справочник не удалось прочитать: файл повреждён";
        QTest::newRow("the program's error") << true << false << "Ленина" << "Поиск не удался: нет памяти для поиска";
        QTest::newRow("a standard error") << true << true << "Ленина" << "Поиск не удался: bad things";
    }

    void failuresAreAnswers()
    {
        QFETCH(bool, sourcesFail);
        QFETCH(bool, standardError);
        QFETCH(QString, text);
        QFETCH(QString, failure);
        Watch watch;
        TownSearch::Sources sources = echoSources(watch);
        if (sourcesFail) {
            sources = [standardError]() -> std::vector<std::unique_ptr<SearchSource>> {
                if (standardError)
                    throw std::runtime_error("bad things");
                throw AppError(QStringLiteral("нет памяти для поиска"));
            };
        }
        SearchThread thread(sources, 5);
        QList<Answer> answers;
        QObject receiver;
        collect(thread.worker(), receiver, answers);
        thread.worker().ask(text, 1);
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers[0].results.failures, QStringList{failure});
        QVERIFY(answers[0].results.hits.empty());
        // It answers the next text as well.
        thread.worker().ask(QStringLiteral("Мира"), 2);
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers[1].generation, quint64(2));
    }

    // A source's long preparation is told as it goes, to the asker's thread;
    // a reporter made outside a search tells nobody and stops nothing.
    void preparationIsTold()
    {
        QList<int> told;
        QStringList whats;
        {
            SearchThread thread(
                [] {
                    std::vector<std::unique_ptr<SearchSource>> sources;
                    sources.push_back(std::make_unique<PreparingSource>(SearchWorker::progressReporter(QStringLiteral("Справочник"))));
                    return sources;
                },
                5);
            QObject receiver;
            connect(&thread.worker(), &SearchWorker::preparing, &receiver, [&](const QString& what, int percent) {
                QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
                whats << what;
                told << percent;
            });
            QList<Answer> answers;
            collect(thread.worker(), receiver, answers);
            thread.worker().ask(QStringLiteral("Ленина"), 1);
            QTRY_COMPARE(answers.size(), 1);
        }
        // Told once for each reading of the text, as the source prepares at each.
        QVERIFY(told.size() >= 3);
        QCOMPARE(told.mid(0, 3), QList<int>({0, 50, 100}));
        QCOMPARE(whats.first(), QStringLiteral("Справочник"));
        QVERIFY(SearchWorker::progressReporter(QStringLiteral("Справочник"))(40));
    }

    // The worker's owner going while a preparation runs ends it: the thread is
    // joined without waiting for a preparation that would never end.
    void stoppingEndsAPreparation()
    {
        std::atomic<bool> ended{false};
        std::atomic<bool> begun{false};
        {
            SearchThread thread(
                [&] {
                    std::vector<std::unique_ptr<SearchSource>> sources;
                    sources.push_back(std::make_unique<EndlessSource>(SearchWorker::progressReporter(QStringLiteral("Справочник")),
                                                                      begun, ended));
                    return sources;
                },
                5);
            thread.worker().ask(QStringLiteral("Ленина"), 1);
            QTRY_VERIFY(begun.load());
        }
        QVERIFY(ended.load());
    }
};

QTEST_GUILESS_MAIN(TestSearchWorker)
#include "tst_search_worker.moc"
