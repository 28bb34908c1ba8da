"""The research and achievement windows' layouts, with the cells of their recycling lists, and the main
window's research, research tip and achievement widgets. Node names are the ones the views look up.
"""

import art_research
import style as s
import screen
import widgets
from layout import (FILL, at, button, component, filled, image, inset, label, node, rect_mask, rect_transform, sliced,
                    text, vertical_group, window)

RESEARCH = {sprite.key: sprite for sprite in art_research.SPRITES}
CLEAR = image(color=s.rgba(s.WHITE, 0))

PANEL = (960, 1560)
ROW = (860, 220)
ROW_SPACING = 20
BUTTON = (300, 120)


def _red_dot(name, children=()):
    return node(name, at("topright", 6, 6, 56, 56), image(widgets.sprite("T_UI_Badge_RedDot")), active=False,
                children=list(children))


# ---- the main window's widgets ---------------------------------------------------------------------------

def research_btn(placement):
    """The flask on the shelf, with its red dot counting what money buys now; hidden until research opens."""
    count = node("E_ResearchRedDotText", FILL, text("", 34, s.WHITE, "MiddleCenter", best_fit=(18, 34)))
    return node("ES_ResearchBtn", placement, active=False, children=[
        node("E_ResearchButton", FILL, widgets.face("T_UI_Hud_Research"), button(), children=[
            node("E_Icon", FILL, CLEAR),
            _red_dot("E_ResearchRedDotImage", [count]),
            widgets.guide_anchor("E_Guide", screen.SHELF_BUTTON, screen.SHELF_BUTTON, CLEAR),
        ]),
    ])


def research_tip_btn(placement):
    """The reminder in the left column: a lit bulb."""
    return node("ES_ResearchTipBtn", placement, active=False, children=[
        node("E_ResearchTipBtn", FILL, widgets.face("T_UI_Hud_Plate"), button(), children=[
            node("E_Icon", inset(16), image(RESEARCH["T_UI_Research_TipBulb"])),
        ]),
    ])


def achievement_btn(placement):
    """The trophy on the shelf, with its red dot while a reached achievement waits; hidden until they open."""
    return node("ES_AchievementBtn", placement, active=False, children=[
        node("E_AchievementButton", FILL, widgets.face("T_UI_Hud_Achievement"), button(), children=[
            _red_dot("E_RedDot"),
            widgets.guide_anchor("EG_Guide", screen.SHELF_BUTTON, screen.SHELF_BUTTON),
        ]),
    ])


# ---- the lists -------------------------------------------------------------------------------------------

def _list(cell, height):
    """A recycling list: its view (which takes the touches and clips the rows), the moving content whose
    vertical group fits its height to the rows, and the row template, kept inactive."""
    return node("E_LoopVerticalScrollView", at("top", 0, -190, ROW[0] + 20, height),
                component("LoopVerticalScrollView", template="Template", view="Viewport", content="Viewport/Content",
                          movementType="Clamped"),
                children=[
                    node("Viewport", FILL, image(color=s.rgba(s.WHITE, 0), raycast=True), rect_mask(), children=[
                        node("Content", rect_transform((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 0)),
                             vertical_group(spacing=ROW_SPACING, alignment="UpperCenter", fit_height=True)),
                    ]),
                    cell,
                ])


def research_row(name):
    """A research row: the item's badge, its name over its description, and its price buttons at the right
    (only one shows at a time; the ad button never does)."""
    place = at("right", -30, 0, *BUTTON)
    return node(name, at("top", 0, 0, *ROW), active=name == "Item_ResearchInfo", children=[
        node("Panel", FILL, widgets.face("T_UI_Cell", raycast=False), children=[
            node("E_ResearchIcon", at("left", 30, 0, 170, 170), image()),
            node("MiddleArea", inset(220, 20, 350, 20), children=[
                node("E_ResearchName", inset(0, 110, 0, 0), text("", 46, s.INK, "MiddleLeft", best_fit=(26, 46))),
                node("E_ResearchDesc", inset(0, 0, 0, 100), text("", 32, s.dark("grey"), "UpperLeft", best_fit=(20, 32))),
            ]),
            widgets.money_btn(place), widgets.money_gray_btn(place),
            widgets.gem_btn(place), widgets.gem_gray_btn(place),
            widgets.ad_btn(place),
        ]),
    ])


def achievement_row():
    """An achievement row: its title and description, the bar toward its target with the target beside it,
    and at the right the claim, its gray twin or the claimed seal."""
    place = at("right", -30, 0, *BUTTON)
    track, fill = widgets.sprite("T_UI_Bar_Frame"), widgets.sprite("T_UI_Bar_FillGold")
    return node("Template", at("top", 0, 0, *ROW), active=False, children=[
        node("Bg", FILL, widgets.face("T_UI_Cell", raycast=False), children=[
            node("Trophy", at("left", 30, 0, 150, 150), image(widgets.sprite("T_UI_Hud_Achievement"))),
            node("E_RewardText", at("topleft", 200, -24, 330, 64), text("", 44, s.INK, "MiddleLeft", best_fit=(24, 44))),
            node("E_DescText", at("topleft", 200, -86, 330, 52),
                 text("", 28, s.dark("grey"), "MiddleLeft", best_fit=(16, 28))),
            node("ES_ProgressBar", at("bottomleft", 200, 26, 220, 48), children=[
                node("E_ProgressBg", FILL, sliced(track, widgets.art_ui.BORDERS[track.key])),
                node("E_Progress", inset(10, 8, 10, 8), filled(fill)),
            ]),
            node("E_NeedValue", at("bottomleft", 430, 26, 100, 48),
                 text("", 32, s.INK, "MiddleLeft", best_fit=(18, 32))),
            node("E_Prize", at("right", -90, 0, 150, 150), image(RESEARCH["T_UI_Achievement_Claimed"]), active=False),
            widgets.get_btn(place), widgets.gray_get_btn(place),
        ]),
    ])


# ---- the windows -------------------------------------------------------------------------------------------

def _window(key, title_key, *children):
    return window(key, widgets.dimmed_screen(), node("Panel", at("center", 0, 0, *PANEL), children=[
        widgets.popup_bg(title_key), *children,
        widgets.close_btn(at("topright", 30, 30, 128, 128)),
    ]))


def _rows_height(rows):
    return rows * ROW[1] + (rows - 1) * ROW_SPACING


def ui_research():
    """The research: four rows at most, then the gem option row for the cheapest item under them."""
    option = node("ES_ResearchItemAdditionOption", at("bottom", 0, 50, ROW[0] + 20, ROW[1] + 90), active=False,
                  children=[node("bg", FILL, image(color=s.rgba(s.base("blue"), 0.18)), children=[
                      node("Caption", at("top", 0, -8, 800, 70),
                           *label("研究界面/宝石购买", 36, s.dark("blue"), "MiddleCenter", (20, 36))),
                      {**research_row("Item_ResearchInfo"), "transform": at("bottom", 0, 10, *ROW)},
                  ])])
    # Where the first row stands, under the rows: seen once every item of the page is bought.
    done = node("AllDone", at("top", 0, -190, *ROW), *label("研究界面/全部完成", 44, s.dark("grey"), "MiddleCenter",
                                                            (28, 44)))
    return _window("UI_Research", "研究界面/标题", done, _list(research_row("Template"), _rows_height(4)), option)


def ui_achievement():
    """The achievements: the four lowest targets of the world, claimed ones kept in place."""
    return _window("UI_Achievement", "成就界面/标题", _list(achievement_row(), _rows_height(4)))


WINDOWS = [ui_research(), ui_achievement()]
