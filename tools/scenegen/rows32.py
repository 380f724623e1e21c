"""Rows 32-43 of the puzzle chain: the room of floor 5 (reached once the marimba on floor 3 is played).

    Push9        the nine-button box on the table at the east wall ("roomE"): the poster above it shows a
                 3 x 3 grid whose dark squares are the buttons to leave down. The latch on the lid's front
                 then opens the lid, and the binoculars lie inside.
    Number2      the ice box on the west wall ("roomW") has four digit wheels. The hint book on the open
                 right half of the bookshelf (north wall, "roomN") shows four symbols in order; the four
                 framed pictures on the east wall give each symbol its digit. Both clues must have been
                 looked at (the book opened, the pictures looked at closely). The lid then opens by itself
                 and the ice inside can be taken.
    Microwave    the ice goes into the microwave (floor 3, built with the black key's row) and comes out as
                 the worn key.
    BookshelfLid the worn key opens the locked upper left of the bookshelf: the cutter lies inside.
    CBox         the cutter opens the taped cardboard box on the floor at the west wall: the screwdriver.
    Bolt5        the metal box on the south wall ("roomS", left of the doorway) has a plate held by four
                 bolts; the screwdriver undoes them (a look at the bolts, one level deeper).
    Slider       the plate comes off and the slider behind it, slid across, moves the cabinet at the north
                 wall aside: the room view shows the cabinet moving, then the close-up comes back.
    Gear5        the cabinet stood in front of a hole in the north wall; the gear lies in it.
    Position     beside the gear, the hole's back shows three rows of three cells, one filled in each row.
                 The square cover over the hole in the floor (between the bookshelf and the cabinet) has
                 three tracks with a knob each: move each knob to its row's filled cell. The cover then
                 comes off.
    Color        the cover stands against the wall behind the opened hole, its underside with four colours
                 turned to the room.
                 The left locker at the west wall is locked by four colour wheels on its door (a look at
                 the door): set them to the cover's colours, left to right. The door then swings open.
    Ladder       inside the locker lies the key "IZ"; it opens the padlock that chains the ladder to the
                 south wall (right of the doorway, a look at the padlock).
    SetLadder    the ladder goes into the opened hole in the floor ("LadderPoint" in the hole's close-up).

The ladder hole in the floor (its close-up "CameraHole" with "LadderPoint", the room view's `holeCamera`)
comes with the rows that follow (rows44.py), as does the ladder's part on floor 4 ("SetLadder1"). This
module lays the position lock's cover over that hole, worked in that close-up, and puts the ladder's top
("SetLadder") in it. The locker with "DoorR" is on floor 4 (rows44.py); "DoorL" is this floor's locker.

A first-level close-up opens from the room view by a tap on its zoom target, whose collider encloses what
it shows; the close-up camera switches that collider off while it (or a deeper look into it) is open, so
the things inside take the close-up's taps.
"""

import math

from scene import *

FLOOR = 5
FLOOR_PATH = "Building/Floor5"
CLOSE_UP_DEPTH = 1
HUB = "GameHub"

PAPER = color(0.96, 0.94, 0.88)
CARDBOARD = color(0.72, 0.55, 0.35)
TAPE = color(0.85, 0.78, 0.55)
ICE = color(0.75, 0.9, 1.0, 0.45)  # clear enough to show the key frozen inside
WORN_KEY = color(0.55, 0.45, 0.3)
COOLER = color(0.2, 0.45, 0.75)
LOCKER = color(0.45, 0.5, 0.55)
IRON = color(0.42, 0.44, 0.47)
BRASS = color(0.8, 0.65, 0.25)
HOLE = color(0.08, 0.08, 0.1)

# The five-colour dial's cycle (0 white, 1 red, 2 blue, 3 green, 4 magenta).
DIAL_COLOURS = [color(1, 1, 1), color(1, 0, 0), color(0, 0, 1), color(0, 1, 0), color(1, 0, 1)]


# ---- helpers ------------------------------------------------------------------------------------------

def solid(name, shape, pos, size, col, rot=None):
    """A shape of the given bounding size without a collider (cylinders and capsules are 2 high)."""
    scale = list(size)
    if shape in ("cylinder", "capsule"):
        scale[1] = size[1] / 2
    return obj(name, pos=pos, rot=rot, scale=scale, comps=[mesh(shape, col)])


def look_at(eye, target):
    """The camera rotation (pitch, yaw) that looks from eye at target."""
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz)) % 360
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [pitch, yaw, 0]


def zoom_target(name, close_up_path, center, size, children=(), extra_calls=()):
    """The room view's tap on this opens the close-up; the collider encloses what the close-up shows."""
    return obj(name, comps=[box_collider(size=size, center=center),
                            behaviour("ZoomCameraObj", subcamera=close_up_path),
                            tap(call(None, "ZoomCameraObj.Zoom"), *extra_calls)], children=children)


def close_up(path, eye, target, colliders_off, extra=(), colliders_on=()):
    """A first-level close-up camera; inactive until its zoom opens it. `colliders_on` take taps only
    while it shows (small parts the room view could otherwise catch a sliver of)."""
    return obj(path.split("/")[-1], pos=eye, rot=look_at(eye, target), active=False, comps=[
        camera(60.0, TAP_LAYERS, depth=CLOSE_UP_DEPTH),
        behaviour("SubCameraController", subcamera=path, subcameraRay=path),
        behaviour("OnEnableCollider", OnOff=list(colliders_off), OnOn=list(colliders_on) or None),
    ] + list(extra))


def deeper_close_up(path, parent_path, eye, target, colliders_off, extra=(), rot=None):
    """A second-level close-up camera. It stands active in the scene file: when the scene starts it
    closes itself, as its behaviour does."""
    return obj(path.split("/")[-1], pos=eye, rot=rot if rot is not None else look_at(eye, target), comps=[
        camera(60.0, TAP_LAYERS, depth=CLOSE_UP_DEPTH),
        behaviour("SubCamera2", subcamera=parent_path, subcamera2Ray=path),
        behaviour("OnEnableCollider", OnOff=list(colliders_off)),
    ] + list(extra))


def hidden(o):
    """The object with everything it holds on the hidden layer, as the game hides things."""
    o["layer"] = HIDDEN_LAYER
    for child in o.get("children", []):
        hidden(child)
    return o


# The Number2 symbols, each with its own outline seen face on: a square, a round, an upright pill and a
# lying bar. Per shape: (size, rotation) on a wall seen looking east, and on a page seen from above.
SYMBOLS = {
    "box": (([0.03, 0.1, 0.1], None), ([0.1, 0.03, 0.1], None)),
    "sphere": (([0.03, 0.11, 0.11], None), ([0.11, 0.03, 0.11], None)),
    "capsule": (([0.03, 0.15, 0.07], None), ([0.07, 0.15, 0.03], [90, 0, 0])),
    "cylinder": (([0.05, 0.13, 0.05], [90, 0, 0]), ([0.05, 0.13, 0.05], [0, 0, 90])),
}


