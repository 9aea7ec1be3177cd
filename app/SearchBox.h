#pragma once

#include "app/SearchListRows.h"
#include "base/TownSearch.h"

#include <QLineEdit>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <memory>

class QMenu;
class SearchDropList;
class SearchThread;

// What a chosen result is for: shown, or a route's start or end.
enum class SearchChoice { Show, RouteFrom, RouteTo };

// The search field of the main window's tool bar. As a person types, it waits
// for a pause in the typing, asks the search on its own thread (the typing
// never waits for it) and drops the list of what it found under itself; an
// answer for a text since edited is dropped. The focus stays in the field while
// the list is open: Up and Down move over the results (not the headings),
// Enter chooses, Ctrl+Enter and Shift+Enter take a place as a route's start
// and end (Ctrl+click and Shift+click pick them on the map), Escape closes
// the list and, with the list closed, empties the field and gives the focus
// back to where it was before the field got it. A text of no letters or
// digits lists nothing.
class SearchBox : public QLineEdit {
    Q_OBJECT
public:
    // The pause in the typing the box waits for before it asks.
    static constexpr int kPauseMilliseconds = 150;
    // The results of each kind the list shows at most.
    static constexpr int kMostOfEachKind = 5;

    // The list drops into the field's window.
    explicit SearchBox(QWidget* parent);
    ~SearchBox() override;

    // Where the search's sources come from; they are made on the search's
    // thread when the box is first used, not before.
    void setSources(TownSearch::Sources sources);
    // Whether a text is searched for: one with a letter or a digit.
    static bool isSearchable(const QString& text);
    // Whether a result is a place of the town a route can start or end at.
    static bool isPlace(SearchKind kind);

    // The list and what it shows.
    SearchDropList* list() const { return m_list; }
    bool listShown() const;
    const SearchListRows& rows() const { return m_rows; }
    int currentRow() const;
    // The number of the text as it is now; an answer for another is stale.
    quint64 generation() const { return m_generation; }
    // The search has not answered the text as it is now.
    bool waiting() const { return m_waiting; }
    QMenu* rowMenu() const { return m_rowMenu; }

    // The search's answer: the list shows it, unless the text has changed since.
    void takeAnswer(quint64 generation, const SearchResults& results);
    // A source's preparation under way (the directory's index built): once
    // the box has waited for its answer this long, the list says how far it is.
    static constexpr int kShowPreparingAfterMilliseconds = 1000;
    void showPreparing(const QString& what, int percent);
    // Up (-1) and Down (+1): the current row moves to the next result.
    void moveCurrent(int step);
    // A result row chosen; the list closes and chosen() tells what for.
    void chooseRow(int row, SearchChoice choice);
    // Enter: the current result, or the first one where none is current; before
    // the search has answered the text, the first result once it has.
    void chooseCurrent(SearchChoice choice);
    void closeList();
    // Escape with the list closed: the field emptied, the focus given back.
    void clearAndLeave();
    // The menu of a result that is a place: "Показать", "Маршрут отсюда",
    // "Маршрут сюда"; nothing for another row.
    void showRowMenu(int row, const QPoint& globalPosition);

signals:
    void chosen(const SearchHit& hit, SearchChoice choice);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChangedTo(const QString& text);
    void ask();
    void showList();
    void createRowMenu();

    TownSearch::Sources m_sources;
    std::unique_ptr<SearchThread> m_thread;
    SearchDropList* m_list = nullptr;
    QMenu* m_rowMenu = nullptr;
    int m_menuRow = -1;
    QTimer m_pause;
    QElapsedTimer m_asked;
    SearchListRows m_rows;
    quint64 m_generation = 0;
    bool m_waiting = false;
    // Enter was pressed before the answer came: it chooses the first result.
    std::optional<SearchChoice> m_chooseOnAnswer;
    // Where the focus was before the field got it.
    QPointer<QWidget> m_focusBefore;
};
