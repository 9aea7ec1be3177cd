// Renders every picture of the town from the town model and its houses:
//
//   talv-town-render --out <dir> --houses <houses.tsv> --labels <labels.tsv>
//                    --markers <markers.tsv> --label-face <font file> <model file>...
//
// writes map.bmp (the town map with its house numbers), plan.bmp (the overview
// plan), ruler-h.bmp and ruler-v.bmp (the rulers beside the map area) into
// <dir>. The street labels and the landmark markers are not drawn (the program
// draws them at start-up), but the house numbers keep out of their way: the
// labels' places come from the label table and the label face, the markers'
// from the marker table.

#include "BmpFile.h"
#include "HouseNumbers.h"
#include "MapPainter.h"
#include "OverviewPlan.h"
#include "RulerPicture.h"

#include "base/AppError.h"
#include "base/FileReading.h"
#include "base/HouseTable.h"
#include "base/LabelFace.h"
#include "base/TownModel.h"
#include "base/TsvTable.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// How far a house number keeps from a label's character cell and from a
// marker, in pixels. The label's glyphs reach up to two pixels out of its cell.
constexpr qreal LabelClearance = 4;
constexpr int MarkerClearance = 2;

std::vector<QPolygonF> keepOutAreas(const QString& labelsPath, const QString& markersPath, const QString& facePath)
{
    std::vector<QPolygonF> areas;
    const QRawFont face = labelFaceFromFile(readFileBytes(facePath));
    if (!face.isValid())
        throw AppError(QStringLiteral("%1 is no font").arg(facePath));
    const TsvTable labels = readTsvFile(labelsPath);
    for (qsizetype row = 0; row < labels.rows.size(); ++row) {
        const int line = labels.firstRowLine + int(row);
        const auto number = [&](const char* column) {
            return tsvInt(labels.value(row, QLatin1String(column)), labels.name, line);
        };
        const QString text = labels.value(row, QStringLiteral("text"));
        areas.push_back(labelFootprint(number("x"), number("y"), number("angle"), labelAdvance(face, text), LabelClearance));
    }
    const TsvTable markers = readTsvFile(markersPath);
    for (qsizetype row = 0; row < markers.rows.size(); ++row) {
        const int line = markers.firstRowLine + int(row);
        const auto number = [&](const char* column) {
            return tsvInt(markers.value(row, QLatin1String(column)), markers.name, line);
        };
        const QRectF box(QPointF(number("left") - MarkerClearance, number("top") - MarkerClearance),
                         QPointF(number("right") + MarkerClearance, number("bottom") + MarkerClearance));
        areas.push_back(QPolygonF(box));
    }
    return areas;
}

} // namespace

int main(int argc, char* argv[])
{
    // The label face is read through the platform's font support.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    QString outDir, housesPath, labelsPath, markersPath, facePath;
    QStringList modelFiles;
    for (int i = 0; i < args.size(); ++i) {
        QString* option = args[i] == QLatin1String("--out")          ? &outDir
                          : args[i] == QLatin1String("--houses")     ? &housesPath
                          : args[i] == QLatin1String("--labels")     ? &labelsPath
                          : args[i] == QLatin1String("--markers")    ? &markersPath
                          : args[i] == QLatin1String("--label-face") ? &facePath
                                                                     : nullptr;
        if (option && i + 1 < args.size())
            *option = args[++i];
        else
            modelFiles << args[i];
    }
    if (outDir.isEmpty() || housesPath.isEmpty() || labelsPath.isEmpty() || markersPath.isEmpty()
        || facePath.isEmpty() || modelFiles.isEmpty()) {
        std::fprintf(stderr, "usage: talv-town-render --out <dir> --houses <houses.tsv> --labels <labels.tsv> "
                             "--markers <markers.tsv> --label-face <font file> <model file>...\n");
        return 2;
    }
    try {
        if (!QDir().mkpath(outDir))
            throw AppError(QStringLiteral("cannot create %1").arg(outDir));
        const TownModel model = readTownModel(modelFiles);
        IndexedCanvas map = paintTownMap(model);
        drawHouseNumbers(map, HouseTable::fromTsv(readFileBytes(housesPath)),
                         keepOutAreas(labelsPath, markersPath, facePath));
        writeFile(outDir + QStringLiteral("/map.bmp"), indexedBmp(map));
        writeRgbBmp(paintOverviewPlan(model), outDir + QStringLiteral("/plan.bmp"));
        writeRgbBmp(paintHorizontalRuler(), outDir + QStringLiteral("/ruler-h.bmp"));
        writeRgbBmp(paintVerticalRuler(), outDir + QStringLiteral("/ruler-v.bmp"));
    } catch (const AppError& error) {
        std::fprintf(stderr, "talv-town-render: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
