// Every image a Qt program under X11 puts on the X server -- the end of a paint, once its
// backing store is flushed -- seen by definitions of the X libraries' put-image functions in
// the program itself (linked with exported symbols), which then call the libraries' own.
#pragma once

#include <cstdint>

namespace steel::bench {

struct FlushRecord {
    std::uint64_t count = 0;
    std::int64_t lastNanoseconds = 0; // steady clock
};

// The flushes so far.
FlushRecord flushes();

} // namespace steel::bench