def symbol(name, shape, pos, on_page, col=DARK):
    size, rot = SYMBOLS[shape][1 if on_page else 0]
    return solid(name, shape, pos, size, col, rot=rot)


# ---- Push9: the nine-button box on the east wall ---------------------------------------------------------

# The buttons to leave down, in reading order (rows from the far side, each from the viewer's left).
PUSH9_PATTERN = [
    "XXX",
    "..X",
    ".X.",
]
PUSH9_ANSWER = [ch == "X" for row in PUSH9_PATTERN for ch in row]

PUSH9_CORNER = FLOOR_PATH + "/Push9Corner"
PUSH9_BOX = PUSH9_CORNER + "/Push9Box"
PUSH9_ZOOM = PUSH9_CORNER + "/Push9Table"
PUSH9_CAMERA = PUSH9_CORNER + "/CameraPush9"
POSTER_ZOOM = PUSH9_CORNER + "/Push9PosterSpot"
POSTER_CAMERA = PUSH9_CORNER + "/CameraPush9Poster"
PUSH9_ORIGIN = [3.55, 1.25, 9.6]  # the middle of the box's top; the box stands on the table (top 0.8)
PUSH9_YAW = 270  # the box's front (+z in its space) faces west, towards "roomE"; its +x is the viewer's left
BUTTON_UP, BUTTON_DOWN, BUTTON_LATCHED = 0.02, -0.005, 0.0


def push9_button(index):
    r, c = divmod(index, 3)
    name = "Push9Button%d" % (index + 1)
    path = PUSH9_BOX + "/" + name
    x, z = 0.16 * (1 - c), -0.34 + 0.155 * r  # the viewer's left is +x; far rows at -z
    return obj(name, pos=[x, BUTTON_UP, z], comps=[
        mesh("box", color(0.9, 0.9, 0.92)), box_collider(),
        behaviour("BoxFormPButton9", button=path, Collider=path, x=x, y=BUTTON_DOWN, z=z, Ly=BUTTON_LATCHED,
                  Panel=PUSH9_BOX, subCamera=PUSH9_CAMERA, lit=path + "/" + name + "Lit"),
        tap(down=[call(None, "BoxFormPButton9.Down")], up=[call(None, "BoxFormPButton9.Up")]),
    ], scale=[0.13, 0.03, 0.13], children=[
        # Lit green while latched down.
        obj(name + "Lit", scale=[1.04, 1.1, 1.04], active=False, comps=[mesh("box", color(0.2, 0.95, 0.35))])])


def push9_box():
    """The box in its own space: the body spans x -0.4..0.4, y -0.45..0, z -0.4..0.4 (front at +z). The
    back half of the top holds the buttons; the front half is the compartment under the lid, whose plate
    reaches forward from the lid's origin, so the opened lid hangs off the box's front."""
    body = group("Push9Body", [
        prop("Push9Bottom", [0, -0.43, 0], [0.8, 0.04, 0.8], IRON, collider=False),
        prop("Push9Deck", [0, -0.02, -0.2], [0.8, 0.04, 0.4], IRON, collider=False),
        prop("Push9Front", [0, -0.225, 0.38], [0.8, 0.45, 0.04], IRON, collider=False),
        prop("Push9Back", [0, -0.225, -0.38], [0.8, 0.45, 0.04], IRON, collider=False),
        prop("Push9Left", [0.38, -0.225, 0], [0.04, 0.45, 0.8], IRON, collider=False),
        prop("Push9Right", [-0.38, -0.225, 0], [0.04, 0.45, 0.8], IRON, collider=False),
        prop("Push9Divider", [0, -0.225, 0.0], [0.8, 0.45, 0.02], IRON, collider=False),
    ])
    # The lid's plate keeps the binoculars out of reach until it opens; the latch on the front edge opens
    # it (a tap on the plate itself would reach what lies under it in the same tap).
    lid = obj("Push9Lid", pos=[0, 0.0, -0.1], comps=[box_collider(size=[0.8, 0.04, 0.4], center=[0, 0.02, 0.3])],
              children=[prop("Push9LidPlate", [0, 0.02, 0.3], [0.8, 0.03, 0.4], color(0.55, 0.57, 0.6),
                             collider=False)])
    latch = obj("Push9Latch", pos=[0, 0.03, 0.44], comps=[box_collider(size=[0.36, 0.06, 0.14], enabled=False),
                                                          tap(call(PUSH9_BOX, "BoxFormPPanel9.Open"))],
                children=[prop("Push9LatchPlate", [0, 0, 0], [0.3, 0.04, 0.1], DARK, collider=False)])
    binoculars = obj("Binoculars", pos=[0, -0.33, 0.15], comps=[box_collider(size=[0.34, 0.16, 0.22])], children=[
        solid("BinocularsLeft", "cylinder", [-0.08, 0, 0], [0.12, 0.2, 0.12], BLACK, rot=[90, 0, 0]),
        solid("BinocularsRight", "cylinder", [0.08, 0, 0], [0.12, 0.2, 0.12], BLACK, rot=[90, 0, 0]),
        solid("BinocularsBridge", "box", [0, 0.02, 0], [0.1, 0.04, 0.06], DARK),
    ])
    buttons = [push9_button(i) for i in range(9)]
    return obj("Push9Box", pos=PUSH9_ORIGIN, rot=[0, PUSH9_YAW, 0], comps=[
        behaviour("BoxFormPPanel9", correctAnswer=PUSH9_ANSWER,
                  pushButtons=[PUSH9_BOX + "/" + b["name"] for b in buttons],
                  subcamera=PUSH9_CAMERA, lidTransform=PUSH9_BOX + "/Push9Lid"),
        # The locked lid shakes.
        behaviour("ButtonDown", button=PUSH9_BOX + "/Push9Lid", x=0, y=0.03, z=-0.1),
    ], children=[body, lid, latch, binoculars] + buttons)


def push9_poster():
    """The clue on the wall above the box: the dark squares are the buttons that stay down."""
    squares = []
    for r, row in enumerate(PUSH9_PATTERN):
        for c, ch in enumerate(row):
            # Read facing east: the viewer's left is north (+z).
            squares.append(prop("Push9PosterSquare%d" % (r * 3 + c + 1), [4.15, 2.75 - 0.3 * r, 9.9 - 0.3 * c],
                                [0.02, 0.24, 0.24], BLACK if ch == "X" else color(0.85, 0.85, 0.85),
                                collider=False))
    return group("Push9Poster", [
        prop("Push9PosterBoard", [4.18, 2.45, 9.6], [0.02, 1.1, 1.1], PAPER, collider=False),
        group("Push9PosterSquares", squares),
    ])


