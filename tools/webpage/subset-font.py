#!/usr/bin/env python3
"""Writes the Japanese face cut down to the characters the game shows, for the web build's download
(the whole face is 6 MB). The characters come from the content files (decoded JSON strings) and the
game's sources. Usage: subset-font.py SOURCE_DIR FONT OUT"""
import json
import pathlib
import subprocess
import sys

source, font, out = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


chars = set(chr(c) for c in range(0x20, 0x7F))
for path in sorted((source / "content").rglob("*.json")):
    for text in strings(json.loads(path.read_text(encoding="utf-8"))):
        chars.update(text)
for folder in ("app", "shell", "exploration", "inventory", "puzzles", "hints", "ads", "platform", "state"):
    for path in sorted((source / folder).rglob("*.[ch]*")):
        chars.update(path.read_text(encoding="utf-8", errors="ignore"))
chars = "".join(sorted(c for c in chars if c.isprintable()))
out.parent.mkdir(parents=True, exist_ok=True)
text_file = out.with_suffix(".chars")
text_file.write_text(chars, encoding="utf-8")
subprocess.run(["pyftsubset", font, f"--text-file={text_file}", f"--output-file={out}", "--no-hinting"],
               check=True)
