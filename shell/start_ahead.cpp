#include "start_ahead.h"

#ifdef KESTRUN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace steel {

namespace {

struct Span {
    char* begin = nullptr;
    std::size_t size = 0;
};

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

// A font's embedded-bitmap table is copied whole (about 400 KB) for every size the window
// uses. Blocks up to this size come from the heap and its freed space is used again; above it
// every block is a mapping of its own, all of whose pages fault anew.
constexpr int kLargestHeapBlock = 1 << 20;

// Grows the main heap so that at least `bytes` of untouched space lie on its top, where the
// next blocks will be carved from; returns the first `bytes` of it (whole pages), or nothing
// where the heap did not grow (another allocator, as under the address sanitizer).
Span growHeap(std::size_t bytes) {
    const auto size = static_cast<int>(bytes);
    auto* const before = static_cast<char*>(sbrk(0));
    mallopt(M_TOP_PAD, size);            // each growth takes this much more; trimming keeps it
    mallopt(M_MMAP_THRESHOLD, 2 * size); // so that the block below comes from the heap
    void* volatile block = std::malloc(bytes);
    // The block is carved from the start of the top space, which freeing it restores.
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (start == 0 || top <= reinterpret_cast<std::uintptr_t>(before)) {
        return {};
    }
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = start & ~(pageSize - 1);
    const std::uintptr_t to = std::min<std::uintptr_t>(start + bytes, top);
    return from < to ? Span{reinterpret_cast<char*>(from), static_cast<std::size_t>(to - from)}
                     : Span{};
}

// Safe while other threads use the pages: their contents stay as they are.
void mapIn(Span span) {
    if (span.size > 0) {
        madvise(span.begin, span.size, MADV_POPULATE_WRITE); // refused by kernels before 5.14
    }
}

Span wholePagesOf(const void* begin, std::size_t size) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(begin) & ~(pageSize - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(begin) + size;
    return {reinterpret_cast<char*>(from), static_cast<std::size_t>(to - from)};
}

#else

Span growHeap(std::size_t) {
    return {};
}
void mapIn(Span) {}
Span wholePagesOf(const void*, std::size_t) {
    return {};
}

#endif

void readFontConfiguration() {
#ifdef KESTRUN_HAVE_FONTCONFIG
    // FcInit makes the configuration every later fontconfig call (Qt's included) uses; it is
    // safe on any thread, and calling it again later costs nothing.
    FcInit();
#endif
}

} // namespace

StartAhead::StartAhead(std::size_t heapBytes, bool readFonts) {
    const Span heap = heapBytes > 0 ? growHeap(heapBytes) : Span{};
    heapBegin_ = heap.begin;
    heapSize_ = heap.size;
    const auto work = [heap, readFonts] {
        mapIn(heap);
        if (readFonts) {
            readFontConfiguration();
        }
    };
    try {
        worker_ = std::thread(work);
    } catch (const std::system_error&) {
        work(); // no thread to spare: the same work, in line
    }
}

void StartAhead::mapHeapAgain() const {
    mapIn(Span{heapBegin_, heapSize_});
}

void mapInAhead(const void* begin, std::size_t size) {
    if (begin != nullptr && size > 0) {
        mapIn(wholePagesOf(begin, size));
    }
}

StartAhead::~StartAhead() {
    wait();
}

void StartAhead::wait() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

} // namespace steel
