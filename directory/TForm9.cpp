#include "directory/TForm9.h"

#include "base/HandlerBoundary.h"
#include "directory/DialogForm.h"
#include "directory/DirectoryView.h"
#include "base/TrimmedText.h"

#include <QScopeGuard>

using namespace DialogForm;

TForm9::TForm9(QWidget* parent)
    : DirectoryDialog(QStringLiteral("Form9"), QStringLiteral("Изменить"), QSize(393, 157), parent)
{
    Label1 = label(*this, QStringLiteral("Label1"), QStringLiteral("Телефон"), QPoint(8, 8));
    Label2 = label(*this, QStringLiteral("Label2"), QStringLiteral("Фамилия И.О. / Организация"), QPoint(128, 8));
    Label3 = label(*this, QStringLiteral("Label3"), QStringLiteral("Адрес"), QPoint(8, 52));
    Label4 = label(*this, QStringLiteral("Label4"), QStringLiteral("Коментарий"), QPoint(200, 52));

    Edit1 = edit(*this, QStringLiteral("Edit1"), QRect(8, 24, 113, 21));
    Edit2 = edit(*this, QStringLiteral("Edit2"), QRect(128, 24, 257, 21));
    Edit3 = edit(*this, QStringLiteral("Edit3"), QRect(8, 68, 185, 21));
    Edit4 = edit(*this, QStringLiteral("Edit4"), QRect(200, 68, 185, 21));

    // The labels name their fields for a screen reader.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    Label4->setBuddy(Edit4);

    Button1 = button(*this, QStringLiteral("Button1"), QStringLiteral("Изменить"), QRect(104, 116, 89, 27));
    Button2 = button(*this, QStringLiteral("Button2"), QStringLiteral("Отмена"), QRect(200, 116, 89, 27));
    Button1->setDefault(true);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Button1);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, handler(this, &TForm9::Button1Click));
    connect(Button2, &QPushButton::clicked, this, handler(this, &TForm9::Button2Click));
    // Enter in a field is "Изменить", Escape "Отмена".
    handleEnterAndEscape({Edit1, Edit2, Edit3, Edit4}, [this] { Button1Click(); }, [this] { Button2Click(); });
}

void TForm9::clearFields()
{
    m_record = DirectoryRecord();
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
}

void TForm9::fill(const DirectoryRecord& record)
{
    m_record = record;
    Edit1->setText(trimmedText(record.tel));
    Edit3->setText(trimmedText(record.adr));
    Edit2->setText(trimmedText(record.fio));
    Edit4->setText(trimmedText(record.kom));
}

void TForm9::prepare(DirectoryView& directory)
{
    clearFields();
    fill(directory.currentRecord());
}

void TForm9::Button1Click()
{
    DirectoryView& records = directory();
    if (!records.confirm(this, QStringLiteral("Изменить запись?")))
        return;
    // The record changed is the one the dialog was filled with, not the
    // grid's current row: a refused change lists the grid again, and the
    // current row is then another record. While the query is closed after a
    // refused write there is no record to change, as there is none to show.
    records.requireOpen();
    records.ChangeRecord(m_record, trimmedText(Edit1->text()), trimmedText(Edit2->text()),
                         trimmedText(Edit3->text()), trimmedText(Edit4->text()));
    // The change is stored: the dialog closes even if showing the list again
    // fails, as the record it was opened on is no longer the current one.
    const auto closeAfterwards = qScopeGuard([this] { accept(); });
    records.ShowWholeDirectory(SortField::Fio);
}

void TForm9::Button2Click()
{
    reject();
}
