"""Optional puzzles, none of them needed to get out: the lobby's keepsakes on floor 1, and upstairs the staff
bells on floor 3 and the manager's corner and the hat box on floor 5.

    Guest book   on the bench left of the doorway ("roomS"): it opens on a tap and tells of the porter's
                 chest and the small key every visitor carries from the start.
    PChest       the porter's chest on the sideboard at the west wall ("roomW"), its name arched across its
                 front under a brass padlock. A tap turns the small key (no slot needs selecting), the
                 next lifts the lid, the next looks inside: the porter's note about the building, lit by a
                 lamp that switches on with the look inside.
    Colour panel the brass panel right of the doorway ("roomS") stays shuttered until the floor-5 position
                 lock is open (so it can never open the floor-5 colour lock before its turn: the two
                 share their progress flag). The plate above it is dusty: a tap wipes it and shows four
                 coloured stripes; set the four dials to them and the panel slides into the wall,
                 uncovering the builder's note (shown too once the floor-5 colour lock is open). Its name
                 is arched over the plate.

    Staff bells  floor 3, right of the doorway ("roomS"): a cupboard door (shut until the mallet is found)
                 over a tea rota and a steel shutter (down until the letter lock is open) over three bell
                 pushes. The rota's order (left, centre, right, left, centre) opens the panel: it shares
                 its flag with the marimba, so it can only ever stand in for the marimba in its turn, and
                 it lights the car's floor-5 button itself. Behind it: the marimba's corner card, a note
                 and a coin.
    Wall safe    floor 5, east wall ("roomE"): behind walnut panelling until floor 4's niche is unboarded;
                 the lift's code (the niche lock's, with which it shares its flag) opens it and lights the
                 floor-4 button. Inside: a note and a coin.
    Coin tin     on the shelf under the safe: three coins (its own, once the balloon's coin is in the
                 vending machine; the bells'; the safe's) go in one a tap at its GEAR slot (a gear or the
                 crowbar held up) or its LENS slot (the binoculars held up); then its lid opens on a note.
    Hat box      floor 5, high on the west wall ("roomW"): the porter's small key opens it while the
                 ladder (or the key tagged "IZ") is held up; the porter's spare hangs beside it for
                 whichever of the chest and the hat box comes second. Inside: the hat shop's last hat.

Every tap here answers with a sound or a change a player sees; the close-ups open from their own zoom
targets, which are clear of the floor's other targets. The module also gives the locked lids of floors
1 and 2 (which open on a tap once their box is solved) a latch, so that a tap before that is answered
with the refusal shake instead of silence.
"""

import math

from scene import *
from rows03 import LOOK_WEST, close_up, deeper_close_up, solid, zoom_target

FLOOR = 1
FLOOR_PATH = "Building/Floor1"
GC = "GameCanvas"  # carries the sound-only cues
LOOK_SOUTH = 180
FACING_WEST_VIEWER = [0, 270, 0]  # upright, read looking west
FACING_SOUTH_VIEWER = [0, 180, 0]  # upright on the south wall, read looking south

OAK = color(0.5, 0.33, 0.18)
OAK_DARK = color(0.32, 0.2, 0.11)
BRASS = color(0.78, 0.62, 0.28)
PAPER = color(0.93, 0.9, 0.8)
INK = color(0.12, 0.1, 0.1)
DUST = color(0.6, 0.58, 0.54)
LAMP_GLOW = color(1.0, 0.85, 0.45, 0.45)

# An arch over a label: a hump flatter than the curved label's default, so that the end letters stay
# easy to read (they lean at most about 20 degrees), centred.
ARCH = dict(hAlignment=1, vAlignment=0, vertexCurve=[[0, 0], [0.5, 0.12], [1, 0]])


def arched_label(name, value, ja, pos, size, col, rot):
    return obj(name, pos=pos, rot=rot, comps=[label3d(value, size, col, ja=ja), behaviour("ArchedText", **ARCH)])


def note_lines(prefix, lines, top, size, rot, x=0.0, z=0.0, col=INK):
    """Lines of a note, one label each, from the top down: (English, Japanese) pairs."""
    return [obj("%s%d" % (prefix, i), pos=[x, top - i * size * 1.35, z], rot=rot,
                comps=[label3d(en, size, col, ja=ja)]) for i, (en, ja) in enumerate(lines)]


# ---- the guest book on the bench --------------------------------------------------------------------------

BENCH = FLOOR_PATH + "/SideBench"
BOOK_CAMERA = BENCH + "/CameraGuestBook"
BOOK = BENCH + "/GuestBook"
BOOK_AT = [-3.1, 0.5, 4.0]  # on the bench's seat, left of the doorway

GUEST_BOOK_TEXT = [("Guests: the small key", "お客様へ：ポケットの"), ("in your pocket is the", "小さな鍵は管理人の物。"),
                   ("porter's. His chest is", "管理人の箱は"), ("on the sideboard.", "サイドボードの上に。")]


def guest_book():
    x, y, z = BOOK_AT
    closed = obj("GuestBookClosed", children=[
        prop("GuestBookCover", [0, 0.03, 0], [0.42, 0.06, 0.3], color(0.2, 0.32, 0.2), collider=False),
        obj("GuestBookTitle", pos=[0, 0.062, 0], rot=[90, 180, 0], comps=[label3d("GUESTS", 0.07, BRASS, ja="芳名帳")]),
    ])
    pages = note_lines("GuestBookLine", GUEST_BOOK_TEXT, 0.1, 0.027, [90, 180, 0], z=0.0)
    opened = obj("GuestBookOpen", active=False, children=[
        prop("GuestBookPages", [0, 0.012, 0], [0.8, 0.024, 0.32], PAPER, collider=False),
        prop("GuestBookSpine", [0, 0.026, 0], [0.01, 0.004, 0.32], OAK_DARK, collider=False),
    ] + [obj(p["name"], pos=[-0.2, 0.026, 0.1 - p["position"][1]], rot=p["rotation"],
             comps=p["components"]) for p in pages])
    return obj("GuestBook", pos=[x, y, z], comps=[
        box_collider(size=[0.82, 0.14, 0.34], center=[0, 0.05, 0]),
        behaviour("SwitchObject", subCamera=BOOK_CAMERA, A=BOOK + "/GuestBookClosed", B=BOOK + "/GuestBookOpen"),
        tap(call(None, "SwitchObject.AtoB"), call(GC, "SoundOnly.Book2")),
    ], children=[closed, opened])


