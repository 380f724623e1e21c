"""The title screen."""

from scene import *


def objects():
    return [
        obj("Main Camera", pos=[0, 1, -10], comps=[camera(60.0, [0])]),
        obj("Canvas", comps=[canvas_comp(0)], children=[
            ui("Background", stretch=True, comps=[image(None, color(0.12, 0.14, 0.2), False)]),
            ui("Title", (0.5, 0.7), (900, 200), comps=[text("Five Floors", 120, WHITE)]),
        ]),
    ]
