"""The window layouts, one per window, keyed as the window manager finds them ("UI_" and the rest of the
window's name). Node names are the ones the window's view looks up (the code's table of node paths per
layout, which content-check reads as well); other nodes are decoration.
"""

import art
import art_main
import style as s
import widgets
import windows_ads
import windows_battlepass
import windows_collection
import windows_live
import windows_research
import windows_generic
import windows_turntable
import windows_upgrade
import windows_store
import windows_timed
import windows_store_items
import windows_payout
import windows_store_packs
import windows_worlds
import windows_progress
import screen
from layout import FILL, at, button, filled, grid_group, horizontal_group, image, inset, label, node, sliced, text, window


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


MAIN = {sprite.key: sprite for sprite in art_main.SPRITES}


# The hosted widgets whose families give them their own nodes.
FAMILY_WIDGETS = dict(windows_turntable.MAIN_WIDGETS)
FAMILY_WIDGETS.update(windows_timed.MAIN_WIDGETS)
FAMILY_WIDGETS.update(windows_payout.MAIN_WIDGETS)
FAMILY_WIDGETS.update(windows_store_packs.MAIN_WIDGETS)
FAMILY_WIDGETS.update(windows_store_items.MAIN_WIDGETS)
FAMILY_WIDGETS.update(windows_live.MAIN_WIDGETS)
FAMILY_WIDGETS.update(windows_upgrade.MAIN_WIDGETS)
FAMILY_WIDGETS.update(windows_collection.MAIN_WIDGETS)


def _hosted(name, placement, hud=None):
    """A widget of a later family in its place: its button picture, inactive until its family comes."""
    if name in FAMILY_WIDGETS:
        return FAMILY_WIDGETS[name](placement)
    children = [node("Icon", FILL, image(widgets.sprite(f"T_UI_Hud_{hud}")))] if hud else []
    return node(name, placement, children=children, active=False)


def _sale_btn(placement):
    """The till: the pot on its display, the caption on its drawer, the fill pictures over it and the
    anchor of the tutorial's finger above it."""
    fills = [node(f"E_State{step}", FILL, image(MAIN[f"T_UI_Main_SaleFill{i}"]), active=False)
             for i, step in enumerate(("One", "Two", "Three"), start=1)]
    return node("ES_SaleBtn", placement, children=[
        node("E_SaleButton", FILL, image(MAIN["T_UI_Main_SaleButton"], raycast=True), button(),
             children=[
                 node("ES_MoneyText", at("top", 32, -14, 184, 52),
                      children=[node("E_MoneyValueText", FILL, text("", 34, s.INK, "MiddleCenter", best_fit=(18, 34)))]),
                 *fills,
                 node("E_GetText", at("bottom", 0, 6, 240, 50), *label("主界面/收钱", 40, s.WHITE, "MiddleCenter", (20, 40))),
             ]),
        widgets.guide_anchor("E_Guide", 300, 260, image(color=s.rgba(s.WHITE, 0))),
    ])


# The upper bar's buttons stand in a row from the right end of the top bar, packed by its layout so that the
# hidden ones leave no gaps; the backpack is the last of them, where its trip to the pop-up layer brings it back.
UPPER_BAR = [("ES_NumberOneBtn", "NumberOne"), ("ES_SlewingBtn", "Turntable"), ("ES_PiggyBankBtn", "PiggyBank"),
             ("ES_DiamondPigBtn", "DiamondBank")]
BUTTON_ROW_Y = 188

# The left column's entries, in the order they fill its cells: down the first column, then the second.
LEFT_ENTRIES = [
    ("ES_NoAdBtn", "NoAds"), ("ES_SpecialAdSuperAdvertise", "Live"), ("ES_SpecialAdEasyLike", "Live"),
    ("ES_SpecialAdHotLive", "Live"), ("ES_SpecialAdConductor", "Gift"), ("ES_SideBarSelectFeatureCrazy", "Gift"),
    ("ES_SideBarSelectFeatureReduce", "Gift"), ("ES_FlyingObjectSpeedUpCountDown", None),
    ("ES_FlyingObjectAutoCollectCountDown", None), ("ES_FlyingObjectAutoBigNotesCountDown", None),
    ("ES_TurnTableTipBtn", "Turntable"),
]
LEFT_SPACING = 14
LEFT_ROWS = (screen.LEFT_COLUMN.height - LEFT_SPACING) // (screen.LEFT_CELL + LEFT_SPACING)

# The lower row over the shelf, from the left: the previous world, the gems for an ad, the call to open the
# newest line, the collection, the auto-like machine and the next world.
ROW_GAP = screen.ROW_GAP
NEW_LINE_WIDTH = screen.NEW_LINE_BUTTON[0]


def _lower_row(i):
    """The place of the `i`-th of the lower row's buttons (the call to open a line is the third, and wider)."""
    x = ROW_GAP + i * (screen.HUD_BUTTON + ROW_GAP) + (NEW_LINE_WIDTH - screen.HUD_BUTTON if i > 2 else 0)
    width = NEW_LINE_WIDTH if i == 2 else screen.HUD_BUTTON
    return screen.SHELF.place(x, 10, width, screen.HUD_BUTTON)


