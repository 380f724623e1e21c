"""The building: five floors 15 units apart, the room in front of the car on each floor, the elevator
car that rides between them with the room view camera inside it, and the pieces that join floors 4
and 5 (landing doors, the shaft space, the ladder hole).

The car's middle is (0, 2, 0) in the car's space and its doors face north (+Z); the room in front of
them has its middle at (0, 2, 8.91). The eight stands of the room view lie on a ring of radius 2.5
about the car's middle and 3.41 (north-south) or 2 (east-west) from the room's middle.
"""

from scene import *

FLOOR_HEIGHT = 15.0
CAR_HALF = 3.2  # the car is 6.4 wide and deep
ROOM = {"x": 4.2, "z0": 3.6, "z1": 14.3}  # the room spans x -4.2..4.2 and z 3.6..14.3
WALL_THICK = 0.2
CEILING = 4.4

FLOOR_NAMES = ["1F", "2F", "3F", "4F", "5F"]
# The colour of each floor's walls, so a player knows at a glance where the car stopped.
FLOOR_WALLS = [color(0.86, 0.84, 0.78), color(0.78, 0.86, 0.82), color(0.84, 0.8, 0.88),
               color(0.88, 0.82, 0.74), color(0.76, 0.8, 0.88)]


def floor_origin(floor):
    return [0.0, FLOOR_HEIGHT * (floor - 1), 0.0]


def room_shell(floor):
    """Floor, ceiling and the four walls of the room in front of the car; the south wall has the car's
    doorway in it. The floor, the ceiling and the south wall stop tap rays, so that a tap never reaches
    the floor above or below, or the car behind the wall; the ladder hole between floors 4 and 5 is left
    open to them. The north, east and west walls do not, since things stand against them."""
    c = FLOOR_WALLS[floor - 1]
    x, z0, z1 = ROOM["x"], ROOM["z0"], ROOM["z1"]
    mid_z = (z0 + z1) / 2
    depth = z1 - z0
    walls = [
        prop("RoomFloor", [0, -0.1, mid_z], [2 * x, 0.2, depth], FLOOR, collider=floor != 5),
        prop("RoomCeiling", [0, CEILING + 0.1, mid_z], [2 * x, 0.2, depth], color(0.95, 0.95, 0.95),
             collider=floor != 4),
        prop("WallNorth", [0, CEILING / 2, z1 + WALL_THICK / 2], [2 * x, CEILING, WALL_THICK], c, collider=False),
        prop("WallEast", [x + WALL_THICK / 2, CEILING / 2, mid_z], [WALL_THICK, CEILING, depth], c, collider=False),
        prop("WallWest", [-x - WALL_THICK / 2, CEILING / 2, mid_z], [WALL_THICK, CEILING, depth], c, collider=False),
        # The south wall around the doorway (the opening is 4 wide and 3.4 high).
        prop("WallSouthLeft", [-(x + 2) / 2, CEILING / 2, z0 - WALL_THICK / 2], [x - 2, CEILING, WALL_THICK], c, collider=True),
        prop("WallSouthRight", [(x + 2) / 2, CEILING / 2, z0 - WALL_THICK / 2], [x - 2, CEILING, WALL_THICK], c, collider=True),
        prop("WallSouthTop", [0, (CEILING + 3.4) / 2, z0 - WALL_THICK / 2], [4, CEILING - 3.4, WALL_THICK], c, collider=True),
    ]
    return group("RoomShell", walls)


def floor_label(floor):
    """The floor's name over the doorway, seen from inside the car and from the room; tapping it walks
    between car and room."""
    name = FLOOR_NAMES[floor - 1]
    z0 = ROOM["z0"]
    # 2 x 0.95: from the car's stand facing the doors it covers about 140 pixels of a 1080 x 1920 screen.
    w, h = 2.0, 0.95
    # 0.6 deep, it stands out of both walls around it, the car's and the room's.
    return obj(name, pos=[0, 3.4 + h / 2 + 0.005, z0 - 0.15], scale=[w, h, 0.6],
               comps=[mesh("box", color(0.15, 0.18, 0.3)), box_collider()],
               children=[
                   obj(name + "Front", pos=[0, -0.25, -0.51], scale=[1 / w, 1 / h, 1],
                       comps=[label3d(name, 0.6, WHITE)]),
                   obj(name + "Back", pos=[0, -0.25, 0.51], rot=[0, 180, 0], scale=[1 / w, 1 / h, 1],
                       comps=[label3d(name, 0.6, WHITE)]),
               ])


