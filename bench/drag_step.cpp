// One step of a drag on the map as the window system gets it: the navigator
// started as its main starts it, on the real xcb platform (the benchmark runs
// it on a virtual X screen), "Увеличение" pressed, the left button held on the
// map; each step is a mouse move handed to the application as the window
// system hands it, up to the frame painted, flushed to the X server and the
// server's answer to a request sent after it (so that the server has taken the
// frame). The baseline is a bare QWidget of the Viewport's size beside the main
// window that paints one picture of the same size with QPainter::drawImage on
// every move. The two take turns, a round of steps each; every round's median
// step is printed as "<name> <ms>" on stdout.
#include "app/NavigatorApplication.h"
#include "app/NavigatorWindows.h"
#include "app/Startup.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Counts the paints of a widget, so that a step ends when its frame is there.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The least a widget can do to show a picture of the Viewport's size on a move.
class BareWidget : public QWidget {
public:
    BareWidget()
        : m_picture(798, 519, QImage::Format_RGB32)
    {
        m_picture.fill(qRgb(255, 128, 64));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(m_picture.size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), m_picture);
    }
    void mouseMoveEvent(QMouseEvent*) override { update(); }

private:
    QImage m_picture;
};

// A request the X server answers only after it has done everything before it.
void roundTrip()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A round of steps of a drag in the window: pressed at `at` (window
// coordinates), then moves around it, each to a new place.
double dragRound(QWindow* window, QPoint at, const PaintCounter& counter, int steps)
{
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < steps; ++i) {
        const QPoint offset((i % 7) * 9 - 27, (i % 5) * 7 - 14);
        const int before = counter.paints;
        clock.start();
        QTest::mouseMove(window, at + offset);
        while (counter.paints == before && clock.elapsed() < 2000)
            QCoreApplication::processEvents();
        roundTrip();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    NavigatorApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    app.installRussianTranslations();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "drag step: needs the xcb platform, not %s\n", qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    NavigatorWindows windows;
    if (startNavigator(app, windows) != StartOutcome::Running)
        return 1;
    TForm1& main = *windows.form1;
    main.move(0, 0);
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    auto* zoomIn = main.findChild<QToolButton*>(QStringLiteral("SpeedButton4"));
    auto* map = main.findChild<QWidget*>(QStringLiteral("Image1"));
    if (!zoomIn || !map)
        return 1;
    zoomIn->click();
    PaintCounter ours;
    map->installEventFilter(&ours);

    BareWidget bare;
    bare.move(main.frameGeometry().right() + 10, 0);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return 1;
    PaintCounter theirs;
    bare.installEventFilter(&theirs);
    QCoreApplication::processEvents();

    const QPoint onMap = map->mapTo(&main, map->rect().center());
    const QPoint onBare = bare.rect().center();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    constexpr int kSteps = 60;
    // A round of each first, unrecorded, so that both start warm.
    dragRound(main.windowHandle(), onMap, ours, kSteps);
    dragRound(bare.windowHandle(), onBare, theirs, kSteps);
    for (int round = 0; round < rounds; ++round) {
        std::printf("DragStep %.4f\n", dragRound(main.windowHandle(), onMap, ours, kSteps));
        std::printf("DragStepBare %.4f\n", dragRound(bare.windowHandle(), onBare, theirs, kSteps));
        std::fflush(stdout);
    }
    return 0;
}
