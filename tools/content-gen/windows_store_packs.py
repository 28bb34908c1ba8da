"""The store's packs sold for real money and the three ad-removal offers: one card per slot, the names the
packs' views look up. Every card is a cream cell with its picture on the left, its amounts in the middle and
its action button on the right; a list pack's card stays inactive until its pack shows it.
"""

import art_store
import style as s
import widgets
import windows_generic
from layout import FILL, at, button, component, image, inset, label, node, rect_transform, sliced, text, window

CARD = (920, 220)
STORE = {sprite.key: sprite for sprite in art_store.SPRITES}
BUTTON = at("right", -30, 0, 250, 110)
# An image node that shows nothing of its own.
CLEAR = image(color=s.rgba(s.WHITE, 0))


def _cell(name, children, active=False, placement=None):
    cell = widgets.sprite("T_UI_Cell")
    return node(name, placement or at("top", 0, 0, *CARD), sliced(cell, widgets.art_ui.BORDERS[cell.key]),
                children=children, active=active)


def _glow(name, placement):
    return node(name, placement, image(widgets.sprite("T_UI_Reward_Glow")))


def _amount(name, placement, size=56, colour=s.INK):
    return node(name, placement, text("", size, colour, "MiddleCenter", best_fit=(24, size)))


def _title(name, key, placement, size=40, colour=s.dark("red")):
    return node(name, placement, *label(key, size, colour, "MiddleLeft", (20, size)))


def _sold_out(name="EG_SoldOut"):
    """The cover of a package sold out for today: the card dimmed, the grey plate across it."""
    return node(name, FILL, children=[
        node("E_TouMingDi", FILL, image(color=s.rgba(s.INK, 0.45), raycast=True)),
        node("E_SoldOutImage", at("center", 0, 0, 400, 120), image(STORE["T_Store_SoldOut"]), children=[
            node("E_SoldOutText", inset(20, 16, 20, 16), *label("商店界面/售罄", 48, s.WHITE, "MiddleCenter", (24, 48))),
        ]),
    ], active=False)


def gem_pack(name, n):
    return _cell(name, [
        _glow("E_BgLightStore", at("left", 20, 0, 200, 200)),
        node("E_Image", at("left", 40, 0, 160, 160), image(STORE[f"T_Store_GemPack{n}"])),
        _amount("E_Reward", at("center", -20, 0, 300, 80)),
        widgets.discount_double_text(at("center", -20, 0, 340, 80)),
        widgets.real_currency_btn(BUTTON),
    ])


def musical_coin_pack(name, n):
    return _cell(name, [
        node("MiddleArea", at("left", 30, 0, 200, 200), children=[
            _glow("E_BgLightStore", FILL),
            # Sized to its picture when the pack refreshes; it stands on the area's bottom.
            node("E_Image", at("bottom", 0, 4, 192, 192), image(STORE[f"T_Store_MusicalCoinPack{n}"])),
            widgets.discount_double_text(at("center", 300, 0, 340, 80)),
        ]),
        _amount("E_Reward", at("center", -20, 0, 300, 80)),
        widgets.real_currency_btn(BUTTON),
    ])


def ad_ticket_pack(name, n):
    return _cell(name, [
        node("MiddleArea", inset(0, 0, 300, 0), children=[
            _glow("E_BgLightStore", at("left", 20, 0, 200, 200)),
            node("E_BigImage", at("left", 40, 0, 160, 160), image(STORE[f"T_Store_AdTicketPack{n}"]), children=[
                node("E_BigImage_1", at("bottomright", -10, 10, 56, 56), image(widgets.sprite("T_UI_Icon_AdTicket"))),
                _amount("E_AdTicketCount", at("bottom", 0, -10, 160, 56), 44, s.dark("green")),
            ]),
            node("E_TitleBg", at("topleft", 240, -30, 360, 70), image(color=s.rgba(s.WHITE, 0)), children=[
                _title("E_TitleText", "商店界面/广告券礼包", FILL),
            ]),
            node("E_RewardDi", at("bottomleft", 240, 30, 260, 64),
                 sliced(widgets.sprite("T_UI_Tooltip"), widgets.art_ui.BORDERS["T_UI_Tooltip"]), children=[
                     _title("E_Today", "商店界面/今日次数", inset(20, 4, 120, 4), 32, s.INK),
                     _amount("E_PurchaseTimes", inset(140, 4, 16, 4), 36),
                 ]),
            node("E_ZheKou", at("topleft", 10, -10, 96, 96), image(STORE["T_Store_Discount"]), children=[
                node("E_DiscountText", inset(8, 30, 8, 30), *label("商店界面/折扣", 28, s.WHITE, "MiddleCenter", (16, 28))),
                node("E_Text_1", at("bottom", 0, 6, 80, 24), text("", 20, s.WHITE, "MiddleCenter")),
            ]),
        ]),
        widgets.real_currency_btn(BUTTON),
        _sold_out(),
    ])


