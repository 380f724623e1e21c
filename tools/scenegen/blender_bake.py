"""Runs inside Blender (blender -b --factory-startup -P tools/scenegen/blender_bake.py -- DESCRIPTION OUT_DIR):
builds the files of one bake (the car with floor 1, or one floor above) from the description that tools/bake
writes, bakes their light with Cycles and exports each file (content/models/NAME.glb) with its atlases.

  1. Textures: every material is a procedural node tree, baked once to a small tiling picture (the
     detail that the game's colour tints, or the colour itself for the fittings the game never colours).
  2. Geometry: each node's shape, bevelled, in the world (engine x, y, z is Blender x, z, y), with a
     texture projection in metres and a second UV set packed into its file's atlas.
  3. Light: the fixed parts of each file are baked into a lightmap (diffuse light, direct and bounced,
     without the surface colour), the moving ones into an ambient-occlusion atlas.
  4. Export: each node goes back into its object's local space and the file is written as glTF binary.
"""

import json
import math
import os
import sys

import bmesh
import bpy
import numpy as np
from mathutils import Matrix, Vector

ARGS = sys.argv[sys.argv.index("--") + 1:]
DESCRIPTION = json.load(open(ARGS[0], encoding="utf-8"))
OUT = ARGS[1]
SETTINGS = DESCRIPTION["settings"]
TEXTURE_SIZE = SETTINGS["texture"]
WARM_LIGHT = (1.0, 0.9, 0.75)  # the colour of every ceiling lamp's light

SWAP = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))  # engine <-> Blender axes


def to_blender(m):
    return SWAP @ Matrix(m) @ SWAP


def b(x, y, z):
    """A point given in the engine's axes, in Blender's."""
    return Vector((x, z, y))


# ---- the scene ------------------------------------------------------------------------------------------

def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.use_denoising = False  # Debian's Blender has no denoiser: enough samples instead
    scene.cycles.samples = SETTINGS["samples"]
    scene.cycles.max_bounces = 4
    scene.render.threads_mode = "FIXED"
    scene.render.threads = SETTINGS["threads"]
    world = bpy.data.worlds.new("World")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs[0].default_value = (0.5, 0.5, 0.52, 1)
    world.node_tree.nodes["Background"].inputs[1].default_value = 0.04
    world.light_settings.distance = 0.35  # ambient occlusion: what lies within a hand's width
    scene.world = world
    return scene


# ---- textures: procedural node trees baked to tiling pictures ----------------------------------------------

def node(nt, kind, **inputs):
    n = nt.nodes.new(kind)
    for key, value in inputs.items():
        if key.startswith("op_"):
            setattr(n, key[3:], value)
        else:
            n.inputs[key].default_value = value
    return n


def link(nt, a, b_socket):
    nt.links.new(a, b_socket)


def math_node(nt, op, a, bval=None):
    n = nt.nodes.new("ShaderNodeMath")
    n.operation = op
    for i, v in enumerate([a, bval]):
        if v is None:
            continue
        if isinstance(v, (int, float)):
            n.inputs[i].default_value = v
        else:
            link(nt, v, n.inputs[i])
    return n.outputs[0]


def periodic(nt, u, v, radius_u, radius_v):
    """4D coordinates that wrap at the edges of the UV square: the noise on them tiles."""
    def circle(t, r):
        a = math_node(nt, "MULTIPLY", t, 2 * math.pi)
        return (math_node(nt, "MULTIPLY", math_node(nt, "COSINE", a), r),
                math_node(nt, "MULTIPLY", math_node(nt, "SINE", a), r))
    cu, su = circle(u, radius_u)
    cv, sv = circle(v, radius_v)
    vec = nt.nodes.new("ShaderNodeCombineXYZ")
    link(nt, cu, vec.inputs[0])
    link(nt, su, vec.inputs[1])
    link(nt, cv, vec.inputs[2])
    return vec.outputs[0], sv


def noise(nt, coords, scale, detail=4.0, roughness=0.55):
    vec, w = coords
    n = nt.nodes.new("ShaderNodeTexNoise")
    n.noise_dimensions = "4D"
    link(nt, vec, n.inputs["Vector"])
    link(nt, w, n.inputs["W"])
    n.inputs["Scale"].default_value = scale
    n.inputs["Detail"].default_value = detail
    n.inputs["Roughness"].default_value = roughness
    return math_node(nt, "SUBTRACT", n.outputs["Fac"], 0.5)  # about -0.5..0.5


