"""The window layouts, one per window, keyed as the window manager finds them ("UI_" and the rest of the
window's name). Node names are the ones the window's view looks up (the code's table of node paths per
layout, which content-check reads as well); other nodes are decoration.
"""

import art
import style as s
from layout import FILL, at, filled, image, inset, node, window


def ui_loading():
    """The loading window: the stage's red with its curtain, the game's icon in a glow, and a bar that fills
    while the game builds. The background takes the touches meant for what lies beneath."""
    return window(
        "UI_Loading",
        node("E_RedBg", FILL, image(color=s.base("red"), raycast=True)),
        node("E_RedBg_1", at("top", 0, 0, 1080, 360), image(art.LOADING_CURTAIN)),
        node("E_Light", at("center", 0, 140, 960, 960), image(art.LOADING_LIGHT)),
        node("E_Icon", at("center", 0, 140, 560, 560), image(art.LOADING_ICON)),
        node("ProgressBar", at("bottom", 0, 440, 820, 72), image(art.LOADING_BAR_TRACK),
             children=[node("E_Progress", inset(12), filled(art.LOADING_BAR_FILL))]),
        node("E_WhiteLight", FILL, image(color=s.rgba(s.WHITE, 0))),
    )


WINDOWS = [ui_loading()]
