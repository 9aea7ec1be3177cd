#pragma once

#include "directory/DirectoryDialog.h"
#include "directory/DirectoryRecord.h"

class DirectoryView;
class QLabel;
class QLineEdit;
class QPushButton;

// The change dialog "Изменить", prefilled with the current record.
// "Изменить" asks "Изменить запись?" and, on Yes, stores the new texts in the
// record the dialog was filled with, as it was shown (DirectoryView::
// ChangeRecord), then lists the whole directory sorted by name. Where another
// program changed or deleted that record meanwhile, nothing is stored, the
// error box says so and the dialog stays open with the texts typed into it.
// Enter in a field acts as "Изменить", Escape as "Отмена".
class TForm9 : public DirectoryDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // Shown by the pop-up menu's "Изменить" (showFor): the fields are emptied,
    // then filled from the current record (trimmed). While the query is
    // closed, reading the record fails: the fields are then empty and the
    // dialog is not shown.
    void clearFields();
    // Fills the fields (trimmed) and keeps the record, untrimmed, as the one
    // "Изменить" changes.
    void fill(const DirectoryRecord& record);

    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;

    // "Изменить".
    void Button1Click();
    // "Отмена".
    void Button2Click();

protected:
    void prepare(DirectoryView& directory) override;

private:
    // The record the fields were filled with; none while they are empty.
    DirectoryRecord m_record;
};
