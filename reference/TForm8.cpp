/*
 * Provides an editable dialog for the city codes table: a navigator, a name filter and a code
 * filter above a grid bound to CityCodesTable's model. Refiltering and navigation move the grid's
 * current row through goToRow, which clamps the row and sets the m_posting flag. That flag makes
 * the currentRowChanged handler ignore moves the code itself makes, and only moves by the user
 * queue postLeftRow. Typed edits are also written before navigator actions, on closing through
 * done, and when the application is about to quit.
 */
#include "reference/TForm8.h"

#include "base/AppPaths.h"
#include "base/WholeCharacters.h"
#include "base/HandlerBoundary.h"
#include "reference/CityCodesTable.h"
#include "reference/HeadingDelegate.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSqlTableModel>
#include <QTableView>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// The heading style and the field widths of HeadingDelegate, with editors that
// cut a text only between characters.
class CityCodesDelegate : public HeadingDelegate {
public:
    using HeadingDelegate::HeadingDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only line-edit editors get the WholeCharacters validator; other editors are returned
        // unchanged.
        QWidget* editor = HeadingDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(new WholeCharacters(line));
        return editor;
    }
};

} // namespace

// The table is opened in the initialiser list, so a store that fails to open makes construction
// itself throw.
TForm8::TForm8(const QString& appDir, QWidget* parent)
    : QDialog(parent)
    , m_table(std::make_unique<CityCodesTable>(appFilePath(appDir, QStringLiteral("GOROD.DB")),
                                               QStringLiteral("TForm8.GOROD")))
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Коды городов Российской Федерации"));
    // At a fixed size of 285 by 448 with a 57-pixel panel, the grid takes the remaining height.
    setFixedSize(285, 448);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(57);
    DBNavigator = new NavigatorBar(panel);
    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    DBNavigator->setGeometry(6, 4, 273, 25);
    Label1 = new QLabel(QStringLiteral("Поиск"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 32, 40, 21);
    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(50, 32, 153, 21);
    Edit2 = new QLineEdit(panel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(208, 32, 65, 21);
    // "Поиск" names the name filter; the code filter has no label of its own.
    Label1->setBuddy(Edit1);
    Edit1->setAccessibleDescription(QStringLiteral("по началу названия города"));
    Edit2->setAccessibleName(QStringLiteral("Поиск по коду города"));

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setAccessibleName(QStringLiteral("Коды городов"));
    // Headers are set on the table's own model, which the grid shows below.
    QSqlTableModel* model = m_table->model();
    model->setHeaderData(CityCodesTable::NameColumn, Qt::Horizontal, QStringLiteral("Название"));
    model->setHeaderData(CityCodesTable::KodColumn, Qt::Horizontal, QStringLiteral("Код города"));
    // The hidden columns are still read out by a screen reader: in Russian too.
    model->setHeaderData(CityCodesTable::IdColumn, Qt::Horizontal, QStringLiteral("Признак заголовка"));
    model->setHeaderData(CityCodesTable::RowIdColumn, Qt::Horizontal, QStringLiteral("Номер строки"));
    // Rows of one line and no row numbers, set before the rows come: a shown
    // row header would measure the numbers of the rows the table gives it.
    DBGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setModel(model);
    DBGrid1->setItemDelegate(new CityCodesDelegate(DBGrid1));
    DBGrid1->setColumnHidden(CityCodesTable::IdColumn, true);
    DBGrid1->setColumnHidden(CityCodesTable::RowIdColumn, true);
    DBGrid1->setColumnWidth(CityCodesTable::NameColumn, 182);
    DBGrid1->setColumnWidth(CityCodesTable::KodColumn, 80);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the navigator and the search fields; the arrows
    // move from cell to cell.
    DBGrid1->setTabKeyNavigation(false);
    // AnyKeyPressed starts editing as soon as the user types in a cell.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(DBGrid1);

    // Asks before deleting, with No as the default answer.
    confirmDelete = [this] {
        return QMessageBox::question(this, windowTitle(), QStringLiteral("Удалить запись?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };

    // textChanged, not textEdited, so the clear() calls in showRowId also refilter and list every
    // row.
    connect(Edit1, &QLineEdit::textChanged, this, handler(this, &TForm8::Edit1Change));
    connect(Edit2, &QLineEdit::textChanged, this, handler(this, &TForm8::Edit2Change));
    connect(DBNavigator, &NavigatorBar::clicked, this, handler(this, &TForm8::DBNavigatorClick));
    // Leaving a row writes its edits, as the table does for a grid bound to it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Queued so the post runs after the selection change has finished; the rows are
                // copied into the lambda because the indexes may be stale by then.
                if (!m_posting && previous.isValid() && m_table->hasPendingChanges())
                    QMetaObject::invokeMethod(this, handler([this, left = previous.row(), next = current.row()] {
                        postLeftRow(left, next);
                    }), Qt::QueuedConnection);
            });
    // The program can end with the window up (the desktop session ending):
    // nothing typed is lost then either.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, handler(this, &TForm8::postPendingEdits));
    // Starts on the first row, or on nothing if the table is empty.
    goToRow(0);
}

TForm8::~TForm8()
{
    // The grid lets go of the model before the table closes its connection.
    DBGrid1->setModel(nullptr);
}

void TForm8::showFromToolbar()
{
    exec();
}

void TForm8::postPendingEdits()
{
    const QModelIndex current = DBGrid1->currentIndex();
    // An open editor's text is not in the model until committed, so it is written in first, or the
    // post would miss it.
    if (QWidget* editor = current.isValid() ? DBGrid1->indexWidget(current) : nullptr)
        DBGrid1->itemDelegateForIndex(current)->setModelData(editor, m_table->model(), current);
    m_table->postTyped();
}

void TForm8::done(int result)
{
    bool written = false;
    // If writing throws, written stays false and the dialog stays open with the edits still
    // pending.
    runHandler([&] {
        postPendingEdits();
        written = true;
    });
    if (written)
        QDialog::done(result);
}

void TForm8::Edit1Change()
{
    // After refiltering, the first row is made current.
    m_table->filterByName(Edit1->text());
    goToRow(0);
}

void TForm8::Edit2Change()
{
    m_table->filterByCode(Edit2->text());
    goToRow(0);
}

bool TForm8::showRowId(qint64 rowId)
{
    // Emptying a field lists every row (Edit1Change, Edit2Change).
    Edit1->clear();
    Edit2->clear();
    m_table->fetchAll();
    QSqlTableModel* model = m_table->model();
    // Linear scan of the hidden RowIdColumn; the first row with that id is made current.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->data(model->index(row, CityCodesTable::RowIdColumn)).toLongLong() == rowId) {
            goToRow(row);
            return true;
        }
    }
    return false;
}

