"""The one style of the user interface (docs/ui-style.md): the pictures of tools/ui/draw.py, the colours
of text and scrims, the type sizes and the spacing. The title, the game's canvas, the menu, the dialogs,
the hint and answer views, the item close-up and the clear screen all take them from here."""

from scene import color

# Pictures (content/ui/pictures.json): faces are drawn in their own colours, so elements show them white.
FACE = "ui-button"            # primary actions: brass
FACE_QUIET = "ui-button-dark"  # secondary actions (No, Close, Back, Menu, Title): ink with a brass rim
PANEL = "ui-panel"            # dialogs, the menu, the frames of pages
ROUND = "ui-round"            # the turn buttons
SLOT = "ui-slot"
SELECT = "ui-select"
ICON_LEFT, ICON_RIGHT, ICON_BACK, ICON_MENU = "ui-icon-left", "ui-icon-right", "ui-icon-back", "ui-icon-menu"

# Colours (the palette of tools/ui/draw.py).
CREAM = color(0.957, 0.937, 0.894)    # text on ink
INK = color(0.106, 0.129, 0.188)      # text on brass
BRASS_HI = color(0.91, 0.784, 0.467)  # headings' accent, subtitles
ALERT = color(1.0, 0.62, 0.5)         # a failure, on ink
SCRIM = color(0.04, 0.05, 0.08, 0.72)  # behind dialogs and views
BAR = [0.09, 0.105, 0.15, 1]          # the bar's strip (the item camera's background)
CLOSE_UP = [0.78, 0.76, 0.71, 1]      # the item close-up's background: the building's warm plaster

# Type sizes, in pixels of the 1080 x 1920 screen.
TITLE, HEADING, BUTTON, BODY, CAPTION = 140, 72, 60, 50, 44
# Spacing: everything sits on a grid of 8; panels keep MARGIN inside their edge, buttons GAP apart.
MARGIN, GAP = 48, 32
