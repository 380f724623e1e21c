"""Rows 7-21 of the puzzle chain, in the room of floor 2 (a workroom with a garden corner).

    north wall (seen from "roomN"):
      the bench    the blue chest (a blue padlock; the pencil inside) and the push box (six numbered
                   buttons on its lid; the scissors inside); the folded paper pinned above them unfolds
                   into the pattern of the second push box.
      the desk     the laptop (the flash drive makes floor 3 available), the number box (three digits;
                   the flash drive inside) and the second push box (six buttons on its lid; a battery and
                   the tablet inside, whose three turning pointers play the order of the clock arrows).
    east wall ("roomE"):
      the big clock    three small dials (red, green, blue) set to the hours of the poster drop the long
                       hand onto the shelf below it.
      the calendar     tied to a nail by a string, cut with the scissors; the note under it tells which
                       buttons of the push box to press (the primes).
    west wall ("roomW"):
      the empty clock  takes the long hand; its arrows turn the hand right or left as the tablet shows;
                       then the face swings open on the second battery.
      the lamp corner  a black-light lamp on a wall shelf (the battery case and the switch one level
                       deeper) and the hook for the calendar; under the lamp the calendar shows the code
                       of the number box.
      the planter      soil to dig with the trowel from the bucket beside it; the blue key lies in it.
      the poster       three clocks, red, green and blue, at the hours the small dials want.

Close-ups: every first-level close-up is opened from the room view through a "zoom spot", a collider
without a look standing between the room's stand and the thing (just behind the close-up's own camera,
or switched off while the close-up shows), so it takes the room view's tap and never a close-up's. Spots
stand behind the opposite stand too, so they never catch a tap made while looking the other way. Deeper
close-ups are opened by a tap on the thing itself; a box's body collider is switched off while its own
close-up shows (so the things inside take the taps).
"""

import math

from scene import *

FLOOR = 2
FP = "Building/Floor2"
CLOSE_UP_DEPTH = 1

BLUE_KEY = color(0.2, 0.45, 0.95)
SOIL = color(0.36, 0.25, 0.16)
SOIL_DARK = color(0.16, 0.11, 0.07)
PAPER = color(0.97, 0.96, 0.9)
INK = color(0.1, 0.1, 0.12)
UV = color(0.62, 0.3, 1.0)
UV_GLOW = color(0.62, 0.3, 1.0, 0.35)
UV_INK = color(0.32, 0.02, 0.55)
IRON = color(0.42, 0.44, 0.47)
IRON_DARK = color(0.3, 0.31, 0.33)
BRASS = color(0.8, 0.65, 0.3)
BATTERY = color(0.2, 0.7, 0.3)  # the batteries are green, in the world and in the bar
DIAL_RED = color(0.9, 0.15, 0.15)
DIAL_GREEN = color(0.15, 0.7, 0.25)
DIAL_BLUE = color(0.2, 0.35, 0.95)

# The north wall's zoom spots stand behind "roomS" (z 11 on this floor) and beyond every ray from
# "roomE" and "roomW" to the side walls' spots, so no other view's tap crosses them; their own
# close-up cameras stand in front of them and switch them off while they show.
NORTH_SPOTS = 11.05
LOOK_EAST, LOOK_WEST = 90, 270


# ---- helpers ---------------------------------------------------------------------------------------

def hidden(o):
    """The object and all it holds on the hidden layer."""
    o["layer"] = HIDDEN_LAYER
    for child in o.get("children", []):
        hidden(child)
    return o


def look_at(pos, target):
    """Euler angles (pitch down positive, yaw from +Z towards +X) of a camera at pos looking at target."""
    dx, dy, dz = target[0] - pos[0], target[1] - pos[1], target[2] - pos[2]
    yaw = math.degrees(math.atan2(dx, dz)) % 360
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def aim(pos, target, raise_deg=8.0):
    """Looks at target, then a little lower, so the thing shows above the middle of the screen, clear of
    the turn and back buttons and the inventory bar at the bottom."""
    rot = look_at(pos, target)
    rot[0] = round(rot[0] + raise_deg, 2)
    return rot


def level1(name, home, pos, rot, comps=(), children=(), spot=None):
    """A first-level close-up; `spot`, the room view's zoom spot in front of it, is off while it shows."""
    path = home + "/" + name
    if spot is not None:
        comps = [behaviour("OnEnableCollider", OnOff=[spot])] + list(comps)
    return obj(name, pos=pos, rot=rot, comps=[camera(60.0, TAP_LAYERS, depth=CLOSE_UP_DEPTH),
                                               behaviour("SubCameraController", subcamera=path, subcameraRay=path)]
               + list(comps), children=children)


def level2(name, home, parent_path, pos, rot, comps=(), children=()):
    path = home + "/" + name
    return obj(name, pos=pos, rot=rot, comps=[camera(60.0, TAP_LAYERS, depth=CLOSE_UP_DEPTH),
                                               behaviour("SubCamera2", subcamera=parent_path, subcamera2Ray=path)]
               + list(comps), children=children)


def room_spot(name, close_up_path, pos, size):
    """The room view's tap target of a close-up: a collider without a look."""
    return obj(name, pos=pos, comps=[box_collider(size=size), behaviour("ZoomCameraObj", subcamera=close_up_path),
                                     tap(call(None, "ZoomCameraObj.Zoom"))])


def block_panel(name):
    """A collider just in front of a close-up camera, off until an animation must not be interrupted."""
    quad = mesh("box", color(0, 0, 0, 0))
    quad["enabled"] = False
    return obj(name, pos=[0, 0, 0.5], scale=[2, 2, 0.01], comps=[quad, {"type": "MeshCollider", "enabled": False}])


def part(name, pos, size, col, shape="box", rot=None, layer=None):
    """A piece of a thing's look: no collider."""
    return obj(name, pos=pos, rot=rot, scale=size, layer=layer, comps=[mesh(shape, col)])


def text_label(name, value, pos, size, col=INK, rot=None, layer=None):
    return obj(name, pos=pos, rot=rot, layer=layer, comps=[label3d(value, size, col)])


FACING_EAST_VIEWER = [0, 90, 0]   # on the east wall, read looking east
FACING_WEST_VIEWER = [0, 270, 0]  # on the west wall, read looking west
LYING_FACE_UP = [90, 0, 0]        # lying flat, read from the south looking down


def iron_box_body(prefix, col, col_dark):
    """The panels of a box in its own space: x -0.5..0.5, y 0..0.5, z -1.038..-0.038 (front at -z)."""
    front_z = -1.038
    return group(prefix + "Panels", [
        part(prefix + "Bottom", [0, 0.02, -0.538], [1.0, 0.04, 1.0], col_dark),
        part(prefix + "Front", [0, 0.25, front_z + 0.02], [1.0, 0.5, 0.04], col),
        part(prefix + "Rear", [0, 0.25, -0.058], [1.0, 0.5, 0.04], col),
        part(prefix + "Left", [-0.48, 0.25, -0.538], [0.04, 0.5, 1.0], col),
        part(prefix + "Right", [0.48, 0.25, -0.538], [0.04, 0.5, 1.0], col),
    ])


def body_collider(name, level2_path, size, center):
    """The whole box as a tap target of the close-up above it: it opens the box's own close-up, and it
    encloses the lock, lid and buttons too, so that from afar a tap never works them. It is switched off
    while the box's own close-up shows."""
    return obj(name, comps=[box_collider(size=size, center=center), tap(call(level2_path, "SubCamera2.Zoom"))])


# ---- the bench: the blue chest and the push box ------------------------------------------------------

BENCH = FP + "/BenchCorner"
BENCH_CAMERA = BENCH + "/CameraBench"
CHEST = BENCH + "/BlueChest"
CHEST_CAMERA = BENCH + "/CameraBlueChest"
PUSH_BOX = BENCH + "/PushBox"
PUSH_CAMERA = BENCH + "/CameraPushBox"
BENCH_TOP = 0.75
CHEST_ORIGIN = [-1.9, BENCH_TOP + 0.02, 14.26]
PUSH_ORIGIN = [-0.75, BENCH_TOP + 0.02, 14.26]

