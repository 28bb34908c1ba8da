"""The shared widgets as layouts hold them: one description per kind of button, with the node names the
widget's view binds (the code's table of its nodes, which content-check reads as well), and the currency
bar's strip. A layout places a widget with its ES_ node:

    get_btn("Panel/ES_GetBtn" placement, caption key)  ->  node("ES_GetBtn", at(...), children=[...])
"""

import art
import art_ui
import style as s
from layout import FILL, at, button, component, image, inset, label, node, rect_transform, sliced, text

SPRITE = {sprite.key: sprite for sprite in art_ui.SPRITES}

BUTTON_SIZE = (320, 128)
CAPTION = 48


def sprite(key):
    return SPRITE[key]


# The tutorial's finger (templates.py) presses its tip onto its anchor from below and to the right: the ripple
# spreads round the tip, and the hand rests a little further off than where it presses.
FINGER_RING = 120
FINGER_REST = 14


def finger_offset(towards_tip=0.0):
    """Where the hand's centre sits for its fingertip to be `towards_tip` units short of the anchor (the
    parent's origin), in UI units."""
    hand = art.GUIDE_FINGER
    x = (50 - art.FINGER_TIP[0]) / 100 * hand.width
    y = (art.FINGER_TIP[1] - 50) / 100 * hand.height
    length = (x * x + y * y) ** 0.5
    return [round(x * (1 + towards_tip / length), 1), round(y * (1 + towards_tip / length), 1), 0]


def _finger_box():
    """The finger's extent round its anchor at scale 1, ripple and resting hand: left, right, bottom, top."""
    hand = art.GUIDE_FINGER
    x, y, _ = finger_offset(FINGER_REST)
    ring = FINGER_RING / 2
    return (min(-ring, x - hand.width / 2), max(ring, x + hand.width / 2),
            min(-ring, y - hand.height / 2), max(ring, y + hand.height / 2))


def guide_anchor(name, width, height, *components, side=None, share=1.0):
    """The anchor of the tutorial's finger on a `width` x `height` widget: scaled and placed so that the whole
    finger, its ripple and its hand, stays on the widget and covers none of its neighbours; in the middle of
    the widget, or at the top of its "left" or "right" `side`, off a caption; `share` is how much of the
    widget's width and height it may take."""
    left, right, bottom, top = _finger_box()
    scale = min(1.0, share * width / (right - left), share * height / (top - bottom))
    centre = ((left + right) / 2 * scale, (bottom + top) / 2 * scale)
    x = {"left": -1, "right": 1}.get(side, 0) * (width - (right - left) * scale) / 2
    y = (height - (top - bottom) * scale) / 2 if side else 0
    return node(name, rect_transform(position=(round(x - centre[0], 1), round(y - centre[1], 1)), size=(10, 10),
                                     scale=(round(scale, 3), round(scale, 3), 1)), *components)


def face(key, raycast=True):
    """A button's picture, 9-sliced when the kit slices it."""
    if key in art_ui.BORDERS:
        return sliced(SPRITE[key], art_ui.BORDERS[key], raycast=raycast)
    return image(SPRITE[key], raycast=raycast)


def caption(name, key, colour=s.WHITE, placement=None):
    return node(name, placement or inset(28, 12, 28, 12), *label(key, CAPTION, colour, "MiddleCenter", (24, CAPTION)))


def value(name, placement=None, colour=s.WHITE):
    """A text an operation writes (a price, a count): empty in the layout."""
    return node(name, placement or inset(28, 12, 28, 12), text("", CAPTION, colour, "MiddleCenter", best_fit=(24, CAPTION)))


def _widget(name, placement, main, face_key, children, left=0):
    """The widget's node with its main button filling it; `left` keeps the face's glyph free of text."""
    inner = [dict(child) for child in children]
    if left:
        for child in inner:
            child["transform"] = inset(left, 12, 28, 12)
    return node(name, placement, children=[node(main, FILL, face(face_key), button(), children=inner)])


# Upper and lower halves of a button, for a caption over a value.
UPPER = inset(28, 60, 28, 8)
LOWER = inset(28, 8, 28, 52)

# Claim


def get_btn(placement, key="通用/领取", name="ES_GetBtn"):
    return _widget(name, placement, "E_GetButton", "T_UI_Button_Green", [caption("E_GetText", key)])


def gray_get_btn(placement, key="通用/领取", name="ES_GrayGetBtn"):
    return _widget(name, placement, "E_GetButton", "T_UI_Button_Gray", [caption("E_GetText", key)])


def free_btn(placement, name="ES_FreeBtn"):
    return _widget(name, placement, "E_FreeButton", "T_UI_Button_Green", [caption("E_FreeText", "通用/免费")])


# Prices


