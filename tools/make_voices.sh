#!/bin/bash
# Regenerates the built-in voices in assets/ from tools/voice_phrases.tsv:
# KERECT0-38.WAV (praise), WRNG0-38.WAV (encouragement), signin.wav and introwav.wav.
# Needs the Debian packages flite and sox. Not part of the build: run it by hand and commit
# the files it writes.
#
# Every file ends up mono, 22050 Hz, 16-bit PCM, with the silence around the speech trimmed
# and the same RMS level (-15 dBFS) with no peak above -1 dBFS, so that all voices sound
# equally loud.
# Praise and encouragement stay under 2 s (1.9 s with the short pads), the greetings under 4 s;
# a phrase that comes out longer is sped up without changing its pitch.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../assets" && pwd)
table="$here/voice_phrases.tsv"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

voice_limit=1.9
greeting_limit=3.9
# RMS level before the final -1 dB step that keeps every peak at or below -1 dBFS.
target_rms=-14

make_one() {
    local stem=$1 voice=$2 pitch=$3 stretch=$4 phrase=$5
    local raw="$work/$stem.raw.wav" clean="$work/$stem.clean.wav"
    local target="$assets/$stem.WAV"
    local limit=$voice_limit
    case $stem in
        signin|introwav) target="$assets/$stem.wav"; limit=$greeting_limit ;;
    esac

    local options=(-voice "$voice" --setf "duration_stretch=$stretch")
    if [[ $pitch != - ]]; then
        options+=(--setf "int_f0_target_mean=$pitch")
    fi
    flite "${options[@]}" -t "$phrase" -o "$raw"

    # Take away rumble below the voice and trim the silence (flite leaves a noise floor near
    # -50 dBFS around the words).
    sox -R "$raw" -c 1 -b 16 "$work/$stem.trim.wav" \
        highpass 70 \
        silence 1 0.02 -46d reverse silence 1 0.02 -46d reverse \
        rate -v 22050

    local length
    length=$(soxi -D "$work/$stem.trim.wav")
    if awk -v l="$length" -v m="$limit" 'BEGIN { exit !(l > m) }'; then
        local factor
        factor=$(awk -v l="$length" -v m="$limit" 'BEGIN { printf "%.3f", l / m }')
        echo "$stem: ${length} s, sped up by $factor" >&2
        sox -R "$work/$stem.trim.wav" "$work/$stem.fast.wav" tempo -s "$factor"
        mv "$work/$stem.fast.wav" "$work/$stem.trim.wav"
    fi

    # Equal loudness: bring every voice to the same RMS level. The female voice has much
    # lower peaks for the same loudness than the male ones, so a common peak level would make
    # it sound louder; the limiter catches the few peaks that the gain pushes past full scale.
    # The limiter takes a little off the loudest voices, so the level is measured again and
    # corrected twice more.
    local pass rms gain_db
    cp "$work/$stem.trim.wav" "$clean"
    for pass in 1 2 3; do
        rms=$(sox "$clean" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
        gain_db=$(awk -v r="$rms" -v t="$target_rms" 'BEGIN { printf "%.2f", t - r }')
        sox -R "$clean" "$work/$stem.level.wav" gain -l "$gain_db"
        mv "$work/$stem.level.wav" "$clean"
    done
    sox -R "$clean" "$work/$stem.level.wav" gain -1
    mv "$work/$stem.level.wav" "$clean"

    # Short fades keep the ends click-free; a few milliseconds of silence either side.
    sox -R "$clean" -e signed-integer "$target" fade t 0.01 -0 0.03 pad 0.02 0.04
    printf '%-9s %-4s %-4s %.2f s  %s\n' "$stem" "$voice" "$pitch" "$(soxi -D "$target")" "$phrase"
}

while IFS=$'\t' read -r stem voice pitch stretch phrase; do
    [[ -z $stem || $stem == \#* ]] && continue
    make_one "$stem" "$voice" "$pitch" "$stretch" "$phrase"
done < "$table"
