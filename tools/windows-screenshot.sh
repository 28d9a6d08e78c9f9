#!/usr/bin/env bash
# Starts the native Windows program under Wine on Xvfb with openbox and saves PNGs of its
# window: the start page, then the I-beam page with its table.
# Needs: tools/windows.sh first, and xvfb openbox xdotool imagemagick (tools/deps.sh test).
# Usage: tools/windows-screenshot.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."

program=build-windows/win32/kestrun.exe
[ -f "$program" ] || { echo "No $program; build it first (tools/windows.sh)." >&2; exit 1; }
out=${1:-/tmp/kestrun-windows-screenshots}
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -screen 0 1600x900x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
tools/wine-run.sh "$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Kestrun' | head -1)
sleep 2

# The client area as Wine placed it, with a margin for the frame and title bar openbox draws.
shoot() {
  local x y w h
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "x=" $NF}
    /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  import -window root -crop "$((w + 8))x$((h + 34))+$((x - 4))+$((y - 30))" +repage "$out/$1.png"
}

shoot start
# The tab "工字钢", second in the lower header row of 选择夹1.
xdotool mousemove --window "$window" 125 29 click 1
sleep 1
shoot i_beam
echo "Saved $out/start.png and $out/i_beam.png"
