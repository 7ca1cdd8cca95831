#!/usr/bin/env python3
"""Writes assets/sq_wave.def, the default voice descriptions that the wave list offers.

Each description suggests what to record in that slot: the phrase of the built-in voice of
the same slot (tools/voice_phrases.tsv), so that a parent's recordings take the place of
the built-in ones one for one. Praise slots 31-33 and encouragement slots 28-30 are the
grown-up voices.

Line layout: the correct description in double quotes, blanks up to the next 14-column
print zone (the smallest column 14 m + 1 after the column that follows the closing quote),
the incorrect description in double quotes, CR LF; Latin-1. Standard library only; not
part of the build: run it by hand and commit the file it writes.
"""

import pathlib

SLOTS = 39
ZONE = 14
ADULT_CORRECT = range(31, 34)
ADULT_INCORRECT = range(28, 31)


def read_phrases(table):
    phrases = {}
    for line in table.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        stem, phrase = line.split("\t")
        phrases[stem] = phrase
    return phrases


def description(phrase, adult):
    text = ("For adults, say: " if adult else "Say: ") + phrase
    if '"' in text or len(text) > 100:
        raise ValueError(f"cannot stand in a description: {text!r}")
    text.encode("latin-1")
    return text


def zoned_line(first, second):
    head = '"' + first + '"'
    after_quote = len(head) + 1  # the column just after the closing quote
    second_column = (after_quote - 1) // ZONE * ZONE + ZONE + 1
    return head + " " * (second_column - after_quote) + '"' + second + '"\r\n'


def main():
    tools = pathlib.Path(__file__).resolve().parent
    phrases = read_phrases(tools / "voice_phrases.tsv")
    lines = []
    for n in range(SLOTS):
        correct = description(phrases[f"KERECT{n}"], n in ADULT_CORRECT)
        incorrect = description(phrases[f"WRNG{n}"], n in ADULT_INCORRECT)
        lines.append(zoned_line(correct, incorrect))
    target = tools.parent / "assets" / "sq_wave.def"
    target.write_bytes("".join(lines).encode("latin-1"))
    print(f"{target.name}: {len(lines)} lines")


if __name__ == "__main__":
    main()
