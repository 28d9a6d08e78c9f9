#!/usr/bin/env bash
# Makes assets/windows-pictures/<picture id>.bmp, the pictures of the native Windows window:
# the section drawings and the calculator as the Qt window draws them, and the two QR codes of
# the maker's pages (one bit per pixel), as bitmaps the cross build puts into the program; the
# drawings as 32-bit bitmaps with alpha.
# Needs the Linux build (default build/), pkg-config and imagemagick.
# Usage: tools/make-windows-pictures.sh [build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target kestrun_shell
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046 # pkg-config's flags are words
g++ -std=c++20 -fPIC -O1 -I. -Ishell $(pkg-config --cflags Qt6Gui) \
  tools/windows-pictures/render_pictures.cpp -o "$work/render_pictures" \
  "$build/shell/libkestrun_shell.a" "$build/pages/libkestrun_pages.a" \
  "$build/sections/libkestrun_sections.a" "$build/number/libkestrun_number.a" \
  $(pkg-config --libs Qt6Gui)
"$work/render_pictures" "$work"
cp assets/qr-follow.png "$work/qr_follow.png"
cp assets/qr-contact.png "$work/qr_contact.png"

out=assets/windows-pictures
rm -rf "$out"
mkdir -p "$out"
for png in "$work"/*.png; do
  name=$(basename "$png" .png)
  case "$name" in
    qr_*) # black on white: one bit per pixel keeps the large codes small
      convert "$png" -monochrome -type bilevel -strip "BMP3:$out/$name.bmp" ;;
    *) convert "$png" -background none -alpha on -define bmp:format=bmp4 -strip "BMP:$out/$name.bmp" ;;
  esac
done
ls "$out"
