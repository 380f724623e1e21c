"""The baked look of the building: which scene objects draw a model from content/models, and what
tools/bake builds for each of them.

Every shape (box, cylinder, sphere, capsule without a picture) under the car, in floor 1 and in each floor
that has its look (LOOKS: floorN_look.py) draws the node of its own name in Car.glb, Floor1.glb or FloorN.glb:
the same shape, bevelled and textured (or a real form in the same bounds: a turned bottle, a toothed
gear), modelled in the object's local space, so that anything the game moves, turns, hides or recolours
still does so (the materials the game colours are tinted by the object's colour). The node's light is
baked: the lightmap atlas of its file for the fixed parts of a room, its own ambient occlusion for things
that move or hide. Each file has two dressing objects more, with no collider: the fittings that make the
car and the room a place (tools/scenegen/dressing.py and the floors' looks), and their lamps.

`annotate` adds the "model" and "node" fields (and the dressing objects) to the generated scene;
`describe` is what tools/bake gives Blender: every node with its shape, its place in the world, its
material and its light, and every file's fittings and lights. Nothing else of an object changes: names,
layers, colliders and taps stay.
"""

import importlib
import math
import re

import building
import dressing as fittings
from scene import HIDDEN_LAYER

CAR_FILE = "Car.glb"
FLOOR1_FILE = "Floor1.glb"
SHAPES = ("box", "cylinder", "sphere", "capsule")

# The floors above the first, each in a file of its own with its look in a module of its own
# (floorN_look.py: its fixed parts, materials, real shapes and fittings). A floor not listed here draws
# its plain shapes.
LOOKS = {2: "floor2_look", 3: "floor3_look", 4: "floor4_look", 5: "floor5_look"}

# The files baked together in one Blender run: the car stands at floor 1 while it bakes, so the two light
# each other through the doorway; every other floor bakes alone.
GROUPS = {"Car+Floor1": [CAR_FILE, FLOOR1_FILE]}
GROUPS.update({"Floor%d" % n: ["Floor%d.glb" % n] for n in sorted(LOOKS)})


def floor_file(n):
    return "Floor%d.glb" % n


def look(file_name):
    """The look module of a floor's file (None for the car and floor 1, whose look is below)."""
    for n, module in LOOKS.items():
        if file_name == floor_file(n):
            return importlib.import_module(module)
    return None


# The fixed parts: their light is baked with the room's (anything else keeps its own occlusion).
STATIC = re.compile(r"^(Car(Floor|Ceiling|Wall\w+|Front\w+)|Room(Floor|Ceiling)|Wall(North|East|West|South\w+)|"
                    r"1F|IndicatorPlate|ElevatorButtonsPlate|CardReaderBox|CarShelfBoard|CarNoticeBoard|"
                    r"Push25Plate|IronBoxTable(Top|Leg\d)|ShapeShelf(Board|Plank)|Washstand(Counter|Top|Basin|Tap)|"
                    r"WashMirror(Frame|Glass))$")
# Every floor's room shell and its name over the doorway.
ROOM_STATIC = re.compile(r"^(Room(Floor|Ceiling)|Wall(North|East|West|South\w+)|[1-5]F)$")

# The walls, floors and ceilings of the car and the room: only their faces towards the inside are ever
# seen, so only those take room in the lightmap.
SHELL = re.compile(r"^(Car(Floor|Ceiling|Wall\w+|Front\w+)|Room(Floor|Ceiling)|Wall\w+)$")
INSIDE = {CAR_FILE: [0, 2, 0], FLOOR1_FILE: [0, 2, 8.95]}
INSIDE.update({floor_file(n): [0, building.FLOOR_HEIGHT * (n - 1) + 2, 8.95] for n in range(2, 6)})

# Indicator lamps glow in their colour (they show the game's state: the reader's red and green lamps).
GLOW = re.compile(r"^CardReaderLamp(Green)?$")

