#pragma once

#include <QPoint>
#include <QString>

class HouseTable;
class LandmarkTable;
class StreetAtPoint;
class StreetCatalogue;
class StreetLabelTable;

// The kind word a label text begins with after its leading spaces: "ул.",
// "пер." or "просп."; empty for a label without a kind (the highway, the
// industrial zone, the second piece of a split label).
QString labelKind(const QString& labelText);

// A street named as its labels name it: the kind, a space and the name from the
// catalogue ("ул. Ленина", "пер. 50 лет Октября"), or the name alone for a
// street whose labels carry no kind ("Буденовское шоссе", "Восточная
// промзона"). The kind is the one of the street's labelled placement nearest to
// the point `near`, so that a street labelled with two kinds (the avenue part
// and the lane part of Строителей) is named as the label close by says. Empty
// for a number the catalogue does not know.
QString streetCaption(int street, QPoint near, const StreetCatalogue& catalogue, const StreetLabelTable& labels);

// The captions of the landmarks whose hot spots hold the map point, one a line,
// in the order in which a right click there opens their photos; empty outside
// every hot spot.
QString landmarkCaptionsAt(QPoint mapPoint, const LandmarkTable& landmarks);

// The tables the map's tool tip reads.
struct MapToolTipTables {
    const StreetAtPoint& streets;
    const StreetCatalogue& catalogue;
    const StreetLabelTable& labels;
    const LandmarkTable& landmarks;
    const HouseTable& houses;
};

// The text of the map's tool tip at a map point. In the full-scale view a point
// in a landmark's hot spot gives the landmark's caption (its marker is what lies
// there, and a right click opens its photo), a point of a house's plot its
// address ("ул. Ленина, 38"); any other point gives the street under it, in
// either view. Empty over a block between the houses or in the whole-map view,
// a park, water, open ground or beyond the map.
QString mapToolTipAt(QPoint mapPoint, bool fullScale, const MapToolTipTables& tables);
