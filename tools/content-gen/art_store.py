"""The in-game store's own sprites, in the one style of style.py and beside the windows' kit (art_ui.py),
whose frame, tabs, action button and awning store button the store uses as they are:

  T_UI_Store_TabPackages                the packages tab: two ribboned gift boxes, one on the other
  T_UI_Store_TabDiamond                 the gems tab: a heap of three gems with a sparkle
  T_UI_Store_TabProps                   the props tab: a red toolbox, a musical coin leaning on it
  T_UI_Store_Selected                   the chosen tab's mark: a gold underline with a star in its middle

The pictures of the packs sold for real money, one per row of their tables (RewardSet.ImagePath):

  T_Store_GemPack1..6                   a pile of gems, one more gem for each larger pack
  T_Store_MusicalCoinPack1..3           stacks of musical coins, one more stack for each larger pack
  T_Store_AdTicketPack1..3              a fan of ad tickets, one more ticket for each larger pack
  T_Store_GiftPackage1..3               a gift box in the package's hue
  T_Store_NewbiePack                    a gift box with a gold star on it
  T_Store_SpecialLine1..3               a conductor's badge: a baton over a medal in the world's hue
  T_Store_RemoveAllAds / _RemoveInterstitialAds / _RemoveRewardAds
                                        the removals' badges: a crossed-out screen, a crossed-out pop-up,
                                        a crossed-out video
  T_Store_SoldOut                       the sold-out plate: a grey ribbon
  T_Store_Discount                      the bargain badge: a red star burst
  T_Store_Label                         a pack's label: a pink tag
"""

import style as s
from art_scene import gift_box, sparkle, star
import art
from art_scene import tube
from art_ui import circle_path, gem, ui

INK, WHITE = s.INK, s.WHITE


def packages(edge):
    return gift_box(42, 70, 56, 36, "purple", "gold") + gift_box(62, 36, 36, 22, "pink", "gold") + [
        sparkle(86, 60, 7), sparkle(16, 30, 5)]


def diamonds(edge):
    return gem(32, 62, 0.55) + gem(68, 62, 0.55, "teal") + gem(50, 40, 0.62) + [sparkle(84, 22, 8)]


def props(edge):
    return [s.rect(14, 42, 62, 44, s.dark("red"), radius=6), s.rect(14, 38, 62, 44, s.base("red"), radius=6),
            s.line("M 26 38 L 26 28 L 64 28 L 64 38", s.dark("grey"), 6),
            s.line("M 14 56 L 76 56", s.dark("red"), 3), s.rect(38, 50, 14, 12, s.base("gold"), radius=2),
            s.line("M 22 46 L 68 46", s.light("red"), 4),
            s.circle(74, 74, 18, s.dark("purple")), s.circle(74, 72, 18, s.base("purple")),
            s.ring(74, 72, 13, s.dark("purple"), 2.5), s.line("M 71 80 L 71 63 L 81 61 L 81 66", WHITE, 3.4),
            s.circle(68, 80, 3.6, WHITE, outline=False)]


def selected(edge):
    return [s.rect(8, 40, 184, 20, s.dark("gold"), radius=10), s.rect(8, 36, 184, 20, s.base("gold"), radius=10),
            s.line("M 24 42 L 176 42", s.light("gold"), 4), s.circle(100, 46, 22, s.base("gold")),
            s.polygon(star(100, 47, 15, 6), WHITE)]


def tab_icon(name, draw):
    return ui(f"T_UI_Store_Tab{name}", f"store/tab_{name.lower()}", 128, 128, draw)


# Where the gems of a pile lie, from the first to the sixth: the pile grows from the middle outwards.
GEM_PILE = [(50, 60), (26, 68), (74, 68), (38, 40), (62, 40), (50, 20)]


def gem_pile(count):
    def draw(edge):
        parts = []
        for x, y in sorted(GEM_PILE[:count], key=lambda p: p[1]):
            parts += gem(x, y, 0.56 if count > 1 else 0.8, "teal" if (x + y) % 3 == 0 else "blue")
        return parts + [sparkle(86, 18, 7)]
    return draw


def coin_stacks(count):
    """Stacks of musical coins seen from the side, the top coin with its note; taller stacks to the right."""
    def draw(edge):
        parts = []
        for i in range(count):
            x = 50 + (i - (count - 1) / 2) * 30
            levels = 2 + i
            for level in range(levels):
                y = 80 - 9 * level
                parts += [s.ellipse(x, y + 3, 14, 6, s.dark("purple")), s.ellipse(x, y, 14, 6, s.base("purple"))]
            top = 80 - 9 * (levels - 1)
            parts += [s.ellipse(x, top, 9, 3.5, s.light("purple"), outline=False),
                      s.line(f"M {x + 2} {top - 1} L {x + 2} {top - 12} L {x + 7} {top - 10}", WHITE, 2.4)]
        return parts + [sparkle(84, 20, 7)]
    return draw


