#include "flush_probe.h"
#include "image_put_hooks.h"

#include <atomic>
#include <chrono>

namespace steel::bench {

namespace {

// The probe has no owner to hold its record: the X libraries call it as plain functions.
std::atomic<std::uint64_t> flushCount{0};
std::atomic<std::int64_t> lastFlush{0};

void recordFlush() {
    lastFlush = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count();
    ++flushCount;
}

} // namespace

FlushRecord flushes() {
    return {flushCount.load(), lastFlush.load()};
}

void onImagePut() {
    recordFlush();
}

} // namespace steel::bench