def room_cell(floor):
    """The room as a closed space for culling: an eye inside it sees beyond its walls only through the
    car's doorway in the south wall (the whole wall counts, the landing doors and the car's doorway
    with it), floor 4's barred window in the west wall, and the ladder hole between floors 4 and 5
    (floor 4's whole ceiling and floor 5's whole floor count)."""
    x, z0, z1, t = ROOM["x"], ROOM["z0"], ROOM["z1"], WALL_THICK
    outer = x + t
    openings = [([-outer, -t, z0 - 2 * t], [outer, CEILING + t, z0])]
    if floor == 4:
        openings.append(([-outer, CEILING, z0 - t], [outer, CEILING + t, z1 + t]))
        openings.append(([-outer, -t, z0 - t], [-x, CEILING + t, z1 + t]))
    if floor == 5:
        openings.append(([-outer, -t, z0 - t], [outer, 0, z1 + t]))
    return visibility_cell(([-x, 0, z0], [x, CEILING, z1]), openings)


def car_cell():
    """The car as a closed space for culling: an eye inside it sees out only through its doorway (the whole
    north wall counts, reaching to the room's side of the landing) and the hatch in the west wall."""
    h, t = CAR_HALF, WALL_THICK
    return visibility_cell(([-h, 0, -h], [h, CEILING, h]), [
        ([-h - t, -t, h], [h + t, CEILING + t, h + 2 * t]),
        ([-h - t, 1.2, -0.4], [-h, 2.0, 0.4]),
    ])


def floor(floor_number, content=()):
    return group("Floor" + str(floor_number), [room_shell(floor_number), floor_label(floor_number)] + list(content),
                 pos=floor_origin(floor_number), comps=[room_cell(floor_number)])


def car_shell():
    """The car's walls, floor and ceiling; the north wall is the door opening. All of them stop tap rays."""
    h = CAR_HALF
    c = color(0.72, 0.7, 0.66)
    return group("CarShell", [
        prop("CarFloor", [0, -0.1, 0], [2 * h, 0.2, 2 * h], color(0.35, 0.33, 0.32), collider=True),
        prop("CarCeiling", [0, CEILING + 0.1, 0], [2 * h, 0.2, 2 * h], color(0.9, 0.9, 0.88), collider=True),
        prop("CarWallSouth", [0, CEILING / 2, -h - 0.1], [2 * h, CEILING, 0.2], c, collider=True),
        prop("CarWallEast", [h + 0.1, CEILING / 2, 0], [0.2, CEILING, 2 * h], c, collider=True),
        prop("CarWallWest", [-h - 0.1, CEILING / 2, 0], [0.2, CEILING, 2 * h], c, collider=True),
        prop("CarFrontLeft", [-(h + 2) / 2, CEILING / 2, h + 0.1], [h - 2, CEILING, 0.2], c, collider=True),
        prop("CarFrontRight", [(h + 2) / 2, CEILING / 2, h + 0.1], [h - 2, CEILING, 0.2], c, collider=True),
        prop("CarFrontTop", [0, (CEILING + 3.4) / 2, h + 0.1], [4, CEILING - 3.4, 0.2], c, collider=True),
    ])


def door_panel(name, x, z, col=METAL):
    """A sliding door panel 2 wide and 3.4 high; its local position follows the elevator's door table.
    Closed, it stops tap rays like a wall."""
    return obj(name, pos=[x, 2, z], children=[
        obj(name + "Leaf", pos=[0, -0.3, 0], scale=[2.0, 3.4, 0.1], comps=[mesh("box", col), box_collider()])])