# The push box's buttons on its lid, numbered in reading order; the note under the calendar says that
# only the primes open it.
PUSH_NUMBERS = [1, 2, 3, 4, 5, 6]
PUSH_ANSWER = [n in (2, 3, 5) for n in PUSH_NUMBERS]


def blue_chest():
    """The chest with the blue padlock: the blue key turns the lock, the lid then opens on a tap."""
    lid_plate = [part("5LidPlate", [0, 0, -0.5], [1.04, 0.03, 1.04], BLUE_KEY),
                 part("5LidHandle", [0, 0.03, -0.95], [0.3, 0.04, 0.06], IRON_DARK)]
    lid = obj("5Lid", pos=[0, 0.516, -0.038],
              comps=[box_collider(size=[1.04, 0.03, 1.04], center=[0, 0, -0.5]),
                     behaviour("SwitchObject", subCamera=CHEST_CAMERA, A=CHEST + "/5Lid", B=CHEST + "/5LidOpen")],
              children=lid_plate)
    open_lid = obj("5LidOpen", pos=[0, 0.516, -0.038], rot=[75, 0, 0], active=False, children=[
        part("5LidOpenPlate", [0, 0, -0.5], [1.04, 0.03, 1.04], BLUE_KEY),
        part("5LidOpenHandle", [0, 0.03, -0.95], [0.3, 0.04, 0.06], IRON_DARK)])
    # The padlock hangs on the front; its body ("Lock") swings aside when the key turns.
    lock = obj("BLock", pos=[0, 0.4, -1.09], comps=[box_collider(size=[0.26, 0.32, 0.1], center=[0, -0.03, 0])],
               children=[
                   part("BLockHasp", [0, 0.12, 0.02], [0.12, 0.1, 0.02], METAL),
                   obj("Lock", pos=[-0.08, 0, 0], children=[
                       part("LockBody", [0.08, -0.05, 0], [0.2, 0.16, 0.06], BLUE_KEY),
                       part("LockShackle", [0.08, 0.06, 0], [0.12, 0.08, 0.03], METAL),
                       hidden(part("LockKey", [0.08, -0.06, -0.05], [0.04, 0.08, 0.04], BLUE_KEY)),
                   ]),
               ])
    pencil = obj("Pencil", pos=[0, 0.08, -0.55], rot=[0, 20, 0],
                 comps=[box_collider(size=[0.6, 0.14, 0.2])],
                 children=[part("PencilBody", [0, 0, 0], [0.5, 0.05, 0.05], YELLOW),
                           part("PencilTip", [0.28, 0, 0], [0.06, 0.04, 0.04], WOOD)])
    return obj("BlueChest", pos=CHEST_ORIGIN, children=[
        iron_box_body("BlueChest", color(0.55, 0.4, 0.25), color(0.4, 0.3, 0.2)),
        body_collider("BlueChestBody", CHEST_CAMERA, [1.06, 0.62, 1.15], [0, 0.31, -0.6]), lid, open_lid, lock, pencil,
    ])


LATCHED_LIT = color(0.2, 0.95, 0.35)


def lit_cap(name, size):
    """A latching button's cap lit green over its own, shown while the button is latched down."""
    return part(name, [0, 0, 0], size, LATCHED_LIT, shape="cylinder") | {"active": False}


def push_button(k, number):
    """A latching button on the push box's lid, in the lid's space."""
    col, row = k % 3, k // 3
    x, z = -0.3 + 0.3 * col, -0.32 - 0.36 * row
    path = PUSH_BOX + "/PushBoxLid/PushButton%d" % number
    return obj("PushButton%d" % number, pos=[x, 0.05, z], comps=[
        box_collider(size=[0.24, 0.14, 0.24]),
        behaviour("BoxFormPButton", button=path, Collider=path, x=x, y=0.01, z=z, Ly=0.015, Panel=PUSH_BOX,
                  subCamera=PUSH_CAMERA, lit=path + "/PushButton%dLit" % number),
        tap(down=[call(None, "BoxFormPButton.Down")], up=[call(None, "BoxFormPButton.Up")]),
    ], children=[
        part("PushButton%dCap" % number, [0, 0, 0], [0.2, 0.03, 0.2], RED, shape="cylinder"),
        lit_cap("PushButton%dLit" % number, [0.21, 0.032, 0.21]),
        text_label("PushButton%dLabel" % number, str(number), [0, 0.035, 0.02], 0.12, WHITE, rot=LYING_FACE_UP),
    ])


def push_box():
    lid = obj("PushBoxLid", pos=[0, 0.516, -0.038],
              comps=[box_collider(size=[1.04, 0.03, 1.04], center=[0, 0, -0.5]), tap(call(PUSH_BOX, "BoxFormPPanel.Open"))],
              children=[part("PushBoxLidPlate", [0, 0, -0.5], [1.04, 0.03, 1.04], IRON),
                        part("PushBoxLidHandle", [0, 0.02, -0.97], [0.3, 0.04, 0.05], IRON_DARK)]
              + [push_button(k, n) for k, n in enumerate(PUSH_NUMBERS)])
    scissors = obj("Scissors", pos=[0, 0.07, -0.55], rot=[0, -15, 0], comps=[box_collider(size=[0.55, 0.14, 0.3])],
                   children=[part("ScissorsBladeA", [0.1, 0, 0.03], [0.34, 0.02, 0.04], METAL, rot=[0, 12, 0]),
                             part("ScissorsBladeB", [0.1, 0, -0.03], [0.34, 0.02, 0.04], METAL, rot=[0, -12, 0]),
                             part("ScissorsRingA", [-0.12, 0, 0.07], [0.1, 0.02, 0.1], RED, shape="cylinder"),
                             part("ScissorsRingB", [-0.12, 0, -0.07], [0.1, 0.02, 0.1], RED, shape="cylinder")])
    return obj("PushBox", pos=PUSH_ORIGIN, comps=[
        behaviour("BoxFormPPanel", correctAnswer=PUSH_ANSWER,
                  pushButtons=[PUSH_BOX + "/PushBoxLid/PushButton%d" % n for n in PUSH_NUMBERS],
                  subcamera=PUSH_CAMERA, lidTransform=PUSH_BOX + "/PushBoxLid"),
    ], children=[iron_box_body("PushBox", IRON, IRON_DARK), body_collider("PushBoxBody", PUSH_CAMERA, [1.06, 0.66, 1.06], [0, 0.33, -0.54]), lid, scissors])


# The second push box's buttons, two rows of three as the unfolded paper draws them (X: pressed).
PUSH4_PATTERN = ["X.X", ".XX"]
PUSH4_ANSWER = [ch == "X" for row in PUSH4_PATTERN for ch in row]
PAPER_Y = 2.82  # high on the wall, so the open lids of the bench's boxes never hide it


def tenkaizu():
    """The folded paper pinned to the wall above the bench; a tap unfolds it into the second push box's
    net: its lid with the buttons to press filled in. A tap on the open sheet folds it again."""
    switch = dict(subCamera=BENCH_CAMERA, A=BENCH + "/Tenkaizu", B=BENCH + "/P4Hint")
    folded = obj("Tenkaizu", pos=[-1.35, PAPER_Y, 14.27], comps=[
        box_collider(size=[0.4, 0.4, 0.04]), behaviour("SwitchObject", **switch)], children=[
        part("TenkaizuSheet", [0, 0, 0], [0.32, 0.32, 0.01], PAPER),
        part("TenkaizuPin", [0, 0.12, -0.01], [0.04, 0.04, 0.02], RED, shape="sphere"),
        text_label("TenkaizuMark", "?", [0, -0.06, -0.01], 0.16, INK),
    ])
    cells = []
    # The net: the lid in the middle with the four sides around it, drawn large enough to read from the
    # bench's close-up.
    k = 1.8
    for i, (cx, cy) in enumerate([(0, 0.22), (-0.33, 0), (0.33, 0), (0, -0.22)]):
        cells.append(part("P4HintSide%d" % i, [k * cx, k * cy, -0.006], [k * 0.3, k * (0.14 if cx == 0 else 0.3), 0.004],
                          color(0.85, 0.85, 0.8)))
    cells.append(part("P4HintLid", [0, 0, -0.008], [k * 0.36, k * 0.3, 0.004], color(0.75, 0.78, 0.8)))
    for r, row in enumerate(PUSH4_PATTERN):
        for c, ch in enumerate(row):
            cells.append(part("P4HintButton%d" % (r * 3 + c), [k * (-0.1 + 0.1 * c), k * (0.04 - 0.1 * r), -0.012],
                              [k * 0.075, k * 0.075, 0.005], INK if ch == "X" else WHITE, shape="sphere"))
    sheet = obj("P4Hint", pos=[-1.35, PAPER_Y, 14.22], active=False, comps=[
        box_collider(size=[1.5, 0.96, 0.04]), behaviour("SwitchObject", **switch)], children=[
        part("P4HintSheet", [0, 0, 0], [1.46, 0.92, 0.01], PAPER),
        text_label("P4HintTitle", "LID", [0, k * 0.095 - 0.03, -0.012], 0.07, INK),
    ] + cells)
    return [folded, sheet]


