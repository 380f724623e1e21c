"""Rows 44-56 of the puzzle chain: the room of floor 4, reached first by the ladder from floor 5, and the
pieces that join floors 4 and 5 (ladder hole, landing doors, the shaft with the final panel).

    Order6    the picture on floor 4's north wall: its four corners, tapped in the order of the picture
              the marimba shows on floor 3 once played (rows22.py: 1 lower left, 2 lower right, 3 upper
              right, 4 upper left, 5 lower right, 6 upper right), loosen it; it comes off the wall and
              the red key hangs behind it.
    RedLock   the red padlock on the iron cover of the west wall's window ("BackWindow", close-up "LC"):
              the red key opens it and the cover comes away.
    N3Hint    through the open window a sign stands far away across the street; the binoculars read it
              (the code of the shutter lock).
    Number3   the four-digit lock beside the shutter on the east wall: the sign's code raises the shutter
              of the wall cupboard (a tap on the cupboard shows it shut until then).
    Bolt1..3  three gear cases in the cupboard, each lid held by a bolt: the screwdriver takes the bolts
              out, the lids come off, the gears are inside (case 1 on the lower shelf, cases 2 and 3 on
              the middle shelf, one level deeper).
    Gear4     a loose gear on the top shelf of the cupboard, beside the plaque with the blockade code.
    SetGears  the right door of the locker at the north wall carries a gear train with five empty axles;
              with the gears in slot 4 (the fifth comes from floor 5) it turns and unlocks the door;
              inside lies the crowbar.
    Blockade  planks nailed over the niche under the window: the crowbar pries them off.
    Number    the number lock in the niche: the code on the cupboard's plaque makes the floor-4 button
              of the car available (and, when the car comes, the floor-4 landing doors open).
    ElvDoor   back on floor 4 by the car, up the ladder into floor 5's room while the car stays below:
              the crowbar forces the floor-5 landing doors open.
    Order5    the panel on the shaft wall behind them: buttons marked I to V in a muddled row, pressed
              I, II, III, IV, V, end the game.

Floor space: y = 0 is the storey's floor; the room spans x -4.2..4.2, z 3.6..14.3. The ladder stands
against floor 4's north wall at x = LADDER_X, z = LADDER_Z and goes up through the hole in the ceiling
into floor 5's floor at the same x and z. Floor 5's part of the ladder ("SetLadder") belongs to row 43
(rows32.py); this module puts the ladder's floor-4 part ("SetLadder1", with "SetLadder4F"), the hole,
the hole's close-up with "LadderPoint", the landing doors of floors 4 and 5, the shaft at floor 5
("elvSpace", "wallF5Window") and the floor-5 door close-ups.

Every first-level close-up is opened by a zoom spot (a collider in front of the thing, switched off while
the close-up or one deeper is open, so it never takes their taps).
"""

from scene import *

F4 = "Building/Floor4"
F5 = "Building/Floor5"

LOOK_NORTH = 0
LOOK_EAST = 90
LOOK_SOUTH = 180
LOOK_WEST = 270
READ_EAST_WALL = [0, 90, 0]   # a label on the east wall, read by someone looking east
READ_WEST_WALL = [0, 270, 0]
READ_SOUTH_WALL = [0, 180, 0]

IRON = color(0.42, 0.44, 0.47)
IRON_DARK = color(0.3, 0.31, 0.33)
BRASS = color(0.8, 0.65, 0.25)
GEAR_GREY = color(0.6, 0.6, 0.55)
PLANK = color(0.6, 0.45, 0.28)
SKY = color(0.6, 0.8, 0.95)
LAMP_GREEN = color(0.2, 0.9, 0.3)
SHAFT = color(0.2, 0.2, 0.22)

LADDER_X = -2.0
LADDER_Z = 13.85

# ---- answers ------------------------------------------------------------------------------------------------

SIGN_CODE = [4, 1, 7, 2]       # Number3: the far sign, read through the binoculars
BLOCKADE_CODE = [3, 9, 0, 6]   # Number: the plaque on the cupboard's top shelf
# Order5: the buttons from the viewer's left to right, each with its numeral; pressing I to V is the answer.
FINAL_BUTTONS = [(2, "III"), (0, "I"), (4, "V"), (1, "II"), (3, "IV")]


# ---- helpers ------------------------------------------------------------------------------------------------

def solid(name, shape, pos, size, col, rot=None, layer=None):
    """A shape of the given bounding size without a collider (cylinders and capsules are 2 high)."""
    scale = list(size)
    if shape in ("cylinder", "capsule"):
        scale[1] = size[1] / 2
    return obj(name, pos=pos, rot=rot, scale=scale, layer=layer, comps=[mesh(shape, col)])


def hidden(o):
    """Puts an object and everything under it on the hidden layer."""
    o["layer"] = HIDDEN_LAYER
    for c in o.get("children", []):
        hidden(c)
    return o


def spot(name, center, size, close_up_path, extra_calls=()):
    """A zoom spot: a box around what the close-up shows; the room view's tap on it opens the close-up."""
    return obj(name, pos=center, comps=[box_collider(size=size),
                                        behaviour("ZoomCameraObj", subcamera=close_up_path),
                                        tap(*extra_calls, call(None, "ZoomCameraObj.Zoom"))])


def close_up(path, pos, pitch, yaw, off=(), on=(), fov=60.0):
    """A first-level close-up camera, inactive until its zoom opens it; `off` are the zoom spots in front of
    what it shows, `on` the colliders that take taps only inside it."""
    comps = [camera(fov, TAP_LAYERS, depth=1), behaviour("SubCameraController", subcamera=path, subcameraRay=path)]
    if off or on:
        comps.append(behaviour("OnEnableCollider", OnOff=list(off) or None, OnOn=list(on) or None))
    return obj(path.split("/")[-1], pos=pos, rot=[pitch, yaw, 0], active=False, comps=comps)


def deeper_close_up(path, parent_path, pos, pitch, yaw, off=(), fov=60.0):
    """A second-level close-up camera; its behaviour closes it when the scene starts."""
    comps = [camera(fov, TAP_LAYERS, depth=1), behaviour("SubCamera2", subcamera=parent_path, subcamera2Ray=path)]
    if off:
        comps.append(behaviour("OnEnableCollider", OnOff=list(off)))
    return obj(path.split("/")[-1], pos=pos, rot=[pitch, yaw, 0], comps=comps)


