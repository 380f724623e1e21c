"""The game's user interface: the turn and back buttons, the inventory bar with its item camera and item
close-up, the in-game menu, the hint and answer views with their rewarded-ad prompts, and the clear
screen.

Canvases, bottom to top: "GameCanvas" (turn, back and menu buttons, the five slot buttons), "MenuCanvas"
(the in-game menu; also the hub's overlay canvas: while it shows, taps on the 3D view are ignored),
"HintCanvas" / "AnswerCanvas" (the views), "HintButtonCanvas" / "AnswerButtonCanvas" (the prompts),
the item close-up's own canvas, and "ClearCanvas". Sizes are pixels of the 1080 x 1920 screen; every
button is at least 160 pixels on its smaller side.

The bar models live far from the building, on layer 5, which only the item camera and the item
close-up camera draw.
"""

from scene import *
from style import *

BAR_LAYER = 5
BAR_ORIGIN = [500.0, 0.0, 0.0]
BAR_HEIGHT = 220  # pixels at the bottom of the screen
SLOT_X = [-4.05, -2.05, 0.0, 2.05, 4.05]
GC = "GameCanvas"  # the object carrying the menu's behaviours (volume, home, the two prompts)
JAPANESE_FONT = "IPAGothic"


def click():
    return call(GC, "SoundOnly.UIClick")


def switch(path):
    """An ObjectSwitch on the object itself, so buttons can show and hide it."""
    return behaviour("ObjectSwitch", target=path)


def show(path):
    return call(path, "ObjectSwitch.Show")


def hide(path):
    return call(path, "ObjectSwitch.Hide")


def styled(b, picture, label_col):
    """A button in the style: its face picture, its label's colour."""
    for c in b["components"]:
        if c["type"] == "Image":
            c["picture"] = picture
            c["color"] = WHITE
    for kid in b.get("children", []):
        for c in kid.get("components", []):
            if c["type"] == "Text":
                c["color"] = label_col
    return b


def button(name, label, anchor, size, pos, *calls, label_size=BUTTON, quiet=False, comps=(), **kw):
    """A primary (brass) or quiet (ink) button with its label."""
    b = ui_button(name, label, anchor, size, pos, *calls, label_size=label_size, **kw)
    b["components"] = b["components"] + list(comps)
    return styled(b, FACE_QUIET if quiet else FACE, CREAM if quiet else INK)


def icon_button(name, label, icon, anchor, size, pos, *calls, label_size=CAPTION, **kw):
    """A quiet button with an icon at its left and a short word beside it."""
    h = size[1]
    icon_side = round(h * 0.42)
    left, right = 18 + icon_side + 6, 12
    return ui(name, anchor, size, pos, comps=[image(FACE_QUIET, WHITE), button_comp(*calls)], children=[
        obj(name + "Icon", comps=[{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                   "pivot": [0, 0.5], "size": [icon_side, icon_side], "position": [18, 0]},
                                  image(icon, WHITE, False)]),
        obj(name + "Label", comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                    "pivot": [0.5, 0.5], "size": [-(left + right), 0], "position": [(left - right) / 2, 0]},
                                   text(label, label_size, CREAM, style=1)]),
    ], **kw)


def turn_button(name, icon, anchor, pos):
    """A turn arrow: the round face with the arrow on it (its label object holds the arrow)."""
    return ui(name, anchor, (220, 220), pos, comps=[image(ROUND, WHITE), button_comp()], children=[
        ui(name + "Label", (0.5, 0.5), (150, 150), (0, 0), comps=[image(icon, WHITE, False)])])


# ---- the game canvas --------------------------------------------------------------------------------------

def slot_button(k):
    """Slot k of the bar: a fifth of the screen's width over the item camera's strip, so the bar models
    show through it; its highlight frame marks the selection."""
    return obj("ItemListBtn (%d)" % k, comps=[
        {"type": "RectTransform", "anchorMin": [k / 5, 0], "anchorMax": [(k + 1) / 5, 0], "pivot": [0.5, 0],
         "size": [-8, BAR_HEIGHT - 8], "position": [0, 4]},
        image(SLOT, WHITE), button_comp()], children=[
        ui("Select (%d)" % k, stretch=True, active=False, comps=[image(SELECT, WHITE, False)]),
    ])


