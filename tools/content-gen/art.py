"""Every sprite of the game, drawn in the one style of style.py.

A sprite is a key (the name layouts and texts use), the file of its SVG source under content/art/ and its
size in pixels. The build rasterises content/art/<file>.svg into sprites/<file>.png of the content folder
(rsvg-convert), and the reference map points the key at that PNG.
"""

import math

import style as s


class Sprite:
    def __init__(self, key, file, width, height, parts, view_width=100, view_height=100):
        # An area of other proportions than the pixels would be letterboxed: the drawing would leave bands of
        # the canvas empty, and a sliced plate would no longer reach its node's edges.
        if not math.isclose(width * view_height, height * view_width, rel_tol=0.01):
            raise ValueError(f"{key}: its {view_width} x {view_height} area does not have the proportions "
                             f"of its {width} x {height} pixels")
        self.key = key
        self.file = file
        self.width = width
        self.height = height
        self.svg = s.sprite(width, height, parts, view_width, view_height)

    @property
    def png(self):
        """The sprite's path inside the content folder."""
        return f"sprites/{self.file}.png"


# ---- inline pictures of the rich text: one per currency and counter --------------------------------------

def coin(hue, emblem):
    """A round coin of one hue with an emblem stamped on it."""
    return [
        s.circle(50, 52, 42, s.dark(hue)),
        s.circle(50, 48, 42, s.base(hue)),
        s.ring(50, 48, 32, s.dark(hue), 4),
        s.line("M 26 34 A 28 28 0 0 1 50 20", s.light(hue), 6),
    ] + emblem


DOLLAR = [s.line("M 62 34 C 58 28 40 27 38 36 C 36 46 63 46 62 58 C 61 68 41 68 36 61", s.INK, 8),
          s.line("M 50 20 L 50 76", s.INK, 7)]

NOTE = [s.line("M 54 64 L 54 24 Q 62 30 70 30", s.INK, 12),
        s.line("M 54 64 L 54 24 Q 62 30 70 30", s.WHITE, 5),
        s.ellipse(44, 65, 12, 9, s.WHITE)]

GEM = [
    s.polygon([(22, 38), (34, 20), (66, 20), (78, 38), (50, 82)], s.base("blue")),
    s.polygon([(26, 38), (36, 24), (50, 24), (44, 38)], s.light("blue"), outline=False),
    s.polygon([(44, 38), (56, 38), (50, 74)], s.light("blue"), outline=False, opacity=0.6),
    s.polygon([(62, 38), (74, 38), (50, 78)], s.dark("blue"), outline=False),
    s.line("M 22 38 L 78 38", s.INK, 4),
    s.polygon([(22, 38), (34, 20), (66, 20), (78, 38), (50, 82)], "none"),
]

AD = [
    s.line("M 36 86 L 42 74 M 64 86 L 58 74", s.INK, 6),
    s.rect(12, 20, 76, 56, s.base("teal"), radius=12),
    s.rect(20, 28, 60, 40, s.dark("teal"), radius=6, outline=False),
    s.line("M 24 32 L 40 32", s.light("teal"), 5),
    s.polygon([(42, 36), (62, 48), (42, 60)], s.WHITE),
]

TICKET_OUTLINE = "M 10 28 L 90 28 L 90 40 A 9 9 0 0 0 90 58 L 90 70 L 10 70 L 10 58 A 9 9 0 0 0 10 40 Z"
AD_TICKET = [
    s.shape("M 14 34 L 94 34 L 94 46 A 9 9 0 0 0 94 64 L 94 76 L 14 76 L 14 64 A 9 9 0 0 0 14 46 Z",
            s.dark("green"), outline=False),
    s.shape(TICKET_OUTLINE, s.base("green")),
    s.line("M 16 34 L 40 34", s.light("green"), 5),
    s.line("M 66 32 L 66 66", s.dark("green"), 4, dash="6 5"),
    s.polygon([(30, 38), (50, 49), (30, 60)], s.WHITE),
]

