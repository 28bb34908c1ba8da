"""The pay-out windows and the main screen's two bank buttons.

The bank windows ("UI_PiggyBank", "UI_DiamondPig"): a dimmed screen and a panel under its ribbon, the bank's
pig and its description, the saved amount, the bar of saved steps with its full mark (and, for the gems, the
steps as a count), the take-out button with its gray twin in the same place and, for the piggy bank, the ad
take-out beside it; a close cross. The side-bar information window ("UI_SideBarInformation") and the scene
reward window ("UI_RewardInEnvironment"): the offer's picture, title and description (written by the code
from the offer's row), the plain amount, the claim buttons sharing one place and the decline under them; no
close control. The bank buttons of "UI_Main": the pig with its fill bar, red dot, full mark and the
finger's anchor (inactive until the bank shows). The templates of the side-bar information entries, one per
type, and the button on each scene reward's world-space canvas.
"""

import art_payout
import art_ui
import style as s
import screen
import widgets
from layout import FILL, at, button, filled, image, inset, label, node, rect_transform, sliced, text, window

PANEL = (880, 1160)
PICTURE = 340
PAYOUT = {sprite.key: sprite for sprite in art_payout.SPRITES}
INFORMATION_TYPES = list(art_payout.INFORMATION)
ENTRY_SIZE = 150


def _bar(name, placement, fill=0.0):
    track, fill_sprite = widgets.sprite("T_UI_Bar_Frame"), widgets.sprite("T_UI_Bar_FillGold")
    return node(name, placement, children=[
        node("E_ProgressBg", FILL, sliced(track, art_ui.BORDERS[track.key])),
        node("E_Progress", inset(8, 6, 8, 6), filled(fill_sprite, amount=fill)),
    ])


def _full_mark(name, placement, size=36):
    """The "full" tag over a bar's end."""
    tag = widgets.sprite("T_UI_Tooltip")
    return node(name, placement, sliced(tag, art_ui.BORDERS[tag.key]), children=[
        node("Text", FILL, *label("通用/已满", size, s.dark("red"), "MiddleCenter", (16, size))),
    ], active=False)


def _amount(name, value_name, placement):
    return node(name, placement, children=[
        node(value_name, FILL, text("", 64, s.dark("gold"), "MiddleCenter", best_fit=(30, 64)))])


def _middle(picture=None, desc_key=None):
    """The picture and the description; without a key the code writes the description."""
    desc = label(desc_key, 42, s.INK, "MiddleCenter", (24, 42)) if desc_key else \
        [text("", 42, s.INK, "MiddleCenter", best_fit=(24, 42))]
    return node("MiddleArea", at("top", 0, -170, 760, 520), children=[
        node("E_BigImage", at("top", 0, 0, PICTURE, PICTURE), image(picture)),
        node("E_Desc", at("top", 0, -PICTURE - 20, 720, 130), *desc),
    ])


def _written_title_bg():
    """The ribbon of a window whose code writes its title."""
    bg = widgets.popup_bg("通用/领取")
    ribbon = bg["children"][1]
    ribbon["children"][0]["components"] = [text("", 60, s.WHITE, "MiddleCenter", best_fit=(32, 60))]
    return bg


BANK_PANEL = (PANEL[0], PANEL[1] + 170)


def _bank(key, title_key, desc_key, picture, gems):
    """A bank's window; the piggy bank's ad take-out stands over its plain one, both in the middle, so that
    either shows centred when the other hides."""
    claim_y = 70
    children = [
        widgets.popup_bg(title_key),
        _middle(picture, desc_key),
        _amount("ES_GemText" if gems else "ES_MoneyText", "E_GemValueText" if gems else "E_MoneyValueText",
                at("top", 0, -720, 640, 90)),
        _bar("ES_ProgressBar", at("top", 0, -830, 640, 56)),
        _full_mark("E_Progress_Max", at("top", 300, -790, 130, 64)),
        widgets.close_btn(at("topright", -10, -10, 110, 110)),
        widgets.get_btn(at("bottom", 0, claim_y, 360, 140)),
        widgets.gray_get_btn(at("bottom", 0, claim_y, 360, 140)),
    ]
    if gems:
        children.append(node("E_Count", at("top", 0, -900, 400, 60),
                             text("", 44, s.INK, "MiddleCenter", best_fit=(24, 44))))
    else:
        children.append(widgets.ad_currency_value_btn(at("bottom", 0, claim_y + 170, 440, 140), "金猪界面/广告免费"))
    panel = PANEL if gems else BANK_PANEL
    return window(key, widgets.dimmed_screen(), node("Panel", at("center", 0, 0, *panel), children=children))


