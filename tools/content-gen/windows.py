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
from layout import FILL, at, button, filled, image, inset, label, node, sliced, text, vertical_group, window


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
        node("E_Guide", at("right", -20, 40, 10, 10), image(color=s.rgba(s.WHITE, 0))),
    ])


HUD_BUTTON = 150


def _column(anchor, x, names, top=0, step=170):
    """Buttons one under the other from `top` below the anchor's edge."""
    return [_hosted(name, at(anchor, x, -(top + i * step), HUD_BUTTON, HUD_BUTTON), hud)
            for i, (name, hud) in enumerate(names)]


# The upper bar's six buttons stand in a row from the right edge; a little smaller than the other HUD buttons,
# so that the row ends before the settings cog.
UPPER_BAR_BUTTON = 130
UPPER_BAR_STEP = 140


def _upper_bar_place(i):
    return at("right", -i * UPPER_BAR_STEP, 0, UPPER_BAR_BUTTON, UPPER_BAR_BUTTON)


def ui_main():
    """The heads-up display over the scene: the settings cog under the currency bar, the shelf along the
    foot with the sale button in its middle, and the places of every other family's buttons and panels
    (inactive until they come). Only its controls take touches; the scene takes the rest."""
    clear = image(color=s.rgba(s.WHITE, 0))
    bar = MAIN["T_UI_Main_BottomBar"]
    return window("UI_Main", node("Panel", FILL, children=[
        widgets.setting_btn(at("topleft", 90, -250, 130, 130)),
        _hosted("ES_NewProductionLineUnlockInfo", at("bottom", 0, 520, 420, 140)),
        windows_worlds.pre_world_btn(at("left", 80, 0, 130, 130)),
        windows_worlds.next_world_btn(at("right", -80, 0, 130, 130)),
        windows_worlds.next_new_world_btn(at("right", -80, -160, 130, 130)),
        _hosted("ES_LiveLike", at("right", -40, 300, 330, 200), "Live"),
        _hosted("ES_LikeCombo", at("center", 0, 200, 400, 120)),
        node("Bottom", at("bottom", 0, 0, 1080, 300), children=[
            node("E_BottonBar", inset(0, 0, 0, 80), sliced(bar, widgets.art_ui.BORDERS[bar.key])),
            _sale_btn(at("bottom", 0, 30, 300, 260)),
            _hosted("ES_UpgradeBtn", at("bottom", 280, 40, 200, 200)),
            windows_store.store_btn(at("bottom", -420, 40, 150, 150)),
            windows_research.research_btn(at("bottom", -260, 40, 150, 150)),
            windows_research.achievement_btn(at("bottom", 440, 40, 150, 150)),
        ]),
        node("E_LeftGroup", at("topleft", 90, -420, 160, 1000), clear, vertical_group(spacing=20, alignment="UpperCenter"),
             children=_column("top", 0, [
            ("ES_NoAdBtn", "NoAds"), ("ES_SpecialAdSuperAdvertise", "Live"), ("ES_SpecialAdEasyLike", "Live"),
            ("ES_SpecialAdHotLive", "Live"), ("ES_SpecialAdConductor", "Gift"), ("ES_SideBarSelectFeatureCrazy", "Gift"),
            ("ES_SideBarSelectFeatureReduce", "Gift"), ("ES_FlyingObjectSpeedUpCountDown", None),
            ("ES_FlyingObjectAutoCollectCountDown", None), ("ES_FlyingObjectAutoBigNotesCountDown", None),
            ("ES_TurnTableTipBtn", "Turntable"),
        ], top=80, step=0) + [windows_research.research_tip_btn(at("top", 0, -80, HUD_BUTTON, HUD_BUTTON))]),
        node("EG_DownBarAd", at("bottom", 0, 330, 1000, 160), children=[
            _hosted("ES_StoreAdGem", at("left", 100, 0, 150, 150), "Store"),
            _hosted("ES_IllustratedBtn", at("right", -100, 0, 150, 150), "Collection"),
            windows_live.auto_like_machine_btn(at("right", -270, 0, 150, 150)),
        ]),
        node("EG_RightGroup", at("topright", -90, -420, 160, 400), children=_column("top", 0, [
            ("ES_SideBarAdDoubleSpeed", "Gift"), ("ES_SideBarAdDoubleIncome", "Gift"),
        ], top=80)),
        node("EG_RightUpperBar", at("topright", -20, -250, 6 * UPPER_BAR_STEP, UPPER_BAR_BUTTON), children=[
            _hosted(name, _upper_bar_place(i), hud) for i, (name, hud) in enumerate((
                ("ES_NumberOneBtn", "NumberOne"), ("ES_SlewingBtn", "Turntable"), ("ES_PiggyBankBtn", "PiggyBank"),
                ("ES_DiamondPigBtn", "DiamondBank")))
        ] + [windows_battlepass.battle_pass_btn(_upper_bar_place(4))]
          + [windows_live.backpack_btn(_upper_bar_place(5))]),
        node("EG_Live", at("top", 0, -420, 600, 500), children=[
            _hosted("ES_Live", FILL),
            _hosted("ES_LiveGift", at("top", 0, -200, 600, 760)),
            _hosted("ES_LiveGiftRank", at("topright", 0, 0, 330, 130)),
            windows_live.auto_like_machine(at("bottomright", -60, 60, 120, 120)),
            node("E_AutoLikeEffect", FILL, clear),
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
