"""Floor 2: a workroom with a garden corner. Pale green plaster, worn floorboards, painted metal: a filing
cabinet and a pin board by the desk, enamel pendant lamps, a potting bench with pots along the east wall,
garden tools and a watering can by the doorway, a shelf of plants on the west wall.

Everything here stands clear of the game's things: the bench and the desk at the north wall (and the
sheet over the bench, which grows when it opens), the big clock, its shelf and the calendar on the east
wall, the two-hand clock (its door swings out to x = -3.1), the lamp shelf, the calendar hook, the planter
and the poster on the west wall. Nothing here carries a number, a clue colour or a clue shape.
"""

import re

import dressing as fittings
from dressing import lathe, piece

# The tables the game never moves.
STATIC = re.compile(r"^(BenchTop|BenchLeg\d|DeskTop|DeskLeg\d|ClockShelf|LampShelf|PlanterBox|"
                    r"CalendarHook|ClockPosterBoard)$")
GLOW = re.compile(r"^$")
# The tablet's dials are drawings on its screen, flat on the glass: they keep their plain shapes (a model
# there would take the screen's full shadow).
PLAIN = re.compile(r"^TabletPointer\d(Top|Hub|Needle|Dial|Arc)$")
MATERIALS = [
    (r"^RoomFloor$", "boards"),
    (r"^(Bench|Desk)(Top|Leg)|^BlueChest(Bottom|Front|Rear|Left|Right)$|^PlanterBox$|^ClockShelf$|^LampShelf$|"
     r"^BigClockRim$|^O2Clock1?(Door)?Rim$|^TrowelHandle$", "wood"),
    (r"^(TiedCalendarPage|PrimeNote|TenkaizuSheet|P4HintSheet|ClockPosterBoard|PlacedCalendarPage)$", "paper"),
    (r"^(PushBox|Push4Box)(Bottom|Front|Rear|Left|Right|LidPlate)$|^BucketBody$|^LampArm$|^LampBase$|^LampHeadShade$",
     "painted"),
    (r"^SoilLayer$", "fabric"),
    (r"^(ScissorsBlade[AB]|TrowelBlade|BLockHasp|LockShackle)$", "brushed"),
]
# The faces inside the clocks' bezels: their edge is under the bezel, so no chamfer.
BEVELS = {"BigClockFace": 0.0, "O2ClockFace": 0.0, "O2Clock1DoorFace": 0.0}
# No chamfer on the game's pieces thinner than this (sheets, hands, dials' discs, the boxes' thin
# walls): seen from the room or a close-up it does not show, and it costs four times the triangles.
PLAIN_THIN = 0.03
# Fewer sides for round things that show small: the flat buttons of the hint's drawing and the
# boxes' push buttons.
SIDES = {r"^P4HintButton\d$": 12, r"^Push4?Button\d(Cap|Lit)$": 12}

# Real shapes for the round things, in their unit cylinder (radius 0.5, y from -1 to 1).
BEZEL = lathe([(0.42, -1), (0.47, -1), (0.5, -0.4), (0.5, 0.4), (0.47, 1), (0.42, 1)], ring=True)
FORMS = {
    "BigClockRim": BEZEL, "O2ClockRim": BEZEL, "O2Clock1DoorRim": BEZEL,
    "LampBase": lathe([(0, -1), (0.5, -1), (0.5, -0.4), (0.32, 0.5), (0.14, 1), (0, 1)]),
    "BucketBody": lathe([(0, -1), (0.4, -1), (0.5, 1), (0.46, 1), (0.37, -0.75), (0, -0.75)]),
}


def form(name):
    return FORMS.get(name)


