"""The flying gifts' two pop-ups and the main screen's timed widgets.

The gift pop-up ("UI_FlyingObjectGift") and its extension ("UI_FlyingObjectGiftExtend"): a dimmed screen and
a panel under its ribbon, the reward's picture with its description (and, for money, the sum), the clock
with the reward's duration, the claim buttons (the ad button and the plain one share a place: one shows) and
the decline under them. The main screen's countdown badges of the three timed rewards, and the two side-bar
boosts with their ad-count button and the bar that drains while the boost runs.
"""

import art
import art_boosts
import art_timed
import art_ui
import style as s
import widgets
from screen import LEFT_CELL
from layout import FILL, at, button, component, filled, horizontal_group, image, inset, label, node, sliced, text, window

PANEL = (880, 1160)
PICTURE = 340

TIMED = {sprite.key: sprite for sprite in art_timed.SPRITES}
SPECIAL = {sprite.key: sprite for sprite in art_boosts.SPRITES}


def time_img(placement):
    """The clock and the duration beside it."""
    return node("ES_TimeImg", placement, children=[
        node("E_TimeIcon", at("left", 0, 0, 88, 88), image(art.CLOCK_ICON)),
        node("ES_TimeText", inset(100, 0, 0, 0), children=[
            node("E_TimeText", FILL, text("", 48, s.INK, "MiddleLeft", best_fit=(28, 48))),
        ]),
    ])


def _middle(extend):
    """The reward's picture, its description and (the gift only) the money it pays."""
    info = [
        node("E_BigImage", at("top", 0, 0, PICTURE, PICTURE), image()),
        node("E_Desc", at("top", 0, -PICTURE - 20, 720, 110), text("", 44, s.INK, "MiddleCenter", best_fit=(26, 44))),
    ]
    if not extend:
        info.append(node("E_MoneyText", at("top", 0, -PICTURE - 140, 640, 90),
                         text("", 56, s.dark("gold"), "MiddleCenter", best_fit=(30, 56))))
    children = [node("E_UIIfnfo", FILL, image(color=s.rgba(s.WHITE, 0)), children=info)]
    if extend:
        children.append(node("E_AddTimeIcon", at("top", 150, -20, 128, 128), image(TIMED["T_UI_Icon_AddTime"])))
    return node("MiddleArea", at("top", 0, -170, 760, 590), children=children)


def _popup(key, title_key, ad_key, extend):
    claim = at("bottom", 0, 190, 460, 140)
    return window(key, widgets.dimmed_screen(), node("Panel", at("center", 0, 0, *PANEL), children=[
        widgets.popup_bg(title_key),
        _middle(extend),
        # Where the money bonus shows its sum: the clock is hidden for it.
        time_img(at("top", 0, -660, 460, 96)),
        widgets.get_btn(claim),
        widgets.ad_btn(claim, ad_key),
        widgets.no_thanks_btn(at("bottom", 0, 60, 360, 100), name="ES_NothanksBtn"),
    ]))


WINDOWS = [_popup("UI_FlyingObjectGift", "飞行物界面/标题", "飞行物界面/免费广告", extend=False),
           _popup("UI_FlyingObjectGiftExtend", "飞行物界面/续时标题", "续时界面/广告按钮", extend=True)]


# The special ad's window ("UI_SpecialAD") and its extension ("UI_SpecialAdExtend"): the title the window
# writes on the ribbon, the ad's picture over its description, the time a claim gives on a clock plate, the
# claim buttons in one place and the decline under them; the extension also has a close button that nothing
# binds, left hidden.

def _special_middle(time_text):
    return node("MiddleArea", at("top", 0, -170, 760, 640), children=[
        node("E_BigImage", at("top", 0, 0, PICTURE, PICTURE), image()),
        node("E_Desc", at("top", 0, -PICTURE - 20, 720, 110), text("", 44, s.INK, "MiddleCenter", best_fit=(26, 44))),
        node("E_Time", at("top", 0, -PICTURE - 150, 460, 96), sliced(widgets.sprite("T_UI_Tooltip"),
                                                                      art_ui.BORDERS["T_UI_Tooltip"]), children=[
            node("E_TimeIcon", at("left", 10, 0, 80, 80), image(art.CLOCK_ICON)),
            node(time_text, inset(100, 0, 10, 0), text("", 48, s.INK, "MiddleLeft", best_fit=(28, 48))),
        ]),
        node("E_AddTimeIcon", at("top", 150, -20, 128, 128), image(TIMED["T_UI_Icon_AddTime"]),
             active=time_text == "E_Text"),
    ])


