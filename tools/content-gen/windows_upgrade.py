"""The upgrade window's layout, its two pooled templates (a producer's row and the conductor card's shell)
and the main window's two buttons that open it. Node names are the ones the window's and widgets' views
look up.

The window is a sheet over the lower part of the screen: the camera moves the production up above it while
it is open. A row holds its three parts one over the other, in the same plate; its producer's state shows one
of them. The level-up bar's node and the card are shells whose subtrees the bar's family draws.
"""

import art_main
import art_scene
import style as s
import widgets
from layout import (FILL, at, button, component, filled, image, inset, label, node, rect_mask, rect_transform,
                    scroll_rect, sliced, text, vertical_group, window)

CLEAR = image(color=s.rgba(s.WHITE, 0))
MAIN = {sprite.key: sprite for sprite in art_main.SPRITES}
PANEL = (1040, 1200)
ROW = (960, 230)
CARD = (960, 240)
ROW_BUTTON = (300, 120)


def _sliced(key, raycast=False):
    sprite = widgets.sprite(key)
    return sliced(sprite, widgets.art_ui.BORDERS[sprite.key], raycast=raycast)


def _red_dot(name, children=()):
    return node(name, at("topright", 10, 10, 56, 56), image(widgets.sprite("T_UI_Badge_RedDot")), children=children,
                active=False)


# ---- the main window's buttons ---------------------------------------------------------------------------

def upgrade_btn(placement):
    """The green plate with its rising arrow, on the shelf beside the till; hidden until there is something to
    level."""
    return node("ES_UpgradeBtn", placement, active=False, children=[
        node("E_UpgradeBtn", FILL, image(MAIN["T_UI_Main_Upgrade"], raycast=True), button(), children=[
            node("E_Icon", at("bottom", 0, -6, 200, 56), CLEAR, children=[
                node("Caption", FILL, *label("主界面/升级", 40, s.WHITE, "MiddleCenter", (20, 40))),
            ]),
            _red_dot("E_RedDotImage", [node("E_RedDotText", inset(6), text("", 30, s.WHITE, "MiddleCenter"))]),
        ]),
        node("E_FingerGuide", at("top", 0, 0, 10, 10), CLEAR),
    ])


def new_production_line_unlock_info(placement):
    """The call to open the newest line: a green banner over the production, with its red dot."""
    return node("ES_NewProductionLineUnlockInfo", placement, active=False, children=[
        node("E_NewProductionLineUnlockInfoButton", FILL, widgets.face("T_UI_Button_Green"), button(), children=[
            node("Caption", inset(28, 12, 28, 12), *label("主界面/新生产线", 48, s.WHITE, "MiddleCenter", (24, 48))),
            node("E_RedDot", at("topright", 10, 10, 56, 56), image(widgets.sprite("T_UI_Badge_RedDot"))),
            node("EG_Guide", at("bottom", 0, 0, 10, 10)),
        ]),
    ])


MAIN_WIDGETS = {"ES_UpgradeBtn": upgrade_btn, "ES_NewProductionLineUnlockInfo": new_production_line_unlock_info}


# ---- the row ---------------------------------------------------------------------------------------------

def _unlock():
    """A locked producer: the invitation and its price."""
    return node("ES_UpgradeUnlock", FILL, active=False, children=[
        node("Lock", at("left", 30, 0, 120, 120), image(widgets.sprite("T_UI_Icon_Lock"))),
        node("E_Text", inset(170, 20, 360, 20), *label("升级界面/解锁", 44, s.INK, "MiddleLeft", (24, 44))),
        widgets.money_btn(at("right", -30, 0, *ROW_BUTTON)),
        widgets.money_gray_btn(at("right", -30, 0, *ROW_BUTTON)),
    ])


def _bar(name, placement):
    frame, fill = widgets.sprite("T_UI_Bar_Frame"), widgets.sprite("T_UI_Bar_Fill")
    return node(name, placement, children=[
        node("E_ProgressBg", FILL, sliced(frame, widgets.art_ui.BORDERS[frame.key])),
        node("E_Progress", inset(8, 8, 8, 8), filled(fill)),
    ])


