#pragma once

#include <cstdio>
#include <cstring>

// Prints the peak resident size of this process's own memory (VmHWM, in kB)
// on stdout as "peak-kb N", for the benchmark that started it. The peak that
// wait4 reports would also count the pages of the benchmark itself, which the
// child shares between fork and exec.
inline void printPeakMemory()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kb = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) {
            std::printf("peak-kb %ld\n", kb);
            break;
        }
    }
    std::fclose(status);
    std::fflush(stdout);
}
