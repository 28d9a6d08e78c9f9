// The work done ahead of the window's start maps pages in; it must never change a byte the
// program has written, before it or while it runs.
#include "start_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace steel {
namespace {

std::vector<unsigned char> pattern(std::size_t size, unsigned char seed) {
    std::vector<unsigned char> bytes(size);
    std::iota(bytes.begin(), bytes.end(), seed);
    return bytes;
}

TEST(StartAhead, MapsPagesInWithoutChangingWhatIsWritten) {
    const std::vector<unsigned char> before = pattern(300'000, 1);
    const std::vector<unsigned char> expectedBefore = before;

    StartAhead ahead(std::size_t{2} << 20, true);
    // Written while the thread maps the heap, in blocks the grown heap hands out.
    std::vector<std::vector<unsigned char>> during;
    for (unsigned char seed = 0; seed < 40; ++seed) {
        during.push_back(pattern(20'000, seed));
    }
    ahead.wait();
    ahead.mapHeapAgain();

    std::vector<unsigned char> buffer = pattern(1 << 20, 7);
    const std::vector<unsigned char> expectedBuffer = buffer;
    mapInAhead(buffer.data() + 1, buffer.size() - 2); // not page-aligned on either end
    mapInAhead(nullptr, 0);

    EXPECT_EQ(before, expectedBefore);
    for (unsigned char seed = 0; seed < 40; ++seed) {
        EXPECT_EQ(during[seed], pattern(20'000, seed)) << "block " << int(seed);
    }
    EXPECT_EQ(buffer, expectedBuffer);
}

} // namespace
} // namespace steel
