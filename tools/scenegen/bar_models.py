"""The bar's item models are the items themselves: each bar model of ui.py whose item lies somewhere in
the building draws a copy of that world object (its shapes, materials and, where the floor is baked, its
baked model and node), so that an item looks the same where it is found, in the bar and in the item
close-up. The copy is turned to show its broad side to the item camera and scaled to fill its slot.

`dress(main_objects, floor_objects)` runs after the baked models are named (models.annotate), so that
the copies name the same models as the originals. The copies take no taps (no colliders, no tap
targets, no behaviours), live on the bar's layer and carry names of their own ("Item_KeyCard~KeyCard"),
so that no script or behaviour can mistake them for the items in the world.
"""

import copy

from models import matmul, trs, walk

# Bar model -> the world object it copies (a tuple: several, side by side). Items that are never seen in
# the world as they are carried (the alcohol, the sharpened pencil, the water) keep the bar models of ui.py.
SOURCES = {
    "Item_KeyCard": "KeyCard", "Item_Towel": "Towel", "Item_Choushin": "Choushin", "Item_BlackKey": "BlackKey",
    "Item_Mallet": "Mallet", "Item_Ice": "Ice", "Item_WornKey": "WornKey", "Item_Cutter": "Cutter",
    "Item_Trowel": "Trowel", "Item_BlueKey": "BlueKey", "Item_Pencil": "Pencil", "Item_Coin0": "Coin0",
    "Item_WhiteKey": "WhiteKey", "Item_RedKey": "RedKey", "Item_Scissors": "Scissors", "Item_Calendar": "Calendar",
    "Item_FlashDrive": "FlashDrive", "Item_Binoculars": "Binoculars", "Item_Battery1": "Battery1",
    "Item_KeyIZ": "KeyIZ", "Item_Ladder": "Ladder", "Item_Gear5": "Gear5", "Item_Gear1": "Gear1",
    "Item_Gear2": "Gear2", "Item_Gear3": "Gear3", "Item_Gear4": "Gear4", "Item_Bar": "Bar",
    "Item_Driver": "PlusDriver", "Item_Battery2": ("Battery1", "Battery2"),
}
GAP = 0.25  # between the copies of a group, in units of the first one's width

FILL = 1.0          # the copy's larger side, in slot units (slots stand 2 apart; the close-up sees 1.4 across)
TILT = 10          # degrees the copy leans back and turns, so that it shows as a solid thing
KEEP = ("MeshRenderer", "TextMesh")

# Unit bounds of the engine's shapes (half extents).
HALF = {"box": (0.5, 0.5, 0.5), "sphere": (0.5, 0.5, 0.5), "cylinder": (0.5, 1.0, 0.5), "capsule": (0.5, 1.0, 0.5)}


def renderer(o):
    return next((c for c in o.get("components", []) if c.get("type") == "MeshRenderer"), None)


def find_named(objects, name):
    for o in objects:
        if "include" in o:
            continue
        if o.get("name") == name:
            return o
        hit = find_named(o.get("children", []), name)
        if hit is not None:
            return hit
    return None


def strip(o, prefix, layer=None):
    """The copy of an object for the bar: drawing components only, names of its own, and of its children
    those that show with it (active, on its layer or shown: an item found hidden is hidden whole)."""
    layer = o.get("layer", 0) if layer is None else layer
    out = {"name": prefix + "~" + o["name"]}
    for key in ("position", "rotation", "scale"):
        if key in o:
            out[key] = copy.deepcopy(o[key])
    comps = [copy.deepcopy(c) for c in o.get("components", []) if c.get("type") in KEEP]
    if comps:
        out["components"] = comps
    kids = [strip(c, prefix, layer) for c in o.get("children", [])
            if "include" not in c and c.get("active", True) and c.get("layer", 0) in (layer, 0)]
    if kids:
        out["children"] = kids
    return out


def corners(matrix, half, centre=(0, 0, 0)):
    for sx in (-1, 1):
        for sy in (-1, 1):
            for sz in (-1, 1):
                p = [centre[0] + sx * half[0], centre[1] + sy * half[1], centre[2] + sz * half[2], 1]
                yield [sum(matrix[i][k] * p[k] for k in range(4)) for i in range(3)]