def mix(nt, base, *terms):
    """base + sum(weight * socket)."""
    out = None
    for weight, socket in terms:
        t = math_node(nt, "MULTIPLY", socket, weight)
        out = t if out is None else math_node(nt, "ADD", out, t)
    return math_node(nt, "ADD", out, base)


def stripe(nt, t, count, width):
    """1 on thin lines every 1/count of t, else 0."""
    f = math_node(nt, "FRACT", math_node(nt, "MULTIPLY", t, count))
    return math_node(nt, "LESS_THAN", f, width)


def pattern(nt, kind, u, v):
    """The detail of a material, about 0.6 to 1: its grain, weave or streaks."""
    if kind == "plaster":
        return mix(nt, 0.9, (0.09, noise(nt, periodic(nt, u, v, 1, 1), 3, 6)),
                   (0.06, noise(nt, periodic(nt, u, v, 1, 1), 40, 3)))
    if kind == "wood":
        ring = noise(nt, periodic(nt, u, v, 1, 1), 2, 3)
        grain = math_node(nt, "SINE", math_node(nt, "MULTIPLY", math_node(nt, "ADD", math_node(
            nt, "MULTIPLY", v, 14), math_node(nt, "MULTIPLY", ring, 3)), 2 * math.pi))
        return mix(nt, 0.82, (0.1, grain), (0.12, noise(nt, periodic(nt, u, v, 0.5, 25), 4, 4)))
    if kind == "parquet":
        boards = 6
        board = math_node(nt, "DIVIDE", math_node(nt, "FLOOR", math_node(nt, "MULTIPLY", v, boards)), boards)
        shift = math_node(nt, "MULTIPLY", math_node(nt, "MODULO", math_node(nt, "MULTIPLY", board, boards), 2), 0.5)
        along = math_node(nt, "ADD", u, shift)
        tone = noise(nt, periodic(nt, math_node(nt, "FLOOR", math_node(nt, "MULTIPLY", along, 2)), board, 3, 3), 1, 1)
        grain = noise(nt, periodic(nt, u, v, 0.6, 30), 4, 5)
        joints = math_node(nt, "MAXIMUM", stripe(nt, v, boards, 0.03), stripe(nt, along, 2, 0.008))
        return math_node(nt, "SUBTRACT", mix(nt, 0.8, (0.35, tone), (0.25, grain)), math_node(nt, "MULTIPLY", joints, 0.35))
    if kind == "brushed":
        return mix(nt, 0.86, (0.16, noise(nt, periodic(nt, u, v, 0.3, 60), 3, 2)),
                   (0.05, noise(nt, periodic(nt, u, v, 1, 1), 6, 3)))
    if kind == "rubber":
        studs = math_node(nt, "MULTIPLY", stripe(nt, u, 16, 0.5), stripe(nt, v, 16, 0.5))
        return mix(nt, 0.8, (0.08, studs), (0.08, noise(nt, periodic(nt, u, v, 1, 1), 30, 3)))
    if kind == "fabric":
        weave = math_node(nt, "MULTIPLY", math_node(nt, "SINE", math_node(nt, "MULTIPLY", u, 2 * math.pi * 48)),
                          math_node(nt, "SINE", math_node(nt, "MULTIPLY", v, 2 * math.pi * 48)))
        return mix(nt, 0.85, (0.08, weave), (0.12, noise(nt, periodic(nt, u, v, 1, 1), 8, 4)))
    if kind == "paper":
        return mix(nt, 0.96, (0.06, noise(nt, periodic(nt, u, v, 1, 1), 30, 4)))
    if kind == "tiles":
        grout = math_node(nt, "MAXIMUM", stripe(nt, u, 8, 0.05), stripe(nt, v, 8, 0.05))
        return math_node(nt, "SUBTRACT", mix(nt, 0.93, (0.05, noise(nt, periodic(nt, u, v, 1, 1), 6, 3))),
                         math_node(nt, "MULTIPLY", grout, 0.3))
    if kind == "iron":
        return mix(nt, 0.82, (0.14, noise(nt, periodic(nt, u, v, 1, 1), 5, 6)),
                   (0.08, noise(nt, periodic(nt, u, v, 1, 1), 50, 2)))
    if kind == "boards":  # worn floorboards: long planks, butt joints staggered, scuffs along the middle
        planks = 8
        plank = math_node(nt, "DIVIDE", math_node(nt, "FLOOR", math_node(nt, "MULTIPLY", v, planks)), planks)
        shift = math_node(nt, "FRACT", math_node(nt, "MULTIPLY", plank, 3.7))
        along = math_node(nt, "ADD", u, shift)
        tone = noise(nt, periodic(nt, math_node(nt, "FLOOR", along), plank, 3, 3), 1, 1)
        grain = noise(nt, periodic(nt, u, v, 0.4, 40), 5, 5)
        wear = noise(nt, periodic(nt, u, v, 1, 1), 2, 3)
        joints = math_node(nt, "MAXIMUM", stripe(nt, v, planks, 0.04), stripe(nt, along, 1, 0.006))
        return math_node(nt, "SUBTRACT", mix(nt, 0.78, (0.3, tone), (0.3, grain), (0.18, wear)),
                         math_node(nt, "MULTIPLY", joints, 0.4))
    if kind == "vinyl":  # vinyl floor tiles in two tones, like a draughtboard, with fine speckle
        check = math_node(nt, "MODULO", math_node(nt, "ADD", math_node(nt, "FLOOR", math_node(nt, "MULTIPLY", u, 4)),
                                                  math_node(nt, "FLOOR", math_node(nt, "MULTIPLY", v, 4))), 2)
        seams = math_node(nt, "MAXIMUM", stripe(nt, u, 4, 0.01), stripe(nt, v, 4, 0.01))
        return math_node(nt, "SUBTRACT", mix(nt, 0.8, (0.14, check), (0.1, noise(nt, periodic(nt, u, v, 1, 1), 60, 2))),
                         math_node(nt, "MULTIPLY", seams, 0.25))
    if kind == "concrete":  # bare concrete: blotches, pores and the joints of the pour
        joints = math_node(nt, "MAXIMUM", stripe(nt, u, 2, 0.004), stripe(nt, v, 2, 0.004))
        return math_node(nt, "SUBTRACT", mix(nt, 0.84, (0.16, noise(nt, periodic(nt, u, v, 1, 1), 2, 6)),
                                             (0.1, noise(nt, periodic(nt, u, v, 1, 1), 70, 2))),
                         math_node(nt, "MULTIPLY", joints, 0.25))
    if kind in ("ceramic", "glass"):
        return mix(nt, 0.95, (0.03, noise(nt, periodic(nt, u, v, 1, 1), 4, 2)))
    return mix(nt, 0.9, (0.05, noise(nt, periodic(nt, u, v, 1, 1), 8, 3)))  # painted


