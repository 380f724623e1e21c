"""Floor 4: a storeroom under the roof. Sand-coloured plaster, bare concrete, iron: steel racks of
cardboard boxes in the corners, roof beams and caged bulbs overhead, pipes along the east wall, the roller
shutter in its guides and housing, crates and a pallet by the landing doors.

Everything stands clear of the game's things: the ladder and its hole at the north wall (x -2.5..-1.5),
the locker and the framed picture, the cupboard with its shutter and the shutter's lock on the east wall,
the niche and the barred window on the west wall, and the landing doors. Nothing here carries a number,
a clue colour or a clue shape.
"""

import re

import dressing as fittings
from dressing import lathe, piece

# (Not the framed picture: the game takes it off the wall, and the key behind it must not keep its shadow.)
STATIC = re.compile(r"^(Locker(Back|Top|Bottom|SideL|SideR)|Cupboard(Back|Top|Bottom|SideL|SideR|Shelf\d)|"
                    r"GearCase\d(Back|Top|Bottom|SideL|SideR)|Niche(Back|Top)|BackWindow(Sill|Frame\w+|Bar[VH])|"
                    r"ShutterLockPlate|CodePlaque\w*|"
                    r"LadderHole4F)$")
# The street seen through the barred window (and its far sign) is not lit by the room's bulbs: it keeps
# the simple daylight of the things that move.
GLOW = re.compile(r"^$")
# The slots cut in the bolts' heads: black lines 5 mm wide, under a texel of their atlas; they keep their
# plain shapes.
PLAIN = re.compile(r"^Bolt\dSlot$")
MATERIALS = [
    (r"^RoomFloor$", "concrete"),
    (r"^(Locker\w+|DoorR(Leaf|Handle)|Cupboard\w+|GearCase\w+|Lid\dPlate|ShutterSlat\d+|ShutterLockPlate|"
     r"ELid\w+|BackWindowBar[VH]|SetGearsPlate|BarShaft|BarHook|doorR4FSeam)$", "iron"),
    (r"^door[LR]4FLeaf$", "brushed"),
    (r"^(Blockade(Plank\d|NumberBox)|BackWindow(Sill|Frame\w+)|Niche(Back|Top)|Picture(Frame\w+)|CodePlaque)$",
     "wood"),
    (r"^(PictureCanvas|CodePlaquePlank\d)$", "paper"),
    (r"^(Gear\dDisc|[1-5]|Axle\d|Bolt\dHead|RLock\w+|LockShackle\w+|RedKey\w+)$", "brushed"),
]
# The ladder's rungs: bars of 5 cm whose chamfer nobody sees from the hole's close-up. The window's
# glazing bars, 3 cm square: a chamfer there is a strip thinner than a texel of the lightmap, and comes
# out as a black line along the bar.
BEVELS = {"SetLadder1Rung%d" % k: 0.0 for k in range(12)}
BEVELS.update({"BackWindowBarH": 0.0, "BackWindowBarV": 0.0})
# No chamfer on the game's pieces thinner than this (plates, slats' edges, the picture's flat shapes).
PLAIN_THIN = 0.03
# Fewer sides for round things that show small or soft: the picture's lamps lit, wrong and glowing, and
# its flat hill and sun.
SIDES = {r"^PictureStep(\d(Bulb|Glow)|Wrong\d)$": 8, r"^Picture(Hill|Sun|LampGlow)$": 12}

GEAR = {"gear": 12, "root": 0.4}
BOLT = lathe([(0, -1), (0.42, -1), (0.5, -0.4), (0.5, 0.4), (0.42, 1), (0, 1)])


def form(name):
    if re.match(r"^(Gear\dDisc|[1-5])$", name):
        return GEAR
    if re.match(r"^Bolt\dHead$", name):
        return BOLT
    return None


