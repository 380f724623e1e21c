"""The game scene: the building, the elevator with the room view camera, and the user interface.

Floor contents live in their own modules (floor1.py ... floor5.py) and are written to their own part
files under content/scenes/MainScene/, which MainScene.json includes.
"""

import importlib

import building
from scene import *


def elevator():
    h = building.CAR_HALF
    car = group("ElevatorCar", [
        building.car_shell(),
        group("CarDoors", [building.door_panel("doorL", -2.49, 0), building.door_panel("doorR", 2.49, 0)],
              pos=[0, 0, h + 0.15]),
        # The room view camera stands at "centerN" facing north; its stands are local to the car.
        obj("Main Camera", pos=[0, 2, -2.5], comps=[camera(60.0, [0, 8], depth=0)]),
    ])
    return obj("Elevator", children=[car])


def objects(floor_parts):
    return [
        group("Building", [building.floor(n, content=[include(part)] if part else []) for n, part in
                           enumerate(floor_parts, start=1)]),
        elevator(),
    ]


def floor_part(n):
    """The objects of floor n from tools/scenegen/floorN.py, when that module exists."""
    import importlib.util
    if importlib.util.find_spec("floor%d" % n) is None:
        return {"objects": []}
    module = importlib.import_module("floor%d" % n)
    return {"objects": module.objects()}
