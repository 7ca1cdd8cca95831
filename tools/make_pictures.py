#!/usr/bin/env python3
"""Draws every picture Skyquill ships as SVG: the icon store, the activity and game
pictures, the program icon, the splash title, the sign-in decoration and the eight large
main-window pictures.

All shapes are written here by hand; the script only repeats shared pieces (clouds,
airplanes, birds) so the pictures keep one style. Run it from anywhere:

    python3 tools/make_pictures.py

It writes assets/mnugra1.svg .. mnugra8.svg, assets/pictures/*.svg. The SVG stays within
what Qt's SVG renderer draws (SVG Tiny 1.2: paths, gradients, opacity, text; no filters,
masks or clip paths).
"""

from pathlib import Path
import math
import re

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
PICTURES = ASSETS / "pictures"

# One palette for everything: bright, saturated, with a soft dark-navy outline.
INK = "#2B2D42"
WHITE = "#FFFFFF"
GREEN = ("#7BD67F", "#2E9B3A")      # light, dark
RED = ("#FF7A6B", "#D8352A")
BLUE = ("#5CC0FF", "#1C6FD1")
PURPLE = ("#C58CF0", "#7B2FBF")
ORANGE = ("#FFC15E", "#F07F12")
YELLOW = ("#FFF07A", "#FFC400")
PINK = ("#FF9CC7", "#E0407F")
TEAL = ("#6FE3D4", "#10A392")
SKIN = ("#FFD9B8", "#F2A779")
SKY_TOP = "#7FD0FF"
SKY_BOTTOM = "#DDF4FF"
FONT = "Liberation Sans"


# ----------------------------------------------------------------------------------------
# Small SVG writing helpers
# ----------------------------------------------------------------------------------------

class Defs:
    """Collects gradients for one picture and hands out their ids."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.items = []
        self.count = 0

    def _id(self):
        self.count += 1
        return f"{self.prefix}{self.count}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id()
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.items.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id()
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        s = "".join(
            f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
            for o, c, a in ((st + (1,))[:3] for st in stops))
        self.items.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">{s}</radialGradient>')
        return f"url(#{gid})"

    def vertical(self, light, dark):
        return self.linear([(0, light), (1, dark)])

    def text(self):
        return "<defs>" + "".join(self.items) + "</defs>" if self.items else ""


def attrs(fill=None, stroke=None, sw=None, extra=""):
    out = []
    if fill is not None:
        out.append(f'fill="{fill}"')
    if stroke is not None:
        out.append(f'stroke="{stroke}"')
        out.append(f'stroke-width="{sw if sw is not None else 3}"')
        out.append('stroke-linejoin="round" stroke-linecap="round"')
    if extra:
        out.append(extra)
    return " ".join(out)


def path(d, fill="none", stroke=INK, sw=3, extra=""):
    return f'<path d="{d}" {attrs(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=3, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=3, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs(fill, stroke, sw, extra)}/>'


def rect(x, y, w, h, fill, stroke=INK, sw=3, rx=0, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" ry="{fmt(rx)}" '
            f'{attrs(fill, stroke, sw, extra)}/>')


def polygon(points, fill, stroke=INK, sw=3, extra=""):
    p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{p}" {attrs(fill, stroke, sw, extra)}/>'


def text(x, y, s, size, fill, weight="bold", anchor="middle", stroke=None, sw=None, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" font-size="{fmt(size)}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}"{st} {extra}>{s}</text>')


def group(content, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    return f"<g{t}{e}>" + "".join(content) + "</g>"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def document(width, height, view_w, view_h, title, defs, body):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {view_w} {view_h}">\n'
        f"<title>{title}</title>\n"
        f"{defs.text()}\n" + "\n".join(body) + "\n</svg>\n")


def write(folder, name, content):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_text(content, encoding="utf-8")


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(cx, cy, r, fill=WHITE, opacity=1.0):
    """A four-pointed twinkle."""
    k = r * 0.28
    d = (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + k)},{fmt(cy - k)} {fmt(cx + r)},{fmt(cy)} "
         f"Q{fmt(cx + k)},{fmt(cy + k)} {fmt(cx)},{fmt(cy + r)} Q{fmt(cx - k)},{fmt(cy + k)} {fmt(cx - r)},{fmt(cy)} "
         f"Q{fmt(cx - k)},{fmt(cy - k)} {fmt(cx)},{fmt(cy - r)} Z")
    return path(d, fill=fill, stroke=None, extra=f'fill-opacity="{opacity}"' if opacity != 1 else "")


# ----------------------------------------------------------------------------------------
# Operator symbols: the activity icons and the question signs
# ----------------------------------------------------------------------------------------

OPERATOR_COLOURS = {"add": GREEN, "sub": RED, "mul": BLUE, "div": PURPLE}


def outlined_union(shapes, fill, sw):
    """Draws overlapping shapes as one solid figure with one outline: first every shape
    with a doubled outline, then every fill on top, so inner seams disappear."""
    under = [s.format(paint=attrs(INK, INK, 2 * sw)) for s in shapes]
    over = [s.format(paint=attrs(fill, None)) for s in shapes]
    return "".join(under + over)


def rr(x, y, w, h, r):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
            f'rx="{fmt(r)}" ry="{fmt(r)}" {{paint}}/>')


def op_symbol(defs, kind, cx=32, cy=32, scale=1.0, sw=3.0):
    """One bold operator, centred on cx, cy, drawn for a 64 unit box at scale 1.
    sw is the outline width in the symbol's own units (before scaling)."""
    light, dark = OPERATOR_COLOURS[kind]
    fill = defs.vertical(light, dark)
    a, reach = 9.0, 24.0          # half thickness of a bar, half length of a bar
    shapes = []
    shine = []
    if kind in ("add", "mul"):
        if kind == "mul":
            reach = 23.0
        shapes = [rr(-reach, -a, 2 * reach, 2 * a, 4.5), rr(-a, -reach, 2 * a, 2 * reach, 4.5)]
        shine = [rect(-a + 3, -reach + 3, 2 * a - 6, 7, WHITE, None, extra='fill-opacity="0.45"', rx=3.5),
                 rect(-reach + 3, -a + 3, reach - a - 3, 5.5, WHITE, None, extra='fill-opacity="0.45"', rx=2.75)]
    elif kind == "sub":
        shapes = [rr(-reach, -a, 2 * reach, 2 * a, 4.5)]
        shine = [rect(-reach + 4, -a + 3, 2 * reach - 8, 5.5, WHITE, None, extra='fill-opacity="0.45"', rx=2.75)]
    elif kind == "div":
        b, r, off = 7.0, 7.5, 17.5
        shapes = [rr(-reach, -b, 2 * reach, 2 * b, 4),
                  f'<circle cx="0" cy="{-off}" r="{r}" {{paint}}/>',
                  f'<circle cx="0" cy="{off}" r="{r}" {{paint}}/>']
        shine = [rect(-reach + 4, -b + 2.5, 2 * reach - 8, 4.5, WHITE, None, extra='fill-opacity="0.45"', rx=2.25),
                 ellipse(-2.2, -off - 2.6, 3.2, 2.2, WHITE, None, extra='fill-opacity="0.55"'),
                 ellipse(-2.2, off - 2.6, 3.2, 2.2, WHITE, None, extra='fill-opacity="0.55"')]
    body = outlined_union(shapes, fill, sw) + "".join(shine)
    if kind == "mul":
        body = group([body], "rotate(45)")
    return group([body], f"translate({fmt(cx)},{fmt(cy)}) scale({fmt(scale)})")