def bench_corner():
    legs = [part("BenchLeg%d" % i, [x, BENCH_TOP / 2, z], [0.08, BENCH_TOP, 0.08], WOOD)
            for i, (x, z) in enumerate([(-2.5, 13.3), (-0.15, 13.3), (-2.5, 14.2), (-0.15, 14.2)])]
    return group("BenchCorner", [
        part("BenchTop", [-1.325, BENCH_TOP - 0.02, 13.75], [2.5, 0.04, 1.1], WOOD),
        group("BenchLegs", legs),
        blue_chest(), push_box(),
    ] + tenkaizu() + [
        room_spot("BenchZoom", BENCH_CAMERA, [-0.97, 1.58, NORTH_SPOTS], [1.66, 2.04, 0.05]),
        level1("CameraBench", BENCH, [-1.3, 1.6, 9.75], look_at([-1.3, 1.6, 9.75], [-1.3, 1.3, 13.5]),
               comps=[behaviour("OnEnableCollider", OnOff=[BENCH + "/BenchZoom"])]),
        level2("CameraBlueChest", BENCH, BENCH_CAMERA, [-1.9, 2.2, 12.4], look_at([-1.9, 2.2, 12.4], [-1.9, 1.1, 13.72]),
               comps=[behaviour("OnEnableCollider", OnOff=[CHEST + "/BlueChestBody"])],
               children=[block_panel("BlockPanel")]),
        level2("CameraPushBox", BENCH, BENCH_CAMERA, [-0.75, 2.25, 12.5], look_at([-0.75, 2.25, 12.5], [-0.75, 1.15, 13.72]),
               comps=[behaviour("OnEnableCollider", OnOff=[PUSH_BOX + "/PushBoxBody"])]),
    ])


# ---- the desk: the laptop, the number box, the second push box ------------------------------------

DESK = FP + "/DeskCorner"
DESK_CAMERA = DESK + "/CameraDesk"
DESK_TOP = 0.8
LAPTOP = DESK + "/Laptop"
LAPTOP_CAMERA = DESK + "/CameraLaptop"
NUMBER_BOX = DESK + "/NumberBox"
NUMBER_CAMERA = DESK + "/CameraNumberBox"
PUSH4_BOX = DESK + "/Push4Box"
PUSH4_CAMERA = DESK + "/CameraPush4Box"
SMALL_BOX = 0.6  # the number box and the second push box are built in box space at this scale

# The black light shows three days ringed on the calendar, numbered 1 to 3: the digits of the number box.
NUMBER_ANSWER = [7, 3, 9]


def laptop():
    screen_z = 0.2
    screen = group("LaptopScreen", [
        part("LaptopLid", [0, 0.21, screen_z], [0.6, 0.4, 0.02], DARK, rot=[-12, 0, 0]),
        text_label("LaptopIdle", "INSERT DRIVE", [0, 0.2, screen_z - 0.03], 0.045, color(0.6, 0.9, 0.6), rot=[-12, 0, 0]),
        hidden(obj("LoadingPanel", pos=[0, 0.21, screen_z - 0.03], rot=[-12, 0, 0], children=[
            part("LoadingPanelBack", [0, 0, 0], [0.54, 0.34, 0.005], color(0.1, 0.12, 0.2)),
            text_label("LoadingPanelText", "LOADING", [0, 0.04, -0.005], 0.04, WHITE),
            part("LoadingBarFrame", [0, -0.06, -0.004], [0.42, 0.05, 0.004], GREY),
            part("LoadingBar", [-0.2, -0.06, -0.008], [0.02, 0.04, 0.004], GREEN),
        ])),
        hidden(obj("ElevatorView", pos=[0, 0.21, screen_z - 0.035], rot=[-12, 0, 0], children=[
            part("ElevatorViewBack", [0, 0, 0], [0.56, 0.36, 0.005], color(0.12, 0.25, 0.15)),
            text_label("ElevatorViewText", "ELEVATOR", [0, 0.07, -0.005], 0.045, WHITE),
            text_label("ElevatorViewFloor", "3F  OPEN", [0, -0.06, -0.005], 0.07, YELLOW),
        ])),
    ])
    return obj("Laptop", pos=[0.8, DESK_TOP, 13.7], comps=[
        box_collider(size=[0.64, 0.46, 0.5], center=[0, 0.2, 0.05]),
        behaviour("Laptop", loadingPanel=LAPTOP + "/LaptopScreen/LoadingPanel",
                  loadingBar=LAPTOP + "/LaptopScreen/LoadingPanel/LoadingBar",
                  elevatorView=LAPTOP + "/LaptopScreen/ElevatorView"),
        tap(call(LAPTOP_CAMERA, "SubCamera2.Zoom")),
    ], children=[
        part("LaptopBase", [0, 0.015, 0], [0.6, 0.03, 0.42], DARK),
        part("LaptopKeys", [0, 0.032, -0.04], [0.5, 0.005, 0.22], GREY),
        part("LaptopPort", [0.305, 0.015, -0.05], [0.01, 0.015, 0.05], BLACK),
        hidden(part("SetFlashDrive", [0.35, 0.015, -0.05], [0.08, 0.02, 0.04], color(0.95, 0.5, 0.1))),
        screen,
    ])


def number_box():
    """The number lock under the black light: three digit wheels on the front, the flash drive inside."""
    front_z = -1.038
    dials = []
    for i in range(len(NUMBER_ANSWER)):
        name = "NumberFDial%d" % (i + 1)
        path = NUMBER_BOX + "/" + name
        x = -0.28 + 0.28 * i
        dials.append(obj(name, pos=[x, 0.24, front_z - 0.04], comps=[
            box_collider(size=[0.24, 0.3, 0.08]),
            behaviour("BoxFormNDial1", subCamera=NUMBER_CAMERA, numberText=path + "/" + name + "Digit", Collider=path,
                      Panel=NUMBER_BOX),
            tap(call(None, "BoxFormNDial1.ChangeNumber")),
        ], children=[
            part(name + "Wheel", [0, 0, 0], [0.22, 0.28, 0.04], WHITE),
            text_label(name + "Digit", "0", [0, -0.06, -0.03], 0.22, INK),
        ]))
    lid = obj("NumberBoxLid", pos=[0, 0.516, -0.038],
              comps=[box_collider(size=[1.04, 0.03, 1.04], center=[0, 0, -0.5]), tap(call(NUMBER_BOX, "BoxFormNPanel1.Open"))],
              children=[part("NumberBoxLidPlate", [0, 0, -0.5], [1.04, 0.03, 1.04], color(0.25, 0.3, 0.45)),
                        text_label("NumberBoxLidMark", "UV", [0, 0.02, -0.5], 0.25, UV, rot=LYING_FACE_UP)])
    # The drive sits on a tray high in the box, where the front wall does not hide it.
    drive = obj("FlashDrive", pos=[0, 0.25, -0.55], comps=[box_collider(size=[0.5, 0.16, 0.4])], children=[
        part("FlashDriveBody", [0, 0, 0], [0.3, 0.08, 0.14], color(0.95, 0.5, 0.1)),
        part("FlashDrivePlug", [0.2, 0, 0], [0.1, 0.05, 0.1], METAL)])
    tray = part("NumberBoxTray", [0, 0.19, -0.55], [0.9, 0.02, 0.8], color(0.2, 0.22, 0.3))
    return obj("NumberBox", pos=[1.55, DESK_TOP, 14.1], scale=[SMALL_BOX] * 3, comps=[
        behaviour("BoxFormNPanel1", correctAnswer=NUMBER_ANSWER,
                  numberDials=[NUMBER_BOX + "/NumberFDial%d" % (i + 1) for i in range(len(NUMBER_ANSWER))],
                  subcamera=NUMBER_CAMERA, lidTransform=NUMBER_BOX + "/NumberBoxLid"),
    ], children=[iron_box_body("NumberBox", color(0.3, 0.35, 0.5), color(0.2, 0.22, 0.3)),
                 body_collider("NumberBoxBody", NUMBER_CAMERA, [1.06, 0.56, 1.16], [0, 0.28, -0.59])] + dials
               + [lid, tray, drive,
                  solved_lamp(NUMBER_BOX + "/NumberBoxLamp", [0, 0.45, front_z - 0.03], "C_NumberF", 0.08)])


