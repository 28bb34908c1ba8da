"""The in-game store's layout: one sheet of three pages under four tabs. Node names are the ones the store's
view looks up; every offer's slot is an empty named node, inactive until its offer family writes its widget
there (a list's slots are found by position in their group, so their order is the layout's).
"""

import art_store
import windows_store_items as items
import windows_store_packs as packs
import style as s
import widgets
from layout import (FILL, at, button, image, inset, label, node, rect_mask, scroll_rect, sliced, toggle, toggle_group,
                    vertical_group, window)

WIDTH = 960
TAB = (230, 112)
# The tabs, left to right: the toggle's and the mark's names, the icon and the caption.
TABS = [("Package", "T_UI_Store_TabPackages", "商店界面/礼包"), ("Diamond", "T_UI_Store_TabDiamond", "商店界面/钻石"),
        ("Decorate", "T_UI_Icon_Star", "商店界面/装饰"), ("PropStore", "T_UI_Store_TabProps", "商店界面/道具")]
# The shop has no decorations: its tab is there for the layout's order only.
HIDDEN_TABS = {"Decorate"}
STORE = {sprite.key: sprite for sprite in art_store.SPRITES}


def _sprite(key):
    return STORE[key] if key in STORE else widgets.sprite(key)


def _tab_x(name):
    """The shown tabs spread evenly; the hidden one stands in the middle, out of sight."""
    shown = [tab for tab, _, _ in TABS if tab not in HIDDEN_TABS]
    i = shown.index(name) if name in shown else (len(shown) - 1) / 2
    return (i - (len(shown) - 1) / 2) * (TAB[0] + 40)


def _tab_face(name, icon, key):
    return [
        node(f"Icon{name}", at("left", 24, 0, 80, 80), image(_sprite(icon))),
        node(f"Caption{name}", inset(100, 8, 12, 8), *label(key, 40, s.INK, "MiddleCenter", (22, 40))),
    ]


def _toggles():
    tabs = []
    for name, icon, key in TABS:
        off = widgets.sprite("T_UI_Tab_Off")
        tabs.append(node(f"E_{name}Toggle", at("center", _tab_x(name), 0, *TAB),
                         sliced(off, widgets.art_ui.BORDERS[off.key], raycast=True), toggle(is_on=name == "Package"),
                         children=[node(f"E_UnSelect{name}", FILL, children=_tab_face(name, icon, key))],
                         active=name not in HIDDEN_TABS))
    return node("ToggleGroup", at("top", 0, -300, WIDTH, TAB[1]), toggle_group(), children=tabs)


def _marks():
    """The selected tab's picture over its toggle; it takes no touches, so the toggle beneath gets them."""
    on = widgets.sprite("T_UI_Tab_On")
    marks = [node(name, at("center", _tab_x(name), 0, *TAB), children=[
        node(f"E_Select{name}", FILL, sliced(on, widgets.art_ui.BORDERS[on.key]),
             children=_tab_face(name, icon, key) + [
                 node(f"Mark{name}", at("bottom", 0, -36, 180, 90), image(STORE["T_UI_Store_Selected"]))],
             active=name == "Package"),
    ], active=name not in HIDDEN_TABS) for name, icon, key in TABS]
    return node("标签", at("top", 0, -300, WIDTH, TAB[1]), children=marks)


def _section(name, title_key, group_name, slots):
    """A titled block of offers: its heading, then its group of slots one under the other."""
    return node(name, at("top", 0, 0, WIDTH, 100), vertical_group(spacing=16, alignment="UpperCenter", fit_height=True),
                children=[
                    node(f"{name}Title", at("top", 0, 0, WIDTH - 40, 80),
                         *label(title_key, 48, s.dark("red"), "MiddleLeft", (28, 48))),
                    node(group_name, at("top", 0, 0, WIDTH - 40, 100),
                         vertical_group(spacing=16, alignment="UpperCenter", fit_height=True), children=slots),
                ])


def _page(name, children, active):
    return node(name, at("top", 0, 0, WIDTH, 100), vertical_group(spacing=40, alignment="UpperCenter", fit_height=True),
                children=children, active=active)


