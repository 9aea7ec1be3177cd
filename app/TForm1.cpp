/*
 * Builds the navigator's main window: the map with its rulers and bevel, the plan, the toolbar and
 * the other controls. It also builds a named start-up sequence, which FormCreate runs, that loads
 * the map, street labels, markers and phone directory. Mouse and key events of the map and plan
 * are passed on to the MapView this window owns. Windows opened over the map go through
 * overTheMap, which holds a FocusReturn across the window and then presents the view again.
 * attachWindows supplies the peer windows after construction, so handlers that use peers() depend
 * on it having run.
 */
#include "app/TForm1.h"

#include "app/NavigatorTables.h"
#include "base/EmbeddedBitmap.h"
#include "base/FormFont.h"
#include "base/AppPaths.h"
#include "app/FocusReturn.h"
#include "app/MainToolBar.h"
#include "app/FormLayout.h"
#include "app/TAboutBox.h"
#include "app/TForm6.h"
#include "app/StreetListBox.h"
#include "app/TForm3.h"
#include "base/ErrorBox.h"
#include "base/HandlerBoundary.h"
#include "map/LandmarkMarkers.h"
#include "map/LandmarkPhotos.h"
#include "map/MapControl.h"
#include "map/MapView.h"
#include "map/PlanControl.h"
#include "base/StreetLists.h"
#include "map/StreetFinder.h"
#include "route/TRouteForm.h"
#include "map/TForm12.h"
#include "map/TForm5.h"
#include "reference/TForm14.h"
#include "reference/TForm15.h"
#include "reference/TForm8.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>

using namespace FormLayout;

TForm1::TForm1(NavigatorTables& tables) : m_tables(tables)
{
    giveWindowRole();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тальвинск Навигатор 1.5"));
    setFont(formFont());
    resize(1024, 719);
    createControls();
    buildStartupSequence();
    // Offered again by the start-up step that sets m_appDir, once the folder is known.
    offerPlacesToRoutes();
}

TForm1::~TForm1()
{
    // The sources offered to the routes are made by this window, with its
    // application folder.
    m_tables.routes.setSearchSources({});
}

void TForm1::createControls()
{
    createToolBar();

    auto* ruler = place(new QLabel(this), QStringLiteral("Image6"), QRect(20, 48, 805, 23));
    ruler->setPixmap(QPixmap::fromImage(embeddedBitmap(QStringLiteral(":/map/ruler-h.bmp"))));
    ruler->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ruler = place(new QLabel(this), QStringLiteral("Image7"), QRect(0, 70, 23, 523));
    ruler->setPixmap(QPixmap::fromImage(embeddedBitmap(QStringLiteral(":/map/ruler-v.bmp"))));
    ruler->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* bevel = place(new QFrame(this), QStringLiteral("Bevel1"), QRect(24, 72, 801, 521));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Made before Image1, which is given a reference to it. The map and plan controls and the
    // start-up steps all share this one view.
    m_mapView = std::make_unique<MapView>();
    Image1 = place(new MapControl(*m_mapView, this), QStringLiteral("Image1"), QRect(25, 73, 800, 519));
    connect(Image1, &MapControl::mousePressed, this, handler(this, &TForm1::Image1MouseDown));
    connect(Image1, &MapControl::mouseMoved, this, handler(this, &TForm1::Image1MouseMove));
    connect(Image1, &MapControl::mouseReleased, this, handler(this, &TForm1::Image1MouseUp));
    connect(Image1, &MapControl::keyPressed, this, handler(this, &TForm1::Image1KeyDown));

    GroupBox1 = place(new QGroupBox(QStringLiteral("  П л а н  "), this), QStringLiteral("GroupBox1"),
                        QRect(832, 8, 185, 153));
    Image2 = place(new PlanControl(GroupBox1), QStringLiteral("Image2"), QRect(2, 15, 181, 136));
    connect(Image2, &PlanControl::mousePressed, this, handler(this, &TForm1::Image2MouseDown));
    connect(Image2, &PlanControl::mouseMoved, this, handler(this, &TForm1::Image2MouseMove));
    connect(Image2, &PlanControl::mouseReleased, this, handler(this, &TForm1::Image2MouseUp));

    createRouteButton();
    createSearchBox();
    createStreetFinder();
    createDirectoryGrid();
    connectGridDoubleClick();
    createBanners();
    createKeys();
    nameControls();

    // The timers are children of the window so that they can be found by name.
    Timer1.setParent(this);
    Timer2.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(5000);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    // Timer2 fires once per arming: Timer2Timer stops it at once. It is armed through armTimer2
    // when the print preview closes, so the view is presented again 50 ms later.
    Timer2.setInterval(50);
    connect(&Timer2, &QTimer::timeout, this, handler(this, &TForm1::Timer2Timer));
}