def activity_icon(index):
    """Index = activity index: 0 Mult/Div, 1 Mult, 2 Add, 3 Div, 4 Sub, 5 Add/Sub, 6 Mix-Up."""
    names = ["Multiplication / Division", "Multiplication", "Addition", "Division",
             "Subtraction", "Addition / Subtraction", "Mix-Up"]
    d = Defs(f"a{index}g")
    body = []
    single = {1: "mul", 2: "add", 3: "div", 4: "sub"}
    if index in single:
        body.append(op_symbol(d, single[index], sw=3))
    elif index in (0, 5):
        first, second = ("mul", "div") if index == 0 else ("add", "sub")
        # A little sky-coloured disc behind the pair tells the mixes from the single symbols.
        body.append(circle(32, 32, 29, d.radial([(0, WHITE), (1, "#CFEAFF")]), INK, 2))
        body.append(op_symbol(d, first, 21, 21, 0.52, 5))
        body.append(op_symbol(d, second, 43, 43, 0.52, 5))
    else:
        body.append(rect(3, 3, 58, 58, d.radial([(0, WHITE), (1, "#FFE9A8")]), INK, 2, rx=14))
        for kind, (x, y) in zip(("add", "sub", "mul", "div"), ((19, 19), (45, 19), (19, 45), (45, 45))):
            body.append(op_symbol(d, kind, x, y, 0.44, 5.5))
    write(PICTURES, f"activity{index}.svg",
          document(32, 32, 64, 64, f"Activity icon: {names[index]}", d, body))


# ----------------------------------------------------------------------------------------
# Clock digits: lit segments on a dark tile. The clock places its digits 24 pixels apart
# in 32 pixel boxes, so the tile keeps to the middle 22 pixels and leaves the sides clear.
# ----------------------------------------------------------------------------------------

SEGMENTS_OF_DIGIT = {
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc",
    5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}


def segment_shapes():
    left, right, top, bottom = 20.0, 44.0, 12.0, 52.0
    t = 7.4
    h = t / 2
    gap = 0.9
    mid = (top + bottom) / 2
    lc, rc, tc, bc = left + h, right - h, top + h, bottom - h

    def horizontal(y):
        return [(lc + gap, y), (lc + h + gap, y - h), (rc - h - gap, y - h), (rc - gap, y),
                (rc - h - gap, y + h), (lc + h + gap, y + h)]

    def vertical(x, y0, y1):
        return [(x, y0 + gap), (x + h, y0 + h + gap), (x + h, y1 - h - gap), (x, y1 - gap),
                (x - h, y1 - h - gap), (x - h, y0 + h + gap)]

    return {
        "a": horizontal(tc), "g": horizontal(mid), "d": horizontal(bc),
        "f": vertical(lc, tc, mid), "b": vertical(rc, tc, mid),
        "e": vertical(lc, mid, bc), "c": vertical(rc, mid, bc),
    }


def digit_picture(n):
    d = Defs(f"d{n}g")
    tile = d.linear([(0, "#2A3563"), (0.5, "#161D3D"), (1, "#0C1029")])
    lit = d.linear([(0, "#FFF6B0"), (0.45, "#FFE14D"), (1, "#FFB300")])
    glow = d.radial([(0, "#FFE14D", 0.35), (1, "#FFE14D", 0)])
    body = [rect(10.5, 2.5, 43, 59, tile, "#8FA3FF", 2, rx=8),
            rect(13, 5, 38, 9, WHITE, None, rx=4, extra='fill-opacity="0.10"'),
            ellipse(32, 32, 20, 26, glow, None)]
    segs = []
    for name, pts in segment_shapes().items():
        on = name in SEGMENTS_OF_DIGIT[n]
        if on:
            segs.append(polygon(pts, lit, "#8A5A00", 0.8))
        else:
            segs.append(polygon(pts, "#222B52", None, extra='fill-opacity="0.75"'))
    # A slight slant, as on a real display.
    body.append(group(segs, "translate(32,32) skewX(-7) translate(-32,-32)"))
    write(PICTURES, f"digit{n}.svg", document(32, 32, 64, 64, f"Clock digit {n}", d, body))


# ----------------------------------------------------------------------------------------
# Faces: one friendly face looking left and the same looking right; shown in turn they
# shake their head kindly after a wrong answer.
# ----------------------------------------------------------------------------------------

def face_picture(facing_left):
    d = Defs("fl" if facing_left else "fr")
    skin = d.radial([(0, "#FFF6A8"), (0.7, "#FFD93B"), (1, "#FFB81F")], cx=0.42, cy=0.38, r=0.62)
    # drawn looking left; the right-hand face is the same drawing mirrored
    body = [
        # motion marks on the far side of the turn
        path("M57,20 Q62,32 57,44", stroke="#7AA7E0", sw=3),
        path("M52,14 Q60,32 52,50", stroke="#7AA7E0", sw=2.2, extra='stroke-opacity="0.6"'),
        circle(30, 33, 25, skin, INK, 3),
        # hair tuft
        path("M26,9 Q28,3 33,5 Q31,7 32,9", fill="#FFB81F", stroke=INK, sw=2.2),
        # eyebrows, raised kindly
        path(f"M{17},{21} Q{20.5},{18} {24},{20}", stroke=INK, sw=2.4),
        path(f"M{30},{19.5} Q{33.5},{17} {37},{19.5}", stroke=INK, sw=2.4),
        # eyes looking the way of the turn
        ellipse(21, 28, 3.6, 4.6, WHITE, INK, 1.8), ellipse(33.5, 28, 3.6, 4.6, WHITE, INK, 1.8),
        circle(19.7, 28.6, 2.2, INK, None), circle(32.2, 28.6, 2.2, INK, None),
        circle(19.0, 27.6, 0.8, WHITE, None), circle(31.5, 27.6, 0.8, WHITE, None),
        # rosy cheeks
        ellipse(15, 37, 4, 2.6, "#FF8A80", None, extra='fill-opacity="0.55"'),
        ellipse(38, 37, 4, 2.6, "#FF8A80", None, extra='fill-opacity="0.55"'),
        # a small encouraging smile
        path("M20,40 Q26.5,46 33,40", fill="#E2574C", stroke=INK, sw=2.2),
        path("M22.5,42.4 Q26.5,44.2 30.5,42.4", stroke="#FF9E96", sw=1.4),
    ]
    if not facing_left:
        body = [group(body, "translate(64,0) scale(-1,1)")]
    name = "face_left.svg" if facing_left else "face_right.svg"
    write(PICTURES, name, document(32, 32, 64, 64,
                                   "Friendly face turned " + ("left" if facing_left else "right"), d, body))


# ----------------------------------------------------------------------------------------
# The other icons of the store
# ----------------------------------------------------------------------------------------

def exit_icon():
    d = Defs("ex")
    wood = d.linear([(0, "#FFB45E"), (1, "#E07818")], 0, 0, 1, 0)
    arrow = d.vertical(*GREEN)
    body = [
        rect(12, 6, 30, 52, "#3A3F66", INK, 3, rx=3),                       # dark doorway
        rect(15, 9, 24, 49, d.vertical("#FFF7C2", "#FFE07A"), None),         # light outside
        path("M15,9 L30,13 L30,62 L15,58 Z", fill=wood, stroke=INK, sw=3),   # the open door
        circle(26, 37, 2, "#FFE14D", INK, 1.5),
        path("M6,58 L50,58", stroke=INK, sw=3),
        # the way out
        path("M24,33 L44,33 L44,25 L60,37 L44,49 L44,41 L24,41 Z", fill=arrow, stroke=INK, sw=3),
        path("M27,35.5 L44,35.5", stroke=WHITE, sw=2, extra='stroke-opacity="0.55"'),
    ]
    write(PICTURES, "exit_icon.svg", document(32, 32, 64, 64, "Exit: an open door", d, body))


def exit2_icon():
    d = Defs("ok")
    badge = d.radial([(0, "#9BEA8F"), (0.65, "#45B649"), (1, "#23852E")], cx=0.4, cy=0.35, r=0.7)
    body = [
        circle(32, 33, 27, badge, INK, 3),
        ellipse(26, 19, 13, 6, WHITE, None, extra='fill-opacity="0.40"'),
        path("M18,34 L28,44 L47,22", stroke="#1B5E20", sw=11, extra='stroke-opacity="0.35" transform="translate(1,2)"'),
        path("M18,34 L28,44 L47,22", stroke=WHITE, sw=8.5),
    ]
    write(PICTURES, "exit2_icon.svg", document(32, 32, 64, 64, "OK: a green tick", d, body))


