"""Rows 22-31 of the puzzle chain: the room of floor 3, which the floor-3 button reaches once the flash
drive is in the laptop.

    Pencil1   the pencil sharpener on the desk at the west wall ("roomW"): a look at it, one level deeper
              than the desk, sharpens the pencil (slot 1 selected).
    BlackKey  the microwave on the counter at the east wall ("roomE"): a tap opens its door, and the black
              key lies inside.
    Balloon   the red balloon on the east wall beside the counter: its note says something rattles inside
              and only a sharp point will do. The sharpened pencil bursts it and the coin that was inside
              shows where it floated; a tap takes the coin.
    PutCoin   the vending machine at the north wall ("roomN"): a look at its control strip, one level deeper,
              shows the coin slot marked COIN; the coin goes in (slot 1 selected), and the button lights.
    Water     the lit button marked PUSH drops a can of water.
    Watering  the glass vase on the desk: the white key lies at its bottom on a dry sponge, out of reach;
              the note beside it says a sponge floats. Water poured in (slot 1) lifts the sponge, and the
              key with it, to the rim, where a tap takes it.
    ToolBox   the tool box on the low table at the west wall: a black and a white padlock. The black key
              (slot 0) opens one, the white key (slot 1) the other; a tap then lifts the lid, and the mallet
              inside is taken with another tap.
    CIHint    the yellow sticker marked PEEL under the vending machine's button: peeling it uncovers the
              word EXIT.
    CI        the letter lock on the shelf of the cabinet at the north wall (one level deeper than the
              cabinet): four dials running A D E I O T X Z; EXIT opens it, and the marimba stands there.
    Order     the marimba, struck with the mallet (slot 0): the melody that the car's melody button plays,
              C D E G F E D C. Solving it makes the floor-5 button available and shows, on top of the
              cabinet, a card whose corners are numbered in the order of the picture puzzle further on.

Each unit below has its own space: it stands against a wall with its front towards the room's middle, its
front on the unit's -z side, and every close-up camera looks along the unit's +z. A first-level close-up
opens from the room view by a tap on the unit's zoom spot, whose collider encloses everything the close-up
shows; the close-up camera (and any deeper look) switches that collider off while open, so the things
inside take the taps. A deeper look opens the same way from a spot in its first-level close-up, whose
collider is on only while that close-up shows.

Free on floor 3 for other segments: the south wall on both sides of the doorway, the room's middle, the
north wall between the vending machine and the cabinet (x -1.4..1.3), the east wall south of the counter
(z < 5.7) and the west wall between the tool box and the desk (z 7.2..10.3).
"""

from scene import *

FLOOR = 3
FLOOR_PATH = "Building/Floor3"
CLOSE_UP_DEPTH = 1
CLOSE_UP_FOV = 60.0

FACING_SOUTH = [0, 0, 0]  # a unit at the north wall, front towards the room
FACING_WEST = [0, 90, 0]  # at the east wall
FACING_EAST = [0, -90, 0]  # at the west wall

PLASTIC_RED = color(0.8, 0.15, 0.15)
GLASS = color(0.7, 0.85, 0.95, 0.45)
SPONGE = color(0.95, 0.85, 0.3)
STICKER = color(1.0, 0.9, 0.15)
IVORY = color(0.95, 0.95, 0.9)
ROSEWOOD = color(0.45, 0.2, 0.15)
VM_BODY = color(0.2, 0.45, 0.75)
VM_BUTTON = color(0.45, 0.12, 0.12)
VM_BUTTON_LIT = color(1.0, 0.35, 0.25)
KEY_BLACK = color(0.08, 0.08, 0.1)
KEY_WHITE = color(0.97, 0.97, 0.97)
TOOLBOX = color(0.75, 0.2, 0.15)


# ---- helpers ------------------------------------------------------------------------------------------

def solid(name, shape, pos, size, col, rot=None, **kw):
    """A shape of the given bounding size without a collider (cylinders and capsules are 2 high)."""
    scale = list(size)
    if shape in ("cylinder", "capsule"):
        scale[1] = size[1] / 2
    return obj(name, pos=pos, rot=rot, scale=scale, comps=[mesh(shape, col)], **kw)


def piece(shape, pos, size, rot=None):
    """One part of a mesh made of parts, sized like `solid`."""
    scale = list(size)
    if shape in ("cylinder", "capsule"):
        scale[1] = size[1] / 2
    return (shape, pos, scale, rot)


def shaped(pieces, cols):
    """A renderer of several parts, one colour each."""
    return {"type": "MeshRenderer", "mesh": parts(*pieces), "materials": [{"color": c} for c in cols]}


def label(name, value, pos, size=0.06, col=BLACK, **kw):
    return obj(name, pos=pos, comps=[label3d(value, size, col)], **kw)


