#pragma once

#include <QByteArray>
#include <QPolygonF>
#include <QRawFont>
#include <QString>

// The face of the street labels, shared by the map, which draws them at
// start-up, and the town's renderer, which keeps the house numbers out of
// their way.

// The height of a label's whole character cell, in pixels.
inline constexpr qreal LabelCellPixels = 14.0;

// The face of a font file (the embedded Liberation Serif, the metric twin of
// Times New Roman) at the em at which its whole character cell, ascent plus
// descent with the internal leading, is LabelCellPixels: about 12.64 pixels.
// Hinted across the baseline only: full hinting would round the em to a whole
// pixel.
QRawFont labelFaceFromFile(const QByteArray& fontFile);

// How far a label's text reaches along its baseline: the face's own advances
// of its glyphs, without kerning, as the labels are laid out.
qreal labelAdvance(const QRawFont& face, const QString& text);

// The map area a label can cover: its character cell, advance long and a cell
// high from its reference point (the cell's top-left corner), widened by the
// margin on every side and turned by angle degrees counter-clockwise about
// the reference point.
QPolygonF labelFootprint(int x, int y, int angle, qreal advance, qreal margin);
