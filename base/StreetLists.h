#pragma once

#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;

// The names of the main window's street list (86, in list order) and of the
// street combo boxes of the search and add dialogs (82).
QStringList streetListNames();
QStringList comboStreetNames();

// Empties the street list and adds the names of the list.
void FillStreetList(QListWidget& list);
// Fills the street combo boxes of the search dialog and of the add dialog.
void FillStreetCombos(QComboBox& searchStreets, QComboBox& addStreets);

// The first item that begins with the text, case ignored as the directory's
// search ignores it (Ё with ё, but not with Е); -1 for none.
int incrementalMatch(const QStringList& items, const QString& text);
// Selects in the list the first item that begins with the edit field's text;
// when none does, the selection stays as it was.
void IncrementalSelect(const QLineEdit& edit, QListWidget& list);
