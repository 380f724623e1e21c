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
PAPER = (0.95, 0.94, 0.9)
INK = (0.25, 0.26, 0.3)
LEAF = (0.24, 0.38, 0.22)
CLAY = (0.55, 0.36, 0.25)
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
    piece(d, "box", [0, ceiling - 0.04, -0.1], [1.4, 0.06, 0.75], "brushed", (0.8, 0.8, 0.82))  # the lamp's frame
    piece(lamps, "box", [0, ceiling - 0.075, -0.1], [1.2, 0.02, 0.55], "painted", glow=WARM_LIGHT)
    # Two ventilation grilles in the ceiling, between the ribs: a dark plate behind steel slats.
    for gx in (-1.7, 1.7):
        piece(d, "box", [gx, ceiling - 0.01, 1.45], [0.9, 0.02, 0.5], "painted", (0.16, 0.16, 0.17))
        for k in range(6):
            piece(d, "box", [gx, ceiling - 0.03, 1.25 + 0.08 * k], [0.86, 0.03, 0.025], "brushed", (0.78, 0.78, 0.8))
    # A mirror strip across the back wall above the shelf, in a steel frame, and a grab rail below the shelf.
    piece(d, "box", [0, 2.85, -h + 0.012], [5.2, 0.9, 0.02], "brushed", STEEL_DARK)
    piece(d, "box", [0, 2.85, -h + 0.025], [5.05, 0.76, 0.01], "glass", (0.46, 0.5, 0.53))
    piece(d, "cylinder", [0, 0.5, -h + 0.09], [0.05, 5.2, 0.05], "brushed", (0.85, 0.85, 0.86), rot=(0, 0, 90))
    for x in (-2.4, 2.4):
        piece(d, "box", [x, 0.5, -h + 0.045], [0.05, 0.05, 0.09], "brushed", (0.8, 0.8, 0.82))
    # The inspection certificate in a frame on the west wall, beside the notice board: plain ruled lines.
    piece(d, "box", [-h + 0.012, 1.75, -2.15], [0.02, 0.72, 0.52], "brushed", STEEL_DARK)
    piece(d, "box", [-h + 0.025, 1.75, -2.15], [0.01, 0.64, 0.44], "paper", PAPER)
    piece(d, "box", [-h + 0.032, 1.98, -2.15], [0.005, 0.05, 0.3], "painted", INK)
    for k in range(5):
        piece(d, "box", [-h + 0.032, 1.86 - 0.09 * k, -2.15], [0.005, 0.02, 0.34 - 0.03 * (k % 2)], "painted",
              (0.5, 0.5, 0.52))
    # A slim mirror strip on the west wall too, high up, so the side walls catch the light.
    piece(d, "box", [-h + 0.012, 3.3, 0], [0.02, 0.35, 5.6], "brushed", STEEL_DARK)
    piece(d, "box", [-h + 0.022, 3.3, 0], [0.01, 0.27, 5.48], "glass", (0.46, 0.5, 0.53))
    return plain_small(d), lamps, [([0, ceiling - 0.3, -0.1], (1.2, 0.55), 260)]


# The bands of a painted landscape, from the bottom: (share of the picture's height, colour). Muted
# tones only, so that no picture passes for one of the clues' colours.
MEADOW = ((0.3, (0.36, 0.4, 0.3)), (0.15, (0.46, 0.5, 0.4)), (0.55, (0.64, 0.7, 0.76)))
HILLS = ((0.25, (0.5, 0.44, 0.34)), (0.2, (0.4, 0.44, 0.42)), (0.55, (0.72, 0.68, 0.6)))
HARBOUR = ((0.35, (0.32, 0.38, 0.46)), (0.1, (0.55, 0.5, 0.44)), (0.55, (0.7, 0.72, 0.74)))


def framed(parts, wall_axis, at, size, bands, frame=OAK_DARK, facing=1):
    """A frame and the landscape in it, against a wall: `wall_axis` "x" for the east and west walls, "z"
    for the north and south walls; `at` the frame's back centre on the wall, `size` its width and height;
    `facing` +1 or -1, the direction of the room along the wall's axis; `bands` as MEADOW."""
    w, h = size

    def board(y, hgt, width, off, depth, kind, colour):
        if wall_axis == "x":
            piece(parts, "box", [at[0] + facing * off, y, at[2]], [depth, hgt, width], kind, colour)
        else:
            piece(parts, "box", [at[0], y, at[2] + facing * off], [width, hgt, depth], kind, colour)

    board(at[1], h, w, 0.02, 0.04, "wood", frame)
    board(at[1], h - 0.1, w - 0.1, 0.042, 0.004, "paper", (0.92, 0.9, 0.84))  # the mount
    inner_w, inner_h = w - 0.22, h - 0.22
    y = at[1] - inner_h / 2
    for share, colour in bands:
        board(y + share * inner_h / 2, share * inner_h, inner_w, 0.046, 0.004, "painted", colour)
        y += share * inner_h


