"""The page list of tools/pictures: which moment of the walkthrough each hint and answer page shows,
what it is about, where the answer marker lies on it, and its caption.

Every puzzle's part of the walkthrough runs from the line that finished the puzzle before it to the
line that checks it done. Its pages (the fields' pictures of its stem, by index) are spread over that
part in order: the first shows where to look (the spot tapped first, before the tap), the middle ones
the steps (an item selected in the bar, then the spot it goes to; the next thing to tap), the last
the puzzle solved. A page that the answer marker marks in another puzzle's answer carries that
puzzle's spot as an inset under the marker.
"""

import hashlib
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "scenegen"))
import ui  # noqa: E402
import captions  # noqa: E402

SETTLE = "wait 1.2"


def read(path):
    with open(os.path.join(ROOT, path)) as fh:
        return fh.read()


def progress_order():
    """(number, stem, done flags) per row."""
    rows = []
    for n, stem, flags in re.findall(r'\{(\d+), "(\w+)", \{([^}]*)\}', read("hints/ProgressOrder.cpp")):
        rows.append((int(n), stem, re.findall(r"S::(\w+)", flags)))
    return rows


def answer_rings():
    """For every page, the markers it shows in each answer: {page: [(row, (w, h, x, y))]}."""
    src = read("hints/AnswerCatalogue.cpp")
    markers = {}
    for n, m in re.findall(r'\{(\d+), "\w+", (std::nullopt|Marker\{[^}]*\})\}', src):
        markers[int(n)] = None if m == "std::nullopt" else tuple(float(v) for v in re.findall(r"-?\d+", m))
    step = re.compile(r'\{"(\w+)", (kHide|kNoChange|at\(([^)]*)\)|showAt\(([^)]*)\))\}')
    rings = {}
    for n, body in re.findall(r'\{(\d+), "\w+", \{(.*)\}\},\n', src):
        n = int(n)
        marker = markers[n]
        visible = marker is not None
        for page, action, at_args, show_args in step.findall(body):
            if visible:
                rings.setdefault(page, []).append((n, marker))
            if action == "kHide":
                visible = False
            elif at_args:
                marker = tuple(float(v) for v in at_args.split(","))
            elif show_args:
                visible = True
                marker = tuple(float(v) for v in show_args.split(","))
    return rings


def page_names():
    names = {}
    for viewer in ("hint", "answer"):
        for field, value in ui.page_fields(viewer).items():
            for i, name in enumerate(value if isinstance(value, list) else [value]):
                names.setdefault(field[1:], {})[name] = min(i, names.get(field[1:], {}).get(name, i))
    # A page in two fields (the answer's "WPushH0" is also the hint's) belongs to the stem it is named after.
    for stem in list(names):
        for name in list(names[stem]):
            owners = [st for st in names if name in names[st]]
            named = [st for st in owners if name.startswith("W" + st + "A") or name == "W" + st + "H0"]
            if len(owners) > 1 and named and stem not in named:
                del names[stem][name]
    return names  # stem -> {name: index}


def stem_of(name, names):
    for stem, pages in names.items():
        if name in pages and (name.startswith("W" + stem + "A") or name == "W" + stem + "H0"):
            return stem
    for stem, pages in names.items():
        if name in pages:
            return stem
    raise KeyError(name)


def segments(lines, rows):
    """For each row, (first line index, done line index) of its part of the walkthrough."""
    done = {}
    for n, stem, flags in rows:
        where = []
        for f in flags:
            for i, line in enumerate(lines):
                if line.strip() == "expect %s true" % f:
                    where.append(i)
                    break
        if not flags:
            where = [i for i, line in enumerate(lines) if line.strip() == "expect active ClearButton true"][:1]
        done[n] = max(where)
    ends = sorted(done.values())
    parts = {}
    for n, _, _ in rows:
        before = [e for e in ends if e < done[n]]
        first = before[-1] + 1 if before else 0
        # The part's own comment ("# Row 9 BLock: ...") starts it where there is one; otherwise the
        # last item taken or floor reached before it (what the earlier puzzle gave is not this one's).
        marked = [i for i in range(first, done[n]) if lines[i].startswith("#") and
                  re.search(r"\bRows? %d\b" % n, lines[i])]
        if marked:
            first = marked[0]
        else:
            taken = [i for i in range(first, done[n]) if re.match(r"expect (item_\w+|C_\w+) true|expect floorNumber",
                                                                   lines[i].strip())]
            if taken:
                first = taken[-1] + 1
        parts[n] = (first, done[n])
    return parts