def label(name, value, pos, size, col=BLACK, rot=None, layer=None):
    return obj(name, pos=pos, rot=rot, layer=layer, comps=[label3d(value, size, col)])


def gear_shape(name, pos, diameter, col=GEAR_GREY, facing="z", layer=None, comps=()):
    """A gear: a thin disc with four teeth bars; its axle along z (faces a viewer looking along z) or x."""
    rot = [0, -90, -90] if facing == "z" else [0, 0, 90]
    teeth_rot = [0, 0, 0] if facing == "z" else [0, 90, 0]
    return obj(name, pos=pos, layer=layer, comps=list(comps), children=[
        solid(name + "Disc", "cylinder", [0, 0, 0], [diameter, 0.04, diameter], col, rot=rot, layer=layer),
        obj(name + "Teeth", rot=teeth_rot, layer=layer, children=[
            solid(name + "ToothV", "box", [0, 0, 0], [diameter * 0.22, diameter * 1.15, 0.03], col, layer=layer),
            solid(name + "ToothH", "box", [0, 0, 0], [diameter * 1.15, diameter * 0.22, 0.03], col, layer=layer),
        ]),
    ])


def dial_row(prefix, dial_class, panel_path, camera_path, base_path, centers, size, text_rot, digit_size):
    """Digit dials: each a collider of the given size, its face, and its digit label in front (label_pos is
    the label's offset from the dial's middle); the dial's tap turns it on."""
    dials = []
    for i, (pos, label_pos) in enumerate(centers):
        name = "%s%d" % (prefix, i + 1)
        path = base_path + "/" + name
        dials.append(obj(name, pos=pos, comps=[
            box_collider(size=size),
            behaviour(dial_class, subCamera=camera_path, numberText=path + "/" + name + "Digit", Collider=path,
                      Panel=panel_path),
            tap(call(None, dial_class + ".ChangeNumber")),
        ], children=[
            solid(name + "Face", "box", [0, 0, 0], size, WHITE),
            obj(name + "Digit", pos=label_pos, rot=text_rot, comps=[label3d("0", digit_size, BLACK)]),
        ]))
    return dials


# ---- the ladder and the hole (floors 4 and 5) ---------------------------------------------------------------

HOLE_CAMERA = F5 + "/LadderHole/CameraHole"
HOLE_ZOOM = F5 + "/LadderHole/HoleZoom"
LADDER1 = F4 + "/SetLadder1"


def ladder_floor4():
    """The ladder's part in floor 4's room, shown when the ladder is set (row 43); tapping it climbs up."""
    rungs = [solid("SetLadder1Rung%d" % k, "box", [0, 0.3 + 0.35 * k, 0], [0.5, 0.05, 0.05], WOOD) for k in range(12)]
    return hidden(obj("SetLadder1", pos=[LADDER_X, 0, LADDER_Z], children=[
        solid("SetLadder1RailL", "box", [-0.27, 2.2, 0], [0.06, 4.4, 0.06], WOOD),
        solid("SetLadder1RailR", "box", [0.27, 2.2, 0], [0.06, 4.4, 0.06], WOOD),
        obj("SetLadder4F", pos=[0, 1.6, 0], comps=[box_collider(size=[1.4, 3.0, 0.3])]),
    ] + rungs))


def hole_floor5():
    """The hole in floor 5's floor above floor 4's ladder: a tap in floor 5's room view looks down into it;
    in that close-up "LadderPoint" takes the ladder (row 43) and, once it is set, climbs down."""
    return group("LadderHole", [
        solid("LadderHoleRim", "box", [LADDER_X, 0.005, LADDER_Z - 0.3], [1.3, 0.01, 1.1], IRON_DARK),
        solid("LadderHoleDark", "box", [LADDER_X, 0.012, LADDER_Z - 0.3], [1.0, 0.01, 0.8], BLACK),
        obj("LadderPoint", pos=[LADDER_X, 0.1, LADDER_Z - 0.3], comps=[box_collider(size=[1.0, 0.2, 0.8])]),
        obj("HoleZoom", pos=[LADDER_X, 0.6, LADDER_Z - 0.3], comps=[
            box_collider(size=[1.4, 1.2, 1.1]), behaviour("ZoomCameraObj", subcamera=HOLE_CAMERA),
            tap(call(None, "ZoomCameraObj.Zoom"))]),
        close_up(HOLE_CAMERA, [LADDER_X, 2.3, LADDER_Z - 2.1], 52, LOOK_NORTH, off=[HOLE_ZOOM]),
    ])


def ceiling_hole_floor4():
    return solid("LadderHole4F", "box", [LADDER_X, 4.39, LADDER_Z - 0.3], [1.0, 0.02, 0.8], BLACK)


# ---- Order6: the picture on the north wall ------------------------------------------------------------------

PICTURE_WALL = F4 + "/PictureWall"
PICTURE = PICTURE_WALL + "/Order6Picture"
PICTURE_SPOT = PICTURE_WALL + "/PictureSpot"
PICTURE_WALL_CAMERA = PICTURE_WALL + "/CameraPictureWall"
PICTURE_CAMERA = PICTURE_WALL + "/CameraPicture"
PICTURE_STEPS = PICTURE + "/PictureSteps"
PICTURE_CENTER = [1.5, 2.6, 14.2]
PICTURE_SIZE = [1.3, 1.0]

# Corner name, operation, position in the picture (x, y from its middle), tilt when tapped.
CORNERS = [
    ("PictureCornerUL", "UL0Button", [-0.5, 0.37], [0, 0, -3]),
    ("PictureCornerUR", "UR1Button", [0.5, 0.37], [0, 0, 3]),
    ("PictureCornerLL", "LL2Button", [-0.5, -0.37], [0, 0, 3]),
    ("PictureCornerLR", "LR3Button", [0.5, -0.37], [0, 0, -3]),
]


STEP_LIT = color(1.0, 0.8, 0.2)
STEP_WRONG = color(0.95, 0.15, 0.1)


