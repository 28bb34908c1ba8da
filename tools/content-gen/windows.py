"""The window layouts, one per window, keyed as the window manager finds them ("UI_" and the rest of the
window's name). Node names are the ones the window's view looks up (the code's table of node paths per
layout, which content-check reads as well); other nodes are decoration.
"""

import art
import style as s
import widgets
import windows_ads
from layout import FILL, at, filled, image, inset, label, node, window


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


def ui_currency_bar():
    """The currency bar along the top of the screen; it takes no touches but its buttons'."""
    return window("UI_CurrencyBar", widgets.currency_bar(at("top", 0, -36, 1040, 140)))


def ui_currency_not_enough():
    """The pop-up of musical coins short: a dimmed screen, a panel under its ribbon, the coin, a line of
    text and the button that closes it."""
    return window(
        "UI_CurrencyNotEnough",
        widgets.dimmed_screen(),
        node("Panel", at("center", 0, 0, 820, 720), children=[
            widgets.popup_bg("货币不足界面/标题"),
            node("MiddleArea", inset(60, 200, 60, 130), children=[
                node("Coin", at("top", 0, 0, 200, 200), image(widgets.sprite("T_UI_Icon_MusicalCoin"))),
                node("E_ItemDesc", inset(0, 0, 0, 220), *label("货币不足界面/描述", 48, s.INK, "MiddleCenter", (28, 48))),
            ]),
            widgets.get_btn(at("bottom", 0, 60, 360, 128), "通用/确定"),
        ]),
    )


WINDOWS = [ui_loading(), ui_currency_bar(), ui_currency_not_enough()]
WINDOWS += windows_ads.WINDOWS
