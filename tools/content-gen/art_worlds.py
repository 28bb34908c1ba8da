"""The main screen's sprites for moving between worlds, starting and resetting them, and the pop-ups that
greet a new character, in the one style of style.py beside the windows' kit (art_ui.py):

  T_UI_Main_ArrowPrev, _ArrowNext       round gold buttons with an arrow: back to the previous world, on to the
                                        next unlocked one
  T_UI_Main_ArrowNewWorld               the offer of the next world: a purple arrow badge with a padlock
  T_UI_World_StartButton                the green button that starts a world, a padlock at its left end
  T_UI_World_ResetPlate                 the reset offer's plate (9-sliced)
  T_UI_World_ResetIcon                  the reset offer's emblem: two arrows round a star
  T_UI_WorldUnlock_1, _2, _3            the picture of each world on the unlock window, in UnlockUIIndex
                                        order: the garage, the concert hall, the world tour
  T_UI_Popup_Spotlight                  the spotlight a new character stands in on its pop-up
"""

import math

import style as s
from art_scene import padlock_shapes, sparkle, star, tube
from art_ui import ui

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE


def arrow_button(hue, pointing, badge=None):
    def draw(edge):
        sign = 1 if pointing == "right" else -1
        points = [(50 - 20 * sign, 40), (50, 40), (50, 26), (50 + 24 * sign, 50), (50, 74), (50, 60),
                  (50 - 20 * sign, 60)]
        parts = [s.circle(50, 54, 42, s.dark(hue)), s.circle(50, 50, 42, s.base(hue)),
                 s.line("M 22 38 A 30 30 0 0 1 44 18", s.light(hue), 6),
                 s.polygon(points, WHITE)]
        return parts + (badge(edge) if badge else [])
    return draw


def lock_badge(edge):
    return [s.circle(78, 78, 20, s.base("purple")), *padlock_shapes(78, 78, 0.45, edge * 0.6)]


START = (400, 150, 266, 100)


def start_button(edge):
    return [s.rect(4, 12, 258, 84, s.dark("green"), radius=26), s.rect(4, 4, 258, 80, s.base("green"), radius=26),
            s.line("M 84 20 L 236 20", s.light("green"), 9),
            s.circle(48, 46, 32, s.dark("green"), outline=False), *padlock_shapes(48, 46, 0.95, edge)]


def reset_plate(edge):
    return [s.rect(4, 10, 152, 146, s.dark("purple"), radius=34), s.rect(4, 4, 152, 146, s.base("purple"), radius=34),
            s.rect(14, 14, 132, 126, s.light("purple"), radius=26, outline=False, opacity=0.35),
            s.line("M 34 22 L 126 22", s.light("purple"), 7)]


def reset_icon(edge):
    return [*tube("M 22 54 A 28 28 0 0 1 74 36", s.base("gold"), 10, edge),
            s.polygon([(80, 20), (84, 46), (60, 40)], s.base("gold")),
            *tube("M 78 46 A 28 28 0 0 1 26 64", s.base("gold"), 10, edge),
            s.polygon([(20, 80), (16, 54), (40, 60)], s.base("gold")),
            s.polygon(star(50, 50, 15, 7), WHITE)]


# ---- the world pictures: a postcard of each world's stage ------------------------------------------------

CARD = (480, 320)
CARD_VIEW = (150, 100)


def card(sky, ground, scene):
    def draw(edge):
        return [s.rect(3, 3, 144, 94, sky, radius=10),
                s.shape("M 3 70 L 147 70 L 147 87 Q 147 97 137 97 L 13 97 Q 3 97 3 87 Z", ground),
                *scene(edge),
                s.rect(3, 3, 144, 94, "none", radius=10)]
    return draw


def garage(edge):
    slats = [s.line(f"M 48 {y} L 102 {y}", s.dark("grey"), 2.5) for y in range(36, 70, 8)]
    return [s.polygon([(36, 70), (36, 30), (75, 14), (114, 30), (114, 70)], s.base("brown")),
            s.rect(46, 32, 58, 38, s.light("grey")), *slats,
            s.ellipse(28, 78, 9, 12, s.base("orange")), s.rect(26, 50, 4, 22, s.dark("brown")),
            s.circle(124, 72, 9, s.dark("grey")), s.circle(124, 72, 5, s.light("grey"), outline=False),
            sparkle(128, 20, 6), sparkle(20, 22, 4)]


def concert_hall(edge):
    columns = [s.rect(x, 34, 8, 36, CREAM) for x in (30, 52, 90, 112)]
    return [s.polygon([(22, 34), (75, 12), (128, 34)], s.light("gold")),
            s.rect(22, 34, 106, 6, s.base("gold")), *columns,
            s.shape("M 62 70 L 62 44 Q 75 36 88 44 L 88 70 Z", s.base("red")),
            s.line("M 75 44 L 75 70", s.dark("red"), 2),
            s.polygon(star(75, 24, 5, 2.2), WHITE)]


def world_tour(edge):
    meridians = [s.ellipse(75, 46, rx, 26, "none") for rx in (10, 20)]
    return [s.circle(75, 46, 26, s.base("blue")),
            s.shape("M 60 32 Q 68 28 72 34 Q 70 42 62 42 Q 56 38 60 32 Z", s.base("green"), outline=False),
            s.shape("M 80 52 Q 92 50 94 58 Q 88 66 80 62 Z", s.base("green"), outline=False),
            *meridians, s.line("M 49 46 L 101 46", INK, 2),
            *[s.polygon([(x, 6), (x - 10, 70), (x + 10, 70)], s.light("gold"), outline=False, opacity=0.35)
              for x in (20, 130)],
            s.rect(10, 66, 130, 6, s.dark("red"))]


WORLD_CARDS = [("garage", "grey", garage), ("concert_hall", "purple", concert_hall), ("world_tour", "teal", world_tour)]


def spotlight(edge):
    rays = [s.polygon([(50, 50), (50 + 48 * math.cos(math.radians(a - 8)), 50 + 48 * math.sin(math.radians(a - 8))),
                       (50 + 48 * math.cos(math.radians(a + 8)), 50 + 48 * math.sin(math.radians(a + 8)))],
                      s.light("gold"), outline=False, opacity=0.55) for a in range(0, 360, 30)]
    return [*rays, s.circle(50, 50, 34, s.light("gold"), outline=False, opacity=0.8),
            s.circle(50, 50, 26, CREAM, outline=False)]


SPRITES = [ui("T_UI_Main_ArrowPrev", "main/arrow_prev", 160, 160, arrow_button("gold", "left")),
           ui("T_UI_Main_ArrowNext", "main/arrow_next", 160, 160, arrow_button("gold", "right")),
           ui("T_UI_Main_ArrowNewWorld", "main/arrow_new_world", 160, 160, arrow_button("purple", "right", lock_badge)),
           ui("T_UI_World_StartButton", "world/start_button", START[0], START[1], start_button, *START[2:]),
           ui("T_UI_World_ResetPlate", "world/reset_plate", 160, 160, reset_plate, 160, 160, border=[48, 48, 48, 48]),
           ui("T_UI_World_ResetIcon", "world/reset_icon", 160, 160, reset_icon),
           *[ui(f"T_UI_WorldUnlock_{i}", f"world/unlock_{name}", *CARD,
                card(s.light(hue), s.base(hue), scene), *CARD_VIEW)
             for i, (name, hue, scene) in enumerate(WORLD_CARDS, start=1)],
           ui("T_UI_Popup_Spotlight", "panel/spotlight", 320, 320, spotlight)]
