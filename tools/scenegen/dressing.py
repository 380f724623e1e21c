"""The fittings that make each baked file a place: pieces with no game object and no collider (handrails,
lamps, skirting, furniture against the empty walls), and the ceiling lamps that light the room's bake.

A piece is a shape of `size` at `centre` (engine axes, metres, the floor's world place), turned by `rot`
degrees (the engine's order y * x * z), of a material `kind` in its own `colour`, or glowing in `glow`
(the lamps). `form` gives it a real shape in place of the plain one, in the unit shape's space:
  {"lathe": [[r, y], ...]}  turned about the y axis (a cylinder's space: r up to 0.5, y from -1 to 1),
                            closed at the axis where r is 0, or round a ring with "ring": true;
  {"gear": TEETH, "root": R} a toothed wheel, its teeth from radius R out to 0.5, y from -1 to 1.
`sides` sets how many sides a round piece has where its size alone would give too many (foliage).
Each file's dressing is one node ("<File>Dressing") baked with the room's light, its lamps another
("<File>Lamps") that glow, and its lights the area lights of the bake (centre, (x size, z size), watts).
"""

import math

STEEL_DARK = (0.32, 0.33, 0.35)
BRASS = (0.72, 0.55, 0.28)
OAK_DARK = (0.36, 0.24, 0.14)
OAK = (0.58, 0.42, 0.26)
CREAM = (0.93, 0.91, 0.85)
WARM_LIGHT = (1.0, 0.9, 0.75)


def piece(parts, shape, centre, size, kind, colour=None, rot=(0, 0, 0), glow=None, form=None, sides=None):
    p = {"shape": shape, "centre": [round(v, 5) for v in centre], "size": [round(v, 5) for v in size],
         "kind": kind, "colour": None if colour is None else list(colour), "rot": list(rot),
         "glow": None if glow is None else list(glow)}
    if form is not None:
        p["form"] = form
    if sides is not None:
        p["sides"] = sides
    parts.append(p)


def plain_small(parts, thin=0.05, small=0.3):
    """No chamfer on the thin or small pieces of a floor's fittings: seen from across the room it does not
    show, and every chamfered box costs four times the triangles."""
    for p in parts:
        if min(p["size"]) < thin or max(p["size"]) < small:
            p["bevel"] = 0.0
    return parts


def lathe(profile, ring=False):
    form = {"lathe": [[round(r, 4), round(y, 4)] for r, y in profile]}
    if ring:
        form["ring"] = True
    return form


def car(sizes):
    h, ceiling = sizes["car_half"], sizes["ceiling"]
    d, lamps = [], []
    for sx in (-1, 1):  # handrails along the side walls, on brackets
        x = sx * (h - 0.09)
        piece(d, "cylinder", [x, 0.85, -0.4], [0.06, 4.6, 0.06], "brushed", (0.85, 0.85, 0.86), rot=(90, 0, 0))
        for z in (-2.4, 1.6):
            piece(d, "box", [sx * (h - 0.045), 0.85, z], [0.09, 0.05, 0.05], "brushed", (0.8, 0.8, 0.82))
    for x, z, sx, sz in ((0, -h + 0.01, 2 * h, 0.02), (h - 0.01, 0, 0.02, 2 * h), (-h + 0.01, 0, 0.02, 2 * h)):
        piece(d, "box", [x, 0.09, z], [sx, 0.18, sz], "brushed", STEEL_DARK)  # kick plates
    for x in (-2.08, 2.08):  # the doorway's jambs and head, inside the car
        piece(d, "box", [x, 1.7, h - 0.02], [0.16, 3.4, 0.05], "brushed", STEEL_DARK)
    piece(d, "box", [0, 0.005, h + 0.05], [4.0, 0.02, 0.3], "brushed", (0.7, 0.7, 0.72))  # the sill
    for z in (-2.2, -0.7, 0.7, 2.2):  # ceiling ribs
        piece(d, "box", [0, ceiling - 0.03, z], [2 * h, 0.06, 0.08], "brushed", STEEL_DARK)
    piece(d, "box", [0, ceiling - 0.04, -0.1], [2.3, 0.06, 1.1], "brushed", (0.8, 0.8, 0.82))  # the lamp's frame
    piece(lamps, "box", [0, ceiling - 0.075, -0.1], [2.1, 0.02, 0.9], "painted", glow=WARM_LIGHT)
    return d, lamps, [([0, ceiling - 0.3, -0.1], (2.1, 0.9), 260)]