def bar_strip(name):
    """A clear image over the bar's strip at the bottom of the screen that takes the taps on it."""
    return obj(name, comps=[rect((0, 0), (0, 0), anchor_max=(1, BAR_HEIGHT / 1920)), image(None, color(0, 0, 0, 0))])


def above_bar(name):
    """A clear image over the whole screen above the bar that takes every tap on it."""
    return obj(name, comps=[rect((0, BAR_HEIGHT / 1920), (0, 0), anchor_max=(1, 1)), image(None, color(0, 0, 0, 0))])


def game_canvas(behaviours):
    # The canvas scales with the screen's height, as the item camera's strip does.
    canvas = canvas_comp(0)
    canvas["match"] = 1
    return obj(GC, comps=[canvas] + behaviours, children=[
        # Under the slots, the bar's strip takes the taps between them: the bar is never the 3D view.
        bar_strip("ItemBarBackdrop"),
        # A brass line along the bar's top edge.
        obj("ItemBarEdge", comps=[rect((0, BAR_HEIGHT / 1920), (0, 4), anchor_max=(1, BAR_HEIGHT / 1920)),
                                  image(None, color(0.79, 0.635, 0.29), False)]),
        # The turn buttons and the back button just above the bar. The room view and the close-ups
        # react to the selected control's name; the buttons need no bindings of their own.
        turn_button("LeftButton", ICON_LEFT, (0, 0), (150, BAR_HEIGHT + 150)),
        turn_button("RightButton", ICON_RIGHT, (1, 0), (-150, BAR_HEIGHT + 150)),
        icon_button("BackButton", "Back", ICON_BACK, (0.5, 0), (340, 200), (0, BAR_HEIGHT + 140), label_size=BUTTON),
        icon_button("MenuButton", "Menu", ICON_MENU, (1, 1), (240, 170), (-150, -260), click(), show("MenuCanvas"),
                    label_size=38),
    ] + [slot_button(k) for k in range(5)])


# ---- the menu ---------------------------------------------------------------------------------------------

def menu_canvas():
    """The in-game menu. It also carries AnswerButton, whose enabling rule runs while the menu shows."""
    answer = answer_viewer_fields()
    return obj("MenuCanvas", active=False, comps=[canvas_comp(20), switch("MenuCanvas"), answer], children=[
        backdrop("MenuBackdrop", SCRIM),
        ui("MenuPanel", (0.5, 0.5), (820, 1240), (0, 40), comps=[image(PANEL, WHITE)], children=[
            ui("MenuTitle", (0.5, 1), (700, 140), (0, -100), comps=[text("Menu", HEADING, BRASS_HI, style=1)]),
            button("HintButton", "Hint", (0.5, 1), (600, 170), (0, -280), click(),
                   call("HintCanvas", "HintButton.HintButtonClick")),
            button("AnswerButton", "Answer", (0.5, 1), (600, 170), (0, -480), click(),
                   call("MenuCanvas", "AnswerButton.AnswerButtonClick")),
            ui("VolumeButton", (0.5, 1), (200, 200), (-200, -700),
               comps=[image("vol3", WHITE), button_comp(call(GC, "HomeVolumeButton.VolumeChange"))], children=[
                   ui("VolumeButtonLabel", (0.5, 0), (300, 80), (0, -52), comps=[text("Volume", BODY, CREAM)])]),
            button("HomeButton", "Title", (0.5, 1), (280, 200), (180, -700),
                   call(GC, "HomeVolumeButton.HomeButton"), quiet=True),
            button("MenuCloseButton", "Close", (0.5, 0), (600, 170), (0, 140), click(), hide("MenuCanvas"), quiet=True),
        ]),
    ])


# ---- hint and answer views --------------------------------------------------------------------------------

