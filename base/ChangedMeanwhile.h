#pragma once

#include <QString>

// What the user is told when a change or a delete finds its record no longer
// as the user saw it: another program sharing the table file changed or
// deleted it meanwhile. Nothing was written, and the list shows the table as
// the file now holds it.
inline QString changedMeanwhileText()
{
    return QStringLiteral("Запись изменена или удалена другой программой. Список обновлён.");
}
