#!/usr/bin/env python3
"""Draws the pictures of the activity window that are not flags: the sky the airplane
flies over, the airplane itself, the equals sign of the question row and the small
alarm clock of the countdown clock. The flags come from tools/make_flags.py.

It draws with the shapes and palette of tools/make_pictures.py so the activity window
matches the main window. Run it from anywhere:

    python3 tools/make_activity_pictures.py

It writes assets/pictures/sky.svg, airplane.svg, equal.svg and small_clock.svg.
"""

from pathlib import Path
import math
import sys

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_pictures import (  # noqa: E402
    INK, ORANGE, PICTURES, RED, WHITE, YELLOW, Defs, circle, document, ellipse, fmt, group,
    outlined_union, path, rect, rr, sun, union, write)


# ----------------------------------------------------------------------------------------
# The sky: 9375 x 2250 twips, 625 x 150 pixels. The airplane enters at the top left and
# glides down to the middle of the right edge; twelve flags 32 pixels high stand on the
# ground along the bottom with their country names just above them. So the picture keeps
# its few details to the top right and the bottom, in soft colours, and leaves the way
# clear.
# ----------------------------------------------------------------------------------------

SKY_W, SKY_H = 625, 150


def soft_cloud(defs, cx, cy, w, sw=1.6):
    """A flat, quiet cloud: three puffs on a rounded base, a light outline."""
    fill = defs.linear([(0, WHITE), (0.55, WHITE), (1, "#E4F2FF")])
    shapes = [f'<circle cx="{fmt(cx - 0.24 * w)}" cy="{fmt(cy + 0.01 * w)}" r="{fmt(0.15 * w)}" {{paint}}/>',
              f'<circle cx="{fmt(cx - 0.02 * w)}" cy="{fmt(cy - 0.07 * w)}" r="{fmt(0.2 * w)}" {{paint}}/>',
              f'<circle cx="{fmt(cx + 0.22 * w)}" cy="{fmt(cy + 0.0 * w)}" r="{fmt(0.15 * w)}" {{paint}}/>',
              rr(cx - 0.4 * w, cy - 0.0 * w, 0.8 * w, 0.14 * w, 0.07 * w)]
    return (union(shapes, fill, "#A9C8E6", sw) +
            ellipse(cx - 0.08 * w, cy - 0.17 * w, 0.08 * w, 0.035 * w, WHITE, None))


def far_hills(defs):
    """Pale blue-green hills far away, for depth without detail."""
    fill = defs.vertical("#C6EBCF", "#ABDFB9")
    w, base = SKY_W, 124
    d = (f"M-5,{base} C40,{base - 14} 90,{base - 16} 140,{base - 6} "
         f"C190,{base + 2} 230,{base - 18} 300,{base - 13} C360,{base - 9} 400,{base - 2} 450,{base - 9} "
         f"C510,{base - 18} 570,{base - 15} {w + 5},{base - 6} L{w + 5},{SKY_H + 5} L-5,{SKY_H + 5} Z")
    return path(d, fill=fill, stroke="#8CC7A2", sw=1.2)


def meadow(defs):
    """The ground the flags stand on: a soft green hill behind the flags and a strip of
    grass under them, whose edge stays below the flags' cloth so it never runs through a
    flag."""
    back = defs.vertical("#B4EA8C", "#86D26A")
    front = defs.vertical("#86D866", "#4AA73B")
    w = SKY_W
    back_d = (f"M-5,132 C70,124 150,122 230,128 C300,133 360,124 430,122 C500,120 570,127 {w + 5},125 "
              f"L{w + 5},{SKY_H + 5} L-5,{SKY_H + 5} Z")
    front_d = (f"M-5,144 C90,142 180,143 270,145 C360,147 450,142 540,143 C580,143.5 610,144 {w + 5},143.5 "
               f"L{w + 5},{SKY_H + 5} L-5,{SKY_H + 5} Z")
    tufts = []
    for x in (10, 58, 105, 153, 202, 250, 297, 345, 394, 442, 490, 538, 586):
        tufts.append(f"M{x - 4},{SKY_H} q2,-5 3,-1 q1,-6 3,0 q2,-4 3,1")
    return (path(back_d, fill=back, stroke="#63B44E", sw=1.4) +
            path(front_d, fill=front, stroke=INK, sw=1.6) +
            path(" ".join(tufts), stroke="#2F8A2A", sw=1.1))


