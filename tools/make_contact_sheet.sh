#!/usr/bin/env bash
# Builds the render tool and draws docs/pictures-contact-sheet.png from the shipped pictures,
# rendered by Qt exactly as the program renders them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$root/tools/render_tool.sh"
build_render_tool "$work"
a="$root/assets"
p="$a/pictures"
files=("$p/title.svg")
for i in 1 2 3 4 5 6 7 8; do files+=("$a/mnugra$i.svg"); done
for n in skyquill signin_deco game0 game0_lit game1 game1_lit; do files+=("$p/$n.svg"); done
for i in 0 1 2 3 4 5 6; do files+=("$p/activity$i.svg"); done
for n in face_left face_right exit_icon exit2_icon print_icon focus_icon arrow_icon question_icon ear_icon; do
  files+=("$p/$n.svg")
done
for i in 0 1 2 3 4 5 6 7 8 9; do files+=("$p/digit$i.svg"); done
files+=("$p/name_plate.svg" "$p/flag_pointer.svg" "$root/tools/trophy1.svg")
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$work/render_pictures" sheet "$root/docs/pictures-contact-sheet.png" "${files[@]}"

# The activity window's pictures: the sky, the airplane, the equals sign, the small clock
# (shown on the dark blue of the clock frame in the program) and the 24 flags.
activity=("$p/sky.svg" "$p/airplane.svg" "$p/equal.svg" "$p/small_clock.svg")
for i in $(seq 0 23); do activity+=("$p/flag$i.svg"); done
QT_QPA_PLATFORM=offscreen "$work/render_pictures" sheet "$root/docs/pictures-activity-contact-sheet.png" "${activity[@]}"