def page_fields(viewer):
    """Every picture field of a viewer filled by the naming rule: index i of field F is "F" + "A" + i,
    apart from the few pages whose names break the rule."""
    counts = HINT_PAGES if viewer == "hint" else ANSWER_PAGES
    irregular = HINT_IRREGULAR if viewer == "hint" else ANSWER_IRREGULAR
    fields = {}
    for stem, count in counts:
        field = "W" + stem
        names = [irregular.get((field, i), "%sA%d" % (field, i)) for i in range(count)]
        fields[field] = names[0] if count == 1 else names
    return fields


# Picture fields: stem and the number of pictures (1: a field of one picture).
HINT_PAGES = [
    ("KeyCard", 1), ("SetKeyCard", 2), ("Color2", 3), ("Alcohol", 1), ("Paint", 1), ("Push25", 3), ("Trowel", 1),
    ("Soil", 1), ("BLock", 1), ("Push", 3), ("Push4", 6), ("Rotation", 3), ("Choushin", 1), ("SetChoushin", 2),
    ("Order2", 1), ("SetBattery", 2), ("BlackLightOn", 1), ("Calendar", 1), ("SetCalendar", 2), ("NumberF", 2),
    ("SetFlashDrive", 2), ("Pencil1", 2), ("BlackKey", 3), ("Balloon", 2), ("PutCoin", 2), ("Water", 1),
    ("Watering", 2), ("ToolBox", 1), ("CIHint", 1), ("CI", 3), ("Order", 3), ("Push9", 3), ("Number2", 6),
    ("Microwave", 2), ("BookshelfLid", 1), ("CBox", 2), ("Bolt5", 3), ("Slider", 1), ("Gear5", 1), ("Position", 3),
    ("Color", 1), ("Ladder", 1), ("SetLadder", 1), ("Order6", 1), ("RedLock", 2), ("N3Hint", 3), ("Number3", 4),
    ("Bolt1", 2), ("Bolt2", 1), ("Bolt3", 1), ("Gear4", 1), ("SetGears", 1), ("Blockade", 1), ("Number", 2),
    ("ElvDoor", 3), ("Order5", 2),
]
HINT_IRREGULAR = {("WPush", 2): "WPushH0", ("WNumberF", 1): "WNumberFA2"}
ANSWER_PAGES = [
    ("KeyCard", 2), ("SetKeyCard", 3), ("Color2", 5), ("Alcohol", 2), ("Paint", 2), ("Push25", 4), ("Trowel", 2),
    ("Soil", 2), ("BLock", 2), ("Push", 9), ("Push4", 9), ("Rotation", 7), ("Choushin", 1), ("SetChoushin", 3),
    ("Order2", 4), ("SetBattery", 3), ("BlackLightOn", 2), ("Calendar", 2), ("SetCalendar", 3), ("NumberF", 5),
    ("SetFlashDrive", 3), ("Pencil1", 3), ("BlackKey", 4), ("Balloon", 3), ("PutCoin", 3), ("Water", 2),
    ("Watering", 3), ("ToolBox", 3), ("CIHint", 1), ("CI", 4), ("Order", 6), ("Push9", 5), ("Number2", 12),
    ("Microwave", 3), ("BookshelfLid", 2), ("CBox", 3), ("Bolt5", 4), ("Slider", 1), ("Gear5", 1), ("Position", 5),
    ("Color", 4), ("Ladder", 2), ("SetLadder", 2), ("Order6", 3), ("RedLock", 3), ("N3Hint", 4), ("Number3", 6),
    ("Bolt1", 3), ("Bolt2", 2), ("Bolt3", 2), ("Gear4", 1), ("SetGears", 2), ("Blockade", 2), ("Number", 4),
    ("ElvDoor", 4), ("Order5", 6),
]
ANSWER_IRREGULAR = {("WPush4", 8): "WPushH0"}


def answer_viewer_fields():
    return behaviour("AnswerButton", answerButton="MenuCanvas/MenuPanel/AnswerButton",
                     AnswerButtonCanvas="AnswerButtonCanvas", AnswerCanvas="AnswerCanvas", MenuCanvas="MenuCanvas",
                     AnswerImage="AnswerCanvas/AnswerImage", nextButton="AnswerCanvas/AnswerNextButton",
                     Circle="AnswerCanvas/AnswerImage/Circle", **page_fields("answer"))