SAGE = (0.42, 0.5, 0.44)        # painted metal, a darker tone of the walls
SAGE_DARK = (0.3, 0.36, 0.32)
ENAMEL = (0.86, 0.87, 0.82)
PINE = (0.66, 0.52, 0.36)
PINE_DARK = (0.45, 0.33, 0.22)
CLAY = (0.72, 0.42, 0.28)
LEAF = (0.28, 0.45, 0.24)
LEAF_LIGHT = (0.4, 0.55, 0.3)
SOIL = (0.25, 0.18, 0.13)
CORK = (0.66, 0.5, 0.34)
PAPER = (0.94, 0.93, 0.88)
STEEL = (0.62, 0.63, 0.64)

POT = lathe([(0, -1), (0.36, -1), (0.42, 0.7), (0.5, 0.75), (0.5, 1), (0.44, 1), (0.4, 0.8), (0, 0.8)])
CAN = lathe([(0, -1), (0.48, -1), (0.5, -0.9), (0.5, 0.55), (0.36, 0.95), (0.2, 1), (0, 1)])
SHADE = lathe([(0.04, 1), (0.12, 0.8), (0.2, 0.2), (0.42, -0.7), (0.5, -1), (0.47, -1), (0.38, -0.72), (0.18, 0.1),
               (0.08, 0.7), (0.04, 0.8)], ring=True)


def pot(d, x, y, z, size, plant=True):
    """A clay pot standing on y, with its plant."""
    piece(d, "cylinder", [x, y + size * 0.45, z], [size, size * 0.9, size], "ceramic", CLAY, form=POT, sides=10)
    if plant:
        for dx, dy, dz, s, c in ((0, 1.0, 0, 1.0, LEAF), (0.18, 0.8, 0.12, 0.7, LEAF_LIGHT),
                                 (-0.16, 0.85, -0.1, 0.75, LEAF)):
            piece(d, "sphere", [x + dx * size, y + size * dy + size * 0.25, z + dz * size],
                  [size * s * 0.9, size * s * 0.75, size * s * 0.9], "fabric", c, sides=6)


