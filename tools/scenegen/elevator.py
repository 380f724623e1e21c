"""The elevator: the car that rides between the floors with the room view camera inside it, its doors,
the floor indicator, the button panel with the five floor buttons and the melody button, and the first
two steps of the game inside the car: the key card on the shelf and the card reader beside the buttons.

Car space: the car's middle is (0, 2, 0); its doors are on the north (+Z) side. Inside the car:
  north wall (z = 3.2): the doorway with the sliding doors; the floor indicator to the right of it.
  east wall (x = 3.2), seen from "centerE": the control panel `CarPanel` -- the floor buttons (zoom
      "ElevatorButtons"), the card reader (zoom "CardReaderBox") and whatever a segment adds next to
      them with `car_panel()` (the 25-button board "Push25" must be there: the card reader row looks
      it up as the card reader's sibling).
  south wall (z = -3.2), seen from "centerS": the shelf with the key card (zoom "CarShelf").
  west wall (x = -3.2), seen from "centerW": the notice board (zoom "CarNoticeBoard"): a notice over a
      hatch, a tin behind it, a note in the tin; each cover comes off with a tap ("BlockS1" to
      "BlockS3", the tin's lid "6Lid"), and the note says where the car's tune is played. Room for the
      segments (`car_objects()`) beside it.
"""

import math

import building
from scene import *

H = building.CAR_HALF
EAST = H - 0.05   # the face of things hung on the east wall
SOUTH = -H + 0.05
FACING_WEST = [0, 90, 0]    # a plate or label on the east wall, read from inside the car
LOOK_EAST = [0, 90, 0]      # a close-up camera looking at the east wall
LOOK_DOWN_SOUTH = [30, 180, 0]
WEST = -H + 0.05
FACING_EAST = [0, 270, 0]  # a plate or label on the west wall
LOOK_WEST = [0, 270, 0]
NOTICE = "Elevator/ElevatorCar/CarNotice"
TIN_X = -4.8  # the tin's middle, behind the car's west wall  # a close-up camera looking down at something by the south wall

PANEL = "Elevator/ElevatorCar/CarPanel"
BUTTONS = PANEL + "/ElevatorButtons"
FLOOR_BUTTON_Y0 = 1.25  # floor 1's button; each floor 0.3 higher
FLOOR_BUTTON_STEP = 0.3
BUTTONS_Z = -1.9  # the middle of the button panel
BUTTON_Z = BUTTONS_Z - 0.22  # the floor buttons' column, on the right as seen from the car
MELODY_Z = BUTTONS_Z + 0.27  # the melody button's, on the left
# The close-up keeps everything between the bar and turn buttons below and the menu button above.
BUTTONS_CAMERA = [EAST - 2.6, 1.72, BUTTONS_Z]
READER_Z = 2.2
LIT = color(1.0, 0.85, 0.35)
LIT_GREEN = color(0.3, 1.0, 0.4)


def close_up(path, pos, rot, fov=60.0, comps=(), children=()):
    """A first-level close-up camera at `path`: inactive until its zoom opens it; its
    SubCameraController turns taps inside it into the game's actions."""
    return obj(path.split("/")[-1], pos=pos, rot=rot, active=False, comps=[
        camera(fov, TAP_LAYERS, depth=1),
        behaviour("SubCameraController", subcamera=path, subcameraRay=path),
    ] + list(comps), children=children)


def zoom_target(name, pos, size, col, closeup_path, rot=None, children=(), shape="box"):
    """Something in the room view that opens its close-up when tapped."""
    return obj(name, pos=pos, rot=rot, scale=size, comps=[
        mesh(shape, col), box_collider(),
        behaviour("ZoomCameraObj", subcamera=closeup_path),
        tap(call(None, "ZoomCameraObj.Zoom")),
    ], children=children)


def label(name, value, pos, size=0.12, col=BLACK, rot=None, layer=None):
    return obj(name, pos=pos, rot=rot, layer=layer, comps=[label3d(value, size, col)])


# ---- the doors and the indicator ----------------------------------------------------------------------

def doors():
    """The car doors start closed (entries 2 and 3 of the door table); the key card opens them."""
    return group("CarDoors", [building.door_panel("doorL", -1.01, 0), building.door_panel("doorR", 1.01, 0)],
                 pos=[0, 0, H + 0.15])