def view(kind, sort):
    """The hint or answer view: the page, the next-page button and the close button. Closing shows
    the next-page button (and the marker) again, which single-page runs hide."""
    cap = kind.capitalize()
    canvas = cap + "Canvas"
    comps = [canvas_comp(sort), switch(canvas)]
    page_children = []
    close_calls = [click(), show(canvas + "/" + cap + "NextButton")]
    if kind == "hint":
        comps.append(behaviour("HintButton", HintButtonCanvas="HintButtonCanvas", HintCanvas="HintCanvas",
                               MenuCanvas="MenuCanvas", HintImage="HintCanvas/HintImage",
                               nextButton="HintCanvas/HintNextButton", **page_fields("hint")))
        viewer = call(canvas, "HintButton.NextButton")
    else:
        page_children.append(ui("Circle", (0.5, 0.5), (128, 128), (0, 0),
                                comps=[image("Circle", color(1, 0.1, 0.1, 0.9), False), switch(canvas + "/" + cap + "Image/Circle")]))
        close_calls.append(show(canvas + "/" + cap + "Image/Circle"))
        viewer = call("MenuCanvas", "AnswerButton.NextButton")
    close_calls.append(hide(canvas))
    # Above the turn arrows and the back button, clear of both. The hint's buttons stand one over the
    # other in the middle, so that Close stays centred when a single page hides Next; the answer's page
    # keeps its size, which its marker positions are measured in.
    if kind == "hint":
        page, next_at, close_at = ((800, 800), (0, 300)), (0, 770), (0, 590)
    else:
        page, next_at, close_at = ((900, 900), (0, 220)), (-230, 600), (230, 600)
    frame = (page[0][0] + 2 * MARGIN, page[0][1] + 2 * MARGIN)
    return obj(canvas, active=False, comps=comps, children=[
        backdrop(cap + "Backdrop", SCRIM),
        # The page sits in a panel, like every other view of the game.
        ui(cap + "Frame", (0.5, 0.5), frame, page[1], comps=[image(PANEL, WHITE, False)]),
        ui(cap + "Image", (0.5, 0.5), page[0], page[1], comps=[image(None, WHITE, False)], children=page_children),
        button(cap + "NextButton", "Next", (0.5, 0), (420, 170), next_at, click(), viewer,
               comps=[switch(canvas + "/" + cap + "NextButton")]),
        button(cap + "CloseButton", "Close", (0.5, 0), (420, 170), close_at, *close_calls, quiet=True),
    ])


def prompt(kind, sort):
    """The question that offers a rewarded ad, with Yes / No, the loading text and the failure message.
    Yes hides the question and both buttons before the prompt behaviour fetches the ad."""
    cap = kind.capitalize()
    canvas = cap + "ButtonCanvas"
    script = "RewardedAdScript" if kind == "hint" else "RewardedAnswerScript"
    base = canvas + "/" + cap + "Prompt/"
    # One line of text that the label wraps where it must (a hard break would split a wrapped line).
    question = ("Watch a short video to see a hint for the puzzle in front of you?" if kind == "hint" else
                "Watch a short video to see the answer to the puzzle in front of you?")
    return obj(canvas, active=False, comps=[canvas_comp(sort), switch(canvas)], children=[
        backdrop(cap + "PromptBackdrop", SCRIM),
        ui(cap + "Prompt", (0.5, 0.5), (900, 700), (0, 0), comps=[image(PANEL, WHITE)], children=[
            ui(cap + "PromptText", (0.5, 1), (780, 300), (0, -190),
               comps=[text(question, BODY, CREAM), switch(base + cap + "PromptText")]),
            button(cap + "YesButton", "Yes", (0.5, 0), (340, 170), (-200, 140), click(),
                   hide(base + cap + "PromptText"), hide(base + cap + "YesButton"), hide(base + cap + "NoButton"),
                   call(GC, script + ".YesButtonClick"), comps=[switch(base + cap + "YesButton")]),
            button(cap + "NoButton", "No", (0.5, 0), (340, 170), (200, 140), click(), hide(canvas),
                   comps=[switch(base + cap + "NoButton")], quiet=True),
            ui(cap + "LoadingText", (0.5, 0.5), (840, 200), (0, 40), active=False,
               comps=[text("Loading...", BUTTON, CREAM)]),
            ui(cap + "FailedText", (0.5, 1), (780, 300), (0, -190), active=False,
               comps=[text("The video could not be loaded.\nPlease try again later.", BODY, ALERT)]),
            button(cap + "FailedButton", "OK", (0.5, 0), (400, 170), (0, 140), click(),
                   call(GC, script + ".FailedButton"), active=False),
        ]),
    ])


