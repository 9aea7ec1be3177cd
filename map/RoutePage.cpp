#include "map/RoutePage.h"

#include "base/AppError.h"
#include "base/HandlerBoundary.h"
#include "base/MapImageFormat.h"
#include "map/MapBitmap.h"
#include "map/PageLayout.h"
#include "map/PagePicture.h"
#include "map/PrintPage.h"
#include "map/RouteOverlay.h"
#include "map/RouteParts.h"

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

namespace {

MapAreaRoom uprightRoom()
{
    const QSize least = routePageMapSize();
    return {false, least.width(), least.height(), kTallestUprightMap};
}

MapAreaRoom landscapeRoom()
{
    return {true, sheetLayout(true).bandPixels.width() - 2 * kMargin, routePageMapSize().height() * 3 / 4,
            kTallestLandscapeMap};
}

// The piece of the map that holds the box, in the room at the reduction.
RouteMapPicture pieceInRoom(const MapBitmap& map, const QRect& box, const MapAreaRoom& room, double reduction)
{
    const QSize mapSize(map.width(), map.height());
    RouteMapPicture picture;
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

} // namespace

RouteMapPicture routeMapPicture(const MapBitmap& map, const std::vector<QPointF>& line)
{
    const QRect box = routeBox(line);
    const MapAreaRoom upright = uprightRoom();
    const MapAreaRoom landscape = landscapeRoom();
    // The orientation that needs the less reduction; upright where both fit.
    const MapAreaRoom& room = reductionFor(box, landscape) < reductionFor(box, upright) ? landscape : upright;
    const double reduction = reductionFor(box, room);
    if (reduction <= kMostReduction)
        return pieceInRoom(map, box, room, reduction);

    RouteMapPicture picture;
    const QSize least = routePageMapSize();
    picture.area = least;
    PagePicture page(least);
    drawMapOntoPage(map, false, QPoint(), page);
    picture.image = page.toImage();
    picture.source = pageSourceRect(least, QSize(map.width(), map.height()), false, QPoint());
    return picture;
}

std::vector<RouteMapPicture> routeMapPictures(const MapBitmap& map, const std::vector<QPointF>& line)
{
    RouteMapPicture whole = routeMapPicture(map, line);
    if (whole.reduction() <= kMostReduction)
        return {std::move(whole)};
    const MapAreaRoom upright = uprightRoom();
    const QSize room(int(upright.width * kMostReduction), int(upright.mostHeight * kMostReduction));
    std::vector<RouteMapPicture> pictures;
    for (const std::vector<QPointF>& part : routeParts(line, room)) {
        const QRect box = routeBox(part);
        pictures.push_back(pieceInRoom(map, box, upright, std::min(reductionFor(box, upright), kMostReduction)));
    }
    return pictures;
}

void paintRouteSheet(QPainter& painter, const RouteSheet& sheet, const RouteMapPicture& picture, int part, int parts)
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
    QString title = QStringLiteral("Маршрут: %1 — %2").arg(sheet.from, sheet.to);
    if (parts > 1)
        title += QStringLiteral(" (часть %1 из %2)").arg(part + 1).arg(parts);
    painter.drawText(heading, Qt::TextWordWrap, title, &used);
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
    if (part > 0)
        return;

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

void printRouteSheet(QPrinter& printer, const RouteSheet& sheet, const std::vector<RouteMapPicture>& pictures)
{
    QPainter painter;
    beginPage(painter, printer);
    const int parts = int(pictures.size());
    for (int part = 0; part < parts; ++part) {
        if (part > 0 && !printer.newPage())
            throw AppError(QStringLiteral("Printer selected is not valid"));
        paintRouteSheet(painter, sheet, pictures[std::size_t(part)], part, parts);
    }
    painter.end();
}

void previewRouteSheet(QWidget* over, const MapBitmap& map, const RouteSheet& sheet)
{
    const std::vector<RouteMapPicture> pictures = routeMapPictures(map, sheet.line);
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, sheetLayout(!pictures.empty() && pictures.front().landscape));
    QPrintPreviewDialog preview(&printer, over);
    preview.setObjectName(QStringLiteral("RoutePreview"));
    preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     handler([&](QPrinter* target) { printRouteSheet(*target, sheet, pictures); }));
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}
