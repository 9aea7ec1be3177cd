// Start-up time and peak memory, measured from outside: each program is
// started in an application folder (the bench copy of it, and the same with a
// phone directory of a million records), after warm-up runs, and its wall time
// and the peak resident size it reports of itself are kept. The programs take
// turns in every round, so that each round holds one start of each under the
// same load.
#include "bench/BenchTable.h"

#include <spawn.h>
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
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct StartRun {
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

// Started with posix_spawn, which copies nothing of the benchmark's own
// memory, so that neither the start nor the peak carries it.
StartRun startOnce(const std::string& dir, const std::string& path)
{
    StartRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            environment.emplace_back(*e);
    }
    environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    int status = 0;
    // A start that hangs (a message box waiting for a click) must not stall the
    // whole report: after half a minute the child is killed and the run fails.
    pid_t done = 0;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() - begin > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            done = waitpid(pid, &status, 0);
            break;
        }
        usleep(200);
    }
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    std::string printed;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, std::size_t(n));
    close(out[0]);
    if (done != pid)
        return run;
    const std::size_t at = printed.find("peak-kb ");
    if (at != std::string::npos)
        run.peakMb = std::atof(printed.c_str() + at + 8) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos;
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
    BenchRow floor{"Start-up to first idle vs the same windows with no data", "StartNavigator", "StartFloor", 1.5, 0};
    floor.note = "baseline: the navigator's windows and controls in its order, of its classes where they need no data, "
                 "the tool bar's icons, street names and postal tree; no map, labels, markers, pictures or tables";
    t.addRow(floor);
    t.addRow({"Start-up, directory of 1M vs of 3,000 records", "StartNavigatorMillion", "StartNavigator", 2.0, 0});
    BenchRow rss{"Peak RSS of the start-up (baseline: minimal window)", "StartNavigatorRss", "StartMinimalWindowRss",
                 0, 100};
    rss.unit = "MB";
    t.addRow(rss);
    BenchRow millionRss{"Peak RSS of the start-up, 1M records (baseline: 3,000)", "StartNavigatorMillionRss",
                        "StartNavigatorRss", 0, 150};
    millionRss.unit = "MB";
    t.addRow(millionRss);
}

void measureStartup(int rounds)
{
    const std::string app = TALV_BENCH_APP_DIR;
    const std::vector<Program> programs = {
        {"StartMinimalWindow", app, app + "/talv_start_baseline"},
        {"StartFloor", app, app + "/talv_start_floor"},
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
