#!/usr/bin/env bash
# The window's benchmarks run once each with the fewest samples: they start, measure and print
# their figures. Skipped (77) where Xvfb is missing. Usage: bench/bench_smoke.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
command -v Xvfb >/dev/null || exit 77
build=$1
output=$(mktemp)
trap 'rm -f "$output"' EXIT
bench/startup_bench.sh "$build" 1 >"$output"
grep -q '^kestrun / kestrun_label_window: time' "$output"
bench/start_steps.sh "$build" 1 >"$output"
grep -q '^kestrun / kestrun_again: time' "$output"
bench/response_bench.sh "$build" 2 >"$output"
grep -q '^ against three edits, two written' "$output"
grep -q '^tab switch to a page seen before' "$output"
grep -q '^price keystroke, disk held' "$output"
grep -q '^query keystroke, section search' "$output"
grep -q "^ against the page's widgets, plain" "$output"
grep -q '^first visit clicked at the first paint, 2 fresh windows' "$output"