def prompt_behaviours():
    def fields(kind):
        cap = kind.capitalize()
        canvas = cap + "ButtonCanvas"
        base = canvas + "/" + cap + "Prompt/"
        return dict(menuCanvas="MenuCanvas", text=base + cap + "PromptText", yesButton=base + cap + "YesButton",
                    noButton=base + cap + "NoButton", loadingText=base + cap + "LoadingText",
                    failedText=base + cap + "FailedText", failedButton=base + cap + "FailedButton")
    return [
        behaviour("RewardedAdScript", hintButtonCanvas="HintButtonCanvas", hintCanvas="HintCanvas",
                  hintButton="HintCanvas", **fields("hint")),
        behaviour("RewardedAnswerScript", answerButtonCanvas="AnswerButtonCanvas", answerCanvas="AnswerCanvas",
                  answerButton="MenuCanvas", **fields("answer")),
    ]


# ---- the clear screen -----------------------------------------------------------------------------------

def clear_screen():
    """GameClear on an object of its own (the final panel's `gameClear` names "GameClear"); the canvas it
    plays: background, message with the button back to the title, and the panel that covers the change."""
    return [
        obj("GameClear", comps=[behaviour(
            "GameClear", ClearCanvas="ClearCanvas", PanelCanvas="ClearCanvas/ClearPanel",
            Canvas="ClearCanvas/ClearMessage", BackGroundCanvas="ClearCanvas/ClearBackground",
            ButtonText="ClearCanvas/ClearMessage/ClearButton/ClearButtonLabel", JapaneseFont=JAPANESE_FONT)]),
        obj("ClearCanvas", active=False, comps=[canvas_comp(60)], children=[
            # The way out: the roof door open on the evening city (tools/ui/clear.py).
            ui("ClearBackground", stretch=True, active=False, comps=[image("ClearView", WHITE)]),
            ui("ClearMessage", stretch=True, active=False, children=[
                # Under the doorway, so that the way out stays in view; the button where it always was.
                ui("ClearPlate", (0.5, 0.37), (920, 640), (0, 0), comps=[image(PANEL, color(1, 1, 1, 0.92), False)]),
                ui("ClearTitle", (0.5, 0.47), (840, 160), comps=[text("You escaped!", 110, CREAM, style=1)]),
                ui("ClearThanks", (0.5, 0.395), (780, 130), comps=[text("Thank you for playing Five Floors.", BODY, BRASS_HI)]),
                styled(ui_button("ClearButton", None, (0.5, 0.3), (600, 180), (0, 0),
                                 call(GC, "HomeVolumeButton.HomeButton"), children=[
                                     # 12 pixels up for the Latin font; the Japanese one goes back to (0, 0).
                                     obj("ClearButtonLabel", comps=[rect((0, 0), (0, -12), (0, 6), anchor_max=(1, 1)),
                                                                    text("Back to the title", 56, style=1)])]), FACE, INK),
            ]),
            obj("ClearPanel", comps=[rect(stretch=True), {"type": "CanvasGroup", "alpha": 0}], children=[
                ui("ClearPanelImage", stretch=True, comps=[image(None, WHITE)]),
            ]),
        ]),
    ]


# ---- the inventory bar and the item close-up ---------------------------------------------------------

def on_layer(o, layer):
    o["layer"] = layer
    for c in o.get("children", []):
        on_layer(c, layer)
    return o


def model(name, slot, pieces):
    """A bar model: pieces are (shape, position, scale, colour[, rotation]) around the slot's centre."""
    p = parts(*[(pc[0], pc[1], pc[2], pc[4] if len(pc) > 4 else None) for pc in pieces])
    mats = [{"color": pc[3]} for pc in pieces]
    return obj(name, pos=[SLOT_X[slot], 0, 0], active=False, comps=[mesh(p, materials=mats)])