# Metres per repeat of each material's picture.
TILE = {"plaster": 2.0, "wood": 1.0, "parquet": 2.0, "brushed": 1.0, "rubber": 0.8, "fabric": 0.5,
        "paper": 0.5, "tiles": 1.2, "iron": 1.0, "ceramic": 1.0, "glass": 1.0, "painted": 1.0, "boards": 3.0,
        "vinyl": 1.2, "concrete": 3.0}


def bake_texture(scene, kind, colour):
    """The material's detail (times `colour` when given) as a JPEG picture that tiles."""
    name = "%s_%s" % (kind, "tint" if colour is None else "".join("%02x" % int(c * 255) for c in colour[:3]))
    path = os.path.join(TMP, name + ".jpg")
    mat = bpy.data.materials.new("texbake_" + name)
    mat.use_nodes = True
    nt = mat.node_tree
    nt.nodes.clear()
    coord = nt.nodes.new("ShaderNodeTexCoord")
    sep = nt.nodes.new("ShaderNodeSeparateXYZ")
    link(nt, coord.outputs["UV"], sep.inputs[0])
    value = pattern(nt, kind, sep.outputs[0], sep.outputs[1])
    rgb = nt.nodes.new("ShaderNodeCombineRGB")
    for i in range(3):
        link(nt, value, rgb.inputs[i])
    out_colour = rgb.outputs[0]
    if colour is not None:
        mult = nt.nodes.new("ShaderNodeMixRGB")
        mult.blend_type = "MULTIPLY"
        mult.inputs[0].default_value = 1.0
        link(nt, out_colour, mult.inputs[1])
        mult.inputs[2].default_value = (*colour[:3], 1)
        out_colour = mult.outputs[0]
    emit = nt.nodes.new("ShaderNodeEmission")
    link(nt, out_colour, emit.inputs[0])
    output = nt.nodes.new("ShaderNodeOutputMaterial")
    link(nt, emit.outputs[0], output.inputs[0])
    image = bpy.data.images.new(name, TEXTURE_SIZE, TEXTURE_SIZE)
    target = nt.nodes.new("ShaderNodeTexImage")
    target.image = image
    nt.nodes.active = target
    bpy.ops.mesh.primitive_plane_add(size=1)
    plane = bpy.context.active_object
    plane.data.materials.append(mat)
    samples = scene.cycles.samples
    scene.cycles.samples = 1
    bpy.ops.object.bake(type="EMIT", margin=0)
    scene.cycles.samples = samples
    image.filepath_raw = path
    image.file_format = "JPEG"
    scene.render.image_settings.quality = 85
    image.save()
    bpy.data.objects.remove(plane)
    bpy.data.materials.remove(mat)
    bpy.data.images.remove(image)
    picture = bpy.data.images.load(path)
    picture.name = name
    return picture


