"""The in-game store's own sprites, in the one style of style.py and beside the windows' kit (art_ui.py),
whose frame, tabs, action button and awning store button the store uses as they are:

  T_UI_Store_TabPackages                the packages tab: two ribboned gift boxes, one on the other
  T_UI_Store_TabDiamond                 the gems tab: a heap of three gems with a sparkle
  T_UI_Store_TabProps                   the props tab: a red toolbox, a musical coin leaning on it
  T_UI_Store_Selected                   the chosen tab's mark: a gold underline with a star in its middle
"""

import style as s
from art_scene import gift_box, sparkle, star
from art_ui import gem, ui

INK, WHITE = s.INK, s.WHITE


def packages(edge):
    return gift_box(42, 70, 56, 36, "purple", "gold") + gift_box(62, 36, 36, 22, "pink", "gold") + [
        sparkle(86, 60, 7), sparkle(16, 30, 5)]


def diamonds(edge):
    return gem(32, 62, 0.55) + gem(68, 62, 0.55, "teal") + gem(50, 40, 0.62) + [sparkle(84, 22, 8)]


def props(edge):
    return [s.rect(14, 42, 62, 44, s.dark("red"), radius=6), s.rect(14, 38, 62, 44, s.base("red"), radius=6),
            s.line("M 26 38 L 26 28 L 64 28 L 64 38", s.dark("grey"), 6),
            s.line("M 14 56 L 76 56", s.dark("red"), 3), s.rect(38, 50, 14, 12, s.base("gold"), radius=2),
            s.line("M 22 46 L 68 46", s.light("red"), 4),
            s.circle(74, 74, 18, s.dark("purple")), s.circle(74, 72, 18, s.base("purple")),
            s.ring(74, 72, 13, s.dark("purple"), 2.5), s.line("M 71 80 L 71 63 L 81 61 L 81 66", WHITE, 3.4),
            s.circle(68, 80, 3.6, WHITE, outline=False)]


def selected(edge):
    return [s.rect(8, 40, 184, 20, s.dark("gold"), radius=10), s.rect(8, 36, 184, 20, s.base("gold"), radius=10),
            s.line("M 24 42 L 176 42", s.light("gold"), 4), s.circle(100, 46, 22, s.base("gold")),
            s.polygon(star(100, 47, 15, 6), WHITE)]


def tab_icon(name, draw):
    return ui(f"T_UI_Store_Tab{name}", f"store/tab_{name.lower()}", 128, 128, draw)


SPRITES = [tab_icon("Packages", packages), tab_icon("Diamond", diamonds), tab_icon("Props", props),
           ui("T_UI_Store_Selected", "store/selected", 200, 100, selected, 200, 100)]