def push9_corner():
    eye = [2.95, 2.45, 9.6]
    return group("Push9Corner", [
        zoom_target("Push9Table", PUSH9_CAMERA, center=[3.55, 0.75, 9.6], size=[0.95, 1.5, 1.25], children=[
            prop("Push9TableTop", [3.55, 0.78, 9.6], [0.9, 0.04, 1.2], WOOD, collider=False),
        ] + [prop("Push9TableLeg%d" % i, [x, 0.38, z], [0.06, 0.76, 0.06], WOOD, collider=False)
             for i, (x, z) in enumerate([(3.15, 9.05), (3.95, 9.05), (3.15, 10.15), (3.95, 10.15)])]),
        push9_box(),
        push9_poster(),
        zoom_target("Push9PosterSpot", POSTER_CAMERA, center=[4.1, 2.45, 9.6], size=[0.1, 1.15, 1.15]),
        close_up(PUSH9_CAMERA, eye, [3.5, 0.95, 9.6], [PUSH9_ZOOM], colliders_on=[PUSH9_BOX + "/Push9Latch"]),
        close_up(POSTER_CAMERA, [2.3, 2.45, 9.6], [4.18, 2.45, 9.6], [POSTER_ZOOM]),
    ])


# ---- Number2: the ice box, the hint book and the pictures ----------------------------------------------

# The book's shapes from left to right, and the pictures' digit for each shape: the code is the digits in
# the book's order.
N2_BOOK_ORDER = ["cylinder", "sphere", "capsule", "box"]
N2_PICTURES = [("box", 7), ("sphere", 3), ("cylinder", 8), ("capsule", 1)]  # the frames in reading order
N2_DIGIT = dict(N2_PICTURES)
N2_ANSWER = [N2_DIGIT[s] for s in N2_BOOK_ORDER]

ICE_CORNER = FLOOR_PATH + "/IceBoxCorner"
ICE_BOX = ICE_CORNER + "/IceBox"
ICE_ZOOM = ICE_CORNER + "/IceBoxStand"
ICE_CAMERA = ICE_CORNER + "/CameraIceBox"
ICE_ORIGIN = [-3.75, 0.0, 9.6]
WEST_FACING_YAW = 270  # things on the west wall: their front (-z) faces east, their +x is the viewer's right


def to_world(origin, yaw, local):
    """A point of a yawed frame (yaw 90 or 270 only) in floor space."""
    x, y, z = local
    if yaw == 270:
        return [origin[0] - z, origin[1] + y, origin[2] + x]
    if yaw == 90:
        return [origin[0] + z, origin[1] + y, origin[2] - x]
    if yaw == 180:
        return [origin[0] - x, origin[1] + y, origin[2] - z]
    return [origin[0] + x, origin[1] + y, origin[2] + z]


def ice_dial(i):
    name = "IceBoxDial%d" % (i + 1)
    path = ICE_BOX + "/" + name
    return obj(name, pos=[-0.24 + 0.16 * i, 0.72, -0.27], comps=[
        box_collider(size=[0.15, 0.15, 0.04]),
        behaviour("BoxFormNDial2", subCamera=ICE_CAMERA, numberText=path + "/" + name + "Digit", Collider=path,
                  Panel=ICE_BOX),
        tap(call(None, "BoxFormNDial2.ChangeNumber")),
    ], children=[
        solid(name + "Face", "box", [0, 0, 0], [0.15, 0.15, 0.03], WHITE),
        obj(name + "Digit", pos=[0, -0.04, -0.02], comps=[label3d("0", 0.12, BLACK)]),
    ])


def ice_box():
    """The cooler in its own space (front at -z, the viewer's right at +x): the body spans x -0.4..0.4,
    y 0.5..1.0, z -0.25..0.25 on its stand; the ice lies on a rack just under the lid."""
    body = group("IceBoxBody", [
        prop("IceBoxFront", [0, 0.75, -0.23], [0.8, 0.5, 0.04], COOLER, collider=False),
        prop("IceBoxBack", [0, 0.75, 0.23], [0.8, 0.5, 0.04], COOLER, collider=False),
        prop("IceBoxLeft", [-0.38, 0.75, 0], [0.04, 0.5, 0.5], COOLER, collider=False),
        prop("IceBoxRight", [0.38, 0.75, 0], [0.04, 0.5, 0.5], COOLER, collider=False),
        prop("IceBoxRack", [0, 0.86, 0], [0.72, 0.02, 0.42], WHITE, collider=False),
        prop("IceBoxStandTop", [0, 0.48, 0], [0.9, 0.04, 0.6], WOOD, collider=False),
    ] + [prop("IceBoxStandLeg%d" % i, [x, 0.23, z], [0.05, 0.46, 0.05], WOOD, collider=False)
         for i, (x, z) in enumerate([(-0.4, -0.25), (0.4, -0.25), (-0.4, 0.25), (0.4, 0.25)])])
    # The lid swaps its closed plate for the open one; after a load it opens again by a tap on its front
    # edge (its collider is that edge only, so it never covers the ice).
    lid = obj("IceBoxLid", pos=[0, 1.0, 0], comps=[
        box_collider(size=[0.5, 0.12, 0.06], center=[0, -0.06, -0.28], enabled=False),
        behaviour("SwitchObject", subCamera=ICE_CAMERA, A=ICE_BOX + "/IceBoxLid/IceBoxLidClosed",
                  B=ICE_BOX + "/IceBoxLid/IceBoxLidOpen"),
        tap(call(ICE_BOX, "BoxFormNPanel2.Open")),
    ], children=[
        obj("IceBoxLidClosed", children=[prop("IceBoxLidClosedPlate", [0, 0.02, 0], [0.84, 0.04, 0.54], WHITE,
                                              collider=False)]),
        obj("IceBoxLidOpen", active=False, children=[
            prop("IceBoxLidOpenPlate", [0, 0.27, 0.27], [0.84, 0.54, 0.04], WHITE, collider=False)]),
    ])
    # The worn key frozen in the ice: drawn first, so that it shows through the clear ice around it.
    frozen_key = obj("IceKey", children=[
        solid("IceKeyBow", "cylinder", [-0.07, 0, 0], [0.07, 0.015, 0.07], WORN_KEY),
        solid("IceKeyBlade", "box", [0.035, 0, 0], [0.14, 0.015, 0.025], WORN_KEY),
        solid("IceKeyBit", "box", [0.09, 0, 0.022], [0.025, 0.015, 0.025], WORN_KEY)])
    ice = obj("Ice", pos=[0, 0.93, 0], comps=[box_collider(size=[0.3, 0.14, 0.25], enabled=False)], children=[
        frozen_key] + [solid("IceCube%d" % i, "box", [x, 0, 0], [0.12, 0.12, 0.12], ICE)
                       for i, x in enumerate([-0.07, 0.07])])
    dials = [ice_dial(i) for i in range(4)]
    return obj("IceBox", pos=ICE_ORIGIN, rot=[0, WEST_FACING_YAW, 0], comps=[
        behaviour("BoxFormNPanel2", correctAnswer=N2_ANSWER, numberDials=[ICE_BOX + "/" + d["name"] for d in dials],
                  subcamera=ICE_CAMERA, lid=ICE_BOX + "/IceBoxLid", ice=ICE_BOX + "/Ice"),
    ], children=[body, lid, ice] + dials)


