#!/usr/bin/env bash
# What each start-up step gains: the program against builds of it that leave one step out
# (and against itself once more, to show the noise), in turn under Xvfb, to the first paint.
# A step earns its keep when leaving it out costs clearly more than the program differs from
# itself. Usage: bench/start_steps.sh [build folder, default build] [runs, default 41]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-41}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/shell/kestrun" "$work/kestrun_again"
variants=()
for variant in "$build"/bench/kestrun_without_*; do variants+=("bench/${variant##*/}"); done
# The copy lies outside the build folder: startup_bench.sh takes paths relative to it.
ln -s "$work/kestrun_again" "$build/bench/kestrun_again"
trap 'rm -f "$build/bench/kestrun_again"; rm -rf "$work"' EXIT
bench/startup_bench.sh "$build" "$runs" shell/kestrun bench/kestrun_again "${variants[@]}"
