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
from models import piece as part

# (The vending machine, its coin slot and the letter dials never move: only their colours and letters
# change, and a tinted part takes the game's colour under the room's light as well.)
STATIC = re.compile(r"^(F3CounterBody|F3DeskTop|F3DeskLeg\d|F3LowTableTop|F3LowTableLeg\d|CabinetLower|CabinetUpper|"
                    r"CabinetShelfBack|CabinetSide[LR]|BalloonHook|VendingMachine|Slot|LetterDial\d)$")
GLOW = re.compile(r"^$")
# The staff bells' copy of the order card: frame lines 5 mm deep, under a texel of the occlusion atlas;
# and the marimba's keys, whose occlusion baked as black bands across their faces. They keep their
# plain shapes.
PLAIN = re.compile(r"^(BellOrderCardFrame(Top|Bottom|Left|Right)|MarimbaKey[A-G])$")
MATERIALS = [
    (r"^RoomFloor$", "vinyl"),
    (r"^F3(Desk|LowTable)(Top|Leg)|^Cabinet(Lower|Upper|ShelfBack|Side[LR])$", "wood"),
    (r"^F3CounterBody$|^Microwave(Top|Bottom|Back|Left|Panel)$", "brushed"),
    (r"^(CIWordCard|CIHint|BalloonNoteCard|VaseNoteCard|OrderCardBoard)$", "paper"),
    (r"^MicrowavePlate$", "glass"),
    (r"^ToolBox(Bottom|Front|Rear|Left|Right)$", "painted"),
    (r"^(PencilSharpener|Sponge|ToolBoxLid|ToolBoxLidOpenPlate)$", "painted"),
]
BEVELS = {}
FORMS = {
    "MicrowaveDial": lathe([(0, -1), (0.5, -1), (0.5, 0.2), (0.42, 1), (0, 1)]),
    "MicrowavePlate": lathe([(0, -1), (0.4, -1), (0.5, 0.6), (0.5, 1), (0.46, 1), (0.38, -0.4), (0, -0.4)]),
}


def form(name):
    return FORMS.get(name)


# ---- the things made of parts: real shapes, each piece on the material slot the game colours -------------

# A drinks can, flattened to the depth of the machine's window (its front half shows through the glass).
CAN_FORM = lathe([(0, -1), (0.42, -1), (0.5, -0.9), (0.5, 0.78), (0.44, 0.9), (0.4, 1), (0, 1)])
KNURL = {"gear": 16, "root": 0.44}  # the ribbed edge of a letter dial
RING = lathe([(0.24, -1), (0.5, -1), (0.5, 1), (0.24, 1)], ring=True)  # a key's bow, with its hole
HANDLE = lathe([(0, -1), (0.34, -1), (0.3, 0.45), (0.4, 0.62), (0.5, 0.82), (0.44, 1), (0, 1)])
HEAD = lathe([(0, -1), (0.26, -0.96), (0.42, -0.78), (0.5, -0.35), (0.5, 0.35), (0.42, 0.78), (0.26, 0.96),
              (0, 1)])
TRIM = (0.22, 0.23, 0.25)      # the machine's dark steel trim
SHELF_STEEL = (0.7, 0.71, 0.72)
BRASS = (0.72, 0.55, 0.28)


def vending_machine():
    """21 slots, as the scene's parts: body, sign, window, twelve cans, control strip, tray surround and
    flap, two feet, the button (the game lights slot 20). The front is at z = -0.45."""
    z = -0.47
    p = [
        part("box", [0, 1.1, 0], [1.4, 2.2, 0.9], "painted", 0, bevel=0.03),
        part("box", [0, 2.02, z], [1.3, 0.24, 0.04], "painted", 1),
        part("box", [-0.18, 1.35, z + 0.008], [0.9, 1.0, 0.02], "glass", 2),
    ]
    for row, y in enumerate([1.05, 1.35, 1.65]):
        for col, x in enumerate([-0.51, -0.29, -0.07, 0.15]):
            p.append(part("cylinder", [x, y, z - 0.03], [0.14, 0.24, 0.05], "brushed", 3 + 4 * row + col,
                          form=CAN_FORM, sides=12))
    p += [
        part("box", [0.45, 1.35, z], [0.38, 1.0, 0.03], "painted", 15),
        part("box", [-0.1, 0.35, z], [0.9, 0.3, 0.03], "painted", 16),
        # The tray's flap, hinged at its top and pushed in a little.
        part("box", [-0.1, 0.36, z - 0.03], [0.8, 0.22, 0.014], "painted", 17, rot=(-10, 0, 0)),
        part("box", [-0.6, 0.02, 0], [0.15, 0.04, 0.8], "painted", 18),
        part("box", [0.6, 0.02, 0], [0.15, 0.04, 0.8], "painted", 19),
        part("box", [0.45, 1.38, z - 0.03], [0.24, 0.15, 0.03], "painted", 20, bevel=0.01),
    ]
    # Its own fittings: the window's frame, a shelf under each row of cans, the button's bezel, the flap's
    # lip and the coin return under the strip.
    for centre, size in (([-0.18, 1.865, z - 0.015], [0.96, 0.04, 0.05]), ([-0.18, 0.835, z - 0.015], [0.96, 0.04, 0.05]),
                         ([-0.65, 1.35, z - 0.015], [0.04, 1.07, 0.05]), ([0.285, 1.35, z - 0.015], [0.03, 1.07, 0.05])):
        p.append(part("box", centre, size, "brushed", colour=TRIM))
    for y in (0.915, 1.215, 1.515):
        p.append(part("box", [-0.18, y, z - 0.03], [0.86, 0.012, 0.07], "brushed", colour=SHELF_STEEL))
    p.append(part("box", [0.45, 1.38, z - 0.012], [0.27, 0.18, 0.01], "brushed", colour=TRIM))
    p.append(part("box", [-0.1, 0.255, z - 0.05], [0.8, 0.02, 0.03], "brushed", colour=TRIM))
    p.append(part("box", [0.45, 0.55, z - 0.015], [0.16, 0.1, 0.02], "brushed", colour=TRIM))
    p.append(part("box", [0.45, 0.55, z - 0.026], [0.1, 0.05, 0.004], "painted", colour=(0.05, 0.05, 0.06)))
    return p