def bounds(o, matrix):
    """The corners of every shape of the object (and its children) under `matrix`."""
    pts = []

    def visit(obj, world, _shown):
        r = renderer(obj)
        if r is None:
            return
        mesh = r.get("mesh", "box")
        if isinstance(mesh, dict):
            for part in mesh.get("parts", []):
                m = matmul(world, trs(part.get("position", [0, 0, 0]), part.get("rotation", [0, 0, 0]),
                                      part.get("scale", [1, 1, 1])))
                pts.extend(corners(m, HALF.get(part.get("shape", "box"), (0.5, 0.5, 0.5))))
        elif mesh in HALF:
            pts.extend(corners(world, HALF[mesh]))

    walk([o], matrix, visit)
    return pts


def facing(o):
    """The turn that shows the copy's broad side to the item camera (which looks along +z): its thinnest
    side goes along the view, then it leans back and turns a little."""
    pts = bounds(o, trs([0, 0, 0], o.get("rotation", [0, 0, 0]), o.get("scale", [1, 1, 1])))
    ext = [max(p[i] for p in pts) - min(p[i] for p in pts) for i in range(3)] if pts else [1, 1, 1]
    thin = ext.index(min(ext))
    base = {0: [0, 90, 0], 1: [-90, 0, 0], 2: [0, 0, 0]}[thin]
    return [base[0] - TILT, base[1] + TILT, base[2]]


def side_by_side(name, sources):
    """One object holding the copies of several world objects in a row, each at its own size: along the
    axis of their middle extent, so that the row shows whole once the thinnest axis faces the camera."""
    kids = []
    offset = 0.0
    axis = None
    for i, source in enumerate(sources):
        look = strip(source, "%s%d" % (name, i + 1))
        look.pop("position", None)
        pts = bounds(look, trs([0, 0, 0], look.get("rotation", [0, 0, 0]), look.get("scale", [1, 1, 1])))
        ext = [max(p[k] for p in pts) - min(p[k] for p in pts) for k in range(3)]
        if axis is None:
            axis = sorted(range(3), key=lambda k: ext[k])[1]
        lo = min(p[axis] for p in pts)
        pos = [0.0, 0.0, 0.0]
        pos[axis] = offset - lo
        look["position"] = pos
        offset += ext[axis] * (1 + GAP)
        kids.append(look)
    return {"name": name + "~Group", "children": kids}


def bar_copy(name, source):
    """The bar model's child: the world object's copy, turned and scaled to fill the slot, centred."""
    if isinstance(source, list):
        group = side_by_side(name, source)
        rot = facing(group)  # the row as a whole shows its broad side
        look = group
    else:
        look = strip(source, name)
        look.pop("position", None)
        rot = facing(source)
    own = trs([0, 0, 0], look.get("rotation", [0, 0, 0]), look.get("scale", [1, 1, 1]))
    turned = matmul(trs([0, 0, 0], rot, [1, 1, 1]), own)
    pts = bounds(dict(look, rotation=[0, 0, 0], scale=[1, 1, 1]), turned)
    if not pts:
        return None
    lo = [min(p[i] for p in pts) for i in range(3)]
    hi = [max(p[i] for p in pts) for i in range(3)]
    size = max(hi[0] - lo[0], hi[1] - lo[1], 1e-6)
    s = FILL / size
    centre = [(lo[i] + hi[i]) / 2 * s for i in range(3)]
    return {"name": name + "Model", "position": [-c for c in centre], "rotation": rot, "scale": [s, s, s],
            "children": [look]}


def on_layer(o, layer):
    o["layer"] = layer
    for c in o.get("children", []):
        on_layer(c, layer)


def dress(bar, world_objects):
    """Replaces the shapes of each bar model that has a world object with a copy of that object."""
    for model in bar.get("children", []):
        source_name = SOURCES.get(model.get("name"))
        if source_name is None:
            continue
        if isinstance(source_name, tuple):
            source = [find_named(world_objects, n) for n in source_name]
            if any(s is None for s in source):
                continue
        else:
            source = find_named(world_objects, source_name)
        if source is None:
            continue
        look = bar_copy(model["name"], source)
        if look is None:
            continue
        on_layer(look, model.get("layer", 0))
        model["components"] = [c for c in model.get("components", []) if c.get("type") != "MeshRenderer"]
        model.setdefault("children", []).append(look)


def slot_extent(look):
    """The copy's width and height on screen, in slot units (for the tests of the generator)."""
    pts = bounds(look, trs(look["position"], look["rotation"], look["scale"]))
    return [max(p[i] for p in pts) - min(p[i] for p in pts) for i in range(2)]