def _packages_page():
    removals = node("EG_RemoveAds", at("top", 0, 0, WIDTH, 100),
                    vertical_group(spacing=16, alignment="UpperCenter", fit_height=True), children=[
                        node("EG_RemoveAdsTitle", at("top", 0, 0, WIDTH - 40, 80),
                             *label("商店界面/去广告", 48, s.dark("red"), "MiddleLeft", (28, 48))),
                        packs.permanently_ad_remove(), packs.remove_interstitial_ad(), packs.remove_reward_ad(),
                    ])
    other = node("EG_OtherPack", at("top", 0, 0, WIDTH, 100),
                 vertical_group(spacing=16, alignment="UpperCenter", fit_height=True), children=[
                     node("EG_OtherPackTitle", at("top", 0, 0, WIDTH - 40, 80),
                          *label("商店界面/其他礼包", 48, s.dark("red"), "MiddleLeft", (28, 48))),
                     node("EG_AdTicketGroup", at("top", 0, 0, WIDTH - 40, 100),
                          vertical_group(spacing=16, alignment="UpperCenter", fit_height=True),
                          children=[packs.newbie_pack("ES_NewbiePack")] + [
                              packs.ad_ticket_pack(f"ES_AdTicketPurchaseItem{n}", n) for n in range(1, 4)]),
                     node("EG_Other", at("top", 0, 0, WIDTH - 40, 100),
                          vertical_group(alignment="UpperCenter", fit_height=True),
                          children=[items.first_purchase_pack()]),
                 ])
    return _page("EG_PackagesPage", [
        removals,
        _section("EG_ConductorPack", "商店界面/指挥礼包", "EG_ConductorGroup", [
            packs.production_line_pack(f"ES_ProductionLinePurchaseItem{n}", n) for n in range(1, 4)]),
        _section("EG_GiftPack", "商店界面/礼物礼包", "EG_GiftGroup",
                 [packs.gift_package(f"ES_GiftPackageItem{n}", n) for n in range(1, 4)]),
        other,
    ], True)


def _diamond_page():
    return _page("EG_DiamondPage", [
        _section("EG_GemTrade", "商店界面/宝石", "EG_GemTradeGroup",
                 [items.ad_item("ES_GemTradeAdItem", "T_Store_GemAd", "T_UI_Icon_Gem", timed=True)] + [
                     packs.gem_pack(f"ES_GemTradePurchaseItem{n}", n) for n in range(1, 7)]),
        _section("EG_YueQiBiBoost", "商店界面/乐器币", "EG_MusicalCoiniGroup",
                 [items.ad_item("ES_MusicalCoinTradeAdItem", "T_Store_MusicalCoinAd", "T_UI_Icon_MusicalCoin",
                                timed=False)] + [
                     packs.musical_coin_pack(f"ES_MusicalCoinTradePurchaseItem{n}", n) for n in range(1, 4)]),
    ], False)


def _props_page():
    return _page("EG_YueQiBiMaiDaoJu", [
        _section("EG_AlarmClock", "商店界面/闹钟", "EG_AlarmClockGroup", [
            items.coin_item(name, f"T_Store_{row}", f"商店/{row}") for name, row in (
                ("ES_AlarmClockTradePurchaseItem", "AlarmSmall"), ("ES_AlarmClockTradePurchaseItem_1", "AlarmLarge"),
                ("ES_AlarmClockTradePurchaseItem_2", "AlarmBundle"))]),
        _section("EG_OtherProps", "商店界面/其他道具", "EG_OtherPropGroup", [
            items.coin_item(name, f"T_Store_{row}", f"商店/{row}") for name, row in (
                ("ES_PropTradePurchaseItem", "PropAdTicket"), ("ES_PropTradePurchaseItem_1", "PropGems"),
                ("ES_PropTradePurchaseItem_2", "PropRainbowStage"))] + [items.random_gift()]),
    ], False)


def ui_in_game_store():
    """The store over the whole screen below the currency bar: its frame (which takes the touches meant for
    the scene), the title, the close button, the tabs and the sheet that scrolls under them."""
    frame = widgets.sprite("T_UI_Window_Frame")
    return window("UI_InGameStore", node("Panel", FILL, children=[
        node("Bg_1", FILL, children=[
            node("E_Image", inset(20, 20, 20, 200), sliced(frame, widgets.art_ui.BORDERS[frame.key], raycast=True)),
        ]),
        node("Title", at("top", 0, -200, 600, 90), *label("商店界面/标题", 64, s.dark("red"), "MiddleCenter", (32, 64))),
        widgets.close_btn(at("topright", -40, -180, 128, 128)),
        _toggles(),
        _marks(),
        node("E_ScrollView", inset(60, 60, 60, 440), widgets.drag_area(),
             scroll_rect("Viewport/EG_Content", "Viewport"), children=[
                 node("Viewport", FILL, rect_mask(), children=[
                     node("EG_Content", at("top", 0, 0, WIDTH, 100),
                          vertical_group(spacing=40, alignment="UpperCenter", fit_height=True),
                          children=[_packages_page(), _diamond_page(), _props_page()]),
                 ]),
             ]),
    ]))


def store_btn(placement):
    """The main screen's store button: a shop awning, hidden until the store opens for the player."""
    return node("ES_StoreBtn", placement, children=[
        node("E_StoreButton", FILL, image(widgets.sprite("T_UI_Hud_Store"), raycast=True), button(), active=False),
    ])


WINDOWS = [ui_in_game_store()]
