// talv-label-pixels OUT: draws the street labels onto an empty map of the town
// map's size with the program's own drawing code, and writes the pixels they
// cover (map/LabelPixels.h) to OUT, for the program to embed and put onto its
// map at start-up instead of drawing them there.
#include "base/AppError.h"
#include "map/LabelPixels.h"
#include "map/MapBitmap.h"
#include "map/RotatedText.h"
#include "map/StreetLabels.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The label face is a font: the font database needs the GUI application.
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: talv-label-pixels OUT\n");
        return 2;
    }
    try {
        const MapBitmap town = MapBitmap::loadTownMap();
        const std::uint8_t ink = labelInk(town, std::uint16_t(kLabelBlack));
        // The ground holds no ink, so that every pixel of it afterwards is a label's.
        MapBitmap drawn(town.width(), town.height(), town.palette(), std::uint8_t(ink == 255 ? 0 : 255));
        DrawAllStreetLabels(drawn, StreetLabelTable::load());
        const QByteArray bytes = LabelPixels::fromDrawing(drawn, ink).toBytes();
        QFile out(arguments[1]);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            std::fprintf(stderr, "talv-label-pixels: cannot write %s\n", qPrintable(arguments[1]));
            return 1;
        }
    } catch (const AppError& error) {
        std::fprintf(stderr, "talv-label-pixels: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
