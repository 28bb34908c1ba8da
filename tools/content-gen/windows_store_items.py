"""The store's goods paid by ads and by musical coins, the free first-charge package and the main screen's
gems-for-an-ad button: one card per slot, the names the widgets' views look up, drawn as the packs sold for
real money are (windows_store_packs.py).
"""

import art_store
import style as s
import widgets
import windows_store_packs as packs
from layout import FILL, at, button, image, inset, label, node, sliced, text

STORE = {sprite.key: sprite for sprite in art_store.SPRITES}
BUTTON = packs.BUTTON
# The two rewards the first-charge card draws, as the first two of its row's reward set: (type, count).
FIRST_CHARGE_SHOWN = (("Gem", 500), ("MusicalCoin", 500))
ICONS = {"Gem": "T_UI_Icon_Gem", "MusicalCoin": "T_UI_Icon_MusicalCoin"}


def _count_plate(name, placement, key="商店界面/今日次数"):
    """Today's purchases left on a plate, its label before it."""
    return node("E_RewardDi", placement,
                sliced(widgets.sprite("T_UI_Tooltip"), widgets.art_ui.BORDERS["T_UI_Tooltip"]), children=[
                    packs._title("E_Today", key, inset(20, 4, 120, 4), 32, s.INK),
                    packs._amount(name, inset(140, 4, 16, 4), 36),
                ])


def _coin_sold_out():
    """The coin items' cover: the card dimmed, the grey plate across it."""
    return node("EG_SoldOut", FILL, children=[
        node("E_TouMingDi", FILL, image(color=s.rgba(s.INK, 0.45), raycast=True)),
        node("E_SoldOutDi", at("center", 0, 0, 400, 120), image(STORE["T_Store_SoldOut"]), children=[
            node("E_SoldOutText", inset(20, 16, 20, 16), *label("商店界面/售罄", 48, s.WHITE, "MiddleCenter", (24, 48))),
        ]),
    ], active=False)


def _time_count(name, text_name="E_TimeText"):
    """The cool-down beside the button: the clock badge and the minutes and seconds left."""
    return node(name, at("right", -290, 0, 200, 80), children=[
        node("E_ClockBadge", at("left", 0, 0, 64, 64), image(STORE["T_Store_ClockBadge"])),
        node(text_name, inset(70, 0, 0, 0), text("", 40, s.INK, "MiddleLeft", best_fit=(24, 40))),
    ], active=False)


def ad_item(name, picture, icon, timed):
    """A currency paid by an ad: its picture, the amount per ad, the ad-count button and the sold-out cover;
    shown from the start (only removed rewarded ads take the gem item away)."""
    return packs._cell(name, [
        packs._glow("E_BgLight1", at("left", 20, 0, 200, 200)),
        node("E_Image", at("left", 40, 0, 160, 160), image(STORE[picture])),
        node("E_RewardIcon", at("center", -120, 0, 64, 64), image(widgets.sprite(icon))),
        packs._amount("E_Reward", at("center", 0, 0, 200, 80)),
        widgets.ad_count_btn(BUTTON),
    ] + ([_time_count("EG_TimeCount")] if timed else []) + [packs._sold_out()], active=True)


def coin_item(name, picture, title_key, extra=()):
    """Goods bought with musical coins: the picture, today's purchases left, the price button, the cover."""
    return packs._cell(name, [
        node("MiddleArea", inset(0, 0, 300, 0), children=[
            packs._glow("E_BgLightStore", at("left", 20, 0, 200, 200)),
            node("E_Image", at("left", 40, 0, 160, 160), image(STORE[picture])),
            packs._title("E_Title", title_key, at("topleft", 240, -30, 360, 70)),
            _count_plate("E_Count", at("bottomleft", 240, 30, 260, 64)),
            *extra,
        ]),
        widgets.yue_qi_bi_btn(BUTTON),
        _coin_sold_out(),
    ])


def random_gift(name="ES_RandomGiftPurchaseItem"):
    return coin_item(name, "T_Store_RandomGift", "商店/随机礼物", [
        node("E_NumText", at("bottomleft", 120, 30, 100, 50), text("x10", 36, s.dark("green"), "MiddleCenter")),
    ])


def _first_charge_reward(name, image_name, text_name, reward, x):
    kind, count = reward
    return node(name, at("left", x, 0, 180, 90), children=[
        node(image_name, at("left", 0, 0, 80, 80), image(widgets.sprite(ICONS[kind]))),
        node(text_name, at("left", 86, 0, 94, 70), text(f"x{count}", 40, s.INK, "MiddleCenter", best_fit=(20, 40))),
    ])


def first_purchase_pack(name="ES_FirstPurchasePack"):
    """The free package of the first purchase: its box with its description, the two rewards it is known by,
    the countdown, the grey button until a purchase activates it and the live one after."""
    (first, second) = FIRST_CHARGE_SHOWN
    reward_1 = _first_charge_reward("E_Reward_1", "E_Image1", "E_Text1", first, 0)
    reward_2 = _first_charge_reward("E_Reward_2", "E_Image", "E_Text", second, 190)
    return packs._cell(name, [
        packs._glow("E_Light", at("left", 20, 0, 200, 200)),
        node("E_BigImage", at("left", 40, 0, 160, 160), image(STORE["T_Store_FirstChargePack"]), children=[
            node("E_Desc", at("bottom", 0, -20, 200, 40),
                 *label("商店界面/首充礼包", 28, s.dark("red"), "MiddleCenter", (16, 28))),
        ]),
        packs._title("E_Title", "商店界面/首充礼包描述", at("topleft", 230, -20, 420, 60), 32),
        node("Reward", at("bottomleft", 230, 14, 400, 90), children=[reward_1, reward_2]),
        node("ES_TimeText", at("topright", -30, -16, 250, 50), children=[
            node("E_TimeText", FILL, text("", 32, s.dark("red"), "MiddleCenter", best_fit=(20, 32))),
        ]),
        widgets.gray_get_btn(at("right", -30, -20, 250, 110)),
        widgets.get_btn(at("right", -30, -20, 250, 110)),
    ])


def store_ad_gem(placement):
    """The main screen's gems-for-an-ad button, or the cool-down's clock while it runs; hidden until its
    feature opens."""
    return node("ES_StoreAdGem", placement, children=[
        node("E_StoreAdGemBtn", FILL, image(widgets.sprite("T_UI_Hud_Store"), raycast=True), button(), children=[
            node("E_Gem", at("center", 0, 10, 80, 80), image(widgets.sprite("T_UI_Icon_Gem"))),
            node("E_ADIcon", at("topright", 0, 0, 56, 56), image(widgets.sprite("T_UI_Icon_Ad"))),
            node("ES_GemText", at("bottom", 0, 0, 150, 44), children=[
                node("E_GemValueText", FILL, text("", 36, s.WHITE, "MiddleCenter", best_fit=(20, 36))),
            ]),
        ]),
        node("EG_TimeInfo", FILL, children=[
            node("E_ClockBadge", at("center", 0, 16, 96, 96), image(STORE["T_Store_ClockBadge"])),
            node("E_TimeText", at("bottom", 0, 0, 150, 44), text("", 36, s.INK, "MiddleCenter", best_fit=(20, 36))),
        ], active=False),
    ], active=False)


# The main screen's widgets of this family, by node name.
MAIN_WIDGETS = {"ES_StoreAdGem": store_ad_gem}
