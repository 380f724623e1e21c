#!/usr/bin/env python3
"""Renders the clear screen's picture: the way out. From inside the top floor's landing, the steel doors
stand open on the roof; beyond the railing the city lies in the evening light.

    tools/ui/clear.py           render content/ui/clear.jpg with Blender (4 threads, a minute or two)
                                and record it in content/ui/clear.json

Run as a plain script it starts Blender on itself (`blender -b --factory-startup -P tools/ui/clear.py`);
inside Blender it builds the scene and renders. tools/ui/draw.py --check checks the record.
"""

import hashlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content", "ui")
WIDTH, HEIGHT, SAMPLES, SEED = 540, 960, 128, 7


def outside_blender():
    subprocess.run(["blender", "-b", "--factory-startup", "-t", "4", "-P", os.path.abspath(__file__)], check=True)
    data = open(os.path.join(OUT, "clear.jpg"), "rb").read()
    record = {"script": hashlib.sha256(open(os.path.abspath(__file__), "rb").read()).hexdigest(),
              "files": {"clear.jpg": hashlib.sha256(data).hexdigest()}}
    with open(os.path.join(OUT, "clear.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(record, indent=1, sort_keys=True) + "\n")
    print("Wrote content/ui/clear.jpg")


def inside_blender():
    import bpy
    import random

    random.seed(SEED)
    scene = bpy.context.scene
    for o in list(bpy.data.objects):
        bpy.data.objects.remove(o)

    def material(name, rgb, rough=0.6, metal=0.0, emit=None, strength=0.0):
        m = bpy.data.materials.new(name)
        m.use_nodes = True
        bsdf = m.node_tree.nodes["Principled BSDF"]
        bsdf.inputs["Base Color"].default_value = (*rgb, 1)
        bsdf.inputs["Roughness"].default_value = rough
        bsdf.inputs["Metallic"].default_value = metal
        if emit is not None:
            bsdf.inputs["Emission"].default_value = (*emit, 1)
            bsdf.inputs["Emission Strength"].default_value = strength
        return m

    def box(name, loc, size, mat, bevel=0.0):
        bpy.ops.mesh.primitive_cube_add(location=loc)
        o = bpy.context.object
        o.name = name
        o.scale = (size[0] / 2, size[1] / 2, size[2] / 2)
        bpy.ops.object.transform_apply(scale=True)
        if bevel:
            mod = o.modifiers.new("bevel", "BEVEL")
            mod.width = bevel
            mod.segments = 2
        o.data.materials.append(mat)
        return o

    steel = material("steel", (0.62, 0.63, 0.66), 0.35, 1.0)
    frame = material("frame", (0.16, 0.17, 0.2), 0.5, 0.6)
    wall = material("wall", (0.3, 0.33, 0.42), 0.9)
    floor = material("floor", (0.2, 0.19, 0.18), 0.8)
    roof = material("roof", (0.45, 0.42, 0.38), 0.95)
    rail = material("rail", (0.1, 0.1, 0.11), 0.4, 0.8)
    brass = material("brass", (0.8, 0.62, 0.28), 0.3, 1.0)

    # The landing: a wall with the doorway (x across, y into the picture, z up), the doors slid aside.
    box("WallL", (-1.55, 0, 1.6), (1.9, 0.25, 3.2), wall)
    box("WallR", (1.55, 0, 1.6), (1.9, 0.25, 3.2), wall)
    box("WallTop", (0, 0, 2.85), (1.2, 0.25, 0.7), wall)
    box("JambL", (-0.64, -0.02, 1.25), (0.08, 0.3, 2.5), frame, 0.01)
    box("JambR", (0.64, -0.02, 1.25), (0.08, 0.3, 2.5), frame, 0.01)
    box("Head", (0, -0.02, 2.52), (1.36, 0.3, 0.08), frame, 0.01)
    box("DoorL", (-1.15, -0.2, 1.23), (1.0, 0.05, 2.46), steel, 0.01)
    box("DoorR", (1.15, -0.2, 1.23), (1.0, 0.05, 2.46), steel, 0.01)
    box("Sill", (0, 0.02, 0.01), (1.3, 0.3, 0.02), brass, 0.004)
    box("Floor", (0, -3, -0.05), (6, 6, 0.1), floor)
    box("Ceiling", (0, -3, 3.25), (6, 6, 0.1), wall)
    # The roof outside, its low wall and railing, then the city.
    box("Roof", (0, 8, -0.05), (14, 16, 0.1), roof)
    box("Parapet", (0, 6.5, 0.3), (14, 0.3, 0.6), roof, 0.02)
    for i in range(-12, 13):
        box("Post%d" % i, (i * 0.5, 6.3, 0.85), (0.04, 0.04, 0.6), rail)
    box("RailTop", (0, 6.3, 1.15), (13, 0.06, 0.06), rail)
    window = material("window", (0.05, 0.05, 0.06), 0.5, 0.0, (1.0, 0.78, 0.45), 6.0)
    for k in range(60):
        x = random.uniform(-45, 45)
        y = random.uniform(50, 110)
        w = random.uniform(3, 8)
        h = random.uniform(4, 22) * (1.2 - abs(x) / 90)
        shade = random.uniform(0.1, 0.2)
        b = box("Tower%d" % k, (x, y, h / 2 - 8), (w, w, h), material("t%d" % k, (shade, shade * 1.05, shade * 1.25), 0.8))
        for j in range(int(h / 3)):
            if random.random() < 0.45:
                box("Lit%d_%d" % (k, j), (x + random.uniform(-w / 3, w / 3), y - w / 2 - 0.05, j * 3 - 8 + 1.5),
                    (w * 0.2, 0.1, 0.9), window)
        del b

    # An evening sky: warm at the horizon, deep blue above (by the height of the view direction), and a
    # low sun straight ahead that throws the doorway's light across the landing; a lamp inside.
    world = bpy.data.worlds.new("sky")
    scene.world = world
    world.use_nodes = True
    nodes, links = world.node_tree.nodes, world.node_tree.links
    sky = nodes.new("ShaderNodeTexSky")
    sky.sky_type = "NISHITA"
    sky.sun_disc = False
    sky.sun_elevation = 0.07
    sky.sun_rotation = 0.0
    sky.air_density = 2.0
    sky.dust_density = 3.0
    links.new(sky.outputs["Color"], nodes["Background"].inputs["Color"])
    nodes["Background"].inputs["Strength"].default_value = 0.25
    bpy.ops.object.light_add(type="SUN", location=(0, 10, 5))
    sun = bpy.context.object
    sun.data.energy = 4.0
    sun.data.angle = 0.05
    sun.data.color = (1.0, 0.66, 0.38)
    sun.rotation_euler = (-1.36, 0, 0)
    bpy.ops.object.light_add(type="AREA", location=(0, -1.5, 3.1))
    lamp = bpy.context.object
    lamp.data.energy = 30
    lamp.data.size = 1.2
    lamp.data.color = (1.0, 0.88, 0.7)

    bpy.ops.object.camera_add(location=(0, -2.9, 1.0), rotation=(1.5708 + 0.12, 0, 0))
    cam = bpy.context.object
    cam.data.lens = 20
    cam.data.shift_y = -0.12  # the doorway in the upper part; the message sits under it
    scene.camera = cam

    scene.render.engine = "CYCLES"
    scene.cycles.samples = SAMPLES
    scene.cycles.seed = SEED
    scene.cycles.use_denoising = False
    scene.cycles.device = "CPU"
    scene.render.resolution_x = WIDTH
    scene.render.resolution_y = HEIGHT
    scene.render.resolution_percentage = 100
    scene.render.threads_mode = "FIXED"
    scene.render.threads = 4
    scene.view_settings.view_transform = "Filmic"
    scene.view_settings.look = "Medium High Contrast"
    scene.view_settings.exposure = -0.3
    scene.render.image_settings.file_format = "JPEG"
    scene.render.image_settings.quality = 85
    scene.render.filepath = os.path.join(OUT, "clear.jpg")
    bpy.ops.render.render(write_still=True)


if __name__ == "__main__":
    try:
        import bpy  # noqa: F401
        inside_blender()
    except ImportError:
        outside_blender()
