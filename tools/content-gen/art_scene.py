"""The sprites of the world scene, drawn in the one style of style.py. World sprites are drawn at 100 pixels
to a world unit (a line is 16 units long, a station 4 wide), except the backdrops, drawn for 50.

  T_Backdrop_1, _2, _3              a world's wall behind its lines, 25.6 x 51.2 units, its stage area in the
                                    top fifth: 1 a garage studio at night, 2 a red concert hall, 3 a stadium
  T_Line_BeltLocked                 a grey, unlit conveyor belt (a line not yet usable)
  T_Line_BeltWaiting_0, _1          the grey belt with its bulbs blinking orange (its countdown runs)
  T_Line_BeltUnlocked_0, _1         the working belt: lit bulbs and chevrons running right, two frames
  T_Line_Padlock                    the padlock on a locked line or station
  T_Line_Hourglass                  the hourglass of an availability countdown
  T_Line_Speaker                    the speaker at the belt's right end, where notes are sold
  T_Producer_01 .. _30              a producer's booth: its instrument on a cream panel, its number in front
  T_Producer_Locked                 a booth not yet working: grey, its instrument under a cover
  T_Operator_<skin>_Idle            an operator cat in headphones, skins 01 .. 04 (after 0 .. 3 resets)
  T_Operator_<skin>_Work_0, _1, _2  its three frames of playing
  T_Conductor_<skin>_Idle           the conductor cat in a tailcoat, skins 01 normal, 02 senior, 03 special
  T_Conductor_<skin>_Conduct_0, _1  its two frames of conducting
  T_Conductor_Podium                the conductor's podium with its score
  T_Item_Note001 .. 030             producer n's note: one of five glyphs in one of six colours, no two alike
  T_Item_RareNote101 .. 130         the same note in gold with a glow: a rare note
  T_Effect_UpgradeStar_0, _1, _2    the star burst of a level-up: flash, burst, sparkles
  T_Sit_Normal, T_Sit_NormalLocked  a theatre seat, and the grey seat with a padlock
  T_Sit_Vip, T_Sit_VipLocked        a purple armchair with gold arms and a crown, and its grey locked look
  T_Audience_<NN>_Walk_0, _1        an audience cat walking right (flip to walk left), colourways 01 .. 06
  T_Audience_<NN>_Sit_0, _1         the same cat seated, swaying to the music
  T_Live_Screen                     the live stage's screen in its frame, a red LIVE badge on top
  T_Live_Like                       a like heart
  T_Live_GiftBox                    a wrapped gift box
  T_FlyingGift_<kind>               the winged gift of a flying offer: FreeMoney, SpeedUp,
                                    AutomaticCollectionNote, AutomaticCollection
  T_RewardInEnvironment_Money, _Gem a scene pickup: a money sack, a gem on a cushion
"""

import math
import re

import style as s
import texts
from art import Sprite

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE


# ---- shape helpers -------------------------------------------------------------------------------------
# Groups only move or turn their shapes: a scaled group would scale the outline too. Shapes of several
# sizes (or mirrored) take their size through `xf`, which rewrites a path's coordinates.

def moved(parts, dx, dy):
    return f'<g transform="translate({dx:g} {dy:g})">{"".join(parts)}</g>'


def turned(parts, angle, cx, cy):
    return f'<g transform="rotate({angle:g} {cx:g} {cy:g})">{"".join(parts)}</g>' if angle else "".join(parts)


_TOKEN = re.compile(r"[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)")
# The role of each number of a path command: x or y of a point, a radius, a flag kept, a sweep flag.
_ROLES = {"M": "xy", "L": "xy", "T": "xy", "C": "xyxyxy", "S": "xyxy", "Q": "xyxy", "H": "x", "V": "y",
          "A": "rr-fsxy", "Z": ""}


def xf(d, x=0, y=0, k=1, mirror=False):
    """The absolute path `d` scaled by `k` about its origin (mirrored left to right), then moved to (x, y)."""
    kx = -k if mirror else k
    out, roles, index = [], "", 0
    for token in _TOKEN.findall(d):
        if token.isalpha():
            out.append(token)
            roles, index = _ROLES[token.upper()], 0
            continue
        value = float(token)
        role = roles[index % len(roles)]
        index += 1
        value = {"x": x + kx * value, "y": y + k * value, "r": abs(k) * value,
                 "s": (1 - value) if mirror else value}.get(role, value)
        out.append(f"{value:.2f}".rstrip("0").rstrip("."))
    return " ".join(out)


def tube(d, fill, width, edge):
    """A bent tube (a tail, a strap, brass tubing): a stroke of `fill` with an ink edge of `edge` each side."""
    return [s.line(d, INK, width + 2 * edge), s.line(d, fill, width)]


def star(cx, cy, outer, inner, points=5, turn=-90):
    step = math.pi / points
    return [(cx + (outer if i % 2 == 0 else inner) * math.cos(math.radians(turn) + i * step),
             cy + (outer if i % 2 == 0 else inner) * math.sin(math.radians(turn) + i * step))
            for i in range(2 * points)]


def sparkle(cx, cy, r, fill=WHITE, outline=False):
    """A four-pointed glint."""
    return s.polygon(star(cx, cy, r, r * 0.3, 4), fill, outline=outline)


HEART = "M 0 12 C -4 8 -14 2 -14 -5 C -14 -11 -9 -14 -5 -14 C -2 -14 0 -12 0 -9 C 0 -12 2 -14 5 -14 " \
        "C 9 -14 14 -11 14 -5 C 14 2 4 8 0 12 Z"


def heart(cx, cy, k, hue="pink", outline=True):
    return [s.shape(xf(HEART, cx, cy, k), s.base(hue), outline),
            s.line(xf("M -9 -6 Q -9 -10 -5 -10", cx, cy, k), s.light(hue), 2.2 * k)]


# Digits as strokes on a 10 x 16 box, so that numbers need no font.
DIGITS = {
    "0": "M 5 0 C -1 0 -1 16 5 16 C 11 16 11 0 5 0",
    "1": "M 1.5 3.5 L 5.5 0 L 5.5 16",
    "2": "M 1 4 C 1 -1 9 -1 9 4 C 9 8 1 11 1 16 L 9.5 16",
    "3": "M 1 2 C 3 -1 9 -1 9 4 C 9 7 6 8 4 8 C 7 8 9.5 10 9.5 12 C 9.5 17 2 17 0.5 13.5",
    "4": "M 7 16 L 7 0 L 0.5 11 L 10 11",
    "5": "M 9 0 L 2 0 L 1 7 C 4 5 9.5 6 9.5 11 C 9.5 17 2 17 0.5 13.5",
    "6": "M 8.5 1 C 4 -1 1 4 1 10 C 1 17 9.5 17 9.5 11 C 9.5 6 2 6 1 10",
    "7": "M 0.5 0 L 9.5 0 L 4 16",
    "8": "M 5 8 C 0 8 1 0 5 0 C 9 0 10 8 5 8 C -0.5 8 0 16 5 16 C 10 16 10.5 8 5 8",
    "9": "M 9 6 C 8 10 1 10 1 5 C 1 -1 9 -1 9 5 C 9 12 6 16 1.5 15",
}


def number(text, cx, cy, height, colour=INK):
    k = height / 16
    x = cx - (len(text) * 13 - 3) * k / 2
    return [s.line(xf(DIGITS[c], x + i * 13 * k, cy - height / 2, k), colour, 3.2 * k) for i, c in enumerate(text)]


def art_sprite(key, file, width, height, draw, view_width=100, view_height=100):
    """A sprite whose `draw(edge)` gets the sprite's outline width, for the tubes it draws."""
    return Sprite(key, f"scene/{file}", width, height, draw(s.outline_width(width, height, view_height)),
                  view_width, view_height)


# ---- the backdrops (no outlines: the wall stays behind the outlined things in front) ----------------------
# On an area 256 x 512 units, ten to a world unit, the world's x = 0 at 128. The camera first frames x 38 to
# 218 and y 6 to 326; the stage area is the top fifth. The lower wall stays dark and quiet, for the lines.

def pattern(ident, width, height, parts):
    return (f'<defs><pattern id="{ident}" width="{width}" height="{height}" patternUnits="userSpaceOnUse">'
            f'{"".join(parts)}</pattern></defs>')


