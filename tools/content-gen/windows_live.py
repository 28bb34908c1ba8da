"""The live-stream and backpack windows' layouts, the backpack's two cell templates, the gift bubbles and the
main window's live-stream, Number One, backpack and auto-like widgets. Node names are the ones the windows'
and widgets' views look up.
"""

import art_live
import style as s
import widgets
from layout import (FILL, at, button, canvas, component, filled, image, inset, label, node, rect_mask, rect_transform,
                    scroll_rect, sliced, text, vertical_group, window)

LIVE = {sprite.key: sprite for sprite in art_live.SPRITES}
BUBBLE = (560, 140)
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


# ---- the live stream on the main window ----------------------------------------------------------------------

def _sliced(key, raycast=False):
    return sliced(LIVE[key], widgets.art_ui.BORDERS[key], raycast=raycast)


def live_panel(placement):
    """The audience on its dark plate at the top left of the live area: the icon, the count and its growth a
    minute; hidden until the stream is acknowledged."""
    return node("ES_Live", placement, active=False, children=[
        node("E_Live", at("topleft", 0, 0, 250, 120), _sliced("T_UI_Live_AudiencePlate"), children=[
            node("E_Icon", at("left", 10, 8, 76, 76), image(LIVE["T_UI_Live_Audience"])),
            node("E_AudienceNum", inset(92, 50, 14, 8), text("", 46, s.WHITE, "MiddleLeft", best_fit=(24, 46))),
            node("E_AudiencePerMin", inset(92, 10, 14, 70), text("", 30, s.light("green"), "MiddleLeft",
                                                                 best_fit=(18, 30))),
            node("E_Arrow", at("right", -6, 28, 36, 36), image(widgets.sprite("T_UI_Icon_Arrow")), active=False),
        ]),
    ])


def gift_area(placement):
    """The gift lane's one place for a bubble, hidden until the gifts are acknowledged: the newest normal gift
    shows in it, the older ones rising out of it as new ones come (the place clips them), and a high-level
    gift, one at a time, shows over it until it is tapped or its time is up."""
    return node("ES_LiveGift", placement, active=False, children=[
        node("E_LiveNormalGift", at("center", 0, 0, *BUBBLE), CLEAR, rect_mask(), children=[
            node("E_PopMoney", at("right", 0, 0, 60, 60), CLEAR),
        ]),
        node("E_HighLevelGift", at("center", 0, 0, *BUBBLE), CLEAR),
    ])


def rank_panel(placement):
    """The three top gifters in the right column: the number one large at the top with its ring and, while the
    action runs, its crown over it and the money it sent on a plate over its foot; places two and three small
    under it."""
    return node("ES_LiveGiftRank", placement, active=False, children=[
        node("E_Audiens", FILL, CLEAR, children=[
            node("E_RankThree", at("bottomright", -6, 0, 68, 68), image(LIVE["T_Avatar_01"])),
            node("E_RankTwo", at("bottomleft", 6, 0, 76, 76), image(LIVE["T_Avatar_02"])),
            node("E_RankNumberOne", at("top", 0, -34, 110, 110), children=[
                node("E_Icon", inset(8), image(LIVE["T_Avatar_03"])),
                node("E_No1Circle", FILL, filled(LIVE["T_UI_Live_Ring"], "Radial360", "Top"), active=False),
                node("E_No1Bg", at("bottom", 0, -20, 170, 46), _sliced("T_UI_Live_AudiencePlate"), active=False,
                     children=[
                         node("E_MoneyNum", inset(10, 4, 10, 4), text("0", 32, s.light("gold"), "MiddleCenter",
                                                                       best_fit=(26, 32))),
                         node("E_Crown", at("top", 0, 116, 60, 60), image(LIVE["T_UI_Live_Crown"])),
                     ]),
            ]),
        ]),
    ])