def coin_slot():
    """The coin slot's plate (slot 0) with a raised funnel, and the slit (slot 1) in it."""
    return [part("box", [0, 0, 0], [0.22, 0.11, 0.02], "brushed", 0, bevel=0.006),
            part("box", [0, 0, -0.014], [0.06, 0.095, 0.01], "brushed", 0, bevel=0.003),
            part("box", [0, 0, -0.0195], [0.024, 0.075, 0.003], "painted", 1)]


def letter_dial():
    """A dial drum turning on the lock's axle (along x), set into the lock's body, with ribbed steel edges:
    its front is at z = -0.02, just behind the letter."""
    return [part("cylinder", [0, 0, 0.04], [0.24, 0.13, 0.12], "painted", 0, rot=(0, 0, 90), bevel=0.0),
            part("cylinder", [-0.075, 0, 0.04], [0.25, 0.02, 0.125], "brushed", colour=TRIM, rot=(0, 0, 90),
                 form=KNURL),
            part("cylinder", [0.075, 0, 0.04], [0.25, 0.02, 0.125], "brushed", colour=TRIM, rot=(0, 0, 90),
                 form=KNURL)]


def microwave_door():
    """The door on its hinge at the front left edge: the panel with a lip round the window (slot 0), the
    dark window (slot 1), a bar handle on two posts (slot 2)."""
    p = [part("box", [0.28, 0.25, 0], [0.56, 0.47, 0.025], "painted", 0, bevel=0.008)]
    for centre, size in (([0.25, 0.415, -0.016], [0.44, 0.03, 0.008]), ([0.25, 0.085, -0.016], [0.44, 0.03, 0.008]),
                         ([0.035, 0.25, -0.016], [0.03, 0.36, 0.008]), ([0.465, 0.25, -0.016], [0.03, 0.36, 0.008])):
        p.append(part("box", centre, size, "painted", 0, bevel=0.0))
    p.append(part("box", [0.25, 0.25, -0.0135], [0.4, 0.3, 0.004], "glass", 1))
    p.append(part("cylinder", [0.52, 0.25, -0.038], [0.026, 0.22, 0.026], "brushed", 2))
    for y in (0.165, 0.335):
        p.append(part("cylinder", [0.52, y, -0.019], [0.018, 0.016, 0.018], "brushed", 2, rot=(90, 0, 0)))
    return p


def mallet():
    """A turned handle along x with a knob at its end (slot 0), and a turned head (slot 1) on a brass
    collar."""
    return [part("cylinder", [-0.05, 0, 0], [0.032, 0.45, 0.032], "wood", 0, rot=(0, 0, 90), form=HANDLE),
            part("cylinder", [0.2, 0, 0], [0.11, 0.11, 0.11], "wood", 1, rot=(0, 0, 90), form=HEAD),
            part("cylinder", [0.14, 0, 0], [0.036, 0.016, 0.036], "brushed", colour=BRASS, rot=(0, 0, 90))]


def key():
    """A key lying on its face: a bow with its hole (slot 0), a round shank with a collar (slot 1), a bit
    with two wards (slot 2)."""
    return [part("cylinder", [-0.07, 0, 0], [0.08, 0.015, 0.08], "brushed", 0, form=RING, sides=16),
            part("cylinder", [0.035, 0, 0], [0.016, 0.12, 0.016], "brushed", 1, rot=(0, 0, 90)),
            part("box", [-0.024, 0, 0], [0.012, 0.016, 0.026], "brushed", 1),
            part("box", [0.071, 0, 0.017], [0.013, 0.012, 0.024], "brushed", 2),
            part("box", [0.087, 0, 0.021], [0.012, 0.012, 0.032], "brushed", 2)]


def key_in_lock():
    """The key standing in a padlock: its shank (slot 0) and its bow, upright, with its hole (slot 1)."""
    return [part("cylinder", [0, 0.01, 0], [0.016, 0.06, 0.016], "brushed", 0),
            part("cylinder", [0, -0.05, 0], [0.09, 0.01, 0.07], "brushed", 1, rot=(90, 0, 0), form=RING, sides=16)]


PART_MODELS = {"VendingMachine": vending_machine, "Slot": coin_slot, "MicrowaveDoor": microwave_door,
               "Mallet": mallet, "BlackKey": key, "WhiteKey": key, "WornKey": key, "BlackLockKey": key_in_lock,
               "WhiteLockKey": key_in_lock}
PART_MODELS.update({"LetterDial%d" % i: letter_dial for i in range(1, 5)})


def part_model(name):
    """The pieces of a part mesh's model (None: each part as its shape)."""
    make = PART_MODELS.get(name)
    return make() if make else None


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

    # The vending machine's lit front: a strip lamp behind the window's top frame (the machine stands at
    # x -2.3, its window's glass at z 13.29), which throws a little light on the floor before it.
    piece(lamps, "box", [-2.48, 1.83, 13.272], [0.84, 0.022, 0.008], "painted", glow=(0.92, 0.97, 1.0))
    spots.append(([-2.48, 1.0, 12.9], (0.8, 0.3), 25))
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
