/*
 * Defines, with C linkage, the X libraries' two put-image functions, so the program's own
 * definitions are bound in place of the libraries'. Each looks up the library's real function
 * once, through real(). It forwards every argument unchanged and calls steel::bench::onImagePut()
 * after the image is handed over. It then returns the library's cookie. Whichever probe is linked
 * with this file supplies onImagePut().
 */
#include "image_put_hooks.h"

#include <dlfcn.h>

#include <cstdint>

namespace {

// xcb_void_cookie_t: a struct of one unsigned int, returned the same way.
struct VoidCookie {
    unsigned int sequence;
};

// The X libraries come with Qt's platform plugin, loaded privately after the probe: their
// functions are found through the libraries themselves.
template <typename Function> Function real(const char* library, const char* name) {
    // RTLD_NOLOAD only returns a library that is already loaded, so the copy Qt's plugin loaded is
    // the one searched; only if none is loaded yet is it loaded here.
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        handle = dlopen(library, RTLD_NOW);
    }
    // The result is null when neither dlopen succeeds or the name is not found in the library.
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
    // A function-local static, so the lookup runs once, on the first call, and its initialisation
    // is thread-safe.
    static const Real original = real<Real>("libxcb-shm.so.0", "xcb_shm_put_image");
    const VoidCookie cookie =
        original(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
                 dstY, depth, format, sendEvent, segment, offset);
    // Called only after the real function returns, so the probe's time follows the request
    // reaching the library.
    steel::bench::onImagePut();
    return cookie;
}

VoidCookie xcb_put_image(void* c, std::uint8_t format, std::uint32_t drawable, std::uint32_t gc,
                         std::uint16_t width, std::uint16_t height, std::int16_t x, std::int16_t y,
                         std::uint8_t leftPad, std::uint8_t depth, std::uint32_t length,
                         const std::uint8_t* data) {
    using Real = VoidCookie (*)(void*, std::uint8_t, std::uint32_t, std::uint32_t, std::uint16_t,
                                std::uint16_t, std::int16_t, std::int16_t, std::uint8_t,
                                std::uint8_t, std::uint32_t, const std::uint8_t*);
    // The same one-time lookup, in the core library rather than its shared-memory extension.
    static const Real original = real<Real>("libxcb.so.1", "xcb_put_image");
    const VoidCookie cookie =
        original(c, format, drawable, gc, width, height, x, y, leftPad, depth, length, data);
    steel::bench::onImagePut();
    return cookie;
}

} // extern "C"