def picture_steps(w, h):
    """Six lamps along the top of the frame: one lights for every corner that counts in the order, and a
    wrong corner flashes them red before they fall back."""
    xs = [w * (k - 2.5) / 6.5 for k in range(6)]
    lamp = 0.06
    lamps = [obj("PictureStep%d" % (k + 1), pos=[x, 0, 0], scale=[lamp] * 3, comps=[mesh("sphere", LAMP_OFF)],
                 children=[obj("PictureStep%dLit" % (k + 1), active=False, children=[
                     obj("PictureStep%dBulb" % (k + 1), scale=[1.1] * 3, comps=[mesh("sphere", STEP_LIT)]),
                     obj("PictureStep%dGlow" % (k + 1), scale=[1.9] * 3,
                         comps=[mesh("sphere", [1.0, 0.85, 0.3, 0.35])])])])
             for k, x in enumerate(xs)]
    wrong = obj("PictureStepsWrong", active=False, children=[
        obj("PictureStepWrong%d" % (k + 1), pos=[x, 0, -0.005], scale=[lamp * 1.4] * 3,
            comps=[mesh("sphere", STEP_WRONG)]) for k, x in enumerate(xs)])
    return obj("PictureSteps", pos=[0, h / 2 + 0.03, -0.05], comps=[
        behaviour("Order6Steps", order=PICTURE, wrong=PICTURE_STEPS + "/PictureStepsWrong",
                  steps=[PICTURE_STEPS + "/PictureStep%d/PictureStep%dLit" % (k + 1, k + 1) for k in range(6)])],
        children=lamps + [wrong])


def picture():
    w, h = PICTURE_SIZE
    corners = []
    for name, op, (cx, cy), tilt in CORNERS:
        corners.append(obj(name, pos=[cx, cy, -0.04], comps=[
            box_collider(size=[0.3, 0.26, 0.02]),
            behaviour("Order6Rotation", paint=PICTURE, x=tilt[0], y=tilt[1], z=tilt[2]),
            tap(call(PICTURE, "Order6." + op), call(None, "Order6Rotation.Shake"),
                call(PICTURE_STEPS, "Order6Steps.Touched")),
        ], children=[solid(name + "Mark", "box", [0, 0, 0.01], [0.06, 0.06, 0.01], BRASS)]))
    scenery = [
        solid("PictureCanvas", "box", [0, 0, 0], [w, h, 0.03], SKY),
        solid("PictureFrameTop", "box", [0, h / 2 + 0.03, 0], [w + 0.12, 0.06, 0.06], WOOD),
        solid("PictureFrameBottom", "box", [0, -h / 2 - 0.03, 0], [w + 0.12, 0.06, 0.06], WOOD),
        solid("PictureFrameLeft", "box", [-w / 2 - 0.03, 0, 0], [0.06, h, 0.06], WOOD),
        solid("PictureFrameRight", "box", [w / 2 + 0.03, 0, 0], [0.06, h, 0.06], WOOD),
        solid("PictureHill", "sphere", [-0.2, -0.3, -0.02], [0.8, 0.35, 0.01], GREEN),
        solid("PictureSun", "sphere", [0.35, 0.25, -0.02], [0.18, 0.18, 0.01], YELLOW),
    ]
    return obj("Order6Picture", pos=PICTURE_CENTER, comps=[
        box_collider(size=[w, h, 0.03]),
        behaviour("Order6", subCamera=PICTURE_CAMERA, redKey=PICTURE_WALL + "/RedKey",
                  **{corner: PICTURE + "/PictureCorner" + corner for corner in ("UL", "UR", "LL", "LR")}),
        tap(call(None, "Order6.Open")),
    ], children=scenery + corners + [
        # Lights on the bottom of the frame once the corners are right.
        solved_lamp(PICTURE + "/PictureLamp", [0, -h / 2 - 0.03, -0.05], "C_Order6", 0.07),
        picture_steps(w, h)])


def red_key():
    """The red key hanging on the wall behind the picture; its collider comes on when the picture is off."""
    x, y, _ = PICTURE_CENTER
    return obj("RedKey", pos=[x, y, 14.265], comps=[box_collider(size=[0.4, 0.3, 0.02], enabled=False)], children=[
        solid("RedKeyBow", "cylinder", [-0.1, 0, 0], [0.12, 0.02, 0.12], RED, rot=[90, 0, 0]),
        solid("RedKeyShank", "box", [0.05, 0, 0], [0.22, 0.03, 0.01], RED),
        solid("RedKeyBit", "box", [0.14, -0.03, 0], [0.03, 0.06, 0.01], RED),
        solid("RedKeyNail", "cylinder", [-0.1, 0.05, 0.01], [0.02, 0.02, 0.02], METAL, rot=[90, 0, 0]),
    ])


def picture_wall():
    x, y, _ = PICTURE_CENTER
    spot_calls = [call(PICTURE_CAMERA, "SubCamera2.Zoom")]  # from the first close-up, one level deeper
    return group("PictureWall", [
        red_key(),
        picture(),
        spot("PictureSpot", [x, y, 13.95], [1.7, 1.4, 0.7], PICTURE_WALL_CAMERA, spot_calls),
        close_up(PICTURE_WALL_CAMERA, [x, y - 0.4, 10.8], 0, LOOK_NORTH),
        deeper_close_up(PICTURE_CAMERA, PICTURE_WALL_CAMERA, [x, y - 0.1, 11.7], 0, LOOK_NORTH, off=[PICTURE_SPOT]),
    ])


# ---- RedLock and N3Hint: the window on the west wall ---------------------------------------------------------

WINDOW = F4 + "/BackWindow"
WINDOW_LOCK_CAMERA = F4 + "/CameraWindowLock"
WINDOW_CAMERA = F4 + "/CameraWindow"
WINDOW_ZOOM = F4 + "/WindowView/Zoom"
BINOCULARS_CAMERA = WINDOW_ZOOM + "/Camera"
WINDOW_CENTER = [-4.12, 2.6, 8.91]