def patterned(ident, x, y, w, h, opacity=1.0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#{ident})" fill-opacity="{opacity}"/>'


def flat(x, y, w, h, fill, opacity=None, radius=0):
    return s.rect(x, y, w, h, fill, radius=radius, outline=False, opacity=opacity)


def spread(count, seed):
    """`count` points spread evenly over the unit square, the same on every run."""
    return [((i * 0.6180339 + seed) % 1, (i * 0.7548777 + seed * 0.5) % 1) for i in range(1, count + 1)]


def glow(x, y, r, colour=s.light("gold")):
    return [s.circle(x, y, r * 2.4, colour, outline=False, opacity=0.16), s.circle(x, y, r, colour, outline=False)]


def string_lights(y, sag, count):
    """A sagging cord of bulbs across the wall."""
    parts = [s.line(f"M -4 {y} Q 128 {y + 2 * sag} 260 {y}", INK, 0.8)]
    for i in range(count):
        t = (i + 0.5) / count
        parts += glow(-4 + 264 * t, y + 4 * t * (1 - t) * sag + 2, 1.3)
    return parts


def poster(x, y, hue, angle, emblem):
    """A poster 14 x 20 units with an emblem drawn about its middle (x + 7, y + 10)."""
    return turned([flat(x, y, 14, 20, s.base(hue), 0.8, 1), flat(x + 1.5, y + 1.5, 11, 17, s.light(hue), 0.45, 1)]
                  + emblem, angle, x + 7, y + 10)


def records_shelf(x, y):
    """A plank on two brackets with record sleeves and a little amp on it."""
    sleeves = [flat(x + 2 + 7 * i, y - 9 + (i % 2), 6, 9, s.base(hue), 0.7, 0.6)
               for i, hue in enumerate(["pink", "teal", "gold"])]
    return sleeves + [flat(x + 23, y - 7, 8, 7, INK, 0.7, 1), s.circle(x + 27, y - 3.5, 2, s.base("grey"), False, 0.7),
                      flat(x, y, 34, 2, s.base("brown"), 0.8), flat(x + 3, y + 2, 1.5, 4, s.dark("brown"), 0.8),
                      flat(x + 29.5, y + 2, 1.5, 4, s.dark("brown"), 0.8)]


def garage():
    """World 1: a garage turned studio at night: roll-up door, string lights, posters, foam and shelves."""
    bricks = pattern("bricks", 12, 6, [flat(0, 0, 12, 6, s.dark("grey")), flat(0.5, 0.5, 11, 2.3, s.base("grey"), 0.2),
                                       flat(-5.5, 3.5, 11, 2.3, s.base("grey"), 0.2),
                                       flat(6.5, 3.5, 11, 2.3, s.base("grey"), 0.2)])
    foam = pattern("foam", 5, 5, [flat(0, 0, 5, 5, s.dark("purple")),
                                  s.circle(2.5, 2.5, 1.8, s.base("purple"), outline=False, opacity=0.45)])
    parts = [bricks, foam, patterned("bricks", 0, 0, 256, 512), flat(0, 0, 256, 8, INK, 0.6),
             # the roll-up door of the garage, up on its rail: the wall behind the audience
             flat(68, 12, 120, 82, s.base("grey"), 0.55, 2),
             *[flat(68, y, 120, 0.8, s.dark("grey"), 0.8) for y in range(16, 92, 5)],
             flat(118, 88, 20, 2, s.light("grey"), 0.6, 1), flat(64, 8, 128, 4, INK, 0.7)]
    parts += string_lights(10, 6, 24)
    # a neon note over the door and posters either side of it
    parts += [s.line("M 52 40 L 52 24 Q 58 28 62 28", s.base("pink"), 1.6),
              s.ellipse(49, 40, 3.4, 2.6, s.base("pink"), outline=False),
              s.circle(53, 33, 10, s.base("pink"), outline=False, opacity=0.12)]
    parts += [poster(44, 58, "teal", -5, [s.polygon(star(51, 68, 5, 2), s.light("gold"), False)]),
              poster(196, 22, "gold", 4, heart(203, 32, 0.35, "red", outline=False)),
              poster(200, 58, "blue", -3, [s.circle(207, 68, 4.4, INK, False, 0.8),
                                           s.circle(207, 68, 1.4, s.light("blue"), False)])]
    # acoustic foam and shelves of records down the wall where the lines stack
    for x, y in [(20, 130), (222, 178), (18, 262), (224, 330), (20, 410), (222, 470)]:
        parts += [flat(x - 1, y - 1, 18, 30, INK, 0.5, 2), patterned("foam", x, y, 16, 28, 0.8)]
    parts += [part for x, y in [(196, 110), (40, 214), (198, 262), (40, 360), (196, 420)]
              for part in records_shelf(x, y)]
    return parts


def swag_curtain(width, depth, folds, hue):
    """A valance of swags with a gold fringe across the top of the wall."""
    span = width / folds
    parts = [flat(0, 0, width, depth * 0.45, s.dark(hue))]
    for i in range(folds):
        x = i * span
        parts += [s.shape(f"M {x:g} 0 L {x + span:g} 0 L {x + span:g} {depth * 0.7:g} Q {x + span / 2:g} "
                          f"{depth * 1.1:g} {x:g} {depth * 0.7:g} Z", s.base(hue), outline=False),
                  s.line(f"M {x + span * 0.2:g} {depth * 0.72:g} Q {x + span / 2:g} {depth * 0.95:g} "
                         f"{x + span * 0.8:g} {depth * 0.72:g}", s.light(hue), 1)]
    fringe = f"M 0 {depth * 0.7:g} " + " ".join(f"Q {i * span + span / 2:g} {depth * 1.1:g} {(i + 1) * span:g} "
                                                f"{depth * 0.7:g}" for i in range(folds))
    return parts + [s.line(fringe, s.base("gold"), 1.4)]


def chandelier(cx, cy):
    parts = [s.line(f"M {cx} 0 L {cx} {cy}", s.dark("gold"), 0.8),
             s.line(f"M {cx - 10} {cy + 2} Q {cx} {cy + 9} {cx + 10} {cy + 2}", s.base("gold"), 1.4)]
    for i in range(5):
        x = cx - 10 + 5 * i
        parts += [s.line(f"M {x} {cy + 2 + (4 if 0 < i < 4 else 0)} L {x} {cy - 1}", s.base("gold"), 0.8),
                  s.circle(x, cy - 2, 1.3, s.light("gold"), outline=False)]
    return parts


def concert_hall():
    """World 2: a concert hall in red velvet: curtain, chandeliers, a gold balcony and panelled walls."""
    damask = pattern("damask", 8, 10, [flat(0, 0, 8, 10, s.dark("red")),
                                       s.polygon([(4, 2), (6, 5), (4, 8), (2, 5)], s.base("red"), False, 0.3)])
    parts = [damask, patterned("damask", 0, 0, 256, 512), flat(0, 0, 256, 512, INK, 0.35)]
    parts += chandelier(56, 40) + chandelier(200, 40)
    parts += swag_curtain(256, 26, 8, "red")
    # the balcony behind the audience, with its lamps
    parts += [flat(0, 74, 256, 7, s.dark("gold"), 0.45), flat(0, 74, 256, 1.6, s.light("gold"), 0.5)]
    parts += [flat(x, 75.6, 1.2, 5.4, s.base("gold"), 0.4) for x in range(2, 256, 5)]
    parts += [part for x in range(16, 256, 32) for part in glow(x, 70, 1.6)]
    # pilasters and framed panels between the lines, the lower wall darker
    for x in (30, 218):
        parts += [flat(x, 86, 8, 426, CREAM, 0.12), flat(x + 2.5, 86, 3, 426, CREAM, 0.08)]
    for y in range(104, 512, 40):
        for x, w in ((4, 22), (44, 64), (148, 64), (226, 26)):
            parts += [flat(x, y, w, 32, s.base("gold"), 0.3, 2), flat(x + 1.5, y + 1.5, w - 3, 29, s.dark("red"), 1, 1)]
    return parts + [flat(0, 100, 256, 412, INK, 0.35)]


def stadium():
    """World 3: a world-tour stadium at night: sky and stars, a skyline, light towers, a crowd and the trusses."""
    parts = [flat(0, 0, 256, 512, s.dark("purple")), flat(0, 0, 256, 512, INK, 0.6)]
    parts += [flat(0, 0, 256, 18 * (i + 1), INK, 0.14) for i in range(4)]
    parts += [s.circle(4 + 248 * u, 2 + 90 * v, 0.4 + 0.7 * ((u * 7) % 1), WHITE, outline=False,
                       opacity=0.4 + 0.5 * ((v * 5) % 1)) for u, v in spread(70, 0.13)]
    parts += [s.shape("M 179 15 A 7.5 7.5 0 1 0 183 27 A 6 6 0 0 1 179 15 Z", CREAM, outline=False)]
    # the city behind the stadium, windows lit
    skyline = [(0, 70, 12), (11, 58, 9), (19, 66, 12), (30, 52, 8), (37, 62, 13), (49, 68, 10), (58, 56, 7),
               (64, 64, 15), (78, 50, 9), (86, 60, 11), (96, 66, 13), (108, 54, 9), (116, 62, 13), (128, 70, 12),
               (139, 56, 9), (147, 64, 12), (158, 50, 8), (165, 60, 13), (177, 68, 10), (186, 56, 7), (192, 64, 15),
               (206, 52, 9), (214, 62, 11), (224, 66, 13), (236, 54, 9), (244, 62, 12)]
    for x, top, w in skyline:
        parts.append(flat(x, top, w, 100 - top, INK, 0.8))
        parts += [flat(x + 1.5 + c * 2.5, top + 2.5 + r * 4, 1, 1.6, s.light("gold"), 0.5)
                  for r in range((100 - top - 5) // 4) for c in range((w - 2) // 3) if (x + r * 3 + c * 7) % 5 == 0]
    # light towers at the sides, their beams crossing the sky
    for x, turn in ((14, 1), (242, -1)):
        parts += [s.polygon([(x, 36), (x + turn * 110, -4), (x + turn * 80, -4)], s.light("blue"), False, 0.12),
                  s.polygon([(x, 36), (x + turn * 44, -4), (x + turn * 24, -4)], s.light("pink"), False, 0.1),
                  flat(x - 1, 36, 2, 64, INK), flat(x - 6, 31, 12, 6, s.dark("grey"), 1, 1)]
        parts += [s.circle(x - 3.5 + 3.5 * i, 34, 1.2, s.light("gold"), outline=False) for i in range(3)]
    # the crowd in the stands: rows of cats' heads, ears and all
    def cat_head(x, y):
        return [s.circle(x, y, 2.2, INK, outline=False),
                s.polygon([(x - 2.2, y - 0.6), (x - 1.8, y - 3.4), (x - 0.4, y - 2), (x + 0.4, y - 2),
                           (x + 1.8, y - 3.4), (x + 2.2, y - 0.6)], INK, outline=False)]
    crowd = pattern("crowd", 6, 14, cat_head(3, 4) + cat_head(0, 11) + cat_head(6, 11))
    parts += [crowd, flat(0, 98, 256, 34, s.dark("purple"), 0.8), flat(0, 98, 256, 1.6, s.base("purple"), 0.7),
              patterned("crowd", 0, 102, 256, 28, 0.5)]
    # below the stands, the dark back of the stage: trusses, speaker stacks and a few coloured lamps
    parts += [flat(0, 132, 256, 380, INK, 0.45)]
    truss = pattern("truss", 6, 6, [s.line("M 0 0 L 6 6 M 6 0 L 0 6", s.base("grey"), 0.5),
                                    flat(0, 0, 0.8, 6, s.light("grey")), flat(5.2, 0, 0.8, 6, s.light("grey"))])
    parts += [truss] + [patterned("truss", x, 132, 6, 380, 0.35) for x in (24, 226)]
    for y in range(150, 512, 56):
        for x in (4, 236):
            parts += [flat(x, y, 16, 22, INK, 0.7, 1.5), s.circle(x + 8, y + 7, 3, s.dark("grey"), False, 0.8),
                      s.circle(x + 8, y + 16, 4, s.dark("grey"), False, 0.8)]
    parts += [part for (u, v), hue in zip(spread(18, 0.41), ["pink", "gold", "blue"] * 6)
              for part in glow(44 + 168 * u, 140 + 360 * v, 0.8, s.light(hue))]
    return parts


BACKDROPS = [Sprite(f"T_Backdrop_{w}", f"scene/world/backdrop_{w}", 1280, 2560, draw(), 256, 512)
             for w, draw in enumerate([garage, concert_hall, stadium], start=1)]


# ---- production lines ----------------------------------------------------------------------------------

BELT = (1600, 160, 800, 80)


# A belt's bulbs by its look: (lit, unlit); the waiting belt blinks in the clock's orange.
BULBS = {"Locked": (s.dark("grey"), s.dark("grey")), "Waiting": (s.light("orange"), s.dark("grey")),
         "Unlocked": (s.light("gold"), s.dark("gold"))}


def belt(look, frame=0):
    """A conveyor belt 16 x 1.6 units running right: frame, belt, rollers and a row of marquee bulbs; the
    working belt is purple and its chevrons run, the others stand grey."""
    def draw(edge):
        lit = look == "Unlocked"
        hue = "purple" if lit else "grey"
        parts = [s.rect(14, 58, 10, 20, s.dark(hue)), s.rect(776, 58, 10, 20, s.dark(hue)),
                 s.rect(6, 14, 788, 20, s.dark(hue) if lit else s.base(hue), radius=10),
                 s.rect(4, 30, 792, 34, s.base(hue), radius=8),
                 s.line("M 18 38 L 782 38", s.light(hue), 4)]
        if lit:
            shift = 14 * frame
            parts += [s.line(f"M {x + shift} 18 L {x + shift + 8} 24 L {x + shift} 30", s.light("purple"), 3.2)
                      for x in range(24, 766, 28)]
        on, off = BULBS[look]
        for i, x in enumerate(range(28, 780, 32)):
            shining = look != "Locked" and (i + frame) % 2 == 0
            parts.append(s.circle(x, 52, 5.4, on if shining else off))
            if shining:
                parts.append(s.circle(x - 1.5, 50.5, 1.8, WHITE, outline=False))
        return parts
    return draw


BELTS = [art_sprite("T_Line_BeltLocked", "line/belt_locked", *BELT[:2], belt("Locked"), *BELT[2:])] + [
    art_sprite(f"T_Line_Belt{look}_{f}", f"line/belt_{look.lower()}_{f}", *BELT[:2], belt(look, f), *BELT[2:])
    for look in ("Waiting", "Unlocked") for f in (0, 1)]
BELT_LOCKED, BELT_WAITING, BELT_UNLOCKED = BELTS[0], BELTS[1:3], BELTS[3:5]


def padlock_shapes(cx, cy, k, edge):
    """A gold padlock, `k` = 1 about 60 units high."""
    return tube(xf("M -14 -4 L -14 -16 C -14 -34 14 -34 14 -16 L 14 -4", cx, cy, k), s.light("grey"), 7 * k, edge) + [
        s.rect(cx - 22 * k, cy - 6 * k, 44 * k, 36 * k, s.base("gold"), radius=7 * k),
        s.line(xf("M -15 0 L 15 0", cx, cy, k), s.light("gold"), 4 * k),
        s.circle(cx, cy + 9 * k, 5 * k, INK, outline=False),
        s.rect(cx - 2.2 * k, cy + 10 * k, 4.4 * k, 11 * k, INK, radius=2 * k, outline=False)]


def hourglass(edge):
    return [s.shape("M 30 18 L 70 18 C 70 38 56 44 56 50 C 56 56 70 62 70 82 L 30 82 C 30 62 44 56 44 50 "
                    "C 44 44 30 38 30 18 Z", WHITE),
            s.shape("M 36 28 L 64 28 C 62 38 54 42 50 46 C 46 42 38 38 36 28 Z", s.base("gold"), outline=False),
            s.shape("M 33 79 C 36 68 44 64 50 62 C 56 64 64 68 67 79 Z", s.base("gold"), outline=False),
            s.line("M 50 48 L 50 70", s.base("gold"), 2.4),
            s.line("M 36 24 Q 36 36 44 42", WHITE, 3),
            s.shape("M 30 18 L 70 18 C 70 38 56 44 56 50 C 56 56 70 62 70 82 L 30 82 C 30 62 44 56 44 50 "
                    "C 44 44 30 38 30 18 Z", "none"),
            s.rect(20, 8, 60, 12, s.base("orange"), radius=4), s.rect(20, 80, 60, 12, s.base("orange"), radius=4),
            s.line("M 26 12 L 50 12", s.light("orange"), 3)]


def speaker(edge):
    """The cabinet at the belt's end that sells the notes: two cones and a gold coin slot on top."""
    return [s.rect(6, 14, 63, 82, s.dark("grey"), radius=6),
            s.rect(10, 8, 55, 10, s.base("gold"), radius=4), s.rect(22, 10, 31, 4, INK, radius=2, outline=False),
            s.circle(37.5, 36, 11, INK), s.circle(37.5, 36, 5, s.base("grey")),
            s.circle(37.5, 70, 19, INK), s.circle(37.5, 70, 11, s.base("grey")), s.circle(37.5, 70, 4, INK),
            s.line("M 12 22 L 12 88", s.base("grey"), 3)]


PADLOCK = art_sprite("T_Line_Padlock", "line/padlock", 160, 160, lambda e: padlock_shapes(50, 58, 1.25, e))
HOURGLASS = art_sprite("T_Line_Hourglass", "line/hourglass", 160, 160, hourglass)
SPEAKER = art_sprite("T_Line_Speaker", "line/speaker", 240, 320, speaker, 75, 100)
LINE = BELTS + [PADLOCK, HOURGLASS, SPEAKER]


# ---- instruments, drawn on a booth's panel (200 x 160 units, the panel's middle at 100, 66) --------------

def stand(x, top, bottom):
    """A thin tripod stand from `top` down to the riser."""
    return [s.line(f"M {x} {top} L {x} {bottom} M {x} {bottom - 10} L {x - 14} {bottom} M {x} {bottom - 10} "
                   f"L {x + 14} {bottom}", INK, 3.4)]


# Bodies of plucked instruments: outline, and how far it reaches above and below its origin.
GUITAR = ("M 0 30 C 40 30 40 -10 20 -18 C 30 -26 26 -56 0 -56 C -26 -56 -30 -26 -20 -18 C -40 -10 -40 30 0 30 Z",
          56, 30)
PEAR = ("M 0 34 C 32 34 30 -4 14 -22 C 8 -30 4 -42 0 -46 C -4 -42 -8 -30 -14 -22 C -30 -4 -32 34 0 34 Z", 46, 34)
ELECTRIC = ("M -4 32 C 26 36 40 14 24 -2 C 20 -8 34 -24 30 -40 C 20 -30 12 -22 0 -22 C -8 -22 -12 -32 -22 -40 "
            "C -24 -20 -18 -12 -24 -4 C -40 12 -28 30 -4 32 Z", 22, 32)
FIDDLE = ("M 0 34 C 26 34 28 8 16 2 C 11 -1 11 -7 16 -10 C 26 -18 22 -40 0 -40 C -22 -40 -26 -18 -16 -10 "
          "C -11 -7 -11 -1 -16 2 C -28 8 -26 34 0 34 Z")


def lute(body, k, hue, neck, angle=30, foot=74, hole=True, strings=4, head=INK, pickups=False):
    """A plucked instrument leaning on the panel, its body (at scale k) standing on the riser at x = `foot`."""
    outline, above, below = body
    cx, cy = foot, 122 - below * k
    top = cy - above * k
    parts = [s.rect(cx - 5 * k, top - neck, 10 * k, neck + 20, s.dark("brown")),
             s.rect(cx - 8 * k, top - neck - 18 * k, 16 * k, 22 * k, head, radius=4 * k),
             s.shape(xf(outline, cx, cy, k), s.base(hue)),
             s.shape(xf("M -14 -8 C -20 4 -14 22 0 24", cx, cy, k), s.light(hue), outline=False, opacity=0.6)]
    if hole:
        parts.append(s.circle(cx, cy - 10 * k, 8 * k, INK))
    if pickups:
        parts += [s.rect(cx - 11 * k, cy + y * k, 22 * k, 6 * k, CREAM) for y in (-14, -2)]
    parts += [s.rect(cx - 10 * k, cy + 12 * k, 20 * k, 5 * k, INK, radius=2 * k, outline=False)]
    parts += [s.line(f"M {cx + (i - (strings - 1) / 2) * 2.4 * k:.1f} {top - neck - 4} L "
                     f"{cx + (i - (strings - 1) / 2) * 2.4 * k:.1f} {cy + 14 * k:.1f}", CREAM, 1)
              for i in range(strings)]
    return [turned(parts, angle, cx, 122)]


def fiddle(k, bow=True, angle=-14, wood=s.base("brown")):
    """A violin-family instrument on its end pin at (100, 124), `k` its size (0.77 fills the panel)."""
    cx, cy = 100, 118 - 34 * k
    neck_top = cy - 40 * k - 46 * k
    parts = [s.line(f"M {cx} {cy + 34 * k} L {cx} 124", INK, 3),
             s.rect(cx - 4 * k, neck_top, 8 * k, 60 * k, INK),
             s.circle(cx, neck_top - 4 * k, 6 * k, s.dark("brown")),
             s.shape(xf(FIDDLE, cx, cy, k), wood),
             s.shape(xf("M -12 -12 C -18 0 -16 20 -4 28", cx, cy, k), s.light("brown"), outline=False, opacity=0.7),
             s.rect(cx - 4 * k, cy - 30 * k, 8 * k, 44 * k, INK, radius=3 * k, outline=False),
             s.line(xf("M -9 0 Q -12 6 -9 12 M 9 0 Q 12 6 9 12", cx, cy, k), INK, 2.2),
             s.rect(cx - 8 * k, cy + 14 * k, 16 * k, 4 * k, s.light("brown"))]
    parts += [s.line(f"M {cx + d * k} {neck_top + 2} L {cx + d * k} {cy + 16 * k}", CREAM, 0.9) for d in (-2.4, 2.4)]
    out = [turned(parts, angle, cx, 124)]
    if bow:
        d = f"M 44 {cy - 34 * k} L 158 {cy + 26}"
        out += [s.line(d, INK, 5.4), s.line(d, s.light("brown"), 2.2)]
    return out


def erhu(edge):
    parts = [s.line("M 100 120 L 100 20", INK, 10), s.line("M 100 120 L 100 20", s.dark("brown"), 4),
             s.rect(88, 26, 24, 7, s.dark("brown"), radius=2), s.rect(88, 40, 24, 7, s.dark("brown"), radius=2),
             s.polygon([(78, 90), (122, 90), (125, 104), (122, 120), (78, 120), (75, 104)], s.base("brown")),
             s.line("M 82 98 L 118 98", s.light("brown"), 3),
             s.ellipse(100, 90, 22, 5, CREAM),
             s.line("M 98 22 L 98 90 M 102 22 L 102 90", CREAM, 1)]
    return [turned(parts, 10, 100, 120),
            s.line("M 44 76 Q 100 98 162 62", INK, 5.4), s.line("M 44 76 Q 100 98 162 62", s.light("brown"), 2.2)]


def keys(x, y, w, h, count, blacks=True):
    """A row of `count` white keys with black keys over their gaps."""
    kw = w / count
    parts = [s.rect(x, y, w, h, WHITE)]
    parts += [s.line(f"M {x + i * kw:.1f} {y} L {x + i * kw:.1f} {y + h}", INK, 1.6) for i in range(1, count)]
    if blacks:
        parts += [s.rect(x + i * kw - kw * 0.3, y, kw * 0.6, h * 0.58, INK, outline=False)
                  for i in range(1, count) if i % 7 not in (0, 3)]
    return parts


def keyboard(edge, synth=False):
    body = "blue" if synth else "grey"
    parts = [s.line("M 60 124 L 140 80 M 140 124 L 60 80", INK, 4.5),
             s.rect(34, 56 if synth else 66, 132, 34 if synth else 24, s.dark(body), radius=5)]
    if synth:
        parts += [s.circle(48 + 14 * i, 66, 4.5, s.base(hue)) for i, hue in
                  enumerate(["pink", "gold", "green", "teal", "pink", "gold"])]
        parts += [s.rect(134, 60, 26, 12, s.light("green")), s.line("M 137 67 Q 141 60 145 67 T 157 67", INK, 1.4)]
    return parts + keys(40, 74, 120, 12, 14)


def piano(edge):
    return [s.rect(38, 18, 124, 88, s.base("brown"), radius=6),
            s.rect(46, 26, 108, 36, s.dark("brown"), radius=4),
            s.rect(60, 32, 32, 22, CREAM, radius=2),
            s.line("M 64 38 L 88 38 M 64 44 L 88 44 M 64 50 L 80 50", INK, 1.2),
            s.rect(30, 64, 140, 8, s.light("brown"), radius=3),
            *keys(36, 72, 128, 14, 16),
            s.rect(42, 86, 10, 34, s.base("brown")), s.rect(148, 86, 10, 34, s.base("brown")),
            s.line("M 46 22 L 150 22", s.light("brown"), 3)]


def organ(edge):
    parts = []
    for i in range(9):
        h = 54 + 30 * math.sin(math.pi * (i + 0.5) / 9)
        parts += [s.rect(42 + 13 * i, 92 - h, 10, h, s.base("gold"), radius=4),
                  s.rect(44 + 13 * i, 76 - 0.6 * h, 6, 3, INK, radius=1.5, outline=False),
                  s.line(f"M {45 + 13 * i} {96 - h} L {45 + 13 * i} {80 - 0.6 * h}", s.light("gold"), 2)]
    return parts + [s.rect(34, 80, 132, 42, s.dark("brown"), radius=5), *keys(42, 86, 116, 10, 14),
                    *keys(46, 100, 108, 10, 12)]


def drum(cx, cy, rx, ry, depth, shell="red", head=CREAM):
    """A drum seen from the front and a little above: shell, hoop and head."""
    return [s.rect(cx - rx, cy, 2 * rx, depth, s.base(shell)),
            s.ellipse(cx, cy + depth, rx, ry, s.base(shell)),
            s.rect(cx - rx, cy, 2 * rx, depth, s.base(shell), outline=False),
            s.line(f"M {cx - rx + 4} {cy + depth * 0.5} L {cx + rx - 4} {cy + depth * 0.5}", s.light(shell), 2.4),
            s.ellipse(cx, cy, rx, ry, head)]


def drum_kit(edge):
    return [s.line("M 154 30 L 154 120 M 40 40 L 40 120", INK, 3.4),
            s.ellipse(154, 30, 24, 6, s.base("gold")), s.ellipse(40, 42, 20, 5, s.base("gold")),
            *drum(72, 56, 18, 5, 18), *drum(128, 54, 18, 5, 18),
            s.circle(100, 96, 30, s.base("red")), s.circle(100, 96, 23, CREAM),
            *heart(100, 97, 0.9, "red"),
            *drum(152, 92, 16, 4, 14), s.line("M 100 126 L 100 120", INK, 4)]


def tambourine(edge):
    rim = [(100 + 38 * math.cos(a), 66 + 38 * math.sin(a)) for a in (math.radians(d) for d in range(0, 360, 60))]
    return [*stand(100, 100, 124),
            s.circle(100, 66, 40, s.base("brown")), s.circle(100, 66, 30, CREAM),
            s.line("M 80 50 Q 86 42 96 40", WHITE, 4),
            *[s.ellipse(x, y, 7, 5, s.base("gold")) for x, y in rim],
            *[s.line(f"M {x - 4} {y} L {x + 4} {y}", s.dark("gold"), 1.6) for x, y in rim]]


def timpani(edge):
    bowl = "M -30 0 C -30 30 -14 40 0 40 C 14 40 30 30 30 0 Z"
    parts = []
    for cx, cy, k in ((68, 58, 0.9), (134, 64, 0.8)):
        parts += [s.line(f"M {cx - 16 * k} {cy + 30 * k} L {cx - 22 * k} 124 M {cx + 16 * k} {cy + 30 * k} "
                         f"L {cx + 22 * k} 124", INK, 3.4),
                  s.shape(xf(bowl, cx, cy, k), s.dark("gold")),
                  s.line(xf("M -22 6 C -22 20 -14 28 -6 32", cx, cy, k), s.base("gold"), 3),
                  s.ellipse(cx, cy, 30 * k, 8 * k, CREAM)]
    return parts + [s.line("M 92 30 L 112 52", INK, 3), s.circle(90, 28, 5, s.light("brown"))]


def drum_machine(edge):
    pads = ["pink", "gold", "green", "blue"]
    parts = [s.rect(40, 30, 120, 90, s.dark("grey"), radius=8), s.rect(52, 38, 56, 16, s.light("green"), radius=3),
             s.line("M 56 48 L 62 42 L 68 50 L 74 40 L 80 48 L 86 44 L 92 48", INK, 1.6)]
    parts += [s.circle(124 + 14 * i, 46, 5, s.light("grey")) for i in range(2)]
    parts += [s.rect(52 + 25 * c, 62 + 14 * r, 20, 11, s.base(pads[(r + c) % 4]) if (r * 3 + c) % 5 else
                     s.light(pads[(r + c) % 4]), radius=3) for r in range(4) for c in range(4)]
    return parts


def harmonica(edge):
    parts = [s.rect(36, 52, 128, 40, s.light("grey"), radius=8), s.rect(36, 62, 128, 20, s.base("brown")),
             s.line("M 44 57 L 156 57", WHITE, 3)]
    parts += [s.rect(43 + 12 * i, 66, 7, 12, INK, radius=2, outline=False) for i in range(10)]
    return [turned(parts, -10, 100, 72), s.line("M 58 112 L 142 112", INK, 3.4),
            s.line("M 72 98 L 64 112 M 128 88 L 136 112", INK, 3.4)]


def trumpet(edge):
    return [*stand(96, 96, 124),
            *tube("M 52 64 L 124 64", s.base("gold"), 7, edge),
            *tube("M 72 64 C 66 90 112 90 108 64", s.base("gold"), 6, edge),
            s.shape("M 122 56 C 136 56 148 42 156 38 L 156 90 C 148 86 136 72 122 72 Z", s.base("gold")),
            s.ellipse(156, 64, 5, 26, s.dark("gold")),
            *[s.rect(80 + 11 * i, 44, 6, 18, s.light("gold"), radius=2) for i in range(3)],
            s.rect(40, 60, 14, 8, s.light("grey"), radius=3)]


def saxophone(edge):
    return [*stand(92, 108, 124),
            *tube("M 92 24 L 92 96 C 92 118 128 118 128 92 L 128 80", s.base("gold"), 14, edge),
            s.shape("M 118 82 C 118 66 138 66 138 82 Z", s.dark("gold")),
            *tube("M 92 26 C 88 14 76 12 66 18", s.base("gold"), 6, edge),
            s.rect(58, 14, 12, 8, INK, radius=3),
            *[s.circle(92, 40 + 12 * i, 3.6, s.light("gold")) for i in range(5)],
            s.line("M 86 34 L 86 92", s.light("gold"), 3)]


def woodwind(colour, length, bell, reed, edge):
    """A clarinet or an oboe upright on its stand: body, silver keys, bell and a mouthpiece or reed."""
    top = 118 - length
    parts = [*stand(100, 110, 124), *tube(f"M 100 {top + 10} L 100 108", colour, 13, edge),
             s.shape(f"M {100 - bell} 118 C {100 - bell / 2} 116 96 110 96 104 L 104 104 C 104 110 "
                     f"{100 + bell / 2} 116 {100 + bell} 118 Z", colour)]
    parts += [s.rect(94, top + 18 + i * (length - 34) / 4, 12, 3, s.light("grey"), radius=1.5, outline=False)
              for i in range(5)]
    parts += [s.rect(97, top - reed, 6, reed + 10, CREAM if reed < 10 else s.light("brown"), radius=2),
              s.rect(95, top + 4, 10, 5, s.light("grey"), radius=2)]
    return [turned(parts, 24, 100, 118)]


def flute(edge):
    return [*stand(100, 80, 124),
            turned([*tube("M 34 64 L 166 64", s.light("grey"), 8, edge)]
                   + [s.circle(60 + 12 * i, 64, 3, WHITE) for i in range(8)]
                   + [s.ellipse(44, 64, 2.5, 2, INK, outline=False), s.line("M 40 61 L 160 61", WHITE, 1.6)],
                   -12, 100, 64)]


def french_horn(edge):
    return [*stand(100, 100, 124),
            *tube("M 100 36 C 70 36 58 60 66 78 C 76 100 124 100 132 78 C 140 58 126 40 104 44 C 86 48 82 70 96 "
                  "76 C 108 80 118 70 114 60", s.base("gold"), 6, edge),
            s.shape("M 128 82 C 140 82 150 96 160 104 C 166 110 148 122 140 112 C 136 104 128 96 124 90 Z",
                    s.base("gold")),
            s.ellipse(150, 114, 12, 6, s.dark("gold")),
            *[s.rect(88 + 8 * i, 50, 5, 12, s.light("gold"), radius=2) for i in range(3)],
            *tube("M 70 54 L 50 40", s.base("gold"), 3.5, edge)]


def harp(edge):
    strings = [s.line(f"M {60 + 10 * i} {34 - 0.6 * i} L {60 + 10 * i} {116 - 10 * i}", s.dark("brown"), 1.4)
               for i in range(9)]
    return [*strings,
            s.shape("M 52 20 C 70 10 90 28 110 26 C 130 24 140 12 150 16 L 146 30 C 120 38 92 40 58 36 Z",
                    s.base("gold")),
            s.shape("M 48 20 L 60 20 L 62 124 L 46 124 Z", s.base("gold")),
            s.shape("M 58 118 L 146 30 L 154 38 L 72 124 Z", s.base("brown")),
            s.line("M 52 28 L 54 116", s.light("gold"), 3)]


def guzheng(edge):
    parts = [s.shape("M 30 78 C 30 70 40 66 60 66 L 160 60 C 172 60 176 66 174 74 L 172 84 L 32 92 Z",
                     s.base("brown")),
             s.line("M 44 72 L 164 66", s.light("brown"), 3)]
    parts += [s.line(f"M 40 {80 - 2 * i} L 168 {73 - 2 * i}", CREAM, 1) for i in range(5)]
    parts += [s.polygon([(x, 78 - 0.05 * x), (x + 4, 70 - 0.05 * x), (x + 8, 78 - 0.05 * x)], CREAM)
              for x in (60, 84, 108, 132, 150)]
    return [turned(parts, -8, 100, 80), s.line("M 52 96 L 46 124 M 152 84 L 160 124", INK, 4)]


def theremin(edge):
    return [*stand(100, 92, 124),
            s.line("M 140 74 L 140 16", s.light("grey"), 4.5), s.line("M 140 74 L 140 16", INK, 1.4),
            s.shape("M 62 70 C 40 70 36 48 50 46 C 60 44 64 56 62 70 Z", "none"),
            s.rect(62, 70, 84, 24, s.base("brown"), radius=5),
            s.line("M 70 76 L 136 76", s.light("brown"), 3),
            *[s.circle(78 + 14 * i, 86, 3.5, s.light("grey")) for i in range(3)],
            s.line("M 150 30 Q 156 36 150 42 M 158 24 Q 168 36 158 48", s.base("pink"), 3)]


def turntable(edge):
    return [s.rect(32, 56, 136, 64, s.dark("grey"), radius=8),
            s.ellipse(88, 86, 44, 24, INK), s.ellipse(88, 86, 34, 18, s.dark("grey"), outline=False),
            s.ellipse(88, 86, 28, 15, INK, outline=False), s.ellipse(88, 86, 10, 5.6, s.base("pink")),
            s.line("M 60 78 Q 72 70 84 72", s.base("grey"), 1.6),
            s.circle(146, 68, 6, s.light("grey")), s.line("M 146 68 L 138 96 L 116 98", s.light("grey"), 3.4),
            s.rect(140, 100, 20, 8, s.base("gold"), radius=3),
            s.line("M 56 44 Q 60 36 56 28 M 66 46 Q 72 34 66 22", s.base("pink"), 3)]


def choir(edge):
    sheet = [s.rect(110, 36, 50, 40, WHITE), s.line("M 116 46 L 154 46 M 116 54 L 154 54 M 116 62 L 154 62",
                                                      s.light("grey"), 1.4),
             s.ellipse(124, 54, 3.6, 2.8, INK, outline=False), s.line("M 127 54 L 127 42", INK, 1.4),
             s.ellipse(142, 62, 3.6, 2.8, INK, outline=False), s.line("M 145 62 L 145 50", INK, 1.4)]
    return [*stand(70, 62, 124), *stand(135, 80, 124), s.rect(106, 74, 58, 6, INK, outline=False),
            turned(sheet, 4, 135, 56),
            s.rect(64, 56, 12, 12, s.dark("grey")), s.rect(58, 18, 24, 40, s.light("grey"), radius=12),
            s.line("M 62 30 L 78 30 M 62 38 L 78 38 M 62 46 L 78 46", s.base("grey"), 2)]


def amp_and(instrument):
    return [s.rect(132, 86, 40, 34, INK), s.rect(137, 91, 30, 20, s.dark("grey"), outline=False),
            s.circle(164, 114, 2, s.base("gold"), outline=False)] + instrument


# Each producer's instrument by its name (the producers' names list them in producer order).
INSTRUMENTS = {
    "Tambourine": tambourine, "Drum": drum_kit,
    "Bass": lambda e: lute(GUITAR, 0.66, "red", 46, hole=False, pickups=True),
    "Guitar": lambda e: lute(GUITAR, 0.8, "brown", 34, strings=6),
    "Keyboard": keyboard, "Ukulele": lambda e: lute(GUITAR, 0.58, "pink", 26, angle=20, foot=88),
    "Harmonica": harmonica, "Trumpet": trumpet, "Saxophone": saxophone, "Piano": piano,
    "Violin": lambda e: fiddle(0.6, angle=30), "Viola": lambda e: fiddle(0.66, angle=22),
    "Cello": lambda e: fiddle(0.72, angle=-10), "Double Bass": lambda e: fiddle(0.77, False, -6, s.dark("brown")),
    "Flute": flute, "Clarinet": lambda e: woodwind(INK, 96, 15, 8, e),
    "Oboe": lambda e: woodwind(s.dark("brown"), 90, 10, 14, e), "French Horn": french_horn,
    "Harp": harp, "Timpani": timpani, "Synthesizer": lambda e: keyboard(e, synth=True),
    "Electric Guitar": lambda e: amp_and(lute(ELECTRIC, 0.8, "blue", 40, foot=70, hole=False, strings=6,
                                              pickups=True)),
    "Turntable": turntable, "Drum Machine": drum_machine, "Theremin": theremin,
    "Pipa": lambda e: lute(PEAR, 0.9, "brown", 16, angle=-12, foot=96, hole=False), "Guzheng": guzheng,
    "Erhu": erhu, "Organ": organ, "Choir": choir,
}

STATION = (400, 320, 200, 160)


def booth(grey=False):
    """The booth of a station: an arched panel on a riser with a number plate; grey while it is locked."""
    hue = "grey" if grey else "purple"
    return [s.shape("M 14 130 L 14 40 C 14 14 40 6 100 6 C 160 6 186 14 186 40 L 186 130 Z", s.base(hue)),
            s.shape("M 24 130 L 24 44 C 24 22 46 16 100 16 C 154 16 176 22 176 44 L 176 130 Z",
                    s.light("grey") if grey else CREAM, outline=False),
            s.line("M 30 40 C 32 26 50 22 70 21", WHITE, 4),
            s.rect(4, 124, 192, 32, s.base(hue), radius=8),
            s.rect(8, 124, 184, 7, s.light(hue), radius=3, outline=False)]


def station(index, instrument):
    def draw(edge):
        plate = [s.rect(76, 132, 48, 22, CREAM, radius=6)] + number(str(index), 100, 143, 14)
        return booth() + INSTRUMENTS[instrument](edge) + plate
    return draw


def locked_station(edge):
    cover = [s.shape("M 50 124 C 46 80 60 40 100 36 C 140 40 154 80 150 124 Z", s.base("grey")),
             s.line("M 78 52 Q 70 90 74 122 M 118 48 Q 128 86 124 122", s.dark("grey"), 2.4)]
    return booth(grey=True) + cover + padlock_shapes(100, 86, 0.8, edge)


PRODUCERS = [art_sprite(f"T_Producer_{n:02d}", f"producer/station_{n:02d}", *STATION[:2], station(n, name),
                        *STATION[2:]) for n, (_, name) in enumerate(texts.INSTRUMENTS, start=1)]
PRODUCER_LOCKED = art_sprite("T_Producer_Locked", "producer/station_locked", *STATION[:2], locked_station,
                             *STATION[2:])


# ---- cats ----------------------------------------------------------------------------------------------
# A cat stands on an area 80 x 100 units: head (50 wide) over a small body, feet at the bottom.

class Fur:
    def __init__(self, base, light, dark, marks=None, eyes=INK):
        self.base, self.light, self.dark, self.marks, self.eyes = base, light, dark, marks, eyes


FURS = {
    "orange": Fur(*s.HUES["orange"], marks="tabby"),
    "grey": Fur(*s.HUES["grey"], marks="tabby"),
    "cream": Fur(CREAM, WHITE, s.light("orange")),
    "black": Fur(s.dark("grey"), s.base("grey"), INK, eyes=s.light("gold")),
    "white": Fur(WHITE, WHITE, s.light("grey")),
    "calico": Fur(WHITE, WHITE, s.light("grey"), marks="calico"),
}


def eye(x, y, fur, shut):
    if shut:
        return [s.line(f"M {x - 3.5} {y + 1} Q {x} {y - 3.5} {x + 3.5} {y + 1}", INK, 2.2)]
    if fur.eyes != INK:
        return [s.ellipse(x, y, 3.8, 4.8, fur.eyes), s.ellipse(x, y, 1.6, 3.4, INK, outline=False)]
    return [s.ellipse(x, y, 3.2, 4.4, INK, outline=False), s.circle(x + 1, y - 1.6, 1.1, WHITE, outline=False)]


def head(fur, cx, cy, look=0, shut=False, open_mouth=False):
    """A cat's head at (cx, cy): ears, face and markings; `look` turns the face sideways by that much."""
    fx = cx + look
    ears = [s.polygon([(cx - 22, cy - 6), (cx - 20, cy - 30), (cx - 5, cy - 18)],
                      s.base("brown") if fur.marks == "calico" else fur.base),
            s.polygon([(cx + 22, cy - 6), (cx + 20, cy - 30), (cx + 5, cy - 18)],
                      s.dark("grey") if fur.marks == "calico" else fur.base),
            s.polygon([(cx - 18, cy - 12), (cx - 17, cy - 24), (cx - 10, cy - 17)], s.base("pink"), outline=False),
            s.polygon([(cx + 18, cy - 12), (cx + 17, cy - 24), (cx + 10, cy - 17)], s.base("pink"), outline=False)]
    parts = ears + [s.ellipse(cx, cy, 25, 20.5, fur.base)]
    if fur.marks == "tabby":
        parts.append(s.line(f"M {fx - 6} {cy - 19} L {fx - 5} {cy - 12} M {fx} {cy - 20} L {fx} {cy - 12} "
                            f"M {fx + 6} {cy - 19} L {fx + 5} {cy - 12}", fur.dark, 2.4))
    elif fur.marks == "calico":
        parts += [s.ellipse(cx - 12, cy - 8, 7, 6, s.base("orange"), outline=False),
                  s.ellipse(cx + 12, cy - 4, 6, 6, s.dark("grey"), outline=False)]
    parts += [s.ellipse(fx, cy + 7, 11, 7, fur.light, outline=False),
              *eye(fx - 9, cy, fur, shut), *eye(fx + 9, cy, fur, shut),
              s.polygon([(fx - 2.6, cy + 4.5), (fx + 2.6, cy + 4.5), (fx, cy + 7)], s.base("pink"), outline=False)]
    if open_mouth:
        parts.append(s.ellipse(fx, cy + 10.5, 3.2, 2.8, s.dark("red"), outline=False))
    else:
        parts.append(s.line(f"M {fx - 5.5} {cy + 9} Q {fx - 2.7} {cy + 12} {fx} {cy + 9} Q {fx + 2.7} {cy + 12} "
                            f"{fx + 5.5} {cy + 9}", INK, 1.8))
    return parts


def headphones(cx, cy, hue, edge, part):
    """The band (drawn behind the head) or the cups (in front) of a pair of headphones."""
    if part == "band":
        return tube(f"M {cx - 24} {cy + 2} C {cx - 26} {cy - 30} {cx + 26} {cy - 30} {cx + 24} {cy + 2}",
                    s.base(hue), 3.5, edge)
    return [s.rect(cx - 31, cy - 7, 10, 17, s.base(hue), radius=4), s.rect(cx + 21, cy - 7, 10, 17, s.base(hue),
                                                                           radius=4),
            s.line(f"M {cx - 28} {cy - 3} L {cx - 28} {cy + 3}", s.light(hue), 2)]


def limb(x0, y0, x1, y1, fur, edge, sleeve=None):
    return tube(f"M {x0} {y0} L {x1} {y1}", sleeve or fur.base, 6.5, edge) + [s.circle(x1, y1, 5, fur.base)]


def standing_body(fur, edge, paws, feet=((31, 94), (49, 94)), tail=True, coat=None):
    """Tail, feet, body and arms reaching to `paws` (left and right); `coat` dresses the body."""
    parts = tube("M 50 84 C 66 84 72 70 66 58", fur.base, 5, edge) if tail else []
    parts += [s.ellipse(x, y, 7.5, 4.5, fur.base) for x, y in feet]
    parts += [s.ellipse(40, 77, 16, 15, coat or fur.base)]
    if not coat:
        parts.append(s.ellipse(40, 81, 8.5, 8.5, fur.light, outline=False))
    for (px, py), sx in zip(paws, (29, 51)):
        parts += limb(sx, 70, px, py, fur, edge, coat)
    return parts


def operator(fur, hue, pose):
    """An operator cat in headphones: Idle, or frame 0, 1, 2 of playing."""
    paws, tilt, shut, mouth = {"Idle": (((26, 84), (54, 84)), 0, False, False),
                               "Work_0": (((18, 60), (62, 60)), -7, False, True),
                               "Work_1": (((32, 78), (48, 78)), 7, True, False),
                               "Work_2": (((20, 62), (50, 80)), 0, False, True)}[pose]

    def draw(edge):
        top = [*headphones(40, 40, hue, edge, "band"), *head(fur, 40, 40, shut=shut, open_mouth=mouth),
               *headphones(40, 40, hue, edge, "cups")]
        collar = [s.polygon([(31, 60), (49, 60), (40, 67)], s.base(hue))]
        return standing_body(fur, edge, paws) + collar + [turned(top, tilt, 40, 58)]
    return draw


# Operator skins: after 0, 1, 2 and 3 resets, a new fur and headphones, the last in gold.
OPERATOR_SKINS = [("orange", "purple"), ("grey", "teal"), ("cream", "pink"), ("black", "gold")]
OPERATOR_POSES = ["Idle", "Work_0", "Work_1", "Work_2"]
OPERATORS = [art_sprite(f"T_Operator_{k:02d}_{pose}", f"cat/operator_{k:02d}_{pose.lower()}", 160, 200,
                        operator(FURS[fur], hue, pose), 80, 100)
             for k, (fur, hue) in enumerate(OPERATOR_SKINS, start=1) for pose in OPERATOR_POSES]


def portrait(index, instrument, fur, hue):
    """A producer's portrait in the windows that present it: its booth with its cat standing in front, in the
    look the cat has after as many resets as the skin counts."""
    def draw(edge):
        return station(index, instrument)(edge) + [moved(operator(FURS[fur], hue, "Idle")(edge), 60, 52)]
    return draw


PORTRAITS = [art_sprite(f"T_Portrait_{n:02d}_{k:02d}", f"producer/portrait_{n:02d}_{k:02d}", *STATION[:2],
                        portrait(n, name, fur, hue), *STATION[2:])
             for n, (_, name) in enumerate(texts.INSTRUMENTS, start=1)
             for k, (fur, hue) in enumerate(OPERATOR_SKINS, start=1)]


def conductor(coat, trim, crown, pose):
    """The conductor cat in a tailcoat with a baton: Idle, or frame 0 or 1 of conducting."""
    fur = FURS["white"]
    paws, baton, tilt = {"Idle": (((28, 84), (54, 80)), (66, 72), 0),
                         "Conduct_0": (((22, 66), (60, 52)), (74, 34), -6),
                         "Conduct_1": (((26, 56), (56, 74)), (76, 80), 6)}[pose]

    def draw(edge):
        cloth = s.base(coat) if coat != "ink" else s.dark("grey")
        tails = [s.polygon([(28, 74), (21, 97), (35, 90)], cloth), s.polygon([(52, 74), (59, 97), (45, 90)], cloth)]
        body = standing_body(fur, edge, paws, tail=False, coat=cloth)
        shirt = [s.polygon([(34, 64), (46, 64), (40, 84)], WHITE),
                 s.polygon([(34, 64), (40, 68), (34, 72)], s.base(trim)),
                 s.polygon([(46, 64), (40, 68), (46, 72)], s.base(trim)), s.circle(40, 68, 2, s.dark(trim))]
        stick = [s.line(f"M {paws[1][0]} {paws[1][1]} L {baton[0]} {baton[1]}", INK, 4.2),
                 s.line(f"M {paws[1][0]} {paws[1][1]} L {baton[0]} {baton[1]}", WHITE, 2)]
        top = head(fur, 40, 40, shut=pose == "Conduct_1")
        if crown:
            top += [s.polygon([(30, 22), (32, 10), (36, 16), (40, 6), (44, 16), (48, 10), (50, 22)], s.base("gold")),
                    s.circle(40, 17, 2, s.base("red"), outline=False)]
        return tails + stick + body + shirt + [turned(top, tilt, 40, 58)]
    return draw


# Conductor skins: 01 the plain tailcoat, 02 the senior conductor in red, 03 the special line's in purple, crowned.
CONDUCTOR_SKINS = [("ink", "red", False), ("red", "gold", False), ("purple", "gold", True)]
CONDUCTOR_POSES = ["Idle", "Conduct_0", "Conduct_1"]
CONDUCTORS = [art_sprite(f"T_Conductor_{k:02d}_{pose}", f"cat/conductor_{k:02d}_{pose.lower()}", 200, 250,
                         conductor(coat, trim, crown, pose), 80, 100)
              for k, (coat, trim, crown) in enumerate(CONDUCTOR_SKINS, start=1) for pose in CONDUCTOR_POSES]


def podium(edge):
    sheet = [s.rect(38, 14, 54, 36, WHITE), s.line("M 44 24 L 86 24 M 44 32 L 86 32 M 44 40 L 86 40",
                                                    s.light("grey"), 1.4),
             s.ellipse(54, 32, 3.4, 2.6, INK, outline=False), s.line("M 57 32 L 57 20", INK, 1.4),
             s.ellipse(74, 40, 3.4, 2.6, INK, outline=False), s.line("M 77 40 L 77 28", INK, 1.4)]
    return [s.line("M 65 50 L 65 70", INK, 4), turned(sheet, -3, 65, 32), s.rect(34, 48, 62, 5, INK, outline=False),
            s.rect(12, 68, 106, 28, s.base("red"), radius=6), s.rect(6, 62, 118, 10, s.dark("red"), radius=4),
            s.line("M 20 82 L 110 82", s.base("gold"), 3)]


CONDUCTOR_PODIUM = art_sprite("T_Conductor_Podium", "cat/conductor_podium", 260, 200, podium, 130, 100)


def seated(fur, edge, tilt, accent, bow):
    """A cat sitting to listen: loaf of a body, paws in front, the tail curled round, eyes shut."""
    parts = tube("M 58 88 C 70 86 70 70 62 64", fur.base, 5, edge)
    parts += [s.ellipse(40, 80, 21, 15, fur.base), s.ellipse(40, 84, 10, 8, fur.light, outline=False),
              s.ellipse(27, 93, 7.5, 4.5, fur.base), s.ellipse(53, 93, 7.5, 4.5, fur.base),
              s.ellipse(34, 91, 5, 4, fur.base), s.ellipse(46, 91, 5, 4, fur.base)]
    top = head(fur, 40, 44, shut=True)
    top += accessory(accent, bow, 44)
    return parts + [turned(top, tilt, 40, 64)]


def accessory(hue, bow, cy):
    if bow:
        return [s.polygon([(50, cy - 24), (60, cy - 30), (60, cy - 18)], s.base(hue)),
                s.polygon([(50, cy - 24), (40, cy - 30), (42, cy - 18)], s.base(hue)),
                s.circle(50, cy - 24, 3, s.dark(hue))]
    return [s.rect(24, cy + 16, 32, 7, s.base(hue), radius=3.5),
            s.polygon([(46, cy + 20), (54, cy + 20), (52, cy + 32), (45, cy + 30)], s.base(hue))]


def audience(fur, hue, bow, pose):
    def draw(edge):
        if pose.startswith("Sit"):
            return seated(fur, edge, -7 if pose == "Sit_0" else 7, hue, bow)
        step = pose == "Walk_1"
        feet = ((30, 92), (52, 95)) if step else ((30, 95), (50, 91))
        paws = ((30, 74), (56, 82)) if step else ((24, 82), (50, 74))
        top = head(fur, 41, 42, look=5) + accessory(hue, bow, 42)
        return standing_body(fur, edge, paws, feet=feet) + [moved(top, 0, 1 if step else 0)]
    return draw


AUDIENCE_COATS = [("orange", "pink", True), ("grey", "green", False), ("cream", "blue", True),
                  ("black", "red", False), ("white", "purple", True), ("calico", "teal", False)]
AUDIENCE_POSES = ["Walk_0", "Walk_1", "Sit_0", "Sit_1"]
AUDIENCE = [art_sprite(f"T_Audience_{k:02d}_{pose}", f"cat/audience_{k:02d}_{pose.lower()}", 160, 200,
                       audience(FURS[fur], hue, bow, pose), 80, 100)
            for k, (fur, hue, bow) in enumerate(AUDIENCE_COATS, start=1) for pose in AUDIENCE_POSES]


# ---- notes and the level-up star ---------------------------------------------------------------------------
# Note glyphs on a 100-unit area: heads, stems and flags as outlined shapes.

def note_glyph(kind, body, light):
    """One of five note glyphs: 0 quaver, 1 crotchet, 2 beamed quavers, 3 semiquaver, 4 minim."""
    def head_at(x, y, hollow=False):
        return [s.ellipse(x, y, 16, 12.5, body), s.ellipse(x - 4, y - 4, 5.5, 3.2, light, outline=False)] + (
            [s.ellipse(x, y, 6.5, 4.4, WHITE)] if hollow else [])
    if kind == 2:
        return [s.rect(33, 20, 10, 56, body), s.rect(67, 14, 10, 56, body),
                s.polygon([(34, 18), (76, 10), (76, 24), (34, 32)], body)] + head_at(28, 76) + head_at(62, 70)
    parts = [s.rect(51, 14, 11, 64, body)]
    if kind in (0, 3):
        parts.append(s.shape("M 56 16 C 66 26 82 30 78 50 C 76 40 66 36 58 34 Z", body))
    if kind == 3:
        parts.append(s.shape("M 58 34 C 68 42 82 46 78 64 C 76 56 66 52 58 50 Z", body))
    return parts + head_at(44, 76, hollow=kind == 4)


NOTE_HUES = ["pink", "blue", "green", "purple", "red", "teal"]


def note(n):
    hue = NOTE_HUES[(n - 1) // 5 % len(NOTE_HUES)]
    return lambda edge: note_glyph((n - 1) % 5, s.base(hue), s.light(hue))


def rare_note(n):
    def draw(edge):
        rays = [s.polygon([(50, 50), (50 + 52 * math.cos(math.radians(a - 9)), 50 + 52 * math.sin(math.radians(a - 9))),
                           (50 + 52 * math.cos(math.radians(a + 9)), 50 + 52 * math.sin(math.radians(a + 9)))],
                          s.light("gold"), outline=False, opacity=0.8) for a in range(0, 360, 45)]
        return rays + [s.circle(50, 50, 36, WHITE, outline=False, opacity=0.5)] + \
            note_glyph((n - 1) % 5, s.base("gold"), WHITE) + [sparkle(80, 22, 9), sparkle(20, 34, 6)]
    return draw


NOTES = [art_sprite(f"T_Item_Note{n:03d}", f"note/note_{n:03d}", 140, 140, note(n)) for n in range(1, 31)]
RARE_NOTES = [art_sprite(f"T_Item_RareNote{100 + n:03d}", f"note/rare_note_{100 + n:03d}", 180, 180, rare_note(n))
              for n in range(1, 31)]


def upgrade_star(frame):
    """The level-up burst: 0 a flash, 1 the star with its rays, 2 the star fading into sparkles."""
    def draw(edge):
        if frame == 0:
            return [s.circle(50, 50, 24, s.light("gold"), outline=False, opacity=0.7),
                    s.polygon(star(50, 50, 22, 9), s.base("gold")), sparkle(50, 50, 10)]
        rays = [s.polygon(star(50, 50, 48, 16, 8, 22.5), s.light("gold"), outline=False, opacity=0.5)] if frame == 1 \
            else []
        dots = [sparkle(50 + 40 * math.cos(math.radians(a)), 50 + 40 * math.sin(math.radians(a)), 7 if frame == 1
                        else 9, s.light("gold"), outline=True) for a in range(-90, 270, 60)]
        core = [s.polygon(star(50, 50, 32, 14), s.base("gold")),
                s.polygon(star(46, 46, 12, 5), s.light("gold"), outline=False)] if frame == 1 else \
            [s.polygon(star(50, 50, 18, 8), s.light("gold"), outline=False, opacity=0.8)]
        return rays + dots + core
    return draw


UPGRADE_STAR = [art_sprite(f"T_Effect_UpgradeStar_{f}", f"effect/upgrade_star_{f}", 240, 240, upgrade_star(f))
                for f in range(3)]


# ---- the auditorium ------------------------------------------------------------------------------------

def seat(vip, locked):
    def draw(edge):
        body, trim = ("grey", "grey") if locked else (("purple", "gold") if vip else ("red", "brown"))
        w = 40 if vip else 32
        parts = [s.rect(50 - w + 6, 84, 8, 12, s.dark(trim)), s.rect(50 + w - 14, 84, 8, 12, s.dark(trim)),
                 s.rect(50 - w + 8, 10 if vip else 14, 2 * w - 16, 62, s.base(body), radius=18 if vip else 12),
                 s.line(f"M {50 - w + 18} {26 if vip else 28} L {50 - w + 18} 58", s.light(body), 4),
                 s.rect(50 - w + 4, 62, 2 * w - 8, 24, s.dark(body), radius=8),
                 s.rect(50 - w - 2, 50, 14, 36, s.base(trim), radius=6),
                 s.rect(50 + w - 12, 50, 14, 36, s.base(trim), radius=6)]
        if vip:
            parts += [s.polygon([(36, 30), (38, 16), (43, 23), (50, 12), (57, 23), (62, 16), (64, 30)],
                                s.light("grey") if locked else s.base("gold"))]
        if locked:
            parts += padlock_shapes(50, 50, 0.55, edge)
        return parts
    return draw


SEATS = [art_sprite(f"T_Sit_{kind}{'Locked' if locked else ''}", f"seat/{kind.lower()}{'_locked' if locked else ''}",
                    220, 220, seat(kind == "Vip", locked))
         for kind in ("Normal", "Vip") for locked in (False, True)]


# ---- the live stream, gifts and pickups ----------------------------------------------------------------

LETTERS = {"L": "M 0 0 L 0 16 L 8 16", "I": "M 4 0 L 4 16", "V": "M 0 0 L 5 16 L 10 0", "E": "M 9 0 L 0 0 L 0 16 "
           "L 9 16 M 0 8 L 7 8"}


def live_screen(edge):
    """The stage's screen: a dark bezel, a blue screen with a shine, a red LIVE badge and a viewer's heart."""
    word = [s.line(xf(LETTERS[c], 74 + 12 * i, 9, 0.62), WHITE, 2.4) for i, c in enumerate("LIVE")]
    return [s.rect(6, 14, 148, 82, s.dark("grey"), radius=8), s.rect(14, 22, 132, 66, s.dark("blue"), radius=4),
            s.polygon([(26, 22), (62, 22), (36, 88), (14, 88), (14, 50)], s.base("blue"), outline=False, opacity=0.5),
            s.line("M 30 30 L 52 30", s.light("blue"), 3),
            s.ellipse(62, 66, 18, 14, s.base("blue"), outline=False),
            s.polygon([(46, 62), (47, 44), (58, 54), (66, 54), (77, 44), (78, 62)], s.base("blue"), outline=False),
            *[s.rect(92 + 8 * i, 82 - h, 5, h, s.light("blue"), outline=False) for i, h in enumerate([14, 26, 18, 32])],
            s.rect(56, 4, 62, 20, s.base("red"), radius=10), s.circle(66, 14, 3.4, WHITE, outline=False),
            *word, *heart(128, 74, 0.7), s.line("M 60 96 L 50 100 M 100 96 L 110 100", INK, 4)]


def gift_box(cx, cy, w, h, box="pink", ribbon="gold"):
    return [s.rect(cx - w / 2, cy - h / 2, w, h, s.base(box), radius=3),
            s.rect(cx - w / 2 - 4, cy - h / 2 - 10, w + 8, 14, s.light(box), radius=3),
            s.rect(cx - 5, cy - h / 2 - 10, 10, h + 10, s.base(ribbon), outline=False),
            s.line(f"M {cx - 5} {cy - h / 2 - 10} L {cx - 5} {cy + h / 2} M {cx + 5} {cy - h / 2 - 10} "
                   f"L {cx + 5} {cy + h / 2}", INK, 1.6),
            s.shape(xf("M 0 0 C -6 -14 -22 -16 -20 -6 C -18 2 -8 2 0 0 C 8 2 18 2 20 -6 C 22 -16 6 -14 0 0 Z",
                       cx, cy - h / 2 - 10, 1), s.base(ribbon)),
            s.circle(cx, cy - h / 2 - 10, 4, s.dark(ribbon))]


def wing(cx, cy, side):
    feathers = xf("M 0 0 C 10 -20 30 -26 42 -18 C 36 -14 40 -10 34 -8 C 38 -2 32 0 28 2 C 30 8 20 10 0 8 Z",
                  cx, cy, 0.75, mirror=side < 0)
    return [s.shape(feathers, WHITE),
            s.line(xf("M 8 -4 C 16 -12 26 -16 34 -14", cx, cy, 0.75, mirror=side < 0), s.light("blue"), 2)]


EMBLEMS = {
    "FreeMoney": lambda cx, cy: [s.circle(cx, cy, 13, s.base("gold")),
                                 s.line(xf("M 4 -5 C 3 -8 -5 -8 -5 -4 C -5 1 5 -1 5 4 C 5 8 -4 9 -6 5 M 0 -10 "
                                           "L 0 10", cx, cy, 1), INK, 2.6)],
    "SpeedUp": lambda cx, cy: [s.circle(cx, cy, 13, s.base("blue")),
                               s.polygon(xf_points([(-9, -7), (0, 0), (-9, 7)], cx, cy), WHITE),
                               s.polygon(xf_points([(0, -7), (9, 0), (0, 7)], cx, cy), WHITE)],
    "AutomaticCollectionNote": lambda cx, cy: [s.circle(cx, cy, 13, s.base("purple")),
                                               s.line(xf("M 2 5 L 2 -8 Q 5 -4 8 -4", cx, cy, 1), WHITE, 3),
                                               s.ellipse(cx - 2, cy + 5, 4.6, 3.6, WHITE, outline=False)],
    "AutomaticCollection": lambda cx, cy: [s.circle(cx, cy, 13, s.base("green")),
                                           s.line(xf("M -6 -7 L -6 0 C -6 9 6 9 6 0 L 6 -7", cx, cy, 1), INK, 7),
                                           s.line(xf("M -6 -3 L -6 0 C -6 9 6 9 6 0 L 6 -3", cx, cy, 1),
                                                  s.base("red"), 4),
                                           s.line(xf("M -6 -7 L -6 -4 M 6 -7 L 6 -4", cx, cy, 1), WHITE, 4)],
}


def xf_points(points, x, y):
    return [(x + px, y + py) for px, py in points]


def flying_gift(kind):
    def draw(edge):
        return wing(34, 54, -1) + wing(66, 54, 1) + gift_box(50, 62, 40, 32) + EMBLEMS[kind](50, 64)
    return draw


def money_sack(edge):
    return [s.ellipse(50, 90, 36, 6, INK, outline=False, opacity=0.2),
            s.shape("M 36 30 C 14 44 12 88 30 90 L 70 90 C 88 88 86 44 64 30 Z", s.light("brown")),
            s.shape("M 34 30 L 40 14 L 50 22 L 60 14 L 66 30 Z", s.light("brown")),
            s.line("M 34 30 Q 50 36 66 30", s.dark("brown"), 4),
            s.line("M 26 52 Q 24 72 34 84", s.base("brown"), 3),
            s.circle(50, 62, 16, s.base("gold")),
            s.line(xf("M 4 -5 C 3 -8 -5 -8 -5 -4 C -5 1 5 -1 5 4 C 5 8 -4 9 -6 5 M 0 -10 L 0 10", 50, 62, 1.1),
                   INK, 3), s.ellipse(80, 88, 9, 4, s.base("gold")), s.ellipse(18, 90, 8, 3.6, s.base("gold"))]


def gem_cushion(edge):
    return [s.ellipse(50, 92, 36, 5, INK, outline=False, opacity=0.2),
            s.shape("M 14 76 C 14 64 86 64 86 76 C 86 90 14 90 14 76 Z", s.base("red")),
            s.line("M 22 74 Q 50 68 78 74", s.light("red"), 3),
            s.polygon([(26, 40), (38, 22), (62, 22), (74, 40), (50, 74)], s.base("blue")),
            s.polygon([(30, 40), (40, 26), (50, 26), (45, 40)], s.light("blue"), outline=False),
            s.polygon([(60, 40), (72, 40), (50, 70)], s.dark("blue"), outline=False),
            s.line("M 26 40 L 74 40", INK, 3.4),
            s.polygon([(26, 40), (38, 22), (62, 22), (74, 40), (50, 74)], "none"),
            sparkle(80, 24, 8), sparkle(20, 54, 5)]


LIVE = [art_sprite("T_Live_Screen", "live/screen", 640, 400, live_screen, 160, 100),
        art_sprite("T_Live_Like", "live/like", 120, 120, lambda e: heart(50, 52, 3)),
        art_sprite("T_Live_GiftBox", "live/gift_box", 160, 160, lambda e: gift_box(50, 60, 60, 44))]
FLYING_GIFTS = [art_sprite(f"T_FlyingGift_{kind}", f"live/flying_{kind.lower()}", 220, 220, flying_gift(kind))
                for kind in EMBLEMS]
PICKUPS = [art_sprite("T_RewardInEnvironment_Money", "pickup/money", 180, 180, money_sack),
           art_sprite("T_RewardInEnvironment_Gem", "pickup/gem", 180, 180, gem_cushion)]

# Every sprite of the scene.
SPRITES = (BACKDROPS + LINE + PRODUCERS + [PRODUCER_LOCKED] + OPERATORS + PORTRAITS + CONDUCTORS + [CONDUCTOR_PODIUM] + NOTES
           + RARE_NOTES + UPGRADE_STAR + SEATS + AUDIENCE + LIVE + FLYING_GIFTS + PICKUPS)
