#include "app/TForm1.h"

#include "app/FormLayout.h"
#include "app/NavigatorTables.h"
#include "app/SearchSources.h"
#include "app/SearchWorker.h"
#include "base/AppPaths.h"
#include "base/HandlerBoundary.h"
#include "directory/DirectoryView.h"
#include "map/MapControl.h"
#include "map/MapView.h"
#include "map/RoutePage.h"
#include "map/WholeMapPoint.h"
#include "route/TRouteForm.h"

#include <QGroupBox>
#include <QScopedValueRollback>
#include <QToolButton>

// The route window: opened from the tool bar, from its key, and by a point
// picked on the map; what it shows, drawn over the map and printed.

void TForm1::createRouteButton()
{
    // Right of the tool bar, where the main window has nothing else.
    auto* route = FormLayout::pictureButton(this, QStringLiteral("RouteButton"), QRect(425, 2, 45, 47),
                                            QStringLiteral("routeplanning"), 32, QStringLiteral("Маршрут"));
    connect(route, &QToolButton::clicked, this, handler(this, &TForm1::RouteButtonClick));
    connect(Image1, &MapControl::routePointClicked, this, handler(this, &TForm1::Image1RoutePoint));
}

void TForm1::offerPlacesToRoutes()
{
    // Every source of the navigator, of the application folder known now
    // (offered again once the start-up has found it); each search makes its
    // own, on the thread it runs on, when it is first asked. The directory's
    // index, built at its first search, is told as it goes to the search box
    // that waits for it.
    useSearchSources(navigatorSearchSources(m_tables.town, m_appDir, [] {
        return SearchWorker::progressReporter(QStringLiteral("Справочник"));
    }));
}

void TForm1::openRouteForm()
{
    if (!m_routeForm) {
        if (!m_streets)
            return;
        // The tables first: where one cannot be read, its error is shown and
        // the window is not made.
        m_tables.routes.graph();
        m_tables.routes.places();
        m_routeForm = std::make_unique<TRouteForm>(m_tables.routes, this);
        connect(m_routeForm.get(), &TRouteForm::routeShown, this,
                handler([this](const std::vector<QPointF>& line) {
                    m_mapView->setRoute(line);
                    if (!m_pickingRoutePoint)
                        m_mapView->showRoute(mapLeftFreeBy(*m_routeForm));
                }));
        connect(m_routeForm.get(), &TRouteForm::pickedPointsChanged, this,
                handler([this](std::optional<QPoint> from, std::optional<QPoint> to) {
                    m_mapView->setPickedPoints(from, to);
                }));
        connect(m_routeForm.get(), &TRouteForm::routeCleared, this, handler([this] { m_mapView->clearRoute(); }));
        connect(m_routeForm.get(), &TRouteForm::printRequested, this, handler([this](const RouteSheet& sheet) {
                    previewRouteSheet(m_routeForm.get(), m_mapView->mapBitmap(), sheet);
                }));
        // After the window the view is presented again, as after every window.
        connect(m_routeForm.get(), &QDialog::finished, this, handler(this, &TForm1::RepaintViewport));
        // First shown at the window's right edge, over the street list, so that
        // the middle of the map, where a route is shown, stays in view.
        m_routeForm->adjustSize();
        m_routeForm->move(mapToGlobal(QPoint(width() - m_routeForm->width() - 8, GroupBox2->y())));
    }
    m_routeForm->show();
    m_routeForm->raise();
    m_routeForm->activateWindow();
}

QRect TForm1::mapLeftFreeBy(const QWidget& window) const
{
    // The map control's part left or right of the window, whichever is
    // wider, in the control's pixels; all of it where the window is elsewhere.
    const QRect control(Image1->mapToGlobal(QPoint(0, 0)), Image1->size());
    const QRect frame = window.isVisible() ? window.frameGeometry() : QRect();
    if (!frame.intersects(control))
        return QRect(QPoint(0, 0), Image1->size());
    const QRect left(control.topLeft(), QPoint(frame.left() - 1, control.bottom()));
    const QRect right(QPoint(frame.right() + 1, control.top()), control.bottomRight());
    const QRect wider = left.width() >= right.width() ? left : right;
    return wider.translated(-control.topLeft());
}

void TForm1::RouteButtonClick()
{
    openRouteForm();
}

void TForm1::Image1RoutePoint(QPoint at, bool routeEnd)
{
    std::optional<QPoint> mapPoint;
    if (m_mapView->showsPiece())
        mapPoint = at + m_mapView->presentedOrigin();
    else if (m_mapView->hasMap())
        mapPoint = wholeMapPointAt(at, Image1->size(), m_mapView->mapSize());
    if (!mapPoint)
        return;
    openRouteForm();
    if (m_routeForm) {
        const QScopedValueRollback picking(m_pickingRoutePoint, true);
        m_routeForm->pickPoint(routeEnd ? TRouteForm::To : TRouteForm::From, *mapPoint);
    }
}