def ice_box_corner():
    eye = to_world(ICE_ORIGIN, WEST_FACING_YAW, [0, 1.65, -1.35])
    return group("IceBoxCorner", [
        zoom_target("IceBoxStand", ICE_CAMERA, center=to_world(ICE_ORIGIN, WEST_FACING_YAW, [0, 0.55, 0]),
                    size=[0.7, 1.1, 1.0]),
        ice_box(),
        close_up(ICE_CAMERA, eye, to_world(ICE_ORIGIN, WEST_FACING_YAW, [0, 0.8, 0]), [ICE_ZOOM]),
    ])


# The pictures on the east wall, right of the poster: four frames, each a shape with its digit.
PICTURES_CORNER = FLOOR_PATH + "/PicturesCorner"
PICTURES_ZOOM = PICTURES_CORNER + "/N2Hint"
PICTURES_CAMERA = PICTURES_CORNER + "/CameraPictures"
PICTURES_MIDDLE = [4.15, 1.9, 7.0]


def pictures_corner():
    frames = []
    for i, (shape, digit) in enumerate(N2_PICTURES):
        r, c = divmod(i, 2)
        y, z = PICTURES_MIDDLE[1] + 0.2 - 0.4 * r, PICTURES_MIDDLE[2] + 0.19 - 0.38 * c  # left is north
        frames.append(group("N2Picture%d" % (i + 1), [
            prop("N2Picture%dFrame" % (i + 1), [4.17, y, z], [0.02, 0.34, 0.32], WOOD, collider=False),
            prop("N2Picture%dCanvas" % (i + 1), [4.155, y, z], [0.01, 0.3, 0.28], PAPER, collider=False),
            symbol("N2Picture%dShape" % (i + 1), shape, [4.13, y + 0.04, z + 0.06], on_page=False),
            obj("N2Picture%dDigit" % (i + 1), pos=[4.14, y - 0.07, z - 0.07], rot=[0, 90, 0],
                comps=[label3d(str(digit), 0.14, RED)]),
        ]))
    # Looking at the pictures closely counts as having found this clue.
    return group("PicturesCorner", [
        zoom_target("N2Hint", PICTURES_CAMERA, center=[3.95, 1.9, 7.0], size=[0.4, 1.2, 1.2],
                    extra_calls=[call(HUB, "AwakeScript.N2Hint")]),
        group("N2Pictures", frames),
        close_up(PICTURES_CAMERA, [2.75, 1.9, 7.0], [4.15, 1.9, 7.0], [PICTURES_ZOOM]),
    ])


# ---- the bookshelf on the north wall: the hint book, and the locked half with the cutter ---------------------

SHELF_CORNER = FLOOR_PATH + "/BookshelfCorner"
SHELF_ZOOM = SHELF_CORNER + "/Bookshelf"
SHELF_CAMERA = SHELF_CORNER + "/CameraBookshelf"
BOOK_ZOOM = SHELF_CORNER + "/BookshelfBooks"
BOOK_CAMERA = SHELF_CORNER + "/CameraN2HintBook"
BOOK = SHELF_CORNER + "/N2HintBook"
SHELF_X = -3.45  # the middle; the left (locked) half spans -4.15..-3.45, the right (open) half -3.45..-2.75
SHELF_FRONT = 13.88


HALF = 0.7  # the width of each half
BOOK_X = SHELF_X + HALF / 2  # the middle of the open half
LID_X = SHELF_X - HALF / 2


def hint_book():
    shapes = [symbol("N2BookShape%d" % (i + 1), shape, [-0.225 + 0.15 * i, 0.04, 0], on_page=True)
              for i, shape in enumerate(N2_BOOK_ORDER)]
    return obj("N2HintBook", pos=[BOOK_X, 0.99, 14.05], comps=[
        box_collider(size=[0.34, 0.1, 0.26], center=[0, 0.03, 0]),
        behaviour("SwitchObject", subCamera=BOOK_CAMERA, A=BOOK + "/N2HintBookClosed", B=BOOK + "/N2HintBookOpen"),
        tap(call(None, "SwitchObject.AtoB"), call(HUB, "AwakeScript.N2HintBook"),
            call("GameCanvas", "SoundOnly.Book")),
    ], children=[
        obj("N2HintBookClosed", children=[
            prop("N2HintBookCover", [0, 0.025, 0], [0.3, 0.05, 0.22], color(0.6, 0.15, 0.15), collider=False),
            obj("N2HintBookTitle", pos=[0, 0.052, -0.02], rot=[90, 0, 0], comps=[label3d("CODE", 0.06, WHITE)]),
        ]),
        obj("N2HintBookOpen", active=False, children=[
            prop("N2HintBookPages", [0, 0.01, 0], [0.6, 0.02, 0.22], PAPER, collider=False)] + shapes),
    ])