int TForm8::currentRow() const
{
    const QModelIndex current = DBGrid1->currentIndex();
    // With no current cell, row 0 is used.
    return current.isValid() ? current.row() : 0;
}

void TForm8::goToRow(int row)
{
    QSqlTableModel* model = m_table->model();
    // With no rows there is nothing to select, and the current index is left as it is.
    if (model->rowCount() == 0)
        return;
    // Keeps the column the user was in; with no current cell the name column is used.
    const int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column()
                                                         : int(CityCodesTable::NameColumn);
    // Clamping turns Prior on row 0 into 0 and Next past the end into the last row: with 10 rows,
    // 10 becomes 9 and -1 becomes 0.
    const QModelIndex target = model->index(std::clamp(row, 0, model->rowCount() - 1), column);
    // Raised around setCurrentIndex so the row-change handler does not queue a post for this move.
    m_posting = true;
    DBGrid1->setCurrentIndex(target);
    m_posting = false;
    DBGrid1->scrollTo(target);
}

void TForm8::postLeftRow(int, int newRow)
{
    // Checked again because a navigator action or done may already have posted the row between
    // queueing and now.
    if (!m_table->hasPendingChanges())
        return;
    // postTyped(newRow) returns the row to land on after writing, and goToRow then clamps it.
    goToRow(m_table->postTyped(newRow));
}

void TForm8::DBNavigatorClick(NavigatorBar::Button button)
{
    // Focus goes back to the grid so the keyboard acts on the row reached.
    DBGrid1->setFocus();
    int row = currentRow();
    switch (button) {
    case NavigatorBar::First:
    case NavigatorBar::Prior:
    case NavigatorBar::Next:
    case NavigatorBar::Last: {
        // Pending edits are written first, and row becomes the row postTyped reports, so the move
        // starts from where the record now stands.
        row = m_table->postTyped(row);
        if (button == NavigatorBar::Last)
            m_table->fetchAll();
        // From row 3, Prior gives 2 and Next gives 4; First gives 0 and Last the final row;
        // goToRow clamps the ends.
        const int target = button == NavigatorBar::First ? 0
            : button == NavigatorBar::Prior              ? row - 1
            : button == NavigatorBar::Next               ? row + 1
                                                         : m_table->model()->rowCount() - 1;
        goToRow(target);
        break;
    }
    case NavigatorBar::Insert: {
        row = m_table->postTyped(row);
        // In an empty table the row is inserted at 0; otherwise at the current row. insertRow
        // returns where the new row lies.
        const int at = m_table->insertRow(m_table->model()->rowCount() == 0 ? 0 : row);
        // Moving onto the new row must not queue a post of the empty record.
        m_posting = true;
        DBGrid1->setCurrentIndex(m_table->model()->index(at, CityCodesTable::NameColumn));
        m_posting = false;
        break;
    }
    case NavigatorBar::Delete:
        // Nothing is asked when there are no rows.
        if (m_table->model()->rowCount() > 0 && confirmDelete()) {
            m_table->deleteRow(row);
            // The same row number now shows the following record, clamped to the last row when the
            // deleted one was last.
            goToRow(row);
        }
        break;
    case NavigatorBar::Post:
        // Writes the edits and stays on the same row, clamped if the row count changed.
        m_table->post();
        goToRow(row);
        break;
    // ButtonCount is no real button and does nothing.
    case NavigatorBar::ButtonCount:
        break;
    }
}
