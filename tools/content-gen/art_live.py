"""The live-stream and backpack sprites, in the kit's style (art_ui.py):

  T_Item_AdTicket201           the ad ticket of the backpack: the green ticket with its play glyph (160)
  T_Item_AlarmClock202         a small orange alarm clock with two bells (160)
  T_Item_AlarmClockLarge203    a large gold alarm clock with a gem on its crown (160)
  T_Gift_01 .. T_Gift_10       the live gifts of the backpack, each kind a box of its own colours (160)
  T_UI_Button_Add, _AddGray    the round plus and minus of a count, green and red, and their gray twins
  T_UI_Button_Subtract, _SubtractGray                                                              (112)
  T_UI_AutoLike_Phone          the auto-like machine's phone showing a heart (E_ShouJi)
  T_UI_AutoLike_Stand          the stand it sits on (E_DiZuo)
  T_UI_AutoLike_Paw            the cat's paw tapping the screen (E_MaoZhua); the three share one canvas
  T_UI_Hud_AutoLike            the machine whole, for its main-window button and its window (176)
  T_Avatar_01 .. T_Avatar_08   the gift senders: a cat's head on a round plate of its own colour (160)
  T_UI_Live_Bubble             a normal gift bubble: a cream plate with a grey rim (sliced)
  T_UI_Live_BubbleHigh         a high gift bubble: the same plate in gold with a red rim (sliced)
  T_UI_Live_AudiencePlate      the dark plate under the audience count (sliced)
  T_UI_Live_Audience           the audience icon: two cat heads, one behind the other (128)
  T_UI_Live_Crown              the number one's gold crown (128)
  T_UI_Live_Ring               the number one's ring, filled round as the action runs (200)
  T_UI_Live_NumberOne          the start window's picture: the number one's cat on a podium under a crown
  T_UI_Live_Extend             the extension pop-up's picture: an alarm clock with a green plus (320)
  T_UI_Live_Heart              the like panel's pink heart, which the like level stands on (128)
  T_UI_Live_LikePlate          the like panel's pink plate under the likes and the reward (sliced)
  T_UI_Live_Finish             a like level's claimed mark: a green ring with a tick over a heart (160)
  T_UI_Tip_Like, T_UI_Tip_Gift the left column's tips: a speech bubble with a heart, or with a gift, and the red
                               badge of something new (150)
  T_UI_Instruction_Live        the stream's introduction: a phone on air, a singing cat, hearts and a gift (320)
  T_UI_Instruction_Likes       the likes' introduction: a paw tapping a big heart, emoji rising from it (320)
  T_UI_Instruction_Rank        the gifts' introduction: three senders on a podium, the first under the crown (320)
"""

import art
import style as s
from art_scene import FURS, LETTERS, Fur, gift_box, head, heart, number, sparkle, star, tube, xf
from art_ui import round_button, ui

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE


def alarm_clock(hue, crown=None):
    """An alarm clock on 100 x 100 units: feet, two bells, the body with its face and hands."""
    parts = [s.line("M 28 88 L 34 78 M 72 88 L 66 78", INK, 6),
             s.shape("M 12 30 A 16 16 0 0 1 36 12 Z", s.base(hue)),
             s.shape("M 88 30 A 16 16 0 0 0 64 12 Z", s.base(hue)),
             s.line("M 36 16 L 44 24 M 64 16 L 56 24", INK, 5),
             s.circle(50, 56, 36, s.dark(hue)), s.circle(50, 53, 36, s.base(hue)),
             s.circle(50, 53, 27, CREAM),
             *[s.circle(50 + 21 * dx, 53 + 21 * dy, 2.6, INK, outline=False) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))],
             s.line("M 50 53 L 50 36 M 50 53 L 63 60", INK, 5.5),
             s.circle(50, 53, 4, s.base("red"), outline=False),
             s.line("M 24 36 A 30 30 0 0 1 40 22", s.light(hue), 5)]
    return parts + (crown or [])


GEM_CROWN = [s.polygon([(42, 10), (46, 4), (54, 4), (58, 10), (50, 20)], s.base("blue"))]

ITEMS = [ui("T_Item_AdTicket201", "item/ad_ticket_201", 160, 160, art.AD_TICKET),
         ui("T_Item_AlarmClock202", "item/alarm_clock_202", 160, 160, alarm_clock("orange")),
         ui("T_Item_AlarmClockLarge203", "item/alarm_clock_large_203", 160, 160, alarm_clock("gold", GEM_CROWN))]