def plant(parts, at, height=1.1):
    """A potted plant: a clay pot and a few rounded clumps of leaves."""
    x, z = at
    piece(parts, "cylinder", [x, 0.2, z], [0.42, 0.4, 0.42], "ceramic", CLAY)
    piece(parts, "cylinder", [x, 0.39, z], [0.36, 0.02, 0.36], "concrete", (0.25, 0.18, 0.12))
    for dx, dy, dz, r in ((0, 0.55, 0, 0.55), (0.12, 0.8, 0.05, 0.45), (-0.1, 0.95, -0.06, 0.4), (0.03, 1.0, 0.1, 0.3)):
        piece(parts, "sphere", [x + dx, dy * height, z + dz], [r, r * 1.1, r], "fabric", LEAF, sides=10)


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
    for z, bands in ((6.0, HILLS), (11.2, MEADOW)):
        framed(d, "x", [-x, 2.1, z], (1.3, 1.0), bands)
    piece(d, "box", [-x + 0.3, 0.45, 11.2], [0.55, 0.9, 1.6], "wood", OAK)
    piece(d, "box", [-x + 0.3, 0.915, 11.2], [0.6, 0.04, 1.66], "wood", OAK_DARK)
    # North wall: a landscape above the iron box's table, a plant and a notice board of plain sheets either
    # side of it.
    framed(d, "z", [0, 2.3, z1], (1.9, 1.1), MEADOW, facing=-1)
    plant(d, (-2.0, z1 - 0.4))
    piece(d, "box", [2.15, 1.75, z1 - 0.015], [1.0, 0.75, 0.03], "fabric", (0.62, 0.5, 0.36))
    piece(d, "box", [2.15, 1.75, z1 - 0.005], [1.08, 0.83, 0.01], "wood", OAK_DARK)
    for sx, sy, sw, sh in ((1.92, 1.86, 0.3, 0.4), (2.3, 1.9, 0.36, 0.26), (2.38, 1.58, 0.3, 0.22)):
        piece(d, "box", [sx, sy, z1 - 0.035], [sw, sh, 0.005], "paper", PAPER)
    # East wall: a framed print beside the washstand's tiles, a brass wall light above the radiator.
    framed(d, "x", [x, 2.05, 7.45], (0.8, 0.7), HARBOUR, facing=-1)
    piece(d, "cylinder", [x - 0.08, 2.3, 12.1], [0.16, 0.1, 0.16], "brass", BRASS, rot=(0, 0, 90))
    piece(lamps, "sphere", [x - 0.2, 2.3, 12.1], [0.18, 0.2, 0.18], "painted", glow=WARM_LIGHT)
    # South wall, either side of the doorway: a bench and a standing planter box, a directory board of plain
    # lines above the bench.
    piece(d, "box", [-3.1, 2.2, z0 + 0.02], [1.3, 0.8, 0.04], "wood", OAK_DARK)
    piece(d, "box", [-3.1, 2.2, z0 + 0.045], [1.16, 0.66, 0.01], "painted", (0.15, 0.17, 0.2))
    for k in range(5):
        piece(d, "box", [-3.2 + 0.08 * (k % 2), 2.42 - 0.11 * k, z0 + 0.052], [0.8, 0.03, 0.005], "painted",
              (0.85, 0.82, 0.7))
    piece(d, "box", [-3.1, 0.45, z0 + 0.35], [1.6, 0.08, 0.5], "wood", OAK)
    for bx in (-3.8, -2.4):
        piece(d, "box", [bx, 0.21, z0 + 0.35], [0.08, 0.42, 0.45], "brushed", STEEL_DARK)
    piece(d, "box", [3.2, 0.35, z0 + 0.35], [0.7, 0.7, 0.5], "wood", OAK_DARK)
    # A plaster beam across the ceiling between the lamps, and a ceiling rose round each lamp.
    piece(d, "box", [0, ceiling - 0.12, 8.85], [2 * x, 0.24, 0.36], "plaster", CREAM)
    # Ceiling lamps: brass rims round glowing discs.
    spots = []
    for lz in (6.3, 11.4):
        piece(d, "cylinder", [0, ceiling - 0.015, lz], [1.3, 0.03, 1.3], "plaster", CREAM, sides=24)
        piece(d, "cylinder", [0, ceiling - 0.05, lz], [0.8, 0.1, 0.8], "brass", BRASS)
        piece(lamps, "cylinder", [0, ceiling - 0.101, lz], [0.66, 0.002, 0.66], "painted", glow=WARM_LIGHT)
        spots.append(([0, ceiling - 0.3, lz], (0.7, 0.7), 420))
    return plain_small(d), lamps, spots
