/*
 * Builds the search dialog: its fields, buttons, tab order and keys, and the street lists it
 * shares with the add dialog. The three trimmed texts go to listFound, which reloads the grid with
 * the search statement built from them and shows the count. "Ок" searches the grid the dialog was
 * last set on. searchStreet and searchRecord run the same search without showing the dialog: they
 * empty the fields, type one text, set the grid and list it. The texts stay in the fields after a
 * search, so they keep filtering later sorts until "Очистить".
 */
#include "directory/TForm2.h"

#include "base/HandlerBoundary.h"
#include "directory/DialogForm.h"
#include "directory/DirectoryView.h"
#include "directory/TForm7.h"
#include "base/TrimmedText.h"
#include "base/StreetLists.h"

#include <QAbstractItemView>

using namespace DialogForm;

TForm2::TForm2(TForm7& addDialog, QWidget* parent)
    : DirectoryDialog(QStringLiteral("Form2"), QStringLiteral("Поиск"), QSize(373, 151), parent)
{
    Label1 = label(*this, QStringLiteral("Label1"), QStringLiteral("Телефон"), QPoint(8, 8));
    Label2 = label(*this, QStringLiteral("Label2"), QStringLiteral("Ф.И.О / Организация"), QPoint(120, 8));
    Label4 = label(*this, QStringLiteral("Label4"), QStringLiteral("Улица"), QPoint(8, 52));
    Label5 = label(*this, QStringLiteral("Label5"), QStringLiteral("дом"), QPoint(256, 52));
    Label6 = label(*this, QStringLiteral("Label6"), QStringLiteral("кв."), QPoint(312, 52));

    Edit1 = edit(*this, QStringLiteral("Edit1"), QRect(8, 24, 104, 21));
    // The phone field takes at most ten characters.
    limitLength(*Edit1, 10);
    Edit2 = edit(*this, QStringLiteral("Edit2"), QRect(120, 24, 245, 21));
    ComboBox1 = streetCombo(*this, QStringLiteral("ComboBox1"), QRect(8, 68, 241, 21));
    Edit4 = edit(*this, QStringLiteral("Edit4"), QRect(256, 68, 49, 21));
    Edit5 = edit(*this, QStringLiteral("Edit5"), QRect(312, 68, 53, 21));
    // The house and flat fields are never shown and no statement uses them.
    for (QWidget* hidden : {static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit5),
                            static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6)})
        hidden->hide();

    // The labels name their fields for a screen reader.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label4->setBuddy(ComboBox1);
    // The text inside the drop-down is what the user types into: the same name.
    ComboBox1->lineEdit()->setAccessibleName(Label4->text());
    Label5->setBuddy(Edit4);
    Label6->setBuddy(Edit5);

    Button1 = button(*this, QStringLiteral("Button1"), QStringLiteral("Ок"), QRect(8, 112, 113, 27));
    Button2 = button(*this, QStringLiteral("Button2"), QStringLiteral("Очистить"), QRect(130, 112, 113, 27));
    Button3 = button(*this, QStringLiteral("Button3"), QStringLiteral("Отмена"), QRect(252, 112, 113, 27));
    Button1->setDefault(true);

    // The chain still passes the hidden house and flat fields; Qt skips hidden widgets when moving
    // focus, so Tab goes from the street to "Ок".
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, ComboBox1);
    setTabOrder(ComboBox1, Edit4);
    setTabOrder(Edit4, Edit5);
    setTabOrder(Edit5, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    connect(Button1, &QPushButton::clicked, this, handler(this, &TForm2::Button1Click));
    connect(Button2, &QPushButton::clicked, this, handler(this, &TForm2::Button2Click));
    connect(Button3, &QPushButton::clicked, this, handler(this, &TForm2::Button3Click));
    // Enter is "Ок" and Escape "Отмена", but with the street list dropped down
    // they belong to the list.
    handleEnterAndEscape({Edit1, Edit2, ComboBox1, ComboBox1->lineEdit(), Edit4, Edit5}, [this] { Button1Click(); },
                         [this] { Button3Click(); },
                         [this] { return ComboBox1->view() && ComboBox1->view()->isVisible(); });

    // Both lists are filled here, so the add dialog must exist before this one is built.
    FillStreetCombos(*ComboBox1, *addDialog.ComboBox1);
    // The lists are filled; the fields start empty.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    addDialog.ComboBox1->setCurrentIndex(-1);
    addDialog.ComboBox1->setEditText(QString());
}

QString TForm2::phoneText() const
{
    return trimmedText(Edit1->text());
}

QString TForm2::nameText() const
{
    return trimmedText(Edit2->text());
}

QString TForm2::streetText() const
{
    return trimmedText(ComboBox1->currentText());
}

void TForm2::Button1Click()
{
    // If the search throws, accept() is never reached and the dialog stays open with the texts as
    // typed.
    listFound(directory());
    accept();
}

void TForm2::searchStreet(DirectoryView& directory, const QString& street)
{
    // The earlier texts are emptied first; otherwise a phone left from the last search would
    // narrow a search meant for a street alone.
    Button2Click();
    ComboBox1->setEditText(street);
    // The grid becomes the dialog's own, so a later "Ок" in the dialog searches the same grid.
    setDirectory(&directory);
    listFound(directory);
}

void TForm2::searchRecord(DirectoryView& directory, const DirectoryRecord& record)
{
    Button2Click();
    // The phone field keeps ten characters: a longer number is searched for
    // by its beginning, which still lists the record.
    if (!trimmedText(record.tel).isEmpty())
        Edit1->setText(trimmedText(record.tel));
    else if (!trimmedText(record.fio).isEmpty())
        Edit2->setText(trimmedText(record.fio));
    else
        ComboBox1->setEditText(trimmedText(record.adr));
    setDirectory(&directory);
    listFound(directory);
}

void TForm2::listFound(DirectoryView& directory) const
{
    directory.ReloadDirectory(DirectoryStatements::search(phoneText(), nameText(), streetText()));
    directory.ShowRecordCount();
}

void TForm2::Button2Click()
{
    Edit1->clear();
    Edit2->clear();
    Edit4->clear();
    Edit5->clear();
    // Same order as in the constructor: drop the list choice, then empty the typed text.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
}

void TForm2::Button3Click()
{
    reject();
}
