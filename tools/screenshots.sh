#!/usr/bin/env bash
# Starts the program under Xvfb with openbox and saves a PNG of every page, clicking the tabs
# as a user would (xdotool). Needs: xvfb openbox xdotool imagemagick (tools/deps.sh test).
# Usage: tools/screenshots.sh [program] [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-}
if [ -z "$program" ]; then
  for candidate in build-run/shell/kestrun build-shell/shell/kestrun build/shell/kestrun; do
    if [ -x "$candidate" ]; then program=$candidate; break; fi
  done
fi
[ -x "$program" ] || { echo "No program to start; build it first (tools/run.sh)." >&2; exit 1; }
out=${2:-/tmp/kestrun-screenshots}
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
"$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 10 xdotool search --sync --onlyvisible --name 'Kestrun' | head -1)
sleep 0.5

# The window's frame on the screen (title bar and border included): the client's parent.
frame=$(xwininfo -tree -id "$window" | awk '/Parent window id/ {print $4; exit}')
read -r left top width height < <(xwininfo -id "$frame" |
  awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
       /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
echo "frame at $left,$top size ${width}x$height"

shot() {
  sleep 0.4
  import -window root -crop "${width}x${height}+${left}+${top}" +repage "$out/$1.png"
  echo "$out/$1.png"
}
click() { # x y in the window's client area
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Tab centres in client coordinates. 选择夹1 has two rows of titles: the row holding the
# current tab lies next to the page (y 30), the other above it (y 9). The twelve titles from
# 板材 to C型钢 form one row; 辅助功能 and 关于 the other.
shot 01-板材-中厚板
click 17 127; shot 02-板材-花纹钢板
click 70 30;  shot 03-工字钢
click 120 30; shot 04-角钢-等边角钢
click 16 148; shot 05-角钢-不等边角钢
click 162 30; shot 06-槽钢
click 208 30; shot 07-H型钢-查表法
click 23 129; shot 08-H型钢-计算法
click 262 30; shot 09-矩形管
click 311 30; shot 10-圆管
click 368 30; shot 11-焊接钢管
click 425 30; shot 12-圆钢
click 467 30; shot 13-扁钢
click 510 30; shot 14-钢轨
click 556 30; shot 15-C型钢
click 152 9;  shot 16-辅助功能-磅差计算
click 17 162; shot 17-辅助功能-金额大写转换
click 443 30; shot 18-关于-Brisel网
click 17 141; shot 19-关于-销售技巧
click 17 202; shot 20-关于-开发者
click 17 263; shot 21-关于-使用帮助