def push4_button(k):
    """A latching button on the second push box's lid, in the lid's space (lid plate 1.0 x 0.8)."""
    col, row = k % 3, k // 3
    x, z = -0.3 + 0.3 * col, 0.17 - 0.34 * row
    name = "Push4Button%d" % (k + 1)
    path = PUSH4_BOX + "/Push4BoxLid/" + name
    return obj(name, pos=[x, 0.06, z], comps=[
        box_collider(size=[0.26, 0.22, 0.26]),
        behaviour("BoxFormPButton4", button=path, Collider=path, x=x, y=0.02, z=z, Ly=0.025, Panel=PUSH4_BOX,
                  subCamera=PUSH4_CAMERA, lit=path + "/" + name + "Lit"),
        tap(down=[call(None, "BoxFormPButton4.Down")], up=[call(None, "BoxFormPButton4.Up")]),
    ], children=[part(name + "Cap", [0, 0, 0], [0.22, 0.04, 0.22], YELLOW, shape="cylinder"),
                 lit_cap(name + "Lit", [0.23, 0.042, 0.23])])


TABLET_DIAL = 0.16      # a dial's diameter, in box space
TABLET_ARC = 0.1        # the radius of the turn arrow round it


def turn_arrow(name):
    """An arc over the top of a dial with its head at the right: the way a right (clockwise) turn goes.
    In the pointer's space x points to the viewer's left and y up, so angles grow clockwise."""
    pieces = []
    for k in range(7):
        a = math.radians(25 + 20 * k)
        pieces.append(("box", [TABLET_ARC * math.cos(a), TABLET_ARC * math.sin(a), 0], [0.036, 0.011, 0.004],
                       [0, 0, math.degrees(a) + 90]))
    head = math.radians(155)
    tip = [TABLET_ARC * math.cos(head), TABLET_ARC * math.sin(head)]
    tangent = math.degrees(head) + 90
    for side in (-1, 1):
        pieces.append(("box", [tip[0], tip[1], 0], [0.04, 0.012, 0.004], [0, 0, tangent + 180 + side * 35]))
    return obj(name, pos=[0, 0, 0.012], active=False, comps=[mesh(parts(*pieces), YELLOW)])


def tablet():
    """Stands leaning on the back of the second push box, its screen to the close-up; a tap switches it
    on, and its three pointers turn together six times over and over: clockwise (the right arrow),
    twice, then anticlockwise twice, then once each way. Each pointer is a flat needle on a dial facing
    the viewer, and an arrow round the dial shows the way while it turns."""
    unit = PUSH4_BOX + "/TabletUnit"
    switch = behaviour("SwitchObject", subCamera=PUSH4_CAMERA, A=unit + "/TabletOff", B=unit + "/TabletOn")
    pieces = []
    for i in range(3):
        # Each pointer turns about its own z axis, which points out of the screen towards the viewer;
        # its y axis points up the screen, where the needle rests.
        pieces.append(obj("TabletPointer%d" % i, pos=[-0.19 + 0.19 * i, 0.01, 0.01], rot=[-90, 180, 0], children=[
            part("TabletPointer%dDial" % i, [0, 0, 0.002], [TABLET_DIAL, 0.004, TABLET_DIAL], WHITE, rot=[90, 0, 0],
                 shape="cylinder"),
            part("TabletPointer%dTop" % i, [0, TABLET_DIAL / 2 - 0.012, 0.005], [0.012, 0.012, 0.002], DARK),
            obj("TabletPointer%dSpin" % i, children=[
                part("TabletPointer%dNeedle" % i, [0, 0.03, 0.008], [0.018, 0.076, 0.003], RED),
                part("TabletPointer%dHub" % i, [0, 0, 0.009], [0.022, 0.003, 0.022], BLACK, rot=[90, 0, 0],
                     shape="cylinder"),
            ]),
            turn_arrow("TabletPointer%dArc" % i),
        ]))
    return obj("TabletUnit", pos=[0.15, -0.26, -0.02], rot=[-45, 0, 0], comps=[switch], children=[
        part("TabletBody", [0, 0, 0], [0.62, 0.03, 0.44], BLACK),
        part("TabletStand", [0, -0.03, -0.2], [0.6, 0.05, 0.06], DARK),
        obj("TabletOff", pos=[0, 0.02, 0], comps=[box_collider(size=[0.6, 0.06, 0.42]),
                                                  tap(call(unit, "SwitchObject.AtoB"),
                                                      call("GameCanvas", "SoundOnly.Tablet"))],
            children=[part("TabletOffScreen", [0, 0, 0], [0.58, 0.01, 0.4], color(0.12, 0.12, 0.16)),
                      text_label("TabletOffLabel", "TAP", [0, 0.008, 0.03], 0.09, GREY, rot=LYING_FACE_UP)]),
        obj("TabletOn", pos=[0, 0.02, 0], active=False,
            comps=[behaviour("Tablet", obj=[unit + "/TabletOn/TabletPointer%d/TabletPointer%dSpin" % (i, i)
                                            for i in range(3)],
                             arc=[unit + "/TabletOn/TabletPointer%d/TabletPointer%dArc" % (i, i) for i in range(3)])],
            children=[part("TabletOnScreen", [0, 0, 0], [0.58, 0.01, 0.4], color(0.2, 0.45, 0.7))] + pieces),
    ])


def push4_box():
    """The second push box in its own space: body x -0.5..0.5, y -0.55..0, z -0.6..0.2; the lid lies on
    top and, once the buttons are right, is set down leaning behind the box."""
    body = group("Push4BoxPanels", [
        part("Push4BoxBottom", [0, -0.53, -0.2], [1.0, 0.04, 0.8], color(0.5, 0.45, 0.1)),
        part("Push4BoxFront", [0, -0.275, -0.58], [1.0, 0.55, 0.04], color(0.75, 0.65, 0.15)),
        part("Push4BoxRear", [0, -0.275, 0.18], [1.0, 0.55, 0.04], color(0.75, 0.65, 0.15)),
        part("Push4BoxLeft", [-0.48, -0.275, -0.2], [0.04, 0.55, 0.8], color(0.75, 0.65, 0.15)),
        part("Push4BoxRight", [0.48, -0.275, -0.2], [0.04, 0.55, 0.8], color(0.75, 0.65, 0.15)),
    ])
    body_tap = body_collider("Push4BoxBody", PUSH4_CAMERA, [1.04, 0.8, 0.84], [0, -0.18, -0.2])
    lid = obj("Push4BoxLid", pos=[0, 0.02, -0.2], comps=[
        box_collider(size=[1.02, 0.04, 0.82]), tap(call(PUSH4_BOX, "BoxFormPPanel4.Open"))],
        children=[part("Push4BoxLidPlate", [0, 0, 0], [1.02, 0.04, 0.82], color(0.85, 0.75, 0.2))]
        + [push4_button(k) for k in range(6)])
    battery = obj("Battery1", pos=[-0.32, -0.46, 0.0], comps=[box_collider(size=[0.34, 0.2, 0.3])], children=[
        part("Battery1Body", [0, 0, 0], [0.1, 0.12, 0.1], BATTERY, rot=[0, 0, 90], shape="cylinder"),
        part("Battery1Cap", [0.13, 0, 0], [0.04, 0.06, 0.06], METAL, rot=[0, 0, 90], shape="cylinder")])
    return obj("Push4Box", pos=[2.25, DESK_TOP + 0.55 * SMALL_BOX, 13.85], scale=[SMALL_BOX] * 3, comps=[
        behaviour("BoxFormPPanel4", correctAnswer=PUSH4_ANSWER,
                  pushButtons=[PUSH4_BOX + "/Push4BoxLid/Push4Button%d" % (k + 1) for k in range(6)],
                  subcamera=PUSH4_CAMERA, lidTransform=PUSH4_BOX + "/Push4BoxLid"),
        # A tap on the lid before the buttons are right lifts it a little: it is locked.
        behaviour("ButtonDown", button=PUSH4_BOX + "/Push4BoxLid", x=0, y=0.06, z=-0.2),
    ], children=[body, body_tap, lid, battery, tablet()])