def money_btn(placement, key="通用/购买", name="ES_MoneyBtn"):
    return _widget(name, placement, "E_MoneyButton", "T_UI_Button_Price",
                   [caption("E_GetText", key, s.INK, UPPER), value("E_MoneyValue", LOWER, s.INK)])


def money_gray_btn(placement, name="ES_MoneyGrayBtn"):
    return _widget(name, placement, "E_MoneyGrayButton", "T_UI_Button_Gray", [value("E_MoneyGrayValue")])


def gem_btn(placement, name="ES_GemBtn"):
    return _widget(name, placement, "E_GemButton", "T_UI_Button_Gem", [value("E_GemValue")])


def gem_gray_btn(placement, name="ES_GemGrayBtn"):
    return _widget(name, placement, "E_GemGrayButton", "T_UI_Button_Gray", [value("E_GemGrayValue")])


def yue_qi_bi_btn(placement, name="ES_YueQiBiBtn"):
    return _widget(name, placement, "E_YueQiBiButton", "T_UI_Button_Max", [value("E_YueQiBiValue")])


def _money_text():
    return node("ES_MoneyText", inset(28, 12, 28, 12),
                children=[value("E_MoneyValueText", FILL, s.INK)])


def money_unlock_btn(placement, name="ES_MoneyUnlockBtn"):
    return _widget(name, placement, "E_MoneyUnlockButton", "T_UI_Button_Price", [_money_text()])


def money_unlock_gray_btn(placement, name="ES_MoneyUnlockGrayBtn"):
    return _widget(name, placement, "E_MoneyUnlockGrayButton", "T_UI_Button_Gray", [_money_text()])


# State markers


def reset_btn(placement, name="ES_ResetBtn"):
    return _widget(name, placement, "E_RestButton", "T_UI_Button_Reset", [caption("E_ResetText", "通用/重置")])


def max_btn(placement, name="ES_MaxBtn"):
    return _widget(name, placement, "E_MaxButton", "T_UI_Button_Max", [caption("E_MaxText", "通用/满级")])


def cannot_unlock_btn(placement, name="ES_CanNotUnlockBtn"):
    return _widget(name, placement, "E_CanNotUnlockButton", "T_UI_Button_Gray",
                   [node("Lock", at("center", 0, 0, 96, 96), image(sprite("T_UI_Icon_Lock")))])


def drag_area():
    """The clear face of a scroll view: it catches the touches that land between the rows' buttons, so that a
    drag anywhere on the list moves it."""
    return image(color=s.rgba(s.WHITE, 0), raycast=True)


# Window buttons


def close_btn(placement, name="ES_CloseBtn"):
    return node(name, placement, children=[node("E_CloseButton", FILL, face("T_UI_Button_Close"), button())])


def close_btn2(placement, key="通用/确定", name="ES_CloseBtn2"):
    return _widget(name, placement, "E_CloseButton", "T_UI_Button_Green", [caption("E_CloseText", key)])


def no_thanks_btn(placement, name="ES_NoThanksBtn"):
    """The decline button: its caption is its own graphic, which the fade tints and brings in."""
    return node(name, placement, children=[
        node("E_Button", FILL, text("", CAPTION, s.WHITE, "MiddleCenter", raycast=True),
             component("TextL10NScript", key="通用/不用了"), button()),
    ])


def setting_btn(placement, name="ES_SettingBtn"):
    return node(name, placement, children=[node("E_SettingButton", FILL, face("T_UI_Hud_Settings"), button())])


# Ad buttons: the teal face says "an ad"; their captions and counts carry the video mark inline, so the face
# has no glyph of its own, which a 9-slice would squash on a short button.

AD = "T_UI_Button_Ad"
AD_LEFT = art_ui.BORDERS[AD][0]


def ad_btn(placement, key="通用/免费", name="ES_AdBtn"):
    return _widget(name, placement, "E_AdButton", AD, [caption("E_AdText", key)], left=AD_LEFT)


def ad_currency_value_btn(placement, key="通用/免费", name="ES_AdCurrencyValueBtn"):
    widget = _widget(name, placement, "E_AdCurrencyValueButton", AD, [], left=AD_LEFT)
    widget["children"][0]["children"] = [
        caption("E_AdText", key, placement=inset(AD_LEFT, 60, 28, 8)),
        value("E_AdRewardValue", inset(AD_LEFT, 8, 28, 52)),
        node("E_MulBg", at("topright", 24, 24, 88, 64), sliced(sprite("T_UI_Tooltip"), art_ui.BORDERS["T_UI_Tooltip"]),
             children=[value("E_AdMulValue", inset(8), s.INK)]),
    ]
    return widget


def ad_count_btn(placement, name="ES_AdCountBtn"):
    return _widget(name, placement, "E_AdCountButton", AD, [value("E_AdCountText")], left=AD_LEFT)


