#include "app/SearchWorker.h"

#include "base/AppError.h"

#include <QMutexLocker>

#include <exception>

namespace {

// The worker whose search runs on this thread, while it runs.
thread_local SearchWorker* t_searching = nullptr;

} // namespace

SearchWorker::SearchWorker(TownSearch::Sources sources, int mostOfEachKind)
    : m_sources(std::move(sources))
    , m_most(mostOfEachKind)
{
    qRegisterMetaType<SearchResults>();
}

SearchWorker::~SearchWorker() = default;

void SearchWorker::ask(const QString& text, quint64 generation)
{
    QMutexLocker lock(&m_mutex);
    m_newest = Request{text, generation};
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &SearchWorker::answerNewest, Qt::QueuedConnection);
}

void SearchWorker::answerNewest()
{
    Request request;
    {
        QMutexLocker lock(&m_mutex);
        m_scheduled = false;
        if (!m_newest)
            return;
        request = std::move(*m_newest);
        m_newest.reset();
    }
    t_searching = this;
    SearchResults results = resultsFor(request.text);
    t_searching = nullptr;
    emit answered(request.generation, results);
}

std::function<bool(int percent)> SearchWorker::progressReporter(const QString& what)
{
    SearchWorker* worker = t_searching;
    if (!worker)
        return [](int) { return true; };
    // The worker outlives its search's sources, which call this.
    return [worker, what](int percent) {
        emit worker->preparing(what, percent);
        return !worker->m_stopping;
    };
}

SearchResults SearchWorker::resultsFor(const QString& text)
{
    // A source's error is already one of the results' failures; what fails
    // besides (the search itself) must not unwind through Qt's event loop
    // either, so it is told the same way, and the box says it.
    SearchResults results;
    QString failure;
    try {
        if (!m_search)
            m_search = std::make_unique<TownSearch>(m_sources);
        return m_search->search(text, m_most);
    } catch (const AppError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("неизвестная ошибка");
    }
    results.failures << QStringLiteral("Поиск не удался: %1").arg(failure);
    return results;
}

SearchThread::SearchThread(TownSearch::Sources sources, int mostOfEachKind)
    : m_worker(new SearchWorker(std::move(sources), mostOfEachKind))
{
    m_thread.setObjectName(QStringLiteral("SearchThread"));
    m_worker->moveToThread(&m_thread);
    // Deleted on its thread, after the thread's loop has ended: the search's
    // sources close their tables on the thread that opened them.
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

SearchThread::~SearchThread()
{
    m_worker->stop();
    m_thread.quit();
    m_thread.wait();
}
