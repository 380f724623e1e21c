"""The game scene: the building, the elevator with the room view camera, the user interface, and the hub
(`AwakeScript`) that names the parts many behaviours share.

The puzzle chain is written in segments of the progress order, one module each (rowsNN.py holds rows NN
onwards). A segment module offers:
  objects(floor)  what it places on floor 1..5, in the floor's space (y = 0 is its floor); written to the
                  part file MainScene/FloorN.json, which Building/FloorN includes;
  car_panel()     (optional) objects in the car beside the card reader, under
                  Elevator/ElevatorCar/CarPanel: the 25-button board "Push25" belongs here, since the
                  card reader row looks it up as the reader's sibling;
  car_objects()   (optional) further objects in the car, under Elevator/ElevatorCar (car space: see
                  elevator.py);
  references()    (optional) {"AwakeScript": {...}, "ItemListCameraController": {...},
                  "CameraController": {...}, "Elevator": {...}}: fields of the shared behaviours that
                  name the segment's objects (materials "path#slot" included); or one of them alone
                  with inventory_fields(), hub_fields(), camera_fields() or elevator_fields().
A shared field that no segment sets names the object with the field's own name (or the name with a
capital first letter) when the scene holds exactly one such object with the component the field needs,
and stays empty otherwise.
"""

import importlib
import importlib.util

from scene import *

import building  # noqa: E402
import elevator  # noqa: E402
import ui as interface  # noqa: E402

# The puzzle chain is written in segments of the progress order, one module each: rowsNN.py holds
# rows NN onwards and says what it places on each floor with `objects(floor)`.
SEGMENTS = ["rows03", "rows07", "rows22", "rows32", "rows44", "side_puzzles"]

MAIN_CAMERA = "Elevator/ElevatorCar/CameraRig/Main Camera"
CAMERA_RIG = "Elevator/ElevatorCar/CameraRig"
# The room view's framing. The stands are fixed places 6 to 9 metres from the wall they face, so the view
# is narrowed until a wall's furniture fills the width (the 8.4-wide room wall just fits at 9:16), and the
# rig stands 0.4 lower than the car's middle, putting the eye at 1.6 m: the things of interest, mostly
# below 1.5 m, sit nearer the middle of the screen, above the turn buttons, with less ceiling.
ROOM_VIEW_FIELD_OF_VIEW = 84.0
RIG_DROP = -0.4

# Fields of the shared behaviours that name a segment's objects, with the component each needs.
ROOM_FIELDS = {
    "AwakeScript": {"pHintArrow": None, "bLCircle": None, "vendingMachine": "MeshRenderer", "blackLock": None,
                    "whiteLock": None, "microwaveIce": None, "microwaveWornKey": None, "camera5FE": None},
    "CameraController": {"holeCamera": "ZoomCameraObj", "camera5FDoor": "ZoomCameraObj",
                         "camera5FElevator": "ZoomCameraObj"},
    "Elevator": {"wallF5Window": None, "doorL4F": None, "doorR4F": None, "doorL5F": None, "doorR5F": None,
                 "elvSpace": None},
    "ItemListCameraController": {name: None for name in [
        "KeyCard", "Set_KeyCard", "Towel", "Trowel", "SoilHole", "BlueKey", "BLock", "Pencil", "Paint", "Scissors",
        "Battery1", "Battery2", "Choushin", "SetChoushin", "O2Clock", "O2Clock1", "Calendar", "SetBattery1",
        "SetBattery2", "SwitchOff", "SwitchOn", "BlackLight", "SetCalendar", "FlashDrive", "SetFlashDrive",
        "ElevatorView", "BlackKey", "Balloon", "Coin0", "Sponge", "WhiteKey", "Mallet", "CIHint", "Binoculars", "Ice",
        "Cutter", "RedKey", "CBox", "CBox1", "Driver", "BookshelfLid", "Bolt5", "Lid5", "Slider", "GearLid",
        "Cabinet", "Gear5", "KeyIZ", "Ladder", "ChainLock", "SetLadder", "SetLadder1", "Bolt1", "Lid1", "Gear1",
        "Bolt2", "Lid2", "Gear2", "Bolt3", "Lid3", "Gear3", "ELid", "Gear4", "SetGear1", "SetGear2", "SetGear3",
        "SetGear4", "SetGear5", "Bar", "Blockade", "High", "Low"]},
}
ROOM_FIELDS["ItemListCameraController"].update({"Vase": "BoxCollider", "HoleCollider": "MeshCollider"})


