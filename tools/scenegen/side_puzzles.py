"""The lobby's keepsakes: optional puzzles in the room of floor 1, none of them needed to get out.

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

Every tap here answers with a sound or a change a player sees; the close-ups open from their own zoom
targets, which are clear of the floor's other targets. The module also gives the locked lids of floors
1 and 2 (which open on a tap once their box is solved) a latch, so that a tap before that is answered
with the refusal shake instead of silence.
"""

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


def porter_chest():
    dx, dy, dz = CHEST_SIZE
    body = group("PorterChestBody", [
        prop("PorterChestBottom", [0, 0.02, 0], [dx, 0.04, dz], OAK_DARK, collider=False),
        prop("PorterChestFront", [dx / 2 - 0.02, dy / 2, 0], [0.04, dy, dz], OAK, collider=False),
        prop("PorterChestBack", [-dx / 2 + 0.02, dy / 2, 0], [0.04, dy, dz], OAK, collider=False),
        prop("PorterChestLeft", [0, dy / 2, -dz / 2 + 0.02], [dx, dy, 0.04], OAK, collider=False),
        prop("PorterChestRight", [0, dy / 2, dz / 2 - 0.02], [dx, dy, 0.04], OAK, collider=False),
        prop("PorterChestBand", [dx / 2 + 0.002, dy - 0.05, 0], [0.01, 0.03, dz], BRASS, collider=False),
    ])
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
    if floor != FLOOR:
        return latches
    return [side_bench(), porter_corner(), builder_corner()] + latches
