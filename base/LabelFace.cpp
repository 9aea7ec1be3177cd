#include "base/LabelFace.h"

#include <QTransform>

namespace {

// The em the Times New Roman cell of 14 pixels has, should the face's own
// metrics be unreadable.
constexpr qreal kFallbackEm = 12.64;

// The em, in pixels, at which the face's cell (its ascent plus its descent, as
// its design gives them, internal leading included) is 14 pixels. The cell of
// Liberation Serif is 2268 of its 2048 design units, so the em is about 12.64
// pixels: a whole-pixel size would give a cell of 13.3 or of 14.4 pixels.
qreal cellSizedEm(const QByteArray& face)
{
    const QRawFont probe(face, 100, QFont::PreferNoHinting);
    if (!probe.isValid() || probe.unitsPerEm() <= 0)
        return kFallbackEm;
    // At one pixel a design unit the metrics are the design's, unrounded.
    const QRawFont design(face, probe.unitsPerEm(), QFont::PreferNoHinting);
    const qreal cellPerEm = (design.ascent() + design.descent()) / design.pixelSize();
    return cellPerEm > 0 ? LabelCellPixels / cellPerEm : kFallbackEm;
}

} // namespace

QRawFont labelFaceFromFile(const QByteArray& fontFile)
{
    return QRawFont(fontFile, cellSizedEm(fontFile), QFont::PreferVerticalHinting);
}

qreal labelAdvance(const QRawFont& face, const QString& text)
{
    qreal advance = 0;
    for (const QPointF& glyph : face.advancesForGlyphIndexes(face.glyphIndexesForString(text)))
        advance += glyph.x();
    return advance;
}

QPolygonF labelFootprint(int x, int y, int angle, qreal advance, qreal margin)
{
    QTransform placement;
    placement.translate(x, y);
    placement.rotate(-angle);
    return placement.map(QPolygonF(QRectF(-margin, -margin, advance + 2 * margin, LabelCellPixels + 2 * margin)));
}
