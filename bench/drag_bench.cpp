// The drag step as the window system gets it: talv_drag_step runs on a virtual
// X screen (Xvfb) started here for it, in the bench copy of the application
// folder, and prints the median step of each round for ours and the baseline.
#include "bench/BenchTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace {

// A display number no X server uses yet.
int freeDisplay()
{
    for (int n = 77; n < 200; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return n;
    }
    return -1;
}

} // namespace

void registerDragRows()
{
    BenchTable::instance().addRow(
        {"One drag step under xcb (Xvfb) vs a bare QWidget", "DragStep", "DragStepBare", 1.5, 0});
}

void measureDragStep(int rounds)
{
    const int display = freeDisplay();
    if (display < 0) {
        std::fprintf(stderr, "bench: no free X display for the drag step\n");
        return;
    }
    QProcess server;
    // Wide enough for the main window and the bare widget side by side.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1900x800x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
        QThread::msleep(50);
    if (!server.waitForStarted() || !QFile::exists(socket)) {
        std::fprintf(stderr, "bench: Xvfb did not start\n");
        return;
    }
    QProcess step;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    step.setProcessEnvironment(env);
    step.setWorkingDirectory(QStringLiteral(TALV_BENCH_APP_DIR));
    step.start(QStringLiteral(TALV_BENCH_APP_DIR "/talv_drag_step"), {QString::number(rounds)});
    if (!step.waitForFinished(300000) || step.exitCode() != 0)
        std::fprintf(stderr, "bench: the drag step failed: %s\n", step.readAllStandardError().constData());
    BenchTable& t = BenchTable::instance();
    for (const QByteArray& line : step.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2) {
            t.record(fields[0].toStdString(), fields[1].toDouble());
            std::fprintf(stderr, "bench: %-40s %10.3f ms\n", fields[0].constData(), fields[1].toDouble());
        }
    }
    server.terminate();
    server.waitForFinished(5000);
}