def side_bench():
    x, y, z = BOOK_AT
    return group("SideBench", [
        zoom_target("SideBenchSpot", BOOK_CAMERA, center=[x, 0.65, z], size=[1.8, 1.3, 0.6]),
        guest_book(),
        close_up(BOOK_CAMERA, [x, 1.6, z + 1.05], 46, LOOK_SOUTH, [BENCH + "/SideBenchSpot"]),
    ])


# ---- the porter's chest on the sideboard ------------------------------------------------------------------

CHEST_CORNER = FLOOR_PATH + "/PorterCorner"
CHEST = CHEST_CORNER + "/PorterChest"
CHEST_CAMERA = CHEST_CORNER + "/CameraPorterChest"
CHEST_INSIDE_CAMERA = CHEST_CORNER + "/CameraPorterChestInside"
CHEST_AT = [-3.92, 0.935, 11.2]  # on the sideboard's top; the chest's front faces the room (+x)
CHEST_SIZE = [0.4, 0.3, 0.62]  # x (depth), y, z (width)
LID_CLOSED_AT = [-0.2, 0.3, 0]  # the hinge along the back edge, in the chest's space
LID_OPEN_ROT = [0, 0, 75]  # the front edge swings up about the hinge

PORTER_NOTE = [("Floor 5 was a hat shop.", "5階は帽子屋だった。"), ("The lift was built first;", "エレベーターが先に出来て、"),
               ("the stairs never were.", "階段は出来なかった。"), ("Keep it between us. - P.", "内緒だよ。 管理人")]


def open_box(group_name, prefix, size, wall, color, bottom_color, band):
    """A box without a lid, its walls `wall` thick inside `size` (x, height, z), with a band 3 cm high
    across its front: `band` is (its thickness, how far below the rim it sits, its colour)."""
    dx, dy, dz = size
    band_thickness, band_depth, band_color = band
    return group(group_name, [
        prop(prefix + "Bottom", [0, wall / 2, 0], [dx, wall, dz], bottom_color, collider=False),
        prop(prefix + "Front", [dx / 2 - wall / 2, dy / 2, 0], [wall, dy, dz], color, collider=False),
        prop(prefix + "Back", [-dx / 2 + wall / 2, dy / 2, 0], [wall, dy, dz], color, collider=False),
        prop(prefix + "Left", [0, dy / 2, -dz / 2 + wall / 2], [dx, dy, wall], color, collider=False),
        prop(prefix + "Right", [0, dy / 2, dz / 2 - wall / 2], [dx, dy, wall], color, collider=False),
        prop(prefix + "Band", [dx / 2 + 0.002, dy - band_depth, 0], [band_thickness, 0.03, dz], band_color,
             collider=False),
    ])


def porter_chest():
    dx, dy, dz = CHEST_SIZE
    body = open_box("PorterChestBody", "PorterChest", (dx, dy, dz), 0.04, OAK, OAK_DARK, (0.01, 0.05, BRASS))
    # The lid carries the ButtonDown of the refusal shake: a locked lid jumps a little.
    lid = obj("PorterChestLid", pos=LID_CLOSED_AT, comps=[
        behaviour("ButtonDown", button=CHEST + "/PorterChestLid", x=LID_CLOSED_AT[0], y=LID_CLOSED_AT[1] + 0.03, z=0)],
        children=[
        prop("PorterChestLidPlate", [dx / 2, 0.02, 0], [dx + 0.02, 0.04, dz + 0.02], OAK_DARK, collider=False),
    ])
    padlock = obj("PorterLock", pos=[dx / 2 + 0.03, dy - 0.06, 0], children=[
        solid("PorterLockBody", "box", [0, 0, 0], [0.03, 0.07, 0.07], BRASS),
        solid("PorterLockHole", "cylinder", [0.016, -0.01, 0], [0.015, 0.004, 0.015], BLACK),
    ])
    note = obj("PorterNote", pos=[0, 0.045, 0], children=[
        prop("PorterNotePaper", [0, 0, 0], [0.3, 0.005, 0.5], PAPER, collider=False),
    ] + note_lines("PorterNoteLine", PORTER_NOTE, 0, 0.028, [90, 270, 0]))
    # The note's lines lie on the paper, read from the room side looking down.
    for i, line in enumerate(note["children"][1:]):
        line["position"] = [-0.075 + i * 0.05, 0.004, 0]
    # A little lamp in the chest's back corner, lit while the chest is looked into.
    glow = obj("PorterChestGlow", pos=[-0.13, 0.1, 0.24], active=False, children=[
        solid("PorterChestBulb", "sphere", [0, 0, 0], [0.05, 0.05, 0.05], color(1.0, 0.9, 0.55)),
        solid("PorterChestHalo", "sphere", [0, 0, 0], [0.11, 0.11, 0.11], LAMP_GLOW),
    ])
    return obj("PorterChest", pos=CHEST_AT, comps=[
        box_collider(size=[dx + 0.08, dy + 0.06, dz + 0.04], center=[0.02, dy / 2 + 0.02, 0]),
        behaviour("PChest", subcamera=CHEST_CAMERA, subcamera2=CHEST_INSIDE_CAMERA, bc=CHEST, lid=CHEST + "/PorterChestLid",
                  Lock=CHEST + "/PorterLock", posX=LID_CLOSED_AT[0], posY=LID_CLOSED_AT[1], posZ=LID_CLOSED_AT[2],
                  rotX=LID_OPEN_ROT[0], rotY=LID_OPEN_ROT[1], rotZ=LID_OPEN_ROT[2]),
        tap(call(None, "PChest.ClearOpen")),
    ], children=[
        body, lid, padlock, note, glow,
        arched_label("PorterChestName", "PORTER", "管理人", [dx / 2 + 0.012, 0.05, 0], 0.075, BRASS, [0, 270, 0]),
        # Once the key has turned, the padlock stays off after a restart too.
        obj("PorterLockRestore", comps=[behaviour("SolvedLamp", flag="C_PChest", unlit=CHEST + "/PorterLock")]),
    ])


