#!/usr/bin/env bash
# Renders the trophy of the halls of fame, assets/trophy1.jpg, from its drawing
# tools/trophy1.svg (made by tools/make_record_pictures.py), with Qt's SVG renderer as the
# program draws its pictures, then ImageMagick for the JPEG.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$root/tools/render_tool.sh"
build_render_tool "$work"
QT_QPA_PLATFORM=offscreen "$work/render_pictures" png "$work" 2 "$root/tools/trophy1.svg"
/usr/bin/convert "$work/trophy1.png" -background '#804000' -flatten -quality 90 \
    -sampling-factor 4:4:4 -strip "$root/assets/trophy1.jpg"
