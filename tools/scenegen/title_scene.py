"""The title screen: new game (with its Yes / No dialog), continue, how to play (a three-page guide),
the graphics quality toggle and quit; the canvas that survives every scene change with the fade and
the quit dialog; the interstitial ad with its loading indicator, the ad start-up and the banner.

All the title's buttons call `TitleButton`, which sits on the title canvas. The labels listed in its
`ButtonText` take the Japanese font on a Japanese system.
"""

from scene import *
from style import *

JAPANESE_FONT = "IPAGothic"
TB = "Canvas"  # the object carrying TitleButton

# The title's main buttons, top to bottom: name, label, operation of TitleButton.
MAIN_BUTTONS = [
    ("NewGameButton", "New Game", "NewGameButton"),
    ("ContinueButton", "Continue", "LoadGame"),
    ("HowToPlayButton", "How to Play", "HtPButton"),
    ("QualityButton", "Quality", "ChangeQuality"),
    ("QuitButton", "Quit", "QuitGameButton"),
]
BUTTON_SIZE = (680, 170)
FIRST_BUTTON_Y = 160  # from the middle of the screen
BUTTON_STEP = 215


def label_path(button, parent=TB):
    return parent + "/" + button + "/" + button + "Label"


def raised_label(name, value, size=BUTTON, col=INK):
    """A button's label filling the button but 12 pixels up from its lower edge: the Latin font sits
    low in its box. On a Japanese system the label takes the Japanese font in normal style and its
    lower-left corner goes back to (0, 0)."""
    return obj(name, comps=[rect((0, 0), (0, -12), (0, 6), anchor_max=(1, 1)), text(value, size, col, style=1)])


# The two ways into the game are the primary (brass) buttons; the rest are quiet.
PRIMARY = ("NewGameButton", "ContinueButton")


def title_button(name, label, op, y, children=()):
    primary = name in PRIMARY
    kids = [raised_label(name + "Label", label, col=INK if primary else CREAM)]
    return ui(name, (0.5, 0.5), BUTTON_SIZE, (0, y),
              comps=[image(FACE if primary else FACE_QUIET, WHITE), button_comp(call(TB, "TitleButton." + op))],
              children=kids + list(children))


def quality_markers():
    """High and Low: the marker of the quality now chosen, beside the quality button's label."""
    return [
        ui("High", (1, 0.5), (150, 110), (-90, 0), comps=[image(None, color(0.2, 0.7, 0.3))],
           children=[ui("HighLabel", stretch=True, comps=[text("High", 44, WHITE)])]),
        ui("Low", (1, 0.5), (150, 110), (-90, 0), comps=[image(None, color(0.75, 0.45, 0.2))],
           children=[ui("LowLabel", stretch=True, comps=[text("Low", 44, WHITE)])]),
    ]


NEW_GAME_WARNING = "Start a new game?\nYour saved progress will be lost."
NEW_GAME_PLAIN = "Start a new game?"


def new_game_dialog():
    """NGCanvas: are you sure? Yes starts afresh, No closes the dialog."""
    return obj("NGCanvas", active=False, comps=[canvas_comp(10)], children=[
        backdrop("NGBackdrop", SCRIM),
        ui("NGPanel", (0.5, 0.5), (900, 640), (0, 0), comps=[image(PANEL, WHITE)], children=[
            ui("NGMessage", (0.5, 1), (780, 300), (0, -190),
               comps=[text(NEW_GAME_WARNING, BODY, CREAM)]),
            ui_button("NewGameYesButton", None, (0.5, 0), (340, 170), (-200, 140),
                      call(TB, "TitleButton.NewGameYesButton"), picture=FACE, col=WHITE,
                      children=[raised_label("NewGameYesButtonLabel", "Yes")]),
            ui_button("NewGameNoButton", None, (0.5, 0), (340, 170), (200, 140),
                      call(TB, "TitleButton.NoButton"), picture=FACE_QUIET, col=WHITE,
                      children=[raised_label("NewGameNoButtonLabel", "No", col=CREAM)]),
        ]),
    ])


def how_to_play():
    """HtPCanvas: the guide's page HtP and the page button that turns to the next page or closes."""
    return obj("HtPCanvas", active=False, comps=[canvas_comp(10)], children=[
        backdrop("HtPBackdrop", SCRIM),
        ui("HtPFrame", (0.5, 0.5), (960 + 2 * MARGIN, 1280 + 2 * MARGIN), (0, 120), comps=[image(PANEL, WHITE, False)]),
        ui("HtP", (0.5, 0.5), (960, 1280), (0, 120), comps=[image("htp1en", WHITE, False)]),
        ui_button("HowToPlayPageButton", None, (0.5, 0), (600, 170), (0, 230),
                  call(TB, "TitleButton.ChangeHtP"), picture=FACE, col=WHITE,
                  children=[raised_label("HowToPlayPageButtonLabel", "Next")]),
    ])


