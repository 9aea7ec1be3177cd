/*
 * Fills the main window's street list and the two dialogs' street combo boxes from line lists
 * embedded in the program. It also finds the first list item that begins with typed text.
 * IncrementalSelect copies the list's texts, asks incrementalMatch for the first match, and
 * selects it with the list's signals blocked.
 */
#include "base/StreetLists.h"

#include "base/LetterCase.h"
#include "base/TsvTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

// Compares UTF-16 code units one by one through foldCase. An empty text matches every item, so
// incrementalMatch then returns 0 for any non-empty list.
bool beginsWithFolded(const QString& item, const QString& text)
{
    // An item shorter than the text cannot begin with it, and this check also keeps item[i] in
    // range in the loop.
    if (item.size() < text.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (foldCase(item[i].unicode()) != foldCase(text[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

QStringList streetListNames()
{
    return readLinesResource(QStringLiteral(":/data/streets/street-list.txt"));
}

QStringList comboStreetNames()
{
    return readLinesResource(QStringLiteral(":/data/streets/combo-list.txt"));
}

void FillStreetList(QListWidget& list)
{
    list.clear();
    list.addItems(streetListNames());
}

void FillStreetCombos(QComboBox& searchStreets, QComboBox& addStreets)
{
    const QStringList names = comboStreetNames();
    // Each combo is cleared first, so calling this again does not list the names twice.
    searchStreets.clear();
    searchStreets.addItems(names);
    addStreets.clear();
    addStreets.addItems(names);
}

int incrementalMatch(const QStringList& items, const QString& text)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (beginsWithFolded(items[i], text))
            return int(i);
    }
    return -1;
}

void IncrementalSelect(const QLineEdit& edit, QListWidget& list)
{
    QStringList items;
    items.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    const int match = incrementalMatch(items, edit.text());
    // No match leaves the current row and selection untouched.
    if (match < 0)
        return;
    // Selecting an item here is not the user's click: it must not write the
    // item's name back into the edit field.
    const QSignalBlocker quiet(&list);
    list.setCurrentRow(match);
    list.item(match)->setSelected(true);
    list.scrollToItem(list.item(match));
}
