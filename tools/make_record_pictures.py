#!/usr/bin/env python3
"""Draws the pictures of the halls of fame: the brass name plate that carries a row, the
golden frame put over the flag last clicked, and the trophy.

It draws with the shapes and palette of tools/make_pictures.py so the halls match the rest
of the program. Run it from anywhere:

    python3 tools/make_record_pictures.py

It writes assets/pictures/name_plate.svg and flag_pointer.svg (built into the program) and
tools/trophy1.svg, the drawing of the trophy. The trophy is a picture file of the program
folder, assets/trophy1.jpg; tools/make_trophy.sh renders it from the drawing.
"""

from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_pictures import (  # noqa: E402
    INK, PICTURES, WHITE, Defs, circle, document, ellipse, path, polygon, rect, sparkle,
    star_points, write)

TOOLS = Path(__file__).resolve().parent
HALL_GROUND = "#804000"   # the hall of fame window's back colour
GOLD = ("#FFF3B0", "#FFD54A", "#E0A526", "#A8701A")   # lightest to darkest


def name_plate():
    """280 x 68: a brass plate with bevelled edges and four screws. The rows are written on
    it in near-black type, so its middle stays light."""
    w, h = 280, 68
    d = Defs("np")
    face = d.linear([(0, GOLD[0]), (0.45, "#FFE27A"), (1, GOLD[2])])
    rim = d.linear([(0, GOLD[1]), (1, GOLD[3])])
    screw = d.radial([(0, WHITE), (0.5, "#E8E8E8"), (1, "#9A9A9A")], cx=0.35, cy=0.3, r=0.75)
    body = [
        rect(1.5, 1.5, w - 3, h - 3, rim, INK, 3, rx=10),
        rect(7, 7, w - 14, h - 14, face, "#8A5A10", 1.5, rx=6),
        # a soft shine across the top, and a darker line under the bottom bevel
        rect(12, 9.5, w - 24, 10, WHITE, None, rx=5, extra='fill-opacity="0.35"'),
        path(f"M12,{h - 9} L{w - 12},{h - 9}", stroke="#8A5A10", sw=1, extra='stroke-opacity="0.4"'),
    ]
    for cx, cy in ((14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)):
        body.append(circle(cx, cy, 4.2, screw, "#5A3A08", 1.2))
        body.append(path(f"M{cx - 2.6},{cy + 1.2} L{cx + 2.6},{cy - 1.2}", stroke="#5A3A08", sw=1.2))
    write(PICTURES, "name_plate.svg",
          document(w, h, w, h, "Hall of fame: a brass name plate", d, body))


def flag_pointer():
    """80 x 80 for a flag of 64 x 64 in its middle: a golden frame with twinkles at its
    corners and nothing in the middle, so the flag shows through."""
    d = Defs("fp")
    gold = d.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])], 0, 0, 1, 1)
    body = [
        rect(4, 4, 72, 72, "none", INK, 9, rx=10),
        rect(4, 4, 72, 72, "none", gold, 6, rx=10),
        rect(4, 4, 72, 72, "none", WHITE, 1.4, rx=10, extra='stroke-opacity="0.6"'),
    ]
    for cx, cy in ((6, 6), (74, 6), (6, 74), (74, 74)):
        body.append(polygon(star_points(cx, cy, 8.5, 3.6), "#FFF07A", INK, 1.6))
    write(PICTURES, "flag_pointer.svg",
          document(40, 40, 80, 80, "Hall of fame: the frame over the chosen flag", d, body))


def trophy():
    """240 x 270: a golden cup with two handles and a star on a wooden stand with a name
    plaque, lit from above on the hall's brown, which its edges fade into."""
    w, h = 240, 270
    d = Defs("tr")
    glow = d.radial([(0, "#D89A4A"), (0.35, "#A65E14"), (0.7, HALL_GROUND), (1, HALL_GROUND)],
                    cx=0.5, cy=0.45, r=0.6)
    cup = d.linear([(0, GOLD[2]), (0.25, GOLD[0]), (0.55, GOLD[1]), (1, GOLD[3])], 0, 0, 1, 0)
    inside = d.vertical("#B8801E", "#E9B640")
    stem = d.linear([(0, GOLD[2]), (0.4, GOLD[0]), (1, GOLD[3])], 0, 0, 1, 0)
    wood = d.linear([(0, "#8B4A1C"), (0.5, "#B8692E"), (1, "#6A3410")], 0, 0, 1, 0)
    plaque = d.vertical(GOLD[0], GOLD[2])
    body = [
        rect(0, 0, w, h, glow, None),
        # handles behind the bowl
        path("M62,62 C22,58 20,118 78,124", stroke=INK, sw=15),
        path("M62,62 C22,58 20,118 78,124", stroke=GOLD[1], sw=9),
        path("M178,62 C218,58 220,118 162,124", stroke=INK, sw=15),
        path("M178,62 C218,58 220,118 162,124", stroke=GOLD[1], sw=9),
        # the bowl and its rim
        path("M56,50 L184,50 C184,112 160,146 120,150 C80,146 56,112 56,50 Z", fill=cup, stroke=INK, sw=4),
        ellipse(120, 50, 64, 11, inside, INK, 4),
        path("M74,66 C74,104 88,128 104,138", stroke=WHITE, sw=6, extra='stroke-opacity="0.55"'),
        polygon(star_points(120, 96, 22, 9.5), "#FFF07A", INK, 3),
        # stem, knot and foot
        path("M110,150 L130,150 L126,182 L114,182 Z", fill=stem, stroke=INK, sw=4),
        ellipse(120, 168, 17, 6.5, stem, INK, 3.5),
        path("M88,196 C92,184 148,184 152,196 Z", fill=stem, stroke=INK, sw=4),
        # the wooden stand with its plaque
        rect(70, 196, 100, 50, wood, INK, 4, rx=5),
        rect(60, 240, 120, 16, wood, INK, 4, rx=4),
        rect(88, 208, 64, 24, plaque, "#6A4508", 2, rx=3),
        path("M98,216 L142,216 M104,224 L136,224", stroke="#8A5A10", sw=2.4),
        # twinkles
        sparkle(78, 40, 11), sparkle(172, 30, 8), sparkle(190, 140, 7, opacity=0.85),
        sparkle(46, 130, 6, opacity=0.8),
    ]
    (TOOLS / "trophy1.svg").write_text(
        document(w, h, w, h, "Hall of fame: the trophy", d, body), encoding="utf-8")


def main():
    name_plate()
    flag_pointer()
    trophy()


if __name__ == "__main__":
    main()