MATERIALS = {}


def material(scene, kind, colour=None, glow=None):
    """Tinted materials ("Tint_...") take the game object's colour; the others carry their own."""
    key = (kind, None if colour is None else tuple(colour), glow)
    if key in MATERIALS:
        return MATERIALS[key]
    if glow is not None:
        mat = bpy.data.materials.new("Glow_%s" % kind)
        mat.use_nodes = True
        nt = mat.node_tree
        nt.nodes.clear()
        emit = node(nt, "ShaderNodeEmission", Color=(*glow, 1), Strength=3.0)
        out = nt.nodes.new("ShaderNodeOutputMaterial")
        link(nt, emit.outputs[0], out.inputs[0])
    else:
        picture = bake_texture(scene, kind, colour)
        mat = bpy.data.materials.new(("Tint_" if colour is None else "Own_") + picture.name)
        mat.use_nodes = True
        nt = mat.node_tree
        bsdf = nt.nodes["Principled BSDF"]
        tex = nt.nodes.new("ShaderNodeTexImage")
        tex.image = picture
        # No UV node: the picture takes the first set ("UVMap", the render set), the atlas is the second.
        link(nt, tex.outputs["Color"], bsdf.inputs["Base Color"])
        bsdf.inputs["Roughness"].default_value = 0.3 if kind in ("brushed", "glass", "ceramic") else 0.7
        bsdf.inputs["Metallic"].default_value = 0.0
        bsdf.inputs["Specular"].default_value = 0.2
    target = mat.node_tree.nodes.new("ShaderNodeTexImage")  # where the light bakes go
    target.name = "BakeTarget"
    MATERIALS[key] = mat
    return mat


# ---- geometry ---------------------------------------------------------------------------------------------

def lathe(bm, profile, ring, segments):
    """A solid turned about Blender's z axis (the engine's y) from a profile of (radius, height) points,
    closed at the axis where a radius is 0, or round the profile's own loop for a ring."""
    rings = []
    for r, z in profile:
        if r <= 1e-6:
            rings.append([bm.verts.new((0.0, 0.0, z))])
        else:
            rings.append([bm.verts.new((r * math.cos(2 * math.pi * k / segments), r * math.sin(2 * math.pi * k / segments),
                                        z)) for k in range(segments)])
    pairs = list(zip(rings, rings[1:])) + ([(rings[-1], rings[0])] if ring else [])
    for lower, upper in pairs:
        for k in range(segments):
            k1 = (k + 1) % segments
            if len(lower) == 1 and len(upper) == 1:
                continue
            if len(lower) == 1:
                bm.faces.new((lower[0], upper[k], upper[k1]))
            elif len(upper) == 1:
                bm.faces.new((lower[k], upper[0], lower[k1]))
            else:
                bm.faces.new((lower[k], lower[k1], upper[k1], upper[k]))
    if not ring:  # a rim left open at either end gets a flat cap
        for cap, flip in ((rings[0], True), (rings[-1], False)):
            if len(cap) > 1:
                bm.faces.new(list(reversed(cap)) if flip else cap)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])


def gear(bm, teeth, root):
    """A toothed wheel 2 high (z from -1 to 1), its teeth from radius `root` out to 0.5."""
    outline = []
    for k in range(teeth):
        a = 2 * math.pi * k / teeth
        step = 2 * math.pi / teeth
        for frac, r in ((0.0, root), (0.22, 0.5), (0.5, 0.5), (0.72, root)):
            outline.append((r * math.cos(a + frac * step), r * math.sin(a + frac * step)))
    bottom = [bm.verts.new((x, y, -1.0)) for x, y in outline]
    top = [bm.verts.new((x, y, 1.0)) for x, y in outline]
    n = len(outline)
    bm.faces.new(list(reversed(bottom)))
    bm.faces.new(top)
    for k in range(n):
        bm.faces.new((bottom[k], bottom[(k + 1) % n], top[(k + 1) % n], top[k]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])


