#!/usr/bin/env bash
# Response benchmark of the window under Xvfb: keystrokes, row clicks and tab switches against
# plain Qt widgets, and the first visit of every page in fresh windows (bench/response_bench.cpp).
# Usage: bench/response_bench.sh [build folder, default build] [samples, default 41]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
samples=${2:-41}
[ -e "$build/bench/response_bench" ] || { echo "missing $build/bench/response_bench: configure with -DKESTRUN_BENCH=ON and build" >&2; exit 1; }

work=$(mktemp -d)
cleanup() { [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

echo "$(nproc) cores"
"$build/bench/response_bench" "$samples"
