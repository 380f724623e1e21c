"""Floor 3: a staff kitchen and break room. Lilac plaster, vinyl tiles, stainless steel: a kitchen run
with a sink, a kettle and wall cupboards along the east wall, tiles behind it, a tall fridge in the
north-east corner, a sofa and a round table with chairs, a noticeboard by the doorway, strip lights.

Everything stands clear of the game's things: the vending machine and the cabinet at the north wall
(and the card that stands up over the cabinet), the counter with the microwave (its door swings out to
x = 3.1) and the balloon on the east wall, the desk with the vase and the low table with the tool box
on the west wall (its lid opens over x = -3.5). Nothing here carries a number, a clue colour or a clue
shape.
"""

import math
import re

import dressing as fittings
from dressing import lathe, piece

STATIC = re.compile(r"^(F3CounterBody|F3DeskTop|F3DeskLeg\d|F3LowTableTop|F3LowTableLeg\d|CabinetLower|CabinetUpper|"
                    r"CabinetShelfBack|CabinetSide[LR]|BalloonHook)$")
GLOW = re.compile(r"^$")
MATERIALS = [
    (r"^RoomFloor$", "vinyl"),
    (r"^F3(Desk|LowTable)(Top|Leg)|^Cabinet(Lower|Upper|ShelfBack|Side[LR])$", "wood"),
    (r"^F3CounterBody$|^Microwave(Top|Bottom|Back|Left|Panel)$", "brushed"),
    (r"^(CIWordCard|CIHint|BalloonNoteCard|VaseNoteCard|OrderCardBoard)$", "paper"),
    (r"^MicrowavePlate$", "glass"),
    (r"^ToolBox(Bottom|Front|Rear|Left|Right)$", "painted"),
]
BEVELS = {}
FORMS = {
    "MicrowaveDial": lathe([(0, -1), (0.5, -1), (0.5, 0.2), (0.42, 1), (0, 1)]),
    "MicrowavePlate": lathe([(0, -1), (0.4, -1), (0.5, 0.6), (0.5, 1), (0.46, 1), (0.38, -0.4), (0, -0.4)]),
}


def form(name):
    return FORMS.get(name)


STEEL = (0.78, 0.79, 0.8)
STEEL_DARK = (0.42, 0.43, 0.45)
WHITE_GOODS = (0.93, 0.93, 0.9)
BEECH = (0.74, 0.6, 0.42)
BEECH_DARK = (0.5, 0.38, 0.26)
PLUM = (0.42, 0.3, 0.42)       # the sofa's fabric: a deeper tone of the walls
TILE = (0.92, 0.92, 0.9)
CORK = (0.66, 0.5, 0.34)
PAPER = (0.94, 0.93, 0.88)
LEAF = (0.3, 0.46, 0.26)
CHINA = (0.95, 0.95, 0.93)

KETTLE = lathe([(0, -1), (0.46, -1), (0.5, -0.6), (0.5, 0.2), (0.38, 0.8), (0.16, 0.9), (0.1, 1), (0, 1)])
MUG = lathe([(0, -1), (0.5, -1), (0.5, 1), (0.44, 1), (0.44, -0.8), (0, -0.8)])
POT = lathe([(0, -1), (0.36, -1), (0.42, 0.7), (0.5, 0.75), (0.5, 1), (0.44, 1), (0.4, 0.8), (0, 0.8)])


def chair(d, x, z, turn):
    piece(d, "box", [x, 0.45, z], [0.42, 0.04, 0.42], "wood", BEECH, rot=(0, turn, 0))
    for dx in (-0.17, 0.17):
        for dz in (-0.17, 0.17):
            piece(d, "cylinder", [x + dx, 0.22, z + dz], [0.03, 0.44, 0.03], "brushed", STEEL_DARK)
    a = math.radians(turn)
    bx, bz = x - 0.2 * math.sin(a), z - 0.2 * math.cos(a)
    piece(d, "box", [bx, 0.72, bz], [0.42, 0.3, 0.03], "wood", BEECH, rot=(0, turn, 0))