def steps_in(lines, first, done):
    """The lines of a part that do something: taps (not the floor signs that walk) and item selections."""
    out = []
    for i in range(first, done):
        line = lines[i].strip()
        if line.startswith("tap ") and not re.fullmatch(r"tap (\dF|ElevatorButtonsPlate|FloorButton\dFace)", line):
            out.append(i)
        elif line.startswith("press ItemListBtn"):
            out.append(i)
    return out


def tapped(lines, i):
    """The object the step at line i is about: the tapped object, or for a selection the next tap."""
    for line in lines[i:]:
        line = line.strip()
        if line.startswith("tap "):
            return line[4:]
    return None


def shot_key(upto, extra):
    return "s%04d-%s" % (upto, hashlib.sha1("\n".join(extra).encode()).hexdigest()[:6])


def plan(lines):
    rows = progress_order()
    by_stem = {stem: n for n, stem, _ in rows}
    names = page_names()
    rings = answer_rings()
    parts = segments(lines, rows)
    shots = {}

    def shot(upto, extra, target, lang=None, ui=False):
        """A moment to take: the pages' without the game's buttons, the guide's with them."""
        key = shot_key(upto, extra) + ("-" + (lang or "en") if ui else "")
        s = shots.setdefault(key, {"upto": upto, "lines": list(extra), "measure": []})
        if lang:
            s["lang"] = lang
        if ui:
            s["ui"] = True
        if target and target not in s["measure"]:
            s["measure"].append(target)
        return key

    def moments(row):
        """The moments of a row's part in order: (upto, extra lines, targets, bar shown, role); the
        first shows where to look, the last the puzzle solved."""
        first, done = parts[row]
        steps = steps_in(lines, first, done)
        objects = [tapped(lines, i) for i in steps]
        # Solved: the last thing tapped, or when it is gone, what the solve shows.
        shown = [m.group(1) for line in lines[done:done + 8]
                 for m in [re.match(r"expect (?:layer (.+) 0|active (.+) true)$", line.strip())] if m and m.group(1)]
        shown += [m.group(1) for line in lines[done:done + 8]
                  for m in [re.match(r"expect active (.+) true$", line.strip())] if m]
        twins = [o[:-3] + "On" for o in reversed(objects) if o and o.endswith("Off")]  # a switch turned on
        # The last thing tapped; when it was taken, the item as the item close-up shows it; the
        # place it was in last of all.
        ordered = twins + objects[-1:] + shown + list(reversed(objects[:-1]))
        # A lid the solve unlocks is shown open: the walkthrough's next tap on it comes first.
        upto = done + 1
        for i in range(done + 1, min(done + 4, len(lines))):
            if re.fullmatch(r"tap \w*Lid\w*", lines[i].strip()):
                upto = i + 1
                ordered = [lines[i].strip()[4:]] + ordered
                break
        solved = (upto, [SETTLE, "wait 1"], ordered or [None], False, "result")
        if not steps:
            return [solved]
        out = []
        for j, i in enumerate(steps):
            if lines[i].strip().startswith("press ItemListBtn"):
                out.append((i + 1, ["wait 0.5"], [objects[j]], True, "select" if out else "where"))
            elif out and out[-1][4] == "select" and out[-1][2] == [objects[j]]:
                continue  # the selection's picture already shows where the item goes
            else:
                out.append((i, [SETTLE], [objects[j]], False, "tap" if out else "where"))
        return out + [solved]

    def moment(row, k, m):
        """Page k of m of a row: the first and last moments at the ends, the others spread between;
        when the part has fewer steps than pages, the moments right after the taps as well."""
        all_moments = moments(row)
        if k == 0 or m == 1:
            return all_moments[0]
        if k == m - 1:
            return all_moments[-1]
        middle = all_moments[1:-1]
        if len(middle) < m - 2:
            first, done = parts[row]
            after = [(i + 1, [SETTLE], [tapped(lines, i)], False, "after")
                     for i in range(first, done)
                     if lines[i].strip().startswith("tap ") and i + 1 > all_moments[0][0]]
            middle = sorted(middle + after, key=lambda mo: mo[0])
        if len(middle) < m - 2:
            # Fewer steps than pages still: the solve as it happens, a moment apart.
            _, done = parts[row]
            targets = all_moments[-1][2]
            middle += [(done + 1, ["wait %.1f" % (0.3 + 0.6 * j)], targets, False, "solving")
                       for j in range(m - 2 - len(middle))]
        if not middle:
            return all_moments[-1]
        return middle[min(len(middle) - 1, round((k - 1) * (len(middle) - 1) / max(m - 3, 1)))]

    pages = {}
    for stem, members in names.items():
        row = by_stem[stem]
        own = sorted(members.items(), key=lambda kv: kv[1])
        m = len(own)
        for k, (name, _) in enumerate(own):
            upto, extra, targets, bar, role = moment(row, k, m)
            key = None
            for t in targets:
                key = shot(upto, extra, t)
            page = {"row": row, "role": role, "main": {"shot": key, "candidates": targets}, "bar": bar, "rings": []}
            if bar:
                selection = re.search(r"ItemListBtn \((\d)\)", lines[upto - 1])
                page["slot"] = int(selection.group(1)) if selection else None
            # The markers: the page's own answer's on the main picture, each other one as an inset.
            seen = {}
            for ring_row, ring in rings.get(name, []):
                seen.setdefault(ring, []).append(ring_row)
            main_ring = next((ring for ring, ring_rows in seen.items() if row in ring_rows), None)
            insets = []
            for ring, ring_rows in seen.items():
                if ring == main_ring:
                    page["rings"].append({"rows": ring_rows, "ring": list(ring), "at": "main"})
                    continue
                other = ring_rows[0]
                o_upto, o_extra, o_targets, _, _ = moment(other, 0, 2)
                o_key = shot(o_upto, o_extra, o_targets[0])
                insets.append({"shot": o_key, "target": o_targets[0], "rows": ring_rows, "ring": list(ring),
                               "centre": [ring[2], ring[3]],
                               "size": [min(ring[0], 330) * 0.95, min(ring[1], 330) * 0.95]})
                page["rings"].append({"rows": ring_rows, "ring": list(ring), "at": "inset%d" % (len(insets) - 1)})
            page["mainRing"] = list(main_ring) if main_ring else None
            # Each inset no wider than the gap to the nearest other spot, so that none hides another.
            centres = [(r[2], r[3]) for r in seen]
            for inset in insets:
                cx, cy = inset["centre"]
                gaps = [max(abs(cx - x), abs(cy - y)) for x, y in centres if (x, y) != (cx, cy)]
                if gaps:
                    cap = 0.95 * min(gaps)
                    inset["size"] = [min(inset["size"][0], cap), min(inset["size"][1], cap)]
            page["insets"] = insets
            page["caption"] = captions.caption(name, stem, role, k, m, len(insets))
            pages[name] = page
    return {"shots": shots, "pages": pages, "guide": guide(lines, shot)}