# Material by object name, first match: what the surface is made of.
MATERIALS = [
    (r"^CarFloor$", "rubber"),
    (r"^RoomFloor$", "parquet"),
    (r"^(CarWall|CarFront|door[LR]Leaf)", "brushed"),
    (r"Ceiling$", "plaster"),
    (r"^Wall", "plaster"),
    (r"Table(Top|Leg)|ShelfPlank|CarShelfBoard|MirrorFrame|CarNoticeBoard", "wood"),
    (r"^Towel", "fabric"),
    (r"^(BlockS1|CarTinNote|BlockS3)$", "paper"),
    (r"Basin|SoapBottleBody|WashstandCounter", "ceramic"),
    (r"WashstandTap|CarHatch|WashstandTop", "brushed"),
    (r"MirrorGlass", "glass"),
    (r"^IronBox", "iron"),
]
BEVEL = {"rubber": 0.01, "parquet": 0.0, "plaster": 0.0, "brushed": 0.012, "wood": 0.012, "fabric": 0.03,
         "paper": 0.0, "ceramic": 0.02, "glass": 0.004, "iron": 0.01, "painted": 0.01, "boards": 0.0,
         "vinyl": 0.0, "concrete": 0.0}


# Real forms for round things of the car and floor 1, in their unit cylinder (see dressing.py): the
# washstand's shallow basin with its lip, and the soap bottle turned with shoulders up to its neck.
FORMS = {
    "WashstandBasin": fittings.lathe([(0, -1), (0.45, -1), (0.5, -0.4), (0.5, 1), (0.44, 1), (0.36, 0.2),
                                      (0.2, -0.4), (0, -0.5)]),
    "SoapBottleBody": fittings.lathe([(0, -1), (0.46, -1), (0.5, -0.9), (0.5, 0.55), (0.44, 0.8), (0.3, 0.95),
                                      (0.15, 1), (0, 1)]),
}

# Rounder than their material's edge, for the shape they stand for.
BEVEL_BY_NAME = {"SoapBottleBody": 0.05, "SoapBottleNeck": 0.012, "WashstandBasin": 0.02, "KeyCard": 0.015}


def material_of(name, file_name=FLOOR1_FILE):
    floor = look(file_name)
    for pattern, kind in (floor.MATERIALS if floor else []) + MATERIALS:
        if re.search(pattern, name):
            return kind
    return "painted"


def light_of(name, file_name):
    """"light" for the fixed parts (the room's lightmap), "glow" for lamps, "ao" for the rest."""
    floor = look(file_name)
    if floor is None:
        return "glow" if GLOW.match(name) else "light" if STATIC.match(name) else "ao"
    if floor.GLOW.match(name):
        return "glow"
    return "light" if ROOM_STATIC.match(name) or floor.STATIC.match(name) else "ao"


# ---- matrices (the engine's: rotations y * x * z in degrees, then translate * rotate * scale) --------------

