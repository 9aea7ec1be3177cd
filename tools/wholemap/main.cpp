// talv-whole-map OUTDIR WxH...: reduces the bare town map to each size with
// the map's own AND stretch and writes the picture's pixels as RGB32, row
// after row, to OUTDIR/whole-map-WxH.bin (map/PreparedWholeMap.h), for the
// program to embed and show at start-up instead of reducing the map there.
#include "base/AppError.h"
#include "map/MapBitmap.h"
#include "map/WholeMapPicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: talv-whole-map OUTDIR WxH...\n");
        return 2;
    }
    try {
        const MapBitmap town = MapBitmap::loadTownMap();
        for (const QString& text : arguments.mid(2)) {
            const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(text);
            if (!size.hasMatch()) {
                std::fprintf(stderr, "talv-whole-map: %s is no size\n", qPrintable(text));
                return 2;
            }
            WholeMapPicture whole;
            const QImage& picture = whole.reduce(town, QSize(size.captured(1).toInt(), size.captured(2).toInt()));
            QByteArray pixels;
            for (int y = 0; y < picture.height(); ++y)
                pixels.append(reinterpret_cast<const char*>(picture.constScanLine(y)), qsizetype(picture.width()) * 4);
            const QString path = QDir(arguments[1]).filePath(QStringLiteral("whole-map-%1.bin").arg(text));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size() || !out.flush()) {
                std::fprintf(stderr, "talv-whole-map: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    } catch (const AppError& error) {
        std::fprintf(stderr, "talv-whole-map: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
