#pragma once

#include "base/TownSearch.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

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

signals:
    // Emitted on the worker's thread; an error of the search is a failure of
    // the results, never an exception.
    void answered(quint64 generation, const SearchResults& results);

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
