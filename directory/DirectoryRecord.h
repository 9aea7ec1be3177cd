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
};
