#pragma once

#include "map/AndStretch.h"
#include "map/MapBitmap.h"

#include <QRect>

// stretchAnd for the reductions the program makes of the whole map (onto the
// window and onto a page): a shrinking stretch whose column spans all hold
// between k and 2k source columns, for k = 2, 4 or 8. For each destination row
// the source rows are merged by AND into one row, the AND of every k
// neighbouring columns of it is formed (the row's windows), and each
// destination pixel is the AND of the two windows that begin and end its span,
// as AND forgives the overlap. Every step is a plain loop over bytes, which the
// compiler turns into vector instructions of the processor's level.
//
// Returns false, and leaves the target untouched, where it does not apply; the
// result is otherwise the same as stretchAndPlain's.
bool stretchAndByWindows(const MapBitmap& source, const QRect& from, MapBitmap& target, const QRect& to,
                         const StretchRowDone& rowDone = {});
