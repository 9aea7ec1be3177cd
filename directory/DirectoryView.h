#pragma once

#include "directory/DirectoryRecord.h"
#include "directory/DirectoryStatement.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DirectoryModel;
class QAction;
class QLabel;
class QTableView;
class QWidget;
class TableStore;

// The phone directory of the main window. Owns DirectoryQuery (the
// one statement of the grid and whether it is open), the table store, the
// model under the grid DBGrid1, the count label Label3 and the sort marks of
// the pop-up menu items N2 to N5. Its object name is "Query1".
//
// Every operation that the store refuses throws AppError with the store's
// message; the operation's remaining steps do not run, and a query closed for
// it stays closed (the grid empty, marks and count as they were).
//
// An open result reads its count and first rows at once, and every other row
// when the grid shows it (DirectoryModel); no statement stays open between two
// reads, so an idle grid leaves the file to a second navigator on the same
// folder.
class DirectoryView : public QObject {
    Q_OBJECT
public:
    // sortItems: N2 "Телефон", N3 "Адрес", N4 "Фамилия И.О.", N5 "Коментарий".
    DirectoryView(QTableView& grid, QLabel& countLabel, const std::array<QAction*, 4>& sortItems,
                  QObject* parent = nullptr);
    ~DirectoryView() override;

    // The start-up step: opens prdata.db of the application folder, selects
    // "select * from prdata order by fio" and shows the count.
    void OpenDirectory(const QString& appDir);
    // Closes the query, replaces its statement by the select and opens it; the
    // current record is then the first row.
    void ReloadDirectory(const DirectoryStatement& select);
    // Closes the query, replaces its statement by the write and runs it; the
    // query stays closed. Returns the number of rows the write touched.
    qint64 ExecuteDirectoryStatement(const DirectoryStatement& write);
    // The change and the delete of `shown`, the record the user saw (the one
    // the change dialog was filled with, the one the delete question names),
    // run by ExecuteDirectoryStatement; the caller then lists the directory.
    // Where the file no longer holds that record as it was shown (another
    // program changed or deleted it meanwhile, and may have given its row id
    // to a record of its own), nothing is written: the whole directory is
    // listed again, so that the user sees the record as it now is, and
    // AppError is thrown with changedMeanwhileText(). Without a current
    // record (an empty grid) nothing is matched and nothing is said.
    void ChangeRecord(const DirectoryRecord& shown, const QString& tel, const QString& fio, const QString& adr,
                      const QString& kom);
    void DeleteRecord(const DirectoryRecord& shown);
    // Label3 := RecordCountText of the open result, as counted when it opened.
    void ShowRecordCount();
    // The mark of the given sort item on, the other three off (none: all off).
    void SetSortMark(SortField field);
    // The whole directory listed again after a write: the mark of the order
    // (none: all off), the select of every record in that order, the count.
    void ShowWholeDirectory(SortField order);
    // A sort item of the pop-up menu, with the search dialog's current texts.
    void SortBy(SortField field, const QString& phone, const QString& name, const QString& street);

    // " Выбрано N записей".
    static QString RecordCountText(qint64 count);

    bool isOpen() const { return m_open; }
    const DirectoryStatement& statement() const { return m_statement; }
    SortField sortMark() const;
    DirectoryModel& model() const { return *m_model; }
    QTableView& grid() const { return m_grid; }
    // The store, opened on first use (throws its error).
    TableStore& store();
    bool hasStore() const { return m_store != nullptr; }

    // The current record: the row at the grid's cursor, read as text; empty
    // fields and no row id where the result is empty. Throws while the query
    // is closed.
    DirectoryRecord currentRecord() const;
    // Throws the error of reading from a closed query while the query is
    // closed (after a refused statement).
    void requireOpen() const;
    // The record the store holds under a row id now, read past the grid;
    // none where there is no such row. Throws the store's error.
    std::optional<DirectoryRecord> recordWithRowId(qint64 rowId);
    // Makes the grid's row of that record current, looking through the rows
    // of the open result; false where the result has no such row.
    bool makeRowCurrent(qint64 rowId);

    // Asks a question with the buttons Yes and No; true for Yes. A message box
    // unless a test puts another answerer here.
    std::function<bool(QWidget* parent, const QString& question)> confirm;
    static bool askYesNo(QWidget* parent, const QString& question);

private:
    void writeShownRecord(const DirectoryStatement& write, const DirectoryRecord& shown);
    void closeQuery();
    void showSortMark();

    QTableView& m_grid;
    QLabel& m_countLabel;
    std::array<QAction*, 4> m_sortItems;
    DirectoryModel* m_model = nullptr;
    std::unique_ptr<TableStore> m_store;
    QString m_appDir;
    DirectoryStatement m_statement;
    bool m_open = false;
    SortField m_mark = SortField::None;
};