def porter_corner():
    x, y, z = CHEST_AT
    inside = deeper_close_up(CHEST_INSIDE_CAMERA, CHEST_CAMERA, [x + 0.45, y + 1.25, z], 70, LOOK_WEST,
                             [CHEST_CORNER + "/PorterChestSpot"])
    inside["components"].append(behaviour("OnEnableObject", OnOn=[CHEST + "/PorterChestGlow"], OnOff=[]))
    return group("PorterCorner", [
        zoom_target("PorterChestSpot", CHEST_CAMERA, center=[x + 0.05, y + 0.3, z], size=[0.7, 0.9, 1.0]),
        porter_chest(),
        close_up(CHEST_CAMERA, [x + 1.45, y + 0.75, z], 25, LOOK_WEST, [CHEST_CORNER + "/PorterChestSpot"]),
        inside,
    ])


# ---- the colour panel right of the doorway ----------------------------------------------------------------

PANEL_CORNER = FLOOR_PATH + "/BuilderCorner"
PANEL = PANEL_CORNER + "/BuilderPanel"
PANEL_CAMERA = PANEL_CORNER + "/CameraBuilderPanel"
PANEL_ZOOM = PANEL_CORNER + "/BuilderCornerSpot"
SHUTTER = PANEL_CORNER + "/BuilderShutter"
PANEL_AT = [3.0, 1.25, 3.13]  # solved, the panel heads for (3, 1.25, 3): into the wall
PANEL_FACE = 0.5  # from the panel's origin to its face, towards the room (+z)
PANEL_Y = 0.3  # the face's middle above the panel's origin
# The dials from the viewer's left to right (the viewer faces south: their left is east, +x), and the
# stripe each must match on the plate above: 0 white, 1 red, 2 blue, 3 green.
PANEL_ANSWER = [1, 3, 2, 1]
DIAL_COLOURS = [color(1, 1, 1), color(1, 0, 0), color(0, 0, 1), color(0, 1, 0)]
BUILDER_NOTE = [("This house was built", "この建物は1931年、"), ("round its lift, 1931.", "エレベーターを囲んで建った。"),
                ("Mind the car. - B.", "かごを大事に。 建築家")]


def dial_x(i):
    return 0.27 - 0.18 * i  # left (+x) to right


def builder_panel():
    dials = []
    for i in range(4):
        name = "BuilderDial%d" % (i + 1)
        path = PANEL + "/" + name
        dials.append(obj(name, pos=[dial_x(i), PANEL_Y - 0.03, PANEL_FACE + 0.045], rot=[90, 0, 0],
                         scale=[0.15, 0.02, 0.15], comps=[
                             mesh("cylinder", WHITE), box_collider(),
                             behaviour("ColorDial", subCamera=PANEL_CAMERA, material=path + "#0", Collider=path),
                             tap(call(None, "ColorDial.ChangeColor"))]))
    plate = prop("BuilderPanelPlate", [0, PANEL_Y, PANEL_FACE + 0.02], [0.8, 0.36, 0.04], BRASS, collider=False)
    return obj("BuilderPanel", pos=PANEL_AT, comps=[
        behaviour("ColorPanel", correctAnswer=PANEL_ANSWER, colorDials=[PANEL + "/" + d["name"] for d in dials]),
    ], children=[plate] + dials)


def stripe_plate():
    """The plate above the panel: four coloured stripes under a film of dust that a tap wipes away."""
    base = [PANEL_AT[0], PANEL_AT[1] + 0.78, 3.62]
    stripes = [prop("BuilderStripe%d" % (i + 1), [dial_x(i), 0, 0.012], [0.12, 0.2, 0.005], DIAL_COLOURS[c],
                    collider=False) for i, c in enumerate(PANEL_ANSWER)]
    dust_path = PANEL_CORNER + "/BuilderPlate/BuilderPlateDust"
    dust = obj("BuilderPlateDust", pos=[0, 0, 0.02], scale=[0.78, 0.3, 0.01], comps=[
        mesh("box", DUST), box_collider(), behaviour("ObjectSwitch", target=dust_path),
        tap(call(None, "ObjectSwitch.Hide"), call(GC, "SoundOnly.Swipe"))])
    return obj("BuilderPlate", pos=base, children=[
        prop("BuilderPlateBack", [0, 0, 0], [0.8, 0.32, 0.02], color(0.2, 0.18, 0.16), collider=False),
    ] + stripes + [dust])