def back_window():
    """The window: the room view's tap opens the close-up of its locked iron cover (child "LC") until the
    red lock is open, then the close-up of the open window."""
    return obj("BackWindow", pos=WINDOW_CENTER, comps=[
        box_collider(size=[0.05, 1.5, 1.3]), behaviour("ZoomCameraObj", subcamera=WINDOW_CAMERA),
    ], children=[
        obj("LC", comps=[behaviour("ZoomCameraObj", subcamera=WINDOW_LOCK_CAMERA)]),
        solid("BackWindowSill", "box", [0.1, -0.75, 0], [0.25, 0.06, 1.4], WOOD),
        solid("BackWindowFrameTop", "box", [0.02, 0.72, 0], [0.08, 0.06, 1.3], WOOD),
        solid("BackWindowFrameLeft", "box", [0.02, 0, -0.65], [0.08, 1.5, 0.06], WOOD),
        solid("BackWindowFrameRight", "box", [0.02, 0, 0.65], [0.08, 1.5, 0.06], WOOD),
        # Glazing bars only: the street must show through.
        solid("BackWindowBarV", "box", [0.0, 0, 0], [0.03, 1.4, 0.03], WOOD),
        solid("BackWindowBarH", "box", [0.0, 0.2, 0], [0.03, 0.03, 1.24], WOOD),
    ])


def window_cover():
    """The iron cover inside the window ("ELid") and the red padlock on it ("RLock", its shackle "Lock")."""
    x, y, z = WINDOW_CENTER
    return [
        # Its collider takes the locked close-up's taps on the cover (none reach the street behind it).
        obj("ELid", pos=[x + 0.1, y, z], comps=[box_collider(size=[0.04, 1.42, 1.26], enabled=False)], children=[
            solid("ELidPlate", "box", [0, 0, 0], [0.04, 1.42, 1.26], IRON),
            solid("ELidBarTop", "box", [0.03, 0.4, 0], [0.03, 0.08, 1.2], IRON_DARK),
            solid("ELidBarBottom", "box", [0.03, -0.4, 0], [0.03, 0.08, 1.2], IRON_DARK),
            solid("ELidHasp", "box", [0.04, -0.05, 0], [0.03, 0.1, 0.3], IRON_DARK),
            red_lock(),
        ]),
    ]


def red_lock():
    return obj("RLock", pos=[0.1, -0.22, 0], comps=[box_collider(size=[0.12, 0.4, 0.36], enabled=False)],
            children=[
                solid("RLockBody", "box", [0, -0.06, 0], [0.08, 0.22, 0.26], RED),
                solid("RLockKeyhole", "cylinder", [0.045, -0.08, 0], [0.04, 0.01, 0.04], BLACK, rot=[0, 0, 90]),
                obj("Lock", pos=[0, 0.05, -0.08], children=[
                    solid("LockShackleLeft", "box", [0, 0.06, 0], [0.03, 0.14, 0.03], METAL),
                    solid("LockShackleTop", "box", [0, 0.13, 0.08], [0.03, 0.03, 0.19], METAL),
                    solid("LockShackleRight", "box", [0, 0.06, 0.16], [0.03, 0.14, 0.03], METAL),
                ]),
            ])


def window_view():
    """The view through the window, laid on the wall's face inside the frame (the wall has no opening): sky,
    the houses across the street and, small and far away, a blue sign with the shutter code, too small to
    read without the binoculars. "Zoom" takes the open window's taps; its child "Camera" is the binoculars'
    view of the sign."""
    x, y, z = WINDOW_CENTER
    face = -4.195  # just in front of the west wall
    sign_y, sign_z = y + 0.12, z + 0.25
    digits = [label("FarSignDigit%d" % i, str(d), [face + 0.02, sign_y - 0.005, sign_z - 0.039 + 0.026 * i], 0.016,
                    WHITE, READ_WEST_WALL) for i, d in enumerate(SIGN_CODE)]
    return group("WindowView", [
        obj("Zoom", pos=[face + 0.03, y, z], comps=[box_collider(size=[0.02, 1.4, 1.24])], children=[
            deeper_close_up(BINOCULARS_CAMERA, WINDOW_CAMERA, [1.0, sign_y - y, sign_z - z], 0, LOOK_WEST, fov=14.0),
        ]),
        solid("StreetSky", "box", [face, y, z], [0.004, 1.4, 1.24], SKY),
        solid("StreetHouseLeft", "box", [face + 0.004, y - 0.35, z - 0.3], [0.004, 0.7, 0.5], color(0.7, 0.66, 0.6)),
        solid("StreetHouseRight", "box", [face + 0.004, y - 0.25, sign_z], [0.004, 0.9, 0.45], color(0.78, 0.72, 0.64)),
        solid("StreetRoad", "box", [face + 0.008, y - 0.66, z], [0.004, 0.08, 1.24], DARK),
        solid("FarSignBoard", "box", [face + 0.012, sign_y, sign_z], [0.004, 0.05, 0.12], color(0.1, 0.3, 0.6)),
    ] + digits)


def window_corner():
    return [
        back_window(),
        *window_cover(),
        window_view(),
        # The cover and its padlock take taps only in the cover's close-up.
        close_up(WINDOW_LOCK_CAMERA, [-2.1, 2.5, 8.91], 0, LOOK_WEST, off=[WINDOW],
                 on=[F4 + "/ELid/RLock", F4 + "/ELid"]),
        close_up(WINDOW_CAMERA, [-2.1, 2.6, 8.91], 0, LOOK_WEST, off=[WINDOW]),
    ]


# ---- Number3 and the cupboard behind the shutter (east wall): Bolt1..3, Gear1..4, the blockade code ----------

CUPBOARD = F4 + "/Cupboard"
CUPBOARD_CENTER_Z = 8.5
CUPBOARD_FRONT_X = 3.6
SHUTTER_LOCK = F4 + "/ShutterLock"
SHUTTER_LOCK_Z = 9.9
SHUTTER_LOCK_CAMERA = F4 + "/CameraShutterLock"
CUPBOARD_SPOT = CUPBOARD + "/CupboardSpot"
CUPBOARD_CAMERA = CUPBOARD + "/CameraCupboard"


def shutter():
    """The roller shutter over the cupboard; its rail holds it at local (0, y, -5.3), raised to y = 5.9
    (above the ceiling) when the lock is solved."""
    return obj("ShutterRail", pos=[CUPBOARD_FRONT_X - 0.06, 0, CUPBOARD_CENTER_Z + 5.3], children=[
        obj("Shutter", pos=[0, 1.6, -5.3], comps=[box_collider(size=[0.05, 2.9, 1.5])], children=[
            solid("ShutterSlat%d" % k, "box", [0, -1.35 + 0.3 * k, 0], [0.04, 0.27, 1.5], METAL) for k in range(10)
        ]),
    ])


