#!/usr/bin/env bash
# Makes assets/kestrun.ico, the Windows program's window and tray icon, from the icon the Qt
# window draws (16, 32, 48 and 128 px with 32 bits per pixel), so both builds show one icon.
# Needs the Linux build (default build/) and imagemagick. Usage: tools/make-windows-icon.sh [build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target kestrun_render_icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/shell/kestrun_render_icons" "$work"
convert "$work"/16x16/apps/*.png "$work"/32x32/apps/*.png "$work"/48x48/apps/*.png \
  "$work"/128x128/apps/*.png -strip assets/kestrun.ico
echo "wrote assets/kestrun.ico"