def builder_corner():
    x, y, _ = PANEL_AT
    face_z = PANEL_AT[2] + PANEL_FACE
    note = obj("BuilderNote", pos=[x, y + PANEL_Y, 3.605], children=[
        prop("BuilderNotePaper", [0, 0, 0], [0.6, 0.3, 0.004], PAPER, collider=False),
    ] + note_lines("BuilderNoteLine", BUILDER_NOTE, 0.08, 0.035, FACING_SOUTH_VIEWER, z=0.004))
    # Until the floor-5 position lock is open the panel is shuttered; a tap on the shutter only rattles
    # it. The two share no flag, but the panel shares its own with the floor-5 colour lock, which comes
    # next: so this one can only ever open that lock in its turn.
    shutter = obj("BuilderShutter", pos=[x, y + PANEL_Y, face_z + 0.09], comps=[
        mesh("box", color(0.35, 0.3, 0.25)), box_collider(),
        behaviour("ButtonDown", button=SHUTTER, x=x, y=y + PANEL_Y + 0.02, z=face_z + 0.09),
        tap(call(None, "ButtonDown.Shake"))], scale=[0.86, 0.42, 0.02], children=[
        obj("BuilderShutterText", pos=[0, -0.07, 0.55], scale=[1 / 0.86, 1 / 0.42, 1 / 0.02],
            rot=FACING_SOUTH_VIEWER, comps=[label3d("LOCKED", 0.09, BRASS)]),
    ])
    return group("BuilderCorner", [
        zoom_target("BuilderCornerSpot", PANEL_CAMERA, center=[x, y + 0.55, 3.75], size=[1.4, 1.6, 0.3]),
        note, builder_panel(), shutter, stripe_plate(),
        # The shutter lifts once the position lock is open; once the colour code is found (here or on
        # floor 5) the panel is gone into the wall and the note shows, after a restart too.
        obj("BuilderShutterGate", comps=[behaviour("SolvedLamp", flag="C_Position", unlit=SHUTTER)]),
        obj("BuilderPanelGate", comps=[behaviour("SolvedLamp", flag="C_Color", unlit=PANEL)]),
        arched_label("BuilderName", "THE BUILDER", "建築家", [x, y + 1.1, 3.63], 0.07, BRASS, FACING_SOUTH_VIEWER),
        close_up(PANEL_CAMERA, [x, y + 0.5, face_z + 1.7], 0, LOOK_SOUTH, [PANEL_ZOOM]),
    ])


# ---- floor 3: the staff bell panel on the south wall ----------------------------------------------------

F3 = 3
F3_PATH = "Building/Floor3"
BELL_CORNER = F3_PATH + "/BellCorner"
BELL_PANEL = BELL_CORNER + "/BellPanel"
BELL_CAMERA = BELL_CORNER + "/CameraBellPanel"
BELL_ZOOM = BELL_CORNER + "/BellCornerSpot"
BELL_AT = [-3.1, 1.45, 3.66]  # the panel's back against the south wall, right of the doorway
BELL_NAMES = [("ANN", "アン"), ("BEA", "ビー"), ("CY", "サイ")]  # the pushes from the viewer's left to right
BELL_ROTA = "ANN  BEA  CY  ANN  BEA"  # left, centre, right, left, centre
BELL_ROTA_JA = "アン ビー サイ アン ビー"
CREAM = color(0.92, 0.88, 0.78)
STEEL = color(0.62, 0.64, 0.66)
STAFF_NOTE = [("The tea round", "お茶の順番で"), ("opened floor 5.", "5階が開いた。"),
              ("The coin is for", "コインは5階の"), ("the tin. - Cy", "缶に。 サイ")]


def bell_x(i):
    return 0.22 - 0.22 * i  # left (+x, the viewer faces south) to right


def bell_panel():
    pushes = []
    ops = ["LeftButton", "CenterButton", "RightButton"]
    for i, (name, ja) in enumerate(BELL_NAMES):
        pushes.append(obj("BellPush" + "LCR"[i], pos=[bell_x(i), 0.0, 0.06], rot=[90, 0, 0], scale=[0.13, 0.03, 0.13], comps=[
            mesh("cylinder", RED), {"type": "CapsuleCollider", "radius": 0.5, "height": 1.0, "direction": 1},
            tap(call(BELL_PANEL, "OrderPanel." + ops[i]))]))
        pushes.append(obj("BellName%d" % (i + 1), pos=[bell_x(i), -0.15, 0.045], rot=FACING_SOUTH_VIEWER,
                          comps=[label3d(name, 0.066, INK, ja=ja)]))
    return obj("BellPanel", pos=BELL_AT, comps=[
        behaviour("OrderPanel", subCamera=BELL_CAMERA, L=BELL_PANEL + "/BellPushL", C=BELL_PANEL + "/BellPushC",
                  R=BELL_PANEL + "/BellPushR"),
    ], children=[prop("BellPanelPlate", [0, 0, 0.02], [0.7, 0.4, 0.04], BRASS, collider=False)] + pushes)


def bell_recess():
    """Behind the panel: the card of the picture's corners (the one the marimba also gives), the staff's
    note and a coin for the tin on floor 5. All there once the floor-5 button is lit, whoever lit it."""
    import rows22
    card = rows22.order_card()

    def own(o):
        o["name"] = "Bell" + o["name"]
        o.pop("layer", None)
        for c in o.get("children", []):
            own(c)
        return o
    card = own(card)
    card["position"] = [0.16, 0.02, 0.012]  # clear of the recess's back
    card["scale"] = [0.4, 0.4, 0.4]
    card["rotation"] = FACING_SOUTH_VIEWER
    coin = obj("BellCoin", pos=[-0.19, -0.14, 0.03], rot=[90, 0, 0], scale=[0.08, 0.008, 0.08], comps=[
        mesh("cylinder", BRASS), box_collider(size=[1.8, 3, 1.8]),
        behaviour("LooseItem", subcamera=BELL_CAMERA, item="item_Coin2", after="C_Order", goneWhen=["C_CoinBox2"]),
        tap(call(None, "LooseItem.Take"))])
    x, y, z = BELL_AT
    return obj("BellRecess", pos=[x, y, z - 0.03], active=False, children=[
        prop("BellRecessBack", [0, 0, 0], [0.72, 0.42, 0.01], CREAM, collider=False), card, coin,
    ] + note_lines("BellNoteLine", STAFF_NOTE, 0.14, 0.03, FACING_SOUTH_VIEWER, x=-0.19, z=0.01))


