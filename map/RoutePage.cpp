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

#include <optional>

namespace {

// The page's margin: about 10 mm in layout pixels.
constexpr int kMargin = 38;
constexpr int kHeadingPixels = 20;
constexpr int kTextPixels = 14;
constexpr int kLeastTextPixels = 8;

const PageLayout& sheetLayout()
{
    return PageLayout::portrait();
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
    const int width = sheetLayout().bandPixels.width() - 2 * kMargin;
    return QSize(width, width * MapImageFormat::kHeight / MapImageFormat::kWidth);
}

QImage routeMapPicture(const MapBitmap& map, const std::vector<QPointF>& line, QSize size, QRect& source)
{
    const QSize mapSize(map.width(), map.height());
    const QRect box = routeBox(line);
    const std::optional<QPoint> holding = pieceHolding(box, size, mapSize);
    const bool piece = holding.has_value();
    const QPoint origin = holding.value_or(QPoint());
    PagePicture picture(size);
    drawMapOntoPage(map, piece, origin, picture);
    source = pageSourceRect(size, mapSize, piece, origin);
    return picture.toImage();
}

void paintRouteSheet(QPainter& painter, const RouteSheet& sheet, const QImage& mapPicture, const QRect& source)
{
    const int pageWidth = sheetLayout().bandPixels.width();
    const int pageHeight = sheetLayout().bandPixels.height();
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

    const QRect mapArea(QPoint(kMargin, y), mapPicture.size());
    painter.drawImage(mapArea.topLeft(), mapPicture);
    painter.save();
    painter.setClipRect(mapArea);
    paintRoute(painter, sheet.line, mapOntoRect(source, mapArea));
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

void printRouteSheet(QPrinter& printer, const RouteSheet& sheet, const QImage& mapPicture, const QRect& source)
{
    QPainter painter;
    beginPage(painter, printer);
    paintRouteSheet(painter, sheet, mapPicture, source);
    painter.end();
}

void previewRouteSheet(QWidget* over, const MapBitmap& map, const RouteSheet& sheet)
{
    QRect source;
    const QImage picture = routeMapPicture(map, sheet.line, routePageMapSize(), source);
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, sheetLayout());
    QPrintPreviewDialog preview(&printer, over);
    preview.setObjectName(QStringLiteral("RoutePreview"));
    preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     handler([&](QPrinter* target) { printRouteSheet(*target, sheet, picture, source); }));
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}
