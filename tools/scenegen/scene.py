"""Building blocks for the game's scene files.

Each helper returns the plain dictionaries of the scene file format (see platform/SceneLoader.h),
so a scene reads as a tree of named objects with their components. Positions and sizes are in
world units (floors are 15 apart); user-interface sizes are in pixels of the 1080 x 1920 reference
screen.
"""

import json

HIDDEN_LAYER = 2
TAP_LAYERS = [0, 8]

# ---- objects ---------------------------------------------------------------------------------


def obj(name, pos=None, rot=None, scale=None, comps=(), children=(), layer=None, active=None, survives=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if layer is not None:
        o["layer"] = layer
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    if survives:
        o["survives"] = True
    comps = [c for c in comps if c]
    if comps:
        o["components"] = comps
    children = [c for c in children if c]
    if children:
        o["children"] = children
    return o


def group(name, children, pos=None, rot=None, **kw):
    """A plain parent that only holds other objects."""
    return obj(name, pos=pos, rot=rot, children=children, **kw)


def include(path):
    return {"include": path}


# ---- 3D components ---------------------------------------------------------------------------------

def color(r, g, b, a=1.0):
    return [r, g, b, a]


WHITE = color(1, 1, 1)
BLACK = color(0.05, 0.05, 0.05)
GREY = color(0.6, 0.6, 0.62)
DARK = color(0.25, 0.25, 0.28)
RED = color(0.85, 0.12, 0.12)
GREEN = color(0.15, 0.65, 0.2)
BLUE = color(0.15, 0.3, 0.85)
YELLOW = color(0.95, 0.85, 0.2)
MAGENTA = color(0.85, 0.2, 0.8)
WOOD = color(0.55, 0.38, 0.22)
WALL = color(0.86, 0.84, 0.78)
FLOOR = color(0.45, 0.42, 0.4)
METAL = color(0.7, 0.72, 0.75)


def mesh(shape="box", col=WHITE, picture=None, materials=None):
    m = {"type": "MeshRenderer", "mesh": shape}
    if materials is not None:
        m["materials"] = materials
    else:
        mat = {"color": col}
        if picture:
            mat["picture"] = picture
        m["materials"] = [mat]
    return m


def parts(*pieces):
    """A mesh of several parts, one material slot each: pieces are (shape, position, scale, rotation)."""
    out = []
    for p in pieces:
        shape, position, scale = p[0], p[1], p[2]
        part = {"shape": shape, "position": list(position), "scale": list(scale)}
        if len(p) > 3 and p[3] is not None:
            part["rotation"] = list(p[3])
        out.append(part)
    return {"parts": out}


def box_collider(size=None, center=None, enabled=None):
    c = {"type": "BoxCollider"}
    if size is not None:
        c["size"] = list(size)
    if center is not None:
        c["center"] = list(center)
    if enabled is not None:
        c["enabled"] = enabled
    return c


def sphere_collider(radius=0.5, enabled=None):
    c = {"type": "SphereCollider", "radius": radius}
    if enabled is not None:
        c["enabled"] = enabled
    return c


def camera(fov=60.0, layers=None, depth=0, viewport=None, enabled=None, clear=None, background=None, near=None):
    c = {"type": "Camera", "fov": fov, "layers": list(layers if layers is not None else TAP_LAYERS), "depth": depth}
    if viewport is not None:
        c["viewport"] = list(viewport)
    if enabled is not None:
        c["enabled"] = enabled
    if clear is not None:
        c["clear"] = clear
    if background is not None:
        c["background"] = background
    if near is not None:
        c["near"] = near
    return c


# Every text a player reads in the world, in Japanese: a Japanese system shows these instead (in the
# Japanese font). Numbers, letters a lock spells, Roman numerals and "UV" read the same in both.
JAPANESE = {
    "NOTICE": "お知らせ",
    "Staff only": "係員専用",
    "HATCH": "点検口",
    "PULL": "引く",
    "CARD": "カード",
    "Melody": "メロディ",
    "The car has its own tune:": "このかごには曲がある：",
    "press Melody on the panel.": "パネルのメロディを押そう。",
    "DOORS OPEN": "ドアが開いた",
    "ALCOHOL": "アルコール",
    "The box opens": "この箱が開くのは",
    "for PRIMES only": "素数だけ",
    "LID": "ふた",
    "TAP": "タップ",
    "OUR HOURS": "営業時間",
    "JUNE": "6月",
    "INSERT DRIVE": "ドライブを挿して",
    "LOADING": "読み込み中",
    "ELEVATOR": "エレベーター",
    "3F  OPEN": "3F 開放",
    "Only a sharp point will do.": "とがった先でないと。",
    "Something rattles inside.": "中で何かが鳴る。",
    "A sponge floats.": "スポンジは浮く。",
    "4 LETTERS": "4文字",
    "The lift hums the tune.": "エレベーターが曲を奏でる。",
    "COIN": "硬貨",
    "DRINKS": "飲み物",
    "PEEL": "はがす",
    "PUSH": "押す",
    "SHARPENER": "鉛筆削り",
    "CODE": "暗号",
    "SHUTTER": "シャッター",
    "NICHE": "くぼみ",
    "LIFT 4F": "エレベーター 4F",
    "OPEN": "開",
    "LOCKED": "施錠",
}

# Every text a player reads on the screen's buttons, dialogs and messages, in Japanese.
JAPANESE_UI = {
    "Menu": "メニュー", "Hint": "ヒント", "Answer": "答え", "Volume": "音量", "Title": "タイトル",
    "Close": "閉じる", "Next": "次へ", "Back": "戻る", "Yes": "はい", "No": "いいえ",
    "Loading...": "読み込み中…",
    "Watch a short video to see a hint for the puzzle in front of you?":
        "短い動画を見て、目の前のパズルのヒントを見ますか？",
    "Watch a short video to see the answer to the puzzle in front of you?":
        "短い動画を見て、目の前のパズルの答えを見ますか？",
    "The video could not be loaded.\nPlease try again later.": "動画を読み込めませんでした。\n後でもう一度お試しください。",
    "You escaped!": "脱出成功！", "Thank you for playing Five Floors.": "Five Floors を遊んでくれてありがとう。",
    "Back to the title": "タイトルへ戻る",
    "New Game": "はじめから", "Continue": "つづきから", "How to Play": "遊び方", "Quality": "画質", "Quit": "終了",
    "High": "高", "Low": "低", "no save": "記録なし",
    "Start a new game?\nYour saved progress will be lost.": "はじめから遊びますか？\n保存された進み具合は消えます。",
    "Start a new game?": "はじめから遊びますか？",
    "an escape from the elevator": "エレベーターからの脱出", "Quit the game?": "ゲームを終了しますか？",
}


def both(text):
    """A text field of a behaviour in English and Japanese."""
    return {"en": text, "ja": JAPANESE_UI[text]}


def label3d(text, size=0.3, col=BLACK, align=1, font=None, ja=None):
    """A 3D label; `ja` (or the JAPANESE table) gives the text a Japanese system shows."""
    c = {"type": "TextMesh", "text": text, "size": size, "color": col, "alignment": align}
    if font:
        c["font"] = font
    ja = ja if ja is not None else JAPANESE.get(text)
    if ja:
        c["ja"] = {"text": ja}
    return c


def visibility_cell(inside, openings=()):
    """A closed space for the renderer's culling: `inside` is (min, max) of the space within its walls, floor
    and ceiling, in the object's space; each opening is (min, max) of a box around a hole in that shell (a
    doorway, a window, a hole in the floor), reaching through the wall. The shell must be opaque everywhere
    else, and on the object's layer."""
    return {"type": "VisibilityCell", "min": list(inside[0]), "max": list(inside[1]),
            "openings": [{"min": list(lo), "max": list(hi)} for lo, hi in openings]}


def call(target, operation):
    """A binding: operation is "Class.Op" or "Class.Op(3)"; target is an object path or None for self."""
    b = {"call": operation}
    if target is not None:
        b["target"] = target
    return b


def tap(*calls, down=(), up=()):
    c = {"type": "TapTarget"}
    if calls:
        c["onClick"] = list(calls)
    if down:
        c["onPointerDown"] = list(down)
    if up:
        c["onPointerUp"] = list(up)
    return c


def behaviour(type_name, **fields):
    c = {"type": type_name}
    c.update({k: v for k, v in fields.items() if v is not None})
    return c


def prop(name, pos, size, col=WHITE, shape="box", rot=None, picture=None, collider=True, comps=(), children=(), **kw):
    """A solid thing: a shape of the given size with a colour and, by default, a box collider."""
    return obj(name, pos=pos, rot=rot, scale=size,
               comps=[mesh(shape, col, picture)] + ([box_collider()] if collider else []) + list(comps),
               children=children, **kw)


def plate(name, pos, size, text, col=WHITE, text_col=BLACK, text_size=0.25, rot=None, collider=False, **kw):
    """A flat sign with a 3D label in front of it (on its -Z side, facing a viewer looking along +Z)."""
    return obj(name, pos=pos, rot=rot, comps=[], children=[
        obj(name + "Board", scale=size, comps=[mesh("box", col)] + ([box_collider()] if collider else [])),
        obj(name + "Text", pos=[0, -text_size * 0.3, -size[2] / 2 - 0.01], comps=[label3d(text, text_size, text_col)]),
    ], **kw)


# ---- user interface --------------------------------------------------------------------------------

def canvas_comp(sort=0):
    return {"type": "Canvas", "sortOrder": sort, "referenceResolution": [1080, 1920]}


def rect(anchor=(0.5, 0.5), size=(200, 200), pos=(0, 0), pivot=None, anchor_max=None, stretch=False):
    if stretch:
        return {"type": "RectTransform", "stretch": True}
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "size": list(size), "position": list(pos)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def image(picture=None, col=WHITE, raycast=True, enabled=None):
    c = {"type": "Image", "color": col, "raycastTarget": raycast}
    if picture:
        c["picture"] = picture
    if enabled is not None:
        c["enabled"] = enabled
    return c


def text(value, size=48, col=BLACK, align=4, font=None, style=None):
    c = {"type": "Text", "text": value, "size": size, "color": col, "alignment": align}
    if value in JAPANESE_UI:
        c["ja"] = {"text": JAPANESE_UI[value]}
    if font:
        c["font"] = font
    if style is not None:
        c["style"] = style
    return c


def button_comp(*calls, interactable=None):
    c = {"type": "Button", "onClick": list(calls)}
    if interactable is not None:
        c["interactable"] = interactable
    return c


def ui(name, anchor=(0.5, 0.5), size=(200, 200), pos=(0, 0), comps=(), children=(), stretch=False, **kw):
    return obj(name, comps=[rect(anchor, size, pos, stretch=stretch)] + list(comps), children=children, **kw)


def ui_button(name, label, anchor, size, pos, *calls, col=color(0.95, 0.95, 0.95), label_size=44,
              picture=None, interactable=None, font=None, children=(), **kw):
    kids = []
    if label is not None:
        kids.append(ui(name + "Label", stretch=True, comps=[text(label, label_size, font=font)]))
    return ui(name, anchor, size, pos, comps=[image(picture, col), button_comp(*calls, interactable=interactable)],
              children=kids + list(children), **kw)


def backdrop(name, col=color(0, 0, 0, 0.6), picture=None, **kw):
    """A full-screen image that takes every tap while it is shown."""
    return ui(name, stretch=True, comps=[image(picture, col, True)], **kw)


# ---- writing ---------------------------------------------------------------------------------------

def tidy(value):
    """Rounds away float noise (8.950000000000001) and writes whole numbers without a fraction."""
    if isinstance(value, float):
        r = round(value, 4)
        return int(r) if r == int(r) else r
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def dumps(value, indent=0, width=110):
    """JSON that stays readable: anything short fits on one line, longer things open up."""
    if indent == 0:
        value = tidy(value)
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        inner = (",\n").join(pad + dumps(v, indent + 2, width) for v in value)
        return "[\n" + inner + "\n" + " " * indent + "]"
    inner = (",\n").join(pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 2, width)
                         for k, v in value.items())
    return "{\n" + inner + "\n" + " " * indent + "}"


def scene(comment, objects):
    return dumps({"comment": comment, "objects": objects}) + "\n"


# ---- cues -----------------------------------------------------------------------------------------

LAMP_OFF = [0.18, 0.2, 0.18, 1.0]
LAMP_ON = [0.25, 1.0, 0.35, 1.0]


def solved_lamp(path, pos, flag, size=0.08, rot=None):
    """A small lamp at `path` (its full object path): dark, and lit green with a glow once `flag` is set,
    so that a solve shows itself with the sound off."""
    name = path.split("/")[-1]
    return obj(name, pos=pos, rot=rot, comps=[
        mesh("sphere", LAMP_OFF), behaviour("SolvedLamp", flag=flag, lit=path + "/" + name + "Lit")], scale=[size] * 3,
        children=[obj(name + "Lit", active=False, children=[
            obj(name + "Bulb", scale=[1.1, 1.1, 1.1], comps=[mesh("sphere", LAMP_ON)]),
            obj(name + "Glow", scale=[2.2, 2.2, 2.2], comps=[mesh("sphere", [0.4, 1.0, 0.5, 0.3])]),
        ])])