# Each gift kind: its box and ribbon colours, in row order.
GIFT_COLOURS = [("orange", "teal"), ("pink", "purple"), ("green", "pink"), ("teal", "gold"), ("gold", "red"),
                ("grey", "blue"), ("purple", "gold"), ("blue", "pink"), ("red", "gold"), ("purple", "green")]


def gift(box, ribbon, shine):
    def draw(edge):
        parts = [s.rect(18, 42, 64, 48, s.dark(box), radius=6), s.rect(18, 38, 64, 48, s.base(box), radius=6),
                 s.rect(12, 28, 76, 18, s.light(box), radius=5),
                 s.rect(44, 28, 12, 58, s.base(ribbon), outline=False),
                 s.line("M 44 28 L 44 86 M 56 28 L 56 86", INK, 2.4),
                 s.shape("M 50 28 C 40 8 18 8 24 22 C 28 30 42 30 50 28 C 58 30 72 30 76 22 C 82 8 60 8 50 28 Z",
                         s.base(ribbon)),
                 s.circle(50, 27, 6, s.dark(ribbon)),
                 s.line("M 24 52 L 24 76", s.light(box), 5)]
        if shine:
            parts += heart(78, 18, 0.5)
        return parts
    return draw


GIFTS = [ui(f"T_Gift_{i:02d}", f"gift/gift_{i:02d}", 160, 160, gift(box, ribbon, i > 6))
         for i, (box, ribbon) in enumerate(GIFT_COLOURS, start=1)]


PLUS = "M 50 30 L 50 70 M 30 50 L 70 50"
MINUS = "M 30 50 L 70 50"
COUNT_BUTTONS = [ui("T_UI_Button_Add", "button/add", 112, 112, round_button("green", PLUS)),
                 ui("T_UI_Button_AddGray", "button/add_gray", 112, 112, round_button("grey", PLUS)),
                 ui("T_UI_Button_Subtract", "button/subtract", 112, 112, round_button("red", MINUS)),
                 ui("T_UI_Button_SubtractGray", "button/subtract_gray", 112, 112, round_button("grey", MINUS))]


# The machine on one 100 x 100 canvas, so that its three parts lie where they belong when laid over each other.

def stand(edge=None):
    return [s.rect(20, 80, 60, 14, s.dark("brown"), radius=6), s.rect(20, 77, 60, 13, s.base("brown"), radius=6),
            s.rect(44, 60, 12, 20, s.dark("grey"), radius=3),
            s.line("M 28 82 L 58 82", s.light("brown"), 3)]


def phone(edge=None):
    return [s.rect(26, 8, 48, 60, INK, radius=9), s.rect(30, 13, 40, 48, s.light("teal"), radius=4, outline=False),
            *heart(50, 38, 1.1), s.circle(50, 64, 2.2, s.light("grey"), outline=False)]


def paw(edge=None):
    """A ginger cat's paw reaching in from the right, its pink pad and three beans on the screen."""
    return (tube("M 98 84 Q 84 66 66 52", s.base("orange"), 16, edge or 2)
            + [s.circle(60, 46, 12, s.base("orange")),
               s.ellipse(61, 49, 5.5, 4.5, s.light("pink"), outline=False),
               *[s.circle(x, y, 2.4, s.light("pink"), outline=False) for x, y in ((53, 42), (58, 37), (65, 38))],
               s.line("M 84 74 L 90 68 M 78 68 L 84 62", s.dark("orange"), 2.5)])


def machine(edge=None):
    return stand() + phone() + paw()


MACHINE = [ui("T_UI_AutoLike_Phone", "live/auto_like_phone", 240, 240, phone),
           ui("T_UI_AutoLike_Stand", "live/auto_like_stand", 240, 240, stand),
           ui("T_UI_AutoLike_Paw", "live/auto_like_paw", 240, 240, paw),
           ui("T_UI_Hud_AutoLike", "hud/auto_like", 176, 176, machine)]

# ---- the live stream's widgets and windows -------------------------------------------------------------------

