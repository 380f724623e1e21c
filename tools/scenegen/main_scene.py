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


# The puzzle chain is written in segments of the progress order, one module each: rowsNN.py holds
# rows NN onwards and says what it places on each floor with `objects(floor)`.
SEGMENTS = ["rows03", "rows07", "rows22", "rows32", "rows44"]


def floor_part(n):
    """Everything the segments place on floor n (in the floor's space: y = 0 is its floor)."""
    import importlib.util
    objects = []
    for name in SEGMENTS:
        if importlib.util.find_spec(name) is None:
            continue
        objects += importlib.import_module(name).objects(n)
    return {"objects": objects}
