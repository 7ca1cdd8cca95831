#!/bin/bash
# Regenerates the built-in voices in assets/ from tools/voice_phrases.tsv:
# KERECT0-38.WAV (praise), WRNG0-38.WAV (encouragement), signin.wav and introwav.wav.
# Speech comes from festival with its HTS voice cmu_us_slt_arctic_hts, the clearest free
# voice found here (tools/measure_voices.sh; figures in docs/performance.md). Needs the
# Debian packages festival, festvox-us-slt-hts and sox. Not part of the build: run it by
# hand and commit the files it writes.
#
# Every file ends up mono, 22050 Hz, 16-bit PCM, with the same RMS level (-20 dBFS) and no
# peak above -1 dBFS, so that all voices sound equally loud (the level leaves room for the
# peaks of this voice, so the limiter hardly ever acts). The voice's own short pause
# before and after the words stays: without it the first and last sounds come out clipped
# and children (and the speech recogniser) miss words.
# Praise and encouragement stay under 2 s (1.9 s), the greetings under 4 s; a phrase that
# comes out longer first loses part of its pauses, then is sped up without changing its pitch.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../assets" && pwd)
table="$here/voice_phrases.tsv"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

voice_limit=1.9
greeting_limit=3.9
# RMS level before the final -1 dB step that keeps every peak at or below -1 dBFS.
target_rms=-19

make_one() {
    local stem=$1 phrase=$2
    local raw="$work/$stem.raw.wav" clean="$work/$stem.clean.wav"
    local target="$assets/$stem.WAV"
    local limit=$voice_limit
    case $stem in
        signin|introwav) target="$assets/$stem.wav"; limit=$greeting_limit ;;
    esac

    printf '%s\n' "$phrase" > "$work/$stem.txt"
    text2wave -eval '(voice_cmu_us_slt_arctic_hts)' "$work/$stem.txt" -o "$raw" 2>/dev/null

    # Take away rumble below the voice; one channel at the program's rate.
    sox -R "$raw" -c 1 -b 16 "$work/$stem.mono.wav" highpass 70 rate -v 22050

    local length
    length=$(soxi -D "$work/$stem.mono.wav")
    # Too long: first shorten the pauses before and after the words, keeping 0.08 s of each.
    if awk -v l="$length" -v m="$limit" 'BEGIN { exit !(l > m) }'; then
        local lead trail cut_lead cut_trail
        sox "$work/$stem.mono.wav" "$work/$stem.t1.wav" silence 1 0.01 -50d
        sox "$work/$stem.mono.wav" "$work/$stem.t2.wav" reverse silence 1 0.01 -50d reverse
        lead=$(awk -v a="$length" -v b="$(soxi -D "$work/$stem.t1.wav")" 'BEGIN { print a - b }')
        trail=$(awk -v a="$length" -v b="$(soxi -D "$work/$stem.t2.wav")" 'BEGIN { print a - b }')
        read -r cut_lead cut_trail < <(awk -v l="$length" -v m="$limit" -v a="$lead" -v b="$trail" '
            BEGIN {
                need = l - m; ca = a - 0.08; cb = b - 0.08
                if (ca < 0) ca = 0
                if (cb < 0) cb = 0
                if (ca + cb > need) { f = need / (ca + cb); ca *= f; cb *= f }
                printf "%.3f %.3f\n", ca, cb
            }')
        sox "$work/$stem.mono.wav" "$work/$stem.cut.wav" trim "$cut_lead" "-$cut_trail"
        mv "$work/$stem.cut.wav" "$work/$stem.mono.wav"
        length=$(soxi -D "$work/$stem.mono.wav")
    fi
    if awk -v l="$length" -v m="$limit" 'BEGIN { exit !(l > m) }'; then
        local factor
        factor=$(awk -v l="$length" -v m="$limit" 'BEGIN { printf "%.3f", l / m }')
        echo "$stem: ${length} s, sped up by $factor" >&2
        sox -R "$work/$stem.mono.wav" "$work/$stem.fast.wav" tempo -s "$factor"
        mv "$work/$stem.fast.wav" "$work/$stem.mono.wav"
    fi

    # Equal loudness: bring every voice to the same RMS level; the limiter catches the few
    # peaks that the gain pushes past full scale. It takes a little off the loudest voices,
    # so the level is measured again and corrected twice more.
    local pass rms gain_db
    cp "$work/$stem.mono.wav" "$clean"
    for pass in 1 2 3; do
        rms=$(sox "$clean" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
        gain_db=$(awk -v r="$rms" -v t="$target_rms" 'BEGIN { printf "%.2f", t - r }')
        sox -R "$clean" "$work/$stem.level.wav" gain -l "$gain_db"
        mv "$work/$stem.level.wav" "$clean"
    done
    sox -R "$clean" "$work/$stem.level.wav" gain -1
    mv "$work/$stem.level.wav" "$clean"

    # Short fades keep the ends click-free.
    sox -R "$clean" -e signed-integer "$target" fade t 0.01 -0 0.03
    printf '%-9s %.2f s  %s\n' "$stem" "$(soxi -D "$target")" "$phrase"
}

while IFS=$'\t' read -r stem phrase; do
    [[ -z $stem || $stem == \#* ]] && continue
    make_one "$stem" "$phrase"
done < "$table"