def bookshelf_corner():
    width = 2 * HALF
    x0, x1 = SHELF_X - HALF, SHELF_X + HALF
    body = [
        prop("BookshelfBack", [SHELF_X, 0.95, 14.26], [width, 1.9, 0.04], WOOD, collider=False),
        prop("BookshelfTop", [SHELF_X, 1.88, 14.07], [width, 0.04, 0.4], WOOD, collider=False),
        prop("BookshelfBottom", [SHELF_X, 0.02, 14.07], [width, 0.04, 0.4], WOOD, collider=False),
        prop("BookshelfSideL", [x0 + 0.02, 0.95, 14.07], [0.04, 1.9, 0.4], WOOD, collider=False),
        prop("BookshelfSideR", [x1 - 0.02, 0.95, 14.07], [0.04, 1.9, 0.4], WOOD, collider=False),
        prop("BookshelfMiddle", [SHELF_X, 0.95, 14.07], [0.04, 1.9, 0.4], WOOD, collider=False),
        prop("BookshelfShelf", [SHELF_X, 0.96, 14.07], [2 * HALF - 0.04, 0.03, 0.38], WOOD, collider=False),
    ] + [prop("BookshelfBook%d" % i, [x0 + 0.1 + 0.11 * i, 0.2, 14.1], [0.08, 0.34, 0.25], c, collider=False)
         for i, c in enumerate([RED, BLUE, GREEN, YELLOW, GREY, WOOD])]
    lid = obj("BookshelfLid", pos=[LID_X, 1.41, SHELF_FRONT], comps=[box_collider(size=[HALF - 0.04, 0.88, 0.04])],
              children=[prop("BookshelfLidPanel", [0, 0, 0], [HALF - 0.04, 0.88, 0.03], color(0.45, 0.3, 0.17),
                             collider=False),
                        solid("BookshelfLidKeyhole", "cylinder", [0.25, 0, -0.02], [0.06, 0.02, 0.06], BLACK,
                              rot=[90, 0, 0])])
    cutter = obj("Cutter", pos=[LID_X, 1.1, 14.05], comps=[box_collider(size=[0.32, 0.2, 0.15])], children=[
        solid("CutterHandle", "box", [0.03, 0, 0], [0.22, 0.06, 0.04], YELLOW),
        solid("CutterBlade", "box", [-0.12, 0, 0], [0.08, 0.03, 0.01], METAL),
    ])
    eye = [SHELF_X, 1.45, 11.45]
    book_eye = [BOOK_X, 1.85, 13.45]
    return group("BookshelfCorner", [
        zoom_target("Bookshelf", SHELF_CAMERA, center=[SHELF_X, 0.95, 14.05], size=[width + 0.04, 1.94, 0.5]),
        group("BookshelfBody", body),
        # Seen from the bookshelf's close-up, the open half leads to a look at the hint book.
        obj("BookshelfBooks", comps=[box_collider(size=[HALF - 0.06, 0.5, 0.42], center=[BOOK_X, 1.2, 14.06]),
                                     tap(call(BOOK_CAMERA, "SubCamera2.Zoom"))]),
        hint_book(),
        lid,
        cutter,
        close_up(SHELF_CAMERA, eye, [SHELF_X, 1.15, 14.0], [SHELF_ZOOM]),
        deeper_close_up(BOOK_CAMERA, SHELF_CAMERA, book_eye, [BOOK_X, 1.0, 14.05], [SHELF_ZOOM, BOOK_ZOOM],
                        extra=[behaviour("N2HintBookCamera", book=BOOK + "/N2HintBookClosed",
                                         openBook=BOOK + "/N2HintBookOpen")]),
    ])


# ---- CBox: the cardboard box on the floor at the west wall -----------------------------------------------

CBOX_CORNER = FLOOR_PATH + "/CardboardCorner"
CBOX_ZOOM = CBOX_CORNER + "/CardboardSpot"
CBOX_CAMERA = CBOX_CORNER + "/CameraCardboard"
CBOX_AT = [-3.6, 0.0, 11.0]


def cardboard_corner():
    x, _, z = CBOX_AT
    closed = obj("CBox", pos=[x, 0.0, z], comps=[
        box_collider(size=[0.55, 0.5, 0.65], center=[0, 0.25, 0]),
        behaviour("SwitchObject", subCamera=CBOX_CAMERA, A=CBOX_CORNER + "/CBox", B=CBOX_CORNER + "/CBox1"),
        # The box thumps when tapped, cut open or not.
        tap(call("GameCanvas", "SoundOnly.CorrugatedBox")),
    ], children=[
        prop("CBoxBody", [0, 0.22, 0], [0.5, 0.44, 0.6], CARDBOARD, collider=False),
        prop("CBoxTape", [0.1, 0.445, 0], [0.08, 0.01, 0.62], TAPE, collider=False),
    ])
    driver = obj("PlusDriver", pos=[0, 0.12, 0], comps=[box_collider(size=[0.14, 0.1, 0.4])], children=[
        solid("PlusDriverHandle", "box", [0, 0, 0.08], [0.07, 0.07, 0.18], RED),
        solid("PlusDriverShaft", "box", [0, 0, -0.1], [0.02, 0.02, 0.2], METAL),
    ])
    opened = obj("CBox1", pos=[x, 0.0, z], active=False, children=[
        prop("CBox1Bottom", [0, 0.01, 0], [0.5, 0.02, 0.6], CARDBOARD, collider=False),
        prop("CBox1Back", [-0.24, 0.22, 0], [0.02, 0.44, 0.6], CARDBOARD, collider=False),
        prop("CBox1Front", [0.24, 0.12, 0], [0.02, 0.24, 0.6], CARDBOARD, collider=False),
        prop("CBox1SideN", [0, 0.22, 0.29], [0.5, 0.44, 0.02], CARDBOARD, collider=False),
        prop("CBox1SideS", [0, 0.22, -0.29], [0.5, 0.44, 0.02], CARDBOARD, collider=False),
        prop("CBox1Flap", [0.42, 0.44, 0], [0.35, 0.01, 0.6], CARDBOARD, rot=[0, 0, -20], collider=False),
        driver,
    ])
    eye = [-2.45, 1.3, z]
    return group("CardboardCorner", [
        zoom_target("CardboardSpot", CBOX_CAMERA, center=[x, 0.45, z], size=[0.8, 0.9, 1.0]),
        closed, opened,
        close_up(CBOX_CAMERA, eye, [x, 0.2, z], [CBOX_ZOOM]),
    ])


# ---- Bolt5 and Slider: the metal box on the south wall ------------------------------------------------------

SLIDER_CORNER = FLOOR_PATH + "/SliderCorner"
SLIDER_BOX = SLIDER_CORNER + "/SliderBox"
SLIDER_ZOOM = SLIDER_CORNER + "/SliderSpot"
SLIDER_CAMERA = SLIDER_CORNER + "/CameraSliderBox"
BOLTS_CAMERA = SLIDER_CORNER + "/CameraBolts"
BOLTS = SLIDER_BOX + "/Lid5Bolts"
BOLT_ZOOM = BOLTS + "/Bolt5Zoom"
SLIDER_ORIGIN = [3.1, 1.2, 3.62]  # on the wall left of the doorway (seen from "roomS"), facing north
SLIDER_START_X = 0.135