def print_icon():
    d = Defs("pr")
    case = d.vertical("#9FB3D9", "#5B6FA8")
    body = [
        path("M18,30 L18,6 L42,6 L46,10 L46,30", fill=WHITE, stroke=INK, sw=3),   # paper going in
        path("M22,13 L38,13 M22,19 L40,19", stroke="#8FA3C8", sw=2.4),
        rect(6, 26, 52, 24, case, INK, 3, rx=7),
        rect(9, 28.5, 46, 5, WHITE, None, rx=2.5, extra='fill-opacity="0.35"'),
        circle(49, 37, 2.8, "#5CFF6B", INK, 1.5),
        rect(14, 40, 36, 6, "#2E3A66", None, rx=2),                               # paper slot
        path("M16,44 L16,60 L48,60 L48,44 Z", fill=WHITE, stroke=INK, sw=3),       # printed page
        path("M21,50 L27,50", stroke=RED[1], sw=3), path("M31,50 L43,50", stroke=BLUE[1], sw=3),
        path("M21,55 L33,55", stroke=GREEN[1], sw=3), path("M37,55 L43,55", stroke=ORANGE[1], sw=3),
    ]
    write(PICTURES, "print_icon.svg", document(32, 32, 64, 64, "Print: a printer with a page", d, body))


def focus_icon():
    d = Defs("fo")
    glass = d.radial([(0, WHITE), (1, "#D6EEFF")], cx=0.4, cy=0.35)
    handle = d.linear([(0, "#B05A2A"), (1, "#6E3310")], 0, 0, 1, 1)
    body = [
        path("M39,40 L56,57", stroke=INK, sw=12),
        path("M39,40 L56,57", stroke=handle, sw=7),
        circle(26, 26, 21, "#FFD23F", INK, 3),                 # golden rim
        circle(26, 26, 16, glass, INK, 2),
        circle(26, 26, 12, RED[1], None), circle(26, 26, 8.5, WHITE, None),
        circle(26, 26, 5, RED[1], None), circle(26, 26, 1.8, WHITE, None),
        path("M15,20 Q18,13 25,12", stroke=WHITE, sw=3.2, extra='stroke-opacity="0.85"'),
    ]
    write(PICTURES, "focus_icon.svg", document(32, 32, 64, 64, "Focus: a magnifier over a target", d, body))


def arrow_icon():
    d = Defs("ar")
    fill = d.vertical(*ORANGE)
    # one arrow pointing up-right from the middle; four copies turned a quarter each
    shaft = path("M36,28 L47,17", stroke=INK, sw=7.5) + path("M36,28 L47,17", stroke=fill, sw=3.5)
    head = polygon([(56, 8), (52, 22), (42, 12)], fill, INK, 2.6)
    arrow = shaft + head
    body = [group([arrow], f"rotate({a},32,32)") for a in (0, 90, 180, 270)]
    tiles = [rect(24, 24, 9, 9, RED[1], INK, 2, rx=2), rect(31, 30, 9, 9, BLUE[1], INK, 2, rx=2),
             rect(24, 31, 8, 8, YELLOW[1], INK, 2, rx=2)]
    body += tiles
    write(PICTURES, "arrow_icon.svg", document(32, 32, 64, 64, "Scatter: arrows flying apart", d, body))


def question_icon():
    d = Defs("qu")
    badge = d.radial([(0, "#8ED8FF"), (0.65, "#2F98F0"), (1, "#1560C0")], cx=0.4, cy=0.35, r=0.7)
    mark = "M22.5,24 C22.5,13 41.5,12 41.5,23 C41.5,31 32,31 32,39"
    body = [
        path("M14,52 L10,61 L24,55", fill="#1560C0", stroke=INK, sw=3),   # speech-bubble tail
        circle(32, 31, 27, badge, INK, 3),
        ellipse(25, 16, 12, 5.5, WHITE, None, extra='fill-opacity="0.40"'),
        path(mark, stroke="#0D3F86", sw=10, extra='stroke-opacity="0.35" transform="translate(1,2)"'),
        path(mark, stroke=WHITE, sw=7.5),
        circle(32, 48, 4.6, WHITE, None),
    ]
    write(PICTURES, "question_icon.svg", document(32, 32, 64, 64, "Help: a question mark", d, body))


def ear_icon():
    d = Defs("ea")
    skin = d.linear([(0, "#FFE3C8"), (1, "#F5B184")], 0, 0, 1, 1)
    outer = ("M30,20 C30,8 46,3 54,12 C61,20 58,31 52,37 C47,42 47,47 45,53 "
             "C43,60 33,61 31,54 C30,50 34,49 36,46 C39,42 36,37 33,34 C30,30 30,25 30,20 Z")
    inner = "M38,22 C38,14 50,14 50,22 C50,28 44,30 43,34 C42,38 44,41 41,43"
    body = [
        path(outer, fill=skin, stroke=INK, sw=3),
        path(inner, stroke="#C9774A", sw=3),
        path("M40,20 C42,17 47,17 47,21", stroke=WHITE, sw=1.8, extra='stroke-opacity="0.6"'),
        # sound arriving
        path("M21,24 Q25,32 21,40", stroke=BLUE[1], sw=3.4),
        path("M14,19 Q20,32 14,45", stroke=BLUE[1], sw=3.4),
        path("M7,14 Q15,32 7,50", stroke=BLUE[0], sw=3.4),
    ]
    write(PICTURES, "ear_icon.svg", document(32, 32, 64, 64, "Listen: an ear and sound waves", d, body))


# ----------------------------------------------------------------------------------------
# The airplane: the program's mark, also flown in the title and the large pictures.
# Drawn facing right around (0, 0), about 108 units long.
# ----------------------------------------------------------------------------------------

def airplane(defs, body_colour=RED, wing_colour=YELLOW, sw=3.0, spin=True):
    body = defs.linear([(0, body_colour[0]), (0.55, body_colour[1]), (1, body_colour[1])])
    wing = defs.vertical(*wing_colour)
    glass = defs.linear([(0, "#E6F7FF"), (1, "#62B9F5")])
    parts = [
        # far wing, peeking above the body
        path("M-4,-10 L-14,-27 Q-15,-30 -11,-30 L-5,-30 Q-2,-30 0,-27 L12,-10 Z",
             fill=defs.vertical(wing_colour[1], wing_colour[1]), stroke=INK, sw=sw),
        # tail fin
        path("M-36,-10 L-47,-33 Q-48,-36 -44,-36 L-36,-36 Q-33,-36 -31,-33 L-18,-10 Z",
             fill=wing, stroke=INK, sw=sw),
        # body
        path("M-50,-10 Q-47,-14 -36,-13 L28,-13 C44,-13 53,-6 53,1 C53,9 44,14 30,14 "
             "L-14,14 C-30,14 -44,6 -50,-4 C-52,-7 -52,-9 -50,-10 Z", fill=body, stroke=INK, sw=sw),
        path("M-40,-1 L47,-1", stroke=WHITE, sw=4.5),
        path("M-36,-9 L30,-9", stroke=WHITE, sw=2.2, extra='stroke-opacity="0.45"'),
        # windscreen and windows
        path("M30,-12.5 C39,-12.5 45,-9 47,-5 L32,-5 Z", fill=glass, stroke=INK, sw=sw * 0.7),
        circle(-19, -5.5, 3.6, glass, INK, sw * 0.6), circle(-8, -5.5, 3.6, glass, INK, sw * 0.6),
        circle(3, -5.5, 3.6, glass, INK, sw * 0.6), circle(14, -5.5, 3.6, glass, INK, sw * 0.6),
        # tail plane
        path("M-46,2 L-29,2 Q-27,2 -29,5 L-35,11 L-49,11 Q-52,11 -50,8 Z", fill=wing, stroke=INK, sw=sw),
        # near wing
        path("M-6,4 L17,4 Q21,4 19,8 L5,29 Q3,32 -1,32 L-9,32 Q-13,32 -12,28 Z",
             fill=wing, stroke=INK, sw=sw),
        path("M-3,8 L12,8", stroke=WHITE, sw=2, extra='stroke-opacity="0.55"'),
        # propeller
        ellipse(58, 1, 3.2, 20, WHITE, None, extra='fill-opacity="0.55"') if spin else "",
        path("M58,-18 L58,20", stroke="#6B7280", sw=sw * 1.1) if spin else "",
        ellipse(55, 1, 4.5, 6, defs.vertical("#E5E7EB", "#9CA3AF"), INK, sw * 0.8),
    ]
    return "".join(p for p in parts if p)


