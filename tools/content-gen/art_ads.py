"""The ad-flow windows' sprites, in the kit's style (art_ui.py): the tip that no ad is ready, the countdown
bar before an interstitial, the resting cat of the rest break and its open-ad button.

  T_UI_Ad_NotReadyBubble   a dark toast with the ad screen asleep (zZ) at its left (720 x 200)
  T_UI_Ad_CountdownTrack   the countdown bar's track (720 x 64, 9-sliced)
  T_UI_Ad_CountdownFill    its teal fill (688 x 40, drawn filled from the left)
  T_UI_Rest_Cat            a cat sitting with a steaming cup, eyes shut (400 x 400)
  T_UI_Button_OpenAd       the open-ad button: a white play triangle on a teal screen over a gold plate (240)
"""

import style as s
from art_scene import FURS, head, limb, tube
from art_ui import ui

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE

def sleepy_screen(x, y, k):
    """The ad's teal screen with its eyes shut and a zZ above: no ad to watch now."""
    return [s.line(f"M {x + 10 * k} {y + 40 * k} L {x + 14 * k} {y + 33 * k} M {x + 34 * k} {y + 40 * k} "
                   f"L {x + 30 * k} {y + 33 * k}", INK, 4),
            s.rect(x, y, 44 * k, 34 * k, s.base("teal"), radius=6 * k),
            s.rect(x + 5 * k, y + 5 * k, 34 * k, 24 * k, s.dark("teal"), radius=3 * k, outline=False),
            s.line(f"M {x + 11 * k} {y + 16 * k} Q {x + 15 * k} {y + 12 * k} {x + 19 * k} {y + 16 * k} "
                   f"M {x + 25 * k} {y + 16 * k} Q {x + 29 * k} {y + 12 * k} {x + 33 * k} {y + 16 * k}", WHITE, 3)]


def not_ready_bubble(edge):
    """On 360 x 100 units: the toast, and the sleeping screen with its zZ in the left end."""
    return [s.rect(4, 8, 352, 86, INK, radius=40, opacity=0.92),
            *sleepy_screen(26, 28, 1.1),
            s.line("M 80 22 L 88 22 L 80 31 L 88 31", s.light("teal"), 3),
            s.line("M 92 12 L 98 12 L 92 19 L 98 19", s.light("teal"), 2.5)]


def track(edge):
    return [s.rect(3, 8, 354, 22, s.dark("grey"), radius=11), s.rect(3, 4, 354, 22, INK, radius=11)]


def fill(edge):
    return [s.rect(0, 0, 344, 20, s.base("teal"), radius=10, outline=False),
            s.rect(0, 12, 344, 8, s.dark("teal"), radius=4, outline=False),
            s.line("M 10 5 L 334 5", s.light("teal"), 3)]


def cup(cx, y, edge):
    """A steaming mug whose rim is at `y`."""
    steam = tube(f"M {cx - 4} {y - 3} C {cx - 8} {y - 7} {cx} {y - 10} {cx - 4} {y - 14}", WHITE, 2.5, edge)
    steam += tube(f"M {cx + 4} {y - 3} C {cx} {y - 7} {cx + 8} {y - 10} {cx + 4} {y - 14}", WHITE, 2.5, edge)
    return steam + [s.ring(cx + 10, y + 8, 5, INK, 5), s.ring(cx + 10, y + 8, 5, WHITE, 2.5),
                    s.rect(cx - 9, y, 18, 17, WHITE, radius=4),
                    s.rect(cx - 9, y + 6, 18, 5, s.base("red"), outline=False)]


def rest_cat(edge):
    """An orange cat sitting to rest, eyes shut, a paw round the cup at its side, a zZ rising."""
    fur = FURS["orange"]
    body = tube("M 56 90 C 70 88 70 72 62 66", fur.base, 5, edge)
    body += [s.ellipse(38, 78, 21, 16, fur.base), s.ellipse(38, 83, 10, 8, fur.light, outline=False),
             s.ellipse(26, 94, 8, 4.5, fur.base), s.ellipse(50, 94, 8, 4.5, fur.base)]
    return (body + head(fur, 38, 44, shut=True) + cup(70, 74, edge) + limb(50, 72, 62, 82, fur, edge)
            + [s.line("M 68 20 L 76 20 L 68 28 L 76 28", s.base("teal"), 3),
               s.line("M 80 8 L 86 8 L 80 14 L 86 14", s.base("teal"), 2.5)])


def open_ad(edge):
    return [s.circle(50, 54, 44, s.dark("gold")), s.circle(50, 50, 44, s.base("gold")),
            s.line("M 20 34 A 34 34 0 0 1 44 14", s.light("gold"), 6),
            s.line("M 38 80 L 42 72 M 62 80 L 58 72", INK, 5),
            s.rect(22, 28, 56, 44, s.base("teal"), radius=8),
            s.rect(28, 34, 44, 32, s.dark("teal"), radius=4, outline=False),
            s.polygon([(43, 39), (59, 50), (43, 61)], WHITE)]


BUBBLE = ui("T_UI_Ad_NotReadyBubble", "ad/not_ready_bubble", 720, 200, not_ready_bubble, 360, 100)
TRACK = ui("T_UI_Ad_CountdownTrack", "ad/countdown_track", 720, 64, track, 360, 32, border=[32, 0, 32, 0])
FILL = ui("T_UI_Ad_CountdownFill", "ad/countdown_fill", 688, 40, fill, 344, 20)
REST_CAT = ui("T_UI_Rest_Cat", "ad/rest_cat", 400, 400, rest_cat)
OPEN_AD = ui("T_UI_Button_OpenAd", "button/open_ad", 240, 240, open_ad)

SPRITES = [BUBBLE, TRACK, FILL, REST_CAT, OPEN_AD]