def shutter_lock():
    """Four digit dials on a plate beside the shutter; the binoculars' sign is the code."""
    dials = dial_row("ShutterDial", "BoxFormNDial3", SHUTTER_LOCK, SHUTTER_LOCK_CAMERA, SHUTTER_LOCK,
                     [([-0.06, 0, 0.27 - 0.18 * i], [-0.025, -0.035, 0]) for i in range(4)],
                     [0.04, 0.2, 0.14], READ_EAST_WALL, 0.1)
    return obj("ShutterLock", pos=[4.12, 1.5, SHUTTER_LOCK_Z], comps=[
        behaviour("BoxFormNPanel3", correctAnswer=SIGN_CODE, numberDials=[SHUTTER_LOCK + "/ShutterDial%d" % (i + 1)
                                                                         for i in range(4)],
                  subcamera=SHUTTER_LOCK_CAMERA, shutter=F4 + "/ShutterRail/Shutter"),
    ], children=[
        solid("ShutterLockPlate", "box", [0, 0, 0], [0.05, 0.45, 0.8], IRON_DARK),
        label("ShutterLockMark", "SHUTTER", [-0.04, 0.14, 0], 0.05, WHITE, READ_EAST_WALL),
    ] + dials)


def bolted_case(n, center, size, deeper):
    """A gear case whose front lid ("LidN") is held by a bolt ("BoltN"); "GearN" lies inside."""
    cx, cy, cz = center
    sx, sy, sz = size
    front = cx - sx / 2
    parts_ = [
        solid("GearCase%dBack" % n, "box", [cx + sx / 2 - 0.02, cy, cz], [0.04, sy, sz], IRON_DARK),
        solid("GearCase%dTop" % n, "box", [cx, cy + sy / 2 - 0.02, cz], [sx, 0.04, sz], IRON_DARK),
        solid("GearCase%dBottom" % n, "box", [cx, cy - sy / 2 + 0.02, cz], [sx, 0.04, sz], IRON_DARK),
        solid("GearCase%dSideL" % n, "box", [cx, cy, cz - sz / 2 + 0.02], [sx, sy, 0.04], IRON_DARK),
        solid("GearCase%dSideR" % n, "box", [cx, cy, cz + sz / 2 - 0.02], [sx, sy, 0.04], IRON_DARK),
        gear_shape("Gear%d" % n, [cx + 0.05, cy, cz], min(sy, sz) * 0.6, facing="x",
                   comps=[box_collider(size=[0.1, min(sy, sz) * 0.7, min(sy, sz) * 0.7])]),
        obj("Lid%d" % n, pos=[front - 0.01, cy, cz], comps=[box_collider(size=[0.03, sy, sz])], children=[
            solid("Lid%dPlate" % n, "box", [0, 0, 0], [0.02, sy, sz], IRON)]),
        obj("Bolt%d" % n, pos=[front - 0.04, cy + sy * 0.3, cz], comps=[
            box_collider(size=[0.05, max(0.16, sy * 0.42), max(0.16, sy * 0.42)])], children=[
            solid("Bolt%dHead" % n, "cylinder", [0, 0, 0], [0.09, 0.03, 0.09], BRASS, rot=[0, 0, 90]),
            solid("Bolt%dSlot" % n, "box", [-0.016, 0, 0], [0.005, 0.06, 0.012], BLACK),
        ]),
        label("GearCase%dMark" % n, str(n), [front - 0.05, cy - sy * 0.3 - 0.03, cz], 0.07, WHITE, READ_EAST_WALL),
    ]
    if deeper is None:
        return parts_
    # Cases 2 and 3 are looked into one level deeper: the case's collider opens that close-up.
    camera_path, name = deeper
    back, near = cx + sx / 2, CUPBOARD_FRONT_X + 0.02  # in front of the bolt
    return [obj(name, pos=center, comps=[box_collider(size=[back - near, sy + 0.02, sz + 0.02],
                                                      center=[(back + near) / 2 - cx, 0, 0]),
                                        tap(call(camera_path, "SubCamera2.Zoom"))])] + parts_


CASE2_CAMERA = CUPBOARD + "/CameraCase2"
CASE3_CAMERA = CUPBOARD + "/CameraCase3"
CASE1 = ([3.9, 0.6, CUPBOARD_CENTER_Z], [0.55, 0.7, 0.8])
CASE2 = ([3.95, 1.35, CUPBOARD_CENTER_Z - 0.33], [0.45, 0.5, 0.52])
CASE3 = ([3.95, 1.35, CUPBOARD_CENTER_Z + 0.33], [0.45, 0.5, 0.52])


def cupboard():
    z = CUPBOARD_CENTER_Z
    shell = [
        solid("CupboardBack", "box", [4.17, 1.6, z], [0.04, 2.8, 1.4], WOOD),
        solid("CupboardTop", "box", [3.9, 3.0, z], [0.6, 0.04, 1.4], WOOD),
        solid("CupboardBottom", "box", [3.9, 0.2, z], [0.6, 0.04, 1.4], WOOD),
        solid("CupboardSideL", "box", [3.9, 1.6, z + 0.7], [0.6, 2.8, 0.04], WOOD),
        solid("CupboardSideR", "box", [3.9, 1.6, z - 0.7], [0.6, 2.8, 0.04], WOOD),
        solid("CupboardShelf1", "box", [3.9, 1.07, z], [0.6, 0.04, 1.36], WOOD),
        solid("CupboardShelf2", "box", [3.9, 1.65, z], [0.6, 0.04, 1.36], WOOD),
    ]
    plaque = [
        solid("CodePlaque", "box", [4.13, 2.35, z + 0.25], [0.02, 0.5, 0.7], WHITE),
        label("CodePlaqueTitle", "NICHE", [4.11, 2.47, z + 0.25], 0.07, BLACK, READ_EAST_WALL),
        label("CodePlaqueCode", " ".join(str(d) for d in BLOCKADE_CODE), [4.11, 2.22, z + 0.25], 0.13, RED,
              READ_EAST_WALL),
        # Three little planks drawn over the code's title: the code belongs to the boarded-up niche.
        solid("CodePlaquePlank1", "box", [4.115, 2.5, z + 0.05], [0.005, 0.03, 0.14], PLANK, rot=[20, 0, 0]),
        solid("CodePlaquePlank2", "box", [4.115, 2.5, z + 0.45], [0.005, 0.03, 0.14], PLANK, rot=[-20, 0, 0]),
    ]
    gear4 = gear_shape("Gear4", [3.85, 1.85, z - 0.4], 0.3, facing="x",
                       comps=[box_collider(size=[0.1, 0.34, 0.34])])
    case2 = bolted_case(2, *CASE2, deeper=(CASE2_CAMERA, "GearCase2"))
    case3 = bolted_case(3, *CASE3, deeper=(CASE3_CAMERA, "GearCase3"))
    cx2, cy2, cz2 = CASE2[0]
    cx3, cy3, cz3 = CASE3[0]
    return group("Cupboard", shell + plaque + [gear4] + bolted_case(1, *CASE1, deeper=None) + case2 + case3 + [
        spot("CupboardSpot", [3.825, 1.6, z], [0.75, 2.9, 1.5], CUPBOARD_CAMERA),
        close_up(CUPBOARD_CAMERA, [0.1, 1.23, z], 0, LOOK_EAST, off=[CUPBOARD_SPOT]),
        deeper_close_up(CASE2_CAMERA, CUPBOARD_CAMERA, [cx2 - 1.45, cy2 - 0.12, cz2], 0, LOOK_EAST,
                        off=[CUPBOARD_SPOT, CUPBOARD + "/GearCase2"]),
        deeper_close_up(CASE3_CAMERA, CUPBOARD_CAMERA, [cx3 - 1.45, cy3 - 0.12, cz3], 0, LOOK_EAST,
                        off=[CUPBOARD_SPOT, CUPBOARD + "/GearCase3"]),
    ])