def number_one_btn(placement):
    """The Number One medal on the upper bar; while the action runs, its countdown on a plate instead."""
    return node("ES_NumberOneBtn", placement, active=False, children=[
        node("E_NumberOneBtn", FILL, widgets.face("T_UI_Hud_NumberOne"), button()),
        node("EG_TimeCountDown", FILL, active=False, children=[
            node("E_Icon", inset(10, 30, 10, 0), image(widgets.sprite("T_UI_Hud_NumberOne"), raycast=True), button()),
            node("Plate", at("bottom", 0, -6, 150, 52), _sliced("T_UI_Live_AudiencePlate")),
            node("E_TimeCountDown", at("bottom", 0, -6, 140, 48), text("", 36, s.WHITE, "MiddleCenter",
                                                                       best_fit=(20, 36))),
        ]),
    ])


def live_like(placement, active=False, tall=False):
    """The like panel: the heart with the collecting level on it and the likes in all under it, the bar of
    the level's progress, and on a plate the likes a minute and the level's reward; the red dot while a
    reward waits and, over the heart, the place of the emoji of a like wave. Hidden until the likes are
    acknowledged. Wide, the heart stands left of the plate; `tall`, over the bar and the plate, as the right
    column of the main screen holds it."""
    bar_track, bar_fill = widgets.sprite("T_UI_Bar_Frame"), widgets.sprite("T_UI_Bar_FillGold")
    if tall:
        heart, likes = at("top", 0, 0, 120, 116), at("bottom", 0, -42, 180, 38)
        bar, plate = at("top", 0, -166, 170, 22), at("bottom", 0, 0, 180, 100)
    else:
        heart, likes = at("topleft", 0, 0, 130, 130), at("bottomleft", 4, -40, 320, 36)
        bar, plate = at("bottom", 0, 0, 330, 24), at("topright", 0, -6, 190, 120)
    return node("ES_LiveLike", placement, active=active, children=[
        node("E_liveLikeBtn", FILL, image(color=s.rgba(s.WHITE, 0), raycast=True), button(), children=[
            node("LevelBg", heart, image(LIVE["T_UI_Live_Heart"]), children=[
                node("Caption", inset(20, 70, 20, 8), *label("点赞界面/等级标签", 28, s.WHITE, "MiddleCenter", (24, 28))),
                node("E_Level", inset(16, 20, 16, 46), text("", 40, s.WHITE, "MiddleCenter", best_fit=(26, 40))),
                node("E_LikeNum", likes, text("", 30, s.WHITE, "MiddleCenter" if tall else "MiddleLeft",
                                              best_fit=(26, 30))),
            ]),
            node("ES_ProgressBar_Like", bar, children=[
                node("E_ProgressBg", FILL, sliced(bar_track, widgets.art_ui.BORDERS[bar_track.key])),
                node("E_Progress", inset(6, 5, 6, 5), filled(bar_fill)),
            ]),
            node("PriseBg", plate, _sliced("T_UI_Live_LikePlate"), children=[
                node("E_PriseIcon", at("top", -44, -8, 48, 48), image(widgets.sprite("T_UI_Icon_Gem"))),
                node("E_PriseNum", at("top", 28, -6, 90, 50), text("", 34, s.WHITE, "MiddleLeft", best_fit=(26, 34))),
                node("E_PerMinLikeNum", at("bottom", 0, 8, 170, 38),
                     text("", 28, s.light("pink"), "MiddleCenter", best_fit=(26, 28))),
            ]),
            _red_dot(),
            node("E_Icon", heart, CLEAR),
        ]),
    ])


def like_combo(placement):
    """The tap combo's two layers over the screen: the popups above, the tap emoji under them. It takes no
    touch: the taps reach it from the touch input."""
    return node("ES_LikeCombo", placement, children=[
        node("EG_ComboEmoji", FILL),
        node("EG_ComboText", FILL),
    ])


MAIN_WIDGETS = {"ES_Live": live_panel, "ES_LiveGift": gift_area, "ES_LiveGiftRank": rank_panel,
                "ES_NumberOneBtn": number_one_btn, "ES_LiveLike": live_like, "ES_LikeCombo": like_combo}


# ---- the gift bubbles --------------------------------------------------------------------------------------



