"""The pictures of the flying gifts' rewards and of the main screen's timed boosts.

  T_FlyingObject_FreeMoney              a money sack spilling coins: the sum paid at once
  T_FlyingObject_SpeedUp                a rocket: production runs faster
  T_FlyingObject_AutomaticCollectionNote  a magnet pulling a note: rare notes collect themselves
  T_FlyingObject_AutomaticCollection    a magnet over the sale pot: the pot empties itself
  T_UI_FlyingObject_Badge_<kind>        the main screen's countdown badge of a running reward (the three timed ones)
  T_UI_SideBarAd_DoubleIncome, _DoubleSpeed  the side bar's boost buttons: a coin and a fast-forward under "x2"
  T_UI_Icon_AddTime                     the extension's clock with a plus
"""

import art
import art_turntable
import style as s
from art import Sprite

INK = s.INK


def rocket(cx, cy, k):
    """A rocket leaning up and right, its flame behind it, centred on (cx, cy)."""
    def p(x, y):
        return f"{cx + k * x:g} {cy + k * y:g}"
    body = f"M {p(-14, 22)} C {p(-20, 0)} {p(-4, -30)} {p(22, -38)} C {p(20, -12)} {p(4, 18)} {p(-14, 22)} Z"
    return [
        s.shape(f"M {p(-16, 20)} L {p(-38, 40)} L {p(-20, 36)} L {p(-26, 46)} L {p(-6, 30)} Z", s.base("orange")),
        s.shape(f"M {p(-12, 18)} L {p(-26, 32)} L {p(-8, 26)} Z", s.base("gold"), outline=False),
        s.shape(f"M {p(-16, 4)} L {p(-30, 6)} L {p(-22, 20)} Z", s.base("red")),
        s.shape(f"M {p(4, 20)} L {p(2, 34)} L {p(-12, 24)} Z", s.base("red")),
        s.shape(body, s.light("blue")),
        s.circle(cx + k * 8, cy - k * 12, 7 * k, s.base("blue")),
        s.circle(cx + k * 8, cy - k * 12, 3.6 * k, s.light("blue"), outline=False),
    ]


def magnet(cx, cy, k):
    """A red horseshoe magnet, open end down, with its silver tips."""
    def p(x, y):
        return f"{cx + k * x:g} {cy + k * y:g}"
    arc = f"M {p(-18, 16)} L {p(-18, -2)} C {p(-18, -30)} {p(18, -30)} {p(18, -2)} L {p(18, 16)}"
    return [s.line(arc, INK, 20 * k + 4), s.line(arc, s.base("red"), 20 * k),
            s.line(f"M {p(-18, 8)} L {p(-18, 16)} M {p(18, 8)} L {p(18, 16)}", s.light("grey"), 20 * k)]


def pull_lines(cx, cy, k):
    return [s.line(f"M {cx - 16 * k:g} {cy:g} Q {cx:g} {cy + 6 * k:g} {cx + 16 * k:g} {cy:g}", s.light("blue"), 3),
            s.line(f"M {cx - 10 * k:g} {cy + 8 * k:g} Q {cx:g} {cy + 13 * k:g} {cx + 10 * k:g} {cy + 8 * k:g}",
                   s.light("blue"), 3)]


def note(cx, cy, k):
    return [s.line(f"M {cx + 6 * k:g} {cy + 10 * k:g} L {cx + 6 * k:g} {cy - 14 * k:g} Q {cx + 12 * k:g} "
                   f"{cy - 6 * k:g} {cx + 18 * k:g} {cy - 6 * k:g}", INK, 4),
            s.ellipse(cx, cy + 10 * k, 8 * k, 6 * k, s.base("purple"))]


def pot(cx, cy, k):
    """The sale pot with coins in it."""
    return [s.circle(cx - 8 * k, cy - 10 * k, 7 * k, s.base("gold")), s.circle(cx + 8 * k, cy - 12 * k, 7 * k, s.base("gold")),
            s.shape(f"M {cx - 24 * k:g} {cy - 6 * k:g} L {cx + 24 * k:g} {cy - 6 * k:g} L {cx + 18 * k:g} "
                    f"{cy + 18 * k:g} L {cx - 18 * k:g} {cy + 18 * k:g} Z", s.base("brown")),
            s.line(f"M {cx - 26 * k:g} {cy - 6 * k:g} L {cx + 26 * k:g} {cy - 6 * k:g}", s.dark("brown"), 6)]


