"""The battle-pass window's layout, its three pooled templates (the tier node, the task row, the task's reward
cell) and the main window's battle-pass button; the premium pass's offer window and the battle-pass store.
Node names are the ones the windows' and widgets' views look up.

The reward track lays the tiers left to right from tier 1, one node per tier, after a lead-in that keeps the
first tiers in view while the track scrolls to the progress. The progress bar lies beside the nodes (a
sibling of the content, so the window moves it with the content); it begins half a node before tier 1, so
the fill, which the window lays tier by tier, reaches a node's centre as that node's tier completes.
"""

import art_battlepass
import economy
import style as s
import widgets
from layout import (FILL, at, button, component, filled, horizontal_group, image, inset, label, node, rect_mask,
                    rect_transform, scroll_rect, sliced, text, vertical_group, window)

CLEAR = image(color=s.rgba(s.WHITE, 0))
PANEL = (1000, 1720)
NODE = (240, 520)
CELL = (190, 150)
TRACK_HEIGHT = 560
ROW = (900, 230)
TASK_CELL = (100, 112)
TRACK_LEAD = 360
OFFER_PANEL = (470, 200)
PACK = (920, 300)
AD_ITEM = (450, 400)
STORE_PANEL = (1000, 1640)
BP = {sprite.key: sprite for sprite in art_battlepass.SPRITES}
# The currency packs' slots, by size; the store binds its packs to them by position.
PACK_SLOTS = [("ES_BattlePassCurrencyPackMiNi", "T_UI_Bp_PackMini", "通行证商店界面/小礼包"),
              ("ES_BattlePassCurrencyPackGreat", "T_UI_Bp_PackGreat", "通行证商店界面/大礼包"),
              ("ES_BattlePassCurrencyPackLuxury", "T_UI_Bp_PackLuxury", "通行证商店界面/豪华礼包")]


def _sliced(key, raycast=False):
    sprite = widgets.sprite(key)
    return sliced(sprite, widgets.art_ui.BORDERS[sprite.key], raycast=raycast)


def _red_dot():
    return node("E_RedDot", at("topright", 6, 6, 48, 48), image(widgets.sprite("T_UI_Badge_RedDot")), active=False)


# ---- the main window's button ----------------------------------------------------------------------------

def battle_pass_btn(placement):
    """The crowned shield on the upper bar, with its red dot; hidden until the battle pass is switched on."""
    return node("ES_BattlePassBtn", placement, active=False, children=[
        node("E_BattlePassButton", FILL, widgets.face("T_UI_Hud_BattlePass"), button(), children=[_red_dot()]),
    ])


# ---- the tier node ---------------------------------------------------------------------------------------

def _cell(name, track, placement, locked):
    """A reward cell: the glow behind the reward while it waits, the reward's picture and count, the tick once
    it was taken and, on the pass cell, the lock over it while the pass is not owned."""
    button_name = f"E_{track}RewardButton"
    children = [
        node(button_name, FILL, _sliced("T_UI_Cell", raycast=True), button(), children=[
            node(f"E_{track}Reward", inset(-26), image(widgets.sprite("T_UI_Reward_Glow")), active=False),
            node("E_Icon", inset(40, 40, 40, 14), image()),
            node("E_Count", at("bottom", 0, 6, 170, 40), text("", 34, s.INK, "MiddleCenter", best_fit=(20, 34))),
        ]),
        node("EG_AlreadyGain", FILL, image(color=s.rgba(s.INK, 0.45)), active=False, children=[
            node("Tick", at("center", 0, 0, 96, 96), image(widgets.sprite("T_UI_Icon_Check"))),
        ]),
    ]
    if locked:
        children.append(node("EG_Lock", FILL, active=False, children=[
            node("E_LockBtn", FILL, image(color=s.rgba(s.INK, 0.35), raycast=True), button(), children=[
                node("E_LockIcon", at("topright", -8, -8, 64, 64), image(widgets.sprite("T_UI_Icon_Lock"))),
            ]),
        ]))
    return node(name, placement, children=children)


def reward_item():
    """A tier: the pass cell above, the numbered node icon on the bar's line, the free cell below."""
    return node("ES_BattlePassRewardItem", rect_transform(size=NODE), children=[
        _cell("ES_PassReward", "Pass", at("top", 0, -10, *CELL), locked=True),
        node("E_NodeIcon", at("center", 0, 0, 96, 96), image(widgets.sprite("T_UI_Badge_RedDot")), children=[
            node("E_LevelText", inset(10), text("", 44, s.WHITE, "MiddleCenter", best_fit=(24, 44))),
        ]),
        _cell("ES_FreeReward", "Free", at("bottom", 0, 10, *CELL), locked=False),
    ])


# ---- the task row and its reward cell --------------------------------------------------------------------