def sky_picture():
    d = Defs("sk")
    air = d.linear([(0, "#62BDF6"), (0.55, "#A6DCFB"), (1, "#E2F5FF")])
    glow = d.radial([(0, "#FFF8D0", 0.9), (1, "#FFF8D0", 0)])
    body = [
        rect(0, 0, SKY_W, SKY_H, air, None),
        circle(586, 30, 60, glow, None),
        sun(d, 586, 30, 15, sw=1.8),
        # clouds out of the airplane's way: the way runs from the top left corner to the
        # middle of the right edge
        soft_cloud(d, 255, 22, 62),
        soft_cloud(d, 430, 18, 48),
        soft_cloud(d, 112, 82, 54),
        soft_cloud(d, 350, 96, 46),
        far_hills(d),
        meadow(d),
    ]
    write(PICTURES, "sky.svg", document(SKY_W, SKY_H, SKY_W, SKY_H, "The sky the airplane flies over", d, body))


# ----------------------------------------------------------------------------------------
# The airplane of the activity window: 396 twips square, about 26 pixels. The red and
# yellow airplane of the program icon, drawn with fewer, bolder parts so it still reads
# as an airplane at that size.
# ----------------------------------------------------------------------------------------

def bold_airplane(defs, sw):
    """Faces right around (0, 0), about 112 units from tail to propeller."""
    body = defs.linear([(0, RED[0]), (0.5, RED[1]), (1, "#B22A20")])
    wing = defs.vertical(*YELLOW)
    far_wing = defs.vertical(YELLOW[1], "#E0A800")
    glass = defs.linear([(0, "#E6F7FF"), (1, "#62B9F5")])
    return "".join([
        # far wing, above the body
        path("M-6,-12 L-15,-31 Q-16,-35 -11,-35 L-5,-35 Q-1,-35 1,-31 L12,-12 Z", fill=far_wing, stroke=INK, sw=sw),
        # tail fin
        path("M-38,-10 L-49,-36 Q-50,-40 -45,-40 L-37,-40 Q-33,-40 -31,-36 L-18,-10 Z", fill=wing, stroke=INK, sw=sw),
        # body
        path("M-52,-12 Q-48,-16 -36,-16 L26,-16 C45,-16 55,-8 55,1 C55,10 45,16 28,16 L-14,16 "
             "C-32,16 -46,7 -52,-3 C-55,-7 -55,-10 -52,-12 Z", fill=body, stroke=INK, sw=sw),
        path("M-40,0 L46,0", stroke=WHITE, sw=5),
        path("M-34,-10 L26,-10", stroke=WHITE, sw=2.6, extra='stroke-opacity="0.45"'),
        # windscreen and two round windows
        path("M28,-15 C38,-15 46,-11 49,-5 L31,-5 Z", fill=glass, stroke=INK, sw=sw * 0.7),
        circle(-10, -5.5, 5.6, glass, INK, sw * 0.6), circle(9, -5.5, 5.6, glass, INK, sw * 0.6),
        # tail plane
        path("M-48,3 L-29,3 Q-26,3 -28,6 L-35,13 L-51,13 Q-55,13 -53,9 Z", fill=wing, stroke=INK, sw=sw),
        # near wing
        path("M-8,5 L18,5 Q23,5 21,9 L6,33 Q4,36 -1,36 L-10,36 Q-15,36 -14,32 Z", fill=wing, stroke=INK, sw=sw),
        path("M-4,10 L13,10", stroke=WHITE, sw=2.4, extra='stroke-opacity="0.6"'),
        # spinning propeller
        ellipse(61, 1, 3.6, 22, WHITE, None, extra='fill-opacity="0.6"'),
        path("M61,-20 L61,22", stroke="#6B7280", sw=sw * 0.9),
        ellipse(57, 1, 5, 7, defs.vertical("#E5E7EB", "#9CA3AF"), INK, sw * 0.8),
    ])