def slider_box():
    """The box in its own space (yaw 180: its front at -z faces the room, its +x is the viewer's right):
    x -0.3..0.3, y 0..0.45, z -0.1..0. The slider runs in a groove across the front; the plate Lid5 covers
    it, held by four bolts."""
    bolts = [solid("Lid5BoltHead%d" % (i + 1), "cylinder", [bx, by, -0.15], [0.06, 0.03, 0.06], DARK,
                   rot=[90, 0, 0]) for i, (bx, by) in enumerate([(-0.25, 0.04), (0.25, 0.04), (-0.25, 0.41),
                                                                 (0.25, 0.41)])]
    return obj("SliderBox", pos=SLIDER_ORIGIN, rot=[0, 180, 0], children=[
        prop("SliderBoxBody", [0, 0.225, -0.05], [0.6, 0.45, 0.1], IRON, collider=False),
        prop("SliderGroove", [0, 0.225, -0.101], [0.45, 0.05, 0.005], BLACK, collider=False),
        obj("Slider", pos=[SLIDER_START_X, 0.225, -0.105], comps=[box_collider(size=[0.14, 0.14, 0.04])], children=[
            solid("SliderKnob", "box", [0, 0, 0], [0.1, 0.09, 0.03], RED)]),
        obj("Lid5", pos=[0, 0.225, -0.125], comps=[box_collider(size=[0.6, 0.45, 0.02])], children=[
            prop("Lid5Plate", [0, 0, 0], [0.6, 0.45, 0.015], METAL, collider=False)]),
        # Bolt5's tap removes its parent: every bolt with it.
        group("Lid5Bolts", bolts + [
            obj("Bolt5", pos=[0, 0.225, -0.15], comps=[box_collider(size=[0.56, 0.42, 0.02])]),
            obj("Bolt5Zoom", pos=[0, 0.225, -0.17], comps=[box_collider(size=[0.62, 0.47, 0.02]),
                                                           tap(call(BOLTS_CAMERA, "SubCamera2.Zoom"))]),
        ]),
    ])


def slider_corner():
    eye = [3.1, 1.45, 4.95]
    return group("SliderCorner", [
        zoom_target("SliderSpot", SLIDER_CAMERA, center=[3.1, 1.4, 3.85], size=[1.4, 1.4, 0.3]),
        slider_box(),
        close_up(SLIDER_CAMERA, eye, [3.1, 1.42, 3.6], [SLIDER_ZOOM]),
        deeper_close_up(BOLTS_CAMERA, SLIDER_CAMERA, [3.1, 1.43, 4.75], [3.1, 1.42, 3.6], [SLIDER_ZOOM, BOLT_ZOOM]),
    ])


# ---- the cabinet on the north wall, the hole behind it and Gear5 ------------------------------------------

CABINET_CORNER = FLOOR_PATH + "/CabinetCorner"
CABINET_ORIGIN = [0, 0, 9.8]  # the cabinet's parent: the cabinet itself stands at (0, 0.05, 4.15) in it
HOLE_CAMERA = CABINET_CORNER + "/CameraWallHole"
GEAR_SLOT = CABINET_CORNER + "/GearSlot"
# The position clue in the hole: per row (top to bottom) the filled cell, from the left.
POSITION_ANSWER = [2, 0, 1]


def cabinet():
    return obj("Cabinet", pos=[0, 0.05, 4.15], children=[
        prop("CabinetBody", [0, 0.9, 0], [1.6, 1.8, 0.6], color(0.35, 0.25, 0.18), collider=False),
        prop("CabinetDoorLine", [0, 0.9, -0.305], [0.02, 1.7, 0.01], BLACK, collider=False),
        prop("CabinetKnobL", [-0.1, 0.95, -0.32], [0.05, 0.05, 0.03], BRASS, collider=False),
        prop("CabinetKnobR", [0.1, 0.95, -0.32], [0.05, 0.05, 0.03], BRASS, collider=False),
    ])


def wall_hole():
    """The hole in the wall (in the cabinet corner's space): dark, with the gear on the right behind a small
    cover that drops when the cabinet moves, and the position clue on the left."""
    cells = []
    for r, filled in enumerate(POSITION_ANSWER):
        for c in range(3):
            cells.append(prop("PositionClueCell%d%d" % (r + 1, c + 1), [-0.42 + 0.15 * c, 1.2 - 0.15 * r, 4.43],
                              [0.13, 0.13, 0.01], YELLOW if c == filled else color(0.3, 0.3, 0.3), collider=False))
    gear = hidden(obj("Gear5", pos=[0, 0, -0.05], comps=[box_collider(size=[0.3, 0.3, 0.05])],
               children=[solid("Gear5Disc", "cylinder", [0, 0, 0], [0.22, 0.03, 0.22], BRASS, rot=[90, 0, 0])] +
               [solid("Gear5Tooth%d" % k, "box", [0.12 * math.cos(k * math.pi / 4), 0.12 * math.sin(k * math.pi / 4), 0],
                      [0.05, 0.05, 0.03], BRASS, rot=[0, 0, 45 * k]) for k in range(8)]))
    return [
        obj("HoleCollider", pos=[0, 1.0, 4.47], scale=[1.5, 1.5, 0.04], comps=[
            mesh("box", HOLE), {"type": "MeshCollider", "enabled": False},
            behaviour("ZoomCameraObj", subcamera=HOLE_CAMERA), tap(call(None, "ZoomCameraObj.Zoom"))]),
        group("PositionClue", cells),
        obj("GearSlot", pos=[0.22, 1.0, 4.45], children=[
            # The peg in the back of the hole that the gear sits on.
            solid("GearSlotPeg", "cylinder", [0, 0, -0.01], [0.05, 0.08, 0.05], DARK, rot=[90, 0, 0]),
            gear,
            obj("GearLid", pos=[0, 0, -0.08], children=[prop("GearLidPlate", [0, 0, 0], [0.32, 0.26, 0.02], METAL,
                                                             collider=False)]),
        ]),
    ]


def cabinet_corner():
    return group("CabinetCorner", [cabinet()] + wall_hole() + [
        close_up(HOLE_CAMERA, [0, 1.1, 2.95], [-0.04, 1.05, 4.45], [CABINET_CORNER + "/HoleCollider"]),
    ], pos=CABINET_ORIGIN)


# ---- Position: the cover over the ladder hole in the floor, and Color's clue under it ------------------------

# The ladder hole in floor 5's floor, with its close-up and "LadderPoint", comes with the rows after this
# segment (rows44.py: the hole at x = -2.0 in front of the north wall). The cover lies over it and is worked
# in that close-up; the ladder (row 43) goes in once the cover is off.
HOLE_CENTRE = [-2.0, 0.0, 13.55]
LADDER_TOP = [-2.0, 0.0, 13.85]  # where the ladder comes up through the floor
LADDER_HOLE_CAMERA = FLOOR_PATH + "/LadderHole/CameraHole"
HOLE_CORNER = FLOOR_PATH + "/HoleCoverCorner"
HOLE_COVER = HOLE_CORNER + "/HoleCover"
# The colours on the cover's underside, left to right (0 white, 1 red, 2 blue, 3 green, 4 magenta).
COLOR_ANSWER = [3, 1, 4, 2]
TRACK_POSITIONS = [[-0.36, 0.0, 0], [0, 0.0, 0], [0.36, 0.0, 0]]