def zoom_spot(name, close_up_path, center, size):
    """The room view's tap on this opens the first-level close-up."""
    return obj(name, comps=[box_collider(size=size, center=center),
                            behaviour("ZoomCameraObj", subcamera=close_up_path),
                            tap(call(None, "ZoomCameraObj.Zoom"))])


def deeper_spot(name, close_up_path, center, size):
    """A first-level close-up's tap on this opens a look one level deeper. Its collider is on only while
    that close-up shows (its camera switches it), so the room view never meets it."""
    return obj(name, comps=[box_collider(size=size, center=center, enabled=False),
                            tap(call(close_up_path, "SubCamera2.Zoom"))])


def close_up_camera(path):
    """A close-up's camera: 60 degrees up and down on a 9:16 screen, and the same width on taller phones,
    which see more above and below instead of less at the sides."""
    return [camera(CLOSE_UP_FOV, TAP_LAYERS, depth=CLOSE_UP_DEPTH),
            behaviour("CameraAsp", _camera=path, _baseFieldOfView=CLOSE_UP_FOV)]


def close_up(path, pos, pitch, spots, deeper_spots=(), children=()):
    """A first-level close-up camera; inactive until its zoom spot opens it."""
    switches = {"OnOff": list(spots)}
    if deeper_spots:
        switches["OnOn"] = list(deeper_spots)
    return obj(path.split("/")[-1], pos=pos, rot=[pitch, 0, 0], active=False, comps=close_up_camera(path) + [
        behaviour("SubCameraController", subcamera=path, subcameraRay=path),
        behaviour("OnEnableCollider", **switches),
    ], children=children)


def deeper_close_up(path, parent_path, pos, pitch, spots):
    """A second-level close-up camera, inactive until its spot in the parent close-up opens it."""
    return obj(path.split("/")[-1], pos=pos, rot=[pitch, 0, 0], active=False, comps=close_up_camera(path) + [
        behaviour("SubCamera2", subcamera=parent_path, subcamera2Ray=path),
        behaviour("OnEnableCollider", OnOff=list(spots)),
    ])


def hidden(o):
    """The object with everything under it on the hidden layer: a scene file gives each object its own
    layer, and the game shows an object by moving it and its descendants to layer 0."""
    o["layer"] = HIDDEN_LAYER
    for child in o.get("children", []):
        hidden(child)
    return o


def unit(name, pos, facing, children):
    return group(name, children, pos=pos, rot=facing)


def key_parts(col):
    """A flat key lying on its face: bow, shaft and bit."""
    return shaped([piece("cylinder", [-0.07, 0, 0], [0.08, 0.015, 0.08]),
                   piece("box", [0.03, 0, 0], [0.13, 0.012, 0.022]),
                   piece("box", [0.08, 0, 0.02], [0.025, 0.012, 0.03])], [col, col, col])


# ---- Pencil1 and Watering: the desk at the west wall --------------------------------------------------------

DESK = FLOOR_PATH + "/F3Desk"
DESK_SPOT = DESK + "/F3DeskSpot"
DESK_CAMERA = DESK + "/CameraF3Desk"
SHARPENER_CAMERA = DESK + "/CameraF3Sharpener"
VASE_SPOT = DESK + "/F3VaseSpot"
VASE_CAMERA = DESK + "/CameraF3Vase"
VASE = DESK + "/Vase"
SPONGE_PATH = VASE + "/Sponge"
WHITE_KEY = SPONGE_PATH + "/WhiteKey"
DESK_TOP = 0.8
SHARPENER_X = -0.45
VASE_X = 0.45
VASE_ORIGIN_Y = 2.0  # the vase's own origin: its rim is 0.5 lower, its bottom 1.2 lower
SPONGE_START_Y = -1.1  # on the bottom; the water lifts it to -0.6, just under the rim