def _preparing():
    """A producer on its way: the hourglass, the wait's time and bar, and the ways past it."""
    hourglass = art_scene.HOURGLASS
    return node("ES_UpgradePreparingInfo", FILL, active=False, children=[
        node("BG", FILL, children=[
            node("Hourglass", at("left", 30, 0, 120, 120), image(hourglass)),
            node("DescBG ", at("topleft", 170, -24, 420, 64), CLEAR, children=[
                node("E_Desc", FILL, *label("升级界面/准备中", 40, s.INK, "MiddleLeft", (22, 40))),
            ]),
            node("ES_TimeText", at("bottomleft", 170, 84, 420, 48), children=[
                node("E_TimeText", FILL, text("", 38, s.dark("grey"), "MiddleLeft", best_fit=(20, 38))),
            ]),
            _bar("ES_ProgressBarProducerUpgrade", at("bottomleft", 170, 26, 420, 48)),
            node("RightBtnArea", at("right", -30, 0, 300, 190), children=[
                widgets.ad_btn(at("top", 0, 0, 300, 88), "升级界面/跳过广告按钮"),
                widgets.gem_btn(at("bottom", 0, 0, 300, 88)),
                widgets.gem_gray_btn(at("bottom", 0, 0, 300, 88)),
                widgets.get_btn(at("center", 0, 0, *ROW_BUTTON)),
            ]),
        ]),
    ])


def upgrade_item():
    """A producer's row: one plate, the three parts over it."""
    return node("ES_UpgradeItem", rect_transform(size=ROW), children=[
        node("Panel", FILL, _sliced("T_UI_Window_Frame"), children=[
            node("ES_UpgradeBar", FILL, active=False),
            _unlock(),
            _preparing(),
        ]),
    ])


def conductor_info():
    """The conductor card's plate at the head of the list."""
    return node("ES_ConductorInfo", rect_transform(size=CARD), _sliced("T_UI_Window_Frame"))


# ---- the window ------------------------------------------------------------------------------------------

def _star_count():
    """The world's stars, and the button that offers five more."""
    return node("E_StarCount", at("topleft", 40, -130, 520, 110), _sliced("T_UI_Tooltip"), children=[
        node("E_StarCountImage", at("left", 10, 0, 96, 96), image(widgets.sprite("T_UI_Icon_Star"))),
        node("E_StarCountValue", at("left", 116, 0, 150, 80), text("", 52, s.INK, "MiddleLeft", best_fit=(24, 52))),
        node("E_Get5Stars", at("right", -10, 0, 230, 90), widgets.face("T_UI_Button_Green"), button(), children=[
            node("Label", inset(20, 8, 20, 8), *label("升级界面/获取星星", 40, s.WHITE, "MiddleCenter", (20, 40))),
            _red_dot("E_RedDot"),
        ]),
    ])


def ui_upgrade():
    """The sheet along the screen's foot: its title, the star count, the close button and the list."""
    fade = dict(kind="Fade", duration=0.2, ease="OutQuad")
    return window("UI_Upgrade", node("Panel", at("bottom", 0, 20, *PANEL), children=[
        widgets.popup_bg("升级界面/标题"),
        _star_count(),
        widgets.close_btn(at("topright", 30, 30, 128, 128)),
        node("EG_Guide", at("topright", -34, -110, 10, 10)),
        node("E_ScrollView", inset(40, 40, 40, 260), CLEAR, scroll_rect("Viewport/E_Content", "Viewport"), children=[
            node("Viewport", FILL, rect_mask(), children=[
                node("E_Content", rect_transform((0.5, 1), (0.5, 1), pivot=(0.5, 1), size=(ROW[0], 0)), CLEAR,
                     vertical_group(spacing=16, fit_height=True)),
            ]),
        ]),
    ]), components=(component("CanvasGroup"), component("TweenAnimation", id="Show", to=1, **fade),
                    component("TweenAnimation", id="Hide", to=0, autoPlay=False, **fade)))


WINDOWS = [ui_upgrade()]
TEMPLATES = [upgrade_item(), conductor_info()]
