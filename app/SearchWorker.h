#pragma once

#include "base/TownSearch.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(SearchResults)

// The town search on a thread of its own, so that typing never waits for it.
// The search and its sources are made on that thread when it is first asked
// (each source opens its tables there, and nothing is read at start-up), and
// they go with the worker, on that thread.
//
// Asked faster than it answers, it answers the newest text only: a text asked
// while another is searched for replaces any still waiting, whose answer
// nobody would look at any more.
class SearchWorker : public QObject {
    Q_OBJECT
public:
    SearchWorker(TownSearch::Sources sources, int mostOfEachKind);
    ~SearchWorker() override;

    // From any thread: the text to answer next, with the asker's number for it.
    void ask(const QString& text, quint64 generation);

    // For a source made by the worker's search (called in its sources'
    // factory, on the worker's thread): what the source calls as a long
    // preparation of its table goes on (the phone directory's index built),
    // to be told as preparing(what, percent); false once the worker is being
    // stopped, so that the preparation ends and the thread can be joined.
    // Made elsewhere, the reporter tells nobody and never stops anything.
    static std::function<bool(int percent)> progressReporter(const QString& what);
    // The thread is being stopped: a preparation under way is to end.
    void stop() { m_stopping = true; }

signals:
    // Emitted on the worker's thread; an error of the search is a failure of
    // the results, never an exception.
    void answered(quint64 generation, const SearchResults& results);
    // A source's preparation has come so far (0 to 100): "Справочник".
    void preparing(const QString& what, int percent);

private:
    struct Request {
        QString text;
        quint64 generation = 0;
    };

    // On the worker's thread: the newest request, answered.
    void answerNewest();
    SearchResults resultsFor(const QString& text);

    TownSearch::Sources m_sources;
    int m_most;
    std::unique_ptr<TownSearch> m_search;

    QMutex m_mutex;
    std::optional<Request> m_newest;
    bool m_scheduled = false;
    std::atomic<bool> m_stopping{false};
};

// The thread a search worker runs on: started with it, stopped and joined
// when this goes, after the search under way (if one is) has answered. The
// worker is deleted on its own thread as the thread ends.
class SearchThread {
public:
    SearchThread(TownSearch::Sources sources, int mostOfEachKind);
    ~SearchThread();
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;

    SearchWorker& worker() const { return *m_worker; }

private:
    QThread m_thread;
    SearchWorker* m_worker;
};
