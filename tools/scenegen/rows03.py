"""Rows 3-6 of the puzzle chain: the room of floor 1, and the lit board beside the car's card reader.

    Color2   the iron box on the table at the north wall ("roomN"): four colour dials, each under a small
             black shape. The shelf on the west wall ("roomW") holds the same four shapes in colour, in
             another order: each dial takes the colour of its shape. Once the colours are right the lid
             opens on a tap, and the towel lies inside (taken in the look into the box, one level deeper).
    Alcohol  the soap bottle labelled ALCOHOL on the washstand at the east wall ("roomE"), tapped with the
             towel selected, soaks the towel: the alcohol is carried with it.
    Paint    the mirror above the washstand is smeared with paint; the towel wipes it off only while the
             alcohol is carried, and shows a grid of 25 squares, the big yellow ones drawing a "2".
    Push25   the 25-button board on the car's east wall between the floor buttons and the card reader
             ("centerE"): light the buttons of the mirror's yellow squares. Solving it makes the floor-2
             button available.

A first-level close-up opens from the room view by a tap on its zoom target, whose collider encloses
everything the close-up shows; the close-up camera switches that collider off while it (or a deeper look
into it) is open, so the things inside take the close-up's taps.
"""

from scene import *

FLOOR = 1
FLOOR_PATH = "Building/Floor1"
PANEL_PATH = "Elevator/ElevatorCar/CarPanel"  # the card reader's parent in the car (elevator.py)
CLOSE_UP_DEPTH = 1
CLOSE_UP_FOV = 60.0

IRON = color(0.42, 0.44, 0.47)
IRON_DARK = color(0.3, 0.31, 0.33)
TOWEL = color(0.55, 0.78, 0.95)
PAINT = color(0.45, 0.2, 0.12)
MIRROR = color(0.78, 0.86, 0.9)
LIT = color(1.0, 0.85, 0.1)
UNLIT = color(0.35, 0.36, 0.4)

LOOK_NORTH = 0
LOOK_EAST = 90
LOOK_WEST = 270


# ---- helpers ------------------------------------------------------------------------------------------

def solid(name, shape, pos, size, col):
    """A shape of the given bounding size without a collider (cylinders and capsules are 2 high)."""
    scale = list(size)
    if shape in ("cylinder", "capsule"):
        scale[1] = size[1] / 2
    return obj(name, pos=pos, scale=scale, comps=[mesh(shape, col)])


def zoom_target(name, close_up_path, center, size, children=()):
    """The room view's tap on this opens the close-up; the collider encloses what the close-up shows."""
    return obj(name, comps=[box_collider(size=size, center=center),
                            behaviour("ZoomCameraObj", subcamera=close_up_path),
                            tap(call(None, "ZoomCameraObj.Zoom"))], children=children)


def close_up_camera(path):
    """A close-up's camera, which keeps the width a 9:16 screen sees with 60 degrees up and down, so that
    taller phones see more above and below, never less at the sides."""
    return [camera(CLOSE_UP_FOV, TAP_LAYERS, depth=CLOSE_UP_DEPTH),
            behaviour("CameraAsp", _camera=path, _baseFieldOfView=CLOSE_UP_FOV)]


def close_up(path, pos, pitch, yaw, zoom_targets):
    """A first-level close-up camera; inactive until its zoom opens it."""
    return obj(path.split("/")[-1], pos=pos, rot=[pitch, yaw, 0], active=False, comps=close_up_camera(path) + [
        behaviour("SubCameraController", subcamera=path, subcameraRay=path),
        behaviour("OnEnableCollider", OnOff=list(zoom_targets)),
    ])


def deeper_close_up(path, parent_path, pos, pitch, yaw, zoom_targets):
    """A second-level close-up camera; it closes itself when the scene starts."""
    return obj(path.split("/")[-1], pos=pos, rot=[pitch, yaw, 0], comps=close_up_camera(path) + [
        behaviour("SubCamera2", subcamera=parent_path, subcamera2Ray=path),
        behaviour("OnEnableCollider", OnOff=list(zoom_targets)),
    ])


# ---- Color2: the iron box at the north wall -------------------------------------------------------------

