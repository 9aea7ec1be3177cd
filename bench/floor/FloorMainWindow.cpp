/*
 * Builds the bare main window in the constructor, one create step per area, each placing controls
 * at fixed design rectangles through place and pictureButton; runStartup then does the start-up
 * work that needs no data. The order of the create steps matters: Qt stacks later siblings above
 * earlier ones and builds the default focus chain in creation order, and createKeys needs the grid
 * that createDirectoryGrid makes. applyLayoutScale, called from runStartup, moves the placed
 * controls and scales the font to suit the primary screen.
 */
#include "bench/floor/FloorMainWindow.h"

#include "app/ClickableLabel.h"
#include "app/FormLayout.h"
#include "app/LayoutScale.h"
#include "app/MainToolBar.h"
#include "app/SearchBox.h"
#include "app/StreetListBox.h"
#include "base/FormFont.h"
#include "bench/floor/FloorWindows.h"
#include "directory/DirectoryView.h"
#include "map/MapControl.h"
#include "map/MouseReportingControl.h"
#include "base/StreetLists.h"
#include "reference/TForm15.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>

using namespace FormLayout;

namespace {

// The route button joins the tool bar together with its picture: the floor
// has the button wherever the program has the picture.
const QString kRouteIcon = QStringLiteral(":/icons/routeplanning.svg");

} // namespace

FloorMainWindow::FloorMainWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тальвинск Навигатор 1.5"));
    setFont(formFont());
    resize(1024, 719);
    // These run in this order because createKeys attaches shortcuts to m_grid, which stays null
    // until createDirectoryGrid has run.
    createToolBar();
    createMapArea();
    createStreetFinder();
    createDirectoryGrid();
    createBanners();
    createKeys();
    // The timers are members, and making them children puts them in the window's object tree as
    // well; their intervals are 5 s and 50 ms.
    m_bannerTimer.setParent(this);
    m_refreshTimer.setParent(this);
    m_bannerTimer.setInterval(5000);
    m_refreshTimer.setInterval(50);
}

FloorMainWindow::~FloorMainWindow() = default;

void FloorMainWindow::createToolBar()
{
    MainToolBar::create(*this);
}

void FloorMainWindow::createMapArea()
{
    place(new QLabel(this), QStringLiteral("Image6"), QRect(20, 48, 805, 23));
    place(new QLabel(this), QStringLiteral("Image7"), QRect(0, 70, 23, 523));
    // The sunken frame starts one pixel left of and above the map control and ends on its right
    // edge (24+801 = 25+800 = 825).
    place(new QFrame(this), QStringLiteral("Bevel1"), QRect(24, 72, 801, 521))
        ->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(new MapControl(m_mapView, this), QStringLiteral("Image1"), QRect(25, 73, 800, 519));
    auto* plan = place(new QGroupBox(QStringLiteral("  П л а н  "), this), QStringLiteral("GroupBox1"),
                       QRect(832, 8, 185, 153));
    // This rectangle is in the plan group box's coordinates, not the window's.
    place(new MouseReportingControl(plan), QStringLiteral("Image2"), QRect(2, 15, 181, 136));
    // "Маршрут", right of the tool bar, made after the plan as the program makes it.
    if (QFile::exists(kRouteIcon))
        pictureButton(this, QStringLiteral("RouteButton"), QRect(425, 2, 45, 47), QStringLiteral("routeplanning"), 32,
                      QStringLiteral("Маршрут"));
    // The search box, its list and its menu: nothing is searched before the
    // box is first used, so the program's own box with no sources.
    place(new SearchBox(this), QStringLiteral("SearchBox"), QRect(478, 14, 346, 23));
}

void FloorMainWindow::createStreetFinder()
{
    auto* box = place(new QGroupBox(QStringLiteral("  У л и ц ы  "), this), QStringLiteral("GroupBox2"),
                      QRect(832, 168, 185, 441));
    m_streetList = place(new StreetListBox(box), QStringLiteral("ListBox1"), QRect(4, 48, 177, 353));
    auto* field = place(new QLineEdit(box), QStringLiteral("Edit1"), QRect(4, 16, 177, 21));
    // Tab goes from the list to the field above it, whatever their places on screen.
    setTabOrder(m_streetList, field);
    auto* find = place(new QToolButton(box), QStringLiteral("SpeedButton1"), QRect(8, 408, 169, 26));
    find->setText(QStringLiteral("Найти"));
    find->setAutoRaise(true);
    find->setEnabled(false);
}

