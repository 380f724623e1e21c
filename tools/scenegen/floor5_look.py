"""Floor 5: the manager's study. Blue-grey plaster, dark wood panelling, brass: panelling to dado height,
a writing desk with a lamp and a leather chair in the north-east corner, an armchair and a side table on
the east wall, a painting on the west wall, a rug, brass ceiling lamps; in the shaft behind
the landing doors, bare concrete and the final panel in brushed steel.

Everything stands clear of the game's things: the bookshelf, the ladder's hole and its cover, the cabinet
and the hole in the wall behind it at the north wall, the button box's table, its poster and the four
small pictures on the east wall, the lockers, the ice box and the cardboard box on the west wall, the
slider box, the ladder and the landing doors on the south wall. Nothing here carries a number, a clue
colour or a clue shape (the shade of the desk lamp is a deep bottle green, darker than any clue).
"""

import re

import dressing as fittings
from dressing import lathe, piece

STATIC = re.compile(r"^(Push9Table(Top|Leg\d)|Push9PosterBoard|IceBoxStand(Top|Leg\d)|Bookshelf(Back|Top|Bottom|SideL|"
                    r"SideR|Middle|Shelf)|LockerL(Back|SideL|SideR|Top|Shelf)|LadderHoleRim|LadderHoleDark|"
                    r"N2Picture\d(Frame|Canvas))$")
# (Not the shaft's back wall: the room's lamps do not reach it behind the landing doors; it keeps the
# simple light of the things that move, as the final panel does.)
GLOW = re.compile(r"^$")
# Pieces a centimetre or two thick, under a texel of the occlusion atlas (they bake black there): the
# keys' blades, bows, hooks and shafts, the cutter's blade, the coin tin's slots, the hat box's band.
# They keep their plain shapes.
PLAIN = re.compile(r"^(KeyIZBlade|IceKeyBlade|SpareKey(Bow|Hook|Shaft)|CutterBlade|Tin(Gear|Lens)SlotGap|HatBoxBand)$")
MATERIALS = [
    (r"^RoomFloor$", "parquet"),
    (r"^(Push9Table(Top|Leg\d)|IceBoxStand(Top|Leg\d)|Bookshelf(Back|Top|Bottom|SideL|SideR|Middle|Shelf|LidPanel)|"
     r"CabinetBody|N2Picture\dFrame|HoleCover(Plate|Foot\d|OpenPlate)|Ladder(Rail[LR]|Rung\d+)|"
     r"SetLadder(Rail[LR]|Rung))$", "wood"),
    (r"^(BookshelfBook\d+|N2HintBookCover)$", "fabric"),
    (r"^(N2HintBookPages|N2Picture\dCanvas|Push9PosterBoard|CBox\w*|PositionClueCell\d+)$", "paper"),
    (r"^(Shaft(Wall\w+)|WallF5WindowWall)$", "concrete"),
    (r"^(door[LR]5FLeaf|FinalPanelPlate|ShaftCable[LR]|LockerL\w+|DoorL(Panel|Handle)|ColorLockPlate)$", "brushed"),
    (r"^WallF5WindowPane$", "glass"),
    (r"^IceBox(Front|Back|Left|Right|Rack|LidClosedPlate|LidOpenPlate)$", "painted"),
]
BEVELS = {}
KNOB = lathe([(0, -1), (0.42, -1), (0.5, -0.4), (0.5, 0.4), (0.42, 1), (0, 1)])


def form(name):
    if re.match(r"^(FinalButton\dCap|Lid5BoltHead\d|PositionDial\dKnobCap|ColorDial\d)$", name):
        return KNOB
    return None


WALNUT = (0.3, 0.19, 0.12)
WALNUT_LIGHT = (0.42, 0.28, 0.17)
BRASS = fittings.BRASS
LEATHER = (0.36, 0.18, 0.12)
BOTTLE_GREEN = (0.1, 0.22, 0.16)
CREAM = (0.9, 0.87, 0.78)
RUG = (0.26, 0.19, 0.11)
RUG_BORDER = (0.14, 0.1, 0.07)


