#pragma once

#include "directory/DirectoryDialog.h"

class DirectoryView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The add dialog "Добавить запись". Stores one new record; the address
// is entered as a street, a house and a flat and joined into one text in the
// form that the address lookup on the map takes apart ("Ленина 25 кв 3").
// No key has a special meaning in this dialog.
class TForm7 : public DirectoryDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // Shown by the pop-up menu's "Добавить" (showFor) with its fields emptied.
    void clearFields();

    // The address as stored: the trimmed street, then a blank and the house
    // where the trimmed house is not empty, then " кв " and the flat where the
    // trimmed flat is not empty.
    static QString JoinAddress(const QString& street, const QString& house, const QString& flat);

    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;

    // "Ок": stores the record, reopens the whole directory and shows the count.
    void Button1Click();
    // "Отмена": closes the dialog; nothing is stored.
    void Button2Click();

protected:
    void prepare(DirectoryView& directory) override;
    void keyPressEvent(QKeyEvent* event) override;
};