void FloorMainWindow::createDirectoryGrid()
{
    auto* count = place(new QLabel(QStringLiteral("Выбрано "), this), QStringLiteral("Label3"), QRect(8, 600, 60, 13));
    m_grid = place(new QTableView(this), QStringLiteral("DBGrid1"), QRect(0, 616, 985, 97));
    m_gridMenu = new QMenu(this);
    QMenu* sortBy = m_gridMenu->addMenu(QStringLiteral("Сортировать по"));
    // The four sort actions are handed to DirectoryView, whose parent is the window; the array
    // follows the order of sortNames.
    std::array<QAction*, 4> sortItems{};
    const QString sortNames[] = {QStringLiteral("Телефон"), QStringLiteral("Адрес"), QStringLiteral("Фамилия И.О."),
                                 QStringLiteral("Коментарий")};
    for (std::size_t i = 0; i < sortItems.size(); ++i)
        sortItems[i] = sortBy->addAction(sortNames[i]);
    for (const char* item : {"Поиск", "Добавить", "Удалить", "Изменить"})
        m_gridMenu->addAction(QString::fromUtf8(item));
    m_gridMenu->addSeparator();
    m_gridMenu->addAction(QStringLiteral("Выход"));
    // The grid's model with no table under it: four empty columns.
    new DirectoryView(*m_grid, *count, sortItems, this);
    pictureButton(this, QStringLiteral("SpeedButton2"), QRect(988, 616, 33, 49), QStringLiteral("edit-find"), 22,
                  QStringLiteral("Поиск на карте"));
    pictureButton(this, QStringLiteral("SpeedButton3"), QRect(988, 669, 33, 49), QStringLiteral("view-filter"), 22,
                  QStringLiteral("Поиск по таблице"));
}

void FloorMainWindow::createBanners()
{
    // The three banners overlap in the top band, and the second starts 7 pixels above the window's
    // edge; each starts hidden, with its picture stretched to the label.
    const QRect places[] = {QRect(568, 1, 468, 49), QRect(584, -7, 468, 49), QRect(632, 0, 468, 49)};
    const char* names[] = {"Image3", "Image4", "Image5"};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        auto* banner = place(new ClickableLabel(this), QString::fromLatin1(names[i]), places[i]);
        banner->setScaledContents(true);
        banner->hide();
    }
}

void FloorMainWindow::createKeys()
{
    // The standard Find, Print and Help keys are bound to window actions with no handler
    // connected.
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Find), QKeySequence(QKeySequence::Print),
                                     QKeySequence(QKeySequence::HelpContents)}) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        addAction(action);
    }
    // Menu and Shift+F10 act only while the grid or one of its children has focus, and no slot is
    // given.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        new QShortcut(keys, m_grid, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // Tab leaves the grid instead of stepping through its cells.
    m_grid->setTabKeyNavigation(false);
}

void FloorMainWindow::runStartup()
{
    m_splash = std::make_unique<FloorSplash>();
    // repaint draws the splash at once, because the work that follows runs without going back to
    // the event loop.
    QApplication::processEvents();
    m_splash->show();
    m_splash->repaint();
    m_postal = std::make_unique<TForm15>();
    // Scaling comes before maximizing and filling the street list; the splash is destroyed only
    // after all of them.
    applyLayoutScale();
    setWindowState(windowState() | Qt::WindowMaximized);
    FillStreetList(*m_streetList);
    m_splash.reset();
}

void FloorMainWindow::applyLayoutScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const LayoutScale scale = layoutScaleFor(screen ? screen->size() : QSize());
    m_mapView.setScreenCase(scale.screen);
    if (scale.isIdentity())
        return;
    for (QWidget* control : findChildren<QWidget*>()) {
        // Only controls that carry the design-rectangle property are moved, and each from its
        // designed rectangle, so calling this again does not compound the scale.
        const QVariant designed = control->property(kDesignRect);
        if (designed.isValid())
            control->setGeometry(scaledRect(designed.toRect(), scale));
    }
    QFont scaledFont = font();
    // The window font's pixel size gets the same ratio, e.g. 12 px at 5/4 becomes 15 px.
    scaledFont.setPixelSize(mulDiv(font().pixelSize(), scale.multiplier, scale.divisor));
    setFont(scaledFont);
}
