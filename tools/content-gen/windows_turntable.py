"""The lucky turntable's layout: a dimmed screen and the content that pops out when the window closes
itself, with the panel under its ribbon, the wheel (the ring of six sectors that turns, the highlight over
the sector under the pointer, the rim, the hub and the pointer), the spin buttons, the spins left and a line
of text. Node names are the ones the window's views look up.
"""

import art_ui
import style as s
import screen
import widgets
from layout import FILL, at, button, image, label, node, rect_transform, text, window

SECTORS = 6
WHEEL = 640
SECTOR = 320
# The sector sprite's apex, its pivot: the ring's middle.
APEX = (0.5, 0.02)

TURNTABLE = {sprite.key: sprite for sprite in art_ui.TURNTABLE}


def _sector_place(i):
    """Sector i turned i x 60 degrees anticlockwise from the pointer at the top."""
    place = rect_transform(pivot=APEX, size=(SECTOR, SECTOR))
    if i:
        place["rotation"] = [0, 0, i * 360 / SECTORS]
    return place


def _sector(i):
    return node(f"ES_ChooseItem{i + 1}", _sector_place(i), children=[
        node("E_ItemBg", FILL, image(TURNTABLE["转盘界面_红色区域"])),
        node("E_Skeleton", FILL, image(color=s.rgba(s.WHITE, 0))),
        node("E_ItemIcon", at("top", 0, -40, 110, 110), image()),
        node("E_ItemText", at("top", 0, -150, 150, 64),
             text("", 45, s.WHITE, "MiddleCenter", best_fit=(24, 55))),
    ])


def _wheel(placement):
    highlight = rect_transform(pivot=APEX, size=(SECTOR, SECTOR))
    return node("EG_Turntable", placement, children=[
        node("EG_TurntableItemList", FILL, children=[_sector(i) for i in range(SECTORS)]),
        node("E_Highlight", highlight, image(TURNTABLE["T_UI_Turntable_Highlight"]), active=False),
        node("E_SlewingBG", FILL, image(TURNTABLE["T_UI_Turntable_Rim"])),
        node("Hub", at("center", 0, 0, 150, 150), image(TURNTABLE["T_UI_Turntable_Hub"])),
        node("E_Pointer", at("top", 0, 56, 96, 128), image(TURNTABLE["T_UI_Turntable_Pointer"])),
    ])


def ui_lucky_turntable():
    return window(
        "UI_LuckyTurntable",
        widgets.dimmed_screen(),
        node("EG_Content", FILL, children=[
            node("Panel", at("center", 0, -20, 940, 1460), children=[
                widgets.popup_bg("转盘界面/标题"),
                widgets.close_btn(at("topright", 30, 60, 128, 128)),
                _wheel(at("top", 0, -230, WHEEL, WHEEL)),
                widgets.get_btn(at("bottom", 0, 250, 440, 140), "转盘界面/转动"),
                widgets.ad_btn(at("bottom", 0, 250, 440, 140), "转盘界面/广告按钮"),
                node("E_CountText", at("bottom", 0, 170, 400, 64), text("", 44, s.INK, "MiddleCenter")),
                node("E_DownDesc", at("bottom", 0, 60, 820, 90),
                     *label("转盘界面/描述", 38, s.dark("grey"), "MiddleCenter", (24, 38))),
            ]),
        ]),
    )


WINDOWS = [ui_lucky_turntable()]


# The main window's two ways to the wheel, in their places of "UI_Main" (hidden until the main window shows
# them).

def slewing_btn(placement):
    """The turntable button: the wheel's picture with its caption, and the finger's anchor over it."""
    return node("ES_SlewingBtn", placement, children=[
        node("E_SlewingButton", FILL, widgets.face("T_UI_Hud_Turntable"), button(), children=[
            widgets.guide_anchor("E_SlewingIcon", screen.HUD_BUTTON, screen.HUD_BUTTON, image(color=s.rgba(s.WHITE, 0))),
            node("E_Text", at("bottom", 0, -16, screen.HUD_BUTTON, 48), *label("主界面/转盘", 36, s.WHITE, "MiddleCenter", (26, 36))),
        ]),
    ], active=False)


def turn_table_tip_btn(placement):
    """The reminder: the wheel on a round plate."""
    return node("ES_TurnTableTipBtn", placement, children=[
        node("E_TurnTableTipBtn", FILL, widgets.face("T_UI_Hud_Plate"), button(), children=[
            node("E_Icon", at("center", 0, 0, 120, 120), image(widgets.sprite("T_UI_Hud_Turntable"))),
        ]),
    ], active=False)


MAIN_WIDGETS = {"ES_SlewingBtn": slewing_btn, "ES_TurnTableTipBtn": turn_table_tip_btn}
