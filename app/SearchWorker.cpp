#include "app/SearchWorker.h"

#include "base/AppError.h"

#include <QMutexLocker>

#include <exception>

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
    emit answered(request.generation, resultsFor(request.text));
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
    m_thread.quit();
    m_thread.wait();
}
