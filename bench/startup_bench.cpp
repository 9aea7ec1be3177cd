// Start-up time and peak memory, measured from outside: each program is
// started in an application folder (the bench copy of it, and the same with a
// phone directory of a million records), after warm-up runs, and its wall time
// and the peak resident size reported by wait4 are kept. The programs take
// turns in every round, so that each round holds one start of each under the
// same load.
#include "bench/BenchTable.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct StartRun {
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

StartRun startOnce(const std::string& dir, const std::string& path)
{
    StartRun run;
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return run;
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // A start that hangs (a message box waiting for a click) must not stall the
    // whole report: after half a minute the child is killed and the run fails.
    pid_t done = 0;
    while ((done = wait4(pid, &status, WNOHANG, &usage)) == 0) {
        if (std::chrono::steady_clock::now() - begin > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            done = wait4(pid, &status, 0, &usage);
            break;
        }
        usleep(200);
    }
    if (done != pid)
        return run;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    run.peakMb = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

struct Program {
    std::string name;
    std::string dir;
    std::string path;
};

// The bench application folder again, every file a link to the one there but
// the phone directory, which is the generated million.
std::string millionFolder()
{
    const QString source = QStringLiteral(TALV_BENCH_APP_DIR);
    const QString target = source + QStringLiteral("-million");
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    for (const QFileInfo& file : QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString link = target + QLatin1Char('/') + file.fileName();
        QFile::link(file.fileName() == QLatin1String("prdata.db") ? QStringLiteral(TALV_BENCH_MILLION_DIRECTORY)
                                                                  : file.absoluteFilePath(),
                    link);
    }
    return target.toStdString();
}

} // namespace

void registerStartupRows()
{
    BenchTable& t = BenchTable::instance();
    t.addRow({"Start-up to first idle vs minimal Qt main window", "StartNavigator", "StartMinimalWindow", 2.0, 0});
    t.addRow({"Start-up, directory of 1M vs of 3,000 records", "StartNavigatorMillion", "StartNavigator", 2.0, 0});
    BenchRow rss{"Peak RSS of the start-up (3,000 records)", "StartNavigatorRss", "", 0, 100};
    rss.unit = "MB";
    t.addRow(rss);
    BenchRow millionRss{"Peak RSS of the start-up (1M records)", "StartNavigatorMillionRss", "", 0, 150};
    millionRss.unit = "MB";
    t.addRow(millionRss);
}

void measureStartup(int rounds)
{
    const std::string app = TALV_BENCH_APP_DIR;
    const std::vector<Program> programs = {
        {"StartMinimalWindow", app, app + "/talv_start_baseline"},
        {"StartNavigator", app, app + "/talv_start_harness"},
        {"StartNavigatorMillion", millionFolder(), app + "/talv_start_harness"},
    };
    constexpr int kStartsPerRound = 3;
    for (const Program& p : programs) {
        for (int i = 0; i < 2; ++i)
            startOnce(p.dir, p.path);
    }
    BenchTable& t = BenchTable::instance();
    for (int round = 1; round <= rounds; ++round) {
        std::vector<std::vector<double>> times(programs.size());
        std::vector<std::vector<double>> peaks(programs.size());
        for (int start = 0; start < kStartsPerRound; ++start) {
            for (std::size_t i = 0; i < programs.size(); ++i) {
                const StartRun run = startOnce(programs[i].dir, programs[i].path);
                if (!run.ok) {
                    std::fprintf(stderr, "bench: %s did not start cleanly\n", programs[i].name.c_str());
                    continue;
                }
                times[i].push_back(run.ms);
                peaks[i].push_back(run.peakMb);
            }
        }
        for (std::size_t i = 0; i < programs.size(); ++i) {
            if (times[i].empty())
                continue;
            t.record(programs[i].name, median(times[i]));
            t.record(programs[i].name + "Rss", median(peaks[i]));
            std::fprintf(stderr, "bench: %-40s round %d %8.1f ms, peak %.1f MB\n", programs[i].name.c_str(), round,
                         median(times[i]), median(peaks[i]));
        }
    }
}
