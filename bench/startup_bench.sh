#!/usr/bin/env bash
# Start-up benchmark of the window: the program and its two floors -- an empty Qt window of the
# same size, and that window showing one Chinese label in the handbook face -- each started in
# turn to its first paint under Xvfb; medians and the program's ratios to each floor printed.
# Usage: bench/startup_bench.sh [build folder, default build] [runs, default 21] [programs...]
# Programs given after the runs are measured instead (the first against the others), paths
# relative to the build folder: bench/start_steps.sh uses this.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
shift $(($# < 2 ? $# : 2))
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(shell/kestrun shell/kestrun_empty_window shell/kestrun_label_window)
build=$(cd "$build" && pwd)
for binary in bench/startup_bench bench/libfirst_paint_probe.so "${programs[@]}"; do
  [ -e "$build/$binary" ] || { echo "missing $build/$binary: configure with -DKESTRUN_BENCH=ON and build" >&2; exit 1; }
done

# shellcheck source=bench/own_display.sh
source bench/own_display.sh

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
"$build/bench/startup_bench" "$build/bench/libfirst_paint_probe.so" "$runs" \
  "${programs[@]/#/$build/}"
