"""The upgrade window's layout, its two pooled templates (a producer's row and the conductor card's shell)
and the main window's two buttons that open it. Node names are the ones the window's and widgets' views
look up.

The window is a sheet over the lower part of the screen: the camera moves the production up above it while
it is open. A row holds its three parts one over the other, in the same plate; its producer's state shows one
of them. The level-up bar's node and the card are shells whose subtrees the bar's family draws.
"""

import art_main
import art_scene
import art_upgrade
import style as s
import screen
import widgets
from layout import (FILL, at, button, component, filled, horizontal_group, image, inset, label, node, rect_mask,
                    rect_transform, scroll_rect, sliced, text, vertical_group, window)

CLEAR = image(color=s.rgba(s.WHITE, 0))
MAIN = {sprite.key: sprite for sprite in art_main.SPRITES}
UPGRADE = {sprite.key: sprite for sprite in art_upgrade.SPRITES}
PANEL = screen.UPGRADE_SHEET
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
        widgets.guide_anchor("E_FingerGuide", screen.UPGRADE_BUTTON, screen.UPGRADE_BUTTON, CLEAR, side="right",
                             share=0.65),
    ])


def new_production_line_unlock_info(placement):
    """The call to open the newest line: a green banner over the production, with its red dot."""
    return node("ES_NewProductionLineUnlockInfo", placement, active=False, children=[
        node("E_NewProductionLineUnlockInfoButton", FILL, widgets.face("T_UI_Button_Green"), button(), children=[
            # Clear of the tutorial's finger in the button's top right corner.
            node("Caption", inset(24, 12, 72, 12), *label("主界面/新生产线", 48, s.WHITE, "MiddleCenter", (24, 48))),
            node("E_RedDot", at("topright", 10, 10, 56, 56), image(widgets.sprite("T_UI_Badge_RedDot"))),
            widgets.guide_anchor("EG_Guide", *screen.NEW_LINE_BUTTON, side="right", share=0.5),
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


def cat_ad_btn(placement, in_bar=False):
    """The offer of a cat for an ad: a bubble with a cat's head, the same over a station and in a bar. The
    station shows and hides the bubble, the bar the whole widget."""
    return node("ES_CatAdBtn", placement, active=not in_bar, children=[
        node("E_CatADBtn", FILL, image(UPGRADE["T_UI_Upgrade_CatAdBubble"], raycast=True), button(), active=in_bar,
             children=[node("E_Text", at("bottom", 0, 10, 180, 44),
                            *label("升级界面/猫咪广告", 32, s.INK, "MiddleCenter", (18, 32)))]),
    ])


def _level_text(placement):
    return node("ES_LevelText", placement, children=[
        node("E_LevelText", FILL, text("", 40, s.INK, "MiddleLeft", best_fit=(22, 40))),
    ])


def _star_bar(placement):
    """Five sockets, each with its star over it in its own place; the bar shows as many stars as the producer
    has, from the left, the sockets of the stars to come empty beside them."""
    def place(i):
        return at("left", 3 + 50 * i, 0, 44, 44)
    return node("ES_StarBar", placement, children=[
        node("Slots", FILL, children=[
            node(f"Slot{i + 1}", place(i), image(UPGRADE["T_UI_Upgrade_StarSlot"])) for i in range(5)]),
        node("EG_StarGroup", FILL, children=[
            node(f"Star{i + 1}", place(i), image(widgets.sprite("T_UI_Icon_Star"))) for i in range(5)]),
    ])


def _reset_condition(placement):
    return node("ES_ResetCondition", placement, _sliced("T_UI_Tooltip"), active=False, children=[
        node("E_Icon", at("left", 14, 0, 56, 56), image(widgets.sprite("T_UI_Icon_Star"))),
        node("E_Text", inset(76, 50, 14, 8), *label("升级界面/重置条件", 30, s.INK, "MiddleLeft", (16, 30))),
        node("E_Count", inset(76, 8, 14, 50), text("", 34, s.INK, "MiddleLeft", best_fit=(18, 34))),
    ])


def _left_area():
    """The producer's avatar in its frame and, below it, the bonus its resets give with the stage's medal."""
    return node("LeftArea", at("left", 20, 0, 200, 210), children=[
        node("AvatarGroup", at("top", 0, 0, 160, 160), image(UPGRADE["T_UI_Upgrade_AvatarFrame"]), children=[
            node("EG_ProducerIcon", inset(14), component("SkeletonGraphic", skeleton="Skel_Producer_01")),
        ]),
        node("重置加成底", at("bottom", 0, 0, 200, 52), _sliced("T_UI_Tooltip"), children=[
            node("E_ResetIcon", at("left", 4, 0, 44, 44), image(UPGRADE["T_Reset_01"])),
            node("E_ResetEffectText", inset(50, 4, 8, 4), text("", 28, s.INK, "MiddleLeft", best_fit=(14, 28))),
        ]),
    ])


def _middle_area():
    """The level, the stars, the way to the next star with its gem, and what the producer makes."""
    return node("MiddleArea", inset(240, 14, 340, 14), children=[
        _level_text(at("topleft", 0, 0, 170, 52)),
        _star_bar(at("topright", 0, -4, 250, 48)),
        _bar("ES_ProgressBarUpgrade", at("left", 0, 16, 316, 44)),
        node("E_Gem", at("right", -4, 16, 60, 60), image(UPGRADE["T_UI_Upgrade_GemMark"])),
        node("属性底", at("bottom", 0, 0, 380, 56), _sliced("T_UI_Tooltip"), children=[
            node("ES_TimeText", inset(16, 4, 236, 4), children=[
                node("E_TimeText", FILL, text("", 30, s.dark("grey"), "MiddleLeft", best_fit=(16, 30))),
            ]),
            node("ES_MoneyText", inset(150, 4, 12, 4), children=[
                node("E_MoneyValueText", FILL, text("", 30, s.INK, "MiddleRight", best_fit=(16, 30))),
            ]),
        ]),
    ])


def _bar_buttons():
    """The level-up and its twin, the ad's five levels above them, and the states that replace them."""
    return node("RightBtnArea", at("right", -24, 0, 300, 200), children=[
        widgets.ad_btn(at("top", 0, 0, 300, 76), "升级界面/广告按钮"),
        widgets.money_btn(at("bottom", 0, 0, *ROW_BUTTON)),
        widgets.money_gray_btn(at("bottom", 0, 0, *ROW_BUTTON)),
        widgets.reset_btn(at("bottom", 0, 0, *ROW_BUTTON)),
        widgets.max_btn(at("bottom", 0, 0, *ROW_BUTTON)),
        _reset_condition(at("bottom", 0, 0, *ROW_BUTTON)),
        node("EG_Guide", at("bottom", 0, 40, 10, 10)),
    ])


def _upgrade_bar():
    """A working producer's level-up bar."""
    return node("ES_UpgradeBar", FILL, active=False, children=[
        _left_area(), _middle_area(), _bar_buttons(), cat_ad_btn(at("topright", -330, 10, 150, 150), in_bar=True),
    ])


def upgrade_item():
    """A producer's row: one plate, the three parts over it."""
    return node("ES_UpgradeItem", rect_transform(size=ROW), children=[
        node("Panel", FILL, _sliced("T_UI_Window_Frame"), children=[
            _upgrade_bar(),
            _unlock(),
            _preparing(),
        ]),
    ])


def conductor_info():
    """The conductor card at the head of the list: the avatar, the level and the multiplier, the bonus of the
    next level (and the senior conductor's while it plays, over its golden backdrop) and the gem level-up."""
    return node("ES_ConductorInfo", rect_transform(size=CARD), _sliced("T_UI_Window_Frame"), children=[
        node("EG_Conductor", FILL, children=[
            node("EG_Bg", inset(10), CLEAR),
            node("EG_BgSenior", inset(10), sliced(UPGRADE["T_UI_Upgrade_SeniorBg"], [56, 56, 56, 56]), active=False),
            node("Frame", at("left", 24, 0, 190, 190), image(UPGRADE["T_UI_Upgrade_AvatarFrame"])),
            node("EG_CharacterAvatar", at("left", 40, 0, 158, 158),
                 component("SkeletonGraphic", skeleton="Skel_Conductor_1")),
            _level_text(at("topleft", 240, -24, 300, 56)),
            node("ES_MoneyText", at("topleft", 240, -84, 380, 56), children=[
                node("E_MoneyValueText", FILL, text("", 40, s.INK, "MiddleLeft", best_fit=(20, 40))),
            ]),
            node("E_AddPercentText", at("bottomleft", 240, 70, 380, 44),
                 text("", 32, s.dark("green"), "MiddleLeft", best_fit=(16, 32))),
            node("E_SpecialAdText", at("bottomleft", 240, 24, 380, 44),
                 text("", 32, s.dark("gold"), "MiddleLeft", best_fit=(16, 32)), active=False),
            node("RightInfo", at("right", -24, 0, *ROW_BUTTON), children=[
                widgets.gem_btn(FILL),
                widgets.gem_gray_btn(FILL),
                widgets.max_btn(FILL),
                widgets.ad_btn(FILL),
            ]),
        ]),
    ])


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
    return window("UI_Upgrade", node("Panel", at("bottom", 0, screen.UPGRADE_SHEET_FOOT, *PANEL), children=[
        widgets.popup_bg("升级界面/标题"),
        _star_count(),
        widgets.close_btn(at("topright", 30, 30, 128, 128)),
        node("EG_Guide", at("topright", -34, -110, 10, 10)),
        node("E_ScrollView", inset(40, 40, 40, 260), widgets.drag_area(), scroll_rect("Viewport/E_Content", "Viewport"), children=[
            node("Viewport", FILL, rect_mask(), children=[
                node("E_Content", rect_transform((0.5, 1), (0.5, 1), pivot=(0.5, 1), size=(ROW[0], 0)), CLEAR,
                     vertical_group(spacing=16, fit_height=True)),
            ]),
        ]),
    ]), components=(component("CanvasGroup"), component("TweenAnimation", id="Show", to=1, **fade),
                    component("TweenAnimation", id="Hide", to=0, autoPlay=False, **fade)))


WINDOWS = [ui_upgrade()]
TEMPLATES = [upgrade_item(), conductor_info()]
