"""The upgrade window's own sprites, for the producers' level-up bars and the conductor card, in the one
style of style.py beside the windows' kit (art_ui.py):

  T_UI_Upgrade_GemMark        the star's gem reward at the end of the level bar: a gem on a gold coin
  T_UI_Upgrade_StarSlot       an empty star slot (a sunken socket); the earned star sits over it
  T_UI_Upgrade_MaxBadge       the fully levelled marker: a purple ribbon with a crown
  T_UI_Upgrade_CatAdBubble    the cat-for-an-ad offer: a speech bubble with a cat's head and a plus
  T_UI_Upgrade_SeniorBg       the conductor card's backdrop while the senior conductor plays (9-sliced)
  T_UI_Upgrade_AvatarFrame    the round frame behind a producer's avatar
  T_Reset_01 ... T_Reset_05   the medal of each reset stage: bronze, silver, gold, teal and purple, with one
                              pip more per stage
"""

import style as s
from art_scene import sparkle, star
from art_ui import gem, ui

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE

RESET_STAGES = ["brown", "grey", "gold", "teal", "purple"]


def gem_mark(edge):
    return [s.circle(50, 54, 42, s.dark("gold")), s.circle(50, 50, 42, s.base("gold")),
            s.circle(50, 50, 32, s.light("gold"), outline=False), *gem(50, 52, 0.62), sparkle(78, 22, 8)]


def star_slot(edge):
    return [s.circle(50, 50, 44, s.rgba(INK, 0.18), outline=False),
            s.polygon(star(50, 52, 36, 16), s.light("grey"), opacity=0.8)]


def max_badge(edge):
    crown = [(26, 44), (34, 22), (44, 36), (50, 16), (56, 36), (66, 22), (74, 44)]
    return [s.shape("M 10 40 L 90 40 L 82 62 L 90 84 L 10 84 L 18 62 Z", s.base("purple")),
            s.polygon(crown, s.base("gold")), s.rect(26, 44, 48, 8, s.dark("gold")),
            s.line("M 24 70 L 76 70", s.light("purple"), 6)]


def cat_ad_bubble(edge):
    head = "M 30 58 L 28 30 L 42 40 Q 50 37 58 40 L 72 30 L 70 58 Q 70 72 50 72 Q 30 72 30 58 Z"
    return [s.shape("M 14 12 L 86 12 Q 96 12 96 22 L 96 70 Q 96 80 86 80 L 40 80 L 24 94 L 28 80 L 14 80"
                    " Q 4 80 4 70 L 4 22 Q 4 12 14 12 Z", CREAM),
            s.shape(head, s.base("orange")), s.circle(43, 54, 3.5, INK, outline=False),
            s.circle(57, 54, 3.5, INK, outline=False),
            s.circle(84, 24, 12, s.base("green")), s.line("M 78 24 L 90 24", WHITE, 4),
            s.line("M 84 18 L 84 30", WHITE, 4)]


def senior_bg(edge):
    stripes = [s.line(f"M {x} 8 L {x - 30} 152", s.light("gold"), 10) for x in range(40, 200, 40)]
    return [s.rect(4, 10, 152, 146, s.dark("gold"), radius=34), s.rect(4, 4, 152, 146, s.base("gold"), radius=34),
            s.group([*stripes], opacity=0.35), s.rect(14, 14, 132, 126, "none", radius=26)]


def avatar_frame(edge):
    return [s.circle(50, 52, 46, s.dark("teal")), s.circle(50, 50, 46, s.light("teal")),
            s.circle(50, 50, 38, CREAM, outline=False)]


def reset_medal(hue, pips):
    def draw(edge):
        dots = [s.circle(50 + 12 * (i - (pips - 1) / 2), 80, 5, WHITE) for i in range(pips)]
        return [s.polygon([(30, 4), (44, 4), (50, 30), (36, 30)], s.base("red")),
                s.polygon([(56, 4), (70, 4), (64, 30), (50, 30)], s.base("blue")),
                s.circle(50, 56, 36, s.dark(hue)), s.circle(50, 54, 36, s.base(hue)),
                s.circle(50, 54, 26, s.light(hue), outline=False), s.polygon(star(50, 52, 18, 8), WHITE), *dots]
    return draw


SPRITES = [ui("T_UI_Upgrade_GemMark", "upgrade/gem_mark", 128, 128, gem_mark),
           ui("T_UI_Upgrade_StarSlot", "upgrade/star_slot", 128, 128, star_slot),
           ui("T_UI_Upgrade_MaxBadge", "upgrade/max_badge", 160, 160, max_badge),
           ui("T_UI_Upgrade_CatAdBubble", "upgrade/cat_ad_bubble", 200, 200, cat_ad_bubble),
           ui("T_UI_Upgrade_SeniorBg", "upgrade/senior_bg", 160, 160, senior_bg, 160, 160, border=[56, 56, 56, 56]),
           ui("T_UI_Upgrade_AvatarFrame", "upgrade/avatar_frame", 200, 200, avatar_frame),
           *[ui(f"T_Reset_{i:02d}", f"upgrade/reset_{i:02d}", 128, 128, reset_medal(hue, i))
             for i, hue in enumerate(RESET_STAGES, start=1)]]