# The dials from left to right, each under its shape, and the colour each must show (the dial's cycle is
# 0 white, 1 red, 2 blue, 3 green).
IRON_BOX_DIALS = [
    # (dial name, shape under it, answer)
    ("IronBoxDialBall", "sphere", 1),
    ("IronBoxDialCube", "box", 3),
    ("IronBoxDialTube", "cylinder", 2),
    ("IronBoxDialPill", "capsule", 0),
]
# The bounding sizes of the small shapes over the dials and of the coloured ones on the shelf.
EMBLEM_SIZES = {"sphere": [0.09, 0.09, 0.09], "box": [0.09, 0.09, 0.09], "cylinder": [0.09, 0.09, 0.09],
                "capsule": [0.06, 0.12, 0.06]}
SHELF_SIZES = {"sphere": [0.22, 0.22, 0.22], "box": [0.2, 0.2, 0.2], "cylinder": [0.2, 0.22, 0.2],
               "capsule": [0.13, 0.28, 0.13]}
DIAL_COLOURS = [color(1, 1, 1), color(1, 0, 0), color(0, 0, 1), color(0, 1, 0)]  # the dials' own palette
SHAPE_COLOURS = {shape: DIAL_COLOURS[answer] for (_, shape, answer) in IRON_BOX_DIALS}
# The shelf's shapes from the viewer's left to right (the viewer faces west: left is south).
SHELF_ORDER = ["capsule", "box", "sphere", "cylinder"]

CORNER = FLOOR_PATH + "/IronBoxCorner"
BOX = CORNER + "/IronBox"
BOX_ZOOM = CORNER + "/IronBoxTable"
BOX_CAMERA = CORNER + "/CameraIronBox"
BOX_INSIDE_CAMERA = CORNER + "/CameraIronBoxInside"
BOX_ORIGIN = [0, 0.9, 14.1]  # on the table top


def iron_box():
    """The box in its own space: the body spans x -0.5..0.5, y 0..0.5, z -1.038..-0.038 (front at -z), with
    its lid's hinge at the back edge, (0, 0.516, -0.038), where the opened lid is placed. The body is five
    panels, so the towel shows once the lid is up; only the dials, the lid and the towel take taps."""
    front_z = -1.038
    body = group("IronBoxBody", [
        prop("IronBoxBottom", [0, 0.02, -0.538], [1.0, 0.04, 1.0], IRON_DARK, collider=False),
        prop("IronBoxFront", [0, 0.25, front_z + 0.02], [1.0, 0.5, 0.04], IRON, collider=False),
        prop("IronBoxRear", [0, 0.25, -0.058], [1.0, 0.5, 0.04], IRON, collider=False),
        prop("IronBoxLeft", [-0.48, 0.25, -0.538], [0.04, 0.5, 1.0], IRON, collider=False),
        prop("IronBoxRight", [0.48, 0.25, -0.538], [0.04, 0.5, 1.0], IRON, collider=False),
    ])
    dials, shapes = [], []
    for i, (name, shape, _) in enumerate(IRON_BOX_DIALS):
        x = -0.3675 + 0.245 * i
        path = BOX + "/" + name
        dials.append(obj(name, pos=[x, 0.19, front_z - 0.03], rot=[90, 0, 0], scale=[0.23, 0.02, 0.23], comps=[
            mesh("cylinder", WHITE), box_collider(),
            behaviour("BoxFormCDial2", subCamera=BOX_CAMERA, material=path + "#0", Collider=path, Panel=BOX),
            tap(call(None, "BoxFormCDial2.ChangeColor"))]))
        shapes.append(solid(name + "Shape", shape, [x, 0.41, front_z - 0.05], EMBLEM_SIZES[shape], BLACK))
    lid = obj("IronBoxLid", pos=[0, 0.516, -0.038],
              comps=[box_collider(size=[1.04, 0.03, 1.04], center=[0, 0, -0.5]), tap(call(BOX, "BoxFormCPanel2.Open"))],
              children=[prop("IronBoxLidPlate", [0, 0, -0.5], [1.04, 0.03, 1.04], IRON, collider=False),
                        prop("IronBoxLidHandle", [0, 0.03, -0.95], [0.3, 0.04, 0.06], IRON_DARK, collider=False)])
    # A tap on the towel in the box's close-up looks into the box; a tap there takes it.
    towel = obj("Towel", pos=[0, 0.04, -0.55],
                comps=[box_collider(size=[0.62, 0.3, 0.5], center=[0, 0.15, 0]),
                       tap(call(BOX_INSIDE_CAMERA, "SubCamera2.Zoom"))],
                children=[prop("TowelFold%d" % k, [0, 0.05 + 0.1 * k, 0], [0.6 - 0.03 * k, 0.09, 0.48], TOWEL,
                               collider=False) for k in range(3)])
    return obj("IronBox", pos=BOX_ORIGIN, comps=[
        behaviour("BoxFormCPanel2", correctAnswer=[a for (_, _, a) in IRON_BOX_DIALS],
                  colorDials=[BOX + "/" + n for (n, _, _) in IRON_BOX_DIALS],
                  subcamera=BOX_CAMERA, lidTransform=BOX + "/IronBoxLid"),
    ], children=[body] + dials + shapes + [lid, towel,
                 solved_lamp(BOX + "/IronBoxLamp", [0.44, 0.06, front_z - 0.03], "C_Color2", 0.07)])