def panelling(d, axis, fixed, lo, hi, sign):
    """Dark wood panelling to dado height along a stretch of wall, with its rail and skirting."""
    length = hi - lo
    centre = (lo + hi) / 2

    def at(offset, along):
        return [fixed + sign * offset, 0, along] if axis == "x" else [along, 0, fixed + sign * offset]

    def size(thick, width):
        return [thick, 0, width] if axis == "x" else [width, 0, thick]

    for y, h, t in ((0.5, 1.0, 0.02), (1.02, 0.05, 0.04), (0.07, 0.14, 0.035)):
        c, s = at(t / 2, centre), size(t, length)
        c[1], s[1] = y, h
        piece(d, "box", c, s, "wood", WALNUT_LIGHT if h < 0.1 else WALNUT)
    count = max(1, int(length / 0.7))
    for k in range(count):
        along = lo + (k + 0.5) * length / count
        c, s = at(0.025, along), size(0.01, length / count - 0.14)
        c[1], s[1] = 0.58, 0.62
        piece(d, "box", c, s, "wood", WALNUT_LIGHT)


def dressing(sizes):
    x, z0, z1, ceiling = sizes["room_x"], sizes["room_z0"], sizes["room_z1"], sizes["ceiling"]
    mid = (z0 + z1) / 2
    d, lamps, spots = [], [], []
    # Panelling round the room, broken where the game's things stand at the walls.
    panelling(d, "z", z1, 1.0, 4.2, -1)      # north wall, east of the cabinet's hole
    panelling(d, "x", x, 10.4, 14.3, -1)     # east wall, north of the button box
    panelling(d, "x", x, 3.6, 6.5, -1)       # east wall, south of the small pictures
    panelling(d, "x", -x, 3.6, 6.4, 1)       # west wall, south of the lockers
    panelling(d, "x", -x, 7.4, 9.1, 1)       # west wall, between the lockers and the ice box
    panelling(d, "x", -x, 11.8, 13.8, 1)     # west wall, between the cardboard box and the bookshelf
    # A cornice under the ceiling all round.
    for sx in (-1, 1):
        piece(d, "box", [sx * (x - 0.04), ceiling - 0.06, mid], [0.08, 0.12, z1 - z0], "wood", WALNUT)
    piece(d, "box", [0, ceiling - 0.06, z1 - 0.04], [2 * x, 0.12, 0.08], "wood", WALNUT)

    # North-east corner: a writing desk with a brass lamp, a blotter and a leather chair.
    dx0, dx1, dz = 1.5, 3.5, z1 - 0.45
    piece(d, "box", [(dx0 + dx1) / 2, 0.76, dz], [dx1 - dx0, 0.05, 0.8], "wood", WALNUT_LIGHT)
    for px in (dx0 + 0.25, dx1 - 0.25):
        piece(d, "box", [px, 0.37, dz], [0.46, 0.74, 0.72], "wood", WALNUT)
        for k in range(3):
            piece(d, "box", [px, 0.14 + 0.22 * k, dz - 0.365], [0.4, 0.18, 0.015], "wood", WALNUT_LIGHT)
            piece(d, "box", [px, 0.2 + 0.22 * k, dz - 0.38], [0.1, 0.02, 0.02], "brass", BRASS)
    piece(d, "box", [2.5, 0.79, dz - 0.05], [0.7, 0.008, 0.45], "fabric", (0.2, 0.2, 0.22))  # the blotter
    lx = dx1 - 0.3
    piece(d, "cylinder", [lx, 0.8, dz + 0.15], [0.2, 0.03, 0.2], "brass", BRASS,
          form=lathe([(0, -1), (0.5, -1), (0.45, 1), (0, 1)]))
    piece(d, "cylinder", [lx, 0.98, dz + 0.15], [0.025, 0.36, 0.025], "brass", BRASS)
    piece(d, "cylinder", [lx, 1.18, dz + 0.1], [0.46, 0.14, 0.2], "glass", BOTTLE_GREEN,
          form=lathe([(0.1, 1), (0.42, -0.2), (0.5, -1), (0.46, -1), (0.38, -0.3), (0.06, 0.9)], ring=True))
    piece(lamps, "box", [lx, 1.12, dz + 0.1], [0.3, 0.02, 0.1], "painted", glow=fittings.WARM_LIGHT)
    piece(d, "cylinder", [2.5, 0.46, dz - 0.75], [0.5, 0.08, 0.5], "fabric", LEATHER)  # the chair
    piece(d, "cylinder", [2.5, 0.22, dz - 0.75], [0.06, 0.4, 0.06], "brushed", (0.25, 0.25, 0.26))
    piece(d, "cylinder", [2.5, 0.03, dz - 0.75], [0.5, 0.04, 0.5], "brushed", (0.25, 0.25, 0.26))
    piece(d, "box", [2.5, 0.78, dz - 0.98], [0.5, 0.6, 0.08], "fabric", LEATHER)

    # East wall, north of the button box: an armchair and a side table with a decanter.
    az = 12.2
    piece(d, "box", [x - 0.45, 0.25, az], [0.8, 0.4, 0.9], "fabric", LEATHER)
    piece(d, "box", [x - 0.12, 0.7, az], [0.2, 0.9, 0.9], "fabric", LEATHER)
    for sz in (az - 0.41, az + 0.41):
        piece(d, "box", [x - 0.45, 0.55, sz], [0.8, 0.28, 0.14], "fabric", LEATHER)
    piece(d, "cylinder", [x - 0.35, 0.6, 11.2], [0.5, 0.04, 0.5], "wood", WALNUT_LIGHT)
    piece(d, "cylinder", [x - 0.35, 0.3, 11.2], [0.05, 0.56, 0.05], "wood", WALNUT)
    piece(d, "cylinder", [x - 0.35, 0.02, 11.2], [0.36, 0.04, 0.36], "wood", WALNUT)
    piece(d, "cylinder", [x - 0.35, 0.72, 11.2], [0.14, 0.2, 0.14], "glass", (0.75, 0.6, 0.4),
          form=lathe([(0, -1), (0.5, -1), (0.5, -0.2), (0.2, 0.5), (0.14, 1), (0, 1)]))

    # West wall: a painting above the panelling between the lockers and the ice box.
    piece(d, "box", [-x + 0.03, 2.3, 8.25], [0.05, 1.0, 1.5], "wood", (0.55, 0.42, 0.2))
    piece(d, "box", [-x + 0.057, 2.3, 8.25], [0.01, 0.84, 1.34], "plaster", (0.55, 0.6, 0.62))
    piece(d, "box", [-x + 0.059, 2.1, 8.25], [0.01, 0.44, 1.34], "plaster", (0.45, 0.46, 0.38))

    # A rug in the middle of the floor.
    piece(d, "box", [0, 0.006, mid], [3.8, 0.012, 5.6], "fabric", RUG_BORDER)
    piece(d, "box", [0, 0.007, mid], [3.5, 0.012, 5.3], "fabric", RUG)
    # Brass ceiling lamps.
    for lz in (6.6, 11.6):
        piece(d, "cylinder", [0, ceiling - 0.05, lz], [0.8, 0.1, 0.8], "brass", BRASS)
        piece(lamps, "cylinder", [0, ceiling - 0.101, lz], [0.66, 0.002, 0.66], "painted", glow=fittings.WARM_LIGHT)
        spots.append(([0, ceiling - 0.3, lz], (0.7, 0.7), 420))
    spots.append(([lx, 1.0, dz + 0.1], (0.2, 0.08), 25))  # the desk lamp
    # The shaft behind the landing doors (the car's space when it stands here: only what lies outside its
    # walls): the car's guide rails on the side walls and the steel sill of the landing.
    for sx in (-1, 1):
        piece(d, "box", [sx * 3.43, 2.2, 0], [0.04, 4.4, 0.16], "brushed", (0.45, 0.46, 0.48))
        piece(d, "box", [sx * 3.41, 2.2, 0], [0.02, 4.4, 0.05], "brushed", (0.62, 0.63, 0.65))
    piece(d, "box", [0, 0.005, z0 - 0.1], [4.0, 0.01, 0.2], "brushed", (0.6, 0.6, 0.62))
    return fittings.plain_small(d), lamps, spots
