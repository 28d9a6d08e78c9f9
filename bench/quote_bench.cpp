// The quote list at 10 000 rows: adding a piece and showing the new totals must stay far below
// a millisecond; saving and reading the whole list for comparison.
#include "quote/quote_file.h"
#include "quote/quote_list.h"
#include "quote/quote_store.h"
#include "quote/quote_texts.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using steel::quote::Piece;
using steel::quote::QuoteList;

constexpr std::size_t kRows = 10'000;

const Piece kPlate{"中厚板", "10×2200×12000", "12", "1", "2072.40", "3850.00"};

QuoteList listOfRows(std::size_t rows) {
    QuoteList list;
    for (std::size_t i = 0; i < rows; ++i) {
        list.add(kPlate);
    }
    return list;
}

// One press of 加入清单 on a list of 10 000 rows: the piece added and the totals' texts made;
// the row is deleted again (from the end, a constant cost) to keep the list at its size.
void addPieceAndShowTotals(benchmark::State& state) {
    QuoteList list = listOfRows(kRows);
    for (auto _ : state) {
        list.add(kPlate);
        benchmark::DoNotOptimize(steel::quote::totalTexts(list));
        list.remove(list.size() - 1);
    }
}
BENCHMARK(addPieceAndShowTotals)->Unit(benchmark::kMicrosecond);

void saveListText(benchmark::State& state) {
    const QuoteList list = listOfRows(kRows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(steel::quote::writeQuoteFile(list));
    }
}
BENCHMARK(saveListText)->Unit(benchmark::kMillisecond);

// The whole save as the window makes it after a change: the file written, flushed to the disk
// and renamed over the old one, in a folder of the temporary directory.
void saveListToDisk(benchmark::State& state) {
    const QuoteList list = listOfRows(static_cast<std::size_t>(state.range(0)));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("kestrun-bench-" + std::to_string(::getpid()));
    {
        steel::quote::QuoteStore store(folder);
        for (auto _ : state) {
            benchmark::DoNotOptimize(store.save(list));
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(saveListToDisk)->Arg(20)->Arg(kRows)->Unit(benchmark::kMillisecond);

void readListText(benchmark::State& state) {
    const std::string bytes = steel::quote::writeQuoteFile(listOfRows(kRows));
    for (auto _ : state) {
        benchmark::DoNotOptimize(steel::quote::readQuoteFile(bytes));
    }
}
BENCHMARK(readListText)->Unit(benchmark::kMillisecond);

void listAsCsv(benchmark::State& state) {
    const QuoteList list = listOfRows(kRows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(steel::quote::listAsCsv(list));
    }
}
BENCHMARK(listAsCsv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