def iron_box_corner():
    legs = [prop("IronBoxTableLeg%d" % i, [x, 0.43, z], [0.08, 0.86, 0.08], WOOD, collider=False)
            for i, (x, z) in enumerate([(-0.92, 13.08), (0.92, 13.08), (-0.92, 14.12), (0.92, 14.12)])]
    table = zoom_target("IronBoxTable", BOX_CAMERA, center=[0, 0.76, 13.6], size=[2.1, 1.52, 1.3],
                        children=[prop("IronBoxTableTop", [0, 0.88, 13.6], [2.0, 0.04, 1.2], WOOD, collider=False)]
                        + legs)
    return group("IronBoxCorner", [
        table,
        iron_box(),
        close_up(BOX_CAMERA, [0, 2.4, 11.65], 40, LOOK_NORTH, [BOX_ZOOM]),
        deeper_close_up(BOX_INSIDE_CAMERA, BOX_CAMERA, [0, 2.65, 13.1], 70, LOOK_NORTH, [BOX_ZOOM]),
    ])


# ---- the west wall: the shelf of coloured shapes (the clue of Color2) -------------------------------------

SHELF = FLOOR_PATH + "/ShapeShelf"
SHELF_CAMERA = FLOOR_PATH + "/CameraShapeShelf"


def shape_shelf():
    plank_top = 1.23
    shapes = [solid("ShelfShape%d" % (i + 1), shape, [-3.98, plank_top + SHELF_SIZES[shape][1] / 2, 8.505 + 0.27 * i],
                    SHELF_SIZES[shape], SHAPE_COLOURS[shape]) for i, shape in enumerate(SHELF_ORDER)]
    return [
        zoom_target("ShapeShelf", SHELF_CAMERA, center=[-4.0, 1.5, 8.91], size=[0.4, 1.0, 1.3], children=[
            prop("ShapeShelfBoard", [-4.18, 1.55, 8.91], [0.03, 0.9, 1.25], DARK, collider=False),
            prop("ShapeShelfPlank", [-4.0, 1.215, 8.91], [0.36, 0.03, 1.2], WOOD, collider=False),
        ] + shapes),
        close_up(SHELF_CAMERA, [-1.95, 1.65, 8.91], 8, LOOK_WEST, [SHELF]),
    ]


# ---- the east wall: washstand with the soap bottle, and the mirror (Alcohol, Paint) ---------------------

WASH = FLOOR_PATH + "/WashCorner"
WASHSTAND_ZOOM = WASH + "/Washstand"
MIRROR_ZOOM = WASH + "/WashMirror"
WASHSTAND_CAMERA = WASH + "/CameraWashstand"
MIRROR_CAMERA = WASH + "/CameraMirror"