def indicator():
    """The floor the car stands at, to the right of the doorway; dark until the card is in the reader."""
    return obj("IndicatorPlate", pos=[2.6, 3.0, H - 0.06], scale=[0.7, 0.5, 0.05],
               comps=[mesh("box", BLACK)], children=[
                   obj("FloorIndicator", pos=[0, -0.25, -0.6], scale=[1 / 0.7, 1 / 0.5, 1], layer=HIDDEN_LAYER,
                       comps=[label3d("1", 0.35, color(1.0, 0.55, 0.1))]),
               ])


# ---- the button panel ---------------------------------------------------------------------------------

def floor_button(k):
    """Floor button k (floor k + 1): active once its floor is available; a tap rides there."""
    y = FLOOR_BUTTON_Y0 + FLOOR_BUTTON_STEP * k
    return obj("FloorButton%d" % (k + 1), pos=[EAST - 0.12, y, BUTTON_Z], active=False, children=[
        obj("FloorButton%dFace" % (k + 1), scale=[0.06, 0.24, 0.44],
            comps=[mesh("box", LIT), box_collider(enabled=False),
                   tap(call("Elevator", "Elevator.Move(%d)" % (k + 1)))]),
        label("FloorButton%dLabel" % (k + 1), str(k + 1), [-0.04, -0.05, 0], 0.16, BLACK, FACING_WEST),
    ])


def floor_button_face(k):
    return BUTTONS + "/FloorButton%d/FloorButton%dFace" % (k + 1, k + 1)


def locked_label(k):
    """The unlit number shown where floor button k will be, hidden once the floor is available."""
    y = FLOOR_BUTTON_Y0 + FLOOR_BUTTON_STEP * k
    return label("FloorLabel%d" % (k + 1), str(k + 1), [EAST - 0.1, y - 0.05, BUTTON_Z], 0.16, GREY, FACING_WEST)


def melody_button():
    """Plays the melody C D E G F E D C; its caption shows while it plays."""
    return obj("MelodyButton", pos=[EAST - 0.12, 1.4, MELODY_Z], children=[
        obj("MelodyButtonFace", scale=[0.06, 0.3, 0.42],
            comps=[mesh("box", color(0.4, 0.7, 0.95)), box_collider(enabled=False),
                   tap(call("Elevator", "Elevator.SoundButton"))]),
        label("MelodyButtonLabel", "Melody", [-0.04, -0.04, 0], 0.09, BLACK, FACING_WEST),
    ])


def melody_captions():
    # Over the melody button's side of the panel, left of the middle: clear of the Menu button.
    y, z = 2.62, BUTTONS_Z + 0.16
    return [
        label("MelodyCaption", "C D E G F E D C", [EAST - 0.1, y, z], 0.11, color(0.9, 0.2, 0.5), FACING_WEST,
              layer=HIDDEN_LAYER),
        obj("MelodyCaptionJa", pos=[EAST - 0.1, y, z], rot=FACING_WEST, layer=HIDDEN_LAYER,
            comps=[label3d("ドレミソファミレド", 0.11, color(0.9, 0.2, 0.5), font="IPAGothic")]),
    ]


def button_panel():
    """The floor buttons' close-up. The buttons take taps only while it is open (from the room view the
    plate behind them opens it). Its block panel sits in front of the close-up camera and, while shown,
    takes every tap of the close-up (during a ride and while the melody plays)."""
    camera_path = BUTTONS + "/CameraElevatorButtons"
    return group("ElevatorButtons", [
        zoom_target("ElevatorButtonsPlate", [EAST + 0.02, 1.9, BUTTONS_Z], [0.1, 1.9, 1.1], DARK, camera_path),
    ] + [floor_button(k) for k in range(5)] + [locked_label(k) for k in range(5)] +
        [melody_button()] + melody_captions() + [
        close_up(camera_path, BUTTONS_CAMERA, LOOK_EAST, comps=[
            behaviour("OnEnableCollider", OnOn=[floor_button_face(k) for k in range(5)] +
                      [BUTTONS + "/MelodyButton/MelodyButtonFace"]),
        ], children=[
            obj("ElevatorBlockPanel", pos=[0, 0, 0.5], layer=HIDDEN_LAYER, comps=[box_collider([3, 3, 0.02])]),
        ]),
    ])


# ---- the card reader and the key card ---------------------------------------------------------------------

