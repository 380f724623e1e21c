#!/usr/bin/env python3
"""Draws the pictures of the game's user interface: button faces, panels, the bar's slot frames, the
icons (turn arrows, back, menu, close, the five volume levels) and writes them with their catalogue.

    tools/ui/draw.py          write content/ui/*.png and content/ui/pictures.json
    tools/ui/draw.py --check  fail when the checked-in pictures are not what this script makes
                              (compares the hashes in content/ui/manifest.json; draws nothing)

Plain Python, no packages: every shape is a signed distance (pixels) turned into coverage, so edges
are smooth at any size. Colours, sizes and radii come from the style table below; docs/ui-style.md
describes it. The clear screen's picture (content/ui/clear.jpg) is rendered by tools/ui/clear.py in
Blender, which records it in content/ui/clear.json; the check covers both.
"""

import hashlib
import json
import math
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "content", "ui")
HERE = os.path.dirname(os.path.abspath(__file__))


def hexc(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


# ---- the style: one table of colours (sRGB) ----------------------------------------------------------------
INK = hexc("1b2130")        # panels, dark buttons, text on light faces
INK_EDGE = hexc("0e121b")   # the rim of dark shapes
SLATE = hexc("2d3446")      # secondary button faces
BRASS = hexc("c9a24a")      # the accent: primary buttons, rims, the selection
BRASS_HI = hexc("e8c877")   # the lit top of brass
BRASS_LO = hexc("9c7a2e")   # the shaded foot of brass
BRASS_EDGE = hexc("6b5220")
CREAM = hexc("f4efe4")      # text and icons on dark
MUTED = hexc("9aa3b5")      # unlit level bars

PALETTE = {name: "#%02x%02x%02x" % tuple(round(c * 255) for c in col[:3]) for name, col in [
    ("INK", INK), ("INK_EDGE", INK_EDGE), ("SLATE", SLATE), ("BRASS", BRASS), ("BRASS_HI", BRASS_HI),
    ("BRASS_LO", BRASS_LO), ("BRASS_EDGE", BRASS_EDGE), ("CREAM", CREAM), ("MUTED", MUTED)]}


# ---- drawing --------------------------------------------------------------------------------------------
class Canvas:
    """Premultiplied RGBA floats, row 0 at the top."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def paint(self, sdf, colour, box=None, soft=1.0):
        """Fills where sdf(x, y) < 0 (x, y: pixel centres), with an edge `soft` pixels wide. `colour` is a
        tuple or a function of (x, y) returning one."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        for y in range(y0, y1):
            cy = y + 0.5
            row = y * self.w
            for x in range(x0, x1):
                cx = x + 0.5
                d = sdf(cx, cy)
                cov = 0.5 - d / soft
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                c = colour(cx, cy) if callable(colour) else colour
                a = c[3] * cov
                p = self.px[row + x]
                k = 1.0 - a
                p[0] = c[0] * a + p[0] * k
                p[1] = c[1] * a + p[1] * k
                p[2] = c[2] * a + p[2] * k
                p[3] = a + p[3] * k

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                raw += bytes(max(0, min(255, round(v * 255))) for v in (r, g, b, a))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def round_box(cx, cy, hw, hh, r):
    def f(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return f


def ring_of(sdf, width):
    """The outline of a shape, `width` pixels wide, inside its edge."""
    return lambda x, y: abs(sdf(x, y) + width / 2) - width / 2


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def segment(ax, ay, bx, by, w):
    """A stroke with round ends, `w` pixels wide."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy

    def f(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - w / 2
    return f


def polygon(points):
    """A convex polygon, corners clockwise on screen (y down)."""
    edges = []
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        length = math.hypot(bx - ax, by - ay)
        edges.append((ax, ay, (by - ay) / length, -(bx - ax) / length))

    def f(x, y):
        return max((x - ax) * nx + (y - ay) * ny for ax, ay, nx, ny in edges)
    return f


def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def arc(cx, cy, r, w, a0, a1):
    """A stroke along a circle from angle a0 to a1 (degrees, clockwise from +x on screen), round ends."""
    ends = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in (a0, a1)]

    def f(x, y):
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        lo, hi = a0 % 360, a1 % 360
        inside = lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
        if inside:
            return abs(math.hypot(x - cx, y - cy) - r) - w / 2
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - w / 2
    return f


def vgrad(top, bottom, y0, y1):
    def f(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
    return f


def shifted(sdf, dx, dy):
    return lambda x, y: sdf(x - dx, y - dy)


# ---- the pictures ---------------------------------------------------------------------------------------
# Nine-slice frames: size (pixels at the 1080 x 1920 reference screen), corner radius, rim width.
BUTTON_SIZE, BUTTON_RADIUS, BUTTON_RIM = 160, 44, 5
PANEL_SIZE, PANEL_RADIUS = 224, 64
SLOT_SIZE, SLOT_RADIUS = 160, 34
ICON = 160


def face(top, bottom, rim, light):
    """A button face: a rounded slab with a rim, a lit top edge and a soft shadow under it."""
    s, r = BUTTON_SIZE, BUTTON_RADIUS
    c = Canvas(s, s)
    c.paint(shifted(round_box(s / 2, s / 2, s / 2 - 6, s / 2 - 6, r), 0, 3), (0, 0, 0, 0.35), soft=4.0)
    body = round_box(s / 2, s / 2 - 2, s / 2 - 6, s / 2 - 7, r)
    c.paint(body, vgrad(top, bottom, 4, s - 6))
    c.paint(ring_of(body, BUTTON_RIM), rim)
    inner = round_box(s / 2, s / 2 - 2, s / 2 - 6 - BUTTON_RIM, s / 2 - 7 - BUTTON_RIM, r - BUTTON_RIM)
    c.paint(lambda x, y: max(ring_of(inner, 2)(x, y), y - s * 0.4), light)
    return c


def panel():
    """Dialogs, the menu and the frames of the hint and answer pages: deep ink with a brass line."""
    s, r = PANEL_SIZE, PANEL_RADIUS
    c = Canvas(s, s)
    c.paint(round_box(s / 2, s / 2 + 4, s / 2 - 4, s / 2 - 8, r), (0, 0, 0, 0.45), soft=6.0)
    body = round_box(s / 2, s / 2, s / 2 - 8, s / 2 - 8, r)
    c.paint(body, vgrad(hexc("252c3e", 0.97), hexc("171c28", 0.97), 8, s - 8))
    c.paint(ring_of(body, 3), INK_EDGE)
    line = round_box(s / 2, s / 2, s / 2 - 26, s / 2 - 26, r - 18)
    c.paint(ring_of(line, 3), BRASS)
    return c


def slot():
    """A slot of the bar: a clear middle (the item shows through), a dark inset edge and a fine rim."""
    s, r = SLOT_SIZE, SLOT_RADIUS
    c = Canvas(s, s)
    body = round_box(s / 2, s / 2, s / 2 - 4, s / 2 - 4, r)
    c.paint(body, (1, 1, 1, 0.06))
    c.paint(ring_of(body, 14), (0, 0, 0, 0.28), soft=8.0)
    c.paint(ring_of(body, 3), hexc("6d7487", 0.9))
    return c


def select_frame():
    """The selected slot: a bright brass frame with a glow, the middle lightly lit."""
    s, r = SLOT_SIZE, SLOT_RADIUS
    c = Canvas(s, s)
    body = round_box(s / 2, s / 2, s / 2 - 4, s / 2 - 4, r)
    c.paint(body, (BRASS[0], BRASS[1], BRASS[2], 0.16))
    c.paint(ring_of(body, 22), (BRASS_HI[0], BRASS_HI[1], BRASS_HI[2], 0.35), soft=10.0)
    c.paint(ring_of(body, 9), BRASS_HI)
    c.paint(ring_of(body, 3), BRASS_EDGE)
    return c


def round_face():
    """The turn buttons' face: a disc of ink with a brass rim."""
    s = ICON
    c = Canvas(s, s)
    c.paint(circle(s / 2, s / 2 + 3, s / 2 - 6), (0, 0, 0, 0.4), soft=4.0)
    disc = circle(s / 2, s / 2, s / 2 - 8)
    c.paint(disc, vgrad(hexc("343c50", 0.92), hexc("1b2130", 0.92), 8, s - 8))
    c.paint(ring_of(disc, 5), BRASS)
    return c


def icon(shape, colour=CREAM, shadow=True):
    """An icon of strokes on a clear ground, with a dark shadow so it reads on any view."""
    c = Canvas(ICON, ICON)
    if shadow:
        c.paint(shifted(shape, 0, 3), (0, 0, 0, 0.55), soft=3.0)
    c.paint(shape, colour)
    return c


def chevron(direction):
    s, w = ICON, 18
    tip = s / 2 + direction * 22
    back = s / 2 - direction * 16
    return union(segment(back, s / 2 - 40, tip, s / 2, w), segment(back, s / 2 + 40, tip, s / 2, w))


def back_arrow():
    """A U-turn: along the top to the right, round, and back along the bottom to an arrow head."""
    s, w = ICON, 16
    return union(segment(44, 58, 94, 58, w), arc(94, 84, 26, w, 270, 90), segment(94, 110, 60, 110, w),
                 polygon([(30, 110), (64, 86), (64, 134)]))


def menu_bars():
    s, w = ICON, 16
    return union(*[segment(42, y, s - 42, y, w) for y in (50, 80, 110)])


def close_cross():
    s, w = ICON, 17
    return union(segment(48, 48, s - 48, s - 48, w), segment(s - 48, 48, 48, s - 48, w))


def volume(level):
    """A speaker and four rising bars, `level` of them lit; level 0 crosses the speaker out."""
    c = Canvas(ICON, ICON)
    # On a quiet button's face, so that it reads as a button.
    face_box = round_box(ICON / 2, ICON / 2, ICON / 2 - 6, ICON / 2 - 6, 36)
    c.paint(shifted(face_box, 0, 3), (0, 0, 0, 0.35), soft=4.0)
    c.paint(face_box, vgrad(hexc("3a4258"), SLATE, 6, ICON - 6))
    c.paint(ring_of(face_box, 4), BRASS)
    speaker = union(round_box(36, 80, 11, 15, 3), polygon([(42, 65), (64, 44), (64, 116), (42, 95)]))
    c.paint(shifted(speaker, 0, 3), (0, 0, 0, 0.55), soft=3.0)
    c.paint(speaker, CREAM)
    for i in range(4):
        h = 20 + 15 * i
        x = 80 + 17 * i
        bar = round_box(x, 112 - h / 2, 5.5, h / 2, 3)
        c.paint(shifted(bar, 0, 3), (0, 0, 0, 0.5), soft=3.0)
        c.paint(bar, BRASS_HI if i < level else MUTED)
    if level == 0:
        cross = union(segment(78, 52, 138, 112, 11), segment(138, 52, 78, 112, 11))
        c.paint(shifted(cross, 0, 3), (0, 0, 0, 0.55), soft=3.0)
        c.paint(cross, hexc("e0604a"))
    return c


def pack(drawn, width=680, pad=4):
    """Every picture in one atlas (one texture, so the whole interface draws in few batches): shelves of
    pictures in the order given, `pad` clear pixels round each. Returns the atlas and each one's rect."""
    x = y = shelf = 0
    rects = []
    for _, c, _ in drawn:
        if x + c.w + 2 * pad > width:
            x, y, shelf = 0, y + shelf, 0
        rects.append((x + pad, y + pad, c.w, c.h))
        x += c.w + 2 * pad
        shelf = max(shelf, c.h + 2 * pad)
    height = y + shelf
    atlas = Canvas(width, height)
    for (_, c, _), (rx, ry, w, h) in zip(drawn, rects):
        for row in range(h):
            atlas.px[(ry + row) * width + rx:(ry + row) * width + rx + w] = c.px[row * w:(row + 1) * w]
    return atlas, rects


def pictures():
    """Every picture: name, drawing, nine-slice border (pixels of the picture; 0: drawn whole)."""
    return [
        ("ui-button", face(BRASS_HI, BRASS_LO, BRASS_EDGE, (1, 0.95, 0.8, 0.55)), BUTTON_RADIUS + 6),
        ("ui-button-dark", face(hexc("3a4258"), SLATE, BRASS, (1, 1, 1, 0.18)), BUTTON_RADIUS + 6),
        ("ui-panel", panel(), PANEL_RADIUS + 16),
        ("ui-slot", slot(), SLOT_RADIUS + 8),
        ("ui-select", select_frame(), SLOT_RADIUS + 8),
        ("ui-round", round_face(), 0),
        ("ui-icon-left", icon(chevron(-1)), 0),
        ("ui-icon-right", icon(chevron(1)), 0),
        ("ui-icon-back", icon(back_arrow()), 0),
        ("ui-icon-menu", icon(menu_bars()), 0),
        ("ui-icon-close", icon(close_cross()), 0),
    ] + [("vol%d" % n, volume(n), 0) for n in range(5)]


VOLUME_CAPTIONS = [("Sound off", "消音"), ("Volume 1", "音量 1"), ("Volume 2", "音量 2"), ("Volume 3", "音量 3"),
                   ("Volume 4", "音量 4")]


def catalogue(names, rects):
    entries = {}
    for (name, border), rect in zip(names, rects):
        e = {"file": "atlas.png", "rect": list(rect)}
        if border:
            e["border"] = border
        if name.startswith("vol"):
            en, ja = VOLUME_CAPTIONS[int(name[3:])]
            e["caption"] = {"en": en, "ja": ja}
            e["bars"] = int(name[3:])
        entries[name] = e
    entries["ClearView"] = {"file": "clear.jpg", "caption": {"en": "The way out", "ja": "出口"}}
    return {"comment": "The user interface's pictures, written by tools/ui/draw.py: files beside this one, rect: "
                       "[x, y, width, height] of the picture in its file (pixels, from the top left), border: the nine-slice corner in the picture's pixels, drawn at that many canvas units.",
            "pictures": entries}


def sha(data):
    return hashlib.sha256(data).hexdigest()


def main():
    check = "--check" in sys.argv[1:]
    manifest_path = os.path.join(OUT, "manifest.json")
    script_hash = sha(open(os.path.abspath(__file__), "rb").read())
    if check:
        try:
            manifest = json.load(open(manifest_path, encoding="utf-8"))
        except (OSError, ValueError) as e:
            print("tools/ui/draw.py --check: %s: %s" % (manifest_path, e))
            return 1
        stale = []
        if manifest.get("script") != script_hash:
            stale.append("tools/ui/draw.py changed since the pictures were drawn")
        try:
            rendered = json.load(open(os.path.join(OUT, "clear.json"), encoding="utf-8"))
        except (OSError, ValueError) as e:
            rendered = {}
            stale.append("content/ui/clear.json: %s" % e)
        if rendered and rendered.get("script") != sha(open(os.path.join(HERE, "clear.py"), "rb").read()):
            stale.append("tools/ui/clear.py changed since content/ui/clear.jpg was rendered")
        for name, digest in rendered.get("files", {}).items():
            manifest.setdefault("files", {})[name] = digest
        for name, digest in manifest.get("files", {}).items():
            path = os.path.join(OUT, name)
            if not os.path.exists(path) or sha(open(path, "rb").read()) != digest:
                stale.append("content/ui/" + name + " is not the file drawn")
        if stale:
            print("\n".join(stale))
            print("Run tools/ui/draw.py (and tools/ui/clear.py for the clear screen) and commit content/ui/.")
            return 1
        return 0
    os.makedirs(OUT, exist_ok=True)
    files = {}
    drawn = pictures()
    atlas, rects = pack(drawn)
    data = atlas.png()
    with open(os.path.join(OUT, "atlas.png"), "wb") as f:
        f.write(data)
    files["atlas.png"] = sha(data)
    for name in os.listdir(OUT):  # the single pictures of before the atlas
        if name.endswith(".png") and name != "atlas.png":
            os.remove(os.path.join(OUT, name))
    cat = json.dumps(catalogue([(n, b) for n, _, b in drawn], rects), indent=1, ensure_ascii=False) + "\n"
    with open(os.path.join(OUT, "pictures.json"), "w", encoding="utf-8") as f:
        f.write(cat)
    files["pictures.json"] = sha(cat.encode("utf-8"))
    manifest = {"script": script_hash, "palette": PALETTE, "files": files}
    with open(manifest_path, "w", encoding="utf-8") as f:
        f.write(json.dumps(manifest, indent=1, sort_keys=True) + "\n")
    print("Wrote %d pictures to content/ui/atlas.png (%d x %d)" % (len(drawn), atlas.w, atlas.h))
    return 0


if __name__ == "__main__":
    sys.exit(main())