def airplane_picture():
    d = Defs("ap")
    body = [group([bold_airplane(d, 5.6)], "translate(31.5,32) scale(0.53)")]
    write(PICTURES, "airplane.svg", document(26, 26, 64, 64, "The airplane flying right", d, body))


# ----------------------------------------------------------------------------------------
# The equals sign of the question row, made like the four operator signs of the activity
# icons (two bold bars with a light top and a soft outline).
# ----------------------------------------------------------------------------------------

def equal_picture():
    d = Defs("eq")
    fill = d.vertical(*ORANGE)
    reach, half, apart = 24.0, 7.0, 11.5
    bars = []
    for y in (-apart, apart):
        bars.append(outlined_union([rr(-reach, y - half, 2 * reach, 2 * half, 4)], fill, 3))
        bars.append(rect(-reach + 4, y - half + 2.5, 2 * reach - 8, 4.5, WHITE, None, rx=2.25,
                         extra='fill-opacity="0.45"'))
    body = [group(bars, "translate(32,32)")]
    write(PICTURES, "equal.svg", document(32, 32, 64, 64, "Equals sign", d, body))


# ----------------------------------------------------------------------------------------
# The small alarm clock at the left of the countdown clock, on its dark blue frame
# (0000C0): bright bells and a white face carry it on the dark ground.
# ----------------------------------------------------------------------------------------

def small_clock_picture():
    d = Defs("ck")
    case = d.radial([(0, "#FF9C8F"), (0.6, RED[1]), (1, "#A5221A")], cx=0.38, cy=0.32, r=0.75)
    bell = d.radial([(0, "#FFF6B0"), (0.6, "#FFC83D"), (1, "#E09400")], cx=0.35, cy=0.35)
    face = d.radial([(0, WHITE), (0.8, WHITE), (1, "#DCEBFA")])
    cx, cy, r = 32, 36, 21
    ticks = []
    for i in range(12):
        a = math.radians(i * 30)
        inner = r - 6.5 if i % 3 == 0 else r - 5
        ticks.append(f"M{fmt(cx + inner * math.sin(a))},{fmt(cy - inner * math.cos(a))} "
                     f"L{fmt(cx + (r - 3.2) * math.sin(a))},{fmt(cy - (r - 3.2) * math.cos(a))}")
    ring = "#FFE680"
    body = [
        # ringing marks beside the bells
        path("M6,14 Q3,20 5,26 M10,10 Q6,17 8,24", stroke=ring, sw=2.4),
        path("M58,14 Q61,20 59,26 M54,10 Q58,17 56,24", stroke=ring, sw=2.4),
        # legs
        path("M18,52 L12,61 M46,52 L52,61", stroke=INK, sw=6),
        path("M18,52 L12,61 M46,52 L52,61", stroke="#FFC83D", sw=2.6),
        # hammer between the bells
        path("M32,15 L32,8", stroke=INK, sw=4.5),
        circle(32, 7, 3.4, "#C0C7D6", INK, 2),
        # bells
        path("M9,20 A12,12 0 0 1 26,7 Z", fill=bell, stroke=INK, sw=2.6),
        path("M55,20 A12,12 0 0 0 38,7 Z", fill=bell, stroke=INK, sw=2.6),
        # case and face
        circle(cx, cy, r + 4, case, INK, 3),
        circle(cx, cy, r, face, INK, 2),
        path(" ".join(ticks), stroke=INK, sw=1.6),
        # hands at ten past ten
        path(f"M{cx},{cy} L{cx - 8},{cy - 6}", stroke=INK, sw=3.4),
        path(f"M{cx},{cy} L{cx + 9.5},{cy - 11}", stroke=INK, sw=2.6),
        circle(cx, cy, 2.6, RED[1], INK, 1.4),
        # shine on the case
        path("M15,28 Q18,20 25,17", stroke=WHITE, sw=2.6, extra='stroke-opacity="0.7"'),
    ]
    write(PICTURES, "small_clock.svg", document(32, 32, 64, 64, "Small alarm clock", d, body))


def main():
    sky_picture()
    airplane_picture()
    equal_picture()
    small_clock_picture()


if __name__ == "__main__":
    main()
