// Loaded into a Qt program under X11 (LD_PRELOAD) by the start-up benchmark: the first image
// the program puts on the X server is its first paint. At that moment the probe writes the
// monotonic time in nanoseconds and the peak resident size in KiB to the descriptor named by
// FIRST_PAINT_FD, once. The program itself knows nothing of it. With FIRST_PAINT_EXIT set the
// program ends right there, so a profiler sees the start-up and nothing after it.
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// xcb_void_cookie_t: a struct of one unsigned int, returned the same way.
struct VoidCookie {
    unsigned int sequence;
};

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

// The X libraries come with Qt's platform plugin, loaded privately after the probe: their
// functions are found through the libraries themselves.
template <typename Function> Function real(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        handle = dlopen(library, RTLD_NOW);
    }
    return reinterpret_cast<Function>(handle != nullptr ? dlsym(handle, name) : nullptr);
}

} // namespace

extern "C" {

VoidCookie xcb_shm_put_image(void* c, std::uint32_t drawable, std::uint32_t gc,
                             std::uint16_t totalWidth, std::uint16_t totalHeight,
                             std::uint16_t srcX, std::uint16_t srcY, std::uint16_t srcWidth,
                             std::uint16_t srcHeight, std::int16_t dstX, std::int16_t dstY,
                             std::uint8_t depth, std::uint8_t format, std::uint8_t sendEvent,
                             std::uint32_t segment, std::uint32_t offset) {
    using Real = VoidCookie (*)(void*, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t,
                                std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                                std::int16_t, std::int16_t, std::uint8_t, std::uint8_t,
                                std::uint8_t, std::uint32_t, std::uint32_t);
    static const Real original = real<Real>("libxcb-shm.so.0", "xcb_shm_put_image");
    const VoidCookie cookie =
        original(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
                 dstY, depth, format, sendEvent, segment, offset);
    reportOnce();
    return cookie;
}

VoidCookie xcb_put_image(void* c, std::uint8_t format, std::uint32_t drawable, std::uint32_t gc,
                         std::uint16_t width, std::uint16_t height, std::int16_t x, std::int16_t y,
                         std::uint8_t leftPad, std::uint8_t depth, std::uint32_t length,
                         const std::uint8_t* data) {
    using Real = VoidCookie (*)(void*, std::uint8_t, std::uint32_t, std::uint32_t, std::uint16_t,
                                std::uint16_t, std::int16_t, std::int16_t, std::uint8_t,
                                std::uint8_t, std::uint32_t, const std::uint8_t*);
    static const Real original = real<Real>("libxcb.so.1", "xcb_put_image");
    const VoidCookie cookie =
        original(c, format, drawable, gc, width, height, x, y, leftPad, depth, length, data);
    reportOnce();
    return cookie;
}

} // extern "C"
