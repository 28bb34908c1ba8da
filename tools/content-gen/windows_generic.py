"""The generic pop-ups' layouts and what they show: the reward pop-ups with their cells and the reward
icons the reward rows name (T_Reward_<kind>), the settings, the rating question and the two guides. Node
names are the ones the windows' views look up; their static texts are in texts.UI.
"""

import art
import art_ui
import style as s
import widgets
from art_scene import gift_box, heart, padlock_shapes, sparkle
from layout import FILL, at, button, component, horizontal_group, image, inset, label, node, sliced, text, window

# ---- reward icons: the kit's currency and counter glyphs, and a few of their own ----------------------------


def _clock(edge):
    return art.CLOCK


def _audience(edge):
    """Seats for more listeners: two pink hearts and a plus."""
    return (heart(38, 56, 2.2) + heart(64, 44, 1.6, "red") +
            [s.line("M 74 70 L 90 70 M 82 62 L 82 78", s.dark("green"), 6)])


def _auto_like(edge):
    """The automatic like machine: a heart on a gold gear."""
    gear = [s.circle(50, 52, 40, s.dark("gold")), s.circle(50, 50, 40, s.base("gold")),
            s.circle(50, 50, 28, s.light("gold"), outline=False)]
    return gear + heart(50, 52, 2.0, "red")


def _gift(edge):
    return gift_box(50, 58, 60, 48) + [sparkle(82, 20, 8)]


def _unlock_gift(edge):
    return gift_box(44, 58, 56, 44, "purple") + padlock_shapes(76, 70, 0.6, edge)


REWARD_ICONS = {
    "Money": art.coin("gold", art.DOLLAR),
    "Gem": art.GEM,
    "MusicalCoin": art.coin("purple", art.NOTE),
    "PassPoints": art_ui.pass_point,
    "AdTicket": art.AD_TICKET,
    "Star": art_ui.star_icon,
    "AlarmClock": _clock,
    "AudieceLimit": _audience,
    "AutoLikeMachine": _auto_like,
    "Gift": _gift,
    "UnlockGift": _unlock_gift,
}

SPRITES = [art_ui.ui(f"T_Reward_{kind}", f"reward/{kind.lower()}", 160, 160, draw)
           for kind, draw in REWARD_ICONS.items()]
REWARD = {sprite.key: sprite for sprite in SPRITES}

# ---- reward cells -------------------------------------------------------------------------------------------

CELL = (220, 260)


def _cell(key, count_name):
    """A reward cell: its frame, the reward's icon (the holder puts the row's sprite in) and "x" and the amount
    under it. E_ExtraRewardBg is the glow behind an extra reward, hidden unless a holder shows it."""
    frame = widgets.sprite("T_UI_Frame_Common")
    return node(key, at("center", 0, 0, *CELL), children=[
        node("E_ExtraRewardBg", at("top", 0, 0, 220, 220), image(widgets.sprite("T_UI_Reward_Glow")), active=False),
        node("Frame", at("top", 0, 0, 200, 200), sliced(frame, art_ui.BORDERS[frame.key])),
        node("E_Icon", at("top", 0, -24, 152, 152), image(REWARD["T_Reward_Gem"])),
        node(count_name, at("bottom", 0, 0, 220, 60), text("", 48, s.INK, "MiddleCenter", best_fit=(24, 48))),
    ])


TEMPLATES = [_cell("ES_RewardItem", "E_Count"), _cell("ES_RewardItem1", "E_RewardText")]

# ---- layouts ------------------------------------------------------------------------------------------------


def _title_with_star(key):
    """The ribbon with the title, a star above it: the reward pop-ups' heading."""
    ribbon = widgets.sprite("T_UI_Popup_Ribbon")
    return node("TitleWithStar", at("top", 0, 80, 760, 260), children=[
        node("Star", at("top", 0, 0, 150, 150), image(widgets.sprite("T_UI_Icon_Star"))),
        node("E_TitleBg", at("bottom", 0, 0, 760, 150), sliced(ribbon, art_ui.BORDERS[ribbon.key]), children=[
            node("E_Title", inset(110, 30, 110, 40), *label(key, 60, s.WHITE, "MiddleCenter", (32, 60))),
        ]),
    ])