def bell_corner():
    x, y, z = BELL_AT
    # Two covers: the cupboard door over the rota and the panel stays shut until the mallet is found, the
    # panel's steel shutter until the letter lock is open; so the tune's turn is the only turn this panel
    # can take, and it stands in for the marimba then (the two share their progress flag).
    door = obj("BellFlap", pos=[x, y + 0.13, z + 0.14], scale=[0.8, 0.82, 0.02], comps=[
        mesh("box", OAK), box_collider(),
        behaviour("ButtonDown", button=BELL_CORNER + "/BellFlap", x=x, y=y + 0.15, z=z + 0.14),
        tap(call(None, "ButtonDown.Shake"))], children=[
        obj("BellFlapText", pos=[0, 0.2, 0.6], scale=[1 / 0.8, 1 / 0.82, 1 / 0.02], rot=FACING_SOUTH_VIEWER,
            comps=[label3d("STAFF", 0.08, BRASS, ja="職員")]),
    ])
    rota = obj("BellRota", pos=[x, y + 0.4, z + 0.02], children=[
        prop("BellRotaCard", [0, 0, 0], [0.78, 0.15, 0.01], PAPER, collider=False),
        obj("BellRotaTitle", pos=[0, 0.035, 0.008], rot=FACING_SOUTH_VIEWER, comps=[label3d("TEA ROUND", 0.035, INK, ja="お茶当番")]),
        obj("BellRotaText", pos=[0, -0.045, 0.008], rot=FACING_SOUTH_VIEWER, comps=[label3d(BELL_ROTA, 0.066, RED, ja=BELL_ROTA_JA)]),
    ])
    shutter = obj("BellShutter", pos=[x, y, z + 0.1], scale=[0.74, 0.44, 0.02], comps=[
        mesh("box", STEEL), box_collider(),
        behaviour("ButtonDown", button=BELL_CORNER + "/BellShutter", x=x, y=y + 0.02, z=z + 0.1),
        tap(call(None, "ButtonDown.Shake"))], children=[
        obj("BellShutterText", pos=[0, 0, 0.6], scale=[1 / 0.74, 1 / 0.44, 1 / 0.02], rot=FACING_SOUTH_VIEWER,
            comps=[label3d("LOCKED", 0.08, INK, ja="施錠")]),
    ])
    return group("BellCorner", [
        zoom_target("BellCornerSpot", BELL_CAMERA, center=[x, y + 0.2, z + 0.15], size=[1.3, 1.35, 0.3]),
        bell_recess(), bell_panel(), shutter, rota, door,
        obj("BellFlapGate", comps=[behaviour("SolvedLamp", flag="C_Mallet", unlit=BELL_CORNER + "/BellFlap")]),
        obj("BellShutterGate", comps=[behaviour("SolvedLamp", flag="C_CI", unlit=BELL_CORNER + "/BellShutter")]),
        # Rung, the panel is gone into the wall and its recess shows (after a restart too, and when the
        # marimba rang first); the car's floor-5 button lights at once either way.
        obj("BellPanelGate", comps=[behaviour("SolvedLamp", flag="C_Order", unlit=BELL_PANEL,
                                               lit=BELL_CORNER + "/BellRecess")]),
        obj("BellLiftButton", comps=[behaviour("SolvedLamp", flag="C_Order", lit=ELEVATOR_BUTTONS + "/FloorButton5",
                                                unlit=ELEVATOR_BUTTONS + "/FloorLabel5")]),
        arched_label("BellName", "STAFF ONLY", "職員専用", [x, y + 0.62, z + 0.02], 0.06, BRASS, FACING_SOUTH_VIEWER),
        close_up(BELL_CAMERA, [x, y + 0.1, z + 1.5], 0, LOOK_SOUTH, [BELL_ZOOM]),
    ])


# ---- floor 5: the manager's wall safe and coin tin on the east wall ------------------------------------

F5 = 5
F5_PATH = "Building/Floor5"
ELEVATOR_BUTTONS = "Elevator/ElevatorCar/CarPanel/ElevatorButtons"
SAFE_CORNER = F5_PATH + "/SafeCorner"
SAFE_CAMERA = SAFE_CORNER + "/CameraSafeCorner"
SAFE_ZOOM = SAFE_CORNER + "/SafeCornerSpot"
SAFE = SAFE_CORNER + "/WallSafe"
TIN = SAFE_CORNER + "/CoinTin"
WALL_X = 4.2
SAFE_Z = 8.3
SAFE_Y = 1.9
TIN_Y = 1.3
FACING_EAST_VIEWER = [0, 90, 0]  # upright on the east wall, read looking east
SAFE_CODE = [3, 9, 0, 6]  # the lift's code, the same as on floor 4's niche lock
WALNUT = color(0.3, 0.19, 0.11)
IRON_DARK = color(0.25, 0.26, 0.28)
TIN_RED = color(0.6, 0.12, 0.1)
MANAGER_NOTE = [("The lift's code", "エレベーターの番号で"), ("opens all my locks.", "私の錠は全部開く。"),
                ("The coin: for the tin.", "コインは缶に。"), ("- The manager", " 支配人")]
TIN_NOTE = [("Three coins, three", "三枚のコイン、三つの階。"), ("floors: the hat shop's", "帽子屋の家賃の缶。"),
            ("rent tin. Well found!", "お見事！"), ("- The porter", " 管理人")]
TIN_LID_AT = [0, 0.12, 0]


def safe_dial_z(i):
    return 0.195 - 0.13 * i  # the viewer faces east: left is north (+z)


def wall_safe():
    dials = []
    for i in range(4):
        name = "SafeDial%d" % (i + 1)
        path = SAFE + "/" + name
        dials.append(obj(name, pos=[-0.14, -0.02, safe_dial_z(i)], comps=[
            box_collider(size=[0.03, 0.16, 0.12]),
            behaviour("NumberDial", subCamera=SAFE_CAMERA, numberText=path + "/" + name + "Digit", Collider=path),
            tap(call(None, "NumberDial.ChangeNumber"))], children=[
            prop(name + "Face", [0, 0, 0], [0.02, 0.15, 0.11], color(0.9, 0.88, 0.8), collider=False),
            obj(name + "Digit", pos=[-0.012, -0.035, 0], rot=FACING_EAST_VIEWER, comps=[label3d("0", 0.09, INK)])]))
    return obj("WallSafe", pos=[WALL_X - 0.12, SAFE_Y, SAFE_Z], comps=[
        behaviour("NumberPanel", correctAnswer=SAFE_CODE, numberDials=[SAFE + "/" + d["name"] for d in dials]),
    ], children=[
        prop("WallSafeDoor", [-0.05, 0, 0], [0.16, 0.4, 0.6], IRON_DARK, collider=False),
        obj("WallSafeMark", pos=[-0.135, 0.12, 0], rot=FACING_EAST_VIEWER, comps=[label3d("LIFT 4F", 0.05, BRASS)]),
    ] + dials)