def desk_corner():
    legs = [part("DeskLeg%d" % i, [x, DESK_TOP / 2, z], [0.08, DESK_TOP, 0.08], WOOD)
            for i, (x, z) in enumerate([(0.2, 13.3), (2.75, 13.3), (0.2, 14.2), (2.75, 14.2)])]
    desk_cam = [1.5, 1.55, 9.85]
    return group("DeskCorner", [
        part("DeskTop", [1.475, DESK_TOP - 0.02, 13.75], [2.7, 0.04, 1.1], color(0.45, 0.3, 0.18)),
        group("DeskLegs", legs),
        laptop(), number_box(), push4_box(),
        room_spot("DeskZoom", DESK_CAMERA, [1.04, 1.14, NORTH_SPOTS], [1.8, 1.15, 0.05]),
        level1("CameraDesk", DESK, desk_cam, look_at(desk_cam, [1.5, 1.2, 13.7]),
               comps=[behaviour("OnEnableCollider", OnOff=[DESK + "/DeskZoom"])]),
        level2("CameraLaptop", DESK, DESK_CAMERA, [0.8, 1.55, 12.75], look_at([0.8, 1.55, 12.75], [0.8, 0.98, 13.75])),
        level2("CameraNumberBox", DESK, DESK_CAMERA, [1.55, 1.6, 12.75], look_at([1.55, 1.6, 12.75], [1.55, 1.0, 13.75]),
               comps=[behaviour("OnEnableCollider", OnOff=[NUMBER_BOX + "/NumberBoxBody"])]),
        level2("CameraPush4Box", DESK, DESK_CAMERA, [2.25, 1.85, 12.95], look_at([2.25, 1.85, 12.95], [2.25, 1.0, 13.75]),
               comps=[behaviour("OnEnableCollider", OnOff=[PUSH4_BOX + "/Push4BoxBody"])]),
    ])


# ---- the east wall: the big clock and the tied calendar ---------------------------------------------

CLOCK = FP + "/BigClockCorner"
CLOCK_CAMERA = CLOCK + "/CameraBigClock"
CLOCK_UNIT = CLOCK + "/BigClock"
CLOCK_CENTRE = [4.05, 2.2, 8.3]
# A clock on the east wall: in this space the hands of the dial locks turn clockwise as a viewer looking
# east sees them (a hand at local Euler (90, 0, 30 h) points at h o'clock), and local -z points down.
EAST_WALL_DIAL = [-90, 270, 0]

# The small dials, as the poster shows them: name, rim colour, where on the face (towards the viewer's
# right, up), and the hour they must show.
SMALL_DIALS = [
    ("ClockDialRed", DIAL_RED, (-0.24, 0.15), 9),
    ("ClockDialGreen", DIAL_GREEN, (0.24, 0.15), 5),
    ("ClockDialBlue", DIAL_BLUE, (0, -0.26), 11),
]
DIAL_START = 1
HAND_DROP = 0.28  # the long hand falls 2.68 in its pivot's space: 0.75 here, onto the shelf


def east_point(right, up, out=0.0):
    """A point of the east wall's clock face: `right` and `up` as the viewer looking east sees them."""
    return [CLOCK_CENTRE[0] - 0.05 - out, CLOCK_CENTRE[1] + up, CLOCK_CENTRE[2] - right]


def small_dial(name, rim, where, answer):
    path = CLOCK_UNIT + "/" + name
    hand = path + "/" + name + "Pivot/" + name + "Hand"
    pos = east_point(where[0], where[1], 0.02)
    return obj(name, pos=pos, comps=[
        box_collider(size=[0.06, 0.3, 0.3]),
        behaviour("RotationDial", subCamera=CLOCK_CAMERA, rot=DIAL_START, rotObject=hand, boxCollider=path,
                  panel=CLOCK_UNIT, ans=answer),
        tap(call(None, "RotationDial.Rot")),
    ], children=[
        part(name + "Rim", [0.01, 0, 0], [0.28, 0.01, 0.28], rim, rot=[0, 0, 90], shape="cylinder"),
        part(name + "Face", [0, 0, 0], [0.23, 0.012, 0.23], WHITE, rot=[0, 0, 90], shape="cylinder"),
        obj(name + "Pivot", pos=[-0.015, 0, 0], rot=EAST_WALL_DIAL, children=[
            obj(name + "Hand", rot=[90, 0, 30 * DIAL_START], children=[
                part(name + "HandBar", [0, 0.045, 0], [0.025, 0.09, 0.01], INK)])]),
    ])


def big_clock():
    face = [part("BigClockFace", [CLOCK_CENTRE[0], CLOCK_CENTRE[1], CLOCK_CENTRE[2]], [1.1, 0.04, 1.1], PAPER,
                 rot=[0, 0, 90], shape="cylinder"),
            part("BigClockRim", [CLOCK_CENTRE[0] + 0.02, CLOCK_CENTRE[1], CLOCK_CENTRE[2]], [1.2, 0.04, 1.2], WOOD,
                 rot=[0, 0, 90], shape="cylinder")]
    marks = [text_label("BigClockMark%d" % h, str(h), east_point(0.45 * math.sin(math.radians(30 * h)),
                                                                 0.45 * math.cos(math.radians(30 * h)) - 0.03, 0.01),
                        0.08, INK, rot=FACING_EAST_VIEWER) for h in (12, 3, 6, 9)]
    # In the pivot's space the hand falls 2.68 down: scaled to land on the shelf under the clock.
    long_hand = obj("ClockLongHand", rot=[90, 0, 0], children=[
        part("ClockLongHandBar", [0, 0.9, 0.3], [0.2, 1.8, 0.07], BLACK)])
    pivot = obj("BigClockPivot", pos=east_point(0, 0, 0.03), rot=EAST_WALL_DIAL, scale=[HAND_DROP] * 3,
                children=[long_hand])
    dials = [small_dial(*d) for d in SMALL_DIALS]
    return obj("BigClock", comps=[
        behaviour("RotationPanel", correctAnswer=[d[3] for d in SMALL_DIALS],
                  rotationDials=[CLOCK_UNIT + "/" + d[0] for d in SMALL_DIALS], subCamera=[CLOCK_CAMERA],
                  choushin=CLOCK_UNIT + "/BigClockPivot/ClockLongHand", item=CLOCK + "/Choushin",
                  blockPanel=CLOCK_CAMERA + "/ClockBlockPanel"),
    ], children=face + marks + [pivot] + dials)


def clock_corner():
    cam = [1.85, 1.96, 8.3]
    return group("BigClockCorner", [
        big_clock(),
        part("ClockShelf", [4.0, 1.4, 8.3], [0.4, 0.04, 0.9], WOOD),
        # The long hand once it has fallen onto the shelf under the clock.
        hidden(obj("Choushin", pos=[3.95, 1.44, 8.3], comps=[box_collider(size=[0.34, 0.16, 0.8])], children=[
            part("ChoushinBar", [0, -0.01, 0], [0.05, 0.02, 0.5], BLACK)])),
        room_spot("BigClockZoom", CLOCK_CAMERA, [2.05, 2.075, 8.575], [0.05, 1.25, 0.95]),
        level1("CameraBigClock", CLOCK, cam, [0, LOOK_EAST, 0], children=[block_panel("ClockBlockPanel")],
               spot=CLOCK + "/BigClockZoom"),
    ])


