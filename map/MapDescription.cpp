/*
 * Builds the text a screen reader hears for what the map shows.
 */
#include "map/MapDescription.h"

QString mapDescription(bool showsPiece, QPoint origin)
{
    if (!showsPiece)
        return QStringLiteral("вся карта");
    return QStringLiteral("фрагмент карты от точки %1, %2").arg(origin.x()).arg(origin.y());
}
