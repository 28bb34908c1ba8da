"""The sprites of a studio's progress windows, in the one style of style.py beside the windows' kit
(art_ui.py):

  T_UI_Reset_StageFrame     the frame a producer's portrait stands in on the reset window, one per stage
  T_UI_GetStars_Pack        the batch of stars the get-stars window gives: three stars on a burst
  T_UI_Seat_LockPlate       the plate under a locked seat's unlock panel (9-sliced), a small padlock at its
                            top right corner
  T_UI_Offline_Reward       the offline reward: a sack of coins under the night's moon
"""

import math

import style as s
from art_scene import padlock_shapes, sparkle, star
from art_ui import ui

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE

# The stage badges the reset rows name, and how many stages they cover (the rows reach MAX_RESET + 2).


def stage_frame(edge):
    return [s.rect(4, 8, 92, 88, s.dark("purple"), radius=14), s.rect(4, 4, 92, 88, s.base("purple"), radius=14),
            s.rect(12, 12, 76, 72, CREAM, radius=10),
            s.rect(12, 64, 76, 20, s.light("purple"), radius=8, outline=False, opacity=0.6),
            sparkle(80, 16, 6)]


def star_pack(edge):
    rays = [s.polygon([(50, 50), (50 + 48 * math.cos(math.radians(a - 7)), 50 + 48 * math.sin(math.radians(a - 7))),
                       (50 + 48 * math.cos(math.radians(a + 7)), 50 + 48 * math.sin(math.radians(a + 7)))],
                      s.light("gold"), outline=False, opacity=0.6) for a in range(0, 360, 30)]
    return [*rays, s.circle(50, 50, 30, CREAM, outline=False, opacity=0.9),
            s.polygon(star(30, 58, 15, 7), s.base("gold")), s.polygon(star(70, 58, 15, 7), s.base("gold")),
            s.polygon(star(50, 44, 21, 9.5), s.base("gold")), s.line("M 42 36 L 47 31", WHITE, 3),
            sparkle(84, 22, 6), sparkle(16, 26, 5)]


LOCK_PLATE = (160, 96, 160, 96)


def lock_plate(edge):
    return [s.rect(4, 8, 152, 84, s.dark("grey"), radius=26), s.rect(4, 4, 152, 84, s.base("grey"), radius=26),
            s.line("M 30 16 L 130 16", s.light("grey"), 6), *padlock_shapes(138, 22, 0.3, edge)]


OFFLINE = (480, 320, 150, 100)


def offline_reward(edge):
    coins = [s.ellipse(x, y, 12, 6, s.base("gold")) for x, y in ((30, 88), (46, 91), (104, 90), (120, 87))]
    return [s.rect(3, 3, 144, 94, s.dark("purple"), radius=12),
            s.circle(118, 26, 14, s.light("gold")), s.circle(124, 22, 12, s.dark("purple"), outline=False),
            sparkle(30, 20, 5), sparkle(60, 12, 3.5), sparkle(92, 30, 3),
            s.shape("M 50 84 Q 44 58 62 46 L 58 36 L 92 36 L 88 46 Q 106 58 100 84 Q 75 94 50 84 Z", s.base("brown")),
            s.line("M 58 40 L 92 40", s.dark("brown"), 4),
            s.circle(75, 66, 11, s.base("gold")), s.line("M 75 60 L 75 72", s.dark("gold"), 3),
            *coins]


SPRITES = [ui("T_UI_Reset_StageFrame", "progress/stage_frame", 320, 320, stage_frame),
           ui("T_UI_GetStars_Pack", "progress/star_pack", 320, 320, star_pack),
           ui("T_UI_Seat_LockPlate", "progress/seat_lock_plate", LOCK_PLATE[0], LOCK_PLATE[1], lock_plate,
              *LOCK_PLATE[2:], border=[32, 32, 40, 40]),
           ui("T_UI_Offline_Reward", "progress/offline_reward", *OFFLINE[:2], offline_reward, *OFFLINE[2:])]