def _special_popup(key, ad_key, extend, decline="ES_NothanksBtn"):
    claim = at("bottom", 0, 190, 460, 140)
    children = [
        widgets.popup_bg(),
        _special_middle("E_Text" if extend else "E_TimeText"),
        widgets.get_btn(claim),
        widgets.ad_btn(claim, ad_key),
        widgets.no_thanks_btn(at("bottom", 0, 60, 360, 100), name=decline),
    ]
    if extend:
        close = widgets.close_btn(at("topright", -10, -10, 110, 110))
        close["active"] = False
        children.append(close)
    return window(key, widgets.dimmed_screen(), node("Panel", at("center", 0, 0, *PANEL), children=children))


WINDOWS += [_special_popup("UI_SpecialAD", "特殊广告界面/广告按钮", extend=False),
            _special_popup("UI_SpecialAdExtend", "续时界面/广告按钮", extend=True, decline="ES_NoThanksBtn")]


# The selective feature's window ("UI_SideBarSelectiveFeature"): the feature's picture and description over
# the row of the three producers' avatar cells, the time a claim gives on its clock, the claim buttons in one
# place and the close button on the panel's corner. Its extension ("UI_SideBarSelectFeaturerExtend") is laid
# out as the special ad's.

AVATAR_CELL = (220, 270)


def selective_feature_item():
    """A producer's avatar cell: its frame and the skeleton graphic the window loads the producer onto."""
    frame = widgets.sprite("T_UI_Frame_Common")
    return node("ES_SelectiveFeatureItem", at("center", 0, 0, *AVATAR_CELL), children=[
        node("E_ItemBg", FILL, sliced(frame, art_ui.BORDERS[frame.key])),
        node("EG_CharacterAvatar", at("center", 0, 0, 200, 250),
             component("SkeletonGraphic", skeleton="Skel_Producer_01", skin="01")),
    ])


def ui_side_bar_selective_feature():
    clear = image(color=s.rgba(s.WHITE, 0))
    return window("UI_SideBarSelectiveFeature", widgets.dimmed_screen(), node("Panel", at("center", 0, 0, *PANEL), children=[
        widgets.popup_bg(),
        node("MiddleArea", at("top", 0, -180, 760, 570), children=[
            node("E_BigImage", at("top", 0, 0, 220, 220), image()),
            node("E_Desc", at("top", 0, -225, 720, 100), text("", 42, s.INK, "MiddleCenter", best_fit=(24, 42))),
            node("E_ItemContent", at("top", 0, -320, 740, AVATAR_CELL[1]), clear,
                 horizontal_group(spacing=20, alignment="MiddleCenter")),
        ]),
        time_img(at("top", 0, -770, 460, 84)),
        widgets.get_btn(at("bottom", 0, 110, 460, 140)),
        widgets.ad_btn(at("bottom", 0, 110, 460, 140), "侧边选择界面/广告按钮"),
        widgets.close_btn(at("topright", -10, -10, 110, 110)),
    ]))


WINDOWS += [ui_side_bar_selective_feature(),
            _special_popup("UI_SideBarSelectFeaturerExtend", "续时界面/广告按钮", extend=True)]
TEMPLATES = [selective_feature_item()]


# The main screen's widgets, in their places of "UI_Main" (hidden until a reward or a boost runs or offers).

def _count_plate(name):
    """A countdown's text on its plate, over the foot of a left-column entry's picture."""
    return [node("TimeBg", at("bottom", 0, -6, LEFT_CELL, 44),
                 sliced(widgets.sprite("T_UI_Tooltip"), art_ui.BORDERS["T_UI_Tooltip"])),
            node(name, at("bottom", 0, -6, LEFT_CELL - 10, 44), text("", 34, s.INK, "MiddleCenter", best_fit=(26, 34)))]


def _count_down(kind):
    def place(placement):
        return node(f"ES_FlyingObject{kind}CountDown", placement, children=[
            node("E_CountDown", FILL, image(TIMED[f"T_UI_FlyingObject_Badge_{KINDS[kind]}"]),
                 children=_count_plate("E_TimeCountDownText")),
        ], active=False)
    return place


# The badge of each countdown's node name.
KINDS = {"SpeedUp": "SpeedUp", "AutoCollect": "AutomaticCollection", "AutoBigNotes": "AutomaticCollectionNote"}