CALENDAR = FP + "/CalendarCorner"
CALENDAR_CAMERA = CALENDAR + "/CameraCalendar"
CALENDAR_Z = 10.6
MONTH = "JUNE"
DAYS = 30
FIRST_WEEKDAY = 2  # the 1st falls in the third column


CAL = 1.25  # the month page's scale: its days read at 24 pixels and more in the lamp corner's close-up


def calendar_page(prefix, rot_face, outward):
    """A month page in a wall's plane; `outward(right, up, out)` places a point as the viewer sees it."""
    pieces = [part(prefix + "Page", outward(0, 0, 0), [CAL * 0.5, CAL * 0.66, 0.01], PAPER, rot=rot_face[1]),
              text_label(prefix + "Month", MONTH, outward(0, CAL * 0.22, 0.02), CAL * 0.07, RED, rot=rot_face[0])]
    for day in range(1, DAYS + 1):
        right, up = day_spot(day)
        pieces.append(text_label(prefix + "Day%d" % day, str(day), outward(right, up - CAL * 0.015, 0.02),
                                 CAL * 0.04, INK, rot=rot_face[0]))
    return pieces


def day_spot(day):
    cell = FIRST_WEEKDAY + day - 1
    return CAL * (-0.195 + 0.065 * (cell % 7)), CAL * (0.12 - 0.075 * (cell // 7))


def tied_calendar():
    centre = [4.14, 1.86, CALENDAR_Z]

    def east(right, up, out):
        return [centre[0] - out - 0.01, centre[1] + up, centre[2] - right]

    page = calendar_page("TiedCalendar", (FACING_EAST_VIEWER, [0, 90, 0]), east)
    rel = [[p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]] for p in (o["position"] for o in page)]
    for o, r in zip(page, rel):
        o["position"] = r
    return obj("Calendar", pos=centre, comps=[box_collider(size=[0.06, CAL * 0.7, CAL * 0.54])], children=page + [
        part("CalendarString", [0, CAL * 0.33 + 0.1, 0], [0.01, 0.2, 0.01], color(0.9, 0.9, 0.85)),
    ])


def calendar_corner():
    cam = [2.67, 1.36, CALENDAR_Z]
    note = [4.16, 1.31, CALENDAR_Z]
    return group("CalendarCorner", [
        part("CalendarNail", [4.15, 2.47, CALENDAR_Z], [0.04, 0.04, 0.04], METAL, shape="sphere"),
        tied_calendar(),
        part("PrimeNote", note, [0.01, 0.26, 0.66], color(1.0, 0.95, 0.5)),
        text_label("PrimeNoteLine1", "The box opens", [note[0] - 0.01, note[1] + 0.035, note[2]], 0.065, INK,
                   rot=FACING_EAST_VIEWER),
        text_label("PrimeNoteLine2", "for PRIMES only", [note[0] - 0.01, note[1] - 0.085, note[2]], 0.065, RED,
                   rot=FACING_EAST_VIEWER),
        room_spot("CalendarZoom", CALENDAR_CAMERA, [2.05, 1.7, 10.03], [0.05, 1.0, 0.85]),
        level1("CameraCalendar", CALENDAR, cam, [0, LOOK_EAST, 0], spot=CALENDAR + "/CalendarZoom"),
    ])


# ---- the west wall: the empty clock, the lamp corner, the planter, the poster ------------------------

O2 = FP + "/O2ClockCorner"
O2_CAMERA = O2 + "/CameraO2Clock"
O2_UNIT = O2 + "/O2ClockUnit"
O2_POS = [-4.1, 2.25, 7.85]
FACING_ROOM_FROM_WEST = [0, 270, 0]  # local z into the west wall, local -z towards the room


def o2_clock_face(prefix):
    return [
        part(prefix + "Rim", [0, 0, 0.03], [1.0, 0.04, 1.0], color(0.35, 0.25, 0.15), rot=[90, 0, 0], shape="cylinder"),
        part(prefix + "Face", [0, 0, 0], [0.9, 0.04, 0.9], PAPER, rot=[90, 0, 0], shape="cylinder"),
    ] + [text_label(prefix + "Mark%d" % h, str(h), [0.36 * math.sin(math.radians(30 * h)),
                                                    0.36 * math.cos(math.radians(30 * h)) - 0.025, -0.07], 0.07, INK)
         for h in (12, 3, 6, 9)]


def o2_clock():
    """The clock without its long hand. The hand goes on with a tap; then its arrows appear under it."""
    arrows = [
        obj("O2LeftArrow", pos=[-0.32, -0.72, -0.02], comps=[box_collider(size=[0.34, 0.3, 0.06]),
                                                             tap(call(O2_UNIT, "Order2.Left"))],
            children=[part("O2LeftArrowShape", [0, 0, 0], [0.24, 0.16, 0.02], DIAL_BLUE),
                      text_label("O2LeftArrowLabel", "<", [0, -0.05, -0.02], 0.16, WHITE)]),
        obj("O2RightArrow", pos=[0.32, -0.72, -0.02], comps=[box_collider(size=[0.34, 0.3, 0.06]),
                                                             tap(call(O2_UNIT, "Order2.Right"))],
            children=[part("O2RightArrowShape", [0, 0, 0], [0.24, 0.16, 0.02], DIAL_RED),
                      text_label("O2RightArrowLabel", ">", [0, -0.05, -0.02], 0.16, WHITE)]),
    ]
    hands = obj("O2ClockHands", pos=[0, 0, -0.05], children=[
        # Its tip stops short of the "12".
        part("O2LongHand", [0, 0.135, 0], [0.04, 0.27, 0.01], BLACK)])
    return obj("O2Clock", comps=[box_collider(size=[0.96, 0.96, 0.1])], children=o2_clock_face("O2Clock") + [
        part("O2HourHand", [0.06, 0.06, -0.04], [0.05, 0.2, 0.01], BLACK, rot=[0, 0, -45]),
        part("O2ClockPin", [0, 0, -0.06], [0.05, 0.02, 0.05], BRASS, rot=[90, 0, 0], shape="cylinder"),
        hidden(group("SetChoushin", [hands] + arrows)),
    ])


def o2_clock_open():
    """The same clock once the arrows have turned it right: the face stands open on the battery."""
    face = obj("O2Clock1Door", pos=[-0.48, 0, -0.05], rot=[0, 100, 0], children=[
        obj("O2Clock1DoorFace", pos=[0.48, 0, 0], children=o2_clock_face("O2Clock1Door") + [
            part("O2Clock1LongHand", [0, 0.17, -0.05], [0.04, 0.34, 0.01], BLACK)])])
    battery = obj("Battery2", pos=[0, -0.05, 0.02], comps=[box_collider(size=[0.4, 0.3, 0.12])], children=[
        part("Battery2Body", [0, 0, 0], [0.12, 0.13, 0.12], BATTERY, rot=[0, 0, 90], shape="cylinder"),
        part("Battery2Cap", [0.15, 0, 0], [0.05, 0.06, 0.06], METAL, rot=[0, 0, 90], shape="cylinder")])
    return obj("O2Clock1", active=False, children=[
        part("O2Clock1Hollow", [0, 0, 0.05], [0.86, 0.86, 0.04], color(0.2, 0.15, 0.1)),
        face, battery])


def o2_corner():
    cam = [-2.1, 1.84, 7.85]
    unit = obj("O2ClockUnit", pos=O2_POS, rot=FACING_ROOM_FROM_WEST, comps=[
        behaviour("Order2", subCamera=O2_CAMERA, rotObject=O2_UNIT + "/O2Clock/SetChoushin/O2ClockHands",
                  rightArrow=O2_UNIT + "/O2Clock/SetChoushin/O2RightArrow",
                  leftArrow=O2_UNIT + "/O2Clock/SetChoushin/O2LeftArrow"),
        behaviour("SwitchObject", subCamera=O2_CAMERA, A=O2_UNIT + "/O2Clock", B=O2_UNIT + "/O2Clock1"),
    ], children=[o2_clock(), o2_clock_open()])
    return group("O2ClockCorner", [
        unit,
        room_spot("O2ClockZoom", O2_CAMERA, [-2.05, 1.97, 8.2], [0.05, 1.2, 0.8]),
        level1("CameraO2Clock", O2, cam, [0, LOOK_WEST, 0], spot=O2 + "/O2ClockZoom"),
    ])


LAMP = FP + "/LampCorner"
LAMP_WALL_CAMERA = LAMP + "/CameraLampWall"
LAMP_CAMERA = LAMP + "/CameraLampCorner"
HOOK = LAMP + "/SetCalendar"
HOOK_POS = [-4.12, 1.85, 9.0]
LAMP_DEVICE = LAMP + "/BlackLightDevice"
LAMP_POS = [-3.95, 0.97, 9.38]
LAMP_DEEP_CAMERA = HOOK + "/Camera"


def west(centre):
    def at(right, up, out):
        return [centre[0] + out + 0.01, centre[1] + up, centre[2] + right]
    return at


def placed_calendar():
    """The calendar as it hangs on the hook, in the hook's space."""
    page = calendar_page("PlacedCalendar", (FACING_WEST_VIEWER, [0, 90, 0]), west([0, 0, 0]))
    return [hidden(o) for o in page]


def bl_circle():
    """What the black light shows on the placed calendar: three days ringed and numbered in order."""
    at = west(HOOK_POS)
    marks = []
    for order, day in enumerate(NUMBER_ANSWER, start=1):
        right, up = day_spot(day)
        # A violet disc behind the day's number (between the page and the print).
        marks.append(part("BLCircleRing%d" % order, at(right, up, 0.011), [CAL * 0.058, 0.004, CAL * 0.058], UV,
                          rot=[0, 0, 90], shape="cylinder"))
        # The order, in deep violet on the white page beside the ring: strong against the paper.
        marks.append(text_label("BLCircleOrder%d" % order, str(order), at(right + 0.05, up + 0.02, 0.02), 0.052,
                                UV_INK, rot=FACING_WEST_VIEWER))
    return hidden(group("BLCircle", marks))


def black_light_device():
    """The lamp: its battery case and switch are seen one level deeper; the glow shows once it is switched
    on with both batteries in."""
    device = LAMP_DEVICE
    switch = behaviour("SwitchObject", subCamera=LAMP_DEEP_CAMERA, A=device + "/LampSwitch/SwitchOff",
                       B=device + "/LampSwitch/SwitchOn")
    return obj("BlackLightDevice", pos=LAMP_POS, children=[
        part("LampBase", [0, 0.03, 0], [0.3, 0.06, 0.3], DARK, shape="cylinder"),
        part("LampArm", [0, 0.3, 0], [0.04, 0.5, 0.04], METAL),
        # The lamp head opens the lamp corner from the wall's close-up, and the lamp's own close-up (one
        # level deeper) from the lamp corner: the deeper zoom is tried first, so one tap opens one level.
        obj("LampHead", pos=[-0.05, 0.58, -0.1], comps=[
            box_collider(size=[0.3, 0.5, 0.3], center=[0.05, -0.15, 0.05]),
            tap(call(LAMP_DEEP_CAMERA, "SubCamera3.Zoom"), call(LAMP_CAMERA, "SubCamera2.Zoom")),
        ], children=[part("LampHeadShade", [0, 0, 0], [0.22, 0.12, 0.16], color(0.3, 0.2, 0.45))]),
        # From the wall's close-up the base looks closer as the head does. It takes taps there only: the
        # lamp corner shows it under the buttons at the bottom of the screen (the head, clear of them,
        # takes the tap), and in the lamp's own close-up the battery case and the switch on it do.
        obj("LampBaseTap", pos=[0, 0.08, 0], comps=[
            box_collider(size=[0.34, 0.17, 0.36], enabled=False),
            tap(call(LAMP_DEEP_CAMERA, "SubCamera3.Zoom"), call(LAMP_CAMERA, "SubCamera2.Zoom"))]),
        # The glow: the bulb lit violet and a faint beam up towards the hook.
        hidden(group("BlackLight", [
            part("BlackLightBulb", [-0.06, 0.53, -0.12], [0.09, 0.09, 0.09], UV, shape="sphere"),
            # Short, so that it never lies over the calendar's days.
            part("BlackLightBeam", [-0.08, 0.62, -0.17], [0.05, 0.07, 0.05], UV_GLOW, rot=[-42, 0, 0], shape="cylinder"),
        ])),
        # Seen in the lamp's own close-up, where the bulb is out of view: a violet pilot light that glows
        # once the black light is on.
        obj("BlackLightPilot", pos=[0.12, 0.2, 0.0], comps=[
            mesh("sphere", DARK), behaviour("SolvedLamp", flag="C_BlackLightOn", lit=LAMP_DEVICE + "/BlackLightPilot/BlackLightPilotLit")],
            scale=[0.05, 0.05, 0.05], children=[obj("BlackLightPilotLit", active=False, children=[
                obj("BlackLightPilotBulb", scale=[1.1, 1.1, 1.1], comps=[mesh("sphere", UV)]),
                obj("BlackLightPilotGlow", scale=[2.4, 2.4, 2.4], comps=[mesh("sphere", UV_GLOW)])])]),
        obj("BatteryCase", pos=[0.04, 0.09, 0.0], comps=[box_collider(size=[0.2, 0.12, 0.24])], children=[
            part("BatteryCaseLid", [0, 0, 0], [0.18, 0.06, 0.22], color(0.78, 0.78, 0.72)),
            text_label("BatteryCaseMark", "+ -", [0, 0.032, 0.03], 0.05, INK, rot=[90, 270, 0]),
            hidden(part("SetBattery1", [0.0, 0.04, -0.05], [0.06, 0.08, 0.06], BATTERY,
                        rot=[0, 0, 90], shape="cylinder")),
            hidden(part("SetBattery2", [0.0, 0.04, 0.05], [0.06, 0.08, 0.06], BATTERY,
                        rot=[0, 0, 90], shape="cylinder")),
        ]),
        obj("LampSwitch", pos=[0.12, 0.12, 0.11], children=[
            obj("SwitchOff", comps=[box_collider(size=[0.12, 0.1, 0.12]), switch], children=[
                part("SwitchOffKnob", [0, 0, 0], [0.05, 0.06, 0.08], RED, rot=[0, 0, 30])]),
            obj("SwitchOn", active=False, children=[
                part("SwitchOnKnob", [0, 0, 0], [0.05, 0.06, 0.08], GREEN, rot=[0, 0, -30])]),
        ]),
    ])


def lamp_corner():
    wall_cam = [-2.1, 1.4, 9.2]
    # A little high and back, so that the hung calendar's month shows whole under the banner and the lamp's
    # head stays clear of the buttons.
    cam = [-2.9, 1.69, 9.12]
    deep = [-3.3, 1.4, 9.38]
    deep_target = [LAMP_POS[0] + 0.06, LAMP_POS[1] + 0.08, LAMP_POS[2]]
    # From the wall's close-up the hook opens the lamp corner; there it takes the calendar and, once it
    # hangs there, looks at the lamp.
    # The hook's collider covers the drawn hook as well as the page that hangs from it.
    hook = obj("SetCalendar", pos=HOOK_POS, comps=[box_collider(size=[0.08, 0.84, 0.56], center=[0, 0.08, 0]),
                                                   tap(call(LAMP_CAMERA, "SubCamera2.Zoom"))],
               children=placed_calendar() + [
                   obj("Camera", pos=[deep[0] - HOOK_POS[0], deep[1] - HOOK_POS[1], deep[2] - HOOK_POS[2]],
                       rot=aim(deep, deep_target, 10),
                       comps=[camera(60.0, TAP_LAYERS, depth=CLOSE_UP_DEPTH),
                              behaviour("SubCamera3", subcamera2=LAMP_CAMERA, subcamera3Ray=LAMP_DEEP_CAMERA)]),
               ])
    return group("LampCorner", [
        part("LampShelf", [-3.98, 0.95, 9.2], [0.45, 0.04, 0.8], WOOD),
        part("CalendarHook", [-4.15, 2.25, 9.0], [0.06, 0.03, 0.03], METAL),
        hook, bl_circle(), black_light_device(),
        room_spot("LampWallZoom", LAMP_WALL_CAMERA, [-2.05, 1.725, 9.025], [0.05, 1.15, 0.85]),
        level1("CameraLampWall", LAMP, wall_cam, [0, LOOK_WEST, 0],
               comps=[behaviour("OnEnableCollider", OnOn=[LAMP_DEVICE + "/LampBaseTap"],
                                OnOff=[LAMP + "/LampWallZoom"])]),
        level2("CameraLampCorner", LAMP, LAMP_WALL_CAMERA, cam, [0, LOOK_WEST, 0]),
    ])


PLANTER = FP + "/PlanterCorner"
PLANTER_CAMERA = PLANTER + "/CameraPlanter"
BUCKET_CAMERA = PLANTER + "/CameraBucket"


def planter_corner():
    cam = [-2.3, 1.6, 10.25]
    bucket_cam = [-2.95, 1.25, 9.85]
    # The soil takes the trowel; the hole and the key in it show once it is dug.
    soil = obj("Soil", pos=[-3.85, 0.47, 10.3], comps=[box_collider(size=[0.5, 0.14, 0.9])], children=[
        hidden(part("SoilHole", [0, 0.03, 0], [0.3, 0.01, 0.3], SOIL_DARK, shape="cylinder")),
        hidden(obj("BlueKey", pos=[0.08, 0.1, 0], comps=[box_collider(size=[0.3, 0.12, 0.26])], children=[
            part("BlueKeyBow", [-0.06, 0, 0], [0.09, 0.02, 0.09], BLUE_KEY, shape="cylinder"),
            part("BlueKeyBlade", [0.05, 0, 0], [0.14, 0.02, 0.03], BLUE_KEY)])),
    ])
    soil_look = part("SoilLayer", [-3.85, 0.46, 10.3], [0.5, 0.04, 0.9], SOIL)
    bucket = obj("Bucket", pos=[-3.4, 0, 9.82], comps=[box_collider(size=[0.36, 0.4, 0.36], center=[0, 0.2, 0]),
                                                       tap(call(BUCKET_CAMERA, "SubCamera2.Zoom"))], children=[
        part("BucketBody", [0, 0.18, 0], [0.34, 0.18, 0.34], color(0.3, 0.5, 0.75), shape="cylinder"),
        obj("Trowel", pos=[0, 0.42, 0], comps=[box_collider(size=[0.2, 0.22, 0.2])], children=[
            part("TrowelHandle", [0, 0.04, 0], [0.04, 0.16, 0.04], WOOD),
            part("TrowelBlade", [0, -0.06, 0], [0.12, 0.1, 0.02], METAL)]),
    ])
    return group("PlanterCorner", [
        part("PlanterBox", [-3.85, 0.22, 10.3], [0.6, 0.44, 1.0], WOOD),
        soil_look, soil, bucket,
        room_spot("PlanterZoom", PLANTER_CAMERA, [-2.05, 0.7, 9.8], [0.05, 0.9, 1.0]),
        level1("CameraPlanter", PLANTER, cam, aim(cam, [-3.65, 0.35, 10.15], 10), spot=PLANTER + "/PlanterZoom"),
        level2("CameraBucket", PLANTER, PLANTER_CAMERA, bucket_cam, aim(bucket_cam, [-3.4, 0.32, 9.82], 10)),
    ])


POSTER = FP + "/PosterCorner"
POSTER_CAMERA = POSTER + "/CameraPoster"
POSTER_POS = [-4.17, 2.35, 10.3]


def poster_corner():
    at = west(POSTER_POS)
    pieces = [part("ClockPosterBoard", at(0, 0, 0), [0.01, 0.75, 1.05], PAPER),
              text_label("ClockPosterTitle", "OUR HOURS", at(0, 0.26, 0.01), 0.07, INK, rot=FACING_WEST_VIEWER)]
    for i, (name, rim, _, hour) in enumerate(SMALL_DIALS):
        right = -0.33 + 0.33 * i
        centre = at(right, -0.05, 0.01)
        pieces.append(part("Poster" + name + "Rim", centre, [0.26, 0.01, 0.26], rim, rot=[0, 0, 90], shape="cylinder"))
        pieces.append(part("Poster" + name + "Face", at(right, -0.05, 0.016), [0.21, 0.01, 0.21], WHITE, rot=[0, 0, 90],
                           shape="cylinder"))
        # Looking west, the viewer's right is +z: a hand at h o'clock turns 30 h degrees from up towards +z.
        pieces.append(obj("Poster" + name + "Hand", pos=at(right, -0.05, 0.024), rot=[30 * hour, 0, 0], children=[
            part("Poster" + name + "HandBar", [0, 0.045, 0], [0.01, 0.09, 0.02], INK)]))
    cam = [-2.47, 2.15, 10.3]
    return group("PosterCorner", pieces + [
        room_spot("PosterZoom", POSTER_CAMERA, [-2.05, 1.925, 9.875], [0.05, 1.55, 0.85]),
        level1("CameraPoster", POSTER, cam, [0, LOOK_WEST, 0], spot=POSTER + "/PosterZoom"),
    ])


# ---- the segment's interface -------------------------------------------------------------------------

def tap_slabs():
    """The room's floor and ceiling as tap blockers: the rooms above and below see through their own
    floors and ceilings, and without these a tap there could reach this room's zoom spots (and a tap here
    theirs)."""
    x, z0, z1 = 4.2, 3.6, 14.3
    size = [2 * x, 0.1, z1 - z0]
    mid = (z0 + z1) / 2
    return group("Floor2TapSlabs", [
        obj("Floor2TapFloor", pos=[0, -0.25, mid], comps=[box_collider(size=size)]),
        obj("Floor2TapCeiling", pos=[0, 4.55, mid], comps=[box_collider(size=size)]),
    ])


def objects(floor):
    if floor != FLOOR:
        return []
    return [bench_corner(), desk_corner(), clock_corner(), calendar_corner(), o2_corner(), lamp_corner(),
            planter_corner(), poster_corner(), tap_slabs()]


def inventory_fields():
    """The inventory controller's room-restore fields that name this segment's objects."""
    return {
        "Trowel": PLANTER + "/Bucket/Trowel",
        "SoilHole": PLANTER + "/Soil/SoilHole",
        "BlueKey": PLANTER + "/Soil/BlueKey",
        # The restore turns the lock's moving body and switches off the padlock's collider (its parent).
        "BLock": CHEST + "/BLock/Lock",
        "Pencil": CHEST + "/Pencil",
        "Scissors": PUSH_BOX + "/Scissors",
        "Battery1": PUSH4_BOX + "/Battery1",
        "Battery2": O2_UNIT + "/O2Clock1/Battery2",
        "Choushin": CLOCK + "/Choushin",
        "SetChoushin": O2_UNIT + "/O2Clock/SetChoushin",
        "O2Clock": O2_UNIT + "/O2Clock",
        "O2Clock1": O2_UNIT + "/O2Clock1",
        "Calendar": CALENDAR + "/Calendar",
        "SetBattery1": LAMP_DEVICE + "/BatteryCase/SetBattery1",
        "SetBattery2": LAMP_DEVICE + "/BatteryCase/SetBattery2",
        "SwitchOff": LAMP_DEVICE + "/LampSwitch/SwitchOff",
        "SwitchOn": LAMP_DEVICE + "/LampSwitch/SwitchOn",
        "BlackLight": LAMP_DEVICE + "/BlackLight",
        "SetCalendar": HOOK,
        "FlashDrive": NUMBER_BOX + "/FlashDrive",
        "SetFlashDrive": LAPTOP + "/SetFlashDrive",
        "ElevatorView": LAPTOP + "/LaptopScreen/ElevatorView",
    }


def references():
    return {"ItemListCameraController": inventory_fields(), "AwakeScript": {"bLCircle": LAMP + "/BLCircle"}}
