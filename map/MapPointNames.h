#pragma once

#include "map/LandmarkTable.h"
#include "map/StreetAtPoint.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class HouseTable;
class MapControl;
class MapView;
class StreetCatalogue;
class StreetLabelTable;

// What the map control tells of the point under the mouse, in both ways of
// showing the map: a tool tip naming the street there (or, in the full-scale
// view, the landmark whose hot spot holds it), and a double click on a street
// reported as that street once the double click's release is done, so that
// what the two clicks themselves do (a press and a release of a drag) has
// happened before.
//
// It watches the control's events and passes every one on; it reads what the
// control shows, so the names always belong to the pixels under the mouse.
class MapPointNames : public QObject {
    Q_OBJECT
public:
    // The landmarks come from a function, as the table is read after the
    // streets at start-up; null while there is none. So do the street lookup
    // and the houses, built when they are first asked for (a tool tip, a
    // double click), not at start-up. Made after the main window has
    // connected its handler of the control's releases.
    MapPointNames(MapControl& control, const MapView& view, std::function<const StreetAtPoint&()> streets,
                  const StreetCatalogue& catalogue, const StreetLabelTable& labels,
                  std::function<const HouseTable&()> houses, std::function<const LandmarkTable*()> landmarks,
                  QObject* parent = nullptr);

    // The map pixel shown at a point of the control: the full-scale piece's
    // pixel, or the one the whole-map picture reduces there; none outside the
    // map or the control.
    std::optional<QPoint> mapPointAt(QPoint at) const;
    // The tool tip at a point of the control; empty where nothing is named.
    QString toolTipAt(QPoint at) const;
    // The street at a point of the control, 0 for none.
    int streetAt(QPoint at) const;

signals:
    // A double click with the left button on the corridor of a numbered street.
    void streetDoubleClicked(int street);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MapControl& m_control;
    const MapView& m_view;
    std::function<const StreetAtPoint&()> m_streets;
    const StreetCatalogue& m_catalogue;
    const StreetLabelTable& m_labels;
    std::function<const HouseTable&()> m_houses;
    std::function<const LandmarkTable*()> m_landmarks;
    const LandmarkTable m_noLandmarks;
    // The street of a double click whose release has not come yet.
    int m_pendingStreet = 0;
    QPoint m_pendingAt;
};