def _side_bar_ad(boost):
    """The boost's button with its ad mark (or today's count), and the bar that drains over it while the
    boost runs."""
    face = TIMED[f"T_UI_SideBarAd_{boost}"]
    track, fill = widgets.sprite("T_UI_Bar_Frame"), widgets.sprite("T_UI_Bar_Fill")

    def place(placement):
        return node(f"ES_SideBarAd{boost}", placement, children=[
            node("ES_AdCountBtn1", FILL, children=[
                # Today's count hangs under the face, clear of the "X2" plate drawn along its foot.
                node("E_AdCountButton", FILL, image(face, raycast=True), button(), children=[
                    node("E_AdCountText", at("bottom", 0, -48, 140, 44),
                         text("", 36, s.WHITE, "MiddleCenter", best_fit=(24, 36), outline=(s.INK, 3))),
                    node("E_AdImg", at("topright", 16, 16, 64, 64), image(widgets.sprite("T_UI_Icon_Ad"))),
                ]),
            ]),
            node("EG_TimeInfo", FILL, children=[
                node("Bg", FILL, image(face), children=[
                    node("E_Icon", at("topright", 16, 16, 64, 64), image(widgets.sprite("T_UI_Icon_Clock"))),
                    node("E_TimeText", at("bottom", 0, -70, 150, 40), text("", 30, s.WHITE, "MiddleCenter")),
                    node("ES_ProgressBar", at("bottom", 0, -30, 150, 36), children=[
                        node("E_ProgressBg", FILL, sliced(track, art_ui.BORDERS[track.key])),
                        node("E_Progress", inset(8, 6, 8, 6), filled(fill, amount=1.0)),
                    ]),
                ]),
            ], active=False),
        ], active=False)
    return place


def _special_ad(name, kind):
    """A special ad's button with its picture, and the glowing ring with the boost's countdown that takes its
    place while the boost runs."""
    picture = SPECIAL[f"T_SpecialAd_{kind}"]

    def place(placement):
        return node(name, placement, children=[
            node("E_SpecialAdsBtn", FILL, image(color=s.rgba(s.WHITE, 0), raycast=True), button(), children=[
                node("E_Icon", FILL, image(picture)),
            ]),
            node("E_SpecialAdsEffect", FILL, image(SPECIAL["T_UI_SpecialAd_Effect"]), children=[
                node("E_Picture", inset(14, 14, 14, 14), image(picture)),
                *_count_plate("E_CountDown"),
            ], active=False),
        ], active=False)
    return place


def _selective_feature(name, kind):
    """A selective feature's button with its picture, and the glowing ring with the boost's countdown that
    takes its place while the boost runs."""
    picture = SPECIAL[f"T_Selective_{kind}"]

    def place(placement):
        return node(name, placement, children=[
            node("ES_AdCountBtn1", FILL, children=[
                node("E_AdCountButton", FILL, image(picture, raycast=True), button(), children=[
                    node("E_AdCountText", at("bottom", 0, -6, 112, 44),
                         text("", 36, s.WHITE, "MiddleCenter", best_fit=(26, 36))),
                    node("E_AdImg", at("topright", 10, 10, 52, 52), image(widgets.sprite("T_UI_Icon_Ad")), active=False),
                ]),
            ]),
            node("EG_TimeInfo", FILL, children=[
                node("Bg", FILL, image(SPECIAL["T_UI_SpecialAd_Effect"])),
                node("E_Picture", inset(14, 14, 14, 14), image(picture)),
                *_count_plate("E_TimeText"),
            ], active=False),
        ], active=False)
    return place


SELECTIVE_FEATURE_WIDGETS = {"ES_SideBarSelectFeatureCrazy": "DoubleIncome",
                             "ES_SideBarSelectFeatureReduce": "ReduceTimes"}

SPECIAL_AD_WIDGETS = {"ES_SpecialAdSuperAdvertise": "SuperAdvertise", "ES_SpecialAdEasyLike": "EasyLike",
                      "ES_SpecialAdHotLive": "HotLive", "ES_SpecialAdConductor": "SeniorConductor"}

MAIN_WIDGETS = {f"ES_FlyingObject{kind}CountDown": _count_down(kind) for kind in KINDS}
MAIN_WIDGETS.update({name: _special_ad(name, kind) for name, kind in SPECIAL_AD_WIDGETS.items()})
MAIN_WIDGETS.update({f"ES_SideBarAd{boost}": _side_bar_ad(boost) for boost in ("DoubleSpeed", "DoubleIncome")})
MAIN_WIDGETS.update({name: _selective_feature(name, kind) for name, kind in SELECTIVE_FEATURE_WIDGETS.items()})