def _right(y, width, height):
    """A box `y` down the right column, across its middle."""
    return screen.RIGHT_COLUMN.place((screen.RIGHT_COLUMN.width - width) // 2, y, width, height)


def ui_main():
    """The heads-up display over the scene, every widget in its zone of screen.py: the settings cog and the
    upper bar's buttons on the top bar under the currency bar, with the live stream's audience in the currency
    bar's free end; the side bar's entries in the left column; the likes, the top gifters, the side-bar boosts
    and the auto-like machine in the right column; the gift bubbles in the lane under the top bar; the lower row
    and the shelf along the foot. The places of every other family's buttons and panels are there from the
    start, inactive until they come. Only its controls take touches; the scene takes the rest."""
    clear = image(color=s.rgba(s.WHITE, 0))
    bar = MAIN["T_UI_Main_BottomBar"]
    top = screen.TOP_BAR
    size = screen.HUD_BUTTON
    upper = [_hosted(name, at("center", 0, 0, size, size), hud) for name, hud in UPPER_BAR]
    upper += [windows_battlepass.battle_pass_btn(at("center", 0, 0, size, size)),
              windows_live.backpack_btn(at("center", 0, 0, size, size))]
    cell = screen.LEFT_CELL
    return window("UI_Main", node("Panel", FILL, children=[
        node("SafeArea", screen.SAFE_AREA.fill()),
        widgets.setting_btn(top.place(ROW_GAP, BUTTON_ROW_Y, size, size)),
        node("EG_RightUpperBar", top.place(2 * ROW_GAP + size, BUTTON_ROW_Y, top.width - 3 * ROW_GAP - size, size),
             horizontal_group(spacing=(top.width - 3 * ROW_GAP - 7 * size) // 5, alignment="MiddleRight"),
             children=upper),
        node("E_LeftGroup", screen.LEFT_COLUMN.fill(), clear,
             grid_group((cell, cell), (LEFT_SPACING, LEFT_SPACING), [ROW_GAP, 0, 10, 0], start_axis="Vertical",
                        constraint="FixedRowCount", count=LEFT_ROWS),
             children=[_hosted(name, at("top", 0, 0, cell, cell), hud) for name, hud in LEFT_ENTRIES] +
                      [windows_research.research_tip_btn(at("top", 0, 0, cell, cell))]),
        windows_live.live_like(_right(10, 180, 280), tall=True),
        node("EG_RightGroup", FILL, children=[
            _hosted("ES_SideBarAdDoubleSpeed", _right(510, 150, 150), "Gift"),
            _hosted("ES_SideBarAdDoubleIncome", _right(740, 150, 150), "Gift"),
        ]),
        node("EG_Live", FILL, children=[
            _hosted("ES_Live", top.place(750, 30, 310, 130)),
            _hosted("ES_LiveGift", screen.GIFT_LANE.fill()),
            _hosted("ES_LiveGiftRank", _right(300, 180, 190)),
            windows_live.auto_like_machine(_right(975, 110, 110)),
            node("E_AutoLikeEffect", screen.SAFE_AREA.place(screen.SAFE_AREA.width - 120, screen.SAFE_AREA.height - 60,
                                                           80, 80), clear),
        ]),
        _hosted("ES_LikeCombo", screen.SAFE_AREA.fill()),
        windows_worlds.pre_world_btn(_lower_row(0)),
        node("EG_DownBarAd", FILL, children=[
            _hosted("ES_StoreAdGem", _lower_row(1), "Store"),
            _hosted("ES_IllustratedBtn", _lower_row(3), "Collection"),
            windows_live.auto_like_machine_btn(_lower_row(4)),
        ]),
        _hosted("ES_NewProductionLineUnlockInfo", _lower_row(2)),
        windows_worlds.next_world_btn(_lower_row(5)),
        windows_worlds.next_new_world_btn(_lower_row(5)),
        node("Bottom", at("bottom", 0, 0, screen.WIDTH, 300), children=[
            node("E_BottonBar", inset(0, 0, 0, 80), sliced(bar, widgets.art_ui.BORDERS[bar.key])),
            _sale_btn(at("bottom", 0, 30, 300, 260)),
            _hosted("ES_UpgradeBtn", at("bottom", 260, 40, screen.UPGRADE_BUTTON, screen.UPGRADE_BUTTON)),
            windows_store.store_btn(at("bottom", -430, 40, screen.SHELF_BUTTON, screen.SHELF_BUTTON)),
            windows_research.research_btn(at("bottom", -275, 40, screen.SHELF_BUTTON, screen.SHELF_BUTTON)),
            windows_research.achievement_btn(at("bottom", 430, 40, screen.SHELF_BUTTON, screen.SHELF_BUTTON)),
        ]),
    ]))


WINDOWS = [ui_loading(), ui_currency_bar(), ui_currency_not_enough(), ui_main()]
WINDOWS += windows_ads.WINDOWS
WINDOWS += windows_live.WINDOWS
WINDOWS += windows_generic.WINDOWS
WINDOWS += windows_turntable.WINDOWS
WINDOWS += windows_store.WINDOWS
WINDOWS += windows_store_packs.WINDOWS
WINDOWS += windows_battlepass.WINDOWS
WINDOWS += windows_research.WINDOWS
WINDOWS += windows_worlds.WINDOWS
WINDOWS += windows_timed.WINDOWS
WINDOWS += windows_payout.WINDOWS
WINDOWS += windows_upgrade.WINDOWS
WINDOWS += windows_progress.WINDOWS
WINDOWS += windows_collection.WINDOWS
