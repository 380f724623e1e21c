#!/usr/bin/env python3
"""Checks tools/bake's bookkeeping without Blender: each file group's hash covers only its own files, so a
change to one floor makes only that floor stale, and the check names a changed or missing file.

    python3 tools/scenegen/test_bake.py
"""

import copy
import importlib.machinery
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

import models  # noqa: E402

DESC = bake.description(bake.SETTINGS)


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


if __name__ == "__main__":
    unittest.main()