BLUE_CARD = color(0.2, 0.5, 0.95)
GOLD = color(0.85, 0.7, 0.2)
SILVER = color(0.8, 0.82, 0.85)
GEAR = color(0.6, 0.6, 0.55)
# Colours the items have where they are found, so they look the same in the bar.
TOWEL = color(0.55, 0.78, 0.95)
BLUE_KEY = color(0.2, 0.45, 0.95)
BRASS = color(0.8, 0.65, 0.25)
ROSEWOOD = color(0.45, 0.2, 0.15)
BATTERY = color(0.2, 0.7, 0.3)


def key(col, bow="cylinder"):
    return [(bow, [-0.3, 0, 0], [0.35, 0.06, 0.35], col, [90, 0, 0]), ("box", [0.12, 0, 0], [0.6, 0.08, 0.06], col),
            ("box", [0.34, -0.08, 0], [0.08, 0.16, 0.06], col)]


def gear(col, r=0.45):
    return [("cylinder", [0, 0, 0], [r * 2, 0.08, r * 2], col, [90, 0, 0]),
            ("box", [0, 0, 0], [r * 2.3, 0.18, 0.06], col), ("box", [0, 0, 0], [0.18, r * 2.3, 0.06], col),
            ("cylinder", [0, 0, -0.05], [0.2, 0.1, 0.2], DARK, [90, 0, 0])]