def desk():
    top = DESK_TOP
    legs = [solid("F3DeskLeg%d" % i, "box", [x, top / 2, z], [0.07, top, 0.07], WOOD)
            for i, (x, z) in enumerate([(-0.93, -0.33), (0.93, -0.33), (-0.93, 0.33), (0.93, 0.33)])]
    sharpener = obj("PencilSharpener", pos=[SHARPENER_X, top, -0.1], comps=[
        shaped([piece("box", [0, 0.11, 0], [0.28, 0.22, 0.22]),
                piece("cylinder", [-0.02, 0.13, -0.115], [0.05, 0.02, 0.05], [90, 0, 0]),
                piece("box", [0.15, 0.16, 0], [0.03, 0.03, 0.1]),
                piece("box", [0.15, 0.1, -0.06], [0.03, 0.12, 0.03])],
               [color(0.3, 0.55, 0.3), BLACK, METAL, METAL]),
        box_collider(size=[0.3, 0.26, 0.26], center=[0, 0.13, 0]),
        tap(call(SHARPENER_CAMERA, "SubCamera2.Zoom")),
    ], children=[label("PencilSharpenerLabel", "SHARPENER", [0, 0.18, -0.125], 0.03, WHITE)])
    wall_h = 0.7
    mid = -0.85
    # The glass comes after the sponge, so the sponge and the key show through it.
    vase = obj("Vase", pos=[VASE_X, VASE_ORIGIN_Y, 0], comps=[
        box_collider(size=[0.34, 0.72, 0.34], center=[0, mid, 0]),
    ], children=[
        obj("Sponge", pos=[0, SPONGE_START_Y, 0], comps=[
            shaped([piece("box", [0, 0, 0], [0.22, 0.14, 0.22])], [SPONGE])], children=[
            obj("WhiteKey", pos=[0, 0.085, 0], comps=[
                key_parts(KEY_WHITE), box_collider(size=[0.26, 0.12, 0.2], enabled=False)]),
        ]),
        obj("VaseGlass", comps=[
            shaped([piece("box", [0, -1.18, 0], [0.3, 0.04, 0.3]),
                    piece("box", [0, mid, -0.14], [0.3, wall_h, 0.02]),
                    piece("box", [0, mid, 0.14], [0.3, wall_h, 0.02]),
                    piece("box", [-0.14, mid, 0], [0.02, wall_h, 0.3]),
                    piece("box", [0.14, mid, 0], [0.02, wall_h, 0.3])], [GLASS] * 5)]),
    ])
    note = obj("VaseNote", pos=[0.0, top + 0.09, -0.25], rot=[-20, 0, 0], children=[
        solid("VaseNoteCard", "box", [0, 0, 0], [0.4, 0.16, 0.01], IVORY),
        label("VaseNoteText", "A sponge floats.", [0, -0.02, -0.01], 0.04),
    ])
    return unit("F3Desk", [-3.8, 0, 10.9], FACING_EAST, [
        solid("F3DeskTop", "box", [0, top - 0.03, 0], [2.0, 0.06, 0.8], WOOD),
    ] + legs + [
        sharpener, vase, note,
        zoom_spot("F3DeskSpot", DESK_CAMERA, [0, 0.85, -0.02], [2.05, 1.7, 0.86]),
        deeper_spot("F3VaseSpot", VASE_CAMERA, [VASE_X, 1.15, 0], [0.42, 0.74, 0.42]),
        close_up(DESK_CAMERA, [0, 1.45, -2.6], 15, [DESK_SPOT], [VASE_SPOT]),
        deeper_close_up(SHARPENER_CAMERA, DESK_CAMERA, [SHARPENER_X, 1.15, -0.85], 15, [DESK_SPOT]),
        deeper_close_up(VASE_CAMERA, DESK_CAMERA, [VASE_X, 2.1, -0.8], 54, [DESK_SPOT]),
    ])


# ---- BlackKey: the microwave on the counter at the east wall -------------------------------------------------

COUNTER = FLOOR_PATH + "/F3Counter"
COUNTER_SPOT = COUNTER + "/F3CounterSpot"
MICROWAVE_CAMERA = COUNTER + "/CameraF3Microwave"
MICROWAVE = COUNTER + "/MicrowaveUnit"
COUNTER_TOP = 0.9