def task_reward_item():
    """A reward of the task's next claim. The icon takes its sprite's own size, scaled down to the cell."""
    icon_scale = 58 / 160
    return node("ES_BattlePassTaskRewardItem", rect_transform(size=TASK_CELL), children=[
        node("E_Bg", FILL, _sliced("T_UI_Cell")),
        node("E_RewardIcon", rect_transform(position=(0, 16), size=(160, 160), scale=(icon_scale, icon_scale, 1)),
             image()),
        node("E_RewardNumber", at("bottom", 0, 12, 80, 30), text("", 26, s.INK, "MiddleCenter", best_fit=(24, 26))),
    ])


BAR_INSET = 8


def _bar(name, placement, components=()):
    frame, fill = widgets.sprite("T_UI_Bar_Frame"), widgets.sprite("T_UI_Bar_FillGold")
    return node(name, placement, *components, children=[
        node("E_ProgressBg", FILL, sliced(frame, widgets.art_ui.BORDERS[frame.key])),
        node("E_Progress", inset(BAR_INSET), filled(fill)),
    ])


def task_item():
    """A task: its icon, title, description and bar on the left, the rewards of its next claim and the one
    button of its state on the right."""
    return node("ES_BattlePassTaskItem", rect_transform(size=ROW), children=[
        node("E_Bg", FILL, _sliced("T_UI_Window_Frame")),
        node("LeftArea", inset(20, 20, 330, 20), children=[
            node("E_Icon", at("left", 0, 0, 120, 120), image()),
            node("E_TitleBg", at("topleft", 136, 0, 400, 60), image(color=s.rgba(s.INK, 0)), children=[
                node("E_Title", FILL, text("", 40, s.INK, "MiddleLeft", best_fit=(24, 40))),
            ]),
            node("E_Desc", at("left", 136, 6, 400, 56), text("", 30, s.dark("grey"), "MiddleLeft", best_fit=(18, 30))),
            _bar("ES_ProgressBar", at("bottomleft", 136, 0, 400, 48)),
        ]),
        node("E_ProgressText", at("bottomleft", 156, 24, 360, 48),
             text("", 30, s.WHITE, "MiddleCenter", best_fit=(24, 30), outline=(s.INK, 3))),
        node("EG_RewardGroup", at("topright", -110, -14, 220, TASK_CELL[1]),
             horizontal_group(spacing=12, alignment="MiddleCenter")),
        widgets.get_btn(at("bottomright", -110, 20, 210, 80)),
        widgets.gray_get_btn(at("bottomright", -110, 20, 210, 80)),
        widgets.max_btn(at("bottomright", -110, 20, 210, 80)),
    ])


# ---- the offers: the two panels of the battle-pass window, the premium window, the store ------------------

def _pass_background():
    """The gold-framed red card of the pass offers, cream inside."""
    return [node("E_PassGoldRedBg", FILL, _sliced("T_UI_Frame_Legendary"), children=[
        node("E_PassGoldWhiteBg", inset(14), image(color=s.light("gold"))),
    ]), node("E_BgLightStore", at("left", 0, 0, 170, 170), image(widgets.sprite("T_UI_Reward_Glow")))]


def pass_purchase():
    """The premium pass on sale beside the track: the gold pass, what it does, the action button."""
    return node("ES_BattlePassPurchase", at("bottomleft", 0, 0, *OFFER_PANEL), children=_pass_background() + [
        node("E_PassIcon", at("left", 16, 0, 130, 130), image(BP["T_UI_Bp_PremiumPass"])),
        node("E_Title", at("topleft", 160, -12, 290, 50), *label("通行证界面/高级通行证", 40, s.dark("red"), "MiddleLeft",
                                                              (22, 40))),
        node("E_Desc", at("topleft", 160, -62, 290, 36), *label("通行证界面/高级通行证简介", 26, s.INK, "MiddleLeft",
                                                             (16, 26))),
        widgets.real_currency_btn(at("bottomright", -16, 12, 200, 72)),
    ])


def point_purchase():
    """The pass-point pack beside the track once the pass is owned: the points, the grants left, the action
    button or its gray twin in the same place."""
    return node("ES_BattlePassPointPurchase", at("bottomright", 0, 0, *OFFER_PANEL), active=False,
                children=_pass_background() + [
                    node("E_PassIcon", at("left", 16, 0, 130, 130), image(BP["T_UI_Bp_PointBadge"])),
                    node("E_Title", at("topleft", 160, -12, 210, 50),
                         *label("通行证界面/点数礼包", 40, s.dark("red"), "MiddleLeft", (22, 40))),
                    node("E_LimitText", at("topright", -18, -12, 84, 50),
                         text("", 34, s.INK, "MiddleRight", best_fit=(18, 34))),
                    node("E_Desc", at("topleft", 160, -62, 190, 36),
                         *label("通行证界面/点数礼包简介", 26, s.INK, "MiddleLeft", (16, 26)), children=[
                             node("E_BattlePassPoint", at("right", 44, 0, 40, 40),
                                  image(widgets.sprite("T_UI_Icon_PassPoint"))),
                         ]),
                    widgets.real_currency_btn(at("bottomright", -16, 12, 200, 72)),
                    widgets.gray_get_btn(at("bottomright", -16, 12, 200, 72), key="商店界面/获取"),
                ])