def safe_inside():
    coin = obj("SafeCoin", pos=[-0.05, -0.1, 0.21], rot=[0, 0, 90], scale=[0.08, 0.008, 0.08], comps=[
        mesh("cylinder", BRASS), box_collider(size=[1.8, 3, 1.8]),
        behaviour("LooseItem", subcamera=SAFE_CAMERA, item="item_Coin1", after="C_Number", goneWhen=["C_CoinBox1"]),
        tap(call(None, "LooseItem.Take"))])
    return obj("WallSafeInside", pos=[WALL_X - 0.04, SAFE_Y, SAFE_Z], active=False, children=[
        prop("WallSafeBack", [0, 0, 0], [0.02, 0.4, 0.6], PAPER, collider=False), coin,
    ] + note_lines("SafeNoteLine", MANAGER_NOTE, 0.13, 0.032, FACING_EAST_VIEWER, x=-0.02, z=-0.06))


def turned_about_x(v, degrees):
    c, n = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [v[0], v[1] * c - v[2] * n, v[1] * n + v[2] * c]


def coin_tin():
    """The hat shop's coin tin on a shelf under the safe, its front to the room: two coin slots, three coin
    windows and a lid. A coin goes in at the GEAR slot with a gear (or the crowbar) held up, or at the LENS
    slot with the binoculars held up. The tin is turned to face the room, so its own z is towards the viewer
    and the lid drops open to the front."""
    w, h, d = 0.44, 0.3, 0.26
    front = d / 2 + 0.002
    coins = [obj("TinCoin%d" % k, pos=[0.13 - 0.13 * k, -0.05, front], rot=[90, 0, 0], scale=[0.07, 0.006, 0.07],
                 active=False, comps=[mesh("cylinder", BRASS)]) for k in range(3)]
    windows = [solid("TinWindow%d" % k, "cylinder", [0.13 - 0.13 * k, -0.05, front - 0.003], [0.085, 0.004, 0.085],
                     BLACK) for k in range(3)]
    for window in windows:
        window["rotation"] = [90, 0, 0]
    # The coin box opens its lid to one fixed pose in the lid's parent space; a hinge turned about x makes
    # that pose a lid standing up behind the tin, its underside (where the porter's note is) to the room.
    lid_open_at, lid_open_rot = [0, -0.078, 0.334], 36.63  # the pose the coin box gives an opened lid
    stand_at, stand_rot = [0, h / 2 + 0.12, -0.12], -115.0  # where it should stand, in the tin's space
    hinge_rot = stand_rot - lid_open_rot
    hinge_at = [stand_at[i] - turned_about_x(lid_open_at, hinge_rot)[i] for i in range(3)]
    closed_at = turned_about_x([0, h / 2 - hinge_at[1], -hinge_at[2]], -hinge_rot)
    note = obj("CoinTinNote", pos=[0, -0.004, 0], rot=[270, 0, 180], active=False, children=[
        prop("CoinTinNotePaper", [0, 0, 0], [0.42, 0.25, 0.002], PAPER, collider=False)] + note_lines(
        "TinNoteLine", TIN_NOTE, 0.08, 0.03, [0, 0, 0], z=-0.003))
    lid = obj("CoinTinLid", pos=closed_at, rot=[-hinge_rot, 0, 0], children=[
        prop("CoinTinLidPlate", [0, 0.01, 0], [w + 0.02, 0.02, d + 0.02], TIN_RED, collider=False), note],
        comps=[box_collider(size=[w + 0.02, 0.14, d + 0.02], center=[0, 0.06, 0]),
               tap(call(TIN + "/TinGearSlot", "MetalBoxSetCoins.Open"))])
    hinge = obj("CoinTinHinge", pos=hinge_at, rot=[hinge_rot, 0, 0], children=[lid])
    # Until the three coins are in, a tap on the lid jolts the tin instead of passing in silence.
    latch = obj("TinLidLatch", pos=[0, h / 2 + 0.06, 0], comps=[
        box_collider(size=[w + 0.04, 0.16, d + 0.04]),
        behaviour("ButtonDown", button=TIN + "/CoinTinBody", x=0, y=0.02, z=0),
        behaviour("SolvedLamp", flag="C_CoinBox", unlit=TIN + "/TinLidLatch"),
        tap(call(None, "ButtonDown.Shake"))])
    coin_fields = dict(subcamera=SAFE_CAMERA, coin0=TIN + "/TinCoin0", coin1=TIN + "/TinCoin1", coin2=TIN + "/TinCoin2",
                       lidTransform=TIN + "/CoinTinHinge/CoinTinLid")

    def slot(name, x, word, ja, coin_box, calls):
        return obj(name, pos=[x, 0.11, front], children=[
            solid(name + "Gap", "box", [0, 0, 0], [0.12, 0.018, 0.004], BLACK),
            obj(name + "Word", pos=[0, -0.075, 0.002], rot=[0, 180, 0], comps=[label3d(word, 0.06, WHITE, ja=ja)]),
        ], comps=[box_collider(size=[0.2, 0.12, 0.02], center=[0, -0.02, 0]),
                  behaviour("ButtonDown", button=TIN + "/CoinTinBody", x=0, y=0.02, z=0), coin_box, tap(calls)])
    crank = slot("TinGearSlot", 0.105, "GEAR", "歯車", behaviour("MetalBoxSetCoins", iLBNumber=4, **coin_fields),
                 call(None, "MetalBoxSetCoins.SetCoin"))
    peep = slot("TinLensSlot", -0.105, "LENS", "レンズ", behaviour("SetCoins", **coin_fields),
                call(None, "SetCoins.SetCoin"))
    tray = obj("TinTrayCoin", pos=[0.27, 0.03, 0.02], scale=[0.08, 0.006, 0.08], comps=[
        mesh("cylinder", BRASS), box_collider(size=[1.8, 20, 1.8], center=[0, 8, 0]),
        behaviour("LooseItem", subcamera=SAFE_CAMERA, item="item_Coin0", after="C_PutCoin", goneWhen=["C_CoinBox0"]),
        tap(call(None, "LooseItem.Take"))])
    return obj("CoinTin", pos=[WALL_X - 0.25, TIN_Y, SAFE_Z], rot=[0, 270, 0], children=[
        obj("CoinTinBody", children=[prop("CoinTinBox", [0, 0, 0], [w, h, d], TIN_RED, collider=False)]),
        solid("TinCoinRest", "box", [0.27, -0.06, 0.02], [0.09, 0.18, 0.09], WALNUT),
        crank, peep, hinge, latch, tray] + windows + coins)


