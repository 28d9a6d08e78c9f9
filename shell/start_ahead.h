// Work for the window's start done ahead, beside the application's own start-up (connecting to
// the display, loading its plug-ins), on a second processor where there is one.
//
// - The fonts' configuration: on Linux, Qt's first font reads fontconfig's files, some 6 ms of
//   the window's start-up on the machine measured when done in line.
// - The heap the window's controls need, mapped in one call: in a virtual machine a page fault
//   costs about 10 µs, mapping a page in a batch under 1 µs, and the start touches a few
//   hundred new pages of heap (and as many of the window's backing store: mapInAhead).
//
// Neither changes what the program does; where either is not available it is skipped.
#pragma once

#include <cstddef>
#include <thread>

namespace steel {

class StartAhead {
  public:
    // Grows the heap by heapBytes (on the calling thread, whose heap it is; none for 0), then
    // starts the thread that maps it and, with readFonts, reads the font configuration (in line
    // where no thread can be started).
    StartAhead(std::size_t heapBytes, bool readFonts);
    ~StartAhead();
    StartAhead(const StartAhead&) = delete;
    StartAhead& operator=(const StartAhead&) = delete;

    // Returns once the work is done; at once the second time. Call it before the first font
    // is used.
    void wait();

    // Maps the heap of the constructor in again, after a fork has write-protected its pages
    // (the parent's next write to each would fault, as to a new page).
    void mapHeapAgain() const;

  private:
    char* heapBegin_ = nullptr;
    std::size_t heapSize_ = 0;
    std::thread worker_;
};

// Faults the whole pages of [begin, begin + size) in as if written, without writing: what the
// first writes would fault in page by page (see above). Does nothing where the system cannot.
void mapInAhead(const void* begin, std::size_t size);

} // namespace steel