def _reward_popup(key, title_key):
    panel = widgets.sprite("T_UI_Popup_Panel")
    return window(
        key,
        widgets.dimmed_screen(),
        node("Panel", at("center", 0, 0, 960, 820), children=[
            node("Glow", at("top", 0, 330, 620, 620), image(widgets.sprite("T_UI_Reward_Glow"))),
            node("RewardBg", FILL, children=[
                node("Bg", inset(0, 0, 0, 120), children=[
                    node("E_Bg2", FILL, sliced(panel, art_ui.BORDERS[panel.key], raycast=True)),
                ]),
                node("EG_RewardGroup", at("center", 0, 20, 900, 280), horizontal_group(spacing=24, alignment="MiddleCenter")),
                widgets.close_btn2(at("bottom", 0, 60, 360, 128)),
            ]),
            _title_with_star(title_key),
        ]),
    )


def _toggle(name, text_name, icon, key, y):
    """A settings row: its icon and label, and the switch (grey; the green one over it while on)."""
    return node(name, at("top", 0, y, 680, 140), image(color=s.rgba(s.WHITE, 0), raycast=True),
                component("Toggle", isOn=True, graphic="Switch/Checkmark"), children=[
        node("Icon", at("left", 20, 0, 112, 112), image(widgets.sprite(icon))),
        node(text_name, at("left", 160, 0, 300, 100), *label(key, 56, s.INK, "MiddleLeft", (28, 56))),
        node("Switch", at("right", -20, 0, 176, 96), image(widgets.sprite("T_UI_Toggle_Off")), children=[
            node("Checkmark", FILL, image(widgets.sprite("T_UI_Toggle_On"))),
        ]),
    ])


def ui_setting():
    return window(
        "UI_Setting",
        widgets.dimmed_screen(),
        node("Panel", at("center", 0, 0, 820, 820), children=[
            widgets.popup_bg("设置界面/标题"),
            node("MiddleArea", inset(70, 90, 70, 150), children=[
                _toggle("E_MusicSettingToggle", "E_MusicText", "T_UI_Icon_Music", "设置界面/音乐", 0),
                _toggle("E_SoundSettingToggle", "E_SoundText", "T_UI_Icon_Sound", "设置界面/音效", -180),
                _toggle("E_VibrationSettingToggle", "E_VibrationText", "T_UI_Icon_Vibration", "设置界面/震动", -360),
            ]),
            widgets.close_btn(at("topright", 30, 60, 128, 128)),
        ]),
    )


def _labelled_button(name, caption_name, face, key, placement, colour=s.WHITE):
    return node(name, placement, widgets.face(face), button(), children=[
        node(caption_name, inset(28, 12, 28, 12), *label(key, widgets.CAPTION, colour, "MiddleCenter", (24, widgets.CAPTION))),
    ])


def ui_rate():
    return window(
        "UI_Rate",
        widgets.dimmed_screen(),
        node("Panel", at("center", 0, 0, 820, 760), children=[
            widgets.popup_bg("评价界面/标题"),
            node("MiddleArea", inset(60, 220, 60, 140), children=[
                node("Stars", at("top", 0, 0, 600, 130), horizontal_group(spacing=10, alignment="MiddleCenter"),
                     children=[node(f"Star{i}", at("center", 0, 0, 110, 110), image(widgets.sprite("T_UI_Icon_Star")))
                               for i in range(5)]),
                node("E_DescText", inset(0, 0, 0, 150), *label("评价界面/描述", 44, s.INK, "MiddleCenter", (26, 44))),
            ]),
            _labelled_button("E_YesButton", "E_Yes", "T_UI_Button_Green", "评价界面/好的", at("bottom", 180, 70, 320, 128)),
            _labelled_button("E_NoButton", "E_No", "T_UI_Button_Decline", "评价界面/不了", at("bottom", -180, 70, 320, 128),
                             s.INK),
        ]),
    )


def _guide(key, title_key, desc_key, icon):
    return window(
        key,
        widgets.dimmed_screen(),
        node("Panel", at("center", 0, 0, 820, 820), children=[
            widgets.popup_bg(title_key),
            widgets.close_btn(at("topright", 30, 60, 128, 128), name="ES_CloseBtn1"),
            node("E_Icon", at("top", 0, -150, 260, 260), image(widgets.sprite(icon))),
            node("E_Desc", at("top", 0, -430, 700, 160), *label(desc_key, 44, s.INK, "MiddleCenter", (26, 44))),
            widgets.get_btn(at("bottom", 0, 70, 360, 128), "通用/前往"),
        ]),
    )


WINDOWS = [_reward_popup("UI_Reward", "奖励界面/标题"), _reward_popup("UI_RandomGiftReward", "随机礼物界面/标题"),
           ui_setting(), ui_rate(),
           _guide("UI_GuideResearch", "研究引导界面/标题", "研究引导界面/描述", "T_UI_Hud_Research"),
           _guide("UI_GuideSpin", "转盘引导界面/标题", "转盘引导界面/描述", "T_UI_Hud_Turntable")]
