"""The windows' kit of sprites, drawn in the one style of style.py, for a 1080 x 1920 portrait screen.

Sprites meant to stretch are 9-sliced: BORDERS gives each its border in pixels as an Image's `border` takes
it, [left, bottom, right, top]; a layout that shows one as `Sliced` writes that border.

Icons (160 x 160; glyphs 128 x 128), large enough for windows, reward cells and flying icons:
  T_UI_Icon_Money, _Gem, _MusicalCoin   the currencies: gold coin, blue gem, purple note coin
  T_UI_Icon_PassPoint                   a battle-pass point: a red hexagon token with a white star
  T_UI_Icon_AdTicket, T_UI_Icon_Ad      the green ad ticket, the teal video screen of an ad
  T_UI_Icon_Star, T_UI_Icon_Like        a gold star, a pink heart
  T_UI_Icon_Clock, _Lock, _Check        timer glyph (orange alarm clock), gold padlock, green tick
  T_UI_Icon_Arrow                       a gold arrow pointing right (turn it for the other directions)
  T_UI_Icon_Music, _Sound, _Vibration   the settings rows: beamed notes, a speaker, a buzzing phone
Buttons (320 x 128, 9-sliced; the caption is the layout's text):
  T_UI_Button_Green                     claim / get / free
  T_UI_Button_Price                     a money price (gold)
  T_UI_Button_Gem                       a gem price (blue)
  T_UI_Button_Gray                      the disabled twin of any of them
  T_UI_Button_Ad                        watch an ad (teal; the captions carry the video mark inline)
  T_UI_Button_Reset                     reset (red)
  T_UI_Button_Max                       the max-level marker (purple)
  T_UI_Button_Decline                   "no thanks": plain cream, so that the fade's tint colours it
  T_UI_Button_Close                     the round red close cross (128 x 128, not sliced)
  T_UI_Button_Plus                      the round green plus of a currency panel (80 x 80)
  T_UI_Tab_On, T_UI_Tab_Off             a window tab, chosen (cream, the window's inside) and not (brown)
  T_UI_Toggle_On, T_UI_Toggle_Off       a switch: green with its knob right, grey with its knob left
Panels (9-sliced):
  T_UI_Window_Frame                     a full window's backdrop: a wooden frame round a cream inside
  T_UI_Popup_Panel                      a pop-up's body: cream with a gold rim
  T_UI_Popup_Ribbon                     the red title ribbon across a pop-up's top (stars go above it)
  T_UI_Cell                             a list row or item cell: white with a pale brown rim
  T_UI_Frame_Common, _Rare, _Epic, _Legendary   reward and collection cell frames: grey, blue, purple,
                                        gold with white stars in its corners
  T_UI_Tooltip, T_UI_Tooltip_Tail       a tip's cream bubble, and its tail, laid over the bubble's lower
                                        edge by 8 pixels so that it hides the outline there
  T_UI_Bar_Frame                        a progress bar's dark track
  T_UI_Bar_Fill, T_UI_Bar_FillGold      its fill: green, and gold for the battle pass
  T_UI_CurrencyBar_Panel                a currency's dark pill in the currency bar, its icon over the left end
Not sliced:
  T_UI_Badge_RedDot                     the red dot of something new (48 x 48)
  T_UI_Reward_Glow                      the rays behind a reward in a reward pop-up
  T_UI_Hud_Plate                        a round plate a main-window button may sit on
Main-window buttons (176 x 176): T_UI_Hud_Store (a shop with an awning), _BattlePass (a crowned shield),
  _Research (a flask), _Achievement (a trophy), _Backpack, _Collection (an illustrated book),
  _Turntable (a wheel of fortune), _PiggyBank, _DiamondBank (a blue pig with a gem), _Settings (a cog),
  _NoAds (the ad screen struck through), _Gift (an offer's purple gift box), _Live (a phone streaming
  live), _FirstCharge (a treasure chest with a 1), _DailyTasks (a clipboard of ticks), _NumberOne (a medal)
The lucky turntable (the wheel of six sectors, each 60 degrees, its apex at the middle of its lower edge):
  转盘界面_红色区域, 转盘界面_黄色区域   a money sector (red) and a gem sector (yellow), 320 x 320
  T_UI_Turntable_Highlight              the white flash over the won sector
  T_UI_Turntable_Rim                    the wheel's rim of bulbs, its middle open, laid over the sectors' arcs
  T_UI_Turntable_Pointer                the pointer above the wheel, pointing down
  T_UI_Turntable_Hub                    the gold hub in the wheel's middle
"""

