"""The baked look of the car and floor 1: which scene objects draw a model from content/models, and what
tools/bake builds for each of them.

Every shape (box, cylinder, sphere, capsule without a picture) under the car and in floor 1 draws the node
of its own name in Car.glb or Floor1.glb: the same shape, bevelled and textured, modelled in the object's
local space, so that anything the game moves, turns, hides or recolours still does so (the materials the
game colours are tinted by the object's colour). The node's light is baked: the lightmap atlas of its file
for the fixed parts of a room, its own ambient occlusion for things that move or hide. Each file has one
dressing object more, with no collider: the fittings that make the car and the room a place.

`annotate` adds the "model" and "node" fields (and the dressing objects) to the generated scene;
`describe` is what tools/bake gives Blender: every node with its shape, its place in the world, its
material and its light. Nothing else of an object changes: names, layers, colliders and taps stay.
"""

import math
import re

from scene import HIDDEN_LAYER

CAR_FILE = "Car.glb"
FLOOR1_FILE = "Floor1.glb"
SHAPES = ("box", "cylinder", "sphere", "capsule")

# The fixed parts: their light is baked with the room's (anything else keeps its own occlusion).
STATIC = re.compile(r"^(Car(Floor|Ceiling|Wall\w+|Front\w+)|Room(Floor|Ceiling)|Wall(North|East|West|South\w+)|"
                    r"1F|IndicatorPlate|ElevatorButtonsPlate|CardReaderBox|CarShelfBoard|CarNoticeBoard|"
                    r"Push25Plate|IronBoxTable(Top|Leg\d)|ShapeShelf(Board|Plank)|Washstand(Counter|Top|Basin|Tap)|"
                    r"WashMirror(Frame|Glass))$")

# The walls, floors and ceilings of the car and the room: only their faces towards the inside are ever
# seen, so only those take room in the lightmap.
SHELL = re.compile(r"^(Car(Floor|Ceiling|Wall\w+|Front\w+)|Room(Floor|Ceiling)|Wall\w+)$")
INSIDE = {CAR_FILE: [0, 2, 0], FLOOR1_FILE: [0, 2, 8.95]}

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
         "paper": 0.0, "ceramic": 0.02, "glass": 0.004, "iron": 0.01, "painted": 0.01}


# Rounder than their material's edge, for the shape they stand for.
BEVEL_BY_NAME = {"SoapBottleBody": 0.05, "SoapBottleNeck": 0.012, "WashstandBasin": 0.02, "KeyCard": 0.015}


def material_of(name):
    for pattern, kind in MATERIALS:
        if re.search(pattern, name):
            return kind
    return "painted"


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


def modelled(o):
    r = renderer_of(o)
    if r is None or r.get("mesh", "box") not in SHAPES:
        return False
    if o.get("layer") == HIDDEN_LAYER and o["name"].endswith("Look"):
        return False  # a colour kept out of sight for the game to copy, never drawn
    return not any("picture" in m for m in r.get("materials", []))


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
    """(the file, the root object, its parent's world matrix) for each modelled part of the building."""
    return [(CAR_FILE, find(main_objects, "Elevator"), IDENTITY),
            (FLOOR1_FILE, find(main_objects, "Building/Floor1"), IDENTITY)]


def nodes(main_objects, floor1_objects):
    """Every modelled object, in scene order: (file, node name, object, world matrix, shown at the start)."""
    out = []
    seen = set()

    def collect(file_name):
        def visit(o, world, shown):
            if not modelled(o):
                return
            name = o["name"]
            node = name
            k = 2
            while node in seen:  # unique over both files: Blender's object names are
                node = "%s~%d" % (name, k)
                k += 1
            seen.add(node)
            out.append((file_name, node, o, world, shown))
        return visit

    for file_name, root, parent in roots(main_objects):
        walk([root], parent, collect(file_name))
    walk(floor1_objects, IDENTITY, collect(FLOOR1_FILE))  # Building/Floor1 stands at the world's origin
    return out


def annotate(main_objects, floor1_objects):
    """Adds the model fields and the dressing objects to the generated scene (in place)."""
    for file_name, node, o, _, _ in nodes(main_objects, floor1_objects):
        r = renderer_of(o)
        r["model"] = file_name
        r["node"] = node
    car = find(main_objects, "Elevator/ElevatorCar")
    car.setdefault("children", []).extend([dressing("CarDressing", CAR_FILE), dressing("CarLamps", CAR_FILE)])
    floor1 = find(main_objects, "Building/Floor1")
    floor1.setdefault("children", []).extend([dressing("Floor1Dressing", FLOOR1_FILE),
                                              dressing("Floor1Lamps", FLOOR1_FILE)])


def dressing(name, file_name):
    # No shape of its own: without its model it draws nothing.
    return {"name": name, "components": [{"type": "MeshRenderer", "mesh": {"parts": []}, "model": file_name,
                                          "node": name,
                                          "materials": [{"color": [1, 1, 1, 1]}]}]}


def describe(main_objects, floor1_objects, sizes):
    """What Blender builds: the building's measures (for the dressing) and every node with its shape, world
    matrix (the engine's axes), material and light."""
    out = {"sizes": sizes, "nodes": []}
    for file_name, node, o, world, shown in nodes(main_objects, floor1_objects):
        r = renderer_of(o)
        kind = material_of(o["name"])
        light = "glow" if GLOW.match(o["name"]) else "light" if STATIC.match(o["name"]) else "ao"
        out["nodes"].append({"file": file_name, "node": node, "shape": r.get("mesh", "box"),
                    "matrix": [[round(v, 5) for v in row] for row in world], "material": kind,
                    "bevel": BEVEL_BY_NAME.get(o["name"], BEVEL.get(kind, 0.01)), "light": light, "shown": shown,
                             "inside": INSIDE[file_name] if SHELL.match(o["name"]) else None})
    return out


def title_backdrop(main_objects, floor1_objects):
    """The title's backdrop: the car's and the room's fixed parts and fittings, drawn from their models
    and placed so that the title camera stands where the room view starts, at the back of the car, and
    looks out through the open doorway into floor 1 (no object here takes taps)."""
    pieces = []
    for file_name, node, o, world, _ in nodes(main_objects, floor1_objects):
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
