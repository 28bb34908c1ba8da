"""The ad-flow windows' layouts: the tip that no rewarded ad is ready, the countdown before an interstitial
and the rest break. Node names are the ones the windows' views look up.
"""

import art_ads
import economy as eco
import style as s
import widgets
from layout import FILL, at, button, filled, image, inset, label, node, sliced, text, window


def ui_ad_not_ready():
    """A toast over the lower screen; it lets every touch through."""
    return window(
        "UI_AdNotReady",
        node("Bg", at("center", 0, -420, 720, 200), children=[
            node("E_TextBg", FILL, image(art_ads.BUBBLE), children=[
                node("E_TipText", inset(190, 24, 40, 24),
                     *label("广告未就绪/提示", 40, s.WHITE, "MiddleLeft", (26, 40))),
            ]),
        ]),
    )


def ui_ad_interstitial_tip():
    """A panel under the currency bar: a line of text, then the bar emptying with the seconds beside it."""
    tooltip = widgets.sprite("T_UI_Tooltip")
    track = art_ads.TRACK
    return window(
        "UI_AdInterstitialTip",
        node("E_AdInterstitialTip", at("top", 0, -220, 880, 230),
             sliced(tooltip, widgets.art_ui.BORDERS[tooltip.key]), children=[
                 node("Title", at("top", 0, -28, 800, 70),
                      *label("插屏提示/描述", 44, s.INK, "MiddleCenter", (28, 44))),
                 node("E_ProgressBg", at("bottom", -50, 44, 680, 64), sliced(track, widgets.art_ui.BORDERS[track.key])),
                 node("E_Progress", at("bottom", -50, 56, 650, 40), filled(art_ads.FILL, amount=1.0)),
                 node("E_Countdown", at("bottomright", -34, 36, 100, 80),
                      text("", 60, s.dark("teal"), "MiddleCenter")),
             ]),
    )


def ui_rest():
    """The rest break: a dimmed screen, a panel under its ribbon with the resting cat, a line of text, the gems
    it pays, the open-ad button and the get button side by side."""
    return window(
        "UI_Rest",
        widgets.dimmed_screen(),
        node("Panel", at("center", 0, 0, 860, 1100), children=[
            widgets.popup_bg("休息界面/标题"),
            node("Cat", at("top", 0, -120, 400, 400), image(art_ads.REST_CAT)),
            node("E_Desc", at("top", 0, -530, 740, 150),
                 *label("休息界面/描述", 44, s.INK, "MiddleCenter", (28, 44))),
            node("E_RewardIcon", at("center", -60, -180, 150, 150), image(widgets.sprite("T_UI_Icon_Gem")), children=[
                node("E_GemCount", at("right", 160, 0, 160, 110),
                     text(str(eco.REST_REWARD_GEMS), 72, s.dark("blue"), "MiddleLeft")),
            ]),
            node("E_OpenAdBtn", at("bottom", -200, 110, 200, 200), image(art_ads.OPEN_AD, raycast=True), button(),
                 children=[node("Caption", at("bottom", 0, -62, 300, 56),
                                *label("休息界面/看广告", 38, s.INK, "MiddleCenter", (24, 38)))]),
            widgets.get_btn(at("bottom", 170, 146, 360, 128)),
        ]),
    )


WINDOWS = [ui_ad_not_ready(), ui_ad_interstitial_tip(), ui_rest()]