# The pattern on the mirror and on the board, rows from the top, columns from the viewer's left: a "2",
# for the floor it opens.
PATTERN = [
    ".XXX.",
    "X...X",
    "...X.",
    "..X..",
    "XXXXX",
]
ANSWER = [ch == "X" for row in PATTERN for ch in row]


def soap_bottle():
    # The label faces the viewer, who looks east.
    return obj("SoapBottle", pos=[3.55, 0.9, 8.76], comps=[box_collider(size=[0.24, 0.46, 0.24], center=[0, 0.23, 0])],
               children=[
                   solid("SoapBottleBody", "cylinder", [0, 0.15, 0], [0.2, 0.3, 0.2], WHITE),
                   solid("SoapBottleNeck", "cylinder", [0, 0.34, 0], [0.06, 0.08, 0.06], BLUE),
                   solid("SoapBottlePump", "box", [-0.03, 0.4, 0], [0.12, 0.03, 0.05], BLUE),
                   obj("SoapBottleLabel", pos=[-0.105, 0.17, 0], rot=[0, 90, 0], comps=[label3d("ALCOHOL", 0.045, RED)]),
                   obj("SoapBottleLabelJa", pos=[-0.105, 0.11, 0], rot=[0, 90, 0],
                       comps=[label3d("アルコール", 0.04, RED, font="IPAGothic")]),
               ])


def mirror_squares():
    squares = []
    for r, row in enumerate(PATTERN):
        for c, ch in enumerate(row):
            size = 0.12 if ch == "X" else 0.08
            # The viewer looks east: their left is north (+z).
            squares.append(prop("MirrorSquare%02d" % (r * 5 + c + 1), [4.135, 2.23 - 0.14 * r, 9.19 - 0.14 * c],
                                [0.01, size, size], LIT if ch == "X" else UNLIT, collider=False))
    return group("MirrorPattern", squares)


def paint_smear():
    """The paint over the mirror's squares: it takes the towel's tap and hides them all."""
    blobs = [obj("Paint0Blob%d" % i, pos=[-0.01, y, z], scale=[0.03, s, s * 1.3], comps=[mesh("sphere", PAINT)])
             for i, (y, z, s) in enumerate([(0.34, 0.22, 0.24), (-0.34, -0.25, 0.27), (0.3, -0.32, 0.2),
                                            (-0.32, 0.34, 0.22)])]
    return obj("Paint0", pos=[4.11, 1.95, 8.91], comps=[box_collider(size=[0.05, 0.9, 0.9])],
               children=[prop("Paint0Base", [0, 0, 0], [0.02, 0.78, 0.78], PAINT, collider=False)] + blobs)


def wash_corner():
    targets = [WASHSTAND_ZOOM, MIRROR_ZOOM]
    return group("WashCorner", [
        zoom_target("Washstand", WASHSTAND_CAMERA, center=[3.72, 0.7, 8.91], size=[0.98, 1.4, 1.5], children=[
            prop("WashstandCounter", [3.73, 0.44, 8.91], [0.9, 0.88, 1.4], color(0.92, 0.92, 0.9), collider=False),
            prop("WashstandTop", [3.73, 0.89, 8.91], [0.94, 0.03, 1.44], color(0.7, 0.72, 0.74), collider=False),
            solid("WashstandBasin", "cylinder", [3.7, 0.9, 9.2], [0.5, 0.04, 0.45], WHITE),
            prop("WashstandTap", [4.0, 1.0, 9.2], [0.06, 0.2, 0.06], METAL, collider=False),
        ]),
        soap_bottle(),
        zoom_target("WashMirror", MIRROR_CAMERA, center=[4.1, 1.95, 8.91], size=[0.2, 1.04, 1.04], children=[
            prop("WashMirrorFrame", [4.18, 1.95, 8.91], [0.03, 1.02, 1.02], WOOD, collider=False),
            prop("WashMirrorGlass", [4.155, 1.95, 8.91], [0.02, 0.94, 0.94], MIRROR, collider=False),
            mirror_squares(),
        ]),
        paint_smear(),
        close_up(WASHSTAND_CAMERA, [2.2, 1.75, 8.91], 25, LOOK_EAST, targets),
        # A little below the mirror's middle, which so shows between the turn buttons and the menu button.
        close_up(MIRROR_CAMERA, [2.17, 1.8, 8.91], 0, LOOK_EAST, targets),
    ])