def shadow():
    return [s.ellipse(50, 92, 34, 5, INK, outline=False, opacity=0.2)]


REWARDS = {
    "FreeMoney": art_turntable.sack(1.0, [(12, 84), (88, 84)]),
    "SpeedUp": shadow() + rocket(52, 50, 1.05),
    "AutomaticCollectionNote": shadow() + magnet(50, 44, 1.0) + pull_lines(50, 64, 1.0) + note(44, 78, 1.0),
    "AutomaticCollection": shadow() + magnet(50, 38, 0.9) + pull_lines(50, 56, 0.9) + pot(50, 74, 1.0),
}
# The badge's colour per timed reward, as the flying gift's emblem shows it.
BADGE_HUES = {"SpeedUp": "blue", "AutomaticCollectionNote": "purple", "AutomaticCollection": "green"}
BADGE_PARTS = {
    "SpeedUp": rocket(52, 50, 0.8),
    "AutomaticCollectionNote": magnet(50, 38, 0.8) + note(46, 66, 0.8),
    "AutomaticCollection": magnet(50, 36, 0.7) + pot(50, 66, 0.75),
}


def badge(kind):
    hue = BADGE_HUES[kind]
    return [s.circle(50, 50, 46, s.base(hue)), s.circle(50, 50, 38, s.CREAM)] + BADGE_PARTS[kind]


def times_two(cx, cy):
    return [s.line(f"M {cx - 14:g} {cy - 8:g} L {cx - 4:g} {cy + 8:g} M {cx - 4:g} {cy - 8:g} L {cx - 14:g} {cy + 8:g}",
                   s.WHITE, 5),
            s.line(f"M {cx + 2:g} {cy - 5:g} C {cx + 4:g} {cy - 12:g} {cx + 16:g} {cy - 11:g} {cx + 14:g} {cy - 3:g} "
                   f"L {cx + 2:g} {cy + 8:g} L {cx + 16:g} {cy + 8:g}", s.WHITE, 5)]


def boost_button(symbol):
    return [s.circle(50, 50, 46, s.base("teal")), s.circle(50, 46, 40, s.light("teal"), outline=False)] + symbol + \
        [s.rect(24, 68, 52, 24, s.dark("teal"), radius=10)] + times_two(50, 80)


COIN = [s.circle(50, 40, 22, s.dark("gold")), s.circle(50, 38, 22, s.base("gold")),
        s.line("M 56 30 C 54 25 44 25 44 31 C 44 37 56 35 56 42 C 56 48 45 49 43 44 M 50 22 L 50 54", INK, 4)]
FAST_FORWARD = [s.polygon([(28, 24), (50, 40), (28, 56)], s.WHITE), s.polygon([(50, 24), (72, 40), (50, 56)], s.WHITE)]

ADD_TIME = art.CLOCK + [s.circle(78, 78, 18, s.base("green")), s.line("M 78 68 L 78 88 M 68 78 L 88 78", s.WHITE, 6)]

SPRITES = ([Sprite(f"T_FlyingObject_{kind}", f"ui/flying/{kind.lower()}", 240, 240, parts)
            for kind, parts in REWARDS.items()]
           + [Sprite(f"T_UI_FlyingObject_Badge_{kind}", f"ui/flying/badge_{kind.lower()}", 160, 160, badge(kind))
              for kind in BADGE_HUES]
           + [Sprite("T_UI_SideBarAd_DoubleIncome", "ui/sidebar/double_income", 160, 160, boost_button(COIN)),
              Sprite("T_UI_SideBarAd_DoubleSpeed", "ui/sidebar/double_speed", 160, 160, boost_button(FAST_FORWARD)),
              Sprite("T_UI_Icon_AddTime", "ui/flying/add_time", 128, 128, ADD_TIME)])