def matmul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def trs(pos, rot, scale):
    x, y, z = (math.radians(v) for v in rot)
    rx = [[1, 0, 0, 0], [0, math.cos(x), -math.sin(x), 0], [0, math.sin(x), math.cos(x), 0], [0, 0, 0, 1]]
    ry = [[math.cos(y), 0, math.sin(y), 0], [0, 1, 0, 0], [-math.sin(y), 0, math.cos(y), 0], [0, 0, 0, 1]]
    rz = [[math.cos(z), -math.sin(z), 0, 0], [math.sin(z), math.cos(z), 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
    r = matmul(matmul(ry, rx), rz)
    s = [[scale[0], 0, 0, 0], [0, scale[1], 0, 0], [0, 0, scale[2], 0], [0, 0, 0, 1]]
    m = matmul(r, s)
    for i in range(3):
        m[i][3] = pos[i]
    return m


IDENTITY = trs([0, 0, 0], [0, 0, 0], [1, 1, 1])


def local_matrix(o):
    return trs(o.get("position", [0, 0, 0]), o.get("rotation", [0, 0, 0]), o.get("scale", [1, 1, 1]))


def renderer_of(o):
    for c in o.get("components", []):
        if c.get("type") == "MeshRenderer":
            return c
    return None


def part_mesh(o):
    """Whether the object draws a mesh of several parts (one material slot each)."""
    r = renderer_of(o)
    return r is not None and isinstance(r.get("mesh"), dict) and bool(r["mesh"].get("parts"))


def modelled(o, parts=False):
    """Whether the object draws a baked model: a plain shape, or (with `parts`, on the floors with a look)
    a mesh of parts. Clear things (glass, ice) keep the engine's shapes, which draw them see-through."""
    r = renderer_of(o)
    if r is None:
        return False
    if parts and part_mesh(o):
        return all(len(m.get("color", [1, 1, 1, 1])) < 4 or m["color"][3] >= 1 for m in r.get("materials", []))
    if r.get("mesh", "box") not in SHAPES:
        return False
    if o.get("layer") == HIDDEN_LAYER and o["name"].endswith("Look"):
        return False  # a colour kept out of sight for the game to copy, never drawn
    materials = r.get("materials", [])
    if materials and all(len(m.get("color", [1, 1, 1, 1])) == 4 and m["color"][3] == 0 for m in materials):
        return False  # never seen: a clear panel that only stops taps
    return not any("picture" in m for m in materials)


# ---- the walk ---------------------------------------------------------------------------------------------

def walk(objects, parent, visit, shown=True):
    """Visits every object with its world matrix and whether it shows when the scene starts."""
    for o in objects:
        if "include" in o:
            continue
        world = matmul(parent, local_matrix(o))
        here = shown and o.get("active", True) and o.get("layer", 0) != 2
        visit(o, world, here)
        walk(o.get("children", []), world, visit, here)


def find(objects, path):
    names = path.split("/")
    for o in objects:
        if o.get("name") == names[0]:
            return o if len(names) == 1 else find(o.get("children", []), "/".join(names[1:]))
    return None


def roots(main_objects):
    """(the file, the root object) for each modelled part of the building that the main scene holds."""
    return [(CAR_FILE, find(main_objects, "Elevator")), (FLOOR1_FILE, find(main_objects, "Building/Floor1"))] + [
        (floor_file(n), find(main_objects, "Building/Floor%d" % n)) for n in sorted(LOOKS)]


def nodes(main_objects, floors):
    """Every modelled object, in scene order: (file, node name, object, world matrix, shown at the start).
    `floors` holds each floor's part (its objects, in the floor's space) by floor number. Node names are
    unique within each Blender run (the car and floor 1 bake together)."""
    out = []
    seen = {}
    group_of = {f: g for g, files in GROUPS.items() for f in files}

    def collect(file_name):
        names = seen.setdefault(group_of[file_name], set())

        floor = look(file_name)
        plain = getattr(floor, "PLAIN", None)

        def visit(o, world, shown):
            if not modelled(o, parts=floor is not None) or (plain is not None and plain.match(o["name"])):
                return
            if not part_mesh(o) and tiny(o, world):
                return
            name = o["name"]
            node = name
            k = 2
            while node in names:  # Blender's object names are unique
                node = "%s~%d" % (name, k)
                k += 1
            names.add(node)
            out.append((file_name, node, o, world, shown))
        return visit

    for file_name, root in roots(main_objects):
        walk([root], IDENTITY, collect(file_name))
        if file_name != CAR_FILE:  # the floor's part: Building/FloorN stands at the floor's origin
            n = int(file_name[len("Floor"):-len(".glb")])
            origin = trs([0, building.FLOOR_HEIGHT * (n - 1), 0], [0, 0, 0], [1, 1, 1])
            walk(floors.get(n, []), origin, collect(file_name))
    return out


def extent(o, world):
    """The shape's size in the world along its own axes (a cylinder or capsule is 2 high)."""
    cols = [math.sqrt(sum(world[i][j] ** 2 for i in range(3))) for j in range(3)]
    if renderer_of(o).get("mesh") in ("cylinder", "capsule"):
        cols[1] *= 2
    return cols


# ---- meshes of parts: the vending machine, the dials, the keys ---------------------------------------------

def piece(shape, centre, size, kind, slot=None, colour=None, rot=(0, 0, 0), form=None, sides=None, bevel=None):
    """One piece of a part mesh's model in the object's own space: a shape of `size` at `centre`, turned by
    `rot` (the engine's order), of material `kind`. A piece with a `slot` takes the game's colour of that
    material slot (it may change); one with a `colour` keeps its own (fittings of the thing that the
    game never colours)."""
    scale = list(size)
    if shape in ("cylinder", "capsule"):
        scale[1] = size[1] / 2
    p = {"shape": shape, "matrix": [[round(v, 6) for v in row] for row in trs(centre, rot, scale)], "kind": kind,
         "slot": slot, "colour": None if colour is None else list(colour)}
    for key, value in (("form", form), ("sides", sides), ("bevel", bevel)):
        if value is not None:
            p[key] = value
    return p


def part_pieces(o, kind, floor):
    """The pieces of a part mesh's model: the floor's own model of it, or each part as its shape, bevelled.
    Every material slot has at least one piece, and the slots come first in slot order (the game colours
    the model's tinted primitives by slot)."""
    r = renderer_of(o)
    slots = max(1, len(r.get("materials", [])))
    own = getattr(floor, "part_model", lambda _name: None)(o["name"])
    if own is None:
        own = []
        for i, p in enumerate(r["mesh"]["parts"]):
            m = trs(p.get("position", [0, 0, 0]), p.get("rotation", [0, 0, 0]), p.get("scale", [1, 1, 1]))
            own.append({"shape": p.get("shape", "box"), "matrix": [[round(v, 6) for v in row] for row in m],
                        "kind": kind, "slot": min(i, slots - 1), "colour": None})
    for p in own:
        p.setdefault("bevel", BEVEL.get(p["kind"], 0.01))
    missing = set(range(slots)) - {p["slot"] for p in own if p["slot"] is not None}
    if missing or any(p["slot"] is not None and p["slot"] >= slots for p in own):
        raise SystemExit("%s: the model of its parts covers material slots %s of %d" % (
            o["name"], sorted({p["slot"] for p in own if p["slot"] is not None}), slots))
    return own


def dressings(file_name):
    """The names of a file's dressing nodes: its fittings (baked with the room's light) and its lamps."""
    stem = file_name[:-len(".glb")]
    return [stem + "Dressing", stem + "Lamps"]


def tiny(o, world):
    """Under 3 cm every way (a pointer's tip): its model would hold less than a texel of light, so it
    keeps the engine's plain shape."""
    cols = [math.sqrt(sum(world[i][j] ** 2 for i in range(3))) for j in range(3)]
    if renderer_of(o).get("mesh") in ("cylinder", "capsule"):
        cols[1] *= 2
    return max(cols) < 0.03


def annotate(main_objects, floors):
    """Adds the model fields and the dressing objects to the generated scene (in place)."""
    for file_name, node, o, _, _ in nodes(main_objects, floors):
        r = renderer_of(o)
        r["model"] = file_name
        r["node"] = node
    car = find(main_objects, "Elevator/ElevatorCar")
    car.setdefault("children", []).extend([dressing(d, CAR_FILE) for d in dressings(CAR_FILE)])
    for file_name, root in roots(main_objects)[1:]:
        root.setdefault("children", []).extend([dressing(d, file_name) for d in dressings(file_name)])


def dressing(name, file_name):
    # No shape of its own: without its model it draws nothing.
    return {"name": name, "components": [{"type": "MeshRenderer", "mesh": {"parts": []}, "model": file_name,
                                          "node": name,
                                          "materials": [{"color": [1, 1, 1, 1]}]}]}


def fittings_of(file_name, sizes):
    """(the fittings, the lamps, the area lights) of a file, in the world."""
    if file_name == CAR_FILE:
        return fittings.car(sizes)
    if file_name == FLOOR1_FILE:
        return fittings.floor1(sizes)
    n = int(file_name[len("Floor"):-len(".glb")])
    d, lamps, lights = look(file_name).dressing(sizes)
    y0 = building.FLOOR_HEIGHT * (n - 1)
    for p in d + lamps:
        p["centre"][1] = round(p["centre"][1] + y0, 5)
    return d, lamps, [([c[0], c[1] + y0, c[2]], size, power) for c, size, power in lights]


def describe(main_objects, floors, sizes):
    """What Blender builds: the building's measures, every file's fittings and lights, and every node with
    its shape (and real form, where it has one), world matrix (the engine's axes), material and light."""
    out = {"sizes": sizes, "nodes": [], "files": {}}
    for file_name, node, o, world, shown in nodes(main_objects, floors):
        r = renderer_of(o)
        kind = material_of(o["name"], file_name)
        floor = look(file_name)
        bevel = BEVEL_BY_NAME.get(o["name"], BEVEL.get(kind, 0.01))
        entry = {"file": file_name, "node": node, "shape": r.get("mesh", "box"),
                 "matrix": [[round(v, 5) for v in row] for row in world], "material": kind,
                 "bevel": floor.BEVELS.get(o["name"], bevel) if floor else bevel,
                 "light": light_of(o["name"], file_name), "shown": shown,
                 "inside": INSIDE[file_name] if SHELL.match(o["name"]) else None}
        if part_mesh(o):
            entry["shape"] = "parts"
            entry["pieces"] = part_pieces(o, kind, floor)
        else:
            form = floor.form(o["name"]) if floor else FORMS.get(o["name"])
            if form is not None:
                entry["form"] = form
            sides = getattr(floor, "SIDES", {})
            for pattern, n in sides.items() if floor else ():
                if re.match(pattern, o["name"]):
                    entry["sides"] = n
                    break
            thin = getattr(floor, "PLAIN_THIN", 0.0) if floor else 0.0
            if thin and min(extent(o, world)) < thin:
                entry["bevel"] = 0.0
        out["nodes"].append(entry)
    for group in GROUPS.values():
        for file_name in group:
            d, lamps, lights = fittings_of(file_name, sizes)
            stem_dressing, stem_lamps = dressings(file_name)
            # The dressing objects hang under the floor's root: their nodes go back into its space.
            n = 1 if file_name == CAR_FILE else int(file_name[len("Floor"):-len(".glb")])
            out["files"][file_name] = {"dressing": {stem_dressing: d, stem_lamps: lamps},
                                       "lights": [[list(c), list(s), p] for c, s, p in lights],
                                       "origin": [0, building.FLOOR_HEIGHT * (n - 1), 0]}
    return out


def group_description(desc, group):
    """The part of the description that one Blender run bakes."""
    files = GROUPS[group]
    return {"sizes": desc["sizes"], "settings": desc.get("settings"),
            "nodes": [n for n in desc["nodes"] if n["file"] in files],
            "files": {f: desc["files"][f] for f in files}}


def title_backdrop(main_objects, floors):
    """The title's backdrop: the car's and the room's fixed parts and fittings, drawn from their models
    and placed so that the title camera stands where the room view starts, at the back of the car, and
    looks out through the open doorway into floor 1 (no object here takes taps)."""
    pieces = []
    for file_name, node, o, world, _ in nodes(main_objects, floors):
        if file_name not in (CAR_FILE, FLOOR1_FILE):
            continue
        turned = any(abs(world[i][j]) > 1e-6 for i in range(3) for j in range(3) if i != j)
        if not STATIC.match(o["name"]) or turned or o["name"] == "1F":
            continue
        pieces.append({"name": "Backdrop" + node, "position": [world[i][3] for i in range(3)],
                       "scale": [world[i][i] for i in range(3)],
                       "components": [{"type": "MeshRenderer", "mesh": renderer_of(o).get("mesh", "box"),
                                       "model": file_name, "node": node,
                                       "materials": renderer_of(o)["materials"]}]})
    for name, file_name in (("CarDressing", CAR_FILE), ("CarLamps", CAR_FILE), ("Floor1Dressing", FLOOR1_FILE),
                            ("Floor1Lamps", FLOOR1_FILE)):
        d = dressing(name, file_name)
        d["name"] = "Backdrop" + name
        pieces.append(d)
    # The title camera stands at (0, 1, -10): at eye height in the car.
    # The camera stands a little past the car's middle, under its lamp, so that the lamp stays out of
    # sight behind the title.
    return {"name": "TitleBackdrop", "position": [0, -1, -10.6], "children": pieces}