def microwave():
    """The microwave in its own space: x -0.4..0.4, y 0..0.5, z -0.25..0.25, the cavity on the left and
    the controls on the right. "Microwave" is the cavity's back (the ice goes in there), "MicrowaveDoor"
    turns on its hinge at the front left edge."""
    shell = group("MicrowaveShell", [
        solid("MicrowaveTop", "box", [0, 0.485, 0], [0.8, 0.03, 0.5], WHITE),
        solid("MicrowaveBottom", "box", [0, 0.015, 0], [0.8, 0.03, 0.5], WHITE),
        solid("MicrowaveBack", "box", [0, 0.25, 0.235], [0.8, 0.5, 0.03], GREY),
        solid("MicrowaveLeft", "box", [-0.385, 0.25, 0], [0.03, 0.5, 0.5], WHITE),
        solid("MicrowavePanel", "box", [0.28, 0.25, 0], [0.24, 0.5, 0.5], WHITE),
        solid("MicrowaveDial", "cylinder", [0.28, 0.32, -0.26], [0.1, 0.02, 0.1], DARK, rot=[90, 0, 0]),
        solid("MicrowavePlate", "cylinder", [-0.11, 0.035, 0.02], [0.4, 0.01, 0.4], color(0.85, 0.9, 0.9)),
    ])
    door = obj("MicrowaveDoor", pos=[-0.4, 0, -0.26], comps=[
        shaped([piece("box", [0.28, 0.25, 0], [0.56, 0.47, 0.025]),
                piece("box", [0.25, 0.25, -0.014], [0.4, 0.3, 0.005]),
                piece("box", [0.52, 0.25, -0.03], [0.03, 0.22, 0.03])],
               [WHITE, color(0.15, 0.18, 0.2), GREY]),
        box_collider(size=[0.58, 0.48, 0.05], center=[0.28, 0.25, 0]),
    ])
    cavity = obj("Microwave", pos=[-0.11, 0.25, 0.13], comps=[box_collider(size=[0.5, 0.42, 0.2])])
    black_key = obj("BlackKey", pos=[-0.2, 0.05, -0.1], rot=[0, -20, 0], comps=[
        key_parts(KEY_BLACK), box_collider(size=[0.26, 0.12, 0.16], center=[0, 0.04, 0])])
    # Row 34's ice and the worn key it leaves behind, shown by the microwave's run.
    # The ice with the worn key frozen in it: the key's parts first, so that they show through the ice.
    worn = color(0.55, 0.45, 0.3)
    ice = obj("MicrowaveIce", pos=[-0.08, 0.11, -0.02], layer=HIDDEN_LAYER, comps=[mesh(parts(
        ("cylinder", [-0.035, 0, 0], [0.05, 0.008, 0.05]), ("box", [0.02, 0, 0], [0.08, 0.015, 0.018]),
        ("box", [0.05, 0, 0.014], [0.015, 0.015, 0.015]), ("box", [0, 0, 0], [0.14, 0.14, 0.14])),
        materials=[{"color": worn}] * 3 + [{"color": color(0.75, 0.9, 1.0, 0.45)}])])
    worn_key = obj("WornKey", pos=[-0.05, 0.05, -0.1], layer=HIDDEN_LAYER, comps=[
        key_parts(color(0.55, 0.45, 0.3)), box_collider(size=[0.26, 0.12, 0.16], center=[0, 0.04, 0])])
    return obj("MicrowaveUnit", pos=[0, COUNTER_TOP, 0], children=[shell, door, cavity, black_key, ice, worn_key])


def counter():
    return unit("F3Counter", [3.85, 0, 6.6], FACING_WEST, [
        solid("F3CounterBody", "box", [0, COUNTER_TOP / 2, 0], [1.6, COUNTER_TOP, 0.7], color(0.9, 0.88, 0.82)),
        microwave(),
        zoom_spot("F3CounterSpot", MICROWAVE_CAMERA, [0, 0.72, 0], [1.65, 1.45, 0.75]),
        close_up(MICROWAVE_CAMERA, [0, 1.35, -1.5], 10, [COUNTER_SPOT]),
    ])


# ---- Balloon: on the east wall beside the counter -------------------------------------------------------------

BALLOON_UNIT = FLOOR_PATH + "/F3Balloon"
BALLOON_SPOT = BALLOON_UNIT + "/F3BalloonSpot"
BALLOON_CAMERA = BALLOON_UNIT + "/CameraF3Balloon"
BALLOON_Y = 2.05


def balloon():
    return unit("F3Balloon", [4.05, 0, 11.25], FACING_WEST, [
        solid("BalloonHook", "box", [0, 1.25, 0.05], [0.1, 0.06, 0.1], METAL),
        solid("BalloonString", "box", [0, 1.45, -0.12], [0.01, 0.4, 0.01], IVORY, rot=[-30, 0, 0]),
        obj("Balloon", pos=[0, BALLOON_Y, -0.2], scale=[0.6, 0.72, 0.6],
            comps=[mesh("sphere", PLASTIC_RED), box_collider()]),
        # The coin that rattled inside, where the balloon floated.
        obj("Coin0", pos=[0, BALLOON_Y, -0.2], rot=[90, 0, 0], scale=[0.26, 0.02, 0.26], layer=HIDDEN_LAYER,
            comps=[mesh("cylinder", color(0.85, 0.7, 0.3)), box_collider(size=[1, 2, 1])]),
        obj("BalloonNote", pos=[0, 1.05, 0.02], children=[
            solid("BalloonNoteCard", "box", [0, 0, 0], [0.6, 0.22, 0.01], IVORY),
            label("BalloonNoteText1", "Something rattles inside.", [0, 0.02, -0.01], 0.035),
            label("BalloonNoteText2", "Only a sharp point will do.", [0, -0.05, -0.01], 0.035),
        ]),
        zoom_spot("F3BalloonSpot", BALLOON_CAMERA, [0, 1.6, -0.15], [1.2, 1.6, 0.5]),
        close_up(BALLOON_CAMERA, [0, 1.48, -2.7], 0, [BALLOON_SPOT]),
    ])


# ---- PutCoin, Water and CIHint: the vending machine at the north wall ---------------------------------------