def round_profile(shape, segments):
    """The profile of the engine's unit cylinder, sphere or capsule, for `lathe`."""
    if shape == "cylinder":
        return [(0, -1), (0.5, -1), (0.5, 1), (0, 1)]
    if shape == "sphere":
        steps = segments // 2
        return [(0.5 * math.sin(math.pi * k / steps), -0.5 * math.cos(math.pi * k / steps)) for k in range(steps + 1)]
    steps = max(2, segments // 4)  # a capsule: two half spheres 0.5 round on a stem 1 long
    half = [(0.5 * math.sin(math.pi / 2 * k / steps), 0.5 * math.cos(math.pi / 2 * k / steps)) for k in range(steps + 1)]
    return [(r, -0.5 - y) for r, y in half] + [(r, 0.5 + y) for r, y in reversed(half)]


def primitive(bm, shape, segments=20, form=None):
    """The engine's unit shapes in Blender's axes: box 1, cylinder and capsule 2 high and 0.5 round; or a
    real form in the same space (see tools/scenegen/dressing.py)."""
    if form is not None and "lathe" in form:
        lathe(bm, form["lathe"], form.get("ring", False), segments)
    elif form is not None and "gear" in form:
        gear(bm, form["gear"], form.get("root", 0.4))
    elif shape == "box":
        bmesh.ops.create_cube(bm, size=1.0)
    elif segments < 20:
        # Fewer sides: turned here, with a corner on each axis, so the shape still spans its unit bounds.
        lathe(bm, round_profile(shape, segments), False, segments)
    elif shape == "cylinder":
        bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=0.5, radius2=0.5, depth=2.0)
    elif shape == "sphere":
        bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=segments // 2, radius=0.5)
    elif shape == "capsule":
        bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=segments // 2 + 1, radius=0.5)
        for v in bm.verts:
            v.co.z += 0.5 if v.co.z > 1e-4 else -0.5 if v.co.z < -1e-4 else 0


def box_uvs(bm, tile):
    """Texture coordinates in metres, projected along each face's main axis; the picture's u runs along
    the longer side of the object, so that grain and brushing follow it."""
    layer = bm.loops.layers.uv.get("UVMap") or bm.loops.layers.uv.new("UVMap")
    lo = Vector([min(v.co[i] for v in bm.verts) for i in range(3)])
    hi = Vector([max(v.co[i] for v in bm.verts) for i in range(3)])
    extent = hi - lo
    for f in bm.faces:
        n = f.normal
        axis = max(range(3), key=lambda i: abs(n[i]))
        others = [i for i in range(3) if i != axis]
        others.sort(key=lambda i: -extent[i])
        for loop in f.loops:
            co = loop.vert.co
            loop[layer].uv = ((co[others[0]] - lo[others[0]]) / tile, (co[others[1]] - lo[others[1]]) / tile)


def detail(shape, matrix):
    """How finely a shape is built for its size on a phone's screen: (sides of a round shape, whether its
    edges are bevelled). 20 sides from 12 cm across (a dial's rim in a close-up), 12 for a knob, 8 for a
    pin; no chamfer on things
    under 15 cm, whose chamfer no player sees."""
    cols = [matrix.col[i].to_3d().length for i in range(3)]
    across = max(cols[0], cols[1])
    sides = 20 if across >= 0.12 else 12 if across >= 0.04 else 8
    largest = max(cols[0], cols[1], cols[2] * (2 if shape in ("cylinder", "capsule") else 1))
    return sides, largest >= 0.15 and sides >= 12  # an 8-sided one's every edge would take a chamfer


def shape_mesh(shape, matrix, bevel, kind, form=None, sides=None):
    """One shape built in the world, bevelled, with its texture projection ("UVMap")."""
    bm = bmesh.new()
    fine, chamfer = detail(shape, matrix)
    sides = sides or fine
    primitive(bm, shape, segments=sides, form=form)
    if not chamfer:
        bevel = 0
    bm.transform(matrix)
    if matrix.determinant() < 0:  # a mirrored place turns the faces inside out
        bmesh.ops.reverse_faces(bm, faces=bm.faces[:])
    bm.normal_update()  # the bevel goes by the faces' normals
    # A turned or toothed form has its own edges, a sphere or capsule none to chamfer (on a flattened one
    # the chamfer would only pull in its rim).
    if bevel > 0 and form is None and shape in ("box", "cylinder"):
        sharp = [e for e in bm.edges if len(e.link_faces) == 2 and e.calc_face_angle(0) > 0.6]
        if sharp:
            # One segment: a chamfer that catches the light, at a third of the triangles of a round edge
            # (software GL on phones pays for every triangle).
            bmesh.ops.bevel(bm, geom=sharp, offset=bevel, segments=1, affect="EDGES", profile=0.5,
                            clamp_overlap=True)
    bm.normal_update()
    box_uvs(bm, TILE.get(kind, 1.0))
    return bm