def shop_btn():
    """The way from the battle pass into its store: the shopping bag on a plate, captioned."""
    return node("ES_BpShopBtn", at("topleft", 10, 24, 150, 150), children=[
        node("E_ShopButton", FILL, image(widgets.sprite("T_UI_Hud_Plate"), raycast=True), button(), children=[
            node("E_ShopIcon", at("top", 0, -10, 92, 92), image(BP["T_UI_Bp_Shop"])),
            node("E_Text", at("bottom", 0, 14, 120, 38), *label("通行证界面/商店", 30, s.INK, "MiddleCenter", (16, 30))),
        ]),
    ])


def ui_purchase_bp():
    """The premium pass's own offer, over the battle-pass window: the pass, what it unlocks, the gift that
    comes with it, the action button."""
    return window("UI_PurchaseBp", widgets.dimmed_screen(), node("Panel", at("center", 0, 0, 900, 1200), children=[
        widgets.popup_bg("通行证界面/高级通行证"),
        node("E_Icon", at("top", 0, -190, 360, 360), image(BP["T_UI_Bp_PremiumPass"])),
        node("E_Desc", at("top", 0, -570, 780, 150), *label("通行证界面/高级通行证说明", 42, s.INK, "MiddleCenter", (24, 42))),
        node("E_RewardBg", at("top", 0, -740, 780, 190), _sliced("T_UI_Cell"), children=[
            node("E_Text", inset(36, 20, 36, 20), *label("通行证界面/高级奖励", 38, s.dark("red"), "MiddleCenter",
                                                       (22, 38))),
        ]),
        widgets.real_currency_btn(at("bottom", 0, 90, 380, 136)),
        widgets.close_btn(at("topright", 30, 30, 128, 128)),
    ]))


def _sold_out():
    """The cover of an item with nothing left today: the item dimmed (taking its touches) under a stamp."""
    return node("EG_SoldOut", FILL, active=False, children=[
        node("E_TouMingDi", FILL, image(color=s.rgba(s.INK, 0.5), raycast=True)),
        node("E_SoldOutImage", at("center", 0, 0, 360, 110), _sliced("T_UI_Button_Gray"), children=[
            node("E_SoldOutText", inset(24, 10, 24, 14), *label("通用/售罄", 48, s.WHITE, "MiddleCenter", (24, 48))),
        ]),
    ])


def _currency_pack(name, icon, title_key):
    return node(name, at("top", 0, 0, *PACK), children=[
        node("E_Bg", FILL, _sliced("T_UI_Window_Frame")),
        node("E_Title", at("topleft", 24, -20, 260, 56), *label(title_key, 38, s.dark("red"), "MiddleCenter", (20, 38))),
        node("E_Icon", at("bottomleft", 54, 22, 200, 200), image(BP[icon])),
        node("EG_RewardGroup", at("center", 20, 0, 460, 260), horizontal_group(spacing=12, alignment="MiddleCenter")),
        node("E_NumText", at("topright", -30, -26, 220, 56), text("", 38, s.INK, "MiddleCenter", best_fit=(20, 38))),
        widgets.real_currency_btn(at("bottomright", -30, 44, 220, 100)),
        _sold_out(),
    ])


def _ad_item(name, gift, reward_icon):
    """An item paid by an ad: the gift and its reward's count, the claims left today, the ad button or, with
    rewarded ads removed, the get button in its place."""
    return node(name, at("center", 0, 0, *AD_ITEM), children=[
        node("E_Bg", FILL, _sliced("T_UI_Window_Frame")),
        node("E_BgLightStore", at("top", 0, -10, 300, 300), image(widgets.sprite("T_UI_Reward_Glow"))),
        node("GiftIcon", at("top", 0, -24, 220, 220), children=[
            node("E_BigImage", FILL, image(BP[gift])),
            node("E_Image", at("bottomright", 24, 14, 90, 90), image(widgets.sprite(reward_icon)), children=[
                node("E_BpDotsNumber", at("bottom", 0, -40, 140, 44),
                     text("", 40, s.INK, "MiddleCenter", best_fit=(20, 40))),
            ]),
        ]),
        node("E_FrequencyBg", at("topright", -18, -18, 130, 64), _sliced("T_UI_Tooltip"), children=[
            node("E_Count", inset(8), text("", 34, s.INK, "MiddleCenter", best_fit=(18, 34))),
        ]),
        widgets.ad_btn(at("bottom", 0, 16, 340, 96), key="特殊广告界面/广告按钮"),
        widgets.get_btn(at("bottom", 0, 16, 340, 96)),
        _sold_out(),
    ])


