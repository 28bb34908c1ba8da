"""The collection book's and the new gift window's sprites, in the kit's style (art_ui.py):

  T_UI_Collection_StarYellow   a gift's yellow star on its card (64)
  T_UI_Collection_StarRed      a gift's red star, for the rarer gifts (64)
  T_UI_Collection_LockPlate    the plate of a locked card's note: a dark strip with a padlock at its left (sliced)
  T_UI_Collection_LevelUpArrow a green arrow pointing up, over a bonus cell that raises its gift's level (96)
  T_UI_Collection_NewGiftBanner the new gift window's banner: a gift box bursting with sparkles (480 x 160)

The collection button's book is the kit's T_UI_Hud_Collection.
"""

import style as s
from art_scene import padlock_shapes, sparkle, star
from art_ui import ui

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE


def card_star(hue):
    def draw(edge):
        return [s.polygon(star(50, 55, 46, 20), s.dark(hue), outline=False),
                s.polygon(star(50, 50, 46, 20), s.base(hue)),
                s.polygon(star(44, 46, 16, 7), s.light(hue), outline=False)]
    return draw


def lock_plate(edge):
    """On 200 x 100 units: the strip, and the padlock in its left end (kept out of the slice)."""
    return [s.rect(3, 8, 194, 86, INK, radius=24, outline=False, opacity=0.72)] + padlock_shapes(40, 54, 0.75, edge)


def level_up_arrow(edge):
    points = [(50, 6), (90, 50), (66, 50), (66, 92), (34, 92), (34, 50), (10, 50)]
    return [s.polygon([(x, y + 5) for x, y in points], s.dark("green"), outline=False),
            s.polygon(points, s.base("green")),
            s.line("M 40 86 L 40 46 L 24 46", s.light("green"), 5)]


def new_gift_banner(edge):
    """On 300 x 100 units: a gold gift box in the middle, its lid lifted, rays and sparkles around it."""
    rays = [s.polygon([(150, 56), (150 + dx, 4), (150 + dx + 26, 4)], s.light("gold"), outline=False, opacity=0.6)
            for dx in (-130, -80, -30, 20, 70, 110)]
    box = [s.rect(118, 50, 64, 44, s.dark("red"), radius=6), s.rect(118, 46, 64, 44, s.base("red"), radius=6),
           s.rect(144, 46, 12, 44, s.base("gold"), outline=False),
           s.rect(110, 28, 80, 16, s.light("red"), radius=5),
           s.rect(144, 28, 12, 16, s.light("gold"), outline=False),
           s.shape("M 150 28 C 140 8 120 10 126 22 C 130 28 142 28 150 28 C 158 28 170 28 174 22 C 180 10 160 8 150 28 Z",
                   s.base("gold"))]
    glints = [sparkle(x, y, r) for x, y, r in ((70, 30, 10), (232, 26, 12), (90, 74, 7), (214, 72, 8), (40, 56, 6),
                                                (262, 56, 6))]
    stars = [s.polygon(star(x, y, 9, 4), s.base("gold")) for x, y in ((54, 20), (246, 84), (26, 84), (276, 18))]
    return rays + box + glints + stars


SPRITES = [
    ui("T_UI_Collection_StarYellow", "collection/star_yellow", 64, 64, card_star("gold")),
    ui("T_UI_Collection_StarRed", "collection/star_red", 64, 64, card_star("red")),
    ui("T_UI_Collection_LockPlate", "collection/lock_plate", 240, 120, lock_plate, view_width=200,
       border=[96, 40, 40, 40]),
    ui("T_UI_Collection_LevelUpArrow", "collection/level_up_arrow", 96, 96, level_up_arrow),
    ui("T_UI_Collection_NewGiftBanner", "collection/new_gift_banner", 480, 160, new_gift_banner, view_width=300),
]