def dressing(sizes):
    x, z0, z1, ceiling = sizes["room_x"], sizes["room_z0"], sizes["room_z1"], sizes["ceiling"]
    mid = (z0 + z1) / 2
    depth = z1 - z0
    d, lamps, spots = [], [], []
    # Painted skirting and a picture rail round the room.
    for y, hgt, thick in ((0.08, 0.16, 0.03), (3.3, 0.05, 0.03)):
        piece(d, "box", [0, y, z1 - thick / 2], [2 * x, hgt, thick], "painted", SAGE_DARK)
        for sx in (-1, 1):
            piece(d, "box", [sx * (x - thick / 2), y, mid], [thick, hgt, depth], "painted", SAGE_DARK)
            piece(d, "box", [sx * (x + 2) / 2, y, z0 + thick / 2], [x - 2, hgt, thick], "painted", SAGE_DARK)
    # The doorway's painted frame, on the room's side.
    for sx in (-1, 1):
        piece(d, "box", [sx * 2.08, 1.7, z0 + 0.03], [0.16, 3.4, 0.06], "painted", SAGE)
    piece(d, "box", [0, 3.44, z0 + 0.03], [4.32, 0.09, 0.06], "painted", SAGE)

    # North-west corner: a four-drawer filing cabinet in painted metal.
    cx, cz = -3.55, z1 - 0.36
    piece(d, "box", [cx, 0.7, cz], [0.75, 1.4, 0.66], "painted", SAGE)
    for k in range(4):
        y = 0.2 + 0.33 * k
        piece(d, "box", [cx, y, cz - 0.335], [0.68, 0.29, 0.02], "painted", SAGE)
        piece(d, "box", [cx, y + 0.06, cz - 0.355], [0.22, 0.03, 0.03], "brushed", STEEL)
        piece(d, "box", [cx, y - 0.02, cz - 0.347], [0.12, 0.06, 0.006], "paper", PAPER)
    # On it, a pot of trailing ivy.
    pot(d, cx - 0.1, 1.4, cz, 0.3)
    # North wall above the desk: a cork pin board with plain sheets.
    piece(d, "box", [1.5, 2.25, z1 - 0.02], [1.5, 0.9, 0.04], "wood", PINE_DARK)
    piece(d, "box", [1.5, 2.25, z1 - 0.045], [1.38, 0.78, 0.01], "fabric", CORK)
    for sx, sy, w, h, a in ((1.05, 2.35, 0.3, 0.4, -4), (1.5, 2.2, 0.36, 0.26, 3), (1.95, 2.32, 0.28, 0.36, -2)):
        piece(d, "box", [sx, sy, z1 - 0.052], [w, h, 0.004], "paper", PAPER, rot=(0, 0, a))
        piece(d, "sphere", [sx, sy + h / 2 - 0.04, z1 - 0.058], [0.03, 0.03, 0.02], "painted", SAGE_DARK)
    # North-east corner: a standing lamp with an enamel shade.
    lx, lz = 3.65, z1 - 0.4
    piece(d, "cylinder", [lx, 0.02, lz], [0.45, 0.04, 0.45], "painted", SAGE_DARK,
          form=lathe([(0, -1), (0.5, -1), (0.46, 1), (0, 1)]))
    piece(d, "cylinder", [lx, 0.85, lz], [0.04, 1.66, 0.04], "brushed", STEEL)
    piece(d, "cylinder", [lx, 1.8, lz], [0.55, 0.36, 0.55], "painted", ENAMEL, form=SHADE, sides=16)
    piece(lamps, "sphere", [lx, 1.74, lz], [0.14, 0.14, 0.14], "painted", glow=fittings.WARM_LIGHT, sides=8)

    # East wall, north of the calendar: a potting bench with pots and seed trays.
    bz0, bz1 = 11.5, 13.7
    bmid = (bz0 + bz1) / 2
    piece(d, "box", [x - 0.33, 0.8, bmid], [0.62, 0.05, bz1 - bz0], "wood", PINE)
    piece(d, "box", [x - 0.33, 0.3, bmid], [0.58, 0.03, bz1 - bz0 - 0.1], "wood", PINE_DARK)
    piece(d, "box", [x - 0.03, 1.05, bmid], [0.04, 0.5, bz1 - bz0], "wood", PINE)
    for lz in (bz0 + 0.05, bz1 - 0.05):
        for lx2 in (x - 0.6, x - 0.06):
            piece(d, "box", [lx2, 0.39, lz], [0.06, 0.78, 0.06], "wood", PINE_DARK)
    pot(d, x - 0.35, 0.83, 11.85, 0.26)
    pot(d, x - 0.3, 0.83, 12.3, 0.2)
    pot(d, x - 0.36, 0.83, 13.35, 0.3)
    piece(d, "box", [x - 0.33, 0.86, 12.83], [0.36, 0.06, 0.5], "wood", PINE_DARK)  # a seed tray
    piece(d, "box", [x - 0.33, 0.89, 12.83], [0.32, 0.02, 0.46], "fabric", SOIL)
    pot(d, x - 0.36, 0.32, 12.1, 0.22, plant=False)  # a spare pot under the bench
    # East wall, south end: a tall plant in a big pot.
    pot(d, x - 0.45, 0.0, 4.35, 0.55)

    # South wall, west of the doorway: a rack of garden tools on a board.
    piece(d, "box", [-3.2, 1.5, z0 + 0.02], [1.4, 0.14, 0.04], "wood", PINE_DARK)
    for tx, head in ((-3.7, "rake"), (-3.2, "spade"), (-2.7, "fork")):
        piece(d, "cylinder", [tx, 1.0, z0 + 0.08], [0.04, 1.5, 0.04], "wood", PINE)
        piece(d, "box", [tx, 1.56, z0 + 0.05], [0.06, 0.06, 0.06], "brushed", STEEL)  # its peg
        if head == "spade":
            piece(d, "box", [tx, 0.16, z0 + 0.09], [0.2, 0.28, 0.02], "brushed", STEEL)
        elif head == "rake":
            piece(d, "box", [tx, 0.25, z0 + 0.09], [0.36, 0.04, 0.04], "brushed", STEEL)
            for k in range(6):
                piece(d, "box", [tx - 0.15 + 0.06 * k, 0.19, z0 + 0.09], [0.012, 0.1, 0.012], "brushed", STEEL)
        else:
            for k in range(4):
                piece(d, "box", [tx - 0.075 + 0.05 * k, 0.14, z0 + 0.09], [0.014, 0.24, 0.014], "brushed", STEEL)
            piece(d, "box", [tx, 0.26, z0 + 0.09], [0.18, 0.03, 0.03], "brushed", STEEL)
    # South wall, east of the doorway: a watering can and a stack of pots.
    piece(d, "cylinder", [2.9, 0.2, z0 + 0.35], [0.36, 0.4, 0.36], "painted", SAGE, form=CAN)
    piece(d, "cylinder", [2.64, 0.33, z0 + 0.35], [0.04, 0.4, 0.04], "painted", SAGE, rot=(0, 0, 55))
    piece(d, "cylinder", [2.9, 0.48, z0 + 0.35], [0.03, 0.28, 0.03], "painted", SAGE_DARK, rot=(90, 0, 0))
    for k in range(3):
        pot(d, 3.65, 0.16 * k, z0 + 0.4, 0.4 - 0.02 * k, plant=False)

    # West wall, north of the poster: a shelf of plants on brackets.
    piece(d, "box", [-x + 0.16, 1.6, 12.3], [0.3, 0.04, 1.5], "wood", PINE)
    for bz in (11.7, 12.9):
        piece(d, "box", [-x + 0.1, 1.5, bz], [0.18, 0.18, 0.03], "painted", SAGE_DARK)
    for pz, s in ((11.8, 0.22), (12.3, 0.28), (12.8, 0.22)):
        pot(d, -x + 0.16, 1.62, pz, s)
    # West wall, south end: a painted radiator under a framed print of the garden.
    for k in range(9):
        piece(d, "box", [-x + 0.1, 0.5, 4.6 + 0.13 * k], [0.08, 0.64, 0.09], "painted", ENAMEL)
    piece(d, "box", [-x + 0.1, 0.84, 5.12], [0.1, 0.04, 1.22], "painted", ENAMEL)
    piece(d, "box", [-x + 0.025, 2.1, 5.2], [0.05, 0.9, 1.2], "wood", PINE_DARK)
    piece(d, "box", [-x + 0.052, 2.1, 5.2], [0.01, 0.74, 1.04], "plaster", (0.55, 0.62, 0.5))
    piece(d, "box", [-x + 0.054, 1.95, 5.2], [0.01, 0.3, 1.04], "plaster", (0.45, 0.52, 0.38))

    # Enamel lamps on short stems over the middle of the room (high enough to keep clear of the floor's
    # name over the doorway, seen from the room).
    for lz in (7.0, 11.4):
        piece(d, "cylinder", [0, ceiling - 0.02, lz], [0.22, 0.04, 0.22], "painted", ENAMEL)
        piece(d, "cylinder", [0, ceiling - 0.1, lz], [0.03, 0.16, 0.03], "painted", SAGE_DARK)
        piece(d, "cylinder", [0, ceiling - 0.3, lz], [0.8, 0.3, 0.8], "painted", ENAMEL, form=SHADE, sides=14)
        # The bulb shows only as a glow under its shade.
        piece(lamps, "sphere", [0, ceiling - 0.36, lz], [0.2, 0.2, 0.2], "painted", glow=fittings.WARM_LIGHT, sides=8)
        spots.append(([0, ceiling - 0.55, lz], (0.5, 0.5), 400))
    spots.append(([3.65, 1.6, z1 - 0.4], (0.2, 0.2), 40))  # the standing lamp
    return fittings.plain_small(d), lamps, spots