def program_icon():
    d = Defs("pl")
    body = [group([airplane(d, RED, YELLOW, 3.4)], "translate(30,34) scale(0.5)")]
    write(PICTURES, "skyquill.svg", document(64, 64, 64, 64, "Skyquill: the red airplane", d, body))



# ----------------------------------------------------------------------------------------
# The two game pictures of the games panel, each in a normal and a highlighted look
# ----------------------------------------------------------------------------------------

def number_tile(defs, x, y, size, digit, colour, turn=0, sw=2.5):
    fill = defs.vertical(*colour)
    cx, cy = x + size / 2, y + size / 2
    parts = [rect(x, y, size, size, fill, INK, sw, rx=size * 0.22),
             rect(x + size * 0.12, y + size * 0.1, size * 0.76, size * 0.22, WHITE, None, rx=size * 0.11,
                  extra='fill-opacity="0.40"'),
             text(cx, cy + size * 0.34, digit, size * 0.9, WHITE, stroke=INK, sw=sw * 0.9,
                  extra='paint-order="stroke"'),
             text(cx, cy + size * 0.34, digit, size * 0.9, WHITE)]
    return group(parts, f"rotate({turn},{fmt(cx)},{fmt(cy)})" if turn else None)


def dove(x, y, scale, sw=2.5):
    """A small white dove flying left."""
    parts = [
        path("M14,-2 C22,-14 30,-18 38,-20 C34,-12 30,-4 22,2 Z", fill="#E8F1FF", stroke=INK, sw=sw),  # far wing
        path("M-4,2 C-4,-6 4,-8 10,-4 C18,-2 26,0 34,-2 L40,-8 L40,2 C34,8 22,12 10,11 C2,10 -4,8 -4,2 Z",
             fill=WHITE, stroke=INK, sw=sw),
        path("M-4,0 L-11,3 L-4,5", fill=ORANGE[1], stroke=INK, sw=sw * 0.8),
        circle(1.5, 0, 1.6, INK, None),
        path("M12,2 C16,-10 24,-16 32,-16 C30,-8 24,0 16,5 Z", fill=WHITE, stroke=INK, sw=sw),       # near wing
    ]
    return group(parts, f"translate({fmt(x)},{fmt(y)}) scale({fmt(scale)})")


def game_background(defs, lit):
    if lit:
        fill = defs.radial([(0, WHITE), (0.55, "#FFF59D"), (1, "#FFC928")])
        parts = [rect(1, 1, 62, 62, fill, None, rx=9)]
        for a in range(0, 360, 30):
            r = math.radians(a)
            parts.append(polygon([(32, 32), (32 + 50 * math.cos(r - 0.12), 32 + 50 * math.sin(r - 0.12)),
                                  (32 + 50 * math.cos(r + 0.12), 32 + 50 * math.sin(r + 0.12))],
                                 WHITE, None, extra='fill-opacity="0.35"'))
        # keep the rays inside the picture's rounded square
        parts.append(path("M-10,-10 L74,-10 L74,74 L-10,74 Z M1,10 L1,54 Q1,63 10,63 L54,63 Q63,63 63,54 "
                          "L63,10 Q63,1 54,1 L10,1 Q1,1 1,10 Z", fill="#FFC928", stroke=None,
                          extra='fill-rule="evenodd"'))
        return parts
    fill = defs.linear([(0, "#9ED8FF"), (1, "#E3F5FF")])
    return [rect(1, 1, 62, 62, fill, None, rx=9),
            ellipse(48, 52, 16, 6, WHITE, None, extra='fill-opacity="0.8"'),
            ellipse(14, 56, 12, 4.5, WHITE, None, extra='fill-opacity="0.8"')]


def game_riri_dove(lit):
    """Riri Dove: carry a number piece to its place."""
    d = Defs("gjl" if lit else "gj")
    body = game_background(d, lit)
    tile_colour = ORANGE if not lit else ("#FFB03B", "#FF5F1F")
    body += [
        rect(35, 33, 23, 23, WHITE, INK, 2.4, rx=5, extra='fill-opacity="0.6" stroke-dasharray="4.5,3.5"'),
        text(46.5, 51.5, "7", 20, INK, extra='fill-opacity="0.22"'),
        path("M20,35 C20,47 24,50 31,49", stroke=INK, sw=7),
        path("M20,35 C20,47 24,50 31,49", stroke=GREEN[1] if not lit else "#1FAE3A", sw=3.6),
        polygon([(29, 42.5), (37, 49), (29, 55.5)], GREEN[1] if not lit else "#1FAE3A", INK, 2.2),
        number_tile(d, 6, 12, 25, "7", tile_colour, turn=-8),
        dove(44, 14, 0.42, 5),
    ]
    if lit:
        body += [sparkle(9, 54, 5), sparkle(57, 27, 4)]
    write(PICTURES, "game0_lit.svg" if lit else "game0.svg",
          document(34, 34, 64, 64, "Riri Dove game" + (", highlighted" if lit else ""), d, body))


def pointer(x, y, scale, sw=2.4):
    """The mouse pointer, its tip at (x, y)."""
    d = "M0,0 L0,22 L5.5,17 L9.5,26 L13.5,24.3 L9.6,15.6 L17,15.6 Z"
    return group([path(d, fill=WHITE, stroke=INK, sw=sw)], f"translate({fmt(x)},{fmt(y)}) scale({fmt(scale)})")


def game_duru_vevodudi(lit):
    """Duru Vevodudi: click the right pieces while they move about."""
    d = Defs("gsl" if lit else "gs")
    body = game_background(d, lit)
    speed = 'stroke-opacity="0.75"'
    body += [
        path("M3,14 L11,14 M5,20 L11,20", stroke=BLUE[1], sw=2.6, extra=speed),
        path("M27,33 L36,33 M29,39 L36,39", stroke=PINK[1], sw=2.6, extra=speed),
        path("M3,44 L10,44 M5,50 L10,50", stroke=GREEN[1], sw=2.6, extra=speed),
        number_tile(d, 12, 6, 20, "3", BLUE, turn=-10, sw=2.2),
        number_tile(d, 38, 26, 20, "8", PINK, turn=8, sw=2.2),
        number_tile(d, 11, 37, 19, "5", GREEN, turn=-4, sw=2.2),
    ]
    burst = []
    for a in (95, 135, 175):
        r = math.radians(a)
        burst.append(path(f"M{fmt(52 + 12 * math.cos(r))},{fmt(45 + 12 * math.sin(r))} "
                          f"L{fmt(52 + 17 * math.cos(r))},{fmt(45 + 17 * math.sin(r))}",
                          stroke=ORANGE[1] if not lit else "#FF5F1F", sw=2.6))
    body += burst
    body.append(pointer(51, 44, 0.8, 2.6))
    if lit:
        body += [sparkle(56, 10, 5), sparkle(33, 58, 4)]
    write(PICTURES, "game1_lit.svg" if lit else "game1.svg",
          document(34, 34, 64, 64, "Duru Vevodudi game" + (", highlighted" if lit else ""), d, body))



# ----------------------------------------------------------------------------------------
# Scenery shared by the title and the large pictures
# ----------------------------------------------------------------------------------------

SOFT = "#7FA8CF"      # the soft outline of clouds
MINUS, TIMES, DIVIDE = "&#x2212;", "&#xD7;", "&#xF7;"


def union(shapes, fill, outline, sw):
    under = [sh.format(paint=attrs(outline, outline, 2 * sw)) for sh in shapes]
    over = [sh.format(paint=attrs(fill, None)) for sh in shapes]
    return "".join(under + over)