def make_object(name, shape, matrix, bevel, kind, mat, light, local=True, inside=None, form=None, sides=None):
    bm = shape_mesh(shape, matrix, bevel, kind, form, sides)
    return finish_object(name, bm, [mat], light, matrix if local else None, inside)


def make_parts_object(scene, name, pieces, matrix, light):
    """A mesh of parts: every piece built in the world under the object's `matrix`, the pieces of material
    slot k on the mesh's material k (the game colours it), the pieces of their own colour after the slots,
    so that the file's primitives come in slot order."""
    slots = 1 + max(p["slot"] for p in pieces if p["slot"] is not None)
    mats = [None] * slots
    for p in pieces:
        if p["slot"] is not None and mats[p["slot"]] is None:
            mats[p["slot"]] = material(scene, p["kind"])
    combined = bmesh.new()
    for p in pieces:
        m = matrix @ to_blender(p["matrix"])
        bm = shape_mesh(p["shape"], m, p["bevel"], p["kind"], p.get("form"), p.get("sides"))
        if p["slot"] is not None:
            index = p["slot"]
        else:
            mat = material(scene, p["kind"], tuple(p["colour"]))
            if mat not in mats[slots:]:
                mats.append(mat)
            index = slots + mats[slots:].index(mat)
        piece_mesh = bpy.data.meshes.new(name + ".piece")
        bm.to_mesh(piece_mesh)
        bm.free()
        before = len(combined.faces)
        combined.from_mesh(piece_mesh)
        bpy.data.meshes.remove(piece_mesh)
        combined.faces.ensure_lookup_table()
        for f in combined.faces[before:]:
            f.material_index = index
    return finish_object(name, combined, mats, light, matrix, None)


def finish_object(name, bm, mats, light, local, inside):
    """The object of a built mesh: its atlas layer, smooth shading, materials and bake kind; `local` is
    the matrix of the scene object whose space its node is exported in (None: the world's)."""
    atlas = bm.loops.layers.uv.new("Lightmap")  # all at (0, 0) until packed: unseen faces bake nothing
    for f in bm.faces:
        for loop in f.loops:
            loop[atlas].uv = (0.0, 0.0)
    # Only the selected faces get room in the atlas: a wall's faces away from its room are never seen.
    for f in bm.faces:
        f.select_set(False)
    for f in bm.faces:  # after all are off: a face's select also selects its corners
        if inside is None or f.normal.dot(f.calc_center_median() - b(*inside)) < 0:
            f.select_set(True)
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    for p in mesh.polygons:
        p.use_smooth = True
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(35)
    for mat in mats:
        mesh.materials.append(mat)
    ob = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(ob)
    ob["ff_bake"] = light
    if local is not None:  # a scene object's node: exported in that object's local space
        ob["ff_local"] = [list(r) for r in local.inverted()]
    return ob


def build_dressing(scene, name, parts, light, origin):
    """The pieces of a file's dressing (see tools/scenegen/dressing.py), one object each until joined,
    built in the world and exported in the space of the floor they hang under (its origin)."""
    back = [list(r) for r in Matrix.Translation(-b(*origin))]
    objects = []
    for i, p in enumerate(parts):
        shape, size, colour, glow = p["shape"], p["size"], p["colour"], p["glow"]
        rx, ry, rz = (math.radians(a) for a in p["rot"])
        # Engine rotation y * x * z, in Blender's axes (engine y is Blender z).
        r = (Matrix.Rotation(-ry, 4, "Z") @ Matrix.Rotation(-rx, 4, "X") @ Matrix.Rotation(-rz, 4, "Y"))
        s = Matrix.Diagonal((size[0], size[2], size[1] / (2 if shape in ("cylinder", "capsule") else 1), 1))
        m = Matrix.Translation(b(*p["centre"])) @ r @ s
        mat = material(scene, p["kind"], None if colour is None else tuple(colour), None if glow is None else tuple(glow))
        bevel = 0.0 if glow else p.get("bevel", min(0.01, min(size) * 0.2))
        ob = make_object("%s.%03d" % (name, i), shape, m, bevel,
                         p["kind"], mat, light, local=False, form=p.get("form"), sides=p.get("sides"))
        if any(origin):
            ob["ff_local"] = back
        objects.append(ob)
    return objects