def position_dial(i):
    name = "PositionDial%d" % (i + 1)
    path = HOLE_COVER + "/" + name
    z = 0.34 - 0.34 * i  # the first row is the far one, at the top of the close-up
    return obj(name, pos=[0, 0.06, z], comps=[
        box_collider(size=[1.1, 0.06, 0.32]),
        behaviour("PositionDial", subCamera=LADDER_HOLE_CAMERA, number=1, button=path + "/" + name + "Knob",
                  vector3=TRACK_POSITIONS, positionPanel=HOLE_COVER),
        tap(call(None, "PositionDial.Move")),
    ], children=[
        prop(name + "Track", [0, 0.0, 0], [1.0, 0.01, 0.08], BLACK, collider=False),
        obj(name + "Knob", pos=TRACK_POSITIONS[1], children=[
            solid(name + "KnobCap", "cylinder", [0, 0.02, 0], [0.18, 0.05, 0.18], YELLOW)]),
    ])


def hole_cover_corner():
    hx, _, hz = HOLE_CENTRE
    dials = [position_dial(i) for i in range(3)]
    cover = obj("HoleCover", pos=[hx, 0.2, hz], comps=[
        behaviour("PositionPanel", correctAnswer=POSITION_ANSWER,
                  positionDials=[HOLE_COVER + "/" + d["name"] for d in dials],
                  subcamera=LADDER_HOLE_CAMERA, openLid=HOLE_CORNER + "/HoleCoverOpen"),
    ], children=[prop("HoleCoverPlate", [0, 0.0, 0], [1.2, 0.04, 1.05], IRON, collider=False)] +
        [prop("HoleCoverFoot%d" % k, [fx, -0.1, fz], [0.06, 0.2, 0.06], IRON, collider=False)
         for k, (fx, fz) in enumerate([(-0.55, -0.48), (0.55, -0.48), (-0.55, 0.48), (0.55, 0.48)])] + dials)
    # Taken off, the cover stands against the wall behind the hole with its underside to the room.
    discs = [solid("ColorClue%d" % (i + 1), "cylinder", [-0.39 + 0.26 * i, 0, -0.03], [0.2, 0.02, 0.2],
                   DIAL_COLOURS[c], rot=[90, 0, 0]) for i, c in enumerate(COLOR_ANSWER)]
    cover_open = hidden(obj("HoleCoverOpen", pos=[hx, 0.55, 14.24], children=[
        prop("HoleCoverOpenPlate", [0, 0, 0], [1.2, 1.05, 0.04], color(0.6, 0.6, 0.62), collider=False)] + discs))
    ladder_top = hidden(obj("SetLadder", pos=LADDER_TOP, children=[
        prop("SetLadderRailL", [-0.27, 0.4, 0.0], [0.06, 0.8, 0.06], WOOD, collider=False),
        prop("SetLadderRailR", [0.27, 0.4, 0.0], [0.06, 0.8, 0.06], WOOD, collider=False),
        prop("SetLadderRung", [0, 0.5, 0], [0.5, 0.05, 0.05], WOOD, collider=False),
    ]))
    return group("HoleCoverCorner", [cover, cover_open, ladder_top])


# ---- Color and KeyIZ: the left locker on the west wall ------------------------------------------------------

LOCKERS_CORNER = FLOOR_PATH + "/LockersCorner"
LOCKER_L = LOCKERS_CORNER + "/LockerL"
LOCKER_ORIGIN = [-3.9, 0.0, 6.9]
LOCKERS_ZOOM = LOCKERS_CORNER + "/LockersSpot"
LOCKERS_CAMERA = LOCKERS_CORNER + "/CameraLockers"
DOOR_L = LOCKER_L + "/DoorL"
COLOR_LOCK = DOOR_L + "/door/ColorLock"
COLOR_LOCK_CAMERA = DOOR_L + "/door/Camera"
LOCKER_INSIDE_CAMERA = LOCKER_L + "/Camera"
def color_dial(i):
    name = "ColorDial%d" % (i + 1)
    path = COLOR_LOCK + "/" + name
    return obj(name, pos=[-0.2 + 0.133 * i, 0.0, -0.03], rot=[90, 0, 0], scale=[0.1, 0.02, 0.1], comps=[
        mesh("cylinder", WHITE), box_collider(),
        behaviour("BoxFormCDial", subCamera=COLOR_LOCK_CAMERA, material=path + "#0", Collider=path, Panel=COLOR_LOCK),
        tap(call(None, "BoxFormCDial.ChangeColor")),
    ])


def color_lock():
    """The lock on the door (door space: the door's plane, front at -z): four colour wheels under a small
    flap, which goes down into the door once the colours are right."""
    dials = [color_dial(i) for i in range(4)]
    flap = obj("ColorLockFlap", pos=[0, 0.11, -0.03], comps=[box_collider(size=[0.5, 0.15, 0.03], center=[0, 0.03, 0]),
                                                             tap(call(COLOR_LOCK, "BoxFormCPanel.Open"))],
               children=[prop("ColorLockFlapPlate", [0, 0, 0], [0.5, 0.05, 0.02], BRASS, collider=False)])
    return obj("ColorLock", pos=[-0.4, 0.0, -0.02], comps=[
        behaviour("BoxFormCPanel", correctAnswer=COLOR_ANSWER, colorDials=[COLOR_LOCK + "/" + d["name"] for d in dials],
                  subcamera=COLOR_LOCK_CAMERA, lidTransform=COLOR_LOCK + "/ColorLockFlap"),
        behaviour("ButtonDown", button=COLOR_LOCK + "/ColorLockFlap", x=0, y=0.13, z=-0.03),
    ], children=[prop("ColorLockPlate", [0, 0.02, 0], [0.6, 0.26, 0.02], DARK, collider=False), flap] + dials
        + [solved_lamp(COLOR_LOCK + "/ColorLockLamp", [0.25, -0.07, -0.03], "C_Color", 0.05)])