# Shorter hooks a segment may offer for one behaviour's fields.
HOOKS_BY_CLASS = {"inventory_fields": "ItemListCameraController", "hub_fields": "AwakeScript",
                  "camera_fields": "CameraController", "elevator_fields": "Elevator"}


def segments():
    return [importlib.import_module(name) for name in SEGMENTS if importlib.util.find_spec(name) is not None]


def floor_part(n):
    """Everything the segments place on floor n (in the floor's space: y = 0 is its floor)."""
    objects = []
    for module in segments():
        objects += module.objects(n)
    return {"objects": objects}


def gather(module, hook):
    return list(getattr(module, hook)()) if hasattr(module, hook) else []


def camera_rig(refs):
    """The room view: CameraController on the rig, the main camera at "centerN" facing north, fitted to
    the screen's shape. The close-ups the room view opens itself belong to the floors' segments."""
    controller = behaviour("CameraController", mainCamera=MAIN_CAMERA, mc=MAIN_CAMERA, **refs)
    return obj("CameraRig", pos=[0, RIG_DROP, 0], comps=[controller], children=[
        obj("Main Camera", pos=[0, 2, -2.5], comps=[
            camera(60.0, TAP_LAYERS, depth=0),
            behaviour("CameraAsp", _camera=MAIN_CAMERA, _baseFieldOfView=ROOM_VIEW_FIELD_OF_VIEW)]),
    ])


# ---- shared references by name ---------------------------------------------------------------------------

def index_names(objects, out):
    for o in objects:
        if "include" in o:
            continue
        entry = out.setdefault(o["name"], [])
        entry.append({c["type"] for c in o.get("components", [])})
        index_names(o.get("children", []), out)
    return out


def by_name(names, field, component):
    for candidate in (field, field[:1].upper() + field[1:]):
        found = names.get(candidate, [])
        if len(found) == 1 and (component is None or component in found[0]):
            return candidate
    return None


def shared_references(names, modules):
    """The shared behaviours' fields that name objects of the segments: what the segments say, else the
    object of the field's own name."""
    refs = {cls: {} for cls in ROOM_FIELDS}
    for cls, fields in ROOM_FIELDS.items():
        for field, component in fields.items():
            found = by_name(names, field, component)
            if found is not None:
                refs[cls][field] = found
    for module in modules:
        for cls, fields in (module.references() if hasattr(module, "references") else {}).items():
            refs.setdefault(cls, {}).update(fields)
        for hook, cls in HOOKS_BY_CLASS.items():
            if hasattr(module, hook):
                refs[cls].update(getattr(module, hook)())
    return refs


def hub(refs):
    fields = dict(maincamera=MAIN_CAMERA, leftButton="GameCanvas/LeftButton", rightButton="GameCanvas/RightButton",
                  backButton="GameCanvas/BackButton", canvas="MenuCanvas", elevator="Elevator",
                  cc=CAMERA_RIG)
    fields.update(refs)
    return obj("GameHub", comps=[behaviour("AwakeScript", **fields)])


def objects(floor_parts):
    modules = segments()
    panel_extra = [o for m in modules for o in gather(m, "car_panel")]
    car_extra = [o for m in modules for o in gather(m, "car_objects")]
    floors = [building.floor(n, content=[include(part)] if part else []) for n, part in enumerate(floor_parts, start=1)]
    names = {}
    for n in range(1, 6):
        index_names(floor_part(n)["objects"], names)
    # The car and the interface as they are before the shared fields are filled in.
    index_names(floors + [elevator.elevator(camera_rig({}), panel_extra, car_extra)] + interface.objects({}, {}), names)
    refs = shared_references(names, modules)
    lift = elevator.elevator(camera_rig(refs["CameraController"]), panel_extra, car_extra, refs["Elevator"])
    return [
        hub(refs["AwakeScript"]),
        group("Building", floors),
        lift,
    ] + interface.objects(refs["AwakeScript"], refs["ItemListCameraController"])
