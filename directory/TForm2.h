#pragma once

#include "directory/DirectoryDialog.h"
#include "directory/DirectoryRecord.h"

class DirectoryView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm7;

// The search dialog "Поиск". Narrows the directory grid to the records
// whose phone, name and address contain the typed texts. Its texts stay from one
// opening to the next ("Очистить" alone empties them) and are also the filter of
// every later sort item. Its creation fills the street lists of this
// dialog and of the add dialog.
class TForm2 : public DirectoryDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm7& addDialog, QWidget* parent = nullptr);

    // Shown by the main window's "Поиск" and "Поиск по таблице" (showFor).

    // The texts the sort items read: the phone, name and street, trimmed.
    QString phoneText() const;
    QString nameText() const;
    QString streetText() const;

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QPushButton* Button3 = nullptr;

    // "Ок": reopens the grid with the search statement and shows the count.
    void Button1Click();
    // The search for the records on a street, as "Очистить", the street typed
    // into its field and "Ок" make it, without showing the dialog.
    void searchStreet(DirectoryView& directory, const QString& street);
    // The search that lists a record: by its phone, or by its name where it
    // has none, or by its address where it has neither, as the fields typed
    // and "Ок" make it, without showing the dialog.
    void searchRecord(DirectoryView& directory, const DirectoryRecord& record);
    // "Очистить": empties the fields; the dialog stays open.
    void Button2Click();
    // "Отмена": closes the dialog.
    void Button3Click();

private:
    // The grid reopened with the search statement of the texts, and the count.
    void listFound(DirectoryView& directory) const;
};