VENDING = FLOOR_PATH + "/F3Vending"
VENDING_SPOT = VENDING + "/F3VendingSpot"
VENDING_CAMERA = VENDING + "/CameraF3Vending"
PANEL_SPOT = VENDING + "/F3VMPanelSpot"
PANEL_CAMERA = VENDING + "/CameraF3VMPanel"
MACHINE = VENDING + "/VendingMachine"
BUTTON_SLOT = 20  # the machine's button is its 21st material (the hub swaps it)
STRIP_X = 0.45
FRONT_Z = -0.45


def machine_parts():
    """The machine's model: 21 parts, one material each, in material order; the last is the button."""
    z = FRONT_Z - 0.02
    pieces = [
        (piece("box", [0, 1.1, 0], [1.4, 2.2, 0.9]), VM_BODY),
        (piece("box", [0, 2.02, z], [1.3, 0.24, 0.04]), WHITE),
        (piece("box", [-0.18, 1.35, z], [0.9, 1.0, 0.03]), color(0.85, 0.92, 0.95)),
    ]
    can_colours = [RED, GREEN, YELLOW, BLUE]
    for row, y in enumerate([1.05, 1.35, 1.65]):
        for col, x in enumerate([-0.51, -0.29, -0.07, 0.15]):
            pieces.append((piece("cylinder", [x, y, z - 0.03], [0.14, 0.24, 0.05]), can_colours[(row + col) % 4]))
    pieces += [
        (piece("box", [STRIP_X, 1.35, z], [0.38, 1.0, 0.03]), color(0.85, 0.85, 0.88)),
        (piece("box", [-0.1, 0.35, z], [0.9, 0.3, 0.03]), BLACK),
        (piece("box", [-0.1, 0.35, z - 0.02], [0.86, 0.26, 0.02]), color(0.3, 0.3, 0.33)),
        (piece("box", [-0.6, 0.02, 0], [0.15, 0.04, 0.8]), DARK),
        (piece("box", [0.6, 0.02, 0], [0.15, 0.04, 0.8]), DARK),
        (piece("box", [STRIP_X, 1.38, z - 0.03], [0.24, 0.15, 0.03]), VM_BUTTON),
    ]
    assert len(pieces) == BUTTON_SLOT + 1
    return shaped([p for p, _ in pieces], [c for _, c in pieces])


def vending_machine():
    z = FRONT_Z - 0.06
    return unit("F3Vending", [-2.3, 0, 13.75], FACING_SOUTH, [
        obj("VendingMachine", comps=[machine_parts()]),
        label("VendingSign", "DRINKS", [0, 1.97, FRONT_Z - 0.05], 0.14, VM_BODY),
        obj("Slot", pos=[STRIP_X, 1.66, z + 0.02], comps=[
            shaped([piece("box", [0, 0, 0], [0.22, 0.11, 0.02]), piece("box", [0, 0, -0.012], [0.03, 0.08, 0.005])],
                   [METAL, BLACK]),
            box_collider(size=[0.26, 0.13, 0.04])]),
        label("SlotLabel", "COIN", [STRIP_X, 1.745, z], 0.035),
        obj("VMButton", pos=[STRIP_X, 1.38, z], comps=[box_collider(size=[0.26, 0.17, 0.04])]),
        label("VMButtonLabel", "PUSH", [STRIP_X, 1.36, z - 0.03], 0.04, WHITE),
        # The word the sticker covers, and the sticker.
        obj("CIWord", pos=[STRIP_X, 1.12, z + 0.02], children=[
            solid("CIWordCard", "box", [0, 0, 0], [0.3, 0.2, 0.005], WHITE),
            label("CIWordText", "E X I T", [0, -0.02, -0.005], 0.05),
        ]),
        obj("CIHint", pos=[STRIP_X, 1.12, z - 0.005], comps=[
            mesh("box", STICKER), box_collider()], scale=[0.32, 0.22, 0.01], children=[
            label("CIHintText", "PEEL", [0, -0.1, -0.6], 0.06, scale=[1 / 0.32, 1 / 0.22, 1]),
        ]),
        # The button's lit material, kept on the hidden layer until the hub puts it on the button.
        solid("VMButtonLit", "box", [STRIP_X, 1.38, 0], [0.1, 0.1, 0.1], VM_BUTTON_LIT, layer=HIDDEN_LAYER),
        zoom_spot("F3VendingSpot", VENDING_CAMERA, [0, 1.1, -0.02], [1.45, 2.25, 0.96]),
        deeper_spot("F3VMPanelSpot", PANEL_CAMERA, [STRIP_X, 1.38, FRONT_Z - 0.12], [0.45, 0.9, 0.1]),
        close_up(VENDING_CAMERA, [0, 1.15, FRONT_Z - 2.9], 0, [VENDING_SPOT], [PANEL_SPOT]),
        deeper_close_up(PANEL_CAMERA, VENDING_CAMERA, [STRIP_X, 1.29, FRONT_Z - 1.4], 0, [VENDING_SPOT]),
    ])


