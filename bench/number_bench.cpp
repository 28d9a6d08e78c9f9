// The number layer against the C library, on the same inputs in one run: reading field texts
// (textToNumber against strtod) and writing results (formatNumber(x, 3) against
// snprintf("%.3f")), plus the amount in capitals and a length expression alone.
#include "number/amount_capitals.h"
#include "number/expression.h"
#include "number/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Texts as salespeople type them: dimensions, lengths, weights, prices.
constexpr std::array<const char*, 12> kFieldTexts = {
    "7.85",  "12",    "1234.567",  "0.001",  "250",    "3.14159265358979",
    "-42.5", "6.000", "100000.25", "11.261", "48.733", "2.5e3"};

// Results as the pages compute them: weights per metre, totals, areas.
constexpr std::array<double, 12> kResults = {281.525,   7.614,  1234.5678, 0.0005,
                                             12345.678, 48.733, 298.77749, 2.675,
                                             0.0,       -1.25,  4873.3,    99999.9995};

constexpr std::array<double, 6> kAmounts = {1234.5, 0.55, 101000, 1234567890123.45, 256.025, -5};

void readWithTextToNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kFieldTexts) {
            benchmark::DoNotOptimize(steel::textToNumber(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}
BENCHMARK(readWithTextToNumber);

void readWithStrtod(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kFieldTexts) {
            benchmark::DoNotOptimize(std::strtod(text, nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}
BENCHMARK(readWithStrtod);

void writeWithFormatNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kResults) {
            benchmark::DoNotOptimize(steel::formatNumber(value, 3));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kResults.size()));
}
BENCHMARK(writeWithFormatNumber);

// Into a std::string, as formatNumber returns one, so both sides pay for the result text.
void writeWithSnprintf(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kResults) {
            char buffer[64];
            const int length = std::snprintf(buffer, sizeof buffer, "%.3f", value);
            benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(length)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kResults.size()));
}
BENCHMARK(writeWithSnprintf);

void writeAmountInCapitals(benchmark::State& state) {
    for (auto _ : state) {
        for (double amount : kAmounts) {
            benchmark::DoNotOptimize(steel::amountToCapitals(amount));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kAmounts.size()));
}
BENCHMARK(writeAmountInCapitals);

void evaluateLengthExpression(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(steel::evaluateExpression("(1+2)*3.5/7"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(evaluateLengthExpression);

} // namespace

BENCHMARK_MAIN();