def dressing(sizes):
    x, z0, z1, ceiling = sizes["room_x"], sizes["room_z0"], sizes["room_z1"], sizes["ceiling"]
    mid = (z0 + z1) / 2
    depth = z1 - z0
    d, lamps, spots = [], [], []
    # Skirting round the room, a steel-capped dado of tiles behind the kitchen run.
    for y, hgt, thick in ((0.06, 0.12, 0.02),):
        piece(d, "box", [0, y, z1 - thick / 2], [2 * x, hgt, thick], "painted", PLUM)
        for sx in (-1, 1):
            piece(d, "box", [sx * (x - thick / 2), y, mid], [thick, hgt, depth], "painted", PLUM)
            piece(d, "box", [sx * (x + 2) / 2, y, z0 + thick / 2], [x - 2, hgt, thick], "painted", PLUM)
    for sx in (-1, 1):  # the doorway's frame, in steel like the kitchen
        piece(d, "box", [sx * 2.07, 1.7, z0 + 0.025], [0.14, 3.4, 0.05], "brushed", STEEL)
    piece(d, "box", [0, 3.43, z0 + 0.025], [4.28, 0.08, 0.05], "brushed", STEEL)

    # East wall, between the microwave's counter and the balloon: the kitchen run.
    kz0, kz1 = 7.5, 10.9
    kmid = (kz0 + kz1) / 2
    piece(d, "box", [x - 0.33, 0.43, kmid], [0.62, 0.86, kz1 - kz0], "painted", WHITE_GOODS)  # the units
    piece(d, "box", [x - 0.34, 0.04, kmid], [0.56, 0.08, kz1 - kz0 - 0.02], "painted", STEEL_DARK)  # plinth
    for k in range(4):
        z = kz0 + 0.425 + 0.85 * k
        piece(d, "box", [x - 0.645, 0.47, z], [0.02, 0.74, 0.8], "painted", WHITE_GOODS)
        piece(d, "box", [x - 0.665, 0.75, z + (0.3 if k % 2 else -0.3)], [0.02, 0.03, 0.14], "brushed", STEEL)
    piece(d, "box", [x - 0.34, 0.885, kmid], [0.68, 0.05, kz1 - kz0 + 0.04], "brushed", STEEL)  # the worktop
    piece(d, "box", [x - 0.005, 1.2, kmid], [0.01, 0.6, kz1 - kz0], "tiles", TILE)  # the splashback
    # The sink, its tap, a kettle and two mugs on the worktop.
    piece(d, "box", [x - 0.36, 0.9, 9.9], [0.44, 0.012, 0.56], "brushed", STEEL_DARK)
    piece(d, "box", [x - 0.36, 0.905, 9.9], [0.38, 0.01, 0.5], "brushed", (0.3, 0.31, 0.33))
    piece(d, "cylinder", [x - 0.1, 1.05, 9.9], [0.04, 0.3, 0.04], "brushed", STEEL)
    piece(d, "cylinder", [x - 0.2, 1.19, 9.9], [0.03, 0.22, 0.03], "brushed", STEEL, rot=(0, 0, 90))
    piece(d, "cylinder", [x - 0.3, 1.03, 8.3], [0.22, 0.26, 0.22], "brushed", STEEL, form=KETTLE)
    piece(d, "box", [x - 0.3, 1.21, 8.3], [0.03, 0.03, 0.16], "painted", STEEL_DARK)
    for mz in (8.75, 8.92):
        piece(d, "cylinder", [x - 0.42, 0.96, mz], [0.09, 0.1, 0.09], "ceramic", CHINA, form=MUG)
    # Wall cupboards above, with a shelf of plates under them.
    piece(d, "box", [x - 0.18, 2.35, kmid], [0.36, 0.8, kz1 - kz0], "painted", WHITE_GOODS)
    for k in range(4):
        z = kz0 + 0.425 + 0.85 * k
        piece(d, "box", [x - 0.365, 2.35, z], [0.02, 0.76, 0.8], "painted", WHITE_GOODS)
        piece(d, "box", [x - 0.385, 2.05, z + (0.3 if k % 2 else -0.3)], [0.02, 0.12, 0.03], "brushed", STEEL)
    # North-east corner: a tall fridge.
    fx, fz = 3.65, z1 - 0.38
    piece(d, "box", [fx, 0.95, fz], [0.76, 1.9, 0.7], "painted", WHITE_GOODS)
    piece(d, "box", [fx, 1.32, fz - 0.36], [0.74, 1.12, 0.03], "painted", WHITE_GOODS)
    piece(d, "box", [fx, 0.38, fz - 0.36], [0.74, 0.72, 0.03], "painted", WHITE_GOODS)
    for hy, hl in ((1.32, 0.5), (0.5, 0.3)):
        piece(d, "box", [fx - 0.3, hy, fz - 0.39], [0.03, hl, 0.03], "brushed", STEEL)
    pot(d, fx, 1.9, fz, 0.3)

    # West wall, between the tool box's table and the desk: a two-seat sofa with a picture over it.
    sz = 8.75
    piece(d, "box", [-x + 0.45, 0.25, sz], [0.8, 0.3, 1.6], "fabric", PLUM)
    piece(d, "box", [-x + 0.12, 0.65, sz], [0.22, 0.6, 1.6], "fabric", PLUM)
    for az in (sz - 0.76, sz + 0.76):
        piece(d, "box", [-x + 0.45, 0.5, az], [0.8, 0.3, 0.16], "fabric", PLUM)
    for cz in (sz - 0.34, sz + 0.34):
        piece(d, "box", [-x + 0.48, 0.46, cz], [0.68, 0.14, 0.66], "fabric", (0.5, 0.37, 0.5))
    for lz in (sz - 0.7, sz + 0.7):
        for lx in (-x + 0.1, -x + 0.78):
            piece(d, "cylinder", [lx, 0.05, lz], [0.05, 0.1, 0.05], "wood", BEECH_DARK)
    piece(d, "box", [-x + 0.025, 2.15, sz], [0.04, 0.8, 1.1], "wood", BEECH_DARK)
    piece(d, "box", [-x + 0.05, 2.15, sz], [0.01, 0.66, 0.96], "plaster", (0.62, 0.66, 0.72))
    piece(d, "box", [-x + 0.052, 2.0, sz], [0.01, 0.3, 0.96], "plaster", (0.52, 0.6, 0.5))
    # North-west corner: a tall plant.
    pot(d, -3.7, 0.0, z1 - 0.45, 0.55)

    # South-west: a round table with two chairs.
    tx, tz = -3.0, z0 + 0.85
    piece(d, "cylinder", [tx, 0.74, tz], [0.8, 0.04, 0.8], "wood", BEECH)
    piece(d, "cylinder", [tx, 0.37, tz], [0.06, 0.72, 0.06], "brushed", STEEL_DARK)
    piece(d, "cylinder", [tx, 0.02, tz], [0.46, 0.04, 0.46], "brushed", STEEL_DARK,
          form=lathe([(0, -1), (0.5, -1), (0.4, 1), (0, 1)]))
    chair(d, tx - 0.62, tz, 90)
    chair(d, tx, tz + 0.62, 180)
    # South-east: a noticeboard of plain sheets and a pedal bin.
    piece(d, "box", [3.15, 1.75, z0 + 0.02], [1.3, 0.9, 0.04], "wood", BEECH_DARK)
    piece(d, "box", [3.15, 1.75, z0 + 0.045], [1.18, 0.78, 0.01], "fabric", CORK)
    for sx, sy, w, h, a in ((2.8, 1.85, 0.3, 0.4, 3), (3.25, 1.7, 0.34, 0.24, -3), (3.58, 1.85, 0.22, 0.3, 2)):
        piece(d, "box", [sx, sy, z0 + 0.052], [w, h, 0.004], "paper", PAPER, rot=(0, 0, a))
        piece(d, "sphere", [sx, sy + h / 2 - 0.04, z0 + 0.058], [0.03, 0.03, 0.02], "painted", STEEL_DARK)
    piece(d, "cylinder", [3.6, 0.3, z0 + 0.35], [0.34, 0.6, 0.34], "brushed", STEEL,
          form=lathe([(0, -1), (0.46, -1), (0.5, 0.85), (0.5, 1), (0, 1)]))

    # Strip lights under the ceiling, in steel housings.
    for lz in (6.4, 11.4):
        for lx in (-1.2, 1.2):
            piece(d, "box", [lx, ceiling - 0.04, lz], [0.28, 0.08, 1.5], "brushed", STEEL)
            piece(lamps, "box", [lx, ceiling - 0.085, lz], [0.2, 0.01, 1.4], "painted", glow=(1.0, 0.97, 0.9))
            spots.append(([lx, ceiling - 0.3, lz], (0.2, 1.4), 200))
    return fittings.plain_small(d), lamps, spots


def pot(d, x, y, z, size):
    piece(d, "cylinder", [x, y + size * 0.45, z], [size, size * 0.9, size], "ceramic", (0.86, 0.84, 0.8), form=POT)
    for dx, dy, dz, s in ((0, 1.0, 0, 1.0), (0.18, 0.8, 0.12, 0.7), (-0.16, 0.85, -0.1, 0.75)):
        piece(d, "sphere", [x + dx * size, y + size * dy + size * 0.25, z + dz * size],
              [size * s * 0.9, size * s * 0.75, size * s * 0.9], "fabric", LEAF, sides=8)
