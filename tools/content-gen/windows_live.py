"""The live-stream and backpack windows' layouts, the backpack's two cell templates and the main window's
backpack and auto-like widgets. Node names are the ones the windows' and widgets' views look up.
"""

import art_live
import style as s
import widgets
from layout import FILL, at, button, component, image, inset, label, node, rect_mask, text, window

LIVE = {sprite.key: sprite for sprite in art_live.SPRITES}
CLEAR = image(color=s.rgba(s.WHITE, 0))

CELL = (200, 200)
CELL_COLUMNS = 4


def _red_dot():
    return node("E_RedDot", at("topright", 6, 6, 48, 48), image(widgets.sprite("T_UI_Badge_RedDot")), active=False)


# ---- the main window's widgets ---------------------------------------------------------------------------

def backpack_btn(placement):
    """The backpack on the upper bar, with its red dot; hidden until the backpack is active."""
    return node("ES_BackpackBtn", placement, active=False, children=[
        node("E_Button", FILL, widgets.face("T_UI_Hud_Backpack"), button(), children=[_red_dot()]),
    ])


def auto_like_machine(placement):
    """The machine beside the live stream: the stand, the phone on it and the paw tapping its screen, three
    pictures of one canvas laid over each other; hidden until the machine is granted."""
    return node("ES_AutoLikeMachine", placement, active=False, children=[
        node("E_DiZuo", FILL, image(LIVE["T_UI_AutoLike_Stand"])),
        node("E_ShouJi", FILL, image(LIVE["T_UI_AutoLike_Phone"])),
        node("E_MaoZhua", FILL, image(LIVE["T_UI_AutoLike_Paw"])),
    ])


def auto_like_machine_btn(placement):
    """The machine's button on the lower bar: a plate with the machine and a red dot while it can level up."""
    return node("ES_AutoLikeMachineBtn", placement, active=False, children=[
        node("E_Button", FILL, widgets.face("T_UI_Hud_Plate"), button(), children=[
            node("E_Icon", inset(12), image(LIVE["T_UI_Hud_AutoLike"])),
            _red_dot(),
        ]),
    ])


# ---- the backpack's cells ----------------------------------------------------------------------------------

def _cell(name):
    """A square cell: the item's picture on its frame, the count in a dark strip along the foot."""
    return node(name, at("center", 0, 0, *CELL), children=[
        node("E_Bg", FILL, widgets.face("T_UI_Cell"), button(), children=[
            node("E_ItemImg", inset(30, 44, 30, 16), image()),
            node("CountBg", at("bottom", 0, 10, 160, 48), image(color=s.rgba(s.INK, 0.55))),
            node("E_ItemNum", at("bottom", 0, 10, 160, 48), text("", 40, s.WHITE, "MiddleCenter", best_fit=(22, 40))),
        ]),
    ])


CELL_TEMPLATES = [_cell("ES_BackPackItem"), _cell("ES_BackPackGiftItem")]


# ---- the windows -------------------------------------------------------------------------------------------

def _popup(key, title_key, size, *children):
    """A pop-up: the dimmed screen, then a panel under its ribbon holding `children`."""
    return window(key, widgets.dimmed_screen(),
                  node("Panel", at("center", 0, 0, *size), children=[widgets.popup_bg(title_key), *children]))


def _close(name="ES_CloseBtn"):
    return widgets.close_btn(at("topright", 30, 30, 128, 128), name)


def _item_picture():
    """The item's picture on its cell frame, at the top of the middle area."""
    return node("E_Bg", at("top", 0, 0, 260, 260), widgets.face("T_UI_Cell"), button(), children=[
        node("E_ItemImg", inset(36), image()),
    ])


def _item_texts(top):
    return [node("E_ItemName", at("top", 0, -top, 700, 70), text("", 52, s.INK, "MiddleCenter", best_fit=(30, 52))),
            node("E_ItemDesc", at("top", 0, -top - 76, 700, 130), text("", 38, s.dark("grey"), "MiddleCenter",
                                                                       best_fit=(24, 38)))]


def _amount(names):
    """The plate of the worth, holding one value widget per name (only one shows at a time)."""
    return node("MoneyBg", at("top", 0, -600, 420, 88), widgets.face("T_UI_CurrencyBar_Panel"), children=[
        node(name, inset(20, 0, 20, 0), children=[
            node(value, FILL, text("", 48, s.WHITE, "MiddleCenter", best_fit=(24, 48)))])
        for name, value in names])


def ui_back_pack():
    """The backpack: a scrolling grid of cells, four to a row, pockets first."""
    width = CELL_COLUMNS * CELL[0] + (CELL_COLUMNS - 1) * 20
    return _popup("UI_BackPack", "背包界面/标题", (940, 1240),
                  node("E_ScrollView", inset(40, 50, 40, 150), CLEAR,
                       component("ScrollRect", content="Viewport/EG_Content", viewport="Viewport", horizontal=False,
                                 vertical=True, movementType="Clamped"),
                       children=[node("Viewport", FILL, rect_mask(), children=[
                           node("EG_Content", at("top", 0, -10, width, 0),
                                component("GridLayoutGroup", cellSize=list(CELL), spacing=[20, 20],
                                          startCorner="UpperLeft", startAxis="Horizontal",
                                          constraint="FixedColumnCount", constraintCount=CELL_COLUMNS,
                                          fitHeight=True)),
                       ])]),
                  _close())