def _bubble(key, plate, high):
    """A bubble: the sender's avatar at the left, the name over the gift's description, the gift's picture at
    the right with the count under it. Only a high bubble's plate takes taps and shows its timer bar along the
    foot; a normal one lets the taps through to the scene beneath. It
    comes in ("Init") and fades out in a second ("Fade"); a bubble taken from the pool starts again from
    "Init"."""
    bar = node("E_ProgressBar", at("bottom", -20, 14, 380, 16), filled(widgets.sprite("T_UI_Bar_FillGold")),
               active=high)
    return node(key, rect_transform(size=BUBBLE), component("CanvasGroup"),
                component("Animator", defaultState="Idle", states=[
                    {"name": "Idle", "length": 1.0, "loop": True},
                    {"name": "Init", "length": 0.25, "next": "Shown", "tween": "Init"},
                    {"name": "Shown", "length": 1.0, "loop": True},
                    {"name": "Fade", "length": 1.0, "tween": "Fade", "next": "Gone"},
                    {"name": "Gone", "length": 1.0, "loop": True},
                ], transitions=[{"trigger": "Init", "to": "Init"}, {"trigger": "Fade", "to": "Fade"}]),
                component("TweenAnimation", id="Init", kind="Fade", to=1, duration=0.25, autoPlay=False),
                component("TweenAnimation", id="Fade", kind="Fade", to=0, duration=1.0, autoPlay=False),
                children=[
        node("E_BGButton", FILL, _sliced(plate, raycast=high), button(), children=[bar]),
        node("E_Avatar", at("left", 14, 0, 108, 108), image(LIVE["T_Avatar_01"])),
        node("E_CharacterName", inset(132, 80, 124, 14), text("", 36, s.dark("purple"), "MiddleLeft",
                                                             best_fit=(20, 36))),
        node("E_CharacterContent", inset(132, 34 if high else 16, 124, 58),
             text("", 26, s.INK, "UpperLeft", best_fit=(16, 26))),
        node("E_GiftImage", at("topright", -30, -14, 80, 80), image()),
        node("E_GiftCount", at("bottomright", -26, 12, 90, 40), text("", 34, s.base("red"), "MiddleCenter",
                                                                     best_fit=(24, 34))),
    ])


BUBBLE_TEMPLATES = [_bubble("ES_GiftItem", "T_UI_Live_Bubble", False),
                    _bubble("ES_HighGiftItem", "T_UI_Live_BubbleHigh", True)]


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


# ---- the like rewards ----------------------------------------------------------------------------------------

LIKE_ROW = (760, 180)


def live_like_item():
    """One like level's row: the heart with its level, the likes a minute it adds, and the claim button with
    its reward, red dot and tick; the finish mark over the row once the reward is taken."""
    return node("ES_LiveLikeItem", at("top", 0, 0, *LIKE_ROW), widgets.face("T_UI_Cell", raycast=False), children=[
        node("LevelBg", at("left", 30, 0, 130, 130), image(LIVE["T_UI_Live_Heart"]), children=[
            node("E_Level", inset(24, 34, 24, 28), text("", 44, s.WHITE, "MiddleCenter", best_fit=(20, 44))),
        ]),
        node("EG_Info", at("left", 180, 0, 280, 120), children=[
            node("E_AddNum", FILL, text("", 36, s.INK, "MiddleLeft", best_fit=(18, 36))),
        ]),
        # The reward on a plain plate: the level's state shows in its red dot (to claim), its tick and the
        # finish mark (claimed); a level still to reach has neither, and a claim button would say otherwise.
        node("EG_Prise", at("right", -30, 0, 240, 128), children=[
            node("E_RewardBtn", FILL, widgets.face("T_UI_Tooltip"), button(), children=[
                node("E_PriseIcon", at("left", 24, 0, 72, 72), image(widgets.sprite("T_UI_Icon_Gem"))),
                node("E_PriseNum", inset(100, 10, 20, 10), text("", 40, s.INK, "MiddleLeft", best_fit=(24, 40))),
                node("E_Tick", at("right", -10, 0, 64, 64), image(widgets.sprite("T_UI_Icon_Check")), active=False),
                _red_dot(),
            ]),
        ]),
        node("E_Finish", at("center", 60, 0, 140, 140), image(LIVE["T_UI_Live_Finish"]), active=False),
    ])