def cloud(defs, cx, cy, w, sw=2.5):
    fill = defs.linear([(0, WHITE), (0.6, WHITE), (1, "#DCEEFF")])
    shapes = [f'<circle cx="{fmt(cx - 0.27 * w)}" cy="{fmt(cy + 0.02 * w)}" r="{fmt(0.19 * w)}" {{paint}}/>',
              f'<circle cx="{fmt(cx - 0.04 * w)}" cy="{fmt(cy - 0.1 * w)}" r="{fmt(0.25 * w)}" {{paint}}/>',
              f'<circle cx="{fmt(cx + 0.22 * w)}" cy="{fmt(cy - 0.01 * w)}" r="{fmt(0.2 * w)}" {{paint}}/>',
              rr(cx - 0.4 * w, cy - 0.02 * w, 0.8 * w, 0.2 * w, 0.1 * w)]
    return union(shapes, fill, SOFT, sw) + ellipse(cx - 0.1 * w, cy - 0.2 * w, 0.1 * w, 0.05 * w, WHITE, None)


def sun(defs, cx, cy, r, sw=3):
    disc = defs.radial([(0, "#FFF9C4"), (0.6, "#FFE033"), (1, "#FFB300")], cx=0.4, cy=0.35, r=0.7)
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 15)
        rays.append(polygon([(cx + (r + 4) * math.cos(a - 0.16), cy + (r + 4) * math.sin(a - 0.16)),
                             (cx + (r * 1.55) * math.cos(a), cy + (r * 1.55) * math.sin(a)),
                             (cx + (r + 4) * math.cos(a + 0.16), cy + (r + 4) * math.sin(a + 0.16))],
                            "#FFB300", INK, sw * 0.7))
    k = r / 20
    face = [
        path(f"M{fmt(cx - 9 * k)},{fmt(cy - 2 * k)} q{fmt(3 * k)},{fmt(-4 * k)} {fmt(6 * k)},0", stroke=INK, sw=sw * 0.8),
        path(f"M{fmt(cx + 3 * k)},{fmt(cy - 2 * k)} q{fmt(3 * k)},{fmt(-4 * k)} {fmt(6 * k)},0", stroke=INK, sw=sw * 0.8),
        path(f"M{fmt(cx - 7 * k)},{fmt(cy + 5 * k)} q{fmt(7 * k)},{fmt(8 * k)} {fmt(14 * k)},0", fill="#E2574C",
             stroke=INK, sw=sw * 0.8),
        ellipse(cx - 12 * k, cy + 4 * k, 3.5 * k, 2.2 * k, "#FF8A65", None, extra='fill-opacity="0.6"'),
        ellipse(cx + 12 * k, cy + 4 * k, 3.5 * k, 2.2 * k, "#FF8A65", None, extra='fill-opacity="0.6"'),
    ]
    return "".join(rays) + circle(cx, cy, r, disc, INK, sw) + "".join(face)


def hills(defs, w, h, back_y, front_y, sw=3):
    back = defs.vertical("#A8E67A", "#5DBB46")
    front = defs.vertical("#7FD45A", "#3A9A32")
    return (path(f"M-5,{back_y + 10} C{w * 0.2},{back_y - 25} {w * 0.4},{back_y - 10} {w * 0.55},{back_y} "
                 f"C{w * 0.7},{back_y + 8} {w * 0.85},{back_y - 30} {w + 5},{back_y - 8} L{w + 5},{h + 5} L-5,{h + 5} Z",
                 fill=back, stroke=INK, sw=sw) +
            path(f"M-5,{front_y} C{w * 0.25},{front_y - 22} {w * 0.5},{front_y + 12} {w * 0.72},{front_y - 4} "
                 f"C{w * 0.85},{front_y - 14} {w * 0.95},{front_y - 4} {w + 5},{front_y + 2} L{w + 5},{h + 5} "
                 f"L-5,{h + 5} Z", fill=front, stroke=INK, sw=sw))


def outlined_text(x, y, s, size, fill, outline=INK, sw=4, anchor="middle"):
    return (text(x, y, s, size, outline, anchor=anchor, stroke=outline, sw=sw) +
            text(x, y, s, size, fill, anchor=anchor))


def sum_text(x, y, parts, size, sw=3.5):
    """A sum such as 2 + 3 = 5 with numbers and signs in turn in different colours,
    laid out from a rough character width so it stays centred on x."""
    colours = [BLUE[1], RED[1], GREEN[1], PURPLE[1], ORANGE[1], PINK[1], TEAL[1]]
    visible = [len(re.sub(r"&#x[0-9A-F]+;", "#", p)) for p in parts]
    widths = [0.56 * n * size for n in visible]
    gap = 0.18 * size
    total = sum(widths) + gap * (len(parts) - 1)
    out, left = [], x - total / 2
    for i, (part, wd) in enumerate(zip(parts, widths)):
        grow = 1.2 if part in (TIMES, DIVIDE) else 1.0
        out.append(outlined_text(left + wd / 2, y + (size * 0.04 if grow > 1 else 0), part, size * grow,
                                 colours[i % len(colours)], WHITE, sw))
        left += wd + gap
    return "".join(out)


def banner(defs, x, y, w, h, content, sw=2.5):
    cloth = defs.vertical("#FFFFFF", "#FFF1C9")
    d = (f"M{x},{y} Q{x + w * 0.25},{y - 6} {x + w * 0.5},{y} T{x + w},{y} L{x + w},{y + h} "
         f"Q{x + w * 0.75},{y + h + 6} {x + w * 0.5},{y + h} T{x},{y + h} Z")
    return path(d, fill=cloth, stroke=INK, sw=sw) + content


def parachute(defs, cx, cy, s, colours, cargo, sw=2.5):
    """A striped parachute with a crate below; cy is the top of the canopy."""
    k = s
    canopy_a = defs.vertical(*colours[0])
    canopy_b = defs.vertical(*colours[1])
    top = cy
    parts = [
        path(f"M{fmt(cx - 26 * k)},{fmt(top + 22 * k)} L{fmt(cx - 7 * k)},{fmt(top + 56 * k)} "
             f"M{fmt(cx + 26 * k)},{fmt(top + 22 * k)} L{fmt(cx + 7 * k)},{fmt(top + 56 * k)} "
             f"M{fmt(cx - 9 * k)},{fmt(top + 22 * k)} L{fmt(cx - 3 * k)},{fmt(top + 56 * k)} "
             f"M{fmt(cx + 9 * k)},{fmt(top + 22 * k)} L{fmt(cx + 3 * k)},{fmt(top + 56 * k)}", stroke=INK, sw=sw * 0.5),
        path(f"M{fmt(cx - 26 * k)},{fmt(top + 22 * k)} C{fmt(cx - 26 * k)},{fmt(top - 6 * k)} "
             f"{fmt(cx + 26 * k)},{fmt(top - 6 * k)} {fmt(cx + 26 * k)},{fmt(top + 22 * k)} "
             f"Q{fmt(cx + 17 * k)},{fmt(top + 17 * k)} {fmt(cx + 9 * k)},{fmt(top + 22 * k)} "
             f"Q{fmt(cx)},{fmt(top + 17 * k)} {fmt(cx - 9 * k)},{fmt(top + 22 * k)} "
             f"Q{fmt(cx - 17 * k)},{fmt(top + 17 * k)} {fmt(cx - 26 * k)},{fmt(top + 22 * k)} Z",
             fill=canopy_a, stroke=INK, sw=sw),
        path(f"M{fmt(cx - 9 * k)},{fmt(top + 22 * k)} C{fmt(cx - 9 * k)},{fmt(top + 4 * k)} "
             f"{fmt(cx - 5 * k)},{fmt(top + 0.5 * k)} {fmt(cx)},{fmt(top + 0.5 * k)} "
             f"C{fmt(cx + 5 * k)},{fmt(top + 0.5 * k)} {fmt(cx + 9 * k)},{fmt(top + 4 * k)} {fmt(cx + 9 * k)},{fmt(top + 22 * k)} "
             f"Q{fmt(cx)},{fmt(top + 17 * k)} {fmt(cx - 9 * k)},{fmt(top + 22 * k)} Z",
             fill=canopy_b, stroke=INK, sw=sw * 0.8),
        rect(cx - 10 * k, top + 55 * k, 20 * k, 17 * k, defs.vertical("#E8B36A", "#B8742A"), INK, sw, rx=3 * k),
        outlined_text(cx, top + 69 * k, cargo, 15 * k, WHITE, INK, 3 * k),
    ]
    return "".join(parts)