def card_reader():
    """The card reader beside the buttons. From the room view the plate behind it opens the close-up; in
    the close-up the reader itself takes the tap (its collider is on only while the close-up shows)."""
    camera_path = PANEL + "/CameraCardReader"
    reader = obj("CardReader", pos=[EAST - 0.1, 1.5, READER_Z], scale=[0.12, 0.5, 0.34], comps=[
        mesh("box", color(0.2, 0.22, 0.25)), box_collider(enabled=False),
    ], children=[
        # The card as it sits in the slot once inserted.
        obj("Set_KeyCard", pos=[-0.6, 0.55, 0], scale=[0.3, 0.5, 0.8], layer=HIDDEN_LAYER,
            comps=[mesh("box", color(0.2, 0.5, 0.95))], children=[
                # The reader's lamp turns green with the card in.
                obj("CardReaderLampGreen", pos=[0.1, -1.7, 0], scale=[0.667, 0.24, 0.375], layer=HIDDEN_LAYER,
                    comps=[mesh("box", GREEN)]),
            ]),
        obj("CardReaderLamp", pos=[-0.55, -0.3, 0], scale=[0.2, 0.12, 0.3], comps=[mesh("box", RED)]),
    ])
    plate = zoom_target("CardReaderBox", [EAST + 0.02, 1.5, READER_Z], [0.1, 1.0, 1.0], color(0.55, 0.57, 0.6),
                        camera_path)
    sign = label("CardReaderSign", "CARD", [EAST - 0.1, 1.85, READER_Z], 0.09, BLACK, FACING_WEST)
    # The doors open behind the player's back while this close-up shows: the reader's face says so.
    doors_cue = obj("CardReaderDoorsCue", pos=[EAST - 0.17, 1.47, READER_Z], rot=FACING_WEST, comps=[
        behaviour("SolvedLamp", flag="C_SetKeyCard", lit=PANEL + "/CardReaderDoorsCue/CardReaderDoorsText")],
        children=[obj("CardReaderDoorsText", active=False, comps=[label3d("DOORS OPEN", 0.05, LIT_GREEN)])])
    # The camera stands back and a little high, so that the reader sits below the middle of the screen and
    # the strip above it, under the banner and the Menu button, shows the doors once the card is in.
    cam = close_up(camera_path, READER_CAMERA, LOOK_EAST, comps=[
        behaviour("OnEnableCollider", OnOn=[PANEL + "/CardReader"]),
        behaviour("SolvedLamp", flag="C_SetKeyCard", lit=camera_path + "/CardReaderDoorsView"),
    ], children=[doors_view()])
    return [plate, reader, sign, doors_cue, cam]


READER_CAMERA = [EAST - 2.2, 1.78, READER_Z]
# The strip of the card reader's close-up that shows the doors: fractions of the screen, from its lower left.
DOORS_VIEW = [0.06, 0.6, 0.88, 0.195]
DOORS_VIEW_FRAME = 0.008


def doors_view():
    """The doors as seen from the middle of the car, in a framed strip above the card reader: they open
    behind the player's back while the reader's close-up shows. A frame camera draws the border, the view
    camera the doors, and a camera on top that draws nothing keeps taps in the strip from reaching what
    the view shows (the reader's close-up casts its own taps)."""
    x, y, w, h = DOORS_VIEW
    f = DOORS_VIEW_FRAME
    frame = [x - f, y - f * 9 / 16, w + 2 * f, h + 2 * f * 9 / 16]
    # Far enough back to see the doorway whole: 2.8 of height over the strip.
    distance = 3.9
    fov = 2 * math.degrees(math.atan(1.45 / distance))
    # The view's holder undoes the close-up camera's turn and place (a quarter turn about y takes
    # (x, y, z) to (z, y, -x)), so that its children stand in the car's own space.
    cx, cy, cz = READER_CAMERA
    return obj("CardReaderDoorsView", pos=[cz, -cy, -cx], rot=[0, -90, 0], active=False, children=[
        obj("CardReaderDoorsFrame", comps=[camera(60.0, [], depth=2, viewport=frame, clear=True,
                                                  background=[0.08, 0.08, 0.1, 1])]),
        # The car's middle, at eye height, looking at the doors (north).
        obj("CameraCardReaderDoors", pos=[0, 1.55, H + 0.15 - distance],
            comps=[camera(fov, [0], depth=3, viewport=DOORS_VIEW, clear=True, background=[0.1, 0.1, 0.12, 1])]),
        obj("CardReaderDoorsShield", comps=[camera(60.0, [], depth=4, viewport=frame, clear=False)]),
    ])


