#!/usr/bin/env python3
"""Makes the 24 flag pictures of the activity window, assets/pictures/flag0.svg ..
flag23.svg, from the public-domain flags of the Debian package iso-flags-svg
(/usr/share/iso-flags-svg/country-4x3, 640 x 480 units each).

Each flag is hung on a small flagpole in a square picture of 32 x 32 pixels with a
transparent background, so the row of flags in the sky looks alike whatever the flag.

The renderer the program uses (Qt's SVG Tiny renderer) draws no clip paths, and several
package flags rely on one to cut off shapes drawn past the flag's edge; those shapes are
cut here instead. The flags are also slimmed: editor data goes, coordinates are rounded to
what still shows when the flag is drawn large, and shapes too small to show are dropped.

    sudo apt-get install iso-flags-svg
    python3 tools/make_flags.py

The program does not need the package: the pictures it makes are committed.
"""

from pathlib import Path
import math
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_pictures import INK, PICTURES, Defs, circle, fmt, path, rect, write  # noqa: E402

SOURCE = Path("/usr/share/iso-flags-svg/country-4x3")

# Flag n of the activity window, in the order of its country names.
COUNTRIES = [
    ("Australia", "au"), ("Austria", "at"), ("Brazil", "br"), ("Canada", "ca"),
    ("Denmark", "dk"), ("Finland", "fi"), ("France", "fr"), ("Germany", "de"),
    ("Ireland", "ie"), ("Italy", "it"), ("Japan", "jp"), ("Mexico", "mx"),
    ("Netherlands", "nl"), ("Norway", "no"), ("New Zealand", "nz"), ("Portugal", "pt"),
    ("Russia", "ru"), ("Spain", "es"), ("Sweden", "se"), ("Switzerland", "ch"),
    ("Turkey", "tr"), ("United Kingdom", "gb"), ("Iceland", "is"), ("U. S. A.", "us"),
]

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
FLAG_W, FLAG_H = 640.0, 480.0

# How exact the flag must stay, in flag units (640 across). The flag is drawn about 26
# pixels wide, and up to about 64 on large screens: a quarter unit is far below a pixel.
TOLERANCE = 0.25
# Shapes whose largest side stays under this many flag units cannot be seen.
SMALLEST_SHAPE = 1.0
# Overflow the outline of the flag hides (the outline is about 12 flag units wide).
HIDDEN_OVERFLOW = 4.0

# Where the flag hangs in the 64 unit picture: on the pole's right, 4:3.
FLAG_LEFT, FLAG_TOP, FLAG_WIDTH = 10.0, 8.0, 52.0
FLAG_HEIGHT = FLAG_WIDTH * 3 / 4

DRAWN = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}
KEPT_TAGS = DRAWN | {"g", "defs", "use", "linearGradient", "radialGradient", "stop"}
# Attributes Qt draws with; everything else (editor data, ids nobody uses) goes.
KEPT_ATTRIBUTES = {
    "id", "d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "points", "x1", "y1", "x2",
    "y2", "fx", "fy", "transform", "fill", "fill-rule", "fill-opacity", "stroke",
    "stroke-width", "stroke-opacity", "stroke-linecap", "stroke-linejoin",
    "stroke-miterlimit", "opacity", "offset", "stop-color", "stop-opacity", "gradientUnits",
    "gradientTransform", "spreadMethod", "display", "visibility",
}
GEOMETRY = {"x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2",
            "fx", "fy"}


