/*
 * Shows the search box's results under the field. showRows fills it from prepared rows: results
 * indented and selectable, headings bold and notes italic, neither selectable. makeCurrent moves
 * the row the keys chose and announces it to screen readers, and dropUnder sizes the list to its
 * text and places it under the field inside its parent. It never takes the focus, so typing stays
 * in the field; clicks and menu requests on rows go to the box as row numbers.
 */
#include "app/SearchDropList.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Set on a result's row: it is drawn indented under its heading.
constexpr int kIndentedRole = Qt::UserRole + 1;
// Pixels a result's text is moved right; also added to each row's width so the moved text still
// fits.
constexpr int kIndent = 14;

// A result indented under its kind's heading, the highlight across the
// whole row; every row a little taller than its text, to be told apart.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, view);
        // The highlight was drawn on the full row first; only the text is then shifted, so the
        // selection spans the row while the text sits indented.
        if (index.data(kIndentedRole).toBool())
            row.rect.adjust(kIndent, 0, 0, 0);
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Wider by the indent and 4 pixels taller: a hint of 16 high becomes 20.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(kIndent, 4);
    }
};

} // namespace

SearchDropList::SearchDropList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("SearchList"));
    setAccessibleName(QStringLiteral("Результаты поиска"));
    // Clicks and keys leave the focus in the search field.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setItemDelegate(new RowDelegate(this));
    hide();
}

void SearchDropList::showRows(const SearchListRows& rows)
{
    clear();
    QFont heading = font();
    heading.setBold(true);
    QFont note = font();
    note.setItalic(true);
    for (const SearchListRow& row : rows.rows()) {
        auto* item = new QListWidgetItem(row.text, this);
        item->setData(Qt::AccessibleTextRole, row.accessibleName);
        switch (row.type) {
        case SearchListRow::Type::Hit:
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setData(kIndentedRole, true);
            break;
        case SearchListRow::Type::Heading:
            item->setFlags(Qt::ItemIsEnabled);
            item->setFont(heading);
            break;
        case SearchListRow::Type::Note:
            item->setFlags(Qt::ItemIsEnabled);
            item->setFont(note);
            break;
        }
    }
    // Leaves no row current after a refill, whatever was current in the old rows.
    setCurrentRow(-1);
}

void SearchDropList::makeCurrent(int row)
{
    setCurrentRow(row);
    // -1 only clears the current row; nothing is scrolled or announced.
    if (row < 0)
        return;
    scrollToItem(item(row));
    // The focus is in the box; the row the keys moved to is what a screen
    // reader is to read, as for a completer's list.
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void SearchDropList::dropUnder(const QWidget& box)
{
    QWidget* area = parentWidget();
    const QPoint corner = box.mapTo(area, QPoint(0, box.height()));
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, QFontMetrics(item(row)->font()).horizontalAdvance(item(row)->text()) + kIndent);
    const int frame = 2 * frameWidth();
    // Item sizes are uniform, so row 0 stands for all; at least 1, and the font's height when the
    // list is empty.
    const int rowHeight = count() > 0 ? std::max(1, sizeHintForRow(0)) : fontMetrics().height();
    const int shownRows = std::min(count(), kMostRowsShown);
    const int scrollBar = count() > kMostRowsShown ? verticalScrollBar()->sizeHint().width() : 0;
    // At least the field's width, at most the area's: widest 300, frame 2, no scroll bar, average
    // character 7 gives 300 + 2 + 14 + 4 = 320.
    const int width = std::clamp(widest + frame + scrollBar + 2 * fontMetrics().averageCharWidth() + 4, box.width(),
                                 std::max(box.width(), area->width()));
    // Up to kMostRowsShown rows, cut to the room below the field but never below one row: three
    // rows of 20 with frame 2 want 62; with 40 left it is 40, with 10 left 22.
    const int height = std::min(shownRows * rowHeight + frame, std::max(rowHeight + frame, area->height() - corner.y()));
    // Moved left where it would pass the area's right edge.
    const int left = std::max(0, std::min(corner.x(), area->width() - width));
    setGeometry(left, corner.y(), width, height);
    show();
    // A child of the window, not a pop-up, so it is raised over its siblings.
    raise();
}

void SearchDropList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // Any row is reported, headings and notes too; the box ignores rows that are not results.
    if (index.isValid())
        emit rowClicked(index.row());
}

void SearchDropList::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit rowMenuRequested(index.row(), event->globalPos());
    // Accepted off a row too, so the request goes no further.
    event->accept();
}
