#pragma once

#include "app/LayoutScale.h"
#include "app/StartupSequence.h"
#include "base/TownSearch.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTableView;
class QToolButton;
class MapControl;
class SearchBox;
struct SearchHit;
enum class SearchChoice;
class MapPointNames;
class MapView;
class PlanControl;
class StreetFinder;
class StreetListBox;
struct NavigatorTables;
class TAboutBox;
class TForm2;
class TForm3;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm12;
class TForm14;
class TForm15;
class TRouteForm;

// The windows the main window opens or asks, each created after it at start-up
// and handed to it once they all exist.
struct MainWindowPeers {
    TForm2& form2;        // the directory search
    TForm7& form7;        // adding a record
    TForm9& form9;        // changing a record
    TForm5& form5;        // the landmark photos
    TForm6& form6;        // the sponsor window shown at exit
    TForm8& form8;        // the city codes
    TForm12& form12;      // the print set-up
    TForm14& form14;      // the enterprises
    TAboutBox& aboutBox;  // "Справка"
};

// The main window: the tool bar, the map area with its rulers, the overview
// plan, the street finder and the phone directory grid. Its creation runs the
// program's start-up sequence (FormCreate). The window's parts are implemented
// in files of their own: TForm1.cpp (shell and map view), TForm1Streets.cpp
// (street finder), TForm1Directory.cpp (phone directory), TForm1Extras.cpp
// (About window and banners), TForm1Search.cpp (the search box).
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The tables live longer than the window; it gives the route tables the
    // places of the directory, the landmarks and the enterprises.
    explicit TForm1(NavigatorTables& tables);
    ~TForm1() override;

    // The start-up sequence; errors of a step are shown and end the sequence.
    void FormCreate();
    // Lets the main window reach the windows created after it and wires them.
    void attachWindows(const MainWindowPeers& peers);

    const StartupSequence& startupSequence() const { return m_startup; }
    const LayoutScale& layoutScale() const { return m_scale; }
    const QString& appDir() const { return m_appDir; }
    TForm15* postalWindow() const { return m_form15.get(); }
    bool splashAlive() const { return m_splash != nullptr; }
    int bannerIndex() const { return m_bannerIndex; }
    MapView& mapView() { return *m_mapView; }
    MapControl& mapControl() { return *Image1; }
    StreetFinder* streetFinder() { return m_streets.get(); }
    // The map's tool tips and double clicks; null before the street labels step.
    MapPointNames* mapNames() const { return m_mapNames; }

    // Refreshes the full-scale view after a window that covered it has gone.
    void RepaintViewport();
    // Turns a street's labels red and moves the full-scale view to it.
    void GoToStreet(const QString& name);
    // Arms the one-shot refresh that follows a print preview.
    void armTimer2() { Timer2.start(); }

    // As in every window: the controls and their handlers public, under the
    // names the window gives them; the window's own state private.

    // --- Shell -------------------------------------------------------------
    void N8Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();

    // --- Map view and overview plan ----------------------------------------
    void Image1MouseDown(Qt::MouseButton button, QPoint at);
    void Image1MouseMove(QPoint at);
    void Image1MouseUp(Qt::MouseButton button, QPoint at);
    void Image2MouseDown(Qt::MouseButton button, QPoint at);
    void Image2MouseMove(QPoint at);
    void Image2MouseUp(Qt::MouseButton button, QPoint at);
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void Timer2Timer();

    MapControl* Image1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    PlanControl* Image2 = nullptr;
    QTimer Timer2;

    // --- Street finder (TForm1Streets.cpp) ------------------------------------
    void Edit1Change();
    void ListBox1Click();
    void ListBox1DblClick();
    void SpeedButton1Click();

    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    StreetListBox* ListBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    // --- Phone directory (TForm1Directory.cpp) ------------------------------
    // The sort items "Телефон", "Адрес", "Фамилия И.О.", "Коментарий".
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    // "Поиск" and the button "Поиск по таблице".
    void N6Click();
    void SpeedButton3Click();
    // "Изменить", "Добавить", "Удалить".
    void N9Click();
    void N10Click();
    void N11Click();
    // "Поиск на карте": the current record's address read by the one reader;
    // its street in red and its house marked at full scale, or a tool tip
    // at the button saying it was not found, the map as it was.
    void SpeedButton2Click();
    // A double click on a street: "Найти" for it and the records on it.
    void Image1DblClick(int street);
    // A grid row's double click does what "Поиск на карте" does for it.
    void DBGrid1DblClick(const QModelIndex& row);
    void Image1KeyDown(int key, Qt::KeyboardModifiers modifiers);

    QLabel* Label3 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // --- Routes (TForm1Route.cpp) --------------------------------------------
    // The tool bar's "Маршрут" (and Ctrl+R): the route window, over the map.
    void RouteButtonClick();
    // Ctrl+click and Shift+click on the map: the point as the route's start
    // or end, in the route window (opened for it).
    void Image1RoutePoint(QPoint at, bool routeEnd);
    TRouteForm* routeForm() const { return m_routeForm.get(); }

    // --- The search box (TForm1Search.cpp) ------------------------------------
    // What the search box and the route window's fields look in; each
    // search makes its sources when first asked, the box's on its own thread.
    void useSearchSources(TownSearch::Sources sources);
    // A result chosen in the search box: shown where the program shows such
    // a thing, or taken into the route window as its start or end.
    void SearchBoxChoose(const SearchHit& hit, SearchChoice choice);

    SearchBox* SearchBox1 = nullptr;

    // --- About window and banners (TForm1Extras.cpp) ------------------------
    void SpeedButton7Click();
    // The banner rotation; Timer1 is never started by the program.
    void Timer1Timer();
    void Image3Click();
    void Image4Click();
    void Image5Click();

    QTimer Timer1;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;