def east_wall():
    return [
        shutter(),
        cupboard(),
        shutter_lock(),
        spot("ShutterLockSpot", [4.0, 1.5, SHUTTER_LOCK_Z], [0.4, 1.1, 1.1], SHUTTER_LOCK_CAMERA),
        close_up(SHUTTER_LOCK_CAMERA, [2.9, 1.5, SHUTTER_LOCK_Z], 0, LOOK_EAST, off=[F4 + "/ShutterLockSpot"]),
    ]


# ---- SetGears: the locker at the north wall -----------------------------------------------------------------

LOCKER = F4 + "/Locker"
LOCKER_DOOR = LOCKER + "/DoorR"
GEAR_TRAIN = LOCKER_DOOR + "/door/SetGears"
LOCKER_SPOT = LOCKER + "/LockerSpot"
LOCKER_CAMERA = LOCKER + "/CameraLocker"
GEAR_CAMERA = LOCKER_DOOR + "/door/Camera"
LOCKER_INSIDE_CAMERA = LOCKER + "/Camera"
LOCKER_X = -0.55
LOCKER_FRONT_Z = 13.7
DOOR_W = 0.6

# The gear train on the door, from the top: the driving gear "High", the axles 5 to 1, the last gear "Low"
# (which turns the latch). Positions in the door leaf's space (x from its hinge, y up).
TRAIN = [("High", [-0.3, 1.75], 0.2), ("5", [-0.18, 1.55], 0.16), ("4", [-0.38, 1.38], 0.16),
         ("3", [-0.18, 1.2], 0.16), ("2", [-0.38, 1.02], 0.16), ("1", [-0.18, 0.84], 0.16),
         ("Low", [-0.3, 0.64], 0.2)]


def gear_train():
    """"SetGears": the plate with the five empty axles; a gear placed on axle N is its child "N"."""
    pieces = []
    for name, (x, y), d in TRAIN:
        local = [x + 0.3, y - 1.2, -0.03]
        if name in ("High", "Low"):
            pieces.append(solid(name, "cylinder", local, [d, 0.03, d], BRASS, rot=[0, -90, -90]))
        else:
            pieces.append(solid("Axle" + name, "cylinder", [local[0], local[1], -0.02], [0.04, 0.04, 0.04], BLACK,
                                rot=[0, -90, -90]))
            pieces.append(solid(name, "cylinder", local, [d, 0.03, d], GEAR_GREY, rot=[0, -90, -90],
                                layer=HIDDEN_LAYER))
    return obj("SetGears", pos=[-0.3, 0.1, -0.04], comps=[box_collider(size=[0.56, 1.4, 0.04])],
               children=[solid("SetGearsPlate", "box", [0, 0, 0], [0.54, 1.36, 0.01], color(0.25, 0.3, 0.35))]
               + pieces)


def locker():
    """A steel locker of two doors; the left one is welded shut, the right one ("DoorR") opens once its
    gear train is complete. The door's leaf ("door") turns about the hinge on its right edge."""
    x, z = LOCKER_X, LOCKER_FRONT_Z
    body = [
        solid("LockerBack", "box", [x, 1.1, 14.27], [1.24, 2.2, 0.04], METAL),
        solid("LockerTop", "box", [x, 2.2, (z + 14.3) / 2], [1.24, 0.04, 14.3 - z], METAL),
        solid("LockerBottom", "box", [x, 0.02, (z + 14.3) / 2], [1.24, 0.04, 14.3 - z], METAL),
        solid("LockerSideL", "box", [x - 0.6, 1.1, (z + 14.3) / 2], [0.04, 2.2, 14.3 - z], METAL),
        solid("LockerSideR", "box", [x + 0.6, 1.1, (z + 14.3) / 2], [0.04, 2.2, 14.3 - z], METAL),
        solid("LockerDoorLeft", "box", [x - 0.3, 1.1, z - 0.01], [0.58, 2.14, 0.03], METAL),
        solid("LockerWeld", "box", [x - 0.02, 1.1, z - 0.03], [0.03, 1.8, 0.01], IRON_DARK),
    ]
    bar = obj("Bar", pos=[x + 0.3, 1.0, 14.0], rot=[0, 0, 8], comps=[box_collider(size=[0.26, 1.5, 0.14])], children=[
        solid("BarShaft", "cylinder", [0, 0, 0], [0.05, 1.4, 0.05], RED),
        solid("BarHook", "box", [0.05, 0.7, 0], [0.12, 0.04, 0.04], RED),
    ])
    door = obj("DoorR", pos=[x + DOOR_W, 1.1, z - 0.03], comps=[box_collider(size=[1.2, 2.14, 0.04],
                                                                          center=[-DOOR_W, 0, 0])], children=[
        obj("door", children=[
            solid("DoorRLeaf", "box", [-DOOR_W / 2, 0, 0.01], [DOOR_W - 0.02, 2.14, 0.03], METAL),
            solid("DoorRHandle", "box", [-DOOR_W + 0.08, 0, -0.03], [0.03, 0.2, 0.03], IRON_DARK),
            gear_train(),
            deeper_close_up(GEAR_CAMERA, LOCKER_CAMERA, [-0.3, 0.0, -2.15], 0, LOOK_NORTH,
                            off=[LOCKER_SPOT, LOCKER_DOOR]),
        ]),
    ])
    return group("Locker", body + [bar, door] + [
        spot("LockerSpot", [x, 1.1, 13.75], [1.32, 2.24, 1.1], LOCKER_CAMERA),
        close_up(LOCKER_CAMERA, [x, 1.4, z - 3.0], 8, LOOK_NORTH, off=[LOCKER_SPOT]),
        deeper_close_up(LOCKER_INSIDE_CAMERA, LOCKER_CAMERA, [x + 0.3, 1.1, z - 1.5], 0, LOOK_NORTH,
                        off=[LOCKER_SPOT, LOCKER_DOOR]),
    ])