def ui_battle_pass_store():
    """The battle pass's store over its window: the three currency packs one under the other, the two ad
    items side by side below them."""
    return window("UI_BattlePassStore", widgets.dimmed_screen(), node("Panel", at("center", 0, -40, *STORE_PANEL),
                                                                     children=[
        widgets.popup_bg("通行证商店界面/标题"),
        node("EG_BPGiftPack", at("top", 0, -160, PACK[0], 3 * PACK[1] + 40),
             vertical_group(spacing=20, alignment="UpperCenter"),
             children=[_currency_pack(*slot) for slot in PACK_SLOTS]),
        node("EG_BPAdGiftPack", at("bottom", 0, 50, PACK[0], AD_ITEM[1]),
             horizontal_group(spacing=20, alignment="MiddleCenter"), children=[
                 _ad_item("ES_BattlePassPointAdItem", "T_UI_Bp_GiftPoint", "T_UI_Icon_PassPoint"),
                 _ad_item("ES_BattlePassMusicalCoinAdItem", "T_UI_Bp_GiftCoin", "T_UI_Icon_MusicalCoin"),
             ]),
        widgets.close_btn(at("topright", 30, 30, 128, 128)),
    ]))


# ---- the window ------------------------------------------------------------------------------------------

def _track():
    """The reward track: a horizontal scroll over the tier nodes, the bar along the node icons' line."""
    tiers = economy.BATTLE_PASS_TIERS
    # The bar's fill runs from half a node before tier 1 to half a node after the last; its frame reaches past
    # it by the fill's inset.
    width = tiers * NODE[0] + 2 * BAR_INSET
    # The bar's left end, from the content's: the pivots differ by it, as the window copies the content's x.
    bar_start = TRACK_LEAD - NODE[0] / 2 - BAR_INSET
    content = node("EG_BPContent", rect_transform((0, 0.5), (0, 0.5), pivot=(0, 0.5),
                                                  size=(TRACK_LEAD + tiers * NODE[0], NODE[1])),
                   component("HorizontalLayoutGroup", spacing=0, childAlignment="MiddleLeft",
                             padding=[TRACK_LEAD, 0, 0, 0]))
    bar = _bar("ES_ProgressBarBp", rect_transform((0, 0.5), (0, 0.5), pivot=(-bar_start / width, 0.5), size=(width, 40)))
    return node("E_ScrollView", inset(20, 20, 20, 20), widgets.drag_area(), scroll_rect("Viewport/EG_BPContent", "Viewport",
                                                                          vertical=False, horizontal=True),
                children=[node("Viewport", FILL, rect_mask(), children=[bar, content])])


def ui_battle_pass():
    """The pass on one screen: the track above, the offer panels beside its foot, the tasks below."""
    return window("UI_BattlePass", widgets.dimmed_screen(), node("Panel", at("center", 0, -40, *PANEL), children=[
        widgets.popup_bg("通行证界面/标题"),
        node("Bp", at("top", 0, -120, 960, 800), children=[
            node("Reward", at("top", 0, 0, 960, TRACK_HEIGHT + 40), children=[
                node("E_Bg", FILL, _sliced("T_UI_Popup_Panel"), children=[
                    node("E_DiWen", inset(16), image(color=s.rgba(s.light("gold"), 0.25))),
                ]),
                _track(),
                node("EG_FlyPoint", at("top", 0, -40, 10, 10)),
            ]),
            pass_purchase(),
            point_purchase(),
        ]),
        node("Task", inset(40, 40, 40, 940), children=[
            node("TaskTitle", at("top", 0, 0, 600, 60), *label("通行证界面/任务", 44, s.INK, "MiddleCenter", (24, 44))),
            node("Scroll View", inset(0, 0, 0, 70), widgets.drag_area(), scroll_rect("Viewport/EG_BPTaskContent", "Viewport"),
                 children=[node("Viewport", FILL, rect_mask(), children=[
                     node("EG_BPTaskContent", at("top", 0, 0, ROW[0], 0),
                          vertical_group(spacing=16, fit_height=True)),
                 ])]),
        ]),
        shop_btn(),
        widgets.close_btn(at("topright", 30, 30, 128, 128)),
        node("EG_Backpack", at("bottomleft", 90, 90, 10, 10)),
    ]))


WINDOWS = [ui_battle_pass(), ui_purchase_bp(), ui_battle_pass_store()]
TEMPLATES = [reward_item(), task_item(), task_reward_item()]