# ---- light bakes ------------------------------------------------------------------------------------------

def pack_atlas(objects):
    bpy.ops.object.select_all(action="DESELECT")
    for ob in objects:
        ob.select_set(True)
        ob.data.uv_layers.active = ob.data.uv_layers["Lightmap"]
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.mode_set(mode="EDIT")  # with each mesh's own selection of faces
    bpy.ops.uv.smart_project(angle_limit=math.radians(66), island_margin=0.004, scale_to_bounds=False)
    bpy.ops.uv.average_islands_scale()
    bpy.ops.uv.pack_islands(rotate=True, margin=0.004)
    bpy.ops.object.mode_set(mode="OBJECT")


def smooth(rgb, covered):
    """A small blur over the baked texels only (there is no denoiser): what is left of the noise goes, the
    atlas's empty texels neither darken the edges nor take part."""
    weights = covered.astype(np.float32)
    kernel = [1, 4, 6, 4, 1]
    def blur(a):
        for axis in (0, 1):
            acc = np.zeros_like(a)
            for k, w in zip(range(-2, 3), kernel):
                acc += w * np.roll(a, k, axis=axis)
            a = acc / 16.0
        return a
    total = blur(rgb * weights[:, :, None])
    norm = blur(weights)[:, :, None]
    out = np.where(norm > 1e-3, total / np.maximum(norm, 1e-3), rgb)
    return np.where(covered[:, :, None], out, rgb)


def bake_atlas(scene, objects, kind, size, path, hidden=(), image=None):
    """Bakes `kind` ("light": diffuse light without colour; "ao") of `objects` into one atlas (a new one,
    or `image` to add to) and writes it as an 8-bit PNG (light / 2, or occlusion, sRGB-encoded); without
    `path` it returns the atlas for more."""
    # A new atlas starts black; one to add to keeps what earlier bakes put in it.
    scene.render.bake.use_clear = image is None
    if image is None:
        image = bpy.data.images.new("atlas", size, size, float_buffer=True)
        image.generated_color = (0, 0, 0, 0)
    for ob in objects:
        for mat in ob.data.materials:
            t = mat.node_tree.nodes["BakeTarget"]
            t.image = image
            mat.node_tree.nodes.active = t
    for ob in hidden:
        ob.hide_render = True
    bpy.ops.object.select_all(action="DESELECT")
    for ob in objects:
        ob.select_set(True)
    if not objects:
        pass  # nothing to add
    elif kind == "light":
        bpy.context.view_layer.objects.active = objects[0]
        bpy.ops.object.bake(type="DIFFUSE", pass_filter={"DIRECT", "INDIRECT"}, margin=4)
        light = np.array(image.pixels[:], dtype=np.float32).reshape(size, size, 4)
        # The area lights' shadows are soft: the occlusion of corners and of what stands on the floor
        # gives the contact shadows a player expects.
        scene.cycles.samples = SETTINGS["samples"] // 2  # occlusion settles sooner than light
        bpy.ops.object.bake(type="AO", margin=4)
        scene.cycles.samples = SETTINGS["samples"]
        ao = np.array(image.pixels[:], dtype=np.float32).reshape(size, size, 4)
        light[:, :, :3] *= 0.35 + 0.65 * ao[:, :, :1]
        pixels = light
    else:
        bpy.context.view_layer.objects.active = objects[0]
        bpy.ops.object.bake(type="AO", margin=2)
    if kind != "light":
        pixels = np.array(image.pixels[:], dtype=np.float32).reshape(size, size, 4)
    for ob in hidden:
        ob.hide_render = False
    if path is None:
        return image
    covered = pixels[:, :, 3] > 0.5
    rgb = pixels[:, :, :3]
    if kind == "light":
        # One exposure per file: the brighter walls come out at about 0.8 (of the range of 2).
        level = np.percentile(rgb[covered].mean(axis=1), 90) if covered.any() else 1.0
        rgb = rgb * (0.8 / max(level, 1e-4)) / 2.0
    rgb = smooth(rgb, covered)
    encoded = np.clip(rgb, 0, 1) ** (1 / 2.2)
    out = bpy.data.images.new(os.path.basename(path), size, size)
    out.colorspace_settings.name = "Non-Color"
    flat = np.concatenate([encoded, np.ones((size, size, 1), dtype=np.float32)], axis=2)
    out.pixels[:] = flat.ravel()
    out.filepath_raw = path
    out.file_format = "PNG"
    out.save()
    bpy.data.images.remove(image)
    bpy.data.images.remove(out)