# A gift package's card is taller than the others: its rewards' cells stand in a row under its title and
# description, at a scale that keeps their amounts readable.
GIFT_CARD = (CARD[0], 320)
GIFT_CELL_SCALE = 0.55


def gift_package(name, n):
    cell_width, cell_height = windows_generic.CELL
    row_width = 380
    return node(name, at("top", 0, 0, *GIFT_CARD), children=[
        _cell("Bg", [
            _glow("E_BgLightStore", at("left", 20, 0, 200, 200)),
            node("E_BigImage", at("left", 40, 0, 160, 160), image(STORE[f"T_Store_GiftPackage{n}"])),
            _title("E_Title", f"商店/GiftPackage{n}", at("topleft", 230, -20, 400, 60)),
            node("E_Desc", at("topleft", 230, -80, 400, 44),
                 *label("商店界面/礼物礼包描述", 30, s.dark("grey"), "MiddleLeft", (24, 30))),
            node("EG_RewardGroup", rect_transform((0, 0), (0, 0), pivot=(0, 0), position=(230, 14),
                                                  size=(round(row_width / GIFT_CELL_SCALE), cell_height),
                                                  scale=(GIFT_CELL_SCALE, GIFT_CELL_SCALE, 1)),
                 component("HorizontalLayoutGroup", spacing=round(20 / GIFT_CELL_SCALE), childAlignment="MiddleLeft")),
            node("E_BiaoQian", at("topright", -20, 14, 150, 60), image(STORE["T_Store_Label"]), children=[
                node("E_BiaoQianText", inset(24, 6, 20, 6), *label("商店界面/热卖", 30, s.WHITE, "MiddleCenter", (24, 30))),
            ]),
            widgets.real_currency_btn(BUTTON),
            _sold_out(),
        ], active=True, placement=FILL),
    ], active=False)


def newbie_pack(name):
    return node(name, at("top", 0, 0, *CARD), children=[
        _cell("Bg", [
            _glow("E_Light", at("left", 20, 0, 200, 200)),
            node("E_Picture", at("left", 40, 0, 160, 160), image(STORE["T_Store_NewbiePack"])),
            _title("E_Title", "商店界面/新手礼包", at("topleft", 230, -20, 400, 60)),
            node("E_Desc", at("topleft", 230, -76, 400, 40),
                 *label("商店界面/新手礼包描述", 28, s.dark("grey"), "MiddleLeft", (16, 28))),
            node("Reward", at("bottomleft", 230, 14, 400, 90), children=[
                node("E_Reward_1", at("left", 0, 0, 90, 90), children=[
                    node("E_SpecialTrumpet", FILL, image(widgets.sprite("T_UI_Icon_Music"))),
                ]),
                node("E_Reward_2", at("left", 120, 0, 240, 90), children=[
                    node("E_Gem", at("left", 0, 0, 80, 80), image(widgets.sprite("T_UI_Icon_Gem"))),
                    _amount("E_Text", at("left", 90, 0, 150, 70), 44),
                ]),
            ]),
            widgets.real_currency_btn(BUTTON),
        ], active=True, placement=FILL),
    ], active=False)


def production_line_pack(name, world):
    """A world's conductor upgrade: the conductor cat conducting, its name and what the upgrade gives."""
    return node(name, at("top", 0, 0, *CARD), children=[
        _cell("BG", [
            _glow("E_Light", at("left", 20, 0, 200, 200)),
            # The world's conductor in the skin the upgrade gives it, framed by the glow.
            node("E_Conductor", at("left", 40, 0, 160, 200),
                 component("SkeletonGraphic", skeleton=f"Skel_Conductor_{world}", skin="03")),
            node("E_Badge", at("topleft", 20, -14, 64, 64), image(STORE[f"T_Store_SpecialLine{world}"])),
            _title("E_Name", f"指挥/名称_{world}", at("topleft", 230, -20, 400, 60)),
            node("E_Desc", at("topleft", 230, -80, 400, 110),
                 *label(f"商店/特殊生产线_{world}", 28, s.dark("grey"), "UpperLeft", (16, 28))),
            widgets.real_currency_btn(BUTTON),
        ], active=True, placement=FILL),
    ], active=False)


def _removal_card(name, picture, glow, left, titles):
    """An ad removal: its badge on its glow and its bonus on the left, what it removes written over them, its
    button."""
    return node(name, at("top", 0, 0, *CARD), children=[
        _cell("Bg", [
            node("LeftArea", at("left", 0, 0, 620, 220), children=[
                _glow(glow, at("left", 15, 0, 200, 200)),
                node("E_Picture", at("left", 40, 0, 150, 150), image(STORE[picture])),
            ] + left),
            *titles,
            widgets.real_currency_btn(BUTTON),
        ], active=True, placement=FILL),
    ], active=False)