IRON = (0.36, 0.36, 0.37)
IRON_LIGHT = (0.55, 0.55, 0.54)
CARDBOARD = (0.66, 0.5, 0.33)
CARDBOARD_DARK = (0.56, 0.42, 0.28)
TIMBER = (0.6, 0.47, 0.32)
TIMBER_DARK = (0.42, 0.32, 0.22)
COPPER = (0.66, 0.42, 0.28)
CANVAS = (0.62, 0.6, 0.52)
BULB = (1.0, 0.88, 0.68)


def rack(d, x0, x1, z_wall, depth, towards):
    """A steel rack against a wall (z_wall, standing out `towards` -1 or +1 in z), with boxes."""
    zc = z_wall + towards * depth / 2
    for px in (x0 + 0.03, x1 - 0.03):
        for dz in (-depth / 2 + 0.03, depth / 2 - 0.03):
            piece(d, "box", [px, 1.0, zc + dz], [0.04, 2.0, 0.04], "iron", IRON)
    sizes = [(0.5, 0.34, 0.4), (0.42, 0.3, 0.36), (0.56, 0.4, 0.42), (0.36, 0.26, 0.32)]
    for k, y in enumerate((0.12, 0.8, 1.45, 1.98)):
        piece(d, "box", [(x0 + x1) / 2, y, zc], [x1 - x0, 0.03, depth], "iron", IRON_LIGHT)
        if y > 1.9:
            continue
        x = x0 + 0.08
        j = k
        while True:
            w, h, dp = sizes[j % 4]
            if x + w > x1 - 0.08:
                break
            piece(d, "box", [x + w / 2, y + 0.015 + h / 2, zc + towards * 0.02], [w, h, dp], "paper",
                  CARDBOARD if j % 2 else CARDBOARD_DARK)
            piece(d, "box", [x + w / 2, y + 0.015 + h * 0.8, zc - towards * (dp / 2 - 0.02)], [w * 0.98, 0.05, 0.004],
                  "fabric", (0.7, 0.66, 0.55))  # the tape over its flaps
            x += w + 0.05
            j += 1


def crate(d, x, y, z, s, turn=0):
    piece(d, "box", [x, y + s / 2, z], [s, s, s], "wood", TIMBER, rot=(0, turn, 0))
    for k in (-1, 1):
        piece(d, "box", [x, y + s / 2 + k * s * 0.35, z], [s * 1.02, s * 0.1, s * 1.02], "wood", TIMBER_DARK,
              rot=(0, turn, 0))


def seen(colour):
    """The glow that shows as `colour` (sRGB) on the screen: a lamp's light is 4 and the exposure 1.25,
    through the renderer's tone curve; the bake's glowing materials shine at 3, which the file's emissive
    colour carries."""
    def filmic(x):
        return min(1.0, max(0.0, (x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14)))
    out = []
    for c in colour:
        lo, hi = 0.0, 4.0
        for _ in range(40):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if filmic(mid) < c * c else (lo, mid)
        out.append(round(lo / 15.0, 5))
    return tuple(out)