# ---- export -----------------------------------------------------------------------------------------------

def export(objects, path):
    for ob in objects:
        if "ff_local" in ob:
            ob.data.transform(Matrix(ob["ff_local"]))
            del ob["ff_local"]
    for mat in bpy.data.materials:
        if mat.node_tree and "BakeTarget" in mat.node_tree.nodes:
            mat.node_tree.nodes.remove(mat.node_tree.nodes["BakeTarget"])
    bpy.ops.object.select_all(action="DESELECT")
    for ob in objects:
        ob.select_set(True)
        ob.data.uv_layers.active = ob.data.uv_layers["UVMap"]
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", use_selection=True, export_extras=True,
                              export_yup=True, export_texcoords=True, export_normals=True, export_colors=False,
                              export_cameras=False, export_lights=False, export_apply=False,
                              export_image_format="AUTO", export_draco_mesh_compression_enable=False)


def join(objects, name):
    bpy.ops.object.select_all(action="DESELECT")
    for ob in objects:
        ob.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.join()
    joined = bpy.context.active_object
    joined.name = name
    joined.data.name = name
    return joined


def main():
    global TMP
    scene = reset()
    TMP = os.path.join(OUT, ".bake-tmp")
    os.makedirs(TMP, exist_ok=True)
    files = {}
    for n in DESCRIPTION["nodes"]:
        m = to_blender(n["matrix"])
        if n["shape"] == "parts":
            ob = make_parts_object(scene, n["node"], n["pieces"], m, n["light"])
        else:
            mat = material(scene, n["material"])
            ob = make_object(n["node"], n["shape"], m, n["bevel"], n["material"], mat, n["light"],
                             inside=n["inside"], form=n.get("form"), sides=n.get("sides"))
        entry = files.setdefault(n["file"], {"light": [], "ao": [], "glow": [], "dressing": {}, "nodes": [],
                                             "unseen": []})
        entry[n["light"]].append(ob)
        entry["nodes"].append(ob)
        if not n["shown"]:
            entry["unseen"].append(ob)
    for file_name, spec in DESCRIPTION["files"].items():
        entry = files.setdefault(file_name, {"light": [], "ao": [], "glow": [], "dressing": {}, "nodes": [],
                                             "unseen": []})
        for name, parts in spec["dressing"].items():
            if not parts:
                continue
            glowing = all(p["glow"] is not None for p in parts)
            entry["dressing"][name] = build_dressing(scene, name, parts, "glow" if glowing else "light",
                                                     spec["origin"])
            if not glowing:
                entry["light"] += entry["dressing"][name]
        prefix = os.path.splitext(file_name)[0]
        for centre, (sx, sz), power in spec["lights"]:
            data = bpy.data.lights.new(prefix + "Lamp", "AREA")
            data.shape = "RECTANGLE"
            data.size, data.size_y = sx, sz
            data.energy = power
            data.color = WARM_LIGHT
            lamp = bpy.data.objects.new(prefix + "Lamp", data)
            lamp.location = b(*centre)
            scene.collection.objects.link(lamp)
    moving = [ob for e in files.values() for ob in e["ao"] + e["glow"]]
    for file_name, entry in files.items():
        stem = os.path.join(OUT, os.path.splitext(file_name)[0])
        pack_atlas(entry["light"])
        bake_atlas(scene, entry["light"], "light", SETTINGS["lightmap"], stem + ".light.png", hidden=moving)
        pack_atlas(entry["ao"])
        # Each moving thing takes its own occlusion among the fixed parts only: what the game moves,
        # hides or shows later (the paint over the mirror's squares, the card in the reader) must not
        # leave its shadow on it.
        image = None
        for ob in entry["ao"][:-1]:
            image = bake_atlas(scene, [ob], "ao", SETTINGS["occlusion"], None, hidden=[o for o in moving if o != ob],
                               image=image)
        last = entry["ao"][-1]
        bake_atlas(scene, [last], "ao", SETTINGS["occlusion"], stem + ".ao.png",
                   hidden=[o for o in moving if o != last], image=image)
    for file_name, entry in files.items():
        nodes = list(entry["nodes"])
        for name, parts in entry["dressing"].items():
            nodes.append(join(parts, name))
        export(nodes, os.path.join(OUT, file_name))
    for f in os.listdir(TMP):
        os.remove(os.path.join(TMP, f))
    os.rmdir(TMP)


main()
