#!/bin/bash
# Measures how clearly the built-in praise and encouragement voices speak their phrases:
# each KERECT<n>.WAV and WRNG<n>.WAV of assets/ is transcribed by an offline speech
# recogniser (pocketsphinx with its US English model), and the words of the phrase
# (tools/voice_phrases.tsv) found in the transcript are counted. Prints one line per voice
# and the total, "words heard / words spoken".
#
# Needs the Debian packages pocketsphinx, pocketsphinx-en-us and sox (installed when missing
# and run as root). Not a test: run it by hand after changing the voices, and record the
# figure in docs/performance.md.
#   tools/measure_voices.sh [folder]     (default: assets/)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$here/../assets}
table="$here/voice_phrases.tsv"

for package in pocketsphinx pocketsphinx-en-us sox; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        if [[ $(id -u) -ne 0 ]]; then
            echo "Install first: sudo apt-get install -y pocketsphinx pocketsphinx-en-us sox" >&2
            exit 1
        fi
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq pocketsphinx pocketsphinx-en-us sox >/dev/null
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lower case words without punctuation; "that's" stays one word as the recogniser writes it.
words_of() {
    tr 'A-Z' 'a-z' <<<"$1" | tr -c "a-z'\n" ' ' | tr -s ' ' '\n' | sed '/^$/d'
}

total_spoken=0
total_heard=0
while IFS=$'\t' read -r stem phrase; do
    [[ -z $stem || $stem == \#* ]] && continue
    [[ $stem == KERECT* || $stem == WRNG* ]] || continue
    sox "$folder/$stem.WAV" -r 16000 -c 1 -b 16 "$work/$stem.wav"
    transcript=$(pocketsphinx_continuous -infile "$work/$stem.wav" -logfn /dev/null 2>/dev/null \
                 | tr '\n' ' ')
    heard_words=$(words_of "$transcript")
    spoken=0
    heard=0
    while read -r word; do
        spoken=$((spoken + 1))
        if grep -qx -- "$word" <<<"$heard_words"; then
            heard=$((heard + 1))
        fi
    done < <(words_of "$phrase")
    total_spoken=$((total_spoken + spoken))
    total_heard=$((total_heard + heard))
    printf '%-9s %d/%d  %-32s heard: %s\n' "$stem" "$heard" "$spoken" "$phrase" "$transcript"
done < "$table"
awk -v h="$total_heard" -v s="$total_spoken" \
    'BEGIN { printf "total: %d of %d words heard (%.2f)\n", h, s, h / s }'