# Each sender: the cat's fur and its plate's colour, in TbGiftSender order.
SENDERS = [(FURS["orange"], "teal"), (FURS["grey"], "pink"), (FURS["cream"], "purple"), (FURS["black"], "gold"),
           (FURS["white"], "blue"), (FURS["calico"], "green"), (Fur(*s.HUES["brown"], marks="tabby"), "orange"),
           (Fur(*s.HUES["gold"], marks="tabby"), "red")]


def avatar(fur, plate):
    def draw(edge):
        return [s.circle(50, 50, 46, s.base(plate)), s.circle(50, 50, 38, s.light(plate), outline=False),
                *head(fur, 50, 58)]
    return draw


AVATARS = [ui(f"T_Avatar_{i:02d}", f"live/avatar_{i:02d}", 160, 160, avatar(fur, plate))
           for i, (fur, plate) in enumerate(SENDERS, start=1)]


# The bubbles and plates are wider than high: they are drawn on an area of their own proportions, so that
# they fill the whole canvas their slices stretch.
BUBBLE_VIEW = 150  # x 100, as 240 x 160 pixels
PLATE_VIEW = 500 / 3  # x 100, as 160 x 96 pixels


def bubble(fill, rim):
    """A round-cornered plate over the whole canvas, its rim thick enough to read at phone size."""
    def draw(edge):
        return [s.rect(4, 6, BUBBLE_VIEW - 8, 88, rim, radius=26),
                s.rect(10, 12, BUBBLE_VIEW - 20, 76, fill, radius=20, outline=False)]
    return draw


def plate(fill, opacity):
    """A soft plate over the whole canvas, without a rim, for texts over the scene."""
    return [s.rect(4, 8, PLATE_VIEW - 8, 84, fill, radius=30, outline=False, opacity=opacity)]


def audience(edge):
    return head(FURS["grey"], 62, 50) + head(FURS["orange"], 40, 62)


def crown(edge):
    return [s.polygon([(12, 78), (8, 30), (32, 52), (50, 18), (68, 52), (92, 30), (88, 78)], s.base("gold")),
            s.rect(12, 72, 76, 14, s.dark("gold"), radius=4),
            *[s.circle(x, y, 5, hue) for x, y, hue in ((8, 28, s.base("red")), (50, 16, s.base("blue")),
                                                        (92, 28, s.base("red")))],
            s.circle(50, 62, 6, s.base("red")), sparkle(30, 64, 5)]


def ring(edge):
    return [s.ring(50, 50, 42, s.base("gold"), 12)]


def podium(edge):
    return [s.rect(10, 70, 80, 26, s.dark("purple"), radius=6), s.rect(28, 58, 44, 38, s.base("purple"), radius=6),
            *number("1", 50, 78, 20, s.light("gold")),
            *head(FURS["orange"], 50, 40),
            *[s.polygon([(32, 18), (30, 4), (40, 12), (50, 0), (60, 12), (70, 4), (68, 18)], s.base("gold"))],
            sparkle(16, 30, 6), sparkle(86, 22, 5)]


def extend_clock(edge):
    return alarm_clock("teal") + [s.circle(78, 78, 16, s.base("green")),
                                  s.line("M 78 70 L 78 86 M 70 78 L 86 78", WHITE, 5)]


LIVE_STREAM = AVATARS + [
    ui("T_UI_Live_Bubble", "live/bubble", 240, 160, bubble(CREAM, s.base("grey")), view_width=BUBBLE_VIEW,
       border=[56, 56, 56, 56]),
    ui("T_UI_Live_BubbleHigh", "live/bubble_high", 240, 160, bubble(s.light("gold"), s.base("red")),
       view_width=BUBBLE_VIEW, border=[56, 56, 56, 56]),
    ui("T_UI_Live_AudiencePlate", "live/audience_plate", 160, 96, plate(INK, 0.7), view_width=PLATE_VIEW,
       border=[48, 40, 48, 40]),
    ui("T_UI_Live_Audience", "live/audience", 128, 128, audience),
    ui("T_UI_Live_Crown", "live/crown", 128, 128, crown),
    ui("T_UI_Live_Ring", "live/ring", 200, 200, ring),
    ui("T_UI_Live_NumberOne", "live/number_one", 320, 320, podium),
    ui("T_UI_Live_Extend", "live/extend", 320, 320, extend_clock),
    ui("T_UI_Live_Heart", "live/heart", 128, 128, lambda edge: heart(50, 52, 3.2)),
    ui("T_UI_Live_Finish", "live/finish", 160, 160,
       lambda edge: [s.ring(50, 50, 40, s.base("green"), 8), *heart(50, 50, 1.6, outline=False),
                     s.line("M 30 52 L 44 66 L 72 36", WHITE, 9)]),
    ui("T_UI_Live_LikePlate", "live/like_plate", 160, 96, plate(s.dark("pink"), 0.85), view_width=PLATE_VIEW,
       border=[48, 40, 48, 40]),
]


