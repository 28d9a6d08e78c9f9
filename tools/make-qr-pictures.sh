#!/usr/bin/env bash
# Makes the two QR pictures of the information pages from the maker's (fictional) addresses.
# Needs qrencode and imagemagick: apt-get install qrencode imagemagick
set -euo pipefail
cd "$(dirname "$0")/../assets"

follow_address="https://www.brisel.example/follow"
contact_address="https://www.brisel.example/contact/odrin"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The public-account code fills its 344 x 344 picture; the picture box shows it shrunk.
qrencode -l M -s 8 -m 4 -o "$work/follow.png" "$follow_address"
convert "$work/follow.png" -filter point -resize 344x344! -strip qr-follow.png

# The contact picture is 520 x 525 and shown tiled in a 104 x 104 box, which shows only its
# top-left part: the code itself sits in that corner, on a white field.
qrencode -l M -s 3 -m 2 -o "$work/contact.png" "$contact_address"
convert "$work/contact.png" -filter point -resize 104x104! "$work/contact-104.png"
convert -size 520x525 xc:white "$work/contact-104.png" -geometry +0+0 -composite -strip \
  qr-contact.png