def key_card_shelf():
    """A shelf on the back wall of the car; the key card lies on it."""
    camera_path = "Elevator/ElevatorCar/CarShelf/CameraCarShelf"
    return obj("CarShelf", children=[
        zoom_target("CarShelfBoard", [1.3, 1.2, SOUTH - 0.1], [1.5, 1.0, 0.5], WOOD, camera_path),
        obj("KeyCard", pos=[1.3, 1.74, SOUTH + 0.05], rot=[0, 0, 0], scale=[0.34, 0.04, 0.22], comps=[
            mesh("box", color(0.2, 0.5, 0.95)), box_collider([1, 6, 1], enabled=False),
        ]),
        close_up(camera_path, [1.3, 2.17, SOUTH + 0.8], LOOK_DOWN_SOUTH, comps=[
            behaviour("OnEnableCollider", OnOn=["KeyCard"]),
        ]),
    ])


def notice_board():
    """Three close-ups deep on the west wall. Every cover takes taps only in its own close-up."""
    level1 = NOTICE + "/CameraCarNotice"
    level2 = NOTICE + "/CameraCarHatch"
    level3 = NOTICE + "/CameraCarNote"
    paper = color(0.97, 0.96, 0.9)
    return group("CarNotice", [
        zoom_target("CarNoticeBoard", [WEST - 0.02, 1.8, 0], [0.1, 1.1, 1.4], color(0.7, 0.55, 0.35), level1),
        label("CarNoticeTitle", "NOTICE", [WEST + 0.05, 2.15, 0], 0.12, BLACK, FACING_EAST),
        # Level 1: the notice sheet hides a small hatch.
        obj("BlockS1", pos=[WEST + 0.07, 1.6, 0], scale=[0.02, 0.5, 0.6],
            comps=[mesh("box", paper), box_collider(enabled=False)], children=[
                obj("BlockS1Text", pos=[1.1, -0.05, 0], rot=FACING_EAST, scale=[50, 2, 1.667],
                    comps=[label3d("Staff only", 0.05, DARK)])]),
        obj("CarHatch", pos=[WEST + 0.03, 1.6, 0], scale=[0.03, 0.38, 0.38], comps=[
            mesh("box", METAL), box_collider(enabled=False), tap(call(level2, "SubCamera2.Zoom"))]),
        # What the sheet hid says what it is, so that it reads as a way in rather than a blank plate.
        label("CarHatchMark", "HATCH", [WEST + 0.05, 1.7, 0], 0.06, DARK, FACING_EAST),
        label("CarHatchPull", "PULL", [WEST + 0.05, 1.5, 0], 0.045, DARK, FACING_EAST),
        close_up(level1, [WEST + 1.6, 1.75, 0], LOOK_WEST, comps=[
            behaviour("OnEnableCollider", OnOn=[NOTICE + "/BlockS1", NOTICE + "/CarHatch"])]),
        # Level 2: behind the hatch a tin (kept out of sight behind the car's west wall, where only its
        # close-ups look); its lid swings aside, and a wad of cotton sits on a folded note.
        obj("CarTin", pos=[TIN_X, 1.56, 0], comps=[mesh(parts(
            ("box", [-0.06, 0, 0], [0.02, 0.18, 0.28]), ("box", [0, 0.085, 0], [0.14, 0.01, 0.28]),
            ("box", [0, -0.085, 0], [0.14, 0.01, 0.28]), ("box", [0, 0, 0.135], [0.14, 0.18, 0.01]),
            ("box", [0, 0, -0.135], [0.14, 0.18, 0.01])), color(0.75, 0.2, 0.2))]),
        obj("6Lid", pos=[TIN_X + 0.08, 1.56, 0], scale=[0.02, 0.19, 0.29], comps=[
            mesh("box", color(0.85, 0.3, 0.3)), box_collider(),
            behaviour("SwitchObject", subCamera=level2, A=NOTICE + "/6Lid", B=NOTICE + "/6LidOpen", colliderOff=True)]),
        obj("6LidOpen", pos=[TIN_X + 0.14, 1.56, 0.2], rot=[0, 80, 0], scale=[0.02, 0.19, 0.29], active=False,
            comps=[mesh("box", color(0.85, 0.3, 0.3))]),
        obj("BlockS2", pos=[TIN_X + 0.01, 1.56, 0], scale=[0.05, 0.14, 0.2],
            comps=[mesh("sphere", WHITE), box_collider(enabled=False)]),
        obj("CarTinNote", pos=[TIN_X - 0.045, 1.56, 0], scale=[0.005, 0.13, 0.25], comps=[
            mesh("box", paper), box_collider(enabled=False), tap(call(level3, "SubCamera3.Zoom"))]),
        obj("CameraCarHatch", pos=[TIN_X + 0.9, 1.62, 0], rot=LOOK_WEST, active=False, comps=[
            camera(60.0, TAP_LAYERS, depth=1),
            behaviour("SubCamera2", subcamera=level1, subcamera2Ray=level2),
            behaviour("OnEnableCollider", OnOn=[NOTICE + "/BlockS2", NOTICE + "/CarTinNote"])]),
        # Level 3: the note, with a sticker over its last line.
        label("CarNoteText", "The car has its own tune:", [TIN_X - 0.04, 1.59, 0], 0.014, BLACK, FACING_EAST),
        label("CarNoteText2", "press Melody on the panel.", [TIN_X - 0.04, 1.54, 0], 0.014, BLACK, FACING_EAST),
        obj("BlockS3", pos=[TIN_X - 0.037, 1.548, 0], scale=[0.004, 0.03, 0.23],
            comps=[mesh("box", YELLOW), box_collider(enabled=False)]),
        obj("CameraCarNote", pos=[TIN_X + 0.4, 1.57, 0], rot=LOOK_WEST, active=False, comps=[
            camera(60.0, TAP_LAYERS, depth=1),
            behaviour("SubCamera3", subcamera2=level2, subcamera3Ray=level3),
            behaviour("OnEnableCollider", OnOn=[NOTICE + "/BlockS3"])]),
    ])


