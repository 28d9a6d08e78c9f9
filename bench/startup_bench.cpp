// Start-up of the program against an empty Qt window of the same size: each started in turn,
// to its first paint on the X server, several times; prints the medians of the time from
// starting the process to its first paint and of the peak resident memory at that moment,
// and their ratios. Needs an X display (bench/startup_bench.sh starts Xvfb).
// Usage: startup_bench PROGRAM EMPTY_WINDOW PROBE_LIBRARY [RUNS]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    double megabytes;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the program with the paint probe loaded, waits for its first paint (10 s at most),
// then ends it.
std::optional<Sample> startToFirstPaint(const char* program, const char* probe) {
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const long long started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        setenv("FIRST_PAINT_FD", std::to_string(channel[1]).c_str(), 1);
        setenv("LD_PRELOAD", probe, 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(channel[1]);
    std::optional<Sample> sample;
    pollfd ready{channel[0], POLLIN, 0};
    char line[64] = {};
    if (child > 0 && poll(&ready, 1, 10000) == 1 && read(channel[0], line, sizeof line - 1) > 0) {
        long long painted = 0;
        long peakKib = 0;
        if (std::sscanf(line, "%lld %ld", &painted, &peakKib) == 2) {
            sample = Sample{(painted - started) / 1e6, peakKib / 1024.0};
        }
    }
    close(channel[0]);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return sample;
}

// The value below which `fraction` of the values lie, interpolated between neighbours.
double quantile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const double at = fraction * double(values.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

double median(const std::vector<double>& values) {
    return quantile(values, 0.5);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM EMPTY_WINDOW PROBE_LIBRARY [RUNS]\n", argv[0]);
        return 2;
    }
    const char* programs[2] = {argv[1], argv[2]};
    const int runs = argc > 4 ? std::clamp(std::atoi(argv[4]), 1, 1000) : 21;
    std::vector<double> times[2];
    std::vector<double> memories[2];
    for (int run = -1; run < runs; ++run) { // run -1 warms the file cache, uncounted
        for (int which = 0; which < 2; ++which) {
            const std::optional<Sample> sample = startToFirstPaint(programs[which], argv[3]);
            if (!sample) {
                std::fprintf(stderr, "%s never painted\n", programs[which]);
                return 1;
            }
            if (run >= 0) {
                times[which].push_back(sample->milliseconds);
                memories[which].push_back(sample->megabytes);
            }
        }
    }
    const double time[2] = {median(times[0]), median(times[1])};
    const double memory[2] = {median(memories[0]), median(memories[1])};
    std::printf("runs each:              %d, alternating\n", runs);
    const char* names[2] = {"program to first paint:", "empty window:          "};
    for (int which = 0; which < 2; ++which) {
        std::printf("%s %.1f ms (middle half %.1f-%.1f), peak %.1f MB\n", names[which], time[which],
                    quantile(times[which], 0.25), quantile(times[which], 0.75), memory[which]);
    }
    std::printf("time ratio:             %.2f (goal <= 1.5)\n", time[0] / time[1]);
    std::printf("memory:                 %+.1f MB over the empty window (goal <= +15)\n",
                memory[0] - memory[1]);
    return 0;
}