def title_canvas():
    buttons = []
    for i, (name, label, op) in enumerate(MAIN_BUTTONS):
        y = FIRST_BUTTON_Y - i * BUTTON_STEP
        kids = quality_markers() if name == "QualityButton" else ()
        if name == "ContinueButton":
            # In the button's right end, clear of its centred label.
            kids = [ui("NothingToContinue", (1, 0.5), (140, 70), (-82, 0), active=False,
                       comps=[image(None, color(0.55, 0.55, 0.58), False)],
                       children=[ui("NothingToContinueLabel", stretch=True,
                                    comps=[text("no save", 32, WHITE)])])]
        buttons.append(title_button(name, label, op, y, children=kids))
    title = behaviour(
        "TitleButton",
        NGCanvas="NGCanvas", High=TB + "/QualityButton/High", Low=TB + "/QualityButton/Low",
        HtPCanvas="HtPCanvas", HtP="HtPCanvas/HtP",
        HtPen=["htp1en", "htp2en", "htp3en"], HtPja=["htp1ja", "htp2ja", "htp3ja"],
        ButtonText=[label_path(name) for name, _, _ in MAIN_BUTTONS] + [
            "NGCanvas/NGPanel/NewGameYesButton/NewGameYesButtonLabel",
            "NGCanvas/NGPanel/NewGameNoButton/NewGameNoButtonLabel",
            "HtPCanvas/HowToPlayPageButton/HowToPlayPageButtonLabel"],
        JapaneseFont=JAPANESE_FONT, HtPPageLabel="HtPCanvas/HowToPlayPageButton/HowToPlayPageButtonLabel",
        HtPNextText=both("Next"), HtPCloseText=both("Close"))
    # With no saved progress Continue shows dimmed with a note, and New Game does not warn.
    cont = TB + "/ContinueButton"
    progress = behaviour("TitleProgress", continueImage=cont, continueLabel=label_path("ContinueButton"),
                         nothingToContinue=cont + "/NothingToContinue", newGameMessage="NGCanvas/NGPanel/NGMessage",
                         messageWithProgress=both(NEW_GAME_WARNING), messageWithoutProgress=both(NEW_GAME_PLAIN))
    return obj(TB, comps=[canvas_comp(0), title, progress], children=[
        # Half see-through: the car and the room behind it show (the backdrop, see models.py).
        ui("Background", stretch=True, comps=[image(None, color(0.04, 0.05, 0.08, 0.55), False)]),
        ui("Title", (0.5, 0.78), (1000, 240), comps=[text("Five Floors", TITLE, CREAM, style=1)]),
        ui("Subtitle", (0.5, 0.7), (1000, 90), comps=[text("an escape from the elevator", BODY, BRASS_HI)]),
    ] + buttons)


def surviving_canvas():
    """DontDestroyCanvas: carries Fade and lives for the whole run. The fade panel is last, so that
    while it is opaque nothing under it, the quit dialog included, can be pressed."""
    fade = behaviour("Fade", fadePanelCanvas="DontDestroyCanvas/FadePanelGroup",
                     fadePanel="DontDestroyCanvas/FadePanelGroup/FadePanel",
                     quiteCanvas="DontDestroyCanvas/QuitCanvas")
    quit_dialog = obj("QuitCanvas", active=False, comps=[
        rect(stretch=True),
        behaviour("ObjectSwitch", target="DontDestroyCanvas/QuitCanvas"),
    ], children=[
        backdrop("QuitBackdrop", SCRIM),
        ui("QuitPanel", (0.5, 0.5), (900, 600), (0, 0), comps=[image(PANEL, WHITE)], children=[
            ui("QuitMessage", (0.5, 1), (780, 260), (0, -170), comps=[text("Quit the game?", HEADING - 12, CREAM)]),
            ui_button("QuitYesButton", None, (0.5, 0), (340, 170), (-200, 140),
                      call("DontDestroyCanvas", "Fade.Quit"), picture=FACE, col=WHITE,
                      children=[ui("QuitYesButtonLabel", stretch=True, comps=[text("Yes", BUTTON, INK)])]),
            ui_button("QuitNoButton", None, (0.5, 0), (340, 170), (200, 140),
                      call("DontDestroyCanvas", "SoundOnly.UIClick"),
                      call("DontDestroyCanvas/QuitCanvas", "ObjectSwitch.Hide"), picture=FACE_QUIET, col=WHITE,
                      children=[ui("QuitNoButtonLabel", stretch=True, comps=[text("No", BUTTON, CREAM)])]),
        ]),
    ])
    fade_group = obj("FadePanelGroup", comps=[
        rect(stretch=True), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": True}
    ], children=[
        ui("FadePanel", stretch=True, comps=[image(None, BLACK, False)]),
    ])
    return obj("DontDestroyCanvas", comps=[canvas_comp(100), fade, behaviour("SoundOnly")],
               children=[quit_dialog, fade_group])


def ads():
    """The interstitial asked for by a return from the game, with the indicator shown while it loads;
    the ad start-up and the banner at the top of the screen."""
    return [
        obj("Interstitial Ad", comps=[canvas_comp(50),
                                      behaviour("InterstitialAdScript", loading="Interstitial Ad/AdLoading")],
            children=[
                ui("AdLoading", stretch=True, active=False, comps=[image(None, color(0, 0, 0, 0.5))], children=[
                    # Above the title, clear of the buttons' labels.
                    ui("AdLoadingText", (0.5, 0.885), (800, 120), comps=[text("Loading...", BUTTON, CREAM)]),
                ]),
            ]),
        obj("Ads", comps=[behaviour("AdStartupScript"), behaviour("BannerAdScript")]),
    ]


def objects():
    return [
        obj("Main Camera", pos=[0, 1, -10], comps=[camera(60.0, [0])]),
        title_canvas(),
        new_game_dialog(),
        how_to_play(),
        surviving_canvas(),
    ] + ads()
