#pragma once

#include "base/SearchHit.h"

// A hit as a test's own source gives it: its title is its key and, in lower
// case, its order.
inline SearchHit searchHit(SearchKind kind, const QString& title, const QString& where = QString())
{
    SearchHit h;
    h.kind = kind;
    h.title = title;
    h.where = where;
    h.key = title;
    h.order = title.toLower();
    return h;
}
