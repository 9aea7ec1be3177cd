#pragma once

#include "app/SearchListRows.h"

#include <QListWidget>

// The list that drops under the search box: the rows of a search's results,
// a kind's heading in bold, a line about the whole list in italics. It never
// takes the focus, which stays in the box while it is open (the box moves its
// current row); a click on a result chooses it, a right click asks for the
// result's menu.
class SearchDropList : public QListWidget {
    Q_OBJECT
public:
    explicit SearchDropList(QWidget* parent);

    // Shows the rows, none of them current.
    void showRows(const SearchListRows& rows);
    // Makes a row current and tells a screen reader, as the focus stays in the box.
    void makeCurrent(int row);
    // Drops the list under `box` in the list's parent, as wide as its longest
    // line within the parent and as high as its rows, or as the room below allows.
    void dropUnder(const QWidget& box);

signals:
    void rowClicked(int row);
    void rowMenuRequested(int row, const QPoint& globalPosition);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The rows shown at most before the list scrolls.
    static constexpr int kMostRowsShown = 18;
};