# ---- ToolBox: the tool box on the low table at the west wall -----------------------------------------------

TOOLBOX_UNIT = FLOOR_PATH + "/F3ToolBox"
TOOLBOX_SPOT = TOOLBOX_UNIT + "/F3ToolBoxSpot"
TOOLBOX_CAMERA = TOOLBOX_UNIT + "/CameraF3ToolBox"
LID = TOOLBOX_UNIT + "/ToolBoxLid"
OPEN_LID = TOOLBOX_UNIT + "/ToolBoxLidOpen"
MALLET = TOOLBOX_UNIT + "/Mallet"
TABLE_TOP = 0.6
BOX_TOP = 0.95


def padlock(name, x, col):
    return obj(name, pos=[x, -0.13, -0.27], children=[
        solid(name + "Body", "box", [0, 0, 0], [0.14, 0.12, 0.05], col),
        solid(name + "Shackle", "box", [0, 0.09, 0], [0.09, 0.07, 0.015], METAL),
    ])


def key_in_lock(name, x, col):
    """The key standing in a padlock's keyhole, hidden until it is used; the hub turns it a quarter."""
    return obj(name, pos=[x, -0.21, -0.27], layer=HIDDEN_LAYER, comps=[
        shaped([piece("box", [0, 0.01, 0], [0.02, 0.06, 0.02]), piece("box", [0, -0.05, 0], [0.09, 0.07, 0.01])],
               [col, col])])


def toolbox():
    legs = [solid("F3LowTableLeg%d" % i, "box", [x, TABLE_TOP / 2, z], [0.06, TABLE_TOP, 0.06], WOOD)
            for i, (x, z) in enumerate([(-0.64, -0.3), (0.64, -0.3), (-0.64, 0.3), (0.64, 0.3)])]
    body_h = BOX_TOP - TABLE_TOP
    body_mid = TABLE_TOP + body_h / 2
    body = group("ToolBoxBody", [
        solid("ToolBoxBottom", "box", [0, TABLE_TOP + 0.015, 0], [0.9, 0.03, 0.44], TOOLBOX),
        solid("ToolBoxFront", "box", [0, body_mid, -0.21], [0.9, body_h, 0.02], TOOLBOX),
        solid("ToolBoxRear", "box", [0, body_mid, 0.21], [0.9, body_h, 0.02], TOOLBOX),
        solid("ToolBoxLeft", "box", [-0.44, body_mid, 0], [0.02, body_h, 0.44], TOOLBOX),
        solid("ToolBoxRight", "box", [0.44, body_mid, 0], [0.02, body_h, 0.44], TOOLBOX),
    ])
    lid = obj("ToolBoxLid", pos=[0, BOX_TOP, 0], comps=[
        shaped([piece("box", [0, 0.03, 0], [0.94, 0.06, 0.48]), piece("box", [0, 0.075, 0], [0.3, 0.03, 0.06])],
               [TOOLBOX, DARK]),
        box_collider(size=[0.96, 0.34, 0.58], center=[0, -0.1, -0.02]),
        behaviour("SwitchObject", subCamera=TOOLBOX_CAMERA, A=LID, B=OPEN_LID),
    ], children=[
        padlock("BlackPadlock", -0.22, KEY_BLACK), padlock("WhitePadlock", 0.22, KEY_WHITE),
        key_in_lock("BlackLockKey", -0.22, KEY_BLACK), key_in_lock("WhiteLockKey", 0.22, KEY_WHITE),
    ])
    # The lid tipped back on its hinge, and the two open padlocks on the table; the mallet inside takes
    # taps only once this shows.
    open_lid = obj("ToolBoxLidOpen", pos=[0, BOX_TOP, 0.22], active=False, comps=[
        behaviour("OnEnableCollider", OnOn=[MALLET]),
    ], children=[
        obj("ToolBoxLidOpenPlate", rot=[100, 0, 0], comps=[
            shaped([piece("box", [0, 0.03, -0.24], [0.94, 0.06, 0.48])], [TOOLBOX])]),
        solid("BlackPadlockOpen", "box", [-0.3, TABLE_TOP - BOX_TOP + 0.03, -0.52], [0.14, 0.05, 0.12], KEY_BLACK),
        solid("WhitePadlockOpen", "box", [0.3, TABLE_TOP - BOX_TOP + 0.03, -0.52], [0.14, 0.05, 0.12], KEY_WHITE),
    ])
    mallet = obj("Mallet", pos=[0, TABLE_TOP + 0.26, 0], rot=[0, 15, 0], comps=[
        shaped([piece("cylinder", [-0.05, 0, 0], [0.03, 0.45, 0.03], [0, 0, 90]),
                piece("sphere", [0.2, 0, 0], [0.11, 0.11, 0.11])], [WOOD, ROSEWOOD]),
        box_collider(size=[0.6, 0.2, 0.3], enabled=False),
    ])
    # Catches every tap of the close-up while a padlock turns.
    block_panel = obj("BlockPanel", pos=[0, 0, 0.5], scale=[3, 3, 0.01], comps=[
        {"type": "MeshRenderer", "mesh": "box", "enabled": False, "materials": [{"color": WHITE}]},
        {"type": "MeshCollider", "enabled": False}])
    return unit("F3ToolBox", [-3.85, 0, 6.7], FACING_EAST, [
        solid("F3LowTableTop", "box", [0, TABLE_TOP - 0.03, 0], [1.4, 0.06, 0.7], WOOD),
    ] + legs + [
        body, lid, open_lid, mallet,
        zoom_spot("F3ToolBoxSpot", TOOLBOX_CAMERA, [0, 0.65, 0], [1.45, 1.3, 0.75]),
        close_up(TOOLBOX_CAMERA, [0, 1.75, -1.5], 33, [TOOLBOX_SPOT], children=[block_panel]),
    ])