def ticket_fan(count):
    def draw(edge):
        parts = []
        for i in range(count):
            angle = (i - (count - 1) / 2) * 16
            parts.append(f'<g transform="rotate({angle:g} 50 90)">{"".join(art.AD_TICKET)}</g>')
        return parts
    return draw


def gift(box, ribbon, star_on=False):
    def draw(edge):
        parts = gift_box(50, 60, 60, 44, box, ribbon) + [sparkle(86, 24, 7)]
        return parts + ([s.polygon(star(50, 64, 14, 6), s.base("gold"))] if star_on else [])
    return draw


def conductor_badge(hue):
    def draw(edge):
        return [s.circle(50, 58, 32, s.dark(hue)), s.circle(50, 56, 32, s.base(hue)), s.ring(50, 56, 24, s.light(hue), 4),
                s.polygon(star(50, 57, 16, 7), s.base("gold")),
                s.line("M 18 22 L 62 46", s.INK, 9), s.line("M 18 22 L 62 46", WHITE, 4), s.circle(64, 47, 5, s.base("red"))]
    return draw


def crossed(inner):
    def draw(edge):
        return inner + tube(circle_path(50, 50, 40), s.base("red"), 9, edge) + tube("M 22 22 L 78 78", s.base("red"), 9, edge)
    return draw


SCREEN = [s.rect(24, 30, 52, 40, s.base("teal"), radius=8), s.rect(30, 36, 40, 28, s.dark("teal"), radius=4, outline=False)]
POPUP = [s.rect(22, 28, 56, 44, s.CREAM, radius=6), s.rect(22, 28, 56, 12, s.base("orange"), radius=6),
         s.line("M 32 52 L 68 52 M 32 62 L 56 62", s.dark("grey"), 4)]
VIDEO = SCREEN + [s.polygon([(44, 40), (58, 50), (44, 60)], WHITE)]


def sold_out(edge):
    return [s.rect(4, 28, 192, 44, s.dark("grey"), radius=10), s.rect(4, 24, 192, 44, s.base("grey"), radius=10),
            s.line("M 16 32 L 184 32", s.light("grey"), 4)]


def discount(edge):
    return [s.polygon(star(50, 52, 46, 34, points=12), s.dark("red")), s.polygon(star(50, 48, 46, 34, points=12), s.base("red")),
            s.circle(50, 48, 26, s.light("red"), outline=False)]


def tag(edge):
    return [s.shape("M 10 20 L 170 20 L 190 50 L 170 80 L 10 80 Z", s.base("pink")),
            s.circle(26, 50, 6, WHITE), s.line("M 40 30 L 160 30", s.light("pink"), 4)]


def pack(key, file, draw):
    return ui(key, f"store/{file}", 192, 192, draw)


PACKS = ([pack(f"T_Store_GemPack{n}", f"gem_pack{n}", gem_pile(n)) for n in range(1, 7)] +
         [pack(f"T_Store_MusicalCoinPack{n}", f"musical_coin_pack{n}", coin_stacks(n)) for n in range(1, 4)] +
         [pack(f"T_Store_AdTicketPack{n}", f"ad_ticket_pack{n}", ticket_fan(n)) for n in range(1, 4)] +
         [pack(f"T_Store_GiftPackage{n}", f"gift_package{n}", gift(box, ribbon))
          for n, (box, ribbon) in enumerate((("pink", "gold"), ("teal", "gold"), ("purple", "gold")), start=1)] +
         [pack("T_Store_NewbiePack", "newbie_pack", gift("green", "red", star_on=True))] +
         [pack(f"T_Store_SpecialLine{n}", f"conductor_line{n}", conductor_badge(hue))
          for n, hue in enumerate(("blue", "orange", "purple"), start=1)] +
         [pack("T_Store_RemoveAllAds", "remove_all_ads", crossed(VIDEO)),
          pack("T_Store_RemoveInterstitialAds", "remove_interstitial_ads", crossed(POPUP)),
          pack("T_Store_RemoveRewardAds", "remove_reward_ads", crossed(SCREEN))])

SPRITES = [tab_icon("Packages", packages), tab_icon("Diamond", diamonds), tab_icon("Props", props),
           ui("T_UI_Store_Selected", "store/selected", 200, 100, selected, 200, 100),
           ui("T_Store_SoldOut", "store/sold_out", 400, 200, sold_out, 200, 100),
           ui("T_Store_Discount", "store/discount", 128, 128, discount),
           ui("T_Store_Label", "store/label", 200, 100, tag, 200, 100)] + PACKS
