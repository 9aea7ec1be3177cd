#include "app/TForm1.h"

#include "app/FormLayout.h"
#include "app/StreetListBox.h"
#include "base/AppError.h"
#include "base/HandlerBoundary.h"
#include "map/MapView.h"
#include "base/StreetLists.h"
#include "map/StreetFinder.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

using namespace FormLayout;

// The street finder of the main window: an edit field that selects in the list
// as the user types, the list of street names and "Найти".

void TForm1::createStreetFinder()
{
    GroupBox2 = place(new QGroupBox(QStringLiteral("  У л и ц ы  "), this), QStringLiteral("GroupBox2"),
                        QRect(832, 168, 185, 441));
    ListBox1 = place(new StreetListBox(GroupBox2), QStringLiteral("ListBox1"), QRect(4, 48, 177, 353));
    Edit1 = place(new QLineEdit(GroupBox2), QStringLiteral("Edit1"), QRect(4, 16, 177, 21));
    // The list comes first in the tab order, then the edit field.
    setTabOrder(ListBox1, Edit1);
    SpeedButton1 = place(new QToolButton(GroupBox2), QStringLiteral("SpeedButton1"), QRect(8, 408, 169, 26));
    SpeedButton1->setText(QStringLiteral("Найти"));
    SpeedButton1->setToolTip(QStringLiteral("Найти улицу"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setEnabled(false);

    connect(Edit1, &QLineEdit::textChanged, this, handler(this, &TForm1::Edit1Change));
    connect(ListBox1, &StreetListBox::itemChosen, this, handler(this, &TForm1::ListBox1Click));
    connect(SpeedButton1, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton1Click));
    // A double click counts on an empty part of the list too, where Qt reports none.
    ListBox1->viewport()->installEventFilter(this);
    // Enter in the edit field looks the street up, as the button does.
    connect(Edit1, &QLineEdit::returnPressed, this, handler([this] {
        if (SpeedButton1->isEnabled())
            SpeedButton1Click();
    }));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        runHandler([this] { ListBox1DblClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::Edit1Change()
{
    IncrementalSelect(*Edit1, *ListBox1);
    SpeedButton1->setEnabled(!Edit1->text().isEmpty());
}

void TForm1::ListBox1Click()
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (!selected.isEmpty())
        Edit1->setText(selected.first()->text());
}

QString TForm1::selectedStreetName() const
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        throw AppError(QStringLiteral("List index out of bounds (-1)"));
    return selected.first()->text();
}

void TForm1::ListBox1DblClick()
{
    showStreetAtFullScale(selectedStreetName());
}

void TForm1::SpeedButton1Click()
{
    showStreetAtFullScale(selectedStreetName());
}

void TForm1::showStreetAtFullScale(const QString& name)
{
    m_mapView->setDetailMode(true);
    GoToStreet(name);
}

void TForm1::GoToStreet(const QString& name)
{
    if (m_streets)
        m_streets->GoToStreet(name);
}