def ad_count_btn1(placement, name="ES_AdCountBtn1"):
    widget = ad_count_btn(placement, name)
    widget["children"][0]["children"].append(node("E_AdImg", at("center", 20, 0, 96, 96), image(sprite("T_UI_Icon_Ad"))))
    return widget


def ad_skip_btn(placement, name="ES_AdSkipBtn"):
    return _widget(name, placement, "E_AdSkipBtn", AD, [caption("E_AdSkipDesc", "通用/跳过等待")], left=AD_LEFT)


# The currency bar's strip: three dark pills, each with its currency's icon (where its flying icons land)
# over the left end and its value; the gem and musical-coin pills end in a plus that opens the store.

PILL = (320, 88)
PILL_ICON = 104


def _pill(currency, x, icon, value_name, value_widget, plus=True):
    panel = f"E_{currency}Bg"
    children = [
        node(f"E_{currency}FlyImage", at("left", -20, 0, PILL_ICON, PILL_ICON), image(sprite(icon))),
        node(value_widget, inset(PILL_ICON - 16, 0, 72 if plus else 24, 0),
             children=[node(value_name, FILL, text("", 46, s.WHITE, "MiddleCenter", best_fit=(24, 46)))]),
    ]
    if plus:
        children.append(node(f"E_{currency}Btn", at("right", -8, 0, 64, 64), image(sprite("T_UI_Button_Plus"), raycast=True),
                             button()))
    else:
        # The money pill takes its taps and does nothing with them.
        children.append(node(f"E_{currency}Btn", FILL, image(color=s.rgba(s.WHITE, 0), raycast=True), button()))
    return node(panel, at("top", x, 0, *PILL), sliced(sprite("T_UI_CurrencyBar_Panel"), art_ui.BORDERS["T_UI_CurrencyBar_Panel"]),
                children=children)


def currency_bar(placement):
    """The money, the gems and the musical coins on their pills. The money shows on the main screen, the coins
    over the store and the battle pass, never both: the coins take the money's place, so that the strip keeps
    to the left of the top bar, whose right end holds the main screen's live stream."""
    money = _pill("Money", -350, "T_UI_Icon_Money", "E_MoneyValueText", "ES_MoneyText", plus=False)
    money["children"].insert(2, node("ES_TotalIncomePerSecondInfo", at("bottom", 20, -44, 280, 40), children=[
        node("E_TotalIncomePerSecondText", FILL, text("", 34, s.light("gold"), "MiddleCenter", best_fit=(20, 34))),
    ]))
    return node("ES_CurrencyBar", placement, children=[
        money,
        _pill("Gem", 0, "T_UI_Icon_Gem", "E_GemValueText", "ES_GemText"),
        _pill("MusicalCoin", -350, "T_UI_Icon_MusicalCoin", "E_MusicalCoinGemValueText", "ES_MusicalCoinText"),
    ])


# Pop-ups


def dimmed_screen():
    """The backdrop of a pop-up: the screen dimmed, taking the touches meant for what lies beneath."""
    return node("E_BlackBG", FILL, image(color=s.rgba(s.INK, 0.6), raycast=True))


def popup_bg(title_key=None):
    """A pop-up panel's "Bg": its cream body (which takes touches) and the red ribbon with the title (the
    localised `title_key`, or, without one, the text the window writes)."""
    panel, ribbon = sprite("T_UI_Popup_Panel"), sprite("T_UI_Popup_Ribbon")
    title = (label(title_key, 60, s.WHITE, "MiddleCenter", (32, 60)) if title_key
             else [text("", 60, s.WHITE, "MiddleCenter", best_fit=(32, 60))])
    return node("Bg", FILL, children=[
        node("E_Bg2", FILL, sliced(panel, art_ui.BORDERS[panel.key], raycast=True)),
        node("E_TitleBg", at("top", 0, 56, 720, 150), sliced(ribbon, art_ui.BORDERS[ribbon.key]), children=[
            node("E_Title", inset(110, 30, 110, 40), *title),
        ]),
    ])


# Offers sold through the purchase road


def real_currency_btn(placement, key="商店界面/获取", name="ES_RealCurrencyBtn"):
    """An offer's action button: its caption names the action and no operation writes it."""
    return _widget(name, placement, "E_RealCurrencyButton", "T_UI_Button_Green", [caption("E_RealCurrencyText", key)])


def discount_double_text(placement, name="ES_DiscountDoubleText"):
    """A pack's first-grant amounts: the normal one small on the left, the doubled one large beside it."""
    return node(name, placement, children=[
        node("E_OriginText", at("left", 0, 0, 140, 60), text("", 36, s.INK, "MiddleLeft", best_fit=(20, 36))),
        node("E_DoubleText", at("right", 0, 0, 180, 72), text("", 56, s.dark("gold"), "MiddleRight", best_fit=(28, 56))),
    ])