# Every bar model of the inventory: name, slot and its pieces.
BAR_MODELS = [
    ("Item_KeyCard", 0, [("box", [0, 0, 0], [0.8, 0.5, 0.04], BLUE_CARD), ("box", [-0.2, 0.1, -0.03], [0.2, 0.15, 0.02], GOLD)]),
    ("Item_Towel", 0, [("box", [0, 0, 0], [0.8, 0.5, 0.2], TOWEL), ("box", [0, -0.2, -0.11], [0.8, 0.06, 0.02], WHITE)]),
    ("Item_Alcohol", 0, [("cylinder", [0, -0.1, 0], [0.35, 0.3, 0.35], color(0.8, 0.95, 1.0)),
                         ("cylinder", [0, 0.25, 0], [0.12, 0.1, 0.12], BLUE)]),
    ("Item_Choushin", 0, [("box", [0, 0, 0], [0.08, 0.8, 0.05], BLACK), ("sphere", [0, -0.38, 0], [0.12, 0.12, 0.12], GOLD)]),
    ("Item_BlackKey", 0, key(BLACK)),
    ("Item_Mallet", 0, [("cylinder", [0, -0.1, 0], [0.08, 0.4, 0.08], WOOD), ("sphere", [0, 0.36, 0], [0.22, 0.22, 0.22], ROSEWOOD)]),
    # The ice with the worn key frozen inside it (drawn first, so that it shows through the ice).
    ("Item_Ice", 0, [("cylinder", [-0.12, 0.02, -0.02], [0.16, 0.02, 0.16], color(0.55, 0.45, 0.3), [70, 30, 0]),
                     ("box", [0.08, -0.04, 0.04], [0.28, 0.05, 0.02], color(0.55, 0.45, 0.3), [20, 30, 0]),
                     ("box", [0, 0, 0], [0.5, 0.5, 0.5], color(0.75, 0.9, 1.0, 0.45), [20, 30, 0])]),
    ("Item_WornKey", 0, key(color(0.55, 0.45, 0.3))),
    ("Item_Cutter", 0, [("box", [0, -0.1, 0], [0.2, 0.55, 0.08], YELLOW), ("box", [0, 0.3, 0], [0.12, 0.3, 0.02], SILVER)]),
    ("Item_Driver", 0, [("cylinder", [0, -0.2, 0], [0.18, 0.2, 0.18], RED), ("cylinder", [0, 0.2, 0], [0.05, 0.25, 0.05], SILVER)]),
    ("Item_Trowel", 1, [("box", [0, 0.15, 0], [0.4, 0.5, 0.03], SILVER), ("cylinder", [0, -0.3, 0], [0.09, 0.2, 0.09], WOOD)]),
    ("Item_BlueKey", 1, key(BLUE_KEY)),
    # The pencil lies along the diagonal from top left to bottom right; its ends sit on that axis.
    ("Item_Pencil", 1, [("cylinder", [0, 0, 0], [0.08, 0.4, 0.08], YELLOW, [0, 0, 45]),
                        ("cylinder", [-0.31, 0.31, 0], [0.08, 0.05, 0.08], color(0.95, 0.6, 0.7), [0, 0, 45])]),
    ("Item_Pencil1", 1, [("cylinder", [0, 0, 0], [0.08, 0.4, 0.08], YELLOW, [0, 0, 45]),
                         ("cylinder", [0.31, -0.31, 0], [0.05, 0.06, 0.05], WOOD, [0, 0, 45]),
                         ("cylinder", [0.37, -0.37, 0], [0.02, 0.03, 0.02], BLACK, [0, 0, 45])]),
    ("Item_Coin0", 1, [("cylinder", [0, 0, 0], [0.5, 0.04, 0.5], GOLD, [90, 0, 0])]),
    ("Item_Water", 1, [("cylinder", [0, -0.05, 0], [0.3, 0.35, 0.3], color(0.3, 0.6, 0.95)),
                       ("cylinder", [0, 0.35, 0], [0.12, 0.05, 0.12], WHITE)]),
    ("Item_WhiteKey", 1, key(WHITE)),
    ("Item_RedKey", 1, key(RED)),
    ("Item_Scissors", 2, [("cylinder", [-0.12, -0.25, 0], [0.18, 0.03, 0.18], RED, [90, 0, 0]),
                          ("cylinder", [0.12, -0.25, 0], [0.18, 0.03, 0.18], RED, [90, 0, 0]),
                          ("box", [-0.05, 0.15, 0], [0.06, 0.6, 0.02], SILVER, [0, 0, 12]),
                          ("box", [0.05, 0.15, 0], [0.06, 0.6, 0.02], SILVER, [0, 0, -12])]),
    ("Item_Calendar", 2, [("box", [0, 0, 0], [0.6, 0.7, 0.03], WHITE), ("box", [0, 0.28, -0.02], [0.6, 0.14, 0.02], RED)]),
    ("Item_FlashDrive", 2, [("box", [0, -0.05, 0], [0.25, 0.5, 0.1], color(0.95, 0.5, 0.1)),
                            ("box", [0, 0.28, 0], [0.15, 0.15, 0.06], SILVER)]),
    ("Item_Binoculars", 2, [("cylinder", [-0.18, 0, 0], [0.25, 0.25, 0.25], BLACK, [90, 0, 0]),
                            ("cylinder", [0.18, 0, 0], [0.25, 0.25, 0.25], BLACK, [90, 0, 0]),
                            ("box", [0, 0, 0], [0.2, 0.1, 0.1], DARK)]),
    ("Item_Battery1", 3, [("cylinder", [0, 0, 0], [0.2, 0.3, 0.2], BATTERY),
                          ("cylinder", [0, 0.32, 0], [0.08, 0.03, 0.08], SILVER)]),
    ("Item_Battery2", 3, [("cylinder", [-0.14, 0, 0], [0.2, 0.3, 0.2], BATTERY),
                          ("cylinder", [0.14, 0, 0], [0.2, 0.3, 0.2], BATTERY),
                          ("cylinder", [-0.14, 0.32, 0], [0.08, 0.03, 0.08], SILVER),
                          ("cylinder", [0.14, 0.32, 0], [0.08, 0.03, 0.08], SILVER)]),
    ("Item_KeyIZ", 3, key(BRASS)),
    ("Item_Ladder", 3, [("box", [-0.2, 0, 0], [0.05, 0.9, 0.05], WOOD), ("box", [0.2, 0, 0], [0.05, 0.9, 0.05], WOOD),
                        ("box", [0, -0.25, 0], [0.4, 0.04, 0.04], WOOD), ("box", [0, 0, 0], [0.4, 0.04, 0.04], WOOD),
                        ("box", [0, 0.25, 0], [0.4, 0.04, 0.04], WOOD)]),
    # The gears as they are found: the niche's one brass, the cupboard's four grey; their sizes differ.
    ("Item_Gear5", 4, gear(BRASS, 0.25)),
    ("Item_Gear1", 4, gear(GEAR, 0.45)),
    ("Item_Gear2", 4, gear(GEAR, 0.4)),
    ("Item_Gear3", 4, gear(GEAR, 0.35)),
    ("Item_Gear4", 4, gear(GEAR, 0.3)),
    ("Item_Bar", 4, [("box", [0, 0, 0], [0.08, 0.9, 0.08], color(0.5, 0.2, 0.15), [0, 0, 30]),
                     ("box", [0.2, 0.38, 0], [0.25, 0.07, 0.07], color(0.5, 0.2, 0.15), [0, 0, 30])]),
]