import math

import art
import style as s
from art import Sprite
from art_scene import LETTERS, gift_box, heart, note_glyph, number, padlock_shapes, sparkle, star, tube, xf

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE

# The 9-slice border of every sliced sprite, by key: [left, bottom, right, top] in pixels.
BORDERS = {}


def ui(key, file, width, height, draw, view_width=100, view_height=100, border=None):
    """A sprite under ui/; `draw` is its parts, or a function of its outline width that returns them."""
    parts = draw(s.outline_width(width, height, view_height)) if callable(draw) else draw
    if border:
        BORDERS[key] = border
    return Sprite(key, f"ui/{file}", width, height, parts, view_width, view_height)


def gem(cx, cy, k, hue="blue"):
    """The gem of the currency icons, `k` = 1 as large as theirs, about (50, 50)."""
    def at(points):
        return [(cx + k * (x - 50), cy + k * (y - 50)) for x, y in points]
    return [s.polygon(at([(22, 38), (34, 20), (66, 20), (78, 38), (50, 82)]), s.base(hue)),
            s.polygon(at([(26, 38), (36, 24), (50, 24), (44, 38)]), s.light(hue), outline=False),
            s.polygon(at([(62, 38), (74, 38), (50, 78)]), s.dark(hue), outline=False),
            s.line(f"M {cx - 28 * k:g} {cy - 12 * k:g} L {cx + 28 * k:g} {cy - 12 * k:g}", INK, 3.4 * k),
            s.polygon(at([(22, 38), (34, 20), (66, 20), (78, 38), (50, 82)]), "none")]


def circle_path(cx, cy, r):
    return f"M {cx - r:g} {cy:g} A {r:g} {r:g} 0 1 0 {cx + r:g} {cy:g} A {r:g} {r:g} 0 1 0 {cx - r:g} {cy:g}"


# ---- icons ---------------------------------------------------------------------------------------------