def bird(defs, cx, cy, s, colour=BLUE, flip=False, wing_up=True, sw=2.5):
    """A round little songbird flying right, centred on (cx, cy)."""
    fill = defs.vertical(*colour)
    belly = "#FFE3B3"
    wing = (path("M-2,-4 C2,-26 16,-30 22,-26 C16,-16 10,-6 4,0 Z", fill=defs.vertical(colour[1], colour[1]),
                 stroke=INK, sw=sw) if wing_up else
            path("M-4,2 C0,14 10,22 18,22 C14,12 10,6 6,0 Z", fill=defs.vertical(colour[1], colour[1]),
                 stroke=INK, sw=sw))
    parts = [
        path("M-16,0 L-30,-6 L-28,4 L-32,10 L-14,7 Z", fill=defs.vertical(colour[1], colour[1]), stroke=INK, sw=sw),
        ellipse(0, 2, 18, 13, fill, INK, sw),
        path("M-8,9 C-2,14 8,14 14,7 C8,6 -2,6 -8,9 Z", fill=belly, stroke=None),
        circle(14, -6, 10, fill, INK, sw),
        path("M23,-8 L31,-5 L23,-2 Z", fill=ORANGE[1], stroke=INK, sw=sw * 0.7),
        circle(17, -8, 2.3, INK, None), circle(17.8, -8.8, 0.8, WHITE, None),
        ellipse(15, -2, 2.6, 1.6, "#FF8A80", None, extra='fill-opacity="0.6"'),
        wing,
    ]
    t = f"translate({fmt(cx)},{fmt(cy)}) scale({fmt(-s if flip else s)},{fmt(s)})"
    return group(parts, t)


def goose(defs, cx, cy, s, sw=2.5):
    """A goose in flight seen from the side, wings raised, flying right."""
    body_fill = defs.vertical("#F7F9FB", "#C3CDD8")
    wing_fill = defs.linear([(0, WHITE), (1, "#D5DCE5")], 1, 1, 0, 0)
    dark = "#3A3F55"
    parts = [
        path("M4,-4 C2,-20 -8,-34 -22,-42 C-19,-30 -15,-18 -10,-3 Z", fill="#9AA5B4", stroke=INK, sw=sw),
        path("M-19,-2 L-31,-8 L-29,0 L-32,6 L-18,4 Z", fill=dark, stroke=INK, sw=sw * 0.8),
        ellipse(0, 0, 22, 10, body_fill, INK, sw, extra='transform="rotate(-8)"'),
        path("M15,-4 C20,-7 24,-10 29,-13", stroke=INK, sw=sw * 3.6),
        path("M15,-4 C20,-7 24,-10 29,-13", stroke=dark, sw=sw * 2.2),
        ellipse(33, -14, 7, 5.2, dark, INK, sw * 0.8),
        ellipse(31.5, -11.8, 3.2, 1.9, WHITE, None),
        circle(35, -15.6, 1.1, WHITE, None),
        path("M39.5,-16 L46,-14 L39.5,-11.5 Z", fill=ORANGE[1], stroke=INK, sw=sw * 0.6),
        path("M6,-3 C6,-18 -2,-34 -16,-47 L-14,-39 L-21,-39 L-14,-31 L-21,-29 L-11,-21 L-16,-17 L-4,-5 Z",
             fill=wing_fill, stroke=INK, sw=sw),
    ]
    return group(parts, f"translate({fmt(cx)},{fmt(cy)}) scale({fmt(s)})")


def butterfly(defs, cx, cy, s, colour=PINK, turn=0, sw=2.5):
    upper = defs.radial([(0, colour[0]), (1, colour[1])], cx=0.3, cy=0.6, r=0.8)
    lower = defs.radial([(0, YELLOW[0]), (1, YELLOW[1])], cx=0.4, cy=0.3, r=0.8)
    parts = [
        path("M-2,-2 C-14,-26 -34,-22 -30,-8 C-28,0 -14,2 -2,0 Z", fill=upper, stroke=INK, sw=sw),
        path("M2,-2 C14,-26 34,-22 30,-8 C28,0 14,2 2,0 Z", fill=upper, stroke=INK, sw=sw),
        path("M-2,2 C-16,2 -24,14 -16,20 C-10,24 -4,14 -2,4 Z", fill=lower, stroke=INK, sw=sw),
        path("M2,2 C16,2 24,14 16,20 C10,24 4,14 2,4 Z", fill=lower, stroke=INK, sw=sw),
        circle(-18, -11, 3.5, WHITE, None, extra='fill-opacity="0.85"'),
        circle(18, -11, 3.5, WHITE, None, extra='fill-opacity="0.85"'),
        ellipse(0, 2, 3.2, 12, "#4A3A5A", INK, sw * 0.7),
        path("M-1,-9 C-4,-16 -6,-19 -9,-20 M1,-9 C4,-16 6,-19 9,-20", stroke=INK, sw=sw * 0.7),
        circle(-9.5, -20.5, 1.6, INK, None), circle(9.5, -20.5, 1.6, INK, None),
    ]
    return group(parts, f"translate({fmt(cx)},{fmt(cy)}) rotate({turn}) scale({fmt(s)})")


def flower(defs, cx, cy, base_y, r, colour, sw=2.5):
    petals = defs.radial([(0, colour[0]), (1, colour[1])], r=0.7)
    parts = [path(f"M{fmt(cx)},{fmt(cy)} C{fmt(cx - 4)},{fmt((cy + base_y) / 2)} {fmt(cx + 4)},{fmt((cy + base_y) / 2)} "
                  f"{fmt(cx)},{fmt(base_y)}", stroke="#2E7D32", sw=sw * 1.6),
             path(f"M{fmt(cx + 1)},{fmt(base_y - (base_y - cy) * 0.3)} c6,-10 16,-12 24,-8 c-6,8 -16,11 -24,8 Z",
                  fill=GREEN[0], stroke=INK, sw=sw * 0.8)]
    for i in range(6):
        a = i * 60
        parts.append(ellipse(cx, cy - r * 0.62, r * 0.42, r * 0.62, petals, INK, sw,
                             extra=f'transform="rotate({a},{fmt(cx)},{fmt(cy)})"'))
    parts.append(circle(cx, cy, r * 0.42, defs.radial([(0, "#FFE97A"), (1, "#F5A300")]), INK, sw))
    return "".join(parts)


def tree(defs, cx, base_y, s, sw=2.5):
    crown = defs.radial([(0, "#9BE36B"), (1, "#3C9A36")], cx=0.4, cy=0.35, r=0.7)
    trunk = path(f"M{fmt(cx - 6 * s)},{fmt(base_y)} L{fmt(cx - 4 * s)},{fmt(base_y - 40 * s)} "
                 f"L{fmt(cx + 4 * s)},{fmt(base_y - 40 * s)} L{fmt(cx + 7 * s)},{fmt(base_y)} Z",
                 fill=defs.vertical("#B9773E", "#7A4520"), stroke=INK, sw=sw)
    shapes = [f'<circle cx="{fmt(cx + dx * s)}" cy="{fmt(base_y + dy * s)}" r="{fmt(r * s)}" {{paint}}/>'
              for dx, dy, r in ((-16, -50, 16), (14, -52, 17), (0, -68, 19), (-2, -44, 14))]
    return trunk + union(shapes, crown, INK, sw)


def picture_frame(defs, w, h, sky=None):
    sky = sky or defs.linear([(0, SKY_TOP), (1, SKY_BOTTOM)])
    return rect(2, 2, w - 4, h - 4, sky, None, rx=18)


def frame_border(w, h):
    # the edge is drawn last, over whatever reaches the border; the corners outside the
    # rounded edge are filled with the main window's grey so nothing pokes out
    grey = "#C0C0C0"
    cut = (f"M-2,-2 L{w + 2},-2 L{w + 2},{h + 2} L-2,{h + 2} Z "
           f"M2,20 L2,{h - 20} Q2,{h - 2} 20,{h - 2} L{w - 20},{h - 2} Q{w - 2},{h - 2} {w - 2},{h - 20} "
           f"L{w - 2},20 Q{w - 2},2 {w - 20},2 L20,2 Q2,2 2,20 Z")
    return (path(cut, fill=grey, stroke=None, extra='fill-rule="evenodd"') +
            rect(4.5, 4.5, w - 9, h - 9, "none", WHITE, 5, rx=16) +
            rect(2, 2, w - 4, h - 4, "none", INK, 3, rx=18))