CLOCK = [
    s.line("M 28 84 L 34 76 M 72 84 L 66 76", s.INK, 6),
    s.circle(26, 24, 12, s.base("orange")),
    s.circle(74, 24, 12, s.base("orange")),
    s.circle(50, 54, 36, s.base("orange")),
    s.circle(50, 54, 26, s.CREAM),
    s.line("M 50 54 L 50 36 M 50 54 L 62 60", s.INK, 6),
    s.circle(50, 54, 4, s.INK, outline=False),
]


def inline(key, file, parts):
    return Sprite(key, f"inline/{file}", 96, 96, parts)


MONEY = inline("T_钱", "money", coin("gold", DOLLAR))
GEM_ICON = inline("T_钻石", "gem", GEM)
MUSICAL_COIN = inline("T_乐器币", "musical_coin", coin("purple", NOTE))
AD_ICON = inline("T_广告", "ad", AD)
AD_TICKET_ICON = inline("T_广告票", "ad_ticket", AD_TICKET)
CLOCK_ICON = inline("T_时间", "clock", CLOCK)

# The pictures texts may name, in the order of the rich-text patterns.
INLINE = [MONEY, GEM_ICON, MUSICAL_COIN, AD_ICON, AD_TICKET_ICON, CLOCK_ICON]


# ---- the loading window ----------------------------------------------------------------------------------

def curtain():
    """The stage's top curtain: a valance of swags with a gold fringe, 300 x 100 units."""
    parts = [s.rect(-5, -5, 310, 40, s.dark("red"))]
    for x in range(0, 300, 50):
        parts.append(s.shape(f"M {x} 0 L {x + 50} 0 L {x + 50} 60 Q {x + 25} 94 {x} 60 Z", s.dark("red")))
        parts.append(s.line(f"M {x + 8} 62 Q {x + 25} 84 {x + 42} 62", s.base("red"), 4))
        parts.append(s.line(f"M {x + 14} 48 Q {x + 25} 62 {x + 36} 48", s.base("red"), 3))
    fringe = "M 0 60 " + " ".join(f"Q {x + 25} 94 {x + 50} 60" for x in range(0, 300, 50))
    return parts + [s.line(fringe, s.base("gold"), 7)]


def light_rays():
    """Soft light behind the icon: twelve flat rays and a glow, drawn without outline."""
    rays = []
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        rays.append(s.polygon([(50, 50), (50 + 52 * math.cos(a0), 50 + 52 * math.sin(a0)),
                               (50 + 52 * math.cos(a1), 50 + 52 * math.sin(a1))], s.light("gold"),
                              outline=False, opacity=0.35))
    return rays + [s.circle(50, 50, 30, s.light("gold"), outline=False, opacity=0.4)]


def studio_cat():
    """The game's icon: a cat in headphones on a round badge."""
    return [
        s.circle(50, 52, 44, s.dark("gold")),
        s.circle(50, 49, 44, s.base("gold")),
        s.circle(50, 49, 36, s.CREAM, outline=False),
        # the headband behind the head, then ears, head and face
        s.line("M 22 54 Q 22 14 50 14 Q 78 14 78 54", s.INK, 12),
        s.line("M 22 54 Q 22 14 50 14 Q 78 14 78 54", s.base("purple"), 6),
        s.polygon([(28, 46), (30, 22), (46, 36)], s.base("orange")),
        s.polygon([(72, 46), (70, 22), (54, 36)], s.base("orange")),
        s.polygon([(32, 38), (33, 28), (40, 35)], s.base("pink"), outline=False),
        s.polygon([(68, 38), (67, 28), (60, 35)], s.base("pink"), outline=False),
        s.ellipse(50, 58, 26, 21, s.base("orange")),
        s.ellipse(50, 66, 13, 8, s.light("orange"), outline=False),
        s.ellipse(41, 56, 3.5, 5, s.INK, outline=False),
        s.ellipse(59, 56, 3.5, 5, s.INK, outline=False),
        s.polygon([(47, 62), (53, 62), (50, 65)], s.base("pink"), outline=False),
        s.line("M 44 68 Q 47 71 50 68 Q 53 71 56 68", s.INK, 2.5),
        s.rect(14, 46, 14, 24, s.base("purple"), radius=6),
        s.rect(72, 46, 14, 24, s.base("purple"), radius=6),
        s.line("M 18 51 L 18 58", s.light("purple"), 3),
        s.line("M 76 51 L 76 58", s.light("purple"), 3),
    ]


