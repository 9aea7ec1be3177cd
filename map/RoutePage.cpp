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
    const QStringList lines = QStringList{sheet.summary} + sheet.steps;
    font.setBold(false);
    const int bottom = pageHeight - kMargin;
    int columns = 1;
    int pixels = kTextPixels;
    const auto fits = [&](int columnCount, int size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const int width = (textWidth - (columnCount - 1) * kMargin) / columnCount;
        int column = 0;
        int top = y;
        for (const QString& line : lines) {
            const int height = metrics.boundingRect(QRect(0, 0, width, pageHeight), Qt::TextWordWrap, line).height() + 2;
            if (top + height > bottom) {
                if (++column == columnCount)
                    return false;
                top = y;
            }
            top += height;
        }
        return true;
    };
    [&] {
        for (columns = 1; columns <= 2; ++columns)
            for (pixels = kTextPixels; pixels >= kLeastTextPixels; --pixels)
                if (fits(columns, pixels))
                    return;
        columns = 2;
        pixels = kLeastTextPixels;
    }();
    font.setPixelSize(pixels);
    painter.setFont(font);
    const int columnWidth = (textWidth - (columns - 1) * kMargin) / columns;
    const QFontMetrics metrics(font);
    int column = 0;
    int top = y;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString text = i == 0 ? lines[i] : QStringLiteral("%1. %2").arg(i).arg(lines[i]);
        const int height = metrics.boundingRect(QRect(0, 0, columnWidth, pageHeight), Qt::TextWordWrap, text).height() + 2;
        if (top + height > bottom) {
            if (++column == columns)
                break;
            top = y;
        }
        const bool last = column == columns - 1 && top + height + metrics.height() > bottom && i + 1 < lines.size();
        if (last)
            text = QStringLiteral("… ещё шагов: %1").arg(lines.size() - i);
        painter.drawText(QRect(kMargin + column * (columnWidth + kMargin), top, columnWidth, height),
                         Qt::TextWordWrap, text);
        top += height;
        if (last)
            break;
    }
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