def _gem_bonus(name, text_name, placement):
    return node(name, placement, CLEAR, children=[
        node("E_GemIcon", at("left", 0, 0, 60, 60), image(widgets.sprite("T_UI_Icon_Gem"))),
        _amount(text_name, at("left", 64, 0, 130, 60), 44, s.dark("blue")),
    ])


def _plus(name, placement):
    return node(name, placement, image(widgets.sprite("T_UI_Button_Plus")))


def _removal_title(name, key):
    return _title(name, key, at("topleft", 230, -20, 400, 60))


def permanently_ad_remove(name="ES_PermanentlyAdRemove"):
    return _removal_card(name, "T_Store_RemoveAllAds", "E_BgLight1", [
        node("ExrtraReward", at("topleft", 230, -90, 390, 100), children=[
            node("E_ExtraReward_1", at("left", 0, 0, 170, 90), CLEAR, children=[
                node("E_Icon", at("left", 0, 0, 60, 60), image(widgets.sprite("T_UI_Icon_Ad"))),
                node("E_Desc", at("left", 64, 0, 110, 60), CLEAR, children=[
                    node("E_Text", FILL, *label("去广告界面/全部", 28, s.INK, "MiddleLeft", (16, 28))),
                ]),
            ]),
            _plus("E_AddIcon", at("left", 176, 0, 40, 40)),
            _gem_bonus("E_ExtraReward_2", "E_GemText", at("left", 220, 0, 200, 90)),
        ]),
    ], [_removal_title("E_PermanentlyRemoveText", "去广告界面/永久去除")])


def remove_interstitial_ad(name="ES_RemoveInterstitialAd"):
    return _removal_card(name, "T_Store_RemoveInterstitialAds", "E_BgLightStore", [
        # Above the line that says it is for good.
        _plus("E_AddIcon", at("topleft", 230, -104, 40, 40)),
        node("ExtraReward", at("topleft", 280, -84, 330, 80), children=[
            node("E_ExtraRewardBg", FILL, sliced(widgets.sprite("T_UI_Tooltip"), widgets.art_ui.BORDERS["T_UI_Tooltip"])),
            node("E_ExtraRewardDesc", inset(16, 6, 16, 6), CLEAR, children=[
                node("E_Text", FILL, *label("去广告界面/插屏说明", 28, s.INK, "MiddleLeft", (16, 28))),
            ]),
        ]),
    ], [_removal_title("E_RemoveAdText", "去广告界面/去插屏"),
        node("E_RemoveAdText_1", at("bottomleft", 230, 14, 360, 36),
             *label("去广告界面/永久", 26, s.dark("grey"), "MiddleLeft", (14, 26)))])


def remove_reward_ad(name="ES_RemoveRewardAd"):
    return _removal_card(name, "T_Store_RemoveRewardAds", "E_BgLightStore", [
        _plus("E_AddIcon", at("topleft", 230, -120, 40, 40)),
        node("ExtraReward", at("topleft", 280, -100, 250, 80), children=[
            node("E_ExtraRewardBg", FILL, sliced(widgets.sprite("T_UI_Tooltip"), widgets.art_ui.BORDERS["T_UI_Tooltip"])),
            node("E_GemIcon", at("left", 10, 0, 60, 60), image(widgets.sprite("T_UI_Icon_Gem"))),
            _amount("E_Text", at("left", 76, 0, 160, 60), 44, s.dark("blue")),
        ]),
    ], [_removal_title("E_RemoveAdText", "去广告界面/去激励")])


def ui_ad_remove():
    """The ad-removal window: the all-ads and interstitial offers one over the other on a pop-up panel."""
    return window("UI_AdRemove", widgets.dimmed_screen(), node("Panel", at("center", 0, 0, 1000, 700), children=[
        widgets.popup_bg("去广告界面/标题"),
        widgets.close_btn(at("topright", 10, 40, 128, 128)),
        _placed(permanently_ad_remove(), at("top", 0, -170, *CARD)),
        _placed(remove_interstitial_ad(), at("top", 0, -420, *CARD)),
    ]))


def _placed(tree, placement):
    """An offer card shown at `placement` (a store slot's card is inactive until its pack shows it)."""
    placed = {key: value for key, value in tree.items() if key != "active"}
    placed["transform"] = placement
    return placed


def no_ad_btn(placement):
    """The main screen's no-ads button: a crossed-out video, hidden until the no-ads offer is unlocked."""
    return node("ES_NoAdBtn", placement, children=[
        node("E_NoAdButton", FILL, image(widgets.sprite("T_UI_Hud_NoAds"), raycast=True), button(), active=False),
    ])


WINDOWS = [ui_ad_remove()]


# The main screen's widgets of this family, by node name.
MAIN_WIDGETS = {"ES_NoAdBtn": no_ad_btn}