def fit(page, results, fit_cut, framing_cut):
    """Sets every cut of the page from what its shots measured."""
    main = page["main"]
    measured = results[main["shot"]][1]
    def on_screen(b):
        return 0 <= (b[0] + b[2]) / 2 <= 1080 and 0 <= (b[1] + b[3]) / 2 <= 1920

    main["target"] = next((t for t in main["candidates"] if t in measured and on_screen(measured[t])), None)
    bounds = measured.get(main["target"]) if main["target"] else None
    if page["mainRing"] and bounds:
        main["cut"] = fit_cut(bounds, page["mainRing"])
    else:
        main["cut"] = framing_cut(bounds)
    for inset in page["insets"]:
        b = results[inset["shot"]][1].get(inset["target"])
        w, h = inset["size"]
        if b is None:
            inset["cut"] = [0.0, 220.0, 1080.0, 1080.0 * h / w]
            continue
        bw, bh = max(b[2] - b[0], 4.0), max(b[3] - b[1], 4.0)
        # The object at three quarters of the inset's limiting side, but never under a quarter of
        # the ring's width or height (a thin object may run past the inset's other sides).
        rw, rh = inset["ring"][0], inset["ring"][1]
        scale = max(min(0.75 * w / bw, 0.75 * h / bh), 1.15 * max(rw / (4 * bw), rh / (4 * bh)))
        cw, ch = w / scale, h / scale
        cx, cy = (b[0] + b[2]) / 2, (b[1] + b[3]) / 2
        inset["cut"] = [cx - cw / 2, cy - ch / 2, cw, ch]


