// Loaded into a Qt program under X11 (LD_PRELOAD) by the start-up benchmark: the first image
// the program puts on the X server is its first paint. At that moment the probe writes the
// monotonic time in nanoseconds and the peak resident size in KiB to the descriptor named by
// FIRST_PAINT_FD, once. The program itself knows nothing of it. With FIRST_PAINT_EXIT set the
// program ends right there, so a profiler sees the start-up and nothing after it.
#include "image_put_hooks.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void reportOnce() {
    static bool reported = false;
    const char* fd = std::getenv("FIRST_PAINT_FD");
    if (reported || fd == nullptr) {
        return;
    }
    reported = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    char line[64];
    const int size = std::snprintf(line, sizeof line, "%lld %ld\n",
                                   static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                                   usage.ru_maxrss);
    if (size > 0 && write(std::atoi(fd), line, static_cast<std::size_t>(size)) < 0) {
        reported = true; // nothing more to do: the benchmark sees the program as never painted
    }
    if (std::getenv("FIRST_PAINT_EXIT") != nullptr) {
        _exit(0);
    }
}

} // namespace

void steel::bench::onImagePut() {
    reportOnce();
}
