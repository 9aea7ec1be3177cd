/*
 * Builds the tool tip for a map point. In the full-scale view landmark captions come first. Next
 * comes the street's catalogue name, prefixed with the kind ("ул.", "пер.", "просп.") taken from
 * its nearest label. Last, in the full-scale view only, comes the house address. Where nothing is
 * found the result is empty.
 */
#include "map/MapToolTip.h"

#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"
#include "base/LandmarkTable.h"
#include "base/StreetAtPoint.h"
#include "map/StreetLabels.h"

#include <QStringList>

#include <limits>

QString labelKind(const QString& labelText)
{
    static const QString kinds[] = {QStringLiteral("ул."), QStringLiteral("пер."), QStringLiteral("просп.")};
    qsizetype start = 0;
    // Leading spaces of the label are skipped before the kind is matched.
    while (start < labelText.size() && labelText[start] == QLatin1Char(' '))
        ++start;
    const QStringView text = QStringView(labelText).mid(start);
    for (const QString& kind : kinds) {
        // The kind must be followed by a space, so "ул.Садовая" or a bare "ул." gives no kind.
        if (text.startsWith(kind) && text.size() > kind.size() && text[kind.size()] == QLatin1Char(' '))
            return kind;
    }
    return {};
}

QString streetCaption(int street, QPoint near, const StreetCatalogue& catalogue, const StreetLabelTable& labels)
{
    const StreetRow* row = catalogue.row(street);
    // An unknown street number gives an empty caption, and the caller then returns it without
    // trying a house.
    if (!row)
        return {};
    QString kind;
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (const LabelPlacement& placement : labels.placements()) {
        if (placement.street != street)
            continue;
        const QString placementKind = labelKind(placement.text);
        if (placementKind.isEmpty())
            continue;
        const qint64 dx = placement.x - near.x(), dy = placement.y - near.y();
        // Squared distances are kept in qint64 so they do not overflow. With the strict
        // comparison, a tie keeps the earlier placement. For example, a "пер." label 10 pixels
        // away beats an "ул." label 50 pixels away.
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            kind = placementKind;
        }
    }
    return kind.isEmpty() ? row->name : kind + QLatin1Char(' ') + row->name;
}

QString landmarkCaptionsAt(QPoint mapPoint, const LandmarkTable& landmarks)
{
    QStringList captions;
    for (const Landmark* landmark : landmarks.hitsAt(mapPoint))
        captions << landmark->caption;
    // One caption per line, in table order; no hit gives an empty string, and the street is tried
    // next.
    return captions.join(QLatin1Char('\n'));
}

QString mapToolTipAt(QPoint mapPoint, bool fullScale, const MapToolTipTables& tables)
{
    if (fullScale) {
        const QString landmarks = landmarkCaptionsAt(mapPoint, tables.landmarks);
        if (!landmarks.isEmpty())
            return landmarks;
    }
    // The street first: at a slanted corner a plot's outline may reach a
    // pixel into the crossing street.
    const int street = tables.streets.streetAt(mapPoint);
    if (street != 0)
        return streetCaption(street, mapPoint, tables.catalogue, tables.labels);
    if (fullScale) {
        if (const House* house = tables.houses.houseAt(mapPoint))
            return houseAddress(*house, tables.catalogue);
    }
    return QString();
}
