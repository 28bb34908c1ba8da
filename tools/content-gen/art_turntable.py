"""The pictures of the lucky wheel's prizes, one per entry of the wheel that is spun ("T_Turntable_" and
the entry's type and id, as the wheel's table names them): sacks of money that grow with the prize, and
piles of one, two and three gems.

  T_Turntable_Money01, _Money03, _Money05       a money sack, larger and with more coins for larger prizes
  T_Turntable_Diamond02, _Diamond04, _Diamond06 one, two and three gems
"""

import art_ui
import style as s
from art import Sprite


def coin(cx, cy, r):
    return [s.circle(cx, cy + 0.1 * r, r, s.dark("gold")), s.circle(cx, cy, r, s.base("gold")),
            s.ring(cx, cy, 0.7 * r, s.dark("gold"), 2.5)]


def sack(k, coins):
    """A tied money sack scaled by `k` about its foot at (50, 92), with `coins` spilled beside it."""
    def at(x, y):
        return f"{50 + k * (x - 50):g} {92 + k * (y - 92):g}"
    body = (f"M {at(36, 30)} C {at(14, 44)} {at(10, 90)} {at(30, 92)} L {at(70, 92)} C {at(90, 90)} {at(86, 44)} "
            f"{at(64, 30)} Z")
    neck = f"M {at(38, 30)} L {at(30, 14)} L {at(70, 14)} L {at(62, 30)} Z"
    dollar = (f"M {at(58, 54)} C {at(55, 49)} {at(43, 49)} {at(42, 55)} C {at(41, 62)} {at(59, 62)} {at(58, 70)} "
              f"C {at(57, 77)} {at(43, 77)} {at(40, 72)}")
    parts = [s.shape(body, s.base("orange")), s.shape(neck, s.light("orange")),
             s.line(f"M {at(36, 30)} L {at(64, 30)}", s.dark("orange"), 5 * k),
             s.line(dollar, s.INK, 6 * k), s.line(f"M {at(50, 44)} L {at(50, 82)}", s.INK, 5 * k)]
    for x, y in coins:
        parts += coin(x, y, 9)
    return parts


def pile(count):
    """`count` gems side by side, the middle one in front."""
    places = {1: [(50, 54, 0.9)], 2: [(34, 58, 0.7), (66, 58, 0.7)],
              3: [(28, 62, 0.62), (72, 62, 0.62), (50, 46, 0.7)]}[count]
    return [part for x, y, k in places for part in art_ui.gem(x, y, k)]


def prize(name, draw):
    return Sprite(f"T_Turntable_{name}", f"ui/turntable/{name.lower()}", 160, 160, draw)


SPRITES = [prize("Money01", sack(0.8, [])), prize("Money03", sack(0.9, [(14, 84)])),
           prize("Money05", sack(1.0, [(12, 84), (88, 84)])),
           prize("Diamond02", pile(1)), prize("Diamond04", pile(2)), prize("Diamond06", pile(3))]