def locker_left():
    """The left locker in its own space (front at -z, the viewer's right at +x): 0.8 wide, 1.8 high and 0.5
    deep. DoorL is the tap on its front; its child "door" turns about the hinge on the right."""
    door = obj("door", pos=[0.4, 0, 0], children=[
        prop("DoorLPanel", [-0.4, 0, 0], [0.8, 1.8, 0.03], LOCKER, collider=False),
        prop("DoorLHandle", [-0.72, 0, -0.03], [0.04, 0.2, 0.03], METAL, collider=False),
        color_lock(),
        deeper_close_up(COLOR_LOCK_CAMERA, LOCKERS_CAMERA, [-0.4, 0.0, -0.95], None,
                        [LOCKERS_ZOOM, DOOR_L], rot=[0, 0, 0]),
    ])
    door_l = obj("DoorL", pos=[0, 0.9, -0.27], comps=[box_collider(size=[0.8, 1.0, 0.04], center=[0, 0.3, 0])],
                 children=[door])
    key = obj("KeyIZ", pos=[0, 1.0, 0.0], comps=[box_collider(size=[0.25, 0.12, 0.1])], children=[
        solid("KeyIZBow", "cylinder", [-0.07, 0, 0], [0.08, 0.02, 0.08], BRASS, rot=[90, 0, 0]),
        solid("KeyIZBlade", "box", [0.04, 0, 0], [0.14, 0.025, 0.01], BRASS),
        # Beside the blade, above the shelf.
        obj("KeyIZTag", pos=[0.17, -0.02, -0.02], comps=[label3d("IZ", 0.07, BLACK)]),
    ])
    return obj("LockerL", pos=LOCKER_ORIGIN, rot=[0, WEST_FACING_YAW, 0], children=[
        prop("LockerLBack", [0, 0.9, 0.23], [0.8, 1.8, 0.04], LOCKER, collider=False),
        prop("LockerLSideL", [-0.38, 0.9, 0], [0.04, 1.8, 0.5], LOCKER, collider=False),
        prop("LockerLSideR", [0.38, 0.9, 0], [0.04, 1.8, 0.5], LOCKER, collider=False),
        prop("LockerLTop", [0, 1.78, 0], [0.8, 0.04, 0.5], LOCKER, collider=False),
        prop("LockerLShelf", [0, 0.92, 0], [0.72, 0.02, 0.46], LOCKER, collider=False),
        door_l, key,
        deeper_close_up(LOCKER_INSIDE_CAMERA, LOCKERS_CAMERA, [0, 1.25, -0.95], [0, 0.95, 0], [LOCKERS_ZOOM, DOOR_L]),
    ])


def lockers_corner():
    eye = to_world(LOCKER_ORIGIN, WEST_FACING_YAW, [0, 1.3, -2.3])
    target = to_world(LOCKER_ORIGIN, WEST_FACING_YAW, [0, 1.05, 0])
    return group("LockersCorner", [
        zoom_target("LockersSpot", LOCKERS_CAMERA, center=to_world(LOCKER_ORIGIN, WEST_FACING_YAW, [0, 0.95, -0.1]),
                    size=[0.7, 1.9, 1.0]),
        locker_left(),
        close_up(LOCKERS_CAMERA, eye, target, [LOCKERS_ZOOM]),
    ])


# ---- Ladder: chained to the south wall, right of the doorway ----------------------------------------------

LADDER_CORNER = FLOOR_PATH + "/LadderCorner"
LADDER_RACK = LADDER_CORNER + "/LadderRack"
LADDER_ZOOM = LADDER_CORNER + "/LadderSpot"
LADDER_CAMERA = LADDER_CORNER + "/CameraLadder"
CHAIN_CAMERA = LADDER_CORNER + "/CameraChainLock"
CHAIN_ZOOM = LADDER_RACK + "/Ladder/ChainLockSpot"
LADDER_ORIGIN = [-3.1, 0.0, 3.72]  # yaw 180: its front faces north, its +x is the viewer's right (west)


def ladder_rack():
    ladder = obj("Ladder", children=[
        prop("LadderRailL", [-0.25, 1.15, 0], [0.06, 2.2, 0.05], WOOD, collider=False),
        prop("LadderRailR", [0.25, 1.15, 0], [0.06, 2.2, 0.05], WOOD, collider=False),
    ] + [prop("LadderRung%d" % k, [0, 0.25 + 0.3 * k, 0], [0.5, 0.04, 0.04], WOOD, collider=False) for k in range(7)] + [
        obj("ChainLockSpot", pos=[0, 1.1, -0.08], comps=[box_collider(size=[0.6, 0.5, 0.04]),
                                                         tap(call(CHAIN_CAMERA, "SubCamera2.Zoom"))]),
    ])
    chain_lock = obj("ChainLock", pos=[0, 1.1, -0.06], comps=[box_collider(size=[0.36, 0.26, 0.04])], children=[
        prop("ChainLockChain", [0, 0.05, 0], [0.62, 0.03, 0.02], GREY, collider=False),
        prop("ChainLockBody", [0, -0.05, -0.01], [0.12, 0.12, 0.04], BRASS, collider=False),
        obj("ChainLockTag", pos=[0, -0.16, -0.02], rot=[0, 0, 0], comps=[label3d("IZ", 0.06, BLACK)]),
    ])
    return obj("LadderRack", pos=LADDER_ORIGIN, rot=[0, 180, 0], children=[ladder, chain_lock])


def ladder_corner():
    x, _, z = LADDER_ORIGIN
    return group("LadderCorner", [
        zoom_target("LadderSpot", LADDER_CAMERA, center=[x, 1.2, z + 0.15], size=[1.4, 2.3, 0.3]),
        ladder_rack(),
        close_up(LADDER_CAMERA, [x, 1.25, z + 2.9], [x, 1.2, z], [LADDER_ZOOM]),
        deeper_close_up(CHAIN_CAMERA, LADDER_CAMERA, [x, 1.1, z + 0.9], [x, 1.05, z], [LADDER_ZOOM, CHAIN_ZOOM]),
    ])


# ---- the module's hooks ------------------------------------------------------------------------------------

def objects(floor):
    if floor != FLOOR:
        return []
    return [push9_corner(), pictures_corner(), ice_box_corner(), bookshelf_corner(), cardboard_corner(),
            slider_corner(), cabinet_corner(), hole_cover_corner(), lockers_corner(), ladder_corner()]


def inventory_fields():
    return {
        "Binoculars": PUSH9_BOX + "/Binoculars",
        "Ice": ICE_BOX + "/Ice",
        "Cutter": SHELF_CORNER + "/Cutter",
        "BookshelfLid": SHELF_CORNER + "/BookshelfLid",
        "CBox": CBOX_CORNER + "/CBox",
        "CBox1": CBOX_CORNER + "/CBox1",
        "Driver": CBOX_CORNER + "/CBox1/PlusDriver",
        "Bolt5": BOLTS,
        "Lid5": SLIDER_BOX + "/Lid5",
        "Slider": SLIDER_BOX + "/Slider",
        "GearLid": GEAR_SLOT + "/GearLid",
        "Cabinet": CABINET_CORNER + "/Cabinet",
        "Gear5": GEAR_SLOT + "/Gear5",
        "HoleCollider": CABINET_CORNER + "/HoleCollider",
        "KeyIZ": LOCKER_L + "/KeyIZ",
        "Ladder": LADDER_RACK + "/Ladder",
        "ChainLock": LADDER_RACK + "/ChainLock",
        "SetLadder": HOLE_CORNER + "/SetLadder",
    }

