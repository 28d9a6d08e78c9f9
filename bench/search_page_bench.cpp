// The work of the 型钢查询 page for one keystroke, without a window: the query's rows as the
// results list shows them, and the chosen row's properties and drawing.
#include "pages/row_table.h"
#include "pages/section_figure.h"
#include "pages/section_search_page.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void queryRows(benchmark::State& state, const std::string& query) {
    steel::sectionCatalogue(); // made once, when the page is first shown
    for (auto _ : state) {
        const auto found = steel::searchSections(query);
        benchmark::DoNotOptimize(steel::resultRows(found));
    }
}
BENCHMARK_CAPTURE(queryRows, nominal_name, std::string("HN400×200"));
BENCHMARK_CAPTURE(queryRows, one_row, std::string("∠10/6.3×8"));
BENCHMARK_CAPTURE(queryRows, nothing_found, std::string("I99z"));
BENCHMARK_CAPTURE(queryRows, blank_every_current_row, std::string(""));

void chosenRowDetails(benchmark::State& state) {
    const auto found = steel::searchSections("HN400×200");
    const auto& report = found.front(); // a current row: the handbook's come last
    for (auto _ : state) {
        benchmark::DoNotOptimize(steel::propertyRows(report));
        benchmark::DoNotOptimize(
            steel::sectionFigure(report.standardRow->family, report.standardRow->dimensions));
    }
}
BENCHMARK(chosenRowDetails);

} // namespace

BENCHMARK_MAIN();