def safe_corner():
    x = WALL_X
    shutter = obj("SafeShutter", pos=[x - 0.33, SAFE_Y - 0.01, SAFE_Z], scale=[0.02, 0.42, 0.6], comps=[
        mesh("box", WALNUT), box_collider(),
        behaviour("ButtonDown", button=SAFE_CORNER + "/SafeShutter", x=x - 0.33, y=SAFE_Y + 0.02, z=SAFE_Z),
        tap(call(None, "ButtonDown.Shake"))], children=[
        obj("SafeShutterText", pos=[-0.6, 0, 0], scale=[1 / 0.02, 1 / 0.42, 1 / 0.6], rot=FACING_EAST_VIEWER,
            comps=[label3d("PRIVATE", 0.06, BRASS, ja="私用")])])
    return group("SafeCorner", [
        zoom_target("SafeCornerSpot", SAFE_CAMERA, center=[x - 0.2, 1.6, SAFE_Z], size=[0.5, 1.2, 1.0]),
        prop("SafeShelf", [x - 0.2, TIN_Y - 0.165, SAFE_Z], [0.32, 0.02, 0.8], WALNUT, collider=False),
        wall_safe(), safe_inside(), coin_tin(), shutter,
        # The safe's panelling slides away once floor 4's niche is unboarded (so it can only open the
        # lift's floor-4 lock in that lock's turn: the two share their progress flag); solved here or there,
        # the safe stands open and the car's floor-4 button is lit.
        obj("SafeShutterGate", comps=[behaviour("SolvedLamp", flag="C_Blockade", unlit=SAFE_CORNER + "/SafeShutter")]),
        obj("SafeGate", comps=[behaviour("SolvedLamp", flag="C_Number", unlit=SAFE, lit=SAFE_CORNER + "/WallSafeInside")]),
        obj("SafeLiftButton", comps=[behaviour("SolvedLamp", flag="C_Number", lit=ELEVATOR_BUTTONS + "/FloorButton4",
                                                unlit=ELEVATOR_BUTTONS + "/FloorLabel4")]),
        obj("CoinTinGate", comps=[behaviour("SolvedLamp", flag="C_CoinBox", lit=TIN + "/CoinTinHinge/CoinTinLid/CoinTinNote")]),
        arched_label("SafeName", "THE MANAGER", "支配人", [x - 0.02, SAFE_Y + 0.36, SAFE_Z], 0.055, BRASS,
                     FACING_EAST_VIEWER),
        close_up(SAFE_CAMERA, [x - 1.72, 1.57, SAFE_Z], 0, 90, [SAFE_ZOOM]),
    ])


# ---- floor 5: the hat box on the high shelf at the west wall ------------------------------------------

HAT_CORNER = F5_PATH + "/HatCorner"
HAT_CAMERA = HAT_CORNER + "/CameraHatBox"
HAT_ZOOM = HAT_CORNER + "/HatShelfSpot"
HAT_BOX = HAT_CORNER + "/HatBox"
HAT_AT = [-3.92, 2.48, 10.6]  # the box's bottom on the shelf, high on the wall over the ice box and the carton
HAT_SIZE = 0.52
HAT_HIGH = 0.3
HAT_LID_OPEN = dict(posX=-0.27, posY=HAT_HIGH + 0.275, posZ=0.0, rotX=0.0, rotY=0.0, rotZ=80.0)  # up against the wall
HAT_CARD = color(0.86, 0.8, 0.68)
FELT = color(0.18, 0.2, 0.3)
RIBBON = color(0.6, 0.12, 0.16)
HAT_TAG = [("PORTER'S KEY", "管理人の鍵"), ("+ LADDER", "＋はしご")]
HAT_NOTE = [("The hat shop's", "5階の帽子屋の"), ("last hat. Yours!", "最後の帽子。あなたに！")]


def hat_box():
    a, h = HAT_SIZE, HAT_HIGH
    walls = open_box("HatBoxWalls", "HatBox", (a, h, a), 0.02, HAT_CARD, HAT_CARD, (0.004, 0.04, RIBBON))
    # The lid carries the refusal shake: a locked lid jumps a little.
    lid = obj("HatBoxLid", pos=[0, h, 0], comps=[
        behaviour("ButtonDown", button=HAT_BOX + "/HatBoxLid", x=0, y=h + 0.03, z=0)], children=[
        prop("HatBoxLidPlate", [0, 0.015, 0], [a + 0.03, 0.03, a + 0.03], HAT_CARD, collider=False),
        solid("HatBoxLock", "box", [a / 2 + 0.02, -0.03, 0], [0.02, 0.05, 0.05], BRASS),
        # Read on the lid's underside once it stands open against the wall.
        obj("HatNote", pos=[0, -0.002, 0], rot=[270, 0, 270], children=note_lines(
            "HatNoteLine", HAT_NOTE, 0.03, 0.035, [0, 0, 0])),
    ])
    hat = obj("HatInside", children=[
        solid("HatBrim", "cylinder", [0, 0.04, 0], [0.36, 0.012, 0.36], FELT),
        solid("HatCrown", "cylinder", [0, 0.12, 0], [0.2, 0.15, 0.2], FELT),
        solid("HatRibbon", "cylinder", [0, 0.07, 0], [0.205, 0.03, 0.205], RIBBON),
    ])
    tag = note_lines("HatTagLine", HAT_TAG, h - 0.105, 0.066, FACING_WEST_VIEWER, x=a / 2 + 0.004)
    return obj("HatBox", pos=HAT_AT, comps=[
        box_collider(size=[a + 0.06, h + 0.08, a + 0.06], center=[0, h / 2 + 0.03, 0]),
        behaviour("DefaultBox", subcamera=HAT_CAMERA, lid=HAT_BOX + "/HatBoxLid", **HAT_LID_OPEN),
        tap(call(None, "DefaultBox.ClearOpen")),
    ], children=[walls, lid, hat] + tag)