def _tip_btn(key, icon):
    """A tip of the left column: the plate with the tip's picture."""
    return node(key, at("top", 0, 0, 150, 150), children=[
        node("E_Button", FILL, widgets.face("T_UI_Hud_Plate"), button(), children=[
            node("E_Icon", inset(14), image(LIVE[icon])),
        ]),
    ])


LIKE_TEMPLATES = [live_like_item(), _tip_btn("ES_LiveLikeTipBtn", "T_UI_Tip_Like"),
                  _tip_btn("ES_LiveGiftTipBtn", "T_UI_Tip_Gift")]


# ---- the live stream's instructions ------------------------------------------------------------------------

def _instruction(key, texts, picture, light_in):
    """A feature's introduction: its title and subtitle, its picture, three lines (one on a light band) and the
    get button that acknowledges it."""
    def line(name, n, bottom):
        light = [node("E_BgLight1", FILL, image(color=s.rgba(s.light("gold"), 0.5)))] if n == light_in else []
        return node(name, at("bottom", 0, bottom, 760, 90), children=light + [
            node(f"E_Instruction{n}", inset(20, 0, 20, 0),
                 *label(f"{texts}/说明{n}", 36, s.INK, "MiddleCenter", (18, 36))),
        ])
    return _popup(key, None, (880, 1300),
                  node("E_Title", at("top", 0, 26, 500, 80), *label(f"{texts}/标题", 60, s.WHITE, "MiddleCenter", (32, 60))),
                  node("E_Title2", at("top", 0, -130, 760, 70), *label(f"{texts}/副标题", 40, s.INK, "MiddleCenter", (20, 40))),
                  node("E_Picture", at("top", 0, -210, 420, 420), image(picture)),
                  line("Desc1", 1, 470), line("Desc2", 2, 370), line("Desc3", 3, 270),
                  widgets.get_btn(at("bottom", 0, 70, 360, 128), key="通用/确定"))


def ui_like_instruction():
    return _instruction("UI_LikeInstruction", "点赞说明界面", LIVE["T_UI_Instruction_Likes"], 2)


def ui_live_instruction():
    return _instruction("UI_LiveInstruction", "直播说明界面", LIVE["T_UI_Instruction_Live"], 3)


def ui_rank_instruction():
    return _instruction("UI_RankInstruction", "排行说明界面", LIVE["T_UI_Instruction_Rank"], 2)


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
                  # At the foot of the panel, under the cells: what the backpack is for, even while it is empty.
                  node("Note", at("bottom", 0, 70, 820, 80), *label("背包界面/说明", 40, s.dark("grey"),
                                                                   "MiddleCenter", (28, 40))),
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


def _time_img(placement):
    """The clock with the duration beside it (ES_TimeImg with its nested ES_TimeText)."""
    return node("ES_TimeImg", placement, _sliced("T_UI_Live_AudiencePlate"), children=[
        node("E_TimeIcon", at("left", 16, 0, 72, 72), image(widgets.sprite("T_UI_Icon_Clock"))),
        node("ES_TimeText", inset(100, 0, 20, 0), children=[
            node("E_TimeText", FILL, text("", 44, s.WHITE, "MiddleCenter", best_fit=(24, 44)))]),
    ])


def _offer_buttons(ad_key):
    """The free and the ad button in one place (one shows at a time) over the decline button."""
    return [widgets.get_btn(at("bottom", 0, 170, 400, 128), "通用/免费"),
            widgets.ad_btn(at("bottom", 0, 170, 400, 128), ad_key),
            widgets.no_thanks_btn(at("bottom", 0, 50, 360, 100), "ES_NothanksBtn")]


def ui_live_number_one():
    """The Number One start: the top fan on the podium, what the action does and for how long, then free,
    by ad or no thanks."""
    return _popup("UI_LiveNumberOne", "榜一大佬界面/标题", (880, 1180),
                  node("MiddleArea", inset(60, 320, 60, 140), children=[
                      node("E_BigImage", at("top", 0, 0, 340, 340), image(LIVE["T_UI_Live_NumberOne"])),
                      node("E_Desc", at("top", 0, -350, 760, 150),
                           *label("榜一大佬界面/描述", 40, s.INK, "MiddleCenter", (22, 40))),
                  ]),
                  _time_img(at("bottom", 0, 330, 360, 96)),
                  *_offer_buttons("榜一大佬界面/广告按钮"))