# ---- CI and Order: the cabinet at the north wall -----------------------------------------------------------

CABINET = FLOOR_PATH + "/F3Cabinet"
CABINET_SPOT = CABINET + "/F3CabinetSpot"
CABINET_CAMERA = CABINET + "/CameraF3Cabinet"
SHELF_SPOT = CABINET + "/F3ShelfSpot"
LETTERS_CAMERA = CABINET + "/CameraF3Letters"
LETTER_LOCK = CABINET + "/LetterLock"
MARIMBA = CABINET + "/Marimba"
ORDER_CARD = CABINET + "/OrderCard"
LETTER_ANSWER = ["E", "X", "I", "T"]  # the word under the vending machine's sticker
SHELF_Y = 1.2
CABINET_FRONT = -0.35
# The marimba's keys from left to right, each with the operation its note plays.
MARIMBA_KEYS = [("C", "Key0", 0.44), ("D", "Key1", 0.4), ("E", "Key2", 0.36), ("F", "Key3", 0.32),
                ("G", "Key4", 0.28)]
# The keys' names on a Japanese system, as the melody caption there names the notes.
SOLFEGE = {"C": "ド", "D": "レ", "E": "ミ", "F": "ファ", "G": "ソ"}
# The picture puzzle further on: its corners in the order they are tapped, numbered on the card.
ORDER_CARD_CORNERS = {"LL": "1", "LR": "2  5", "UR": "3  6", "UL": "4"}


def letter_lock():
    dials = []
    for i, start in enumerate(["A"] * len(LETTER_ANSWER)):
        name = "LetterDial%d" % (i + 1)
        path = LETTER_LOCK + "/" + name
        dials.append(obj(name, pos=[-0.3 + 0.2 * i, 0, -0.12], comps=[
            shaped([piece("box", [0, 0, 0], [0.17, 0.24, 0.04])], [IVORY]),
            box_collider(size=[0.17, 0.24, 0.05]),
            behaviour("CharacterInputDial", subCamera=LETTERS_CAMERA, text=path + "/" + name + "Text", panel=LETTER_LOCK),
            tap(call(None, "CharacterInputDial.ChangeCharacter")),
        ], children=[label(name + "Text", start, [0, -0.05, -0.025], 0.16)]))
    n = len(LETTER_ANSWER)
    return obj("LetterLock", pos=[0, SHELF_Y, -0.2], comps=[
        behaviour("CharacterInputPanel", answer=LETTER_ANSWER,
                  text=["%s/LetterDial%d/LetterDial%dText" % (LETTER_LOCK, i + 1, i + 1) for i in range(n)],
                  dialCollider=["%s/LetterDial%d" % (LETTER_LOCK, i + 1) for i in range(n)],
                  subcamera=LETTERS_CAMERA, marimba=MARIMBA),
    ], children=[
        solid("LetterLockBody", "box", [0, 0, 0], [0.9, 0.4, 0.2], DARK),
        label("LetterLockLabel", "4 LETTERS", [0, 0.15, -0.105], 0.04, WHITE),
    ] + dials)


