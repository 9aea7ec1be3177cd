// talv-whole-map OUTDIR WxH...: reduces the bare town map to each size with
// the map's own AND stretch and writes its palette indices, row after row, to
// OUTDIR/whole-map-WxH.bin (map/PreparedWholeMap.h), for the program to embed
// and show at start-up instead of reducing the map there.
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
            WholeMapPicture picture;
            picture.reduce(town, QSize(size.captured(1).toInt(), size.captured(2).toInt()));
            const MapBitmap& reduced = picture.reduced();
            QByteArray indices;
            for (int y = 0; y < reduced.height(); ++y)
                indices.append(reinterpret_cast<const char*>(reduced.row(y)), reduced.width());
            const QString path = QDir(arguments[1]).filePath(QStringLiteral("whole-map-%1.bin").arg(text));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(indices) != indices.size() || !out.flush()) {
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