ITEM_BAR = "ItemBar"
ZOOM_VIEW = [0.08, 0.37, 0.84, 0.4725]  # the item close-up's view, fractions of the screen


def item_bar(controller_fields):
    """The bar's models and cameras, with the inventory controller and the item close-up's behaviour."""
    zoom_path = ITEM_BAR + "/ItemZoomCamera"
    controller = behaviour("ItemListCameraController",
                           Select=["%s/ItemListBtn (%d)/Select (%d)" % (GC, k, k) for k in range(5)],
                           itemZoomCamera=zoom_path, itemCamera=ITEM_BAR + "/Item Camera",
                           **{name: ITEM_BAR + "/" + name for name, _, _ in BAR_MODELS}, **controller_fields)
    models = [model(name, slot, pieces) for name, slot, pieces in BAR_MODELS]
    bar_view = BAR_HEIGHT / 1920
    cameras = [
        obj("Item Camera", pos=[0, 0, -3.8], comps=[
            camera(30.0, [BAR_LAYER], depth=5, viewport=[0, 0, 1, bar_view], background=BAR)]),
        # The item close-up: a square view in the middle of the screen; its canvas covers the screen above
        # the bar with a clear backdrop that takes every tap but those on its own back button, so the 3D
        # view beneath gets none while the bar's slots still select and show other items.
        obj("ItemZoomCamera", pos=[SLOT_X[0], 0, -1], active=False, comps=[
            camera(70.0, [BAR_LAYER], depth=10, viewport=ZOOM_VIEW, background=CLOSE_UP)], children=[
            obj("ItemZoomCanvas", comps=[canvas_comp(40)], children=[
                above_bar("ItemZoomBackdrop"),
                # The close-up's frame: the panel's brass line round the view (its middle is the view).
                obj("ItemZoomFrame", comps=[rect((ZOOM_VIEW[0], ZOOM_VIEW[1]), (0, 0),
                                                 anchor_max=(ZOOM_VIEW[0] + ZOOM_VIEW[2], ZOOM_VIEW[1] + ZOOM_VIEW[3])),
                                            image(SELECT, WHITE, False)]),
                # Between the view and the back button, clear of both.
                button("ItemCloseButton", "Close", (0.5, 0.37), (460, 160), (0, -110),
                       call(ITEM_BAR, "ItemZoomCamera.Back2"), label_size=BUTTON, quiet=True),
            ]),
        ]),
    ]
    bar = obj(ITEM_BAR, pos=BAR_ORIGIN, comps=[
        controller, behaviour("ItemZoomCamera", itemZoomCamera=zoom_path)], children=models + cameras)
    on_layer(bar, BAR_LAYER)
    return bar


def objects(hub_refs, controller_fields):
    """Everything of the user interface, and the hub that names its shared parts."""
    return [
        game_canvas([behaviour("SoundOnly"), behaviour("HomeVolumeButton", volumeButton="MenuCanvas/MenuPanel/VolumeButton",
                                                       vol0="vol0", vol1="vol1", vol2="vol2", vol3="vol3", vol4="vol4"),
                     behaviour("BannerAdScript")] + prompt_behaviours()),
        menu_canvas(),
        view("hint", 25),
        view("answer", 26),
        prompt("hint", 30),
        prompt("answer", 31),
        item_bar(controller_fields),
    ] + clear_screen()