# ---- Blockade and Number: the niche under the window ---------------------------------------------------------

NICHE = F4 + "/Niche"
NICHE_SPOT = NICHE + "/NicheSpot"
NICHE_CAMERA = NICHE + "/CameraNiche"
NUMBER_LOCK = NICHE + "/BlockadeNumber"
NUMBER_LOCK_CAMERA = NUMBER_LOCK + "/Camera"
NICHE_Z = 8.91


def niche():
    z = NICHE_Z
    planks = [solid("BlockadePlank%d" % k, "box", [0, -0.35 + 0.35 * k, 0], [0.04, 0.16, 1.2], PLANK,
                    rot=[(-1) ** k * 8, 0, 0]) for k in range(3)]
    nails = [solid("BlockadeNail%d" % k, "cylinder", [-0.025, -0.35 + 0.35 * (k // 2), (-0.5 if k % 2 else 0.5)],
                   [0.03, 0.01, 0.03], METAL, rot=[0, 0, 90]) for k in range(6)]
    dials = dial_row("BlockadeDial", "BoxFormNDial", NUMBER_LOCK, NUMBER_LOCK_CAMERA, NUMBER_LOCK,
                     [([0.12, -0.02, -0.165 + 0.11 * i], [0.025, -0.025, 0]) for i in range(4)],
                     [0.04, 0.14, 0.09], READ_WEST_WALL, 0.07)
    lock = obj("BlockadeNumber", pos=[-3.98, 0.8, z], comps=[
        box_collider(size=[0.3, 0.45, 0.6], center=[0.05, 0, 0]),
        behaviour("BoxFormNPanel", correctAnswer=BLOCKADE_CODE,
                  numberDials=[NUMBER_LOCK + "/BlockadeDial%d" % (i + 1) for i in range(4)],
                  subcamera=NUMBER_LOCK_CAMERA, elevatorView=NUMBER_LOCK + "/Lamp4F"),
    ], children=[
        solid("BlockadeNumberBox", "box", [0, 0, 0], [0.2, 0.4, 0.55], IRON),
        label("BlockadeNumberMark", "LIFT 4F", [0.11, 0.12, 0], 0.05, WHITE, READ_WEST_WALL),
        # The word sits in the middle of the lamp, with green all round it.
        hidden(obj("Lamp4F", pos=[0.11, -0.15, 0], children=[
            solid("Lamp4FGlow", "box", [0, 0, 0], [0.01, 0.08, 0.3], LAMP_GREEN),
            label("Lamp4FText", "OPEN", [0.01, -0.012, 0], 0.04, BLACK, READ_WEST_WALL)])),
        deeper_close_up(NUMBER_LOCK_CAMERA, NICHE_CAMERA, [0.85, -0.02, 0], 0, LOOK_WEST,
                        off=[NICHE_SPOT, NUMBER_LOCK]),
    ] + dials)
    return group("Niche", [
        solid("NicheBack", "box", [-4.17, 0.8, z], [0.04, 1.0, 1.2], IRON_DARK),
        solid("NicheTop", "box", [-4.0, 1.3, z], [0.4, 0.04, 1.2], WALL),
        lock,
        obj("Blockade", pos=[-3.78, 0.8, z], comps=[box_collider(size=[0.08, 1.0, 1.25])], children=planks + nails),
        spot("NicheSpot", [-3.95, 0.8, z], [0.5, 1.1, 1.3], NICHE_CAMERA),
        close_up(NICHE_CAMERA, [-1.8, 1.15, z], 12, LOOK_WEST, off=[NICHE_SPOT]),
    ])


# ---- the landing doors, the shaft at floor 5 and the final panel ----------------------------------------------

LANDING_Z = 3.5
SHAFT5 = F5 + "/elvSpace"
FINAL_PANEL = SHAFT5 + "/FinalPanel"
DOOR_CAMERA = F5 + "/Camera5FD"
SHAFT_CAMERA = F5 + "/Camera5FE"


def door_panel(name, x):
    """A landing door panel 2 wide and 3.4 high at local (x, 2, 0): the elevator's door positions. The
    right panel carries a strip over the gap in the middle, so nothing shows through the shut doors."""
    leaf = [solid(name + "Leaf", "box", [0, -0.3, 0], [2.0, 3.4, 0.1], color(0.55, 0.58, 0.62))]
    if x > 0:
        leaf.append(solid(name + "Seam", "box", [-1.01, -0.3, -0.06], [0.06, 3.4, 0.02], color(0.45, 0.47, 0.5)))
    return obj(name, pos=[x, 2, 0], children=leaf)


def landing_doors(floor_number, opened):
    """The landing door panels, and a screen in the doorway that takes the room view's taps from the car:
    the ladder and the hole must not be climbed from a stand in the car (the room view keeps its stand's
    name when the ladder moves the player, and a car stand turns nowhere on the ladder levels)."""
    x = 2.49 if opened else 1.01
    return group("LandingDoors%dF" % floor_number, [
        door_panel("doorL%dF" % floor_number, -x),
        door_panel("doorR%dF" % floor_number, x),
        obj("DoorwayScreen%dF" % floor_number, pos=[0, 1.7, 0.12], comps=[box_collider(size=[4.0, 3.4, 0.02])]),
    ], pos=[0, 0, LANDING_Z])


def final_panel():
    """Five buttons in a row on the shaft's back wall, marked I to V out of order; pressed from I to V they
    end the game. The red lamp and its "LOCKED" go out, the green "OPEN" lights."""
    buttons = []
    for slot, (index, numeral) in enumerate(FINAL_BUTTONS):
        x = 0.72 - 0.36 * slot  # the viewer looks south: their left is east
        name = "FinalButton%d" % index
        buttons.append(obj(name, pos=[x, -0.1, 0.06], comps=[
            box_collider(size=[0.3, 0.3, 0.08], enabled=False),
            tap(call(FINAL_PANEL, "BoxFormOPanel5.Button%d" % index)),
        ], children=[
            solid(name + "Cap", "cylinder", [0, 0, 0], [0.26, 0.06, 0.26], color(0.9, 0.9, 0.85), rot=[90, 0, 0]),
            label(name + "Numeral", numeral, [0, -0.04, 0.04], 0.1, BLACK, READ_SOUTH_WALL),
        ]))
    return obj("FinalPanel", pos=[0, 1.6, -3.4], comps=[
        behaviour("BoxFormOPanel5", subCamera=SHAFT_CAMERA,
                  **{"B%d" % i: FINAL_PANEL + "/FinalButton%d" % i for i in range(5)},
                  obj=[FINAL_PANEL + "/FinalLampRed", FINAL_PANEL + "/FinalLockedText", F5 + "/FinalLampGreen"],
                  panel=F5 + "/FinalOpenText", gameClear="GameClear"),
    ], children=[
        solid("FinalPanelPlate", "box", [0, 0, 0], [2.0, 0.9, 0.04], IRON_DARK),
        solid("FinalLampRed", "sphere", [0, 0.3, 0.04], [0.12, 0.12, 0.06], RED),
        label("FinalLockedText", "LOCKED", [0, 0.14, 0.04], 0.07, RED, READ_SOUTH_WALL),
    ] + buttons)


def shaft_floor5():
    """The shaft at floor 5's level, seen through the landing doors while the car is below: shown only
    while the player has climbed up from floor 4 (the elevator's `elvSpace`)."""
    return hidden(group("elvSpace", [
        solid("ShaftWallEast", "box", [3.5, 2.2, 0], [0.1, 4.4, 7.0], SHAFT),
        solid("ShaftWallWest", "box", [-3.5, 2.2, 0], [0.1, 4.4, 7.0], SHAFT),
        solid("ShaftCableL", "box", [-0.6, 2.2, 0], [0.03, 4.4, 0.03], BLACK),
        solid("ShaftCableR", "box", [0.6, 2.2, 0], [0.03, 4.4, 0.03], BLACK),
        final_panel(),
    ]))


def shaft_solved_parts():
    return [
        hidden(solid("FinalLampGreen", "sphere", [0, 1.9, -3.34], [0.12, 0.12, 0.06], LAMP_GREEN)),
        hidden(label("FinalOpenText", "OPEN", [0, 1.74, -3.34], 0.07, LAMP_GREEN, READ_SOUTH_WALL)),
    ]


def wall_f5_window():
    """The shaft's back wall at floor 5 with a small window: hidden while the car stands at floor 5."""
    return group("wallF5Window", [
        solid("WallF5WindowWall", "box", [0, 2.2, -3.6], [7.0, 4.4, 0.1], SHAFT),
        solid("WallF5WindowPane", "box", [0, 3.4, -3.54], [0.8, 0.5, 0.02], SKY),
    ])


def floor5_door_close_ups():
    """From floor 5's room (reached by the ladder while the car is below): the landing doors with "5F" over
    them ("Camera5FD"), and once they are forced, the shaft with the final panel ("Camera5FE")."""
    return [
        close_up(DOOR_CAMERA, [0, 2.3, 9.4], -4, LOOK_SOUTH),
        close_up(SHAFT_CAMERA, [0, 1.7, -0.3], 0, LOOK_SOUTH,
                 on=[FINAL_PANEL + "/FinalButton%d" % i for i in range(5)]),
        obj("Door5FZoom", comps=[behaviour("ZoomCameraObj", subcamera=DOOR_CAMERA)]),
        obj("Shaft5FZoom", comps=[behaviour("ZoomCameraObj", subcamera=SHAFT_CAMERA)]),
    ]


# ---- the segment's hooks ---------------------------------------------------------------------------------

def objects(floor):
    if floor == 4:
        return ([ladder_floor4(), ceiling_hole_floor4(), picture_wall(), landing_doors(4, opened=False), locker(),
                 niche()] + window_corner() + east_wall())
    if floor == 5:
        return ([hole_floor5(), landing_doors(5, opened=True), shaft_floor5(), wall_f5_window()]
                + shaft_solved_parts() + floor5_door_close_ups())
    return []


def elevator_fields():
    return {
        "doorL4F": F4 + "/LandingDoors4F/doorL4F", "doorR4F": F4 + "/LandingDoors4F/doorR4F",
        "doorL5F": F5 + "/LandingDoors5F/doorL5F", "doorR5F": F5 + "/LandingDoors5F/doorR5F",
        "elvSpace": SHAFT5, "wallF5Window": F5 + "/wallF5Window",
    }


def camera_controller_fields():
    return {"holeCamera": HOLE_ZOOM, "camera5FDoor": F5 + "/Door5FZoom", "camera5FElevator": F5 + "/Shaft5FZoom"}


camera_fields = camera_controller_fields  # the name main_scene.py looks for


def hub_fields():
    return {"camera5FE": SHAFT_CAMERA}


def inventory_fields():
    fields = {
        "SetLadder1": LADDER1, "RedKey": PICTURE_WALL + "/RedKey", "ELid": F4 + "/ELid",
        "Gear4": CUPBOARD + "/Gear4", "High": GEAR_TRAIN + "/High", "Low": GEAR_TRAIN + "/Low",
        "Bar": LOCKER + "/Bar", "Blockade": NICHE + "/Blockade",
    }
    for n in (1, 2, 3):
        for stem in ("Bolt", "Lid", "Gear"):
            fields["%s%d" % (stem, n)] = CUPBOARD + "/%s%d" % (stem, n)
    for n in range(1, 6):
        fields["SetGear%d" % n] = GEAR_TRAIN + "/%d" % n
    return fields
