#!/usr/bin/env bash
# Start-up benchmark of the native window under Wine: the program and an empty Win32 window of
# the same size, each started in turn until its window is shown (polled on the display), with
# the resident memory of the program's process once shown. Medians printed, in milliseconds.
# The program measured is the one shipped (build-windows/package/, without debugging
# information, which Wine would otherwise read into memory). Needs tools/windows.sh first. Usage: tools/windows-startup.sh [runs, default 9]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
program=build-windows/package/kestrun.exe # as shipped: without debugging information
empty=build-windows/win32/kestrun_empty_window.exe
for file in "$program" "$empty"; do
  [ -f "$file" ] || { echo "missing $file: run tools/windows.sh first" >&2; exit 1; }
done

if [ -z "${KESTRUN_ON_DISPLAY:-}" ]; then
  KESTRUN_ON_DISPLAY=1 exec tools/wine-gui-run.sh "$PWD/tools/windows-startup.sh" "$runs"
fi
export WINEPREFIX=$KESTRUN_WINEPREFIX
"$KESTRUN_WINESERVER" -p # kept running between runs: each run measures the program, not the server
tools/wine-run.sh "$empty" &   # the first run of a prefix sets up its desktop; not measured
sleep 3
kill $! 2>/dev/null || true
wait 2>/dev/null || true

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Starts a program, waits until a window with the title is shown; prints "milliseconds rss_kb".
measure() {
  local exe=$1 title=$2 start shown pid rss
  start=$(now_ms)
  tools/wine-run.sh "$exe" &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.01; done
  shown=$(now_ms)
  sleep 0.5
  rss=$(ps -o rss= -C "$(basename "$exe")" 2>/dev/null | head -1 | tr -d ' ')
  kill "$pid" 2>/dev/null || true
  "$KESTRUN_WINESERVER" -k 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  "$KESTRUN_WINESERVER" -p
  echo "$((shown - start)) ${rss:-0}"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

: >"$KESTRUN_WINEPREFIX.program" && : >"$KESTRUN_WINEPREFIX.empty"
for _ in $(seq "$runs"); do
  measure "$empty" '^empty$' >>"$KESTRUN_WINEPREFIX.empty"
  measure "$program" 'Kestrun2019' >>"$KESTRUN_WINEPREFIX.program"
done
empty_ms=$(cut -d' ' -f1 "$KESTRUN_WINEPREFIX.empty" | median)
program_ms=$(cut -d' ' -f1 "$KESTRUN_WINEPREFIX.program" | median)
program_rss=$(cut -d' ' -f2 "$KESTRUN_WINEPREFIX.program" | median)
empty_rss=$(cut -d' ' -f2 "$KESTRUN_WINEPREFIX.empty" | median)
echo "empty Win32 window: ${empty_ms} ms to shown, ${empty_rss} KB resident"
echo "kestrun.exe:        ${program_ms} ms to shown, ${program_rss} KB resident"
echo "kestrun.exe size:   $(stat -c %s "$program") bytes"
