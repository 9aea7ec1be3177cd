#include "map/RoutePage.h"

#include "base/AppError.h"
#include "base/HandlerBoundary.h"
#include "base/MapImageFormat.h"
#include "map/MapBitmap.h"
#include "map/PageLayout.h"
#include "map/PagePicture.h"
#include "map/PrintPage.h"
#include "map/RouteOverlay.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The page's margin: about 10 mm in layout pixels.
constexpr int kMargin = 38;
constexpr int kHeadingPixels = 20;
constexpr int kTextPixels = 14;
constexpr int kLeastTextPixels = 8;

// Map pixels to a layout pixel at most: the map's labels, about 11 pixels
// high, print 1.5 mm high at half size, which still reads.
constexpr double kMostReduction = 2.0;
// The tallest map part of a page, which leaves the steps at least a few lines
// below it.
constexpr int kTallestUprightMap = 840;
constexpr int kTallestLandscapeMap = 480;

const PageLayout& sheetLayout(bool landscape)
{
    return landscape ? PageLayout::landscape() : PageLayout::portrait();
}

// The map part of a page of either orientation: its width, and the least and
// most height it takes.
struct MapAreaRoom {
    bool landscape;
    int width;
    int leastHeight;
    int mostHeight;
};

// The least reduction that lets the box fit the room, at least 1.
double reductionFor(const QRect& box, const MapAreaRoom& room)
{
    return std::max({1.0, double(box.width()) / room.width, double(box.height()) / room.mostHeight});
}

// A line of text where the page shows it.
struct PlacedLine {
    QRect rect;
    QString text;
};

struct PlacedLines {
    int pixels = kTextPixels;
    std::vector<PlacedLine> lines;
    // Whether every line found its place.
    bool complete = true;
};

// The lines laid out, measured once each, down the columns of the area in type
// of the given size; where one does not fit, the last line placed gives way
// to "… ещё шагов: N" and the rest are left out.
PlacedLines placeLines(const QStringList& lines, QFont font, int pixels, int columns, const QRect& area)
{
    PlacedLines placed;
    placed.pixels = pixels;
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const int columnWidth = (area.width() - (columns - 1) * kMargin) / columns;
    int column = 0;
    int top = area.top();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int height = metrics.boundingRect(QRect(0, 0, columnWidth, area.height()), Qt::TextWordWrap, lines[i])
                               .height()
            + 2;
        if (top + height > area.bottom() + 1 && ++column < columns)
            top = area.top();
        if (column == columns) {
            placed.complete = false;
            if (!placed.lines.empty()) {
                const qsizetype left = lines.size() - qsizetype(placed.lines.size()) + 1;
                placed.lines.back().text = QStringLiteral("… ещё шагов: %1").arg(left);
            }
            return placed;
        }
        placed.lines.push_back({QRect(area.left() + column * (columnWidth + kMargin), top, columnWidth, height),
                                lines[i]});
        top += height;
    }
    return placed;
}

// The lines in the largest type, in one column if they fit there, then two;
// where nothing fits, the smallest type in two columns, cut.
PlacedLines placeLinesToFit(const QStringList& lines, const QFont& font, const QRect& area)
{
    for (int columns = 1; columns <= 2; ++columns) {
        for (int pixels = kTextPixels; pixels >= kLeastTextPixels; --pixels) {
            PlacedLines placed = placeLines(lines, font, pixels, columns, area);
            if (placed.complete)
                return placed;
        }
    }
    return placeLines(lines, font, kLeastTextPixels, 2, area);
}

} // namespace

QSize routePageMapSize()
{
    // The page's width less its margins, at the map's own proportions.
    const int width = sheetLayout(false).bandPixels.width() - 2 * kMargin;
    return QSize(width, width * MapImageFormat::kHeight / MapImageFormat::kWidth);
}