def bar(key, file, width, height, fill, highlight=None):
    """A rounded bar, on an area 100 units high, with a flat highlight along its top."""
    length = 100 * width / height
    parts = [s.rect(4, 4, length - 8, 92, fill, radius=46)]
    if highlight:
        parts.append(s.line(f"M 30 30 L {length - 30:.0f} 30", highlight, 18))
    return Sprite(key, file, width, height, parts, length, 100)


LOADING_CURTAIN = Sprite("T_Loading_Curtain", "loading/curtain", 1080, 360, curtain(), 300, 100)
LOADING_LIGHT = Sprite("T_Loading_Light", "loading/light", 960, 960, light_rays())
LOADING_ICON = Sprite("T_Loading_Icon", "loading/icon", 560, 560, studio_cat())
LOADING_BAR_TRACK = bar("T_Loading_BarTrack", "loading/bar_track", 820, 72, s.dark("red"))
LOADING_BAR_FILL = bar("T_Loading_BarFill", "loading/bar_fill", 796, 48, s.base("gold"), s.light("gold"))

LOADING = [LOADING_CURTAIN, LOADING_LIGHT, LOADING_ICON, LOADING_BAR_TRACK, LOADING_BAR_FILL]

# ---- the tutorial's finger ------------------------------------------------------------------------------

# The hand is drawn pointing straight up, then turned so that its fingertip points up and to the left; the
# tip then lies at FINGER_TIP of the sprite's 100 x 100 units, from its top left corner.
FINGER_TURN = -30
FINGER_TIP = (28, 14)


def pointing_hand():
    """A white cartoon glove with its index finger out and a gold cuff, the fist's fingers folded."""
    hand = [
        s.ellipse(31, 60, 9, 13, s.CREAM),
        s.rect(40, 8, 18, 52, s.CREAM, radius=9),
        s.rect(30, 42, 44, 42, s.CREAM, radius=14),
        s.line("M 58 54 L 73 54 M 58 64 L 73 64 M 58 74 L 71 74", s.INK, 3.5),
        s.line("M 45 16 L 45 34", s.WHITE, 4),
        s.rect(34, 80, 36, 14, s.base("gold"), radius=5),
        s.line("M 39 84 L 55 84", s.light("gold"), 3),
    ]
    return [s.group(hand, turn=(FINGER_TURN, 50, 50))]


def tap_ring(radius, opacity):
    """The ripple of a tap: a gold ring with a darker rim, fainter as it spreads."""
    return [s.group([s.ring(50, 50, radius, s.dark("gold"), 9), s.ring(50, 50, radius, s.light("gold"), 5)],
                    opacity=opacity)]


GUIDE_FINGER = Sprite("T_Guide_Finger", "guide/finger", 160, 160, pointing_hand())
GUIDE_RINGS = [Sprite(f"T_Guide_Ring_{i}", f"guide/ring_{i}", 120, 120, tap_ring(radius, opacity))
               for i, (radius, opacity) in enumerate([(16, 1), (30, 0.7), (42, 0.35)])]

GUIDE = [GUIDE_FINGER] + GUIDE_RINGS

# Every sprite, in the order the contact sheet shows them.
SPRITES = INLINE + LOADING + GUIDE
