/*
 * Hosts a page layout for printing. drawPage fills the page picture from the map and keeps the
 * route with the map rectangle the picture was taken from. pageImage paints the route over a
 * colour copy of the picture through that rectangle. QuickRep1Preview shows the result in a
 * maximized print preview whose paint requests all go through paintPage, and it sends afterPreview
 * once the preview's modal loop returns.
 */
#include "map/PageWindow.h"

#include "base/HandlerBoundary.h"
#include "map/PrintPage.h"
#include "map/RouteOverlay.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

// The layout is held by reference, so it must outlive the window.
PageWindow::PageWindow(const PageLayout& layout, QWidget* parent)
    : QDialog(parent), m_layout(layout), m_picture(layout.picturePixels)
{
}

void PageWindow::drawPage(const MapBitmap& map, bool detailMode, QPoint viewOrigin, std::vector<QPointF> route)
{
    drawMapOntoPage(map, detailMode, viewOrigin, m_picture);
    m_route = std::move(route);
    m_source = pageSourceRect(m_picture.size(), QSize(map.width(), map.height()), detailMode, viewOrigin);
}

QImage PageWindow::pageImage() const
{
    QImage image = m_picture.toImage();
    if (!m_route.empty()) {
        QPainter painter(&image);
        // The route is scaled from the map rectangle drawn onto the whole picture, so in the
        // whole-map view it shrinks with the map.
        paintRoute(painter, m_route, mapOntoRect(m_source, pageDestinationRect(m_picture.size())));
    }
    return image;
}

void PageWindow::QuickRep1Preview(QWidget* over)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, m_layout);
    // The image is made once, before the preview, and the handler captures it by reference; this
    // is valid because exec() returns before the image goes out of scope.
    const QImage picture = pageImage();

    QPrintPreviewDialog preview(&printer, over);
    preview.setObjectName(QStringLiteral("QuickRep1Preview"));
    preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    // The preview serves the printer too: its print command paints the page
    // again, through the same function, on the printer the user chose.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            handler([this, &picture](QPrinter* target) { paintPage(*target, m_layout, picture); }));
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
    QuickRep1AfterPreview();
}

void PageWindow::QuickRep1AfterPreview()
{
    emit afterPreview();
}