def street(lamps):
    """Depth for the street seen through the west wall's window (laid on the wall's face, x -4.195, inside
    the frame: z 8.29..9.53, y 1.9..3.3; +z is to the right seen from the room), in daylight of its own
    (it glows: the room's bulbs do not light it): a skyline of far blocks in the haze and clouds just in
    front of the sky, behind the houses across the street; a kerb along their feet; a street lamp in front
    of the left house; the edge of a near brick facade at the left; the outer stone sill in front of it
    all. The far sign (on the right house at z 9.16, y 2.72) stays clear."""
    def flat(centre, size, colour):
        piece(lamps, "box", centre, size, "painted", glow=seen(colour))

    far = -4.1922  # between the sky's face and the houses' faces
    for z0, z1, top, tone in ((8.29, 8.46, 2.52, 0.0), (8.46, 8.6, 2.78, -0.05), (8.6, 8.8, 2.66, 0.0),
                              (8.8, 8.98, 2.9, -0.05), (8.98, 9.2, 2.95, 0.0), (9.2, 9.38, 2.86, -0.05),
                              (9.38, 9.53, 2.6, 0.0)):
        flat([far, (1.9 + top) / 2, (z0 + z1) / 2], [0.0012, top - 1.9, z1 - z0], (0.56 + tone, 0.62 + tone, 0.7 + tone))
        for k in range(int((top - 2.0) / 0.09)):  # rows of windows, faint at this distance
            flat([far + 0.0009, 2.0 + 0.09 * k + 0.03, (z0 + z1) / 2], [0.0004, 0.025, (z1 - z0) * 0.6],
                 (0.47 + tone, 0.53 + tone, 0.62 + tone))
    for cy, cz, w in ((3.16, 8.55, 0.26), (3.08, 9.05, 0.34), (3.2, 9.38, 0.18)):
        flat([far, cy, cz], [0.0012, 0.035, w], (0.92, 0.95, 0.98))
    flat([-4.1883, 2.0, 8.91], [0.0015, 0.03, 1.24], (0.6, 0.6, 0.58))  # the kerb
    # The street lamp, nearer than the houses.
    flat([-4.1865, 2.29, 8.55], [0.0015, 0.62, 0.014], (0.2, 0.21, 0.23))
    flat([-4.1865, 2.6, 8.575], [0.0015, 0.012, 0.06], (0.2, 0.21, 0.23))
    flat([-4.1863, 2.585, 8.6], [0.0015, 0.022, 0.03], (0.98, 0.95, 0.8))
    # The near facade: brick with dark windows, its side in shadow, in front of the left house.
    flat([-4.184, 2.6, 8.345], [0.0015, 1.4, 0.11], (0.62, 0.37, 0.29))
    flat([-4.184, 2.6, 8.41], [0.0015, 1.4, 0.02], (0.42, 0.25, 0.2))
    for wy in (2.15, 2.6, 3.05):
        flat([-4.183, wy, 8.35], [0.0006, 0.2, 0.06], (0.2, 0.24, 0.3))
        flat([-4.1826, wy - 0.11, 8.35], [0.001, 0.015, 0.075], (0.84, 0.82, 0.76))
    # The outer sill of this window, in stone, the nearest of all.
    flat([-4.185, 1.915, 8.91], [0.02, 0.03, 1.24], (0.8, 0.78, 0.72))