def _offer(key, amount_name, amount_at, ad_name, ad_key, extra):
    claim = at("bottom", 0, 190, 480, 140)
    return window(key, widgets.dimmed_screen(), node("Panel", at("center", 0, 0, *PANEL), children=[
        _written_title_bg(),
        _middle(),
        *amount_at(_amount(amount_name, "E_MoneyValueText", at("top", 0, -690, 640, 90))),
        widgets.ad_currency_value_btn(claim, ad_key, name=ad_name),
        *extra(claim),
        widgets.no_thanks_btn(at("bottom", 0, 60, 360, 100)),
    ]))


def _information():
    def amount_in_middle(amount):
        return [amount]

    def extra(claim):
        return [widgets.money_btn(claim, "通用/领取", name="ES_MoneyBtnInformation")]
    window_tree = _offer("UI_SideBarInformation", "ES_MoneyTextInformation", amount_in_middle,
                         "ES_AdCurrencyValueBtnInformation", "讯息界面/免费广告按钮", extra)
    # The base amount stands in the middle area, under the description.
    panel = window_tree["children"][1]
    middle = next(child for child in panel["children"] if child["name"] == "MiddleArea")
    amount = next(child for child in panel["children"] if child["name"] == "ES_MoneyTextInformation")
    panel["children"].remove(amount)
    amount["transform"] = at("top", 0, -PICTURE - 160, 640, 90)
    middle["children"].append(amount)
    return window_tree


def _reward_in_environment():
    def extra(claim):
        return [widgets.get_btn(claim)]
    return _offer("UI_RewardInEnvironment", "ES_MoneyText", lambda amount: [amount], "ES_AdCurrencyValueBtn",
                  "环境奖励界面/广告按钮", extra)


WINDOWS = [_bank("UI_PiggyBank", "金猪界面/标题", "金猪/描述", PAYOUT["T_PiggyBank_Main"], gems=False),
           _bank("UI_DiamondPig", "钻石猪界面/标题", "钻石猪界面/描述", PAYOUT["T_DiamondBank_Main"], gems=True),
           _information(), _reward_in_environment()]


# The main screen's bank buttons, in their places of "UI_Main" (hidden until the bank shows).

def _bank_btn(name, button_name, hud, guide):
    def place(placement):
        children = [
            _bar("ES_ProgressBar", at("bottom", 0, -6, 120, 28)),
            node("E_RedDot", at("topright", 4, 4, 40, 40), image(widgets.sprite("T_UI_Badge_RedDot")), active=False),
            _full_mark("E_Progress_Max", at("bottom", 0, -44, 96, 40), size=26),
        ]
        if guide:
            children.append(widgets.guide_anchor("EG_Guide", screen.HUD_BUTTON, screen.HUD_BUTTON))
        return node(name, placement, children=[
            node(button_name, FILL, image(widgets.sprite(f"T_UI_Hud_{hud}"), raycast=True), button(),
                 children=children),
        ], active=False)
    return place


MAIN_WIDGETS = {"ES_PiggyBankBtn": _bank_btn("ES_PiggyBankBtn", "E_PiggybanButton", "PiggyBank", guide=True),
                "ES_DiamondPigBtn": _bank_btn("ES_DiamondPigBtn", "E_DiamondPigButton", "DiamondBank", guide=False)}


# The side-bar information entries, by row type: the type's badge, which is the entry's button.

def information_entry(kind):
    return node(f"Prefab_SideBarInformation_{kind}", rect_transform(size=(ENTRY_SIZE, ENTRY_SIZE)), children=[
        node("E_Button", FILL, image(PAYOUT[f"T_UI_SideBarInformation_{kind}"], raycast=True), button()),
    ])


TEMPLATES = [information_entry(kind) for kind in INFORMATION_TYPES]


def reward_in_environment_button(size, kind):
    """What the scene reward's button holds on its world-space canvas: the pickup itself takes the tap, with
    the icon of what it pays over it, and the finger's anchor."""
    icon = size // 3
    return [node("E_Button", FILL, image(color=s.rgba(s.WHITE, 0), raycast=True), button(), children=[
                node("E_Icon", at("top", 0, 0, icon, icon), image(widgets.sprite(f"T_UI_Icon_{kind}")))]),
            widgets.guide_anchor("EG_Guide", size, size)]