void TForm1::createToolBar()
{
    // Both zoomOut and wholeMap lead to ShowWholeMap.
    const MainToolBar tools = MainToolBar::create(*this);
    m_toolBar = tools.bar;
    connect(tools.zoomIn, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton4Click));
    connect(tools.zoomOut, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton5Click));
    connect(tools.wholeMap, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton6Click));
    connect(tools.cityCodes, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton8Click));
    connect(tools.enterprises, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton10Click));
    connect(tools.postal, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton11Click));
    connect(tools.print, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton9Click));
    connect(tools.help, &QToolButton::clicked, this, handler(this, &TForm1::SpeedButton7Click));
}

void TForm1::buildStartupSequence()
{
    m_startup.add(QStringLiteral("splash window"), [this] {
        m_splash = std::make_unique<TForm3>();
        // Pending events are handled before the splash is shown. repaint then draws it at once
        // rather than when the loop next runs.
        QApplication::processEvents();
        m_splash->show();
        m_splash->repaint();
    });
    m_startup.add(QStringLiteral("postal index window"), [this] { m_form15 = std::make_unique<TForm15>(); });
    m_startup.add(QStringLiteral("application folder"), [this] {
        m_appDir = currentAppDir();
        // The search's tables are those of this folder.
        offerPlacesToRoutes();
    });
    m_startup.add(QStringLiteral("layout scale"), [this] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen, layoutScaleFor is given an empty size.
        m_scale = layoutScaleFor(screen ? screen->size() : QSize());
        // Scaled before the window is maximized and the map is loaded, so later steps see the
        // scaled geometry and font.
        applyLayoutScale();
        m_mapView->setScreenCase(m_scale.screen);
    });
    m_startup.add(QStringLiteral("maximized"), [this] { setWindowState(windowState() | Qt::WindowMaximized); });
    m_startup.add(QStringLiteral("view origin"), [this] { m_mapView->setViewOrigin(MapView::kStartOrigin); });
    m_startup.add(QStringLiteral("map image"), [this] { m_mapView->loadMap(); });
    // The whole-map picture is made from the bare map, before labels and markers.
    m_startup.add(QStringLiteral("whole map"), [this] { m_mapView->ShowWholeMap(); });
    m_startup.add(QStringLiteral("street labels"), [this] {
        // Needs the view and the map loaded by the earlier steps; the street list and highlight
        // steps below use m_streets.
        m_streets = std::make_unique<StreetFinder>(*m_mapView, m_tables.town.catalogue(), StreetLabelTable::load());
        // Drawn when the map is first needed, as start-up shows only the bare
        // map's picture; the drawing cannot fail.
        m_mapView->drawWhenNeeded(
            [labels = m_streets->labels()](MapBitmap& map) { DrawAllStreetLabels(map, labels); });
    });
    m_startup.add(QStringLiteral("names under the mouse"), [this] { createMapNames(); });
    // ListBox1 comes from createControls, which the constructor ran before this sequence.
    m_startup.add(QStringLiteral("street list"), [this] { FillStreetList(*ListBox1); });
    m_startup.add(QStringLiteral("highlighted street"), [this] { m_streets->setHighlightedStreet(0); });
    m_startup.add(QStringLiteral("landmark markers"), [this] {
        // The sheet is read now, and its errors shown now; the markers are
        // drawn when the map is first needed, after the labels.
        const MarkerDrawing markers(MarkerTable::load(), appFilePath(m_appDir, QStringLiteral("dtdn2.sd")));
        // markers is captured by value, so the drawing step keeps its own copy after this local
        // has gone.
        m_mapView->drawWhenNeeded([markers](MapBitmap& map) { markers.draw(map); });
        // Runs after the drawing step is registered, so that step is in place whatever this check
        // reports.
        markers.requireEveryMarker();
    });
    m_startup.add(QStringLiteral("phone directory"), [this] { openPhoneDirectory(); });
    // Dropped only after the phone directory step, so the splash stays up through every loading
    // step.
    m_startup.add(QStringLiteral("splash destroyed"), [this] { m_splash.reset(); });
    m_startup.add(QStringLiteral("banner index"), [this] { m_bannerIndex = 1; });
}

void TForm1::FormCreate()
{
    // Each message the sequence reports is shown in an error box.
    m_startup.run([this](const QString& message) { showErrorBox(message); });
}

