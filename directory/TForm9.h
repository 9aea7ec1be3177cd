#pragma once

#include "directory/DirectoryDialog.h"

class DirectoryView;
struct DirectoryRecord;
class QLabel;
class QLineEdit;
class QPushButton;

// The change dialog "Изменить", prefilled with the current record.
// "Изменить" asks "Изменить запись?" and, on Yes, stores the new texts in the
// current row alone (identified by its row id), then lists the whole directory
// sorted by name. Enter in a field acts as "Изменить", Escape as "Отмена".
class TForm9 : public DirectoryDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // Shown by the pop-up menu's "Изменить" (showFor): the fields are emptied,
    // then filled from the current record (trimmed). While the query is
    // closed, reading the record fails: the fields are then empty and the
    // dialog is not shown.
    void clearFields();
    void fill(const DirectoryRecord& record);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // "Изменить".
    void Button1Click();
    // "Отмена".
    void Button2Click();

protected:
    void prepare(DirectoryView& directory) override;
};
