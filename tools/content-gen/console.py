"""The developer console's panel (debug builds only): the entry as a text over a keypad of buttons. The
script reads the keys by name: "Key_<character>" types its character, "DeleteBtn" takes the last one back
and "MoneyBtn" adds the amount. Its own canvas draws above every window. A developer's tool, so its few
words stay in English.
"""

import art_ui
import style as s
import widgets
from layout import FILL, at, button, canvas, component, node, sliced, text

KEY = (150, 130)
ROWS = [["7", "8", "9", "K"], ["4", "5", "6", "M"], ["1", "2", "3", "B"], ["DeleteBtn", "0", "T", "MoneyBtn"]]
CAPTIONS = {"DeleteBtn": "Del", "MoneyBtn": "Add"}


def _key(name, column, row):
    face, ink = ("T_UI_Button_Green", s.WHITE) if name == "MoneyBtn" else ("T_UI_Button_Decline", s.INK)
    node_name = name if name in CAPTIONS else f"Key_{name}"
    x = (column - 1.5) * (KEY[0] + 20)
    y = -row * (KEY[1] + 20)
    return node(node_name, at("top", x, y, *KEY), widgets.face(face), button(), children=[
        node("Caption", FILL, text(CAPTIONS.get(name, name), 56, ink, "MiddleCenter")),
    ])


def debug_console():
    panel = widgets.sprite("T_UI_Popup_Panel")
    keys = [_key(name, column, row) for row, names in enumerate(ROWS) for column, name in enumerate(names)]
    return node("DebugConsole", FILL, canvas(sorting=100), component("GameDebugConsole", isActive=True), children=[
        node("Panel", at("center", 0, 0, 760, 900), sliced(panel, art_ui.BORDERS[panel.key], raycast=True), children=[
            node("Title", at("top", 0, -30, 680, 80), text("Add money", 52, s.INK, "MiddleCenter")),
            node("MoneyTextField", at("top", 0, -120, 680, 110), text("", 64, s.INK, "MiddleCenter", best_fit=(28, 64))),
            node("Keypad", at("top", 0, -250, 660, 580), children=keys),
        ]),
    ])


TEMPLATES = [debug_console()]
