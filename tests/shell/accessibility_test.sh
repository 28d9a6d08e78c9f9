#!/usr/bin/env bash
# The window read through AT-SPI as a screen reader reads it (screen_reader.py), on an X server
# and a D-Bus session bus of its own; no window manager is needed.
#
# Usage: accessibility_test.sh PROGRAM
# Exits 77 (skipped) when a tool of the session is missing.
set -euo pipefail

program=${1:?usage: accessibility_test.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which holds pyatspi

export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_system_libraries.supp"
for tool in Xvfb dbus-run-session "$python"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/data" # the quote list of this run only
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS

# The session bus starts the accessibility bus and its registry on demand, and they end with it.
dbus-run-session -- "$python" "$here/screen_reader.py" "$program"