def ui_live_number_one_extend():
    """The extension at the action's end: the clock with its plus, the extra time, then extend or no
    thanks. The close button stays hidden: nothing binds it, and no thanks is the way out."""
    return _popup("UI_LiveNumberOneExtend", "续时界面/标题", (860, 1100),
                  node("MiddleArea", inset(60, 300, 60, 140), children=[
                      node("E_BigImage", at("top", 0, 0, 300, 300), image(LIVE["T_UI_Live_Extend"])),
                      node("E_Desc", at("top", 0, -310, 740, 120),
                           *label("续时界面/描述", 40, s.INK, "MiddleCenter", (22, 40))),
                      node("E_AddTimeIcon", at("bottom", -170, 5, 80, 80), image(widgets.sprite("T_UI_Icon_Clock"))),
                      node("E_Time", at("bottom", 30, 0, 320, 90), _sliced("T_UI_Live_AudiencePlate"), children=[
                          node("E_Text", inset(20, 0, 20, 0), text("", 44, s.WHITE, "MiddleCenter", best_fit=(24, 44))),
                      ]),
                  ]),
                  *_offer_buttons("续时界面/广告按钮"),
                  node("ES_CloseBtn", at("topright", 30, 30, 128, 128), active=False, children=[
                      node("E_CloseButton", FILL, widgets.face("T_UI_Button_Close"), button())]))


def ui_high_gift():
    """A high gift: the gift in its glow, who sent it, the gems, and claim or triple by ad."""
    return _popup("UI_HighGift", "高级礼物界面/标题", (860, 1160),
                  node("MiddleArea", inset(60, 330, 60, 140), children=[
                      node("GiftBg", at("top", 0, 0, 320, 320), widgets.face("T_UI_Cell", raycast=False), children=[
                          node("E_Sparkling", at("center", 0, 0, 480, 480), image(widgets.sprite("T_UI_Reward_Glow"))),
                          node("E_GiftIcon", inset(50), image()),
                      ]),
                      node("E_Desc", at("top", 0, -340, 740, 110), text("", 44, s.INK, "MiddleCenter", best_fit=(24, 44))),
                      node("ES_GemText", at("bottom", 0, 0, 360, 90), widgets.face("T_UI_CurrencyBar_Panel", raycast=False),
                           children=[node("E_GemValueText", inset(20, 0, 20, 0),
                                          text("", 48, s.WHITE, "MiddleCenter", best_fit=(24, 48)))]),
                  ]),
                  widgets.ad_currency_value_btn(at("bottom", 0, 190, 420, 140), "高级礼物界面/广告按钮"),
                  widgets.get_btn(at("bottom", 0, 50, 360, 120)))


def ui_live_likes():
    """The like rewards: the like panel at the top on a dark plate (its texts are the main screen's light
    ones), then every level's row in a list that scrolls."""
    return _popup("UI_LiveLikes", "点赞界面/标题", (880, 1500),
                  node("E_LikePlate", at("top", 0, -124, 400, 244), _sliced("T_UI_Live_AudiencePlate")),
                  live_like(at("top", 0, -146, 330, 200), active=True),
                  node("E_ScrollView", inset(40, 40, 40, 400), widgets.drag_area(),
                       scroll_rect("Viewport/E_Content", "Viewport"), children=[
                           node("Viewport", FILL, rect_mask(), children=[
                               node("E_Content", at("top", 0, 0, LIKE_ROW[0], 100), CLEAR,
                                    vertical_group(spacing=16, alignment="UpperCenter", fit_height=True)),
                           ]),
                       ]),
                  _close())


WINDOWS = [ui_live_number_one(), ui_live_number_one_extend(), ui_high_gift(), ui_auto_machine(), ui_back_pack(), ui_backpack_goods_instruction(), ui_backpack_use_goods(),
           ui_gift_instruction(), ui_live_likes(), ui_like_instruction(), ui_live_instruction(), ui_rank_instruction()]