void TForm1::applyLayoutScale()
{
    // A scale of one leaves the designed geometry and font as they are.
    if (m_scale.isIdentity())
        return;
    // Only controls that carry a designed rectangle are moved, and from that rectangle, not from
    // their current geometry, so scaling never compounds.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QVariant designed = control->property(FormLayout::kDesignRect);
        if (designed.isValid())
            control->setGeometry(scaledRect(designed.toRect(), m_scale));
    }
    QFont scaledFont = font();
    // A 12-pixel font at a scale of 5/4 becomes 15 pixels.
    scaledFont.setPixelSize(mulDiv(font().pixelSize(), m_scale.multiplier, m_scale.divisor));
    setFont(scaledFont);
}

void TForm1::attachWindows(const MainWindowPeers& windows)
{
    // A second call replaces the stored set of peers.
    m_peers.emplace(windows);
    windows.form12.attachMap(*m_mapView);
    // Re-presents the map after the print preview has covered it; see Timer2.
    connect(&windows.form12, &TForm12::previewClosed, this, handler(this, &TForm1::armTimer2));
    // The print set-up closes after its preview or by itself; the focus comes back.
    connect(&windows.form12, &QDialog::finished, this, [this] { FocusReturn::giveBack(m_focusBeforePrint); });
}

void TForm1::SpeedButton8Click()
{
    overTheMap([this] { peers().form8.showFromToolbar(); });
}

void TForm1::SpeedButton9Click()
{
    TForm12& printSetup = peers().form12;
    // Recorded only while the print set-up is hidden, so a second click while it is open keeps the
    // focus to give back.
    if (!printSetup.isVisible())
        m_focusBeforePrint = focusWidget();
    printSetup.show();
    printSetup.raise();
    printSetup.activateWindow();
}

void TForm1::SpeedButton10Click()
{
    overTheMap([this] { peers().form14.showFromToolbar(); });
}

void TForm1::SpeedButton11Click()
{
    // m_form15 is made by a start-up step, so nothing opens if that step has not made it.
    overTheMap([this] {
        if (m_form15)
            m_form15->showFromToolbar();
    });
}

void TForm1::overTheMap(const std::function<void()>& window)
{
    // The guard lives through both the window and RepaintViewport.
    const FocusReturn focus(*this);
    window();
    RepaintViewport();
}

void TForm1::N8Click()
{
    close();
}

void TForm1::Image1MouseDown(Qt::MouseButton button, QPoint at)
{
    m_mapView->mapMouseDown(button, at);
}

void TForm1::Image1MouseMove(QPoint at)
{
    m_mapView->mapMouseMove(at);
}

void TForm1::Image1MouseUp(Qt::MouseButton button, QPoint at)
{
    m_mapView->mapMouseUp(button, at);
    // A right click in the full-scale view opens the photos of the landmarks
    // under it, then the view is presented again.
    if (button != Qt::RightButton || !m_mapView->detailMode())
        return;
    // at is in the control's coordinates; adding the view origin gives map coordinates. A click at
    // (100, 50) with origin (2000, 1500) looks at (2100, 1550).
    overTheMap([&] {
        openLandmarksAt(peers().form5, m_appDir, m_tables.town.landmarks(), at + m_mapView->viewOrigin());
    });
}

void TForm1::Image2MouseDown(Qt::MouseButton button, QPoint at)
{
    m_mapView->planMouseDown(button, at);
}

void TForm1::Image2MouseMove(QPoint at)
{
    m_mapView->planMouseMove(at);
}

void TForm1::Image2MouseUp(Qt::MouseButton, QPoint)
{
    m_mapView->planMouseUp();
}

void TForm1::SpeedButton4Click()
{
    m_mapView->ZoomIn();
}

// Zooming out shows the whole map, as the whole-map button does.
void TForm1::SpeedButton5Click()
{
    m_mapView->ShowWholeMap();
}

void TForm1::SpeedButton6Click()
{
    m_mapView->ShowWholeMap();
}

void TForm1::RepaintViewport()
{
    // After a window that covered the map area: in detail mode the window is
    // repainted at once and the view presented again; otherwise nothing.
    if (!m_mapView->detailMode())
        return;
    repaint();
    m_mapView->PresentViewport();
}

void TForm1::Timer2Timer()
{
    Timer2.stop();
    // Only the full-scale view is presented again; otherwise the tick just disarms the timer.
    if (m_mapView->detailMode())
        m_mapView->PresentViewport();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A later close event is accepted at once, so the sponsor window is shown only once.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    // Nothing may present the map while the sponsor window is up.
    Timer1.stop();
    Timer2.stop();
    // The close is always granted: an error of the sponsor window is shown
    // and the program still ends.
    if (m_peers)
        runHandler([this] { peers().form6.showModalMaximized(); });
    // The map is freed only now that the window really closes.
    m_mapView->releaseMap();
    event->accept();
    // Startup connects this, queued, to quitting the application, so the event loop ends after
    // this close completes.
    emit closed();
}