def hint_arrow():
    """Points at the control panel from the use of the key card until the first push-button box is
    solved; the hub shows it, the room view hides it while the player is in the room."""
    # A flat red arrow facing into the car, pointing down at the lit board; it goes once the board is
    # solved (the board's row is done).
    # The shaft comes down to the tip at the bottom; the two arms of the head rise from the tip.
    shape = parts(("box", [0, 0.065, 0], [0.04, 0.37, 0.07]),
                  ("box", [0, -0.043, 0.064], [0.04, 0.2, 0.07], [40, 0, 0]),
                  ("box", [0, -0.043, -0.064], [0.04, 0.2, 0.07], [-40, 0, 0]))
    return obj("PHintArrow", pos=[EAST - 0.3, 2.9, 0.4], active=False, comps=[
        behaviour("Arrow", y=2.75),
        behaviour("SolvedLamp", flag="C_Push25", unlit="Elevator/ElevatorCar/PHintArrow/PHintArrowHead")],
        # A tap on the arrow is a tap on what it points at: it opens the board's close-up.
        children=[obj("PHintArrowHead", scale=[1.4, 1.4, 1.4], comps=[
            mesh(shape, RED), box_collider(size=[0.1, 0.5, 0.3], center=[0, 0.04, 0]),
            behaviour("ZoomCameraObj", subcamera=PANEL + "/CameraPush25"), tap(call(None, "ZoomCameraObj.Zoom"))])])


def elevator_behaviour(room_refs):
    fields = dict(
        elevatorObj="Elevator",
        doorL="Elevator/ElevatorCar/CarDoors/doorL", doorR="Elevator/ElevatorCar/CarDoors/doorR",
        buttonNumber=[BUTTONS + "/FloorButton%d" % (k + 1) for k in range(5)],
        buttonCollder=[floor_button_face(k) for k in range(5)],
        blockPanel=BUTTONS + "/CameraElevatorButtons/ElevatorBlockPanel",
        soundText=[BUTTONS + "/MelodyCaption", BUTTONS + "/MelodyCaptionJa"],
    )
    fields["text"] = ["Elevator/ElevatorCar/IndicatorPlate/FloorIndicator"] + [
        BUTTONS + "/FloorLabel%d" % (k + 1) for k in range(5)]
    fields.update(room_refs)
    return behaviour("Elevator", **fields)


def elevator(camera_rig, panel_extra=(), car_extra=(), room_refs=None):
    """The elevator object: rides with the Elevator behaviour on it; everything in the car is under it."""
    panel = group("CarPanel", [button_panel()] + card_reader() + list(panel_extra))
    car = group("ElevatorCar", [
        building.car_shell(), doors(), indicator(), panel, key_card_shelf(), notice_board(), hint_arrow(), camera_rig,
    ] + list(car_extra), comps=[building.car_cell()])
    return obj("Elevator", comps=[elevator_behaviour(room_refs or {})], children=[car])
