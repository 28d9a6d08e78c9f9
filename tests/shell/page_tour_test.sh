#!/usr/bin/env bash
# The page tour tools/screenshots.sh follows: a line for every page without tabs of its own,
# the start page first without a click, every later page reached by one click or more inside
# the window's client area.
#
# Usage: page_tour_test.sh TOUR_PROGRAM
set -euo pipefail

tour=${1:?usage: page_tour_test.sh TOUR_PROGRAM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=offscreen "$tour" >"$work/tour" 2>/dev/null
fail() { echo "FAIL: $*" >&2; cat "$work/tour" >&2; exit 1; }

[ "$(wc -l <"$work/tour")" -eq 23 ] || fail "not 23 pages"
[ "$(head -1 "$work/tour")" = "01-板材-中厚板" ] || fail "the tour does not start on the start page"
number=0
while read -r name clicks; do
  number=$((number + 1))
  [[ $name == "$(printf '%02d' "$number")-"* ]] || fail "page $number is named $name"
  if [ "$number" -gt 1 ] && [ -z "$clicks" ]; then fail "no click leads to $name"; fi
  for point in $clicks; do
    [[ $point =~ ^([0-9]+),([0-9]+)$ ]] || fail "$name: $point is no point"
    ((BASH_REMATCH[1] < 582 && BASH_REMATCH[2] < 408)) || fail "$name: $point is off the window"
  done
done <"$work/tour"
grep -qx '17-辅助功能-金额大写转换 [0-9]*,[0-9]*' "$work/tour" || fail "the amount page is not one click on"
echo PASS
