"""The research and achievement sprites, in the kit's style (art_ui.py): a round badge per research item
type, each in its own colour with a glyph of what the item improves, the research tip's bulb and the stamp
of a claimed achievement.

  T_Research_<ResearchItemType>  the item's badge (160), one per type the research rows list
  T_UI_Research_TipBulb          the research reminder: a lit bulb (176)
  T_UI_Achievement_Claimed       a claimed achievement: a green seal with its tick (160)
"""

import style as s
from art_scene import sparkle, star
from art_ui import ui

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE


def badge(hue, glyph):
    """The round badge every research icon sits on: a dark rim, the colour, a highlight, then the glyph."""
    return [s.circle(50, 54, 44, s.dark(hue), outline=False), s.circle(50, 50, 44, s.base(hue)),
            s.line("M 20 36 A 34 34 0 0 1 44 15", s.light(hue), 6)
            ] + glyph


def coin(cx, cy, r):
    return [s.circle(cx, cy + 3, r, s.dark("gold"), outline=False), s.circle(cx, cy, r, s.base("gold")),
            s.circle(cx, cy, r * 0.6, s.light("gold"), outline=False)]


def price_tag():
    return [s.shape("M 26 30 L 56 30 L 78 52 L 56 74 L 26 74 Z", CREAM), s.circle(34, 52, 5, s.base("orange"))
            ] + coin(58, 52, 10)


def live_screen():
    return [s.rect(24, 28, 52, 40, CREAM, radius=6), s.polygon([(44, 38), (44, 58), (60, 48)], s.base("red")),
            s.rect(40, 68, 20, 8, s.dark("grey"), radius=2)]


def line_price():
    return [s.rect(20, 62, 60, 12, s.dark("grey"), radius=6)] + coin(38, 48, 11) + coin(62, 44, 11)


def baton():
    return [s.line("M 30 74 L 66 32", INK, 7), s.line("M 30 74 L 66 32", CREAM, 4),
            s.polygon(star(68, 32, 14, 6), s.light("gold"))]


def bolt():
    return [s.polygon([(56, 16), (28, 56), (48, 56), (40, 86), (72, 42), (52, 42)], s.light("gold"))]


def flash():
    return [s.polygon(star(46, 52, 26, 9, 4), WHITE), sparkle(70, 28, 10, s.light("gold"), outline=True)]


def gauge():
    return [s.shape("M 20 66 A 30 30 0 0 1 80 66 Z", CREAM), s.line("M 50 66 L 68 42", s.base("red"), 6),
            s.circle(50, 66, 6, INK, outline=False), s.line("M 28 56 L 32 58 M 50 38 L 50 42 M 72 56 L 68 58", INK, 4)]


def ticket():
    return [s.shape("M 20 34 L 80 34 L 80 44 A 8 8 0 0 0 80 60 L 80 70 L 20 70 L 20 60 A 8 8 0 0 0 20 44 Z", CREAM),
            s.line("M 40 36 L 40 68", s.base("orange"), 3, dash="4 4"), s.polygon(star(60, 52, 10, 4), s.base("orange"))]


def headphones():
    return [s.line("M 26 58 A 24 24 0 0 1 74 58", INK, 9), s.line("M 26 58 A 24 24 0 0 1 74 58", CREAM, 5),
            s.rect(18, 52, 16, 26, s.base("pink"), radius=6), s.rect(66, 52, 16, 26, s.base("pink"), radius=6)]


def audience():
    return [s.circle(36, 44, 10, CREAM), s.shape("M 20 76 C 20 58 52 58 52 76 Z", CREAM),
            s.polygon([(58, 66), (72, 66), (72, 74), (86, 58), (72, 42), (72, 50), (58, 50)], s.light("gold"))]


# Each type the research rows list: its badge colour and glyph.
ICONS = {
    "ThePriceOfAllTheItems": ("orange", price_tag()),
    "UnlockLive": ("purple", live_screen()),
    "ProductionLinePrice": ("teal", line_price()),
    "SpecialConductor": ("blue", baton()),
    "TheProductionSpeedOfAllItems": ("red", bolt()),
    "TheProbabilityOfAnItemFlashing": ("pink", flash()),
    "ProductionLineSpeed": ("green", gauge()),
    "AddTicketValue": ("gold", ticket()),
    "AudiencesListensMoreTimes": ("purple", headphones()),
    "AddAudiencesSpeed": ("teal", audience()),
}


def tip_bulb(edge):
    return [s.circle(50, 42, 28, s.light("gold")), s.circle(42, 34, 8, WHITE, outline=False, opacity=0.8),
            s.rect(38, 66, 24, 10, s.base("grey"), radius=3), s.rect(40, 76, 20, 8, s.dark("grey"), radius=3),
            s.line("M 44 54 L 50 44 L 56 54", s.dark("gold"), 4),
            s.line("M 14 18 L 22 24 M 86 18 L 78 24 M 50 4 L 50 10", s.base("gold"), 5)]


def claimed(edge):
    return [s.circle(50, 54, 40, s.dark("green"), outline=False), s.circle(50, 50, 40, s.base("green")),
            s.circle(50, 50, 30, s.light("green"), outline=False), s.line("M 34 50 L 46 62 L 68 38", WHITE, 9)]


SPRITES = ([ui(f"T_Research_{kind}", f"research/{kind}", 160, 160, badge(*look)) for kind, look in ICONS.items()]
           + [ui("T_UI_Research_TipBulb", "research/tip_bulb", 176, 176, tip_bulb),
              ui("T_UI_Achievement_Claimed", "research/claimed", 160, 160, claimed)])
