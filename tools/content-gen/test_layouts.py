"""Layouts the tests of the window framework show, written under tests/ and never shipped: a window whose
view reads every kind of node, the shared text widgets and bars side by side, and a recycling list. They
are drawn in the game's style, so that a capture of them looks like the game.
"""

import art
import style as s
import widgets as w
from layout import (FILL, at, button, component, filled, horizontal_group, image, inset, node, rect_mask,
                    rect_transform, text, vertical_group, window)

FOLDER = "tests/game/ui/framework/layouts"

PANEL = s.CREAM


def view_probe():
    """A panel with one node of each kind a view reads: a picture (E_), a group (EG_), a nested widget (ES_)
    with its label, and a button."""
    return window(
        "UI_ViewProbe",
        node("Panel", at("center", 0, 0, 900, 900), image(color=PANEL, raycast=True), children=[
            node("E_Icon", at("top", 0, -40, 200, 200), image(art.MONEY)),
            node("EG_Group", at("center", 0, 80, 600, 160), children=[
                node("Tag", FILL, image(color=s.light("teal"))),
            ]),
            node("ES_Probe", at("bottom", 0, 220, 700, 120), children=[
                node("E_Label", FILL, text("Probe", 60, s.INK, "MiddleCenter")),
            ]),
            node("E_Button", at("bottom", 0, 60, 400, 120), image(color=s.base("teal"), raycast=True), button(),
                 children=[node("Label", FILL, text("Tap", 56, s.WHITE, "MiddleCenter"))]),
        ]),
    )


def _row(name, y, children, height=120):
    """A row of the widget sheet: the widget's node, 900 wide, `y` from the panel's top."""
    return node(name, at("top", 0, y, 900, height), children=children)


def _value(name, size=56):
    return node(name, inset(140, 0, 0, 0), text("", size, s.INK, "MiddleLeft"))


def widgets():
    """The shared text widgets and bars one under another on a panel, each with what its layout carries
    beside its texts: a frame behind an amount, a track under a bar, the star slots, the clock's icon."""
    frame = image(color=s.light("gold"))
    return window(
        "UI_Widgets",
        node("Panel", at("center", 0, 0, 1000, 1700), image(color=PANEL, raycast=True), children=[
            _row("ES_MoneyText", -40, [node("Frame", FILL, frame), _value("E_MoneyValueText")]),
            _row("ES_GemText", -180, [node("Frame", FILL, image(color=s.light("blue"))), _value("E_GemValueText")]),
            _row("ES_TimeText", -320, [_value("E_TimeText")]),
            _row("ES_TotalIncomePerSecondInfo", -460, [_value("E_TotalIncomePerSecondText")]),
            _row("ES_ProgressBar", -620, height=80, children=[
                node("E_ProgressBg", FILL, image(color=s.dark("red")), children=[
                    node("E_Progress", inset(8), filled(art.LOADING_BAR_FILL)),
                ]),
            ]),
            _row("ES_StarBar", -760, [
                node("EG_StarGroup", FILL, horizontal_group(spacing=20, alignment="MiddleLeft"), children=[
                    node(f"Star{i + 1}", at("center", 0, 0, 120, 120), image(color=s.base("gold"))) for i in range(5)
                ]),
            ]),
            _row("ES_ResetCondition", -900, [
                node("E_Icon", at("left", 0, 0, 120, 120), image(color=s.base("gold"))),
                node("E_Text", inset(140, 0, 300, 0), text("Stars", 56, s.INK, "MiddleLeft")),
                node("E_Count", at("right", 0, 0, 280, 120), text("", 56, s.INK, "MiddleRight")),
            ]),
            _row("ES_TimeImg", -1040, [
                node("E_TimeIcon", at("left", 0, 0, 120, 120), image(art.CLOCK_ICON)),
                node("ES_TimeText", inset(140, 0, 0, 0), children=[
                    node("E_TimeText", FILL, text("", 56, s.INK, "MiddleLeft")),
                ]),
            ]),
        ]),
    )


# The list's rows: 100 high, 20 apart, in a view 1200 high, so that ten rows fill it.
ROW_HEIGHT = 100
ROW_SPACING = 20
VIEW_HEIGHT = 1200


def recycling_list():
    """A recycling list of numbered rows: its view (which takes the touches and clips the rows), the content
    that moves, a vertical layout group fitting its height to the rows, and the row template, kept inactive."""
    return window(
        "UI_List",
        node("E_List", at("center", 0, 0, 800, VIEW_HEIGHT),
             component("LoopVerticalScrollView", template="E_Cell", view="Viewport", content="Viewport/Content"),
             children=[
                 node("Viewport", FILL, image(color=PANEL, raycast=True), rect_mask(), children=[
                     node("Content", rect_transform((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 0)),
                          vertical_group(spacing=ROW_SPACING, fit_height=True)),
                 ]),
                 node("E_Cell", at("top", 0, 0, 760, ROW_HEIGHT), image(color=s.light("teal")), active=False,
                      children=[node("E_Text", FILL, text("", 48, s.INK, "MiddleCenter"))]),
             ]),
    )


# Every shared button, three to a row, 340 x 128 each.
BUTTONS = [w.get_btn, w.gray_get_btn, w.free_btn, w.money_btn, w.money_gray_btn, w.gem_btn, w.gem_gray_btn,
           w.yue_qi_bi_btn, w.money_unlock_btn, w.money_unlock_gray_btn, w.reset_btn, w.max_btn, w.cannot_unlock_btn,
           w.close_btn2, w.no_thanks_btn, w.ad_btn, w.ad_currency_value_btn, w.ad_count_btn, w.ad_count_btn1,
           w.ad_skip_btn]


def buttons():
    """The shared buttons on a panel, with the close and settings buttons in its top corners."""
    cells = [make(at("topleft", 20 + 350 * (i % 3), -40 - 170 * (i // 3), 330, 128)) for i, make in enumerate(BUTTONS)]
    return window(
        "UI_Buttons",
        node("Panel", at("center", 0, 0, 1080, 1500), image(color=s.base("brown"), raycast=True), children=cells + [
            w.close_btn(at("topright", -10, 90, 128, 128)),
            w.setting_btn(at("topleft", 10, 90, 128, 128)),
        ]),
    )


LAYOUTS = [view_probe(), widgets(), recycling_list(), buttons()]
