#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

class MapControl;
class MapView;
class StreetLabelTable;
class TownTables;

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
    // The town's tables are read when a tool tip or a double click first
    // needs them, not at start-up. Made after the main window has connected
    // its handler of the control's releases.
    MapPointNames(MapControl& control, const MapView& view, TownTables& tables, const StreetLabelTable& labels,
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
    TownTables& m_tables;
    const StreetLabelTable& m_labels;
    // The street of a double click whose release has not come yet.
    int m_pendingStreet = 0;
    QPoint m_pendingAt;
};
