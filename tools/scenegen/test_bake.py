#!/usr/bin/env python3
"""Checks tools/bake's bookkeeping without Blender: each file group's hash covers only its own files, so a
change to one floor makes only that floor stale, and the check names a changed or missing file. And what
the checked-in models measure: triangles per file within the budget, and each model of a mesh of parts
with its material slots in order and inside the collider a player taps.

    python3 tools/scenegen/test_bake.py
"""

import copy
import importlib.machinery
import json
import re
import struct
import importlib.util
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

loader = importlib.machinery.SourceFileLoader("bake_tool", os.path.join(ROOT, "tools", "bake"))
spec = importlib.util.spec_from_loader("bake_tool", loader)
bake = importlib.util.module_from_spec(spec)
loader.exec_module(bake)

import generate  # noqa: E402
import models  # noqa: E402

DESC = bake.description(bake.SETTINGS)

# Triangles a file group may hold: what software GL on a phone draws at the frame rate of the car and
# floor 1 (about 13,000 together).
BUDGET = 15000


def glb(path):
    """The JSON chunk of a glTF binary file."""
    with open(path, "rb") as f:
        data = f.read()
    length = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20:20 + length])


def triangles(gltf, node):
    mesh = gltf["meshes"][node["mesh"]]
    return sum(gltf["accessors"][p["indices"]]["count"] // 3 for p in mesh["primitives"])


def model_bounds(gltf, node):
    """The node's bounds in its object's space and the engine's axes (the file's z runs the other way)."""
    lo, hi = [1e9] * 3, [-1e9] * 3
    for p in gltf["meshes"][node["mesh"]]["primitives"]:
        a = gltf["accessors"][p["attributes"]["POSITION"]]
        for i in range(3):
            mn, mx = (a["min"][i], a["max"][i]) if i < 2 else (-a["max"][i], -a["min"][i])
            lo[i], hi[i] = min(lo[i], mn), max(hi[i], mx)
    return lo, hi


def hashes(desc):
    return {g: bake.inputs_hash(models.group_description(desc, g)) for g in models.GROUPS}


class FileGroups(unittest.TestCase):
    def test_every_node_and_fitting_belongs_to_one_group(self):
        grouped = [f for files in models.GROUPS.values() for f in files]
        self.assertEqual(len(grouped), len(set(grouped)))
        self.assertEqual({n["file"] for n in DESC["nodes"]}, set(grouped))
        for group in models.GROUPS:
            part = models.group_description(DESC, group)
            names = [n["node"] for n in part["nodes"]]
            self.assertEqual(len(names), len(set(names)), group)  # one Blender run: unique object names

    def test_a_change_to_one_floor_makes_only_that_floor_stale(self):
        before = hashes(DESC)
        for group, files in models.GROUPS.items():
            changed = copy.deepcopy(DESC)
            changed["files"][files[-1]]["dressing"][models.dressings(files[-1])[0]][0]["size"][0] += 0.01
            after = hashes(changed)
            self.assertEqual([g for g in after if after[g] != before[g]], [group])
            moved = copy.deepcopy(DESC)
            node = next(n for n in moved["nodes"] if n["file"] == files[-1])
            node["matrix"][0][3] += 0.01
            after = hashes(moved)
            self.assertEqual([g for g in after if after[g] != before[g]], [group])


class Check(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="ff-bake-test-")
        shutil.copytree(bake.MODELS, os.path.join(self.tmp, "models"))
        self.saved = bake.MODELS, bake.MANIFEST
        bake.MODELS = os.path.join(self.tmp, "models")
        bake.MANIFEST = os.path.join(bake.MODELS, "bake.json")

    def tearDown(self):
        bake.MODELS, bake.MANIFEST = self.saved
        shutil.rmtree(self.tmp)

    def test_the_checked_in_models_are_current(self):
        self.assertEqual(bake.stale_groups(DESC), {})

    def test_a_changed_or_missing_file_is_named_with_its_group(self):
        last = list(models.GROUPS)[-1]
        stem = os.path.splitext(models.GROUPS[last][0])[0]
        with open(os.path.join(bake.MODELS, stem + ".light.png"), "ab") as f:
            f.write(b"\0")
        os.remove(os.path.join(bake.MODELS, stem + ".ao.png"))
        stale = bake.stale_groups(DESC)
        self.assertEqual(list(stale), [last])
        text = " ".join(stale[last])
        self.assertIn(stem + ".light.png is not the file the last bake wrote", text)
        self.assertIn(stem + ".ao.png is missing", text)


class Models(unittest.TestCase):
    """What the checked-in models measure."""

    @classmethod
    def setUpClass(cls):
        cls.files = {f: glb(os.path.join(bake.MODELS, f)) for files in models.GROUPS.values() for f in files}
        cls.nodes = {f: {n["name"]: n for n in g["nodes"] if "mesh" in n} for f, g in cls.files.items()}

    def test_every_file_group_is_within_the_triangle_budget(self):
        for group, files in models.GROUPS.items():
            total = sum(triangles(self.files[f], n) for f in files for n in self.nodes[f].values())
            self.assertLessEqual(total, BUDGET, group)

    def test_a_model_of_parts_has_its_material_slots_first_in_slot_order(self):
        # The game colours the model's tinted primitives by slot: primitive k takes material k of the
        # object (the vending machine's button is its 21st, the one the game lights).
        main, parts = generate.building()
        seen = {}
        for file_name, node, o, _, _ in models.nodes(main, generate.floor_objects(parts)):
            if not models.part_mesh(o):
                continue
            slots = len(models.renderer_of(o)["materials"])
            gltf = self.files[file_name]
            names = [gltf["materials"][p["material"]]["name"] for p in
                     gltf["meshes"][self.nodes[file_name][node]["mesh"]]["primitives"]]
            tinted = [n.startswith("Tint") for n in names]
            self.assertEqual(tinted, [True] * slots + [False] * (len(names) - slots), node)
            seen[node] = slots
        self.assertEqual(seen.get("VendingMachine"), 21)

    def test_a_model_of_parts_lies_in_the_collider_a_player_taps(self):
        # Set into something behind them: the letter dials' drums run back into the lock's body.
        set_in = {r"^LetterDial\d$": 2}
        main, parts = generate.building()
        checked = 0
        for file_name, node, o, _, _ in models.nodes(main, generate.floor_objects(parts)):
            collider = next((c for c in o.get("components", []) if c.get("type") == "BoxCollider"), None)
            if not models.part_mesh(o) or collider is None or "size" not in collider:
                continue
            lo, hi = model_bounds(self.files[file_name], self.nodes[file_name][node])
            size, centre = collider["size"], collider.get("center", [0, 0, 0])
            deep = next((axis for pattern, axis in set_in.items() if re.match(pattern, o["name"])), None)
            for i in range(3):
                c0, c1 = centre[i] - size[i] / 2 - 0.03, centre[i] + size[i] / 2 + 0.03
                self.assertGreaterEqual(lo[i], c0, "%s sticks out of its collider along axis %d" % (node, i))
                if i != deep:
                    self.assertLessEqual(hi[i], c1, "%s sticks out of its collider along axis %d" % (node, i))
            longest = max(range(3), key=lambda i: size[i])
            self.assertGreaterEqual(hi[longest] - lo[longest], 0.5 * size[longest], node + " shrank")
            checked += 1
        self.assertGreaterEqual(checked, 8)


if __name__ == "__main__":
    unittest.main()