# ---- the guide --------------------------------------------------------------------------------------

def guide(lines, shot):
    """Three annotated screens in both languages: turning and looking closer, items, the menu."""
    start = next(i for i, line in enumerate(lines) if line.strip() == "expect active Main Camera true") + 1
    select = next(i for i, line in enumerate(lines) if line.strip() == "press ItemListBtn (0)") + 1
    def screens(lang):
        return (shot(start, ["press RightButton", "wait 0.3", "press RightButton", "wait 0.5"], None, lang, True),
                shot(select, ["wait 0.5"], None, lang, True),
                shot(start, ["press MenuButton", "wait 0.5"], None, lang, True))

    shots_of = {"en": screens(None), "ja": screens("ja")}
    notes = {
        1: (0, 455, [
            {"at": [150, 1550], "text_at": [40, 1400], "width": 420,
             "text": {"en": "Turn left / right", "ja": "左右を向く"}},
            {"at": [930, 1550], "text_at": [620, 1400], "width": 420,
             "text": {"en": "Turn left / right", "ja": "左右を向く"}},
            {"at": [350, 1075], "radius": 150, "text_at": [120, 880], "width": 520,
             "text": {"en": "Tap to look closer", "ja": "タップで近くを見る"}},
        ]),
        2: (1, 725, [
            {"at": [108, 1810], "radius": 100, "text_at": [40, 1640], "width": 560,
             "text": {"en": "Tap an item to select it", "ja": "アイテムをタップして選ぶ"}},
            {"at": [540, 1000], "radius": 200, "text_at": [480, 1290], "width": 560,
             "text": {"en": "Then tap where it goes", "ja": "使う場所をタップ"}},
            {"at": [540, 1560], "radius": 110, "text_at": [380, 1450], "width": 380,
             "text": {"en": "Back one level", "ja": "一つ戻る"}},
        ]),
        3: (2, 240, [
            {"at": [540, 580], "radius": 120, "text_at": [60, 470], "width": 360,
             "text": {"en": "A hint", "ja": "ヒント"}},
            {"at": [540, 780], "radius": 120, "text_at": [60, 900], "width": 420,
             "text": {"en": "The answer", "ja": "答え"}},
            {"at": [340, 1000], "radius": 110, "text_at": [60, 1160], "width": 360,
             "text": {"en": "Volume", "ja": "音量"}},
        ]),
    }
    out = {}
    for number, (screen, top, page_notes) in notes.items():
        for lang in ("en", "ja"):
            out["htp%d%s" % (number, lang)] = {"shot": shots_of[lang][screen], "top": top, "lang": lang,
                                                "notes": page_notes,
                                                "caption": captions.guide(number, lang)}
    return out