def ui_backpack_goods_instruction():
    """An item's card: its picture, the count held, its name and description, and the button that closes."""
    return _popup("UI_BackpackGoodsInstruction", "背包界面/道具说明", (860, 1080),
                  node("MiddleArea", inset(60, 200, 60, 140), children=[
                      _item_picture(),
                      node("NumBg", at("top", 0, -270, 220, 70), image(color=s.rgba(s.INK, 0.55)), children=[
                          node("E_NumText", FILL, text("", 44, s.WHITE, "MiddleCenter", best_fit=(24, 44)))]),
                      *_item_texts(350),
                  ]),
                  widgets.get_btn(at("bottom", 0, 60, 360, 128), "通用/确定"))


def _count_button(name, sprite, x, pressable):
    components = [image(LIVE[sprite], raycast=pressable)] + ([button()] if pressable else [])
    return node(name, at("center", x, 0, 112, 112), *components)


def ui_backpack_use_goods():
    """Using items: the item's card, the count chosen between the minus and the plus (gray at their ends),
    the worth of the chosen items and the use button (gray while nothing is chosen)."""
    return _popup("UI_BackpackUseGoods", "背包界面/使用道具", (860, 1300),
                  node("MiddleArea", inset(60, 200, 60, 140), children=[
                      _item_picture(),
                      *_item_texts(270),
                      node("EG_SelectCount", at("top", 0, -480, 520, 112), children=[
                          _count_button("E_SubtractBtn", "T_UI_Button_Subtract", -200, True),
                          _count_button("E_SubtractGray", "T_UI_Button_SubtractGray", -200, False),
                          node("E_NumberGrid", at("center", 0, 0, 220, 100), widgets.face("T_UI_Cell", raycast=False),
                               children=[node("E_numberText", FILL,
                                              text("0", 56, s.INK, "MiddleCenter", best_fit=(28, 56)))]),
                          _count_button("E_AddButton", "T_UI_Button_Add", 200, True),
                          _count_button("E_AddGray", "T_UI_Button_AddGray", 200, False),
                      ]),
                      _amount([("ES_MoneyText", "E_MoneyValueText"), ("ES_GemText", "E_GemValueText")]),
                  ]),
                  widgets.get_btn(at("bottom", 0, 60, 360, 128), "背包界面/使用"),
                  widgets.gray_get_btn(at("bottom", 0, 60, 360, 128), "背包界面/使用"),
                  _close())


def ui_gift_instruction():
    """A gift kind's card: its picture, name and description, what its gifts collected, and the claim."""
    return _popup("UI_GiftInstruction", "背包界面/礼物说明", (860, 1180),
                  node("MiddleArea", inset(60, 200, 60, 140), children=[
                      _item_picture(),
                      *_item_texts(270),
                      _amount([("ES_MoneyText", "E_MoneyValueText")]),
                  ]),
                  widgets.get_btn(at("bottom", 0, 60, 360, 128)),
                  widgets.gray_get_btn(at("bottom", 0, 60, 360, 128)),
                  _close())


def _level(name, x, level, like):
    return node(name, at("center", x, 0, 300, 180), widgets.face("T_UI_Cell", raycast=False), children=[
        node(level, at("top", 0, -16, 260, 70), text("", 50, s.INK, "MiddleCenter", best_fit=(28, 50))),
        node(like, at("bottom", 0, 16, 260, 80), text("", 34, s.dark("grey"), "MiddleCenter", best_fit=(20, 34))),
    ])


def ui_auto_machine():
    """The machine's level-up: its picture, the level now and the next with their like intervals beside an
    arrow, and the gem price (gray while short); at the maximum level a line and the maximum button."""
    return _popup("UI_AutoMachine", "点赞机界面/标题", (880, 1160),
                  node("E_BigImage", at("top", 0, -150, 320, 320), image(LIVE["T_UI_Hud_AutoLike"])),
                  node("EG_Upgrade", inset(40, 40, 40, 500), children=[
                      node("E_Desc", at("top", 0, 0, 760, 70), *label("点赞机界面/描述", 38, s.INK, "MiddleCenter", (22, 38))),
                      _level("NowLevel", -210, "E_NowLevel", "E_NowLike"),
                      node("E_Arrow", at("center", 0, 0, 96, 96), image(widgets.sprite("T_UI_Icon_Arrow"))),
                      _level("NextLevel", 210, "E_NextLevel", "E_NextLike"),
                      widgets.gem_btn(at("bottom", 0, 40, 360, 128)),
                      widgets.gem_gray_btn(at("bottom", 0, 40, 360, 128)),
                  ]),
                  node("EG_MAX", inset(40, 40, 40, 500), active=False, children=[
                      node("E_MaxDesc", at("center", 0, 60, 760, 90),
                           *label("点赞机界面/满级描述", 44, s.INK, "MiddleCenter", (24, 44))),
                      widgets.max_btn(at("bottom", 0, 40, 360, 128)),
                  ]),
                  _close())


WINDOWS = [ui_auto_machine(), ui_back_pack(), ui_backpack_goods_instruction(), ui_backpack_use_goods(),
           ui_gift_instruction()]
