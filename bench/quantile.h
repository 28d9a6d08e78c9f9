// The statistics the benchmarks print.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace steel::bench {

// The value below which `fraction` of the values lie, interpolated between neighbours; 0 for
// no values.
inline double quantile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const double at = fraction * double(values.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

} // namespace steel::bench