# ----------------------------------------------------------------------------------------
# Affine transforms as (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f
# ----------------------------------------------------------------------------------------

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def multiply(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def invert(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    return (d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det)


def apply(m, p):
    a, b, c, d, e, f = m
    x, y = p
    return (a * x + c * y + e, b * x + d * y + f)


def scale_of(m):
    a, b, c, d, _, _ = m
    return max(math.hypot(a, b), math.hypot(c, d))


NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in NUMBER.findall(args)]
        if name == "matrix":
            t = tuple(v)
        elif name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            t = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                t = multiply(multiply((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "skewX":
            t = (1, 0, math.tan(math.radians(v[0])), 1, 0, 0)
        elif name == "skewY":
            t = (1, math.tan(math.radians(v[0])), 0, 1, 0, 0)
        else:
            raise ValueError(f"transform {name}")
        m = multiply(m, t)
    return m


# ----------------------------------------------------------------------------------------
# Path data: read into absolute segments, written back relative and rounded
# ----------------------------------------------------------------------------------------

PATH_TOKEN = re.compile(r"([MmLlHhVvCcSsQqTtAaZz])|([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)")
ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def read_path(d):
    """Returns segments (kind, points...) in absolute coordinates:
    ("M", p), ("L", p), ("C", c1, c2, p), ("Q", c, p), ("A", rx, ry, turn, large, sweep, p), ("Z",)."""
    tokens = []
    pos = 0
    while pos < len(d):
        if d[pos] in " \t\r\n,":
            pos += 1
            continue
        m = PATH_TOKEN.match(d, pos)
        if not m:
            raise ValueError(f"path data at {d[pos:pos + 20]!r}")
        tokens.append(m.group(1) or float(m.group(2)))
        pos = m.end()
    out = []
    cur = start = (0.0, 0.0)
    last_control = None
    cmd = None
    i = 0

    def take(n):
        nonlocal i
        v = tokens[i:i + n]
        if len(v) < n or any(isinstance(t, str) for t in v):
            raise ValueError("short path data")
        i += n
        return v

    def take_arc():
        v = take(7)
        if v[3] not in (0.0, 1.0) or v[4] not in (0.0, 1.0):
            raise ValueError("arc flags written without separators are not read")
        return v[:3] + [int(v[3]), int(v[4])] + v[5:]

    while i < len(tokens):
        t = tokens[i]
        if isinstance(t, str):
            cmd = t
            i += 1
            if cmd in "Zz":
                out.append(("Z",))
                cur = start
                last_control = None
                continue
        elif cmd is None or cmd in "Zz":
            raise ValueError("number without command")
        rel = cmd.islower()
        kind = cmd.upper()
        ox, oy = cur if rel else (0.0, 0.0)
        if kind == "A":
            rx, ry, turn, large, sweep, x, y = take_arc()
            p = (ox + x, oy + y)
            out.append(("A", rx, ry, turn, large, sweep, p))
            cur, last_control = p, None
            continue
        v = take(ARGS[kind])
        if kind == "M":
            p = (ox + v[0], oy + v[1])
            out.append(("M", p))
            cur = start = p
            last_control = None
            cmd = "l" if rel else "L"   # further pairs are lines
        elif kind == "L":
            p = (ox + v[0], oy + v[1])
            out.append(("L", p))
            cur, last_control = p, None
        elif kind == "H":
            p = ((cur[0] if rel else 0.0) + v[0], cur[1])
            out.append(("L", p))
            cur, last_control = p, None
        elif kind == "V":
            p = (cur[0], (cur[1] if rel else 0.0) + v[0])
            out.append(("L", p))
            cur, last_control = p, None
        elif kind == "C":
            c1, c2, p = (ox + v[0], oy + v[1]), (ox + v[2], oy + v[3]), (ox + v[4], oy + v[5])
            out.append(("C", c1, c2, p))
            cur, last_control = p, ("C", c2)
        elif kind == "S":
            c1 = cur
            if last_control and last_control[0] == "C":
                c1 = (2 * cur[0] - last_control[1][0], 2 * cur[1] - last_control[1][1])
            c2, p = (ox + v[0], oy + v[1]), (ox + v[2], oy + v[3])
            out.append(("C", c1, c2, p))
            cur, last_control = p, ("C", c2)
        elif kind == "Q":
            c, p = (ox + v[0], oy + v[1]), (ox + v[2], oy + v[3])
            out.append(("Q", c, p))
            cur, last_control = p, ("Q", c)
        elif kind == "T":
            c = cur
            if last_control and last_control[0] == "Q":
                c = (2 * cur[0] - last_control[1][0], 2 * cur[1] - last_control[1][1])
            p = (ox + v[0], oy + v[1])
            out.append(("Q", c, p))
            cur, last_control = p, ("Q", c)
    return out


def number_text(v, decimals):
    s = f"{v:.{decimals}f}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    if s.startswith("0."):
        s = s[1:]
    elif s.startswith("-0."):
        s = "-" + s[2:]
    return s


def join_numbers(values):
    out = ""
    for s in values:
        if out and not s.startswith("-"):
            out += " "
        out += s
    return out


def write_path(segments, decimals):
    """Relative commands between rounded points, so rounding errors do not add up."""
    def rnd(p):
        return (round(p[0], decimals), round(p[1], decimals))

    parts = []
    last_letter = None
    cur = start = (0.0, 0.0)

    def emit(letter, numbers):
        nonlocal last_letter
        text = join_numbers(number_text(n, decimals) for n in numbers)
        if letter == last_letter and letter not in "mz":
            parts.append(("" if text.startswith("-") else " ") + text)
        else:
            parts.append(letter + text)
        last_letter = letter

    for seg in segments:
        kind = seg[0]
        if kind == "Z":
            emit("z", [])
            cur = start
            continue
        p = rnd(seg[-1])
        if kind == "M":
            emit("m", [p[0] - cur[0], p[1] - cur[1]])
            start = p
            last_letter = "l"   # pairs after a move are lines: no letter needed
        elif kind == "L":
            if p[1] == cur[1] and p[0] != cur[0]:
                emit("h", [p[0] - cur[0]])
            elif p[0] == cur[0] and p[1] != cur[1]:
                emit("v", [p[1] - cur[1]])
            elif p != cur:
                emit("l", [p[0] - cur[0], p[1] - cur[1]])
            else:
                continue
        elif kind == "C":
            c1, c2 = rnd(seg[1]), rnd(seg[2])
            emit("c", [c1[0] - cur[0], c1[1] - cur[1], c2[0] - cur[0], c2[1] - cur[1],
                       p[0] - cur[0], p[1] - cur[1]])
        elif kind == "Q":
            c = rnd(seg[1])
            emit("q", [c[0] - cur[0], c[1] - cur[1], p[0] - cur[0], p[1] - cur[1]])
        elif kind == "A":
            _, rx, ry, turn, large, sweep, _ = seg
            parts.append("a" + join_numbers([number_text(rx, decimals), number_text(ry, decimals),
                                             number_text(turn, 1), str(large), str(sweep),
                                             number_text(p[0] - cur[0], decimals),
                                             number_text(p[1] - cur[1], decimals)]))
            last_letter = "a"
        cur = p
    return "".join(parts)


def path_points(segments):
    for seg in segments:
        for p in seg[1:]:
            if isinstance(p, tuple):
                yield p


def only_lines(segments):
    return all(seg[0] in ("M", "L", "Z") for seg in segments)


def subpath_polygons(segments):
    polygons, current = [], []
    for seg in segments:
        if seg[0] == "M":
            if len(current) > 2:
                polygons.append(current)
            current = [seg[1]]
        elif seg[0] == "L":
            current.append(seg[1])
    if len(current) > 2:
        polygons.append(current)
    return polygons


# ----------------------------------------------------------------------------------------
# Cutting shapes at the flag's edge
# ----------------------------------------------------------------------------------------

def clip_polygon(points, x0, y0, x1, y1):
    """Sutherland-Hodgman against the rectangle; the rectangle is convex, so the result
    covers exactly the part of the polygon inside it."""
    def cut(pts, inside, meet):
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(meet(q, p))
                out.append(p)
            elif inside(q):
                out.append(meet(q, p))
        return out

    def at_x(x):
        return lambda q, p: (x, q[1] + (p[1] - q[1]) * (x - q[0]) / (p[0] - q[0]))

    def at_y(y):
        return lambda q, p: (q[0] + (p[0] - q[0]) * (y - q[1]) / (p[1] - q[1]), y)

    pts = points
    for inside, meet in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                         (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = cut(pts, inside, meet)
    return pts


def local_name(tag):
    return tag.split("}")[-1]


def shape_points(el):
    """The outline points of a drawn element in its own coordinates, and whether they are
    its exact outline made of straight lines (only those can be cut)."""
    tag = local_name(el.tag)
    g = {k: float(NUMBER.match(el.get(k, "0")).group()) for k in GEOMETRY if el.get(k)}
    if tag == "rect":
        x, y, w, h = g.get("x", 0), g.get("y", 0), g.get("width", 0), g.get("height", 0)
        square = not g.get("rx") and not g.get("ry")
        return [[(x, y), (x + w, y), (x + w, y + h), (x, y + h)]], square
    if tag in ("circle", "ellipse"):
        rx = g.get("r", g.get("rx", 0))
        ry = g.get("r", g.get("ry", rx))
        cx, cy = g.get("cx", 0), g.get("cy", 0)
        return [[(cx - rx, cy - ry), (cx + rx, cy - ry), (cx + rx, cy + ry), (cx - rx, cy + ry)]], False
    if tag in ("polygon", "polyline"):
        v = [float(x) for x in NUMBER.findall(el.get("points", ""))]
        return [list(zip(v[0::2], v[1::2]))], tag == "polygon"
    if tag == "line":
        return [[(g.get("x1", 0), g.get("y1", 0)), (g.get("x2", 0), g.get("y2", 0))]], False
    if tag == "path":
        segs = read_path(el.get("d", ""))
        if only_lines(segs):
            return subpath_polygons(segs) or [list(path_points(segs))], True
        return [list(path_points(segs))], False
    return [], False


# ----------------------------------------------------------------------------------------
# Cleaning one package flag
# ----------------------------------------------------------------------------------------

def style_to_attributes(el):
    style = el.attrib.pop("style", None)
    if style:
        for item in style.split(";"):
            if ":" in item:
                k, v = (s.strip() for s in item.split(":", 1))
                el.set(k, v)


def stroke_width_units(text):
    m = NUMBER.match(text or "1")
    v = float(m.group()) if m else 1.0
    return v * 1.25 if text and text.endswith("pt") else v


def referenced_ids(root):
    ids = set()
    for el in root.iter():
        for k, v in el.attrib.items():
            if local_name(k) == "href" and v.startswith("#"):
                ids.add(v[1:])
            for ref in re.findall(r"url\(#([^)]+)\)", v):
                ids.add(ref)
    return ids


class FlagCleaner:
    def __init__(self, code):
        self.code = code
        self.root = ET.parse(SOURCE / f"{code}.svg").getroot()
        self.notes = []
        self.largest = (0.0, "#000000")   # area and fill of the largest shape

    def clean(self):
        for el in self.root.iter():
            style_to_attributes(el)
        self._drop_unused(self.root)
        self.used = referenced_ids(self.root)
        self._drop_unused_ids(self.root)
        self.shared = self._shared_subtrees()
        self._walk(self.root, IDENTITY, {"stroke": "none", "stroke-width": "1", "fill": "#000000"}, False)
        return [child for child in self.root]

    def _drop_unused(self, parent):
        for child in list(parent):
            tag = local_name(child.tag)
            if tag not in KEPT_TAGS or child.get("display") == "none":
                parent.remove(child)
                continue
            for k in list(child.attrib):
                name = local_name(k) if "}" in k else k
                if name == "href" and "}" in k:
                    continue
                if name not in KEPT_ATTRIBUTES or (name == "d" and tag != "path"):
                    del child.attrib[k]
                if name == "points" and tag not in ("polygon", "polyline"):
                    del child.attrib[k]
            self._drop_unused(child)
            if tag in ("g", "defs") and len(child) == 0:
                parent.remove(child)

    def _drop_unused_ids(self, el):
        for child in el.iter():
            if child.get("id") is not None and child.get("id") not in self.used:
                del child.attrib["id"]

    def _shared_subtrees(self):
        """Elements drawn more than once through <use>: left untouched."""
        shared = set()
        for el in self.root.iter():
            if el.get("id") in self.used:
                shared.update(el.iter())
        return shared

    def _walk(self, parent, matrix, inherited, in_defs):
        for child in list(parent):
            tag = local_name(child.tag)
            m = multiply(matrix, parse_transform(child.get("transform")))
            paint = dict(inherited)
            for k in ("stroke", "stroke-width", "fill"):
                if child.get(k) is not None:
                    paint[k] = child.get(k)
            inside = in_defs or tag in ("defs", "linearGradient", "radialGradient")
            if tag in DRAWN and not inside:
                if not self._shape(parent, child, matrix, m, paint):
                    continue
            elif tag in ("linearGradient", "radialGradient", "stop"):
                self._round_plain(child, 3)
            if tag != "use":
                self._walk(child, m, paint, inside)
            if tag == "g" and len(child) == 0:
                parent.remove(child)
            elif tag == "g":
                self._round_transform(child)

    def _shape(self, parent, el, parent_matrix, m, paint):
        """Cuts, drops or rounds one drawn element; False when it was removed."""
        polygons, straight = shape_points(el)
        flat = [apply(m, p) for poly in polygons for p in poly]
        if not flat:
            parent.remove(el)
            return False
        xs, ys = [p[0] for p in flat], [p[1] for p in flat]
        stroked = paint["stroke"] not in ("none", None)
        pen = stroke_width_units(paint["stroke-width"]) * scale_of(m) if stroked else 0.0
        area = (min(max(xs), FLAG_W) - max(min(xs), 0)) * (min(max(ys), FLAG_H) - max(min(ys), 0))
        if area > self.largest[0] and paint["fill"].startswith("#"):
            self.largest = (area, paint["fill"])
        extent = max(max(xs) - min(xs), max(ys) - min(ys)) + pen
        if extent < SMALLEST_SHAPE and el not in self.shared:
            parent.remove(el)
            return False
        if el in self.shared:
            self._round(el, m)
            return True
        outside = max(-min(xs), -min(ys), max(xs) - FLAG_W, max(ys) - FLAG_H)
        if outside > HIDDEN_OVERFLOW:
            if not straight or pen >= SMALLEST_SHAPE:
                raise SystemExit(f"{self.code}: a curved or outlined shape reaches {outside:.0f} units past the flag")
            back = invert(m)
            cut = []
            for poly in polygons:
                pts = clip_polygon([apply(m, p) for p in poly], 0, 0, FLAG_W, FLAG_H)
                if len(pts) > 2:
                    cut.append([apply(back, p) for p in pts])
            if not cut:
                parent.remove(el)
                return False
            self.notes.append(f"cut a {local_name(el.tag)} at the edge")
            keep = {k: v for k, v in el.attrib.items()
                    if k not in GEOMETRY and k not in ("d", "points")}
            el.tag = f"{{{SVG_NS}}}path"
            el.attrib.clear()
            el.attrib.update(keep)
            segs = []
            for poly in cut:
                segs.append(("M", poly[0]))
                segs += [("L", p) for p in poly[1:]]
                segs.append(("Z",))
            el.set("d", write_path(segs, self._decimals(m)))
        self._round(el, m)
        return True

    def _decimals(self, m):
        s = scale_of(m)
        return max(0, math.ceil(math.log10(max(s, 1e-9) / (2 * TOLERANCE))))

    def _round(self, el, m):
        decimals = self._decimals(m)
        if local_name(el.tag) == "path":
            el.set("d", write_path(read_path(el.get("d")), decimals))
        if el.get("points"):
            v = [float(x) for x in NUMBER.findall(el.get("points"))]
            el.set("points", join_numbers(number_text(x, decimals) for x in v))
        self._round_plain(el, decimals)
        self._round_transform(el)

    def _round_plain(self, el, decimals):
        for k in GEOMETRY:
            v = el.get(k)
            if v is not None and re.fullmatch(r"\s*" + NUMBER.pattern + r"\s*", v):
                el.set(k, number_text(float(v), decimals))
        if el.get("offset"):
            el.set("offset", number_text(float(NUMBER.match(el.get("offset")).group()), 3))
        for k in ("stroke-width",):
            v = el.get(k)
            if v and re.fullmatch(NUMBER.pattern, v):
                el.set(k, number_text(float(v), 3))
        if el.get("gradientTransform"):
            el.set("gradientTransform", transform_text(parse_transform(el.get("gradientTransform"))))

    def _round_transform(self, el):
        if el.get("transform"):
            el.set("transform", transform_text(parse_transform(el.get("transform"))))


def significant(v, digits=6):
    if v == 0:
        return "0"
    return number_text(v, max(0, digits - 1 - math.floor(math.log10(abs(v)))))


def transform_text(m):
    a, b, c, d, e, f = m
    if (a, b, c, d) == (1, 0, 0, 1):
        return f"translate({significant(e)} {significant(f)})"
    return "matrix(" + " ".join(significant(v) for v in m) + ")"


def element_text(el):
    """Serialises without namespace prefixes; xlink:href stays xlink:href."""
    tag = local_name(el.tag)
    attrs = []
    for k, v in el.attrib.items():
        name = ("xlink:" + local_name(k)) if k.startswith(f"{{{XLINK_NS}}}") else k
        v = v.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")
        attrs.append(f' {name}="{v}"')
    inner = "".join(element_text(c) for c in el)
    if inner:
        return f"<{tag}{''.join(attrs)}>{inner}</{tag}>"
    return f"<{tag}{''.join(attrs)}/>"


# ----------------------------------------------------------------------------------------
# The square picture: a flagpole and the flag
# ----------------------------------------------------------------------------------------

def flag_picture(index):
    country, code = COUNTRIES[index]
    cleaner = FlagCleaner(code)
    content = "".join(element_text(el) for el in cleaner.clean())
    # Under the flag, its main colour: where two of its shapes meet edge to edge, the
    # smoothing of both edges lets a little of what lies below show through.
    backing = cleaner.largest[1]
    d = Defs(f"f{index}g")
    pole = d.linear([(0, "#F4F6FA"), (0.5, "#B8C0CF"), (1, "#7D8699")], 0, 0, 1, 0)
    gold = d.radial([(0, "#FFF6B0"), (0.6, "#FFC83D"), (1, "#E09400")], cx=0.35, cy=0.35)
    # light and shade running across the cloth, so it seems to ripple in the wind
    ripple = d.linear([(0, "#FFFFFF"), (0.18, "#000000"), (0.38, "#FFFFFF"), (0.6, "#000000"),
                       (0.8, "#FFFFFF"), (1, "#000000")], 0, 0, 1, 0)
    fx, fy, fw, fh = FLAG_LEFT, FLAG_TOP, FLAG_WIDTH, FLAG_HEIGHT
    s = fw / FLAG_W
    body = [
        rect(2.5, 58.5, 10, 4, d.vertical("#9AA3B5", "#5E6678"), INK, 1.6, rx=1.5),   # foot
        rect(5, 6, 4, 54, pole, INK, 1.6, rx=1),
        rect(fx, fy, fw, fh, backing, None),
        f'<g transform="translate({fmt(fx)},{fmt(fy)}) scale({fmt(round(s, 6))})">{content}</g>',
        rect(fx, fy, fw, fh, ripple, None, extra='fill-opacity="0.13"'),
        rect(fx, fy, fw, fh, "none", INK, 2, rx=0.6),
        # the two ties that hold the flag to the pole
        rect(4, fy + 1.5, 6.5, 3, "#F4F6FA", INK, 1.2, rx=1.2),
        rect(4, fy + fh - 4.5, 6.5, 3, "#F4F6FA", INK, 1.2, rx=1.2),
        circle(7, 5, 3.6, gold, INK, 1.6),
    ]
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'version="1.2" baseProfile="tiny" width="32" height="32" viewBox="0 0 64 64">\n'
           f"<title>Flag {index}: {country}</title>\n"
           f"<desc>Flag from the public-domain Debian package iso-flags-svg ({code}.svg), "
           f"simplified and hung on a pole for Skyquill</desc>\n"
           f"{d.text()}\n" + "\n".join(body) + "\n</svg>\n")
    write(PICTURES, f"flag{index}.svg", svg)
    size = len(svg.encode())
    note = "; ".join(sorted(set(cleaner.notes)))
    print(f"flag{index}.svg  {country:15} {code}  {size:6d} bytes  {note}")
    return size


def main():
    if not SOURCE.is_dir():
        raise SystemExit(f"{SOURCE} is missing: install the Debian package iso-flags-svg")
    for i in range(len(COUNTRIES)):
        flag_picture(i)


if __name__ == "__main__":
    main()