# ----------------------------------------------------------------------------------------
# The quill: the sign-in decoration, also in the title
# ----------------------------------------------------------------------------------------

def quill(defs, sw=2.5):
    """A feather pen in a 64 unit box, nib at the lower left."""
    vane = defs.linear([(0, "#FF8FC8"), (0.5, "#C477F0"), (1, "#6F7CFF")], 0, 1, 1, 0)
    return "".join([
        path("M15,49 C18,30 34,12 57,5 C56,20 46,40 21,51 Z", fill=vane, stroke=INK, sw=sw),
        path("M27,44 L22,40 M35,37 L31,31 M43,28 L40,22 M23,31 L28,34 M31,21 L35,25", stroke=WHITE, sw=sw * 0.7,
             extra='stroke-opacity="0.8"'),
        path("M9,57 C22,42 38,24 55,7", stroke=INK, sw=sw * 1.1),
        path("M11,55 L5,62 L14,57.5 Z", fill="#3A3F66", stroke=INK, sw=sw * 0.7),
        path("M19,26 C23,18 30,12 38,9", stroke=WHITE, sw=sw * 0.9, extra='stroke-opacity="0.5"'),
    ])


def signin_deco():
    d = Defs("si")
    body = [
        quill(d, 2.6),
        polygon(star_points(51, 44, 8, 3.6), d.vertical(*YELLOW), INK, 2),
        polygon(star_points(9, 15, 5.5, 2.5), d.vertical(*ORANGE), INK, 1.6),
        sparkle(58, 27, 4.5, "#FFD23F"), sparkle(26, 8, 4, "#6FE3D4"),
        circle(40, 57, 2.2, PINK[1], None), circle(4, 33, 1.8, BLUE[1], None),
    ]
    write(PICTURES, "signin_deco.svg", document(64, 64, 64, 64, "Sign-in decoration: a quill and stars", d, body))


# ----------------------------------------------------------------------------------------
# The eight large pictures of the main window. Files 1-4 are the Airplane set, 5-8 the
# Nature's Flight set; within a set the number minus one is the place on the window:
# 1 lower left (Multiplication), 2 upper left (Addition), 3 lower right (Division),
# 4 upper right (Subtraction). Each shows its operation in a little sum.
# ----------------------------------------------------------------------------------------

WIDE = (480, 300)     # the two upper pictures, about 0.35 x 0.32 of the window
TALL = (300, 325)     # lower left, about 0.3 x 0.47
SQUARE = (340, 320)   # lower right, about 0.33 x 0.45


def large_picture(number, title, size, draw):
    w, h = size
    d = Defs(f"m{number}g")
    body = draw(d, w, h)
    body.append(frame_border(w, h))
    write(ASSETS, f"mnugra{number}.svg", document(w, h, w, h, title, d, body))


def plane_at(d, x, y, scale, turn=0, colours=(RED, YELLOW), flip=False, sw=3):
    sx = -scale if flip else scale
    return group([airplane(d, colours[0], colours[1], sw)],
                 f"translate({fmt(x)},{fmt(y)}) rotate({fmt(turn)}) scale({fmt(sx)},{fmt(scale)})")


def airplane_add(d, w, h):
    return [
        picture_frame(d, w, h),
        sun(d, 62, 62, 26),
        cloud(d, 400, 62, 100), cloud(d, 190, 218, 80),
        hills(d, w, h, 252, 276),
        tree(d, 420, 286, 0.55), tree(d, 455, 292, 0.42),
        path("M300,128 L262,112 M300,128 L262,150", stroke=INK, sw=2),
        banner(d, 60, 110, 202, 42, sum_text(161, 144, ["2", "+", "3", "=", "5"], 34)),
        plane_at(d, 360, 128, 0.95, -4),
    ]


def airplane_sub(d, w, h):
    return [
        picture_frame(d, w, h),
        sun(d, 424, 54, 24),
        cloud(d, 90, 56, 90), cloud(d, 350, 215, 70),
        hills(d, w, h, 256, 280),
        parachute(d, 92, 160, 0.8, (RED, YELLOW), "1"),
        parachute(d, 170, 182, 0.8, (BLUE, YELLOW), "1"),
        parachute(d, 246, 166, 0.8, (GREEN, ORANGE), "1"),
        path("M178,124 L216,108 M178,124 L216,146", stroke=INK, sw=2),
        banner(d, 216, 106, 202, 42, sum_text(317, 140, ["8", MINUS, "3", "=", "5"], 34)),
        plane_at(d, 122, 124, 0.9, 4, (BLUE, ORANGE), flip=True),
    ]


def airplane_mul(d, w, h):
    body = [picture_frame(d, w, h), cloud(d, 150, 86, 220),
            sum_text(150, 98, ["3", TIMES, "2", "=", "6"], 36),
            hills(d, w, h, 296, 312)]
    rows = [(RED, YELLOW), (BLUE, ORANGE), (GREEN, YELLOW)]
    for r, colours in enumerate(rows):
        y = 172 + r * 52
        for c in range(2):
            body.append(plane_at(d, 66 + c * 128 + r * 18, y - c * 14, 0.56, -12, colours, sw=4))
    return body


def airplane_div(d, w, h):
    body = [picture_frame(d, w, h), cloud(d, 118, 78, 200),
            sum_text(118, 90, ["6", DIVIDE, "3", "=", "2"], 32),
            hills(d, w, h, 292, 306)]
    start = (40, 268)
    ends = [((250, 150), -40, RED, YELLOW, "#FF6B5B"),
            ((270, 215), -18, BLUE, ORANGE, "#4DA6FF"),
            ((262, 280), 0, GREEN, YELLOW, "#3CC45B")]
    for (x, y), turn, c1, c2, trail in ends:
        tail_x = x - 48 * math.cos(math.radians(turn)) * 0.6
        tail_y = y - 48 * math.sin(math.radians(turn)) * 0.6
        d_path = (f"M{start[0]},{start[1]} C{start[0] + 70},{start[1] - 10} {tail_x - 60},{tail_y + 10} "
                  f"{fmt(tail_x)},{fmt(tail_y)}")
        body.append(path(d_path, stroke=WHITE, sw=13, extra='stroke-opacity="0.9"'))
        body.append(path(d_path, stroke=trail, sw=6))
        body.append(plane_at(d, x, y, 0.6, turn, (c1, c2), sw=3.6))
    body.append(cloud(d, start[0] + 4, start[1] + 2, 44))
    return body


def nature_add(d, w, h):
    body = [picture_frame(d, w, h), sun(d, 58, 56, 24), cloud(d, 410, 52, 80),
            hills(d, w, h, 240, 262)]
    for x, colour in ((60, PINK), (108, PINK), (300, ORANGE), (352, ORANGE), (404, ORANGE)):
        body.append(flower(d, x, 248, 296, 15, colour))
    body += [
        path("M112,110 L130,126 M368,110 L350,126", stroke=INK, sw=2),
        banner(d, 130, 122, 220, 44, sum_text(240, 157, ["2", "+", "3", "=", "5"], 34)),
        bird(d, 96, 98, 1.15, BLUE),
        bird(d, 384, 98, 1.15, PINK, flip=True, wing_up=False),
    ]
    return body


def dandelion_seed(x, y, angle, length, sw=2):
    """One seed: a grey stalk from (x, y) ending in a white tuft."""
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    stalk = f"M{fmt(x)},{fmt(y)} L{fmt(ex)},{fmt(ey)}"
    tuft = "".join(f"M{fmt(ex)},{fmt(ey)} L{fmt(ex + 9 * math.cos(a + k))},{fmt(ey + 9 * math.sin(a + k))} "
                   for k in (-0.7, -0.35, 0, 0.35, 0.7))
    return (path(stalk, stroke="#6E7491", sw=sw * 0.9) + path(tuft, stroke="#6E7491", sw=sw * 2.1) +
            path(tuft, stroke=WHITE, sw=sw * 1.1))