def dressing(sizes):
    x, z0, z1, ceiling = sizes["room_x"], sizes["room_z0"], sizes["room_z1"], sizes["ceiling"]
    mid = (z0 + z1) / 2
    depth = z1 - z0
    d, lamps, spots = [], [], []
    # A concrete skirting; roof beams across the room (clear of the ladder hole at z 13.15..13.95).
    piece(d, "box", [0, 0.05, z1 - 0.015], [2 * x, 0.1, 0.03], "concrete", (0.7, 0.68, 0.64))
    for sx in (-1, 1):
        piece(d, "box", [sx * (x - 0.015), 0.05, mid], [0.03, 0.1, depth], "concrete", (0.7, 0.68, 0.64))
    for bz in (5.0, 7.4, 9.8, 12.2):
        piece(d, "box", [0, ceiling - 0.12, bz], [2 * x, 0.24, 0.2], "wood", TIMBER_DARK)
    piece(d, "box", [0, ceiling - 0.06, mid], [0.2, 0.12, depth], "wood", TIMBER_DARK)  # the ridge beam
    # Racks of boxes in the north corners.
    rack(d, -4.15, -2.7, z1, 0.5, -1)
    rack(d, 2.45, 4.15, z1, 0.5, -1)
    # The shutter's housing and guides.
    piece(d, "box", [3.62, 3.22, 8.5], [0.2, 0.26, 1.62], "iron", IRON)
    for gz in (7.71, 9.29):
        piece(d, "box", [3.56, 1.6, gz], [0.08, 3.0, 0.05], "iron", IRON)
    # Pipes along the top of the east wall, down to the floor south of the cupboard.
    for py, r in ((3.75, 0.1), (3.55, 0.07)):
        piece(d, "cylinder", [x - 0.12, py, mid], [r, depth, r], "iron", COPPER if r < 0.09 else IRON_LIGHT,
              rot=(90, 0, 0))
    piece(d, "cylinder", [x - 0.12, 1.85, 6.2], [0.1, 3.7, 0.1], "iron", IRON_LIGHT)
    for py in (0.6, 3.1):
        piece(d, "box", [x - 0.05, py, 6.2], [0.1, 0.06, 0.16], "iron", IRON)  # its brackets
    # East wall, south end: crates and a pallet.
    piece(d, "box", [3.5, 0.07, 4.6], [1.0, 0.14, 1.2], "wood", TIMBER)
    crate(d, 3.5, 0.14, 4.5, 0.6, 8)
    crate(d, 3.55, 0.74, 4.55, 0.45, -5)
    # East wall, north of the shutter's lock: a stack of boxes on the floor.
    for bx, by, bz, w, h, dp in ((3.8, 0.0, 11.4, 0.6, 0.45, 0.5), (3.78, 0.45, 11.45, 0.5, 0.35, 0.44),
                                 (3.85, 0.0, 12.2, 0.5, 0.5, 0.6)):
        piece(d, "box", [bx, by + h / 2, bz], [w, h, dp], "paper", CARDBOARD)
    # South wall, west of the doors: a dust sheet over a heap, and a broom.
    piece(d, "sphere", [-3.1, 0.0, z0 + 0.55], [1.4, 1.2, 0.9], "fabric", CANVAS)
    piece(d, "cylinder", [-2.4, 0.75, z0 + 0.08], [0.03, 1.5, 0.03], "wood", TIMBER, rot=(8, 0, 0))
    piece(d, "box", [-2.4, 0.06, z0 + 0.16], [0.32, 0.1, 0.08], "fabric", (0.35, 0.3, 0.25))
    # West wall: crates south of the window, a rolled carpet north of it.
    crate(d, -3.75, 0.0, 6.3, 0.6, 4)
    crate(d, -3.8, 0.0, 5.4, 0.5, -6)
    crate(d, -3.75, 0.6, 6.3, 0.45, -3)
    piece(d, "cylinder", [-3.9, 0.15, 11.6], [0.3, 2.2, 0.3], "fabric", (0.45, 0.22, 0.16), rot=(90, 0, 0))
    piece(d, "cylinder", [-3.6, 0.15, 11.6], [0.3, 2.2, 0.3], "fabric", (0.35, 0.3, 0.24), rot=(90, 0, 0))
    street(lamps)
    # Caged bulbs on cords.
    for lx, lz in ((-1.4, 6.2), (1.4, 8.6), (-1.2, 11.0)):
        piece(d, "cylinder", [lx, ceiling - 0.4, lz], [0.012, 0.8, 0.012], "painted", (0.1, 0.1, 0.1))
        piece(d, "cylinder", [lx, ceiling - 0.84, lz], [0.09, 0.1, 0.09], "iron", IRON)
        piece(d, "cylinder", [lx, ceiling - 1.0, lz], [0.2, 0.26, 0.2], "iron", IRON,
              form=lathe([(0.45, -1), (0.5, -0.6), (0.5, 0.6), (0.3, 1), (0.26, 1), (0.46, 0.6), (0.46, -0.6),
                          (0.41, -1)], ring=True))
        piece(lamps, "sphere", [lx, ceiling - 1.0, lz], [0.12, 0.16, 0.12], "painted", glow=BULB, sides=12)
        spots.append(([lx, ceiling - 1.1, lz], (0.5, 0.5), 190))  # soft: a bulb this small would bake noisy
    return fittings.plain_small(d), lamps, spots
