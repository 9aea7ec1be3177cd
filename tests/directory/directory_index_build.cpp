// Builds the search index of the directory given, telling its progress on
// its standard output, one "percent N" a line; at half way it says "halfway"
// and waits there, inside the build, to be killed.
#include "directory/DirectoryIndex.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: directory_index_build PRDATA.db\n");
        return 2;
    }
    DirectoryIndex index(QString::fromLocal8Bit(argv[1]), [](int percent) {
        std::printf("percent %d\n", percent);
        if (percent >= 50) {
            std::printf("halfway\n");
            std::fflush(stdout);
            QThread::sleep(60);
        }
        std::fflush(stdout);
        return true;
    });
    index.refresh();
    std::printf("built\n");
    return 0;
}