def nature_sub(d, w, h):
    cx, cy = 120, 140
    body = [picture_frame(d, w, h), sun(d, 430, 52, 22), cloud(d, 330, 82, 190),
            sum_text(330, 96, ["7", MINUS, "3", "=", "4"], 34),
            hills(d, w, h, 250, 272),
            path(f"M{cx},{cy} C{cx - 10},{cy + 60} {cx + 12},{cy + 100} {cx + 4},{h - 4}", stroke=INK, sw=7),
            path(f"M{cx},{cy} C{cx - 10},{cy + 60} {cx + 12},{cy + 100} {cx + 4},{h - 4}", stroke="#4CAF50", sw=3.5)]
    head = []
    for i in range(18):
        ang = -90 + i * 20
        if -40 <= ang <= 30:     # the seeds the wind took
            continue
        head.append(dandelion_seed(cx, cy, ang, 34))
    body.append(circle(cx, cy, 46, WHITE, None, extra='fill-opacity="0.45"'))
    body += head
    body.append(circle(cx, cy, 8, "#C9B458", INK, 2))
    # three seeds drifting away on a breeze
    body.append(path("M170,150 C220,110 260,190 330,150 S420,170 450,140", stroke=WHITE, sw=3,
                     extra='stroke-opacity="0.8" stroke-dasharray="8,7"'))
    for x, y, ang in ((205, 140, -40), (285, 172, -60), (380, 150, -30)):
        body.append(dandelion_seed(x, y, ang, 18, 2.2))
    body.append(butterfly(d, 225, 225, 0.7, BLUE, -10))
    body.append(flower(d, 420, 250, 296, 14, PINK))
    return body


def nature_mul(d, w, h):
    body = [picture_frame(d, w, h), cloud(d, 118, 78, 200),
            sum_text(118, 90, ["4", TIMES, "2", "=", "8"], 32),
            sun(d, 262, 46, 18),
            hills(d, w, h, 296, 312)]
    for row in range(2):
        for i in range(4):
            body.append(goose(d, 50 + i * 62 + row * 14, 206 - i * 22 + row * 62, 0.78, 3))
    return body


def nature_div(d, w, h):
    body = [picture_frame(d, w, h), cloud(d, 170, 70, 220),
            sum_text(170, 82, ["6", DIVIDE, "3", "=", "2"], 34),
            hills(d, w, h, 284, 300)]
    colours = [(PINK, RED), (ORANGE, YELLOW), (PURPLE, BLUE)]
    pairs = [((44, 168), (94, 146)), ((150, 146), (198, 168)), ((254, 168), (302, 146))]
    flowers_x = (68, 172, 276)
    for x, (petal, _) in zip(flowers_x, colours):
        body.append(flower(d, x, 232, 312, 24, petal))
    for ((x1, y1), (x2, y2)), (_, wing) in zip(pairs, colours):
        body.append(butterfly(d, x1, y1, 0.74, wing, -14))
        body.append(butterfly(d, x2, y2, 0.74, wing, 14))
    return body


def large_pictures():
    large_picture(1, "Airplane set, Multiplication: three rows of two airplanes", TALL, airplane_mul)
    large_picture(2, "Airplane set, Addition: an airplane towing a sum", WIDE, airplane_add)
    large_picture(3, "Airplane set, Division: three airplanes share one trail", SQUARE, airplane_div)
    large_picture(4, "Airplane set, Subtraction: an airplane drops three parcels", WIDE, airplane_sub)
    large_picture(5, "Nature's Flight, Multiplication: two rows of four geese", TALL, nature_mul)
    large_picture(6, "Nature's Flight, Addition: two birds carry a sum", WIDE, nature_add)
    large_picture(7, "Nature's Flight, Division: six butterflies share three flowers", SQUARE, nature_div)
    large_picture(8, "Nature's Flight, Subtraction: the wind takes three dandelion seeds", WIDE, nature_sub)



# ----------------------------------------------------------------------------------------
# The splash title picture, 768 x 450 pixels
# ----------------------------------------------------------------------------------------

def bunting(defs, x0, x1, y, sag, count):
    colours = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK]
    out = [path(f"M{x0},{y} Q{(x0 + x1) / 2},{y + 2 * sag} {x1},{y}", stroke=INK, sw=2)]
    for i in range(count):
        t0, t1 = (i + 0.15) / count, (i + 0.85) / count

        def at(t):
            # the point of the quadratic rope at t
            px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
            py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + 2 * sag) + t * t * y
            return px, py
        (ax, ay), (bx, by) = at(t0), at(t1)
        c = colours[i % len(colours)]
        out.append(polygon([(ax, ay), (bx, by), ((ax + bx) / 2, (ay + by) / 2 + 26)], defs.vertical(*c), INK, 2))
    return "".join(out)


def bubble(defs, kind, cx, cy, r):
    glass = defs.radial([(0, WHITE), (0.75, WHITE), (1, "#CFEAFF")], cx=0.4, cy=0.35)
    return (circle(cx, cy, r, glass, INK, 2.5) + op_symbol(defs, kind, cx, cy, r / 40, 4.5) +
            ellipse(cx - r * 0.4, cy - r * 0.55, r * 0.28, r * 0.14, WHITE, None))


def title_picture():
    w, h = 768, 450
    d = Defs("t")
    sky = d.linear([(0, "#45AEF5"), (0.7, "#A9E0FF"), (1, "#D9F3FF")])
    word = d.linear([(0, "#FF5A3D"), (0.28, "#FFB21A"), (0.5, "#35C45A"), (0.75, "#2F8FFF"), (1, "#9B55FF")], 0, 0, 1, 0)
    ribbon = d.vertical("#FF6FB0", "#D63A86")
    body = [
        rect(0, 0, w, h, sky, None),
        sun(d, 86, 84, 42),
        cloud(d, 292, 70, 120), cloud(d, 700, 64, 100), cloud(d, 110, 266, 80), cloud(d, 688, 330, 90),
        path("M150,200 C230,120 300,210 380,150 S500,110 520,130", stroke=WHITE, sw=5,
             extra='stroke-dasharray="2,14" stroke-opacity="0.95"'),
        plane_at(d, 590, 136, 1.25, -10, (RED, YELLOW), sw=3),
        hills(d, w, h, 392, 414),
        bunting(d, 10, 758, 402, 14, 18),
        # the name, with a white halo and a dark outline under the bright letters
        text(364, 300, "Skyquill", 132, WHITE, stroke=WHITE, sw=22),
        text(364, 300, "Skyquill", 132, INK, stroke=INK, sw=10),
        text(364, 300, "Skyquill", 132, word),
        group([quill(d, 2.2)], "translate(624,196) scale(1.65)"),
        bubble(d, "add", 58, 190, 24), bubble(d, "sub", 434, 68, 20),
        bubble(d, "mul", 200, 148, 18), bubble(d, "div", 716, 190, 20),
        # the motto on a ribbon
        path("M176,340 L592,340 L574,358 L592,376 L176,376 L194,358 Z", fill=ribbon, stroke=INK, sw=3),
        text(384, 366, "Practise your sums and fly high!", 22, INK, stroke=INK, sw=4),
        text(384, 366, "Practise your sums and fly high!", 22, WHITE),
        sparkle(600, 250, 9), sparkle(150, 330, 7), sparkle(500, 200, 6),
        rect(2, 2, w - 4, h - 4, "none", INK, 4),
        rect(7, 7, w - 14, h - 14, "none", WHITE, 4, extra='stroke-opacity="0.8"'),
    ]
    write(PICTURES, "title.svg", document(w, h, w, h, "Skyquill title", d, body))


def main():
    for i in range(7):
        activity_icon(i)
    for n in range(10):
        digit_picture(n)
    face_picture(True)
    face_picture(False)
    exit_icon()
    exit2_icon()
    print_icon()
    focus_icon()
    arrow_icon()
    question_icon()
    ear_icon()
    program_icon()
    for lit in (False, True):
        game_riri_dove(lit)
        game_duru_vevodudi(lit)
    signin_deco()
    title_picture()
    large_pictures()


if __name__ == "__main__":
    main()