# ---- Push25: the lit board in the car ----------------------------------------------------------------------

BOARD = PANEL_PATH + "/Push25"
BOARD_CAMERA = PANEL_PATH + "/CameraPush25"
BOARD_ZOOM = PANEL_PATH + "/Push25Box"
BOARD_FACE_X = 3.15  # the car's east wall, seen from "centerE"
BOARD_Y, BOARD_Z = 1.55, 0.2
KEY_PITCH = 0.23
KEY_SIZE = 0.18
UNPOWERED = color(0.12, 0.12, 0.14)  # before the key card is in
POWERED_OFF = color(0.72, 0.73, 0.76)


def board_key(index):
    r, c = divmod(index, 5)
    name = "Push25Button%02d" % (index + 1)
    path = BOARD + "/" + name
    # The viewer looks east: their right is south (-z).
    pos = [BOARD_FACE_X - 0.06, BOARD_Y + 2 * KEY_PITCH - KEY_PITCH * r, BOARD_Z + 2 * KEY_PITCH - KEY_PITCH * c]
    return obj(name, pos=pos, scale=[0.04, KEY_SIZE, KEY_SIZE], comps=[
        mesh("box", UNPOWERED), box_collider(),
        behaviour("Push25Button", subCamera=BOARD_CAMERA, button=path, bc=path, panel=BOARD, aaa=ANSWER[index]),
        tap(call(None, "Push25Button.P25Button")),
    ])


def car_panel():
    keys = [board_key(i) for i in range(25)]
    board = obj("Push25", comps=[
        behaviour("Push25Panel", correctAnswer=ANSWER, push25Buttons=[BOARD + "/" + k["name"] for k in keys],
                  on=BOARD + "/Push25LitLook#0", off=BOARD + "/Push25OffLook#0", elevator="Elevator"),
    ], children=keys + [
        # The two looks of a powered button, kept out of sight.
        obj("Push25LitLook", pos=[BOARD_FACE_X, BOARD_Y, BOARD_Z], scale=[0.01, 0.01, 0.01], layer=HIDDEN_LAYER,
            comps=[mesh("box", LIT)]),
        obj("Push25OffLook", pos=[BOARD_FACE_X, BOARD_Y, BOARD_Z], scale=[0.01, 0.01, 0.01], layer=HIDDEN_LAYER,
            comps=[mesh("box", POWERED_OFF)]),
    ])
    plate = zoom_target("Push25Box", BOARD_CAMERA, center=[BOARD_FACE_X - 0.04, BOARD_Y, BOARD_Z], size=[0.14, 1.26, 1.26],
                        children=[prop("Push25Plate", [BOARD_FACE_X, BOARD_Y, BOARD_Z], [0.04, 1.22, 1.22], DARK,
                                       collider=False)])
    # The camera stands a little below the board's middle, so the board shows between the turn buttons
    # and the menu button.
    return [plate, board,
            close_up(BOARD_CAMERA, [BOARD_FACE_X - 2.0, BOARD_Y - 0.115, BOARD_Z], 0, LOOK_EAST, [BOARD_ZOOM])]


# ---- the doorway ------------------------------------------------------------------------------------------

def doorway_block():
    """Takes the taps that cross the doorway, below the "1F" sign: the closed car doors leave a slit between
    their panels, through which a tap on the middle of the screen would reach the iron box before the key
    card opens them. The room's things are tapped from the room's stands."""
    return obj("Floor1DoorwayBlock", pos=[0, 1.65, 3.7], comps=[box_collider(size=[4.0, 3.3, 0.05])])


# ---- the hooks of the scene generator -------------------------------------------------------------------

def objects(floor):
    if floor != FLOOR:
        return []
    return [iron_box_corner()] + shape_shelf() + [wash_corner(), doorway_block()]


def inventory_fields():
    return {"Towel": BOX + "/Towel", "Paint": FLOOR_PATH + "/WashCorner/Paint0"}