def spare_key():
    """A small key on a hook beside the box: the porter's spare, there while the small key is neither
    carried nor needed any more (both the porter's chest and the hat box open)."""
    x, y, z = HAT_AT
    return obj("SpareKey", pos=[-4.15, y + 0.3, z + 0.38], comps=[
        box_collider(size=[0.06, 0.18, 0.16], center=[0, -0.04, 0]),
        behaviour("LooseItem", subcamera=HAT_CAMERA, item="item_Key", goneWhenAll=["C_PChest", "C_DefaultBox"]),
        tap(call(None, "LooseItem.Take"))], children=[
        solid("SpareKeyHook", "cylinder", [0.02, 0.04, 0], [0.012, 0.04, 0.012], BRASS),
        solid("SpareKeyBow", "cylinder", [0.04, 0.0, 0], [0.01, 0.05, 0.05], BRASS),
        solid("SpareKeyShaft", "box", [0.04, -0.06, 0], [0.008, 0.08, 0.012], BRASS),
        solid("SpareKeyBit", "box", [0.04, -0.09, 0.012], [0.008, 0.02, 0.02], BRASS),
    ])


def hat_corner():
    x, y, z = HAT_AT
    key = spare_key()
    key["children"][1]["rotation"] = [0, 0, 90]  # the bow's ring faces the room
    return group("HatCorner", [
        zoom_target("HatShelfSpot", HAT_CAMERA, center=[x, y + 0.22, z + 0.15], size=[0.7, 0.9, 1.3]),
        prop("HatShelf", [-3.95, y - 0.015, z + 0.1], [0.5, 0.03, 0.95], WALNUT, collider=False),
        hat_box(), key,
        close_up(HAT_CAMERA, [-2.88, y + 0.92, z + 0.07], 34, LOOK_WEST, [HAT_ZOOM]),
    ])


# ---- locked lids that answer ---------------------------------------------------------------------------------

# The lids that open on a tap once their box is solved and, before that, would take a tap in silence:
# (floor, the module that places the box, the lid's name, the box's progress flag).
LOCKED_LIDS = [
    (1, "rows03", "IronBoxLid", "C_Color2"),
    (2, "rows07", "PushBoxLid", "C_Push"),
    (2, "rows07", "NumberBoxLid", "C_NumberF"),
]


def find_lid(objects, name, path="", pos=(0.0, 0.0, 0.0), scale=(1.0, 1.0, 1.0)):
    """The lid's path, the world place and scale of its parent (floor space), and the lid itself. The boxes
    stand upright: a turned one is refused, since the latch would not cover its lid."""
    for o in objects:
        if "include" in o:
            continue
        if o.get("rotation") and any(o["rotation"]):
            if name in json_names(o):
                raise SystemExit("side_puzzles.py: %s sits under the turned object %s" % (name, o["name"]))
            continue
        here = path + "/" + o["name"]
        if o["name"] == name:
            return here, pos, scale, o
        p = o.get("position", [0, 0, 0])
        k = o.get("scale", [1, 1, 1])
        found = find_lid(o.get("children", []), name, here,
                         tuple(pos[i] + scale[i] * p[i] for i in range(3)), tuple(scale[i] * k[i] for i in range(3)))
        if found:
            return found
    return None


def json_names(o):
    return {o["name"]} | {n for c in o.get("children", []) for n in json_names(c)}


def lid_latch(floor, module, lid_name, flag):
    """Until its box is solved a lid answers a tap with the refusal shake instead of nothing: a slab just
    over the lid takes the tap and jolts the lid a little, and is gone once the flag is set."""
    import importlib
    found = find_lid(importlib.import_module(module).objects(floor), lid_name)
    if found is None:
        raise SystemExit("side_puzzles.py: no %s on floor %d" % (lid_name, floor))
    path, pos, scale, lid = found
    box = next(c for c in lid["components"] if c["type"] == "BoxCollider")
    at = lid.get("position", [0, 0, 0])
    centre = [pos[i] + scale[i] * (at[i] + box.get("center", [0, 0, 0])[i]) for i in range(3)]
    size = [scale[0] * (box["size"][0] + 0.02), scale[1] * (box["size"][1] + 0.02), scale[2] * (box["size"][2] + 0.02)]
    name = lid_name + "Latch"
    return obj(name, pos=centre, comps=[
        box_collider(size=size),
        behaviour("ButtonDown", button="Building/Floor%d%s" % (floor, path), x=at[0], y=at[1] + 0.03, z=at[2]),
        behaviour("SolvedLamp", flag=flag, unlit="Building/Floor%d/%s" % (floor, name)),
        tap(call(None, "ButtonDown.Shake"))])


# ---- the hooks of the scene generator ---------------------------------------------------------------------

def objects(floor):
    latches = [lid_latch(*lid) for lid in LOCKED_LIDS if lid[0] == floor]
    if floor == F3:
        return [bell_corner()] + latches
    if floor == F5:
        return [safe_corner(), hat_corner()] + latches
    if floor != FLOOR:
        return latches
    return [side_bench(), porter_corner(), builder_corner()] + latches