def floor1(sizes):
    x, z0, z1, ceiling = sizes["room_x"], sizes["room_z0"], sizes["room_z1"], sizes["ceiling"]
    mid = (z0 + z1) / 2
    depth = z1 - z0
    d, lamps = [], []
    # Skirting and a dado rail round the walls, a cornice under the ceiling.
    for y, hgt, thick, kind, colour in ((0.07, 0.14, 0.03, "wood", OAK_DARK), (0.95, 0.05, 0.03, "wood", OAK_DARK),
                                        (ceiling - 0.06, 0.12, 0.08, "plaster", CREAM)):
        piece(d, "box", [0, y, z1 - thick / 2], [2 * x, hgt, thick], kind, colour)
        for sx in (-1, 1):
            piece(d, "box", [sx * (x - thick / 2), y, mid], [thick, hgt, depth], kind, colour)
            piece(d, "box", [sx * (x + 2) / 2, y, z0 + thick / 2], [x - 2, hgt, thick], kind, colour)
    # The architrave round the car's doorway, on the room's side.
    for sx in (-1, 1):
        piece(d, "box", [sx * 2.1, 1.7, z0 + 0.03], [0.2, 3.4, 0.06], "wood", OAK_DARK)
    piece(d, "box", [0, 3.45, z0 + 0.03], [4.4, 0.1, 0.06], "wood", OAK_DARK)
    # A rug in the middle of the floor.
    piece(d, "box", [0, 0.006, mid - 0.2], [3.6, 0.012, 5.0], "fabric", (0.3, 0.12, 0.09))
    piece(d, "box", [0, 0.007, mid - 0.2], [3.3, 0.012, 4.7], "fabric", (0.45, 0.2, 0.13))
    # North wall, either side of the iron box's table: a tall cabinet and a coat stand.
    piece(d, "box", [-3.1, 1.0, z1 - 0.3], [1.4, 2.0, 0.55], "wood", OAK)
    piece(d, "box", [-3.1, 2.03, z1 - 0.3], [1.5, 0.06, 0.6], "wood", OAK_DARK)
    for gx in (-3.45, -2.75):
        piece(d, "box", [gx, 1.0, z1 - 0.585], [0.62, 1.8, 0.02], "wood", OAK_DARK)
    piece(d, "cylinder", [3.2, 0.95, z1 - 0.4], [0.06, 1.9, 0.06], "wood", OAK_DARK)
    piece(d, "cylinder", [3.2, 0.02, z1 - 0.4], [0.5, 0.04, 0.5], "wood", OAK_DARK)
    for a in (0, 120, 240):
        piece(d, "box", [3.2 + 0.12 * math.sin(math.radians(a)), 1.8, z1 - 0.4 + 0.12 * math.cos(math.radians(a))],
              [0.03, 0.03, 0.28], "brass", BRASS, rot=(-30, a, 0))
    # East wall: tiles behind the washstand, a radiator further along.
    piece(d, "box", [x - 0.005, 1.17, 8.91], [0.01, 0.52, 1.6], "tiles", (0.86, 0.9, 0.9))
    for k in range(8):
        piece(d, "box", [x - 0.1, 0.55, 11.6 + 0.14 * k], [0.08, 0.7, 0.1], "painted", (0.9, 0.89, 0.85))
    piece(d, "box", [x - 0.1, 0.92, 12.09], [0.1, 0.04, 1.2], "painted", (0.85, 0.84, 0.8))
    # West wall: two framed pictures either side of the shelf, and a low sideboard.
    for z in (6.0, 11.9):
        piece(d, "box", [-x + 0.025, 2.1, z], [0.05, 1.0, 1.3], "wood", OAK_DARK)
        piece(d, "box", [-x + 0.052, 2.1, z], [0.01, 0.82, 1.12], "plaster",
              (0.5, 0.58, 0.62) if z < 9 else (0.62, 0.56, 0.45))
    piece(d, "box", [-x + 0.3, 0.45, 11.9], [0.55, 0.9, 1.6], "wood", OAK)
    piece(d, "box", [-x + 0.3, 0.915, 11.9], [0.6, 0.04, 1.66], "wood", OAK_DARK)
    # South wall, either side of the doorway: a bench and a standing planter box.
    piece(d, "box", [-3.1, 0.45, z0 + 0.35], [1.6, 0.08, 0.5], "wood", OAK)
    for bx in (-3.8, -2.4):
        piece(d, "box", [bx, 0.21, z0 + 0.35], [0.08, 0.42, 0.45], "brushed", STEEL_DARK)
    piece(d, "box", [3.2, 0.35, z0 + 0.35], [0.7, 0.7, 0.5], "wood", OAK_DARK)
    # Ceiling lamps: brass rims round glowing discs.
    spots = []
    for lz in (6.3, 11.4):
        piece(d, "cylinder", [0, ceiling - 0.05, lz], [0.8, 0.1, 0.8], "brass", BRASS)
        piece(lamps, "cylinder", [0, ceiling - 0.101, lz], [0.66, 0.002, 0.66], "painted", glow=WARM_LIGHT)
        spots.append(([0, ceiling - 0.3, lz], (0.7, 0.7), 420))
    return d, lamps, spots