RouteMapPicture routeMapPicture(const MapBitmap& map, const std::vector<QPointF>& line)
{
    const QSize mapSize(map.width(), map.height());
    const QRect box = routeBox(line);
    const QSize least = routePageMapSize();
    const MapAreaRoom upright{false, least.width(), least.height(), kTallestUprightMap};
    const MapAreaRoom landscape{true, sheetLayout(true).bandPixels.width() - 2 * kMargin, least.height() * 3 / 4,
                                kTallestLandscapeMap};
    // The orientation that needs the less reduction; upright where both fit.
    const MapAreaRoom& room = reductionFor(box, landscape) < reductionFor(box, upright) ? landscape : upright;
    const double reduction = reductionFor(box, room);

    RouteMapPicture picture;
    if (reduction > kMostReduction) {
        picture.area = least;
        PagePicture page(least);
        drawMapOntoPage(map, false, QPoint(), page);
        picture.image = page.toImage();
        picture.source = pageSourceRect(least, mapSize, false, QPoint());
        return picture;
    }
    picture.landscape = room.landscape;
    // As tall as the route needs, so that the steps keep the rest.
    const int height = std::clamp(int(std::ceil(box.height() / reduction)), room.leastHeight, room.mostHeight);
    picture.area = QSize(room.width, height);
    const QSize sourceSize(int(std::ceil(room.width * reduction)), int(std::ceil(height * reduction)));
    const QPoint origin = pieceHolding(box, sourceSize, mapSize).value_or(box.topLeft());
    PagePicture page(sourceSize);
    drawMapOntoPage(map, true, origin, page);
    picture.image = page.toImage();
    picture.source = pageSourceRect(sourceSize, mapSize, true, origin);
    return picture;
}

void paintRouteSheet(QPainter& painter, const RouteSheet& sheet, const RouteMapPicture& picture)
{
    const int pageWidth = sheetLayout(picture.landscape).bandPixels.width();
    const int pageHeight = sheetLayout(picture.landscape).bandPixels.height();
    const int textWidth = pageWidth - 2 * kMargin;
    painter.fillRect(QRect(0, 0, pageWidth, pageHeight), Qt::white);
    painter.setPen(Qt::black);

    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(kHeadingPixels);
    font.setBold(true);
    painter.setFont(font);
    int y = kMargin;
    const QRect heading(kMargin, y, textWidth, kHeadingPixels * 3);
    QRect used;
    painter.drawText(heading, Qt::TextWordWrap, QStringLiteral("Маршрут: %1 — %2").arg(sheet.from, sheet.to), &used);
    y = used.bottom() + 10;

    const QRect mapArea(QPoint(kMargin, y), picture.area);
    // A reduced piece keeps its pixels: the printer has many to a layout pixel.
    painter.drawImage(mapArea, picture.image);
    painter.save();
    painter.setClipRect(mapArea);
    paintRoute(painter, sheet.line, mapOntoRect(picture.source, mapArea));
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(mapArea.adjusted(0, 0, -1, -1));
    y = mapArea.bottom() + 14;

    // The summary and the steps, one a line, in the largest type that lets all
    // of them fit on the page, in two columns where one is not enough; what
    // still does not fit is cut, its last line saying so.
    QStringList lines{sheet.summary};
    for (qsizetype i = 0; i < sheet.steps.size(); ++i)
        lines.append(QStringLiteral("%1. %2").arg(i + 1).arg(sheet.steps[i]));
    const QRect textArea(kMargin, y, textWidth, pageHeight - kMargin - y);
    font.setBold(false);
    const PlacedLines placed = placeLinesToFit(lines, font, textArea);
    font.setPixelSize(placed.pixels);
    painter.setFont(font);
    for (const PlacedLine& line : placed.lines)
        painter.drawText(line.rect, Qt::TextWordWrap, line.text);
}

void printRouteSheet(QPrinter& printer, const RouteSheet& sheet, const RouteMapPicture& picture)
{
    QPainter painter;
    beginPage(painter, printer);
    paintRouteSheet(painter, sheet, picture);
    painter.end();
}

void previewRouteSheet(QWidget* over, const MapBitmap& map, const RouteSheet& sheet)
{
    const RouteMapPicture picture = routeMapPicture(map, sheet.line);
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, sheetLayout(picture.landscape));
    QPrintPreviewDialog preview(&printer, over);
    preview.setObjectName(QStringLiteral("RoutePreview"));
    preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     handler([&](QPrinter* target) { printRouteSheet(*target, sheet, picture); }));
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}