def marimba():
    keys = []
    for i, (note, operation, length) in enumerate(MARIMBA_KEYS):
        x = -0.4 + 0.2 * i
        keys.append(obj("MarimbaKey" + note, pos=[x, 0.02, -0.1], comps=[
            shaped([piece("box", [0, 0, 0], [0.16, length, 0.03])], [ROSEWOOD]),
            box_collider(size=[0.17, length, 0.05]),
            tap(call(MARIMBA, "BoxFormOPanel." + operation)),
        # Its name on its own face near the top, clear of the buttons at the bottom of the screen.
        ], children=[obj("MarimbaKey%sLabel" % note, pos=[0, length / 2 - 0.09, -0.02],
                         comps=[label3d(note, 0.07, WHITE, ja=SOLFEGE[note])])]))
    return hidden(obj("Marimba", pos=[0, SHELF_Y, -0.2], comps=[
        behaviour("BoxFormOPanel", subCamera=LETTERS_CAMERA, picture=ORDER_CARD),
    ], children=[
        solid("MarimbaRailTop", "box", [0, 0.15, -0.05], [1.0, 0.03, 0.05], WOOD),
        solid("MarimbaRailBottom", "box", [0, -0.12, -0.05], [1.0, 0.03, 0.05], WOOD),
        label("MarimbaNote", "The lift hums the tune.", [0, 0.25, -0.08], 0.035),
    ] + keys))


def order_card():
    """Shown once the marimba is solved, standing in front of the cabinet's top: a frame whose corners carry
    the order of the picture puzzle, big enough to read from the cabinet's close-up."""
    hx, hy = 0.26, 0.17
    corners = {"LL": (-hx, -hy), "LR": (hx, -hy), "UR": (hx, hy), "UL": (-hx, hy)}
    marks = [label("OrderCard" + corner, text, [x * 1.25, y * 1.25 - 0.035, -0.02], 0.09, RED)
             for corner, text in ORDER_CARD_CORNERS.items() for (x, y) in [corners[corner]]]
    return hidden(obj("OrderCard", pos=[0, 1.88, -0.42], children=[
        solid("OrderCardBoard", "box", [0, 0, 0], [0.92, 0.64, 0.01], IVORY),
        solid("OrderCardFrameTop", "box", [0, hy, -0.01], [2 * hx, 0.012, 0.005], BLACK),
        solid("OrderCardFrameBottom", "box", [0, -hy, -0.01], [2 * hx, 0.012, 0.005], BLACK),
        solid("OrderCardFrameLeft", "box", [-hx, 0, -0.01], [0.012, 2 * hy, 0.005], BLACK),
        solid("OrderCardFrameRight", "box", [hx, 0, -0.01], [0.012, 2 * hy, 0.005], BLACK),
    ] + marks))


def cabinet():
    front = CABINET_FRONT
    return unit("F3Cabinet", [2.2, 0, 13.95], FACING_SOUTH, [
        solid("CabinetLower", "box", [0, 0.45, 0], [1.4, 0.9, 0.7], WOOD),
        solid("CabinetUpper", "box", [0, 1.7, 0], [1.4, 0.4, 0.7], WOOD),
        solid("CabinetShelfBack", "box", [0, SHELF_Y, 0.3], [1.3, 0.6, 0.05], color(0.7, 0.55, 0.4)),
        solid("CabinetSideL", "box", [-0.675, SHELF_Y, 0], [0.05, 0.6, 0.7], WOOD),
        solid("CabinetSideR", "box", [0.675, SHELF_Y, 0], [0.05, 0.6, 0.7], WOOD),
        letter_lock(), marimba(), order_card(),
        zoom_spot("F3CabinetSpot", CABINET_CAMERA, [0, 1.25, -0.02], [1.45, 2.5, 0.76]),
        deeper_spot("F3ShelfSpot", LETTERS_CAMERA, [0, SHELF_Y, front + 0.02], [1.3, 0.6, 0.1]),
        close_up(CABINET_CAMERA, [0, 1.55, front - 1.9], 0, [CABINET_SPOT], [SHELF_SPOT]),
        deeper_close_up(LETTERS_CAMERA, CABINET_CAMERA, [0, SHELF_Y, front - 1.6], 0, [CABINET_SPOT]),
    ])


# ---- the segment's hooks ------------------------------------------------------------------------------------

def objects(floor):
    if floor != FLOOR:
        return []
    return [vending_machine(), cabinet(), counter(), balloon(), desk(), toolbox()]


def inventory_fields():
    return {"BlackKey": MICROWAVE + "/BlackKey", "Balloon": BALLOON_UNIT + "/Balloon", "Coin0": BALLOON_UNIT + "/Coin0",
            "Vase": VASE, "Sponge": SPONGE_PATH, "WhiteKey": WHITE_KEY, "Mallet": MALLET,
            "CIHint": VENDING + "/CIHint"}


def hub_fields():
    return {"vendingMachine": MACHINE, "vMBMaterial": "%s#%d" % (MACHINE, BUTTON_SLOT),
            "newVMBMaterial": VENDING + "/VMButtonLit", "blackLock": LID + "/BlackLockKey",
            "whiteLock": LID + "/WhiteLockKey", "microwaveIce": MICROWAVE + "/MicrowaveIce",
            "microwaveWornKey": MICROWAVE + "/WornKey"}
