#pragma once

#include <QString>
#include <QVariant>

// One row of prdata, read as text; rowId identifies the row in the store
// (invalid where there is no current record, or the row is gone).
struct DirectoryRecord {
    QString tel;
    QString fio;
    QString adr;
    QString kom;
    QVariant rowId;
    // A row of the grid; false where there is no current record (an empty
    // result). A row whose record another program deleted before the grid
    // read it is still a row, with empty fields and no row id.
    bool listed = false;
};
