"""The collection book's and the new gift window's layouts, their templates (the card, its star, the bonus
cell, the new-gift tip) and the main window's collection button. Node names are the ones the views look up.
"""

import art_collection
import style as s
import screen
import widgets
from layout import (FILL, at, button, component, filled, horizontal_group, image, inset, label, node, rect_mask, sliced,
                    text, window)

ART = {sprite.key: sprite for sprite in art_collection.SPRITES}
CLEAR = image(color=s.rgba(s.WHITE, 0))
SHADE = image(color=s.rgba(s.INK, 0.55))

CARD = (430, 560)
CARD_COLUMNS = 2
STAR = 48
BONUS_CELL = (220, 260)


def _text(size, colour, alignment="MiddleCenter"):
    return text("", size, colour, alignment, best_fit=(size // 2, size))


def _bar(name, placement):
    frame, fill = widgets.sprite("T_UI_Bar_Frame"), widgets.sprite("T_UI_Bar_FillGold")
    return node(name, placement, children=[
        node("E_ProgressBg", FILL, sliced(frame, widgets.art_ui.BORDERS[frame.key])),
        node("E_Progress", inset(8, 8, 8, 8), filled(fill)),
    ])


# ---- the main window's button ------------------------------------------------------------------------------

def illustrated_btn(placement):
    """The book on the lower bar, with the anchor of the tutorial's finger at its middle; hidden until the
    world's gifts are in play and its collection is active."""
    return node("ES_IllustratedBtn", placement, active=False, children=[
        node("E_IllustratedBtn", FILL, widgets.face("T_UI_Hud_Collection"), button(), children=[
            widgets.guide_anchor("EG_Guide", screen.HUD_BUTTON, screen.HUD_BUTTON),
        ]),
    ])


MAIN_WIDGETS = {"ES_IllustratedBtn": illustrated_btn}


# ---- the templates -------------------------------------------------------------------------------------------

def star_item():
    """One star of a card: the red and the yellow picture over each other, one shown."""
    return node("ES_StarIllustrated", at("center", 0, 0, STAR, STAR), children=[
        node("E_StarRed", FILL, image(ART["T_UI_Collection_StarRed"])),
        node("E_StarYellow", FILL, image(ART["T_UI_Collection_StarYellow"])),
    ])


def card():
    """A gift's card: its stars along the top, the picture and its price, and at the foot either the level
    with its bar, the experience and the get button (unlocked) or how it is obtained (locked)."""
    plate = ART["T_UI_Collection_LockPlate"]
    foot = inset(24, 24, 24, 356)
    return node("ES_IllustratedItem", at("center", 0, 0, *CARD), children=[
        node("Panel", FILL, widgets.face("T_UI_Cell", raycast=False), children=[
            node("E_StarContent", at("top", 0, -18, 320, STAR), CLEAR, horizontal_group(spacing=4, alignment="MiddleCenter")),
            node("MiddleArea", FILL, children=[
                node("E_GiftIcon", at("top", 0, -72, 200, 200), image()),
                node("E_GiftPriceBg", at("top", 0, -282, 240, 58), SHADE, children=[
                    node("E_GiftPriceText", inset(12, 0, 12, 0), _text(40, s.WHITE)),
                ]),
                node("EG_Unlock", foot, children=[
                    node("E_LevelText", at("top", 0, 0, 380, 44), _text(38, s.INK)),
                    _bar("ES_ProgressBarIllstrated", at("top", 0, -48, 360, 40)),
                    node("E_ExpText", at("top", 0, -48, 340, 40), _text(28, s.INK)),
                    widgets.get_btn(at("bottom", 0, 0, 300, 64), "通用/领取"),
                ]),
            ]),
            node("EG_Lock", foot, children=[
                node("UnlockBtnArea", FILL, children=[
                    node("E_LimitUnlock", at("top", 0, 0, 382, 100),
                         sliced(plate, widgets.art_ui.BORDERS[plate.key], raycast=True), button(), children=[
                             node("E_LimitUnlockText", inset(88, 8, 14, 8), _text(28, s.WHITE, "MiddleLeft")),
                         ]),
                    widgets.gem_btn(at("bottom", 0, 0, 300, 100)),
                    widgets.gem_gray_btn(at("bottom", 0, 0, 300, 100)),
                ]),
            ]),
        ]),
    ])


def bonus_cell():
    """A gift of the welcome bonus: its picture, how many are credited, and along its top the arrow with the
    level reached when that many raise the gift's level."""
    return node("ES_ExtraGiftItem", at("center", 0, 0, *BONUS_CELL), children=[
        node("Bg", FILL, widgets.face("T_UI_Cell", raycast=False), children=[
            node("E_Icon", inset(50, 72, 50, 90), image()),
            node("E_GiftNum", at("bottom", 0, 16, 180, 52), _text(44, s.INK)),
            node("EG_LevelUpArrow", at("top", 0, -18, 180, 68), active=False, children=[
                node("Arrow", at("left", 0, 0, 40, 40), image(ART["T_UI_Collection_LevelUpArrow"])),
                node("E_LevelUp", inset(44, 0, 0, 0), text("", 28, s.dark("green"), "MiddleLeft", best_fit=(24, 28))),
            ]),
        ]),
    ])


def new_gift_tip():
    """The tip of a newly unlocked gift in the main window's left column: the gift on a plate, and a gold
    spark in its corner to say it is new."""
    return node("ES_NewGiftTipBtn", at("center", 0, 0, 150, 150), children=[
        node("E_Button", FILL, widgets.face("T_UI_Hud_Plate"), button(), children=[
            node("E_GiftImg", inset(22), image()),
            node("New", at("topright", 8, 8, 56, 56), image(ART["T_UI_Collection_StarYellow"])),
        ]),
    ])


TEMPLATES = [card(), star_item(), bonus_cell(), new_gift_tip()]


# ---- the windows ---------------------------------------------------------------------------------------------

def ui_illustrated():
    """The collection: a scrolling grid of cards, two to a row, in chain order."""
    width = CARD_COLUMNS * CARD[0] + (CARD_COLUMNS - 1) * 24
    return window("UI_Illustrated", widgets.dimmed_screen(), node("Panel", at("center", 0, -40, 1000, 1600), children=[
        widgets.popup_bg("图鉴界面/标题"),
        node("E_ScrollView", inset(40, 50, 40, 130), CLEAR,
             component("ScrollRect", content="Viewport/E_Content", viewport="Viewport", horizontal=False,
                       vertical=True, movementType="Clamped"),
             children=[node("Viewport", FILL, rect_mask(), children=[
                 node("E_Content", at("top", 0, -10, width, 0), CLEAR,
                      component("GridLayoutGroup", cellSize=list(CARD), spacing=[24, 24], startCorner="UpperLeft",
                                startAxis="Horizontal", constraint="FixedColumnCount", constraintCount=CARD_COLUMNS,
                                fitHeight=True)),
             ])]),
        widgets.close_btn(at("topright", 30, 30, 128, 128)),
    ]))


def ui_new_gift():
    """A gift presented for the first time: its picture in a glow under the banner, its name and price, the
    welcome bonus (the gifts credited and the gems), then claim (free or by ad) or no thanks."""
    panel = widgets.sprite("T_UI_Popup_Panel")
    return window("UI_NewGift", widgets.dimmed_screen(), node("Panel", at("center", 0, -60, 900, 1380), children=[
        node("E_Bg2", FILL, sliced(panel, widgets.art_ui.BORDERS[panel.key], raycast=True)),
        node("E_Banner", at("top", 0, 210, 720, 240), image(ART["T_UI_Collection_NewGiftBanner"])),
        node("E_Title", at("top", 0, -40, 640, 90), *label("新礼物界面/标题", 64, s.base("red"), "MiddleCenter", (32, 64))),
        node("MiddleArea", at("top", 0, -140, 800, 440), children=[
            node("E_BgLight1", at("top", 0, 20, 440, 440), image(widgets.sprite("T_UI_Reward_Glow"))),
            node("E_Icon", at("top", 0, -80, 240, 240), image()),
            node("E_ItemName", at("bottom", 0, 70, 700, 70), _text(52, s.INK)),
            node("E_PriceBg", at("bottom", 0, 0, 300, 64), SHADE, children=[
                node("E_PriceText", inset(12, 0, 12, 0), _text(40, s.WHITE)),
            ]),
        ]),
        node("E_ExtraRewardBg", at("top", 0, -600, 800, 370), widgets.face("T_UI_Cell", raycast=False),
             component("CanvasGroup"), children=[
                 node("E_ExtraTitle", at("top", 0, -12, 600, 60),
                      *label("新礼物界面/额外奖励", 44, s.INK, "MiddleCenter", (24, 44))),
                 node("E_ItemContent", at("bottom", 0, 24, 760, BONUS_CELL[1]), CLEAR,
                      horizontal_group(spacing=24, alignment="MiddleCenter"), children=[
                          node("EG_GemItem", at("center", 0, 0, *BONUS_CELL), children=[
                              node("Bg", FILL, widgets.face("T_UI_Cell", raycast=False), children=[
                                  node("Icon", inset(44, 70, 44, 66), image(widgets.sprite("T_UI_Icon_Gem"))),
                                  node("E_GiftNum", at("bottom", 0, 14, 190, 52), _text(44, s.INK)),
                              ]),
                          ]),
                      ]),
             ]),
        widgets.ad_btn(at("bottom", 0, 170, 440, 128), "侧边选择界面/广告按钮"),
        widgets.get_btn(at("bottom", 0, 170, 440, 128)),
        widgets.no_thanks_btn(at("bottom", 0, 50, 360, 100)),
    ]))


WINDOWS = [ui_illustrated(), ui_new_gift()]