# ---- the live stream's tips and instruction pictures ---------------------------------------------------------

def news_badge():
    """The red badge of something new, at the tip's top right: a round plate with an exclamation mark."""
    return [s.circle(80, 20, 15, s.base("red")), s.line("M 80 11 L 80 22", WHITE, 5.5),
            s.circle(80, 29, 3, WHITE, outline=False)]


def speech_bubble(inside):
    def draw(edge):
        return [s.shape("M 22 14 L 78 14 Q 90 14 90 26 L 90 62 Q 90 74 78 74 L 44 74 L 26 90 L 30 74 L 22 74 "
                        "Q 10 74 10 62 L 10 26 Q 10 14 22 14 Z", CREAM), *inside, *news_badge()]
    return draw


def on_air_phone(edge):
    word = [s.line(xf(LETTERS[c], 42 + 7 * i, 12, 0.38), WHITE, 1.6) for i, c in enumerate("LIVE")]
    return [s.rect(20, 6, 60, 88, INK, radius=10), s.rect(25, 20, 50, 64, s.light("teal"), radius=4, outline=False),
            s.rect(38, 10, 26, 9, s.base("red"), radius=4.5, outline=False), *word,
            *head(FURS["orange"], 50, 56, open_mouth=True),
            s.line("M 34 72 Q 50 80 66 72", s.dark("teal"), 3),
            *heart(82, 30, 0.6), *heart(88, 50, 0.45, "red"), *gift_box(20, 80, 14, 12, "purple", "gold"),
            s.circle(50, 89, 2.4, s.light("grey"), outline=False), sparkle(12, 30, 5, s.light("gold"))]


def tapping_paw(edge):
    rising = [*heart(22, 24, 0.55, "red"), *heart(76, 12, 0.5), s.polygon(star(46, 12, 7, 3), s.base("gold"))]
    return [s.ring(46, 62, 32, s.light("pink"), 4), *heart(46, 62, 2.0), *rising, *paw(edge),
            sparkle(14, 54, 5, s.light("gold"))]


def ranked_podium(edge):
    """The three senders on their steps, second, first and third from the left (on 160 x 160 units, so that
    the heads are small enough for three)."""
    steps = [(34, 96, "2", "grey", FURS["grey"]), (80, 78, "1", "gold", FURS["orange"]),
             (126, 108, "3", "orange", FURS["calico"])]
    parts = []
    for cx, top, rank, hue, fur in steps:
        parts += [s.rect(cx - 21, top, 42, 152 - top, s.base(hue), radius=4), *number(rank, cx, top + 24, 18, WHITE),
                  *head(fur, cx, top - 18)]
    return parts + [s.polygon([(66, 34), (64, 16), (73, 24), (80, 12), (87, 24), (96, 16), (94, 34)], s.base("gold")),
                    *gift_box(132, 46, 20, 16, "pink", "gold"), sparkle(22, 40, 7, s.light("gold"))]


LIVE_TIPS = [
    ui("T_UI_Tip_Like", "live/tip_like", 150, 150, speech_bubble(heart(50, 46, 1.8))),
    ui("T_UI_Tip_Gift", "live/tip_gift", 150, 150, speech_bubble(gift_box(50, 50, 30, 24, "purple", "gold"))),
    ui("T_UI_Instruction_Live", "live/instruction_live", 320, 320, on_air_phone),
    ui("T_UI_Instruction_Likes", "live/instruction_likes", 320, 320, tapping_paw),
    ui("T_UI_Instruction_Rank", "live/instruction_rank", 320, 320, ranked_podium, 160, 160),
]

SPRITES = ITEMS + GIFTS + COUNT_BUTTONS + MACHINE + LIVE_STREAM + LIVE_TIPS
