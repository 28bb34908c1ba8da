"""The layouts of a studio's progress: the producer reset window, the get-stars window, the offline revenue
window, and a seat's unlock panel on its canvas. Node names are the ones the windows' and the panel's
views look up.
"""

import art_progress
import art_upgrade
import economy as eco
import style as s
import widgets
from layout import FILL, at, component, image, inset, label, node, sliced, text, window

ART = {sprite.key: sprite for sprite in art_progress.SPRITES}
RESET_BADGES = {sprite.key: sprite for sprite in art_upgrade.SPRITES}
BORDERS = widgets.art_ui.BORDERS


def _popup(key, title, size, *children):
    return window(key, widgets.dimmed_screen(),
                  node("Panel", at("center", 0, 0, *size), children=[widgets.popup_bg(title), *children]))


def _written(size, colour, least):
    """A text the code writes."""
    return text("", size, colour, "MiddleCenter", best_fit=(least, size))


# ---- the producer reset window ------------------------------------------------------------------------------

def _stage(name, prefix, x):
    """A stage: the portrait in its frame, the stage's name above and its income multiplier below."""
    return node(name, at("top", x, 0, 340, 560), children=[
        node(f"{prefix}Text", at("top", 0, 0, 340, 70), _written(44, s.INK, 24)),
        node("Frame", at("top", 0, -80, 320, 320), image(ART["T_UI_Reset_StageFrame"])),
        node(f"EG_{prefix[2:]}Icon", at("top", 0, -100, 240, 300),
             component("SkeletonGraphic", skeleton="Skel_Producer_01", skin="01")),
        node(f"{prefix}EffectText", at("top", 0, -420, 340, 70), _written(46, s.dark("purple"), 24)),
    ])


def ui_producer_reset():
    """The two stages side by side with an arrow between them, the next stage's badge under the ribbon, and
    one pay button of the five in the bar at the foot."""
    place = at("center", 0, 0, 420, 140)
    return _popup("UI_ProducerReset", "生产者重置/标题", (920, 1260),
                  node("E_ResetImage", at("top", 0, -170, 150, 150), image(RESET_BADGES["T_Reset_02"])),
                  node("MiddleArea", at("top", 0, -340, 820, 560), children=[
                      _stage("E_Stage", "E_Stage", -220),
                      node("Arrow", at("top", 0, -220, 110, 110), image(widgets.sprite("T_UI_Icon_Arrow"))),
                      _stage("E_NextStage", "E_NextStage", 220),
                  ]),
                  node("Desc", at("bottom", 0, 220, 780, 70),
                       *label("生产者重置/说明", 38, s.dark("grey"), "MiddleCenter", (22, 38))),
                  node("DownBarArea", at("bottom", 0, 50, 820, 150), children=[
                      widgets.get_btn(place, "通用/免费"),
                      widgets.ad_btn(place),
                      widgets.gem_btn(place),
                      widgets.gem_gray_btn(place),
                      {**widgets.money_btn(place), "active": False},
                  ]),
                  widgets.close_btn(at("topright", 30, 30, 128, 128)))


# ---- the get-stars window -----------------------------------------------------------------------------------

def ui_get_stars():
    """The batch of stars with the number it gives, one line on what stars are for, and the ad button or the
    get button."""
    place = at("bottom", 0, 60, 420, 140)
    return _popup("UI_GetStars", "获取星星界面/标题", (820, 980),
                  node("MiddleArea", at("top", 0, -180, 720, 560), children=[
                      node("E_StarImage", at("top", 0, 0, 380, 380), image(ART["T_UI_GetStars_Pack"])),
                      node("E_NumberText", at("top", 0, -380, 300, 90),
                           text(f"x{eco.GET_STARS_REWARD}", 72, s.dark("gold"), "MiddleCenter")),
                      node("E_Desc", at("top", 0, -480, 720, 70),
                           *label("获取星星界面/描述", 40, s.INK, "MiddleCenter", (22, 40))),
                  ]),
                  widgets.ad_btn(place, "获取星星界面/广告按钮"),
                  widgets.get_btn(place),
                  widgets.close_btn(at("topright", 30, 30, 128, 128)))


# ---- the offline revenue window -----------------------------------------------------------------------------

def ui_offline_revenue():
    """The night's sack of coins, the line with the plain amount, the ad button with the multiplied amount;
    the money button in its place starts hidden, for the game with rewarded ads removed."""
    place = at("bottom", 0, 60, 460, 150)
    money = widgets.money_btn(place, "通用/领取", name="ES_MoneyBtnOffline")
    money["children"][0]["active"] = False
    return _popup("UI_OfflineRevenue", "离线收益界面/标题", (860, 1060),
                  node("MiddleArea", at("top", 0, -180, 760, 600), children=[
                      node("E_Parkling", at("top", 0, 20, 560, 420), image(widgets.sprite("T_UI_Reward_Glow"))),
                      node("E_BigImage", at("top", 0, -20, 480, 320), image(ART["T_UI_Offline_Reward"])),
                      node("Reward", at("top", 0, -380, 760, 180), children=[
                          node("ES_MoneyText_OfflineRevenue", FILL, children=[
                              node("E_MoneyValueText", FILL, text("", 46, s.INK, "MiddleCenter", best_fit=(24, 46))),
                          ]),
                      ]),
                  ]),
                  widgets.ad_currency_value_btn(place, "离线收益界面/广告",
                                                name="ES_AdCurrencyValueBtnOfflineRevenue"),
                  money,
                  widgets.close_btn(at("topright", 30, 30, 128, 128)))


WINDOWS = [ui_producer_reset(), ui_get_stars(), ui_offline_revenue()]


# ---- a seat's unlock panel (under the seat template's "3DCanvas") -----------------------------------------------

def sit_unlock_info(placement):
    """The lock plate under the seat with the one way to pay for it over it: the money button or its gray
    twin, the gem button or its twin, or the ad button."""
    place = inset(10, 10, 10, 10)
    plate = ART["T_UI_Seat_LockPlate"]
    return node("ES_SitUnlockInfo", placement, children=[
        node("E_Plate", FILL, sliced(plate, BORDERS[plate.key])),
        widgets.money_btn(place),
        widgets.money_gray_btn(place),
        widgets.gem_btn(place),
        widgets.gem_gray_btn(place),
        widgets.ad_btn(place, "通用/带图标免费"),
    ])