def pass_point(edge):
    hexagon = [(50 + 42 * math.cos(math.radians(a)), 50 + 42 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    return [s.polygon([(x, y + 5) for x, y in hexagon], s.dark("red")), s.polygon(hexagon, s.base("red")),
            s.polygon([(50 + 0.72 * (x - 50), 50 + 0.72 * (y - 50)) for x, y in hexagon], s.dark("red"),
                      outline=False),
            s.line("M 20 30 L 48 14", s.light("red"), 6),
            s.polygon(star(50, 52, 22, 9), WHITE)]


def star_icon(edge):
    return [s.polygon(star(50, 56, 44, 20), s.dark("gold"), outline=False),
            s.polygon(star(50, 52, 44, 20), s.base("gold")),
            s.polygon(star(50, 52, 22, 10), s.light("gold"), outline=False),
            sparkle(80, 18, 8)]


def arrow(edge):
    points = [(12, 38), (50, 38), (50, 16), (88, 50), (50, 84), (50, 62), (12, 62)]
    return [s.polygon([(x, y + 5) for x, y in points], s.dark("gold"), outline=False),
            s.polygon(points, s.base("gold")),
            s.line("M 18 44 L 54 44 L 54 28", s.light("gold"), 5)]


def speaker_glyph(edge):
    return [s.polygon([(12, 36), (30, 36), (54, 14), (54, 86), (30, 64), (12, 64)], s.base("orange")),
            s.line("M 18 42 L 28 42", s.light("orange"), 4),
            s.line("M 66 36 Q 74 50 66 64", INK, 6), s.line("M 76 24 Q 92 50 76 76", INK, 6)]


def vibration(edge):
    return [s.line("M 14 34 L 8 42 L 16 50 L 8 58 L 14 66 M 86 34 L 92 42 L 84 50 L 92 58 L 86 66", INK, 4.5),
            s.rect(26, 10, 48, 80, s.dark("grey"), radius=10),
            s.rect(32, 20, 36, 56, s.base("blue"), radius=3, outline=False),
            s.line("M 38 28 L 48 28", s.light("blue"), 4),
            s.circle(50, 83, 3.4, s.light("grey"), outline=False)]


def icon(key, file, draw, size=160):
    return ui(key, f"icon/{file}", size, size, draw)


ICONS = [icon("T_UI_Icon_Money", "money", art.coin("gold", art.DOLLAR)),
         icon("T_UI_Icon_Gem", "gem", art.GEM),
         icon("T_UI_Icon_MusicalCoin", "musical_coin", art.coin("purple", art.NOTE)),
         icon("T_UI_Icon_PassPoint", "pass_point", pass_point),
         icon("T_UI_Icon_AdTicket", "ad_ticket", art.AD_TICKET),
         icon("T_UI_Icon_Ad", "ad", art.AD),
         icon("T_UI_Icon_Star", "star", star_icon),
         icon("T_UI_Icon_Like", "like", heart(50, 52, 3)),
         icon("T_UI_Icon_Clock", "clock", art.CLOCK, 128),
         icon("T_UI_Icon_Lock", "lock", lambda e: padlock_shapes(50, 58, 1.25, e), 128),
         icon("T_UI_Icon_Check", "check", lambda e: tube("M 18 50 L 40 72 L 82 28", s.base("green"), 14, e), 128),
         icon("T_UI_Icon_Arrow", "arrow", arrow, 128),
         icon("T_UI_Icon_Music", "music", note_glyph(2, s.base("purple"), s.light("purple")), 128),
         icon("T_UI_Icon_Sound", "sound", speaker_glyph, 128),
         icon("T_UI_Icon_Vibration", "vibration", vibration, 128)]


# ---- buttons -------------------------------------------------------------------------------------------
# A button is a rounded slab on a darker lip, a flat highlight along its top, on 250 x 100 units (1.28 px each).

BUTTON = (320, 128, 250, 100)
BUTTON_BORDER = [40, 56, 40, 40]


def slab(hue, face=None, highlight=None):
    face = face or s.base(hue)
    return [s.rect(4, 12, 242, 84, s.dark(hue), radius=26), s.rect(4, 4, 242, 80, face, radius=26),
            s.line("M 30 20 L 220 20", highlight or s.light(hue), 9)]


def button(name, parts, border=BUTTON_BORDER):
    return ui(f"T_UI_Button_{name}", f"button/{name.lower()}", *BUTTON[:2], parts, *BUTTON[2:], border=border)


BUTTONS = [button("Green", slab("green")), button("Price", slab("gold")), button("Gem", slab("blue")),
           button("Gray", slab("grey")), button("Ad", slab("teal")),
           button("Reset", slab("red")), button("Max", slab("purple")),
           button("Decline", slab("brown", CREAM, WHITE))]


def round_button(hue, glyph):
    def draw(edge):
        return [s.circle(50, 54, 42, s.dark(hue)), s.circle(50, 50, 42, s.base(hue)),
                s.line("M 22 38 A 30 30 0 0 1 44 18", s.light(hue), 6)] + tube(glyph, WHITE, 12, edge)
    return draw


CLOSE = ui("T_UI_Button_Close", "button/close", 128, 128, round_button("red", "M 34 34 L 66 66 M 66 34 L 34 66"))
PLUS = ui("T_UI_Button_Plus", "button/plus", 80, 80, round_button("green", "M 50 30 L 50 70 M 30 50 L 70 50"))


def tab(chosen):
    """A tab on 214 x 100 units, its square foot running off the lower edge into the window below it."""
    hue = "brown"
    face = CREAM if chosen else s.base(hue)
    body = "M 6 110 L 6 30 Q 6 6 30 6 L 184 6 Q 208 6 208 30 L 208 110 Z"
    return [s.shape(body, face), s.line("M 30 20 L 184 20", WHITE if chosen else s.light(hue), 8)]


def toggle(on):
    hue = "green" if on else "grey"
    knob = 135 if on else 48
    return [s.rect(6, 14, 171, 80, s.dark(hue), radius=40), s.rect(6, 10, 171, 76, s.base(hue), radius=38),
            s.circle(knob, 52, 34, s.dark("grey") if not on else s.dark(hue), outline=False),
            s.circle(knob, 48, 34, WHITE), s.line(f"M {knob - 18} 36 A 20 20 0 0 1 {knob - 4} 26", CREAM, 5)]


SWITCHES = [ui("T_UI_Tab_On", "button/tab_on", 240, 112, tab(True), 214, 100, border=[40, 8, 40, 40]),
            ui("T_UI_Tab_Off", "button/tab_off", 240, 112, tab(False), 214, 100, border=[40, 8, 40, 40]),
            ui("T_UI_Toggle_On", "button/toggle_on", 176, 96, toggle(True), 183, 100),
            ui("T_UI_Toggle_Off", "button/toggle_off", 176, 96, toggle(False), 183, 100)]


# ---- panels --------------------------------------------------------------------------------------------

def window_frame(edge):
    return [s.rect(3, 6, 94, 91, s.dark("brown"), radius=14), s.rect(3, 3, 94, 91, s.base("brown"), radius=14),
            s.line("M 14 9 L 86 9", s.light("brown"), 3),
            s.rect(14, 14, 72, 72, CREAM, radius=8)]


def popup_panel(edge):
    return [s.rect(3, 6, 94, 91, s.dark("gold"), radius=14), s.rect(3, 3, 94, 91, s.base("gold"), radius=14),
            s.rect(10, 10, 80, 78, CREAM, radius=9, outline=False),
            s.line("M 16 16 L 84 16", WHITE, 3)]


def ribbon(edge):
    """On 375 x 100 units: the band, and its tails folded back behind its ends."""
    tails = []
    for side in (-1, 1):
        tail = xf("M 3 30 L 70 30 L 70 94 L 3 94 L 24 62 Z", 187.5 + side * 187.5, 0, 1, mirror=side > 0)
        fold = xf("M 48 78 L 70 94 L 70 78 Z", 187.5 + side * 187.5, 0, 1, mirror=side > 0)
        tails += [s.shape(tail, s.dark("red")), s.shape(fold, INK)]
    return tails + [s.rect(48, 6, 279, 72, s.base("red"), radius=8), s.line("M 62 20 L 313 20", s.light("red"), 7),
                    s.line("M 62 66 L 313 66", s.dark("red"), 4)]


def cell(edge):
    return [s.rect(3, 7, 127, 90, s.light("brown"), radius=14), s.rect(3, 3, 127, 90, WHITE, radius=14),
            s.rect(10, 10, 113, 76, s.light("grey"), radius=9, outline=False, opacity=0.35)]


RARITIES = [("Common", "grey"), ("Rare", "blue"), ("Epic", "purple"), ("Legendary", "gold")]


def rarity_frame(hue, shining):
    def draw(edge):
        parts = [s.rect(4, 10, 92, 86, s.dark(hue), radius=16), s.rect(4, 4, 92, 88, s.base(hue), radius=16),
                 s.rect(12, 12, 76, 72, s.light(hue), radius=10), s.line("M 22 8.5 L 78 8.5", s.light(hue), 3)]
        if shining:
            parts += [s.polygon(star(x, y, 9, 4), WHITE) for x, y in ((18, 18), (82, 18), (18, 78), (82, 78))]
        return parts
    return draw


FRAMES = [ui(f"T_UI_Frame_{name}", f"panel/frame_{name.lower()}", 160, 160, rarity_frame(hue, name == "Legendary"),
             border=[44, 48, 44, 44]) for name, hue in RARITIES]


def tooltip_tail(edge):
    return [s.polygon([(8, -20), (92, -20), (50, 90)], CREAM)]


def red_dot(edge):
    return [s.circle(50, 50, 40, s.base("red")), s.circle(40, 38, 12, s.light("red"), outline=False)]


def currency_panel(edge):
    return [s.rect(2, 8, 356, 84, INK, radius=42, outline=False, opacity=0.55),
            s.rect(60, 18, 240, 6, WHITE, radius=3, outline=False, opacity=0.15)]


def reward_glow(edge):
    rays = []
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        rays.append(s.polygon([(50, 50), (50 + 52 * math.cos(a0), 50 + 52 * math.sin(a0)),
                               (50 + 52 * math.cos(a1), 50 + 52 * math.sin(a1))],
                              s.light("gold") if i % 2 else WHITE, outline=False, opacity=0.55))
    return rays + [s.circle(50, 50, 26, s.light("gold"), outline=False, opacity=0.6),
                   s.circle(50, 50, 16, WHITE, outline=False, opacity=0.7)] + \
        [sparkle(50 + 38 * math.cos(math.radians(a)), 50 + 38 * math.sin(math.radians(a)), 5)
         for a in range(-60, 300, 90)]


def plate(edge):
    return [s.circle(50, 53, 44, s.dark("brown")), s.circle(50, 50, 44, CREAM),
            s.ring(50, 50, 37, s.light("brown"), 3)]


PANELS = [ui("T_UI_Window_Frame", "panel/window_frame", 160, 160, window_frame, border=[56, 56, 56, 56]),
          ui("T_UI_Popup_Panel", "panel/popup_panel", 160, 160, popup_panel, border=[48, 48, 48, 48]),
          ui("T_UI_Popup_Ribbon", "panel/popup_ribbon", 480, 128, ribbon, 375, 100, border=[104, 40, 104, 40]),
          ui("T_UI_Cell", "panel/cell", 192, 144, cell, 133.33, 100, border=[36, 40, 36, 36]),
          *FRAMES,
          ui("T_UI_Tooltip", "panel/tooltip", 192, 112,
             lambda e: [s.rect(3, 3, 165, 94, CREAM, radius=20)], 171.43, 100, border=[36, 36, 36, 36]),
          ui("T_UI_Tooltip_Tail", "panel/tooltip_tail", 48, 40, tooltip_tail, 120, 100),
          art.bar("T_UI_Bar_Frame", "ui/panel/bar_frame", 320, 56, s.dark("grey")),
          art.bar("T_UI_Bar_Fill", "ui/panel/bar_fill", 304, 40, s.base("green"), s.light("green")),
          art.bar("T_UI_Bar_FillGold", "ui/panel/bar_fill_gold", 304, 40, s.base("gold"), s.light("gold")),
          ui("T_UI_CurrencyBar_Panel", "panel/currency_bar", 288, 80, currency_panel, 360, 100, border=[40, 0, 40, 0]),
          ui("T_UI_Badge_RedDot", "panel/red_dot", 48, 48, red_dot),
          ui("T_UI_Reward_Glow", "panel/reward_glow", 480, 480, reward_glow),
          ui("T_UI_Hud_Plate", "hud/plate", 176, 176, plate)]
BORDERS.update({"T_UI_Bar_Frame": [28, 0, 28, 0], "T_UI_Bar_Fill": [20, 0, 20, 0], "T_UI_Bar_FillGold": [20, 0, 20, 0]})


# ---- main-window buttons -------------------------------------------------------------------------------

def store(edge):
    """A little shop: striped awning with scallops, a window and a door."""
    tops = [16 + 8.5 * k for k in range(9)]
    feet = [8 + 10.5 * k for k in range(9)]
    parts = [s.rect(16, 40, 68, 50, CREAM), s.rect(22, 52, 28, 22, s.light("blue")),
             s.line("M 26 68 L 36 56", WHITE, 3.4), s.rect(58, 52, 20, 38, s.base("brown")),
             s.circle(62.5, 72, 2, s.light("gold"), outline=False), s.line("M 10 90 L 90 90", INK, 5)]
    parts.append(s.polygon([(16, 16), (84, 16), (92, 40), (8, 40)], s.base("pink")))
    parts += [s.polygon([(tops[k], 16), (tops[k + 1], 16), (feet[k + 1], 40), (feet[k], 40)], WHITE, outline=False)
              for k in range(1, 8, 2)]
    parts += [s.shape(f"M {feet[k]:g} 40 A 5.25 5.25 0 0 0 {feet[k + 1]:g} 40 Z", WHITE if k % 2 else s.base("pink"))
              for k in range(8)]
    return parts + [s.polygon([(16, 16), (84, 16), (92, 40), (8, 40)], "none"),
                    s.rect(12, 10, 76, 8, s.dark("pink"), radius=3)]


def battle_pass(edge):
    shield = "M 20 30 L 80 30 L 80 58 C 80 74 66 86 50 94 C 34 86 20 74 20 58 Z"
    return [s.shape(shield, s.base("red")), s.shape("M 28 38 L 72 38 L 72 58 C 72 70 62 80 50 86 C 38 80 28 70 "
                                                   "28 58 Z", s.dark("red"), outline=False),
            s.polygon(star(50, 60, 17, 7), s.base("gold")),
            s.polygon([(24, 36), (26, 8), (38, 20), (50, 4), (62, 20), (74, 8), (76, 36)], s.base("gold")),
            s.line("M 30 30 L 70 30", s.light("gold"), 4),
            s.circle(50, 20, 4, s.base("blue")), s.circle(34, 26, 3, s.base("red")), s.circle(66, 26, 3, s.base("red"))]


def research(edge):
    flask = ("M 40 16 L 60 16 L 60 38 C 76 44 86 58 82 72 C 78 86 64 93 50 93 C 36 93 22 86 18 72 "
             "C 14 58 24 44 40 38 Z")
    return [s.shape(flask, s.light("blue")),
            s.shape("M 19 64 C 34 58 64 70 81 63 C 82 80 68 93 50 93 C 32 93 18 80 19 64 Z", s.base("pink"),
                    outline=False),
            s.circle(40, 76, 5, s.light("pink"), outline=False), s.circle(58, 70, 3.4, s.light("pink"), outline=False),
            s.circle(52, 82, 2.6, s.light("pink"), outline=False),
            s.circle(60, 50, 4, WHITE, outline=False, opacity=0.8), s.circle(66, 34, 3, WHITE),
            s.circle(72, 20, 4.4, WHITE),
            s.line("M 28 56 Q 24 66 28 76", WHITE, 4), s.shape(flask, "none"),
            s.rect(35, 8, 30, 10, s.base("grey"), radius=4)]


def trophy(edge):
    cup = "M 24 14 L 76 14 L 74 38 C 72 54 62 62 50 62 C 38 62 28 54 26 38 Z"
    return (tube("M 27 24 C 8 22 8 50 32 52", s.base("gold"), 6, edge)
            + tube("M 73 24 C 92 22 92 50 68 52", s.base("gold"), 6, edge)
            + [s.rect(43, 58, 14, 16, s.dark("gold")), s.shape(cup, s.base("gold")),
               s.line("M 34 22 Q 34 42 44 52", s.light("gold"), 5),
               s.polygon(star(52, 34, 11, 5), s.light("gold"), outline=False),
               s.rect(28, 72, 44, 18, s.base("brown"), radius=4), s.rect(38, 77, 24, 8, s.light("gold"), radius=2)])


def backpack(edge):
    return (tube("M 38 24 C 38 8 62 8 62 24", s.dark("brown"), 5, edge)
            + [s.rect(12, 44, 12, 34, s.dark("brown"), radius=5), s.rect(76, 44, 12, 34, s.dark("brown"), radius=5),
               s.rect(20, 22, 60, 70, s.base("brown"), radius=20),
               s.rect(30, 60, 40, 26, s.dark("brown"), radius=7), s.line("M 36 68 L 64 68", s.base("brown"), 3),
               s.shape("M 20 50 C 20 24 80 24 80 50 L 80 56 L 20 56 Z", s.light("brown")),
               s.rect(44, 48, 12, 16, s.base("gold"), radius=3), s.rect(47.5, 53, 5, 6, INK, radius=1, outline=False),
               s.line("M 30 42 Q 34 32 46 30", s.base("brown"), 3)])


def collection(edge):
    """A closed picture book standing a little turned: red cover, gold corners, a star on a cream disc."""
    return [s.rect(30, 14, 54, 76, CREAM, radius=4), s.line("M 80 22 L 80 84", s.light("grey"), 2),
            s.rect(16, 10, 60, 78, s.base("red"), radius=5), s.rect(16, 10, 12, 78, s.dark("red"), radius=4),
            s.line("M 34 18 L 66 18", s.light("red"), 4),
            s.circle(52, 46, 17, CREAM), s.polygon(star(52, 47, 12, 5), s.base("gold")),
            s.rect(36, 70, 32, 8, s.base("gold"), radius=3),
            s.polygon([(76, 10), (76, 22), (64, 10)], s.base("gold")),
            s.polygon([(76, 88), (76, 76), (64, 88)], s.base("gold"))]


def wheel(cx, cy, r, sectors=6):
    """A wheel of red and gold sectors, its rim and hub."""
    parts = [s.circle(cx, cy + 3, r, s.dark("red"))]
    for i in range(sectors):
        a0, a1 = (math.radians(-90 + 360 * (i + d) / sectors) for d in (0, 1))
        inner = r * 0.86
        parts.append(s.shape(f"M {cx:g} {cy:g} L {cx + inner * math.cos(a0):.2f} {cy + inner * math.sin(a0):.2f} "
                             f"A {inner:g} {inner:g} 0 0 1 {cx + inner * math.cos(a1):.2f} "
                             f"{cy + inner * math.sin(a1):.2f} Z", s.base("red" if i % 2 else "gold"), outline=False))
    parts += [s.ring(cx, cy, r * 0.93, s.dark("red"), r * 0.14), s.circle(cx, cy, r, "none")]
    parts += [s.circle(cx + r * 0.93 * math.cos(math.radians(a)), cy + r * 0.93 * math.sin(math.radians(a)),
                       r * 0.045, s.light("gold"), outline=False) for a in range(-60, 300, 60)]
    return parts + [s.circle(cx, cy, r * 0.86, "none"), s.circle(cx, cy, r * 0.2, s.base("gold"))]


def turntable_icon(edge):
    return [s.polygon([(36, 92), (64, 92), (56, 74), (44, 74)], s.dark("brown"))] + wheel(50, 50, 38) + \
        [s.polygon([(42, 4), (58, 4), (50, 22)], s.base("red"))]


def pig(hue, emblem):
    """A piggy bank in profile looking right, with something going into the slot on its back."""
    def draw(edge):
        return ([s.rect(28, 72, 12, 18, s.dark(hue), radius=4), s.rect(58, 72, 12, 18, s.dark(hue), radius=4)]
                + tube("M 16 56 C 6 56 8 44 14 48", s.base(hue), 3, edge)
                + [s.polygon([(56, 38), (62, 20), (70, 36)], s.dark(hue)),
                   s.ellipse(50, 60, 36, 26, s.base(hue)),
                   s.polygon([(64, 40), (74, 22), (80, 42)], s.base(hue)),
                   s.line("M 24 50 Q 30 40 42 38", s.light(hue), 5),
                   s.ellipse(86, 62, 7, 10, s.light(hue)),
                   s.ellipse(84, 59, 1.6, 2.4, INK, outline=False), s.ellipse(88, 65, 1.6, 2.4, INK, outline=False),
                   s.circle(70, 52, 3.6, INK, outline=False), s.circle(69, 51, 1.2, WHITE, outline=False),
                   s.ellipse(66, 64, 5, 3, s.light("pink"), outline=False),
                   s.rect(28, 36, 22, 5, INK, radius=2.5, outline=False)] + emblem)
    return draw


PIG_COIN = [s.circle(39, 22, 14, s.base("gold")), s.circle(39, 22, 8, s.light("gold"), outline=False),
            s.rect(36, 16, 6, 12, s.dark("gold"), radius=2, outline=False)]


def settings_cog(edge):
    teeth = 8
    points = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90)
        r = 44 if i % 4 in (1, 2) else 33
        points.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    return [s.polygon([(x, y + 4) for x, y in points], s.dark("grey"), outline=False),
            s.polygon(points, s.base("grey")), s.circle(50, 50, 22, s.light("grey"), outline=False),
            s.circle(50, 50, 12, s.dark("grey"))]


def no_ads(edge):
    screen = [s.rect(24, 30, 52, 40, s.base("teal"), radius=8), s.rect(30, 36, 40, 28, s.dark("teal"), radius=4,
                                                                         outline=False),
              s.polygon([(44, 40), (58, 50), (44, 60)], WHITE)]
    return screen + tube(circle_path(50, 50, 40), s.base("red"), 9, edge) + \
        tube("M 22 22 L 78 78", s.base("red"), 9, edge)


def live(edge):
    word = [s.line(xf(LETTERS[c], 35 + 9 * i, 71, 0.5), WHITE, 2.6) for i, c in enumerate("LIVE")]
    return [s.line("M 14 22 Q 6 36 14 50 M 86 22 Q 94 36 86 50", INK, 4.5),
            s.rect(24, 6, 52, 86, s.dark("grey"), radius=10),
            s.rect(30, 14, 40, 62, s.base("blue"), radius=3, outline=False),
            s.line("M 35 21 L 46 21", s.light("blue"), 4),
            *heart(50, 42, 1.2),
            s.rect(18, 64, 64, 22, s.base("red"), radius=11), s.circle(28, 75, 3.2, WHITE, outline=False), *word]


def first_charge(edge):
    return ([s.rect(12, 48, 76, 42, s.base("brown"), radius=4),
             s.shape("M 12 50 L 12 36 C 12 18 88 18 88 36 L 88 50 Z", s.light("brown")),
             s.line("M 20 34 Q 50 26 80 34", s.base("brown"), 3),
             s.rect(10, 46, 80, 8, s.base("gold"), radius=3), s.rect(24, 54, 8, 36, s.base("gold"), outline=False),
             s.rect(68, 54, 8, 36, s.base("gold"), outline=False), s.rect(12, 48, 76, 42, "none", radius=4),
             s.rect(43, 42, 14, 18, s.base("gold"), radius=3), s.circle(50, 50, 2.6, INK, outline=False)]
            + gem(52, 74, 0.3) + [s.circle(78, 20, 15, s.base("red")), *number("1", 78, 20, 16, WHITE),
                                  sparkle(20, 18, 7)])


def daily_tasks(edge):
    parts = [s.rect(16, 12, 68, 82, s.base("brown"), radius=7), s.rect(24, 22, 52, 64, WHITE, radius=3),
             s.rect(36, 6, 28, 14, s.base("grey"), radius=5)]
    for i, done in enumerate((True, True, False)):
        y = 36 + 18 * i
        parts += [s.rect(30, y - 5, 10, 10, s.light("green") if done else s.light("grey"), radius=2),
                  s.line(f"M 46 {y} L 68 {y}", s.light("grey"), 4)]
        if done:
            parts.append(s.line(f"M 31 {y - 1} L 35 {y + 4} L 43 {y - 8}", s.dark("green"), 3.6))
    return parts


def number_one(edge):
    return [s.polygon([(30, 6), (46, 6), (56, 44), (40, 44)], s.base("blue")),
            s.polygon([(54, 6), (70, 6), (60, 44), (44, 44)], s.base("red")),
            s.circle(50, 64, 30, s.dark("gold")), s.circle(50, 62, 30, s.base("gold")),
            s.circle(50, 62, 22, s.light("gold"), outline=False), *number("1", 50, 62, 26, s.dark("gold")),
            sparkle(78, 40, 7)]


def offer_gift(edge):
    return gift_box(50, 62, 60, 44, "purple", "gold") + [sparkle(84, 26, 8), sparkle(14, 42, 6)]


def hud(name, draw):
    return ui(f"T_UI_Hud_{name}", f"hud/{name.lower()}", 176, 176, draw)


HUD = [hud("Store", store), hud("BattlePass", battle_pass), hud("Research", research),
       hud("Achievement", trophy), hud("Backpack", backpack), hud("Collection", collection),
       hud("Turntable", turntable_icon), hud("PiggyBank", pig("pink", PIG_COIN)),
       hud("DiamondBank", pig("blue", gem(39, 20, 0.36))), hud("Settings", settings_cog), hud("NoAds", no_ads),
       hud("Gift", offer_gift), hud("Live", live), hud("FirstCharge", first_charge), hud("DailyTasks", daily_tasks),
       hud("NumberOne", number_one)]


# ---- the lucky turntable -------------------------------------------------------------------------------

def sector(fill, trim, outline=True, opacity=None):
    """A 60-degree sector of the wheel, its apex at (50, 98), its arc 96 units out."""
    edge = "M 50 98 L 2 14.86 A 96 96 0 0 1 98 14.86 Z"
    parts = [s.shape(edge, fill, outline, opacity)]
    if trim:
        parts.append(s.line("M 9 24 A 86 86 0 0 1 91 24", trim, 5))
    return parts


def rim(edge):
    parts = [s.ring(50, 50, 46, s.dark("red"), 7), s.circle(50, 50, 49.5, "none"), s.circle(50, 50, 42.5, "none")]
    parts += [s.circle(50 + 46 * math.cos(math.radians(a)), 50 + 46 * math.sin(math.radians(a)), 1.8,
                       s.light("gold") if (a // 15) % 2 == 0 else WHITE, outline=False) for a in range(0, 360, 15)]
    return parts


def pointer(edge):
    return [s.shape("M 37.5 96 L 10 42 C 4 24 16 6 37.5 6 C 59 6 71 24 65 42 Z", s.base("red")),
            s.line("M 18 32 Q 22 18 32 14", s.light("red"), 5), s.circle(37.5, 36, 11, s.base("gold"))]


def hub(edge):
    return [s.circle(50, 53, 44, s.dark("gold")), s.circle(50, 50, 44, s.base("gold")),
            s.ring(50, 50, 34, s.dark("gold"), 3), s.polygon(star(50, 52, 24, 10), WHITE),
            s.line("M 22 36 A 30 30 0 0 1 40 18", s.light("gold"), 6)]


TURNTABLE = [ui("转盘界面_红色区域", "turntable/sector_red", 320, 320, sector(s.base("red"), s.light("red"))),
             ui("转盘界面_黄色区域", "turntable/sector_yellow", 320, 320, sector(s.base("gold"), s.light("gold"))),
             ui("T_UI_Turntable_Highlight", "turntable/highlight", 320, 320, sector(WHITE, None, False, 0.55)),
             ui("T_UI_Turntable_Rim", "turntable/rim", 640, 640, rim),
             ui("T_UI_Turntable_Pointer", "turntable/pointer", 96, 128, pointer, 75, 100),
             ui("T_UI_Turntable_Hub", "turntable/hub", 192, 192, hub)]

# Every sprite of the windows' kit.
SPRITES = ICONS + BUTTONS + [CLOSE, PLUS] + SWITCHES + PANELS + HUD + TURNTABLE
