"""The battle pass's own sprites, in the one style of style.py and beside the windows' kit (art_ui.py):

  T_UI_Bp_PremiumPass                   the premium pass: a gold ticket with a crown, notched at its sides
  T_UI_Bp_PackMini, _PackGreat, _PackLuxury
                                        the currency packs by size: a pair of gems; a heap of musical coins; an
                                        open chest brimming with coins and gems
  T_UI_Bp_GiftCoin, T_UI_Bp_GiftPoint   the ad items' gifts: a ribboned box with a musical coin, or with a
                                        pass point, leaning on it
  T_UI_Bp_PointBadge                    the pass-point badge: a pass point on a gold rosette
  T_UI_Bp_Shop                          the battle pass's shop button: a red shopping bag with a gold star
"""

import math

import style as s
from art_scene import gift_box, sparkle, star
from art_ui import gem, ui

INK, WHITE = s.INK, s.WHITE


def coin(cx, cy, r):
    """A musical coin of radius `r`: a purple disc with a white note."""
    k = r / 18
    note = f"M {cx - 3 * k:g} {cy + 8 * k:g} L {cx - 3 * k:g} {cy - 9 * k:g} L {cx + 7 * k:g} {cy - 11 * k:g} " \
           f"L {cx + 7 * k:g} {cy - 6 * k:g}"
    return [s.circle(cx, cy + 0.2 * r, r, s.dark("purple")), s.circle(cx, cy, r, s.base("purple")),
            s.ring(cx, cy, 0.72 * r, s.dark("purple"), max(1.5, 0.14 * r)), s.line(note, WHITE, 0.19 * r),
            s.circle(cx - 6 * k, cy + 8 * k, 3.6 * k, WHITE, outline=False)]


def hexagon_point(cx, cy, r):
    """A pass point of radius `r`: the red hexagon with a white star."""
    corners = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    return [s.polygon([(x, y + 0.12 * r) for x, y in corners], s.dark("red")), s.polygon(corners, s.base("red")),
            s.polygon(star(cx, cy + 0.05 * r, 0.52 * r, 0.21 * r), WHITE)]


def premium_pass(edge):
    ticket = "M 8 26 L 92 26 L 92 42 A 8 8 0 0 0 92 58 L 92 78 L 8 78 L 8 58 A 8 8 0 0 0 8 42 Z"
    return [s.shape(ticket.replace(" 26 ", " 31 ").replace(" 78 ", " 83 "), s.dark("gold"), outline=False),
            s.shape(ticket, s.base("gold")),
            s.rect(18, 34, 64, 36, s.light("gold"), radius=6, outline=False),
            s.polygon([(30, 64), (28, 40), (40, 50), (50, 36), (60, 50), (72, 40), (70, 64)], s.base("red")),
            s.line("M 32 58 L 68 58", s.dark("red"), 3),
            s.circle(50, 48, 3.4, WHITE, outline=False),
            sparkle(84, 18, 8), sparkle(14, 90, 5)]


def pack_mini(edge):
    return gem(36, 58, 0.55) + gem(64, 54, 0.55, "teal") + [sparkle(82, 26, 7)]


def pack_great(edge):
    return coin(28, 68, 17) + coin(72, 68, 17) + coin(50, 70, 18) + coin(40, 48, 17) + coin(62, 46, 17) + \
        coin(51, 28, 16) + [sparkle(86, 24, 7), sparkle(14, 36, 5)]


def pack_luxury(edge):
    return [s.rect(10, 40, 80, 16, s.dark("brown"), radius=4)] + coin(30, 40, 14) + coin(70, 38, 14) + \
        gem(50, 30, 0.42) + gem(36, 24, 0.3, "teal") + coin(58, 22, 11) + [
            s.rect(12, 50, 76, 40, s.base("brown"), radius=5),
            s.rect(12, 50, 76, 8, s.base("gold"), outline=False),
            s.line("M 12 58 L 88 58", INK, 2.5),
            s.rect(42, 54, 16, 18, s.base("gold"), radius=3),
            s.circle(50, 62, 2.6, INK, outline=False),
            s.line("M 26 50 L 26 90 M 74 50 L 74 90", s.dark("brown"), 4),
            sparkle(88, 14, 8), sparkle(10, 22, 6)]


def gift(tag):
    def draw(edge):
        return gift_box(42, 62, 56, 44, "purple" if tag is coin else "pink", "gold") + tag(72, 72, 18) + [
            sparkle(84, 24, 8)]
    return draw


def point_badge(edge):
    petals = [s.circle(50 + 34 * math.cos(math.radians(a)), 50 + 34 * math.sin(math.radians(a)), 14, s.base("gold"))
              for a in range(0, 360, 45)]
    return petals + [s.circle(50, 50, 38, s.base("gold"), outline=False)] + hexagon_point(50, 50, 28)


def shop(edge):
    return [s.line("M 36 34 C 36 14 64 14 64 34", INK, 6),
            s.shape("M 18 34 L 82 34 L 88 90 L 12 90 Z", s.base("red")),
            s.shape("M 24 40 L 76 40 L 80 84 L 20 84 Z", s.dark("red"), outline=False),
            s.polygon(star(50, 62, 20, 8), s.base("gold")),
            s.line("M 22 38 L 48 38", s.light("red"), 4),
            sparkle(84, 20, 8)]


def bp(key, draw, size=160):
    return ui(f"T_UI_Bp_{key}", f"battlepass/{key.lower()}", size, size, draw)


SPRITES = [bp("PremiumPass", premium_pass, 200), bp("PackMini", pack_mini), bp("PackGreat", pack_great),
           bp("PackLuxury", pack_luxury), bp("GiftCoin", gift(coin)), bp("GiftPoint", gift(hexagon_point)),
           bp("PointBadge", point_badge, 128), bp("Shop", shop, 176)]