signals:
    // Emitted when the main window has really closed; the program then ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // --- Shell -------------------------------------------------------------
    void createControls();
    void createToolBar();
    void buildStartupSequence();
    void applyLayoutScale();
    // Runs a window that covers the map (a dialog, a question, the photos):
    // the focus goes back where it was and the full-scale view is presented
    // again after it, as after every such window.
    void overTheMap(const std::function<void()>& window);

    NavigatorTables& m_tables;
    StartupSequence m_startup;
    LayoutScale m_scale;
    QString m_appDir;
    bool m_closing = false;
    std::unique_ptr<TForm3> m_splash;
    std::unique_ptr<TForm15> m_form15;
    // The windows created after this one; they are there from the end of the
    // start-up on, when every handler can run.
    MainWindowPeers& peers() { return m_peers.value(); }
    std::optional<MainWindowPeers> m_peers;
    QWidget* m_toolBar = nullptr;

    // --- Map view and overview plan ----------------------------------------
    // The map control paints from the view and is made after it.
    std::unique_ptr<MapView> m_mapView;

    // --- Street finder (TForm1Streets.cpp) ------------------------------------
    void createStreetFinder();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The name of the list's selected item; fails like the list does without one.
    QString selectedStreetName() const;
    // What "Найти" shows: the street in red at full scale.
    void showStreetAtFullScale(const QString& name);

    std::unique_ptr<StreetFinder> m_streets;

    // --- Phone directory (TForm1Directory.cpp) ------------------------------
    void createDirectoryGrid();
    // Start-up: opens the phone directory and shows its count.
    void openPhoneDirectory();
    void showGridMenu(const QPoint& at);
    // A sort item: the search dialog's current texts, sorted by the field.
    void sortDirectory(int field);

    // DirectoryQuery with the store, the grid's model, the count and the sort
    // marks (directory/DirectoryView.h); a child of the window named "Query1".
    class DirectoryView* m_directory = nullptr;

    // --- Names under the mouse (TForm1MapNames.cpp) --------------------------
    // The start-up step after the street labels: the street lookup and the
    // map's tool tips.
    void createMapNames();
    void connectGridDoubleClick();
    // What "Поиск на карте" shows: an address read by the one reader, its
    // street in red and its house marked at full scale; false, the map as it
    // was, where it names nothing the town has.
    bool showAddressOnMap(const QString& address);

    MapPointNames* m_mapNames = nullptr;

    // --- Routes (TForm1Route.cpp) --------------------------------------------
    void createRouteButton();
    // The sources of the search box and of the route window's fields.
    void offerPlacesToRoutes();
    // The route window, made when first opened, after the tables it looks
    // names up in (read then: nothing of it slows the start-up).
    void openRouteForm();
    // The part of the map control a window leaves free, in the control's
    // pixels: where a route is shown so that the window does not hide it.
    QRect mapLeftFreeBy(const QWidget& window) const;

    std::unique_ptr<TRouteForm> m_routeForm;
    // While a point is picked on the map, the route it brings is drawn where
    // the map is: the view does not move under the person's next click.
    bool m_pickingRoutePoint = false;

    // --- The search box (TForm1Search.cpp) ------------------------------------
    void createSearchBox();
    void showStreetHit(const SearchHit& hit);
    void showHouseHit(const SearchHit& hit);
    void showPersonHit(const SearchHit& hit);
    void showOrganisationHit(const SearchHit& hit);
    void showLandmarkHit(const SearchHit& hit);
    void showPostalHit(const SearchHit& hit);
    void showDialCodeHit(const SearchHit& hit);

    // --- Keys and names for a screen reader (TForm1Keys.cpp) ----------------
    // Lets a screen reader meet this window as a window (before it is asked
    // about the window for the first time).
    static void giveWindowRole();
    void createKeys();
    void nameControls();
    // Ctrl+F: the focus into the search box.
    void focusSearchBox();
    // Ctrl+L: the focus into the street field.
    void focusStreetField();
    // The menu key and Shift+F10 on the grid: its pop-up menu at the current row.
    void showGridMenuFromKeys();
    // The control that had the focus when the print set-up was opened.
    QPointer<QWidget> m_focusBeforePrint;

    // --- About window and banners (TForm1Extras.cpp) ------------------------
    void createBanners();
    void putBannerPictures();

    int m_bannerIndex = 0;
};
