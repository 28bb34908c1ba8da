"""The main window's own sprites, in the one style of style.py and beside the windows' kit (art_ui.py):

  T_UI_Main_BottomBar                   the wooden shelf along the screen's foot (9-sliced; BORDERS)
  T_UI_Main_SaleButton                  the sale button: an orange till with its display and a gold coin
  T_UI_Main_SaleFill1, _2, _3           the coins in the till's open drawer as the pot fills: a few, a pile,
                                        a heap spilling over; each laid over the whole button
  T_UI_Main_Upgrade                     the upgrade button: a green plate in a wooden rim with a white arrow
                                        pointing up
"""

import style as s
from art_ui import BORDERS, ui

INK, CREAM, WHITE = s.INK, s.CREAM, s.WHITE

# The sale button's sprites share one canvas, so that a fill picture lies over the till where it belongs.
SALE = (300, 260)
SALE_VIEW = (115.38, 100)


def bottom_bar(edge):
    return [s.rect(3, 12, 114, 96, s.dark("brown"), radius=22),
            s.rect(3, 3, 114, 96, s.base("brown"), radius=22),
            s.line("M 24 14 L 96 14", s.light("brown"), 5),
            s.line("M 10 60 L 110 60", s.dark("brown"), 2.5)]


def till(edge):
    return [
        # the display on its back, where the pot is written
        s.rect(22, 2, 80, 28, s.dark("grey"), radius=6),
        s.rect(26, 6, 72, 20, s.light("teal"), radius=3, outline=False),
        # the body with its coin tray and keys, and the drawer whose front carries the caption
        s.rect(6, 28, 102, 48, s.base("orange"), radius=10),
        s.line("M 14 34 L 60 34", s.light("orange"), 4),
        s.rect(12, 40, 58, 32, s.dark("orange"), radius=6),
        *[s.rect(76 + 14 * (i % 2), 40 + 14 * (i // 2), 10, 9, CREAM, radius=2) for i in range(4)],
        s.rect(4, 76, 106, 22, s.dark("orange"), radius=6),
        # the coin being paid in
        s.circle(14, 20, 12, s.dark("gold")), s.circle(14, 18, 12, s.base("gold")),
        s.ring(14, 18, 8.5, s.dark("gold"), 2),
        s.line("M 17 14 C 15 12 11 12 11 15 C 10 18 18 18 17 21 C 16 24 11 24 10 22", INK, 2.2),
        s.line("M 14 10 L 14 26", INK, 1.8),
    ]


def coins(positions):
    """Coins lying in the open drawer, each at (x, y) of the till's canvas."""
    def draw(edge):
        parts = []
        for x, y in positions:
            parts += [s.ellipse(x, y + 2, 9, 4.5, s.dark("gold")), s.ellipse(x, y, 9, 4.5, s.base("gold")),
                      s.ellipse(x, y - 0.5, 5, 2, s.light("gold"), outline=False)]
        return parts
    return draw


# Lowest row first, so that the coins above lie over it.
FEW = [(32, 64), (50, 64)]
PILE = FEW + [(24, 66), (58, 66), (41, 60), (32, 56), (50, 56)]
HEAP = PILE + [(18, 58), (64, 58), (41, 52), (28, 49), (54, 49), (41, 44)]


def upgrade(edge):
    arrow = [(50, 18), (77, 48), (61, 48), (61, 78), (39, 78), (39, 48), (23, 48)]
    return [s.circle(50, 54, 44, s.dark("brown")), s.circle(50, 50, 44, s.base("brown")),
            s.circle(50, 50, 36, s.base("green")),
            s.line("M 24 34 A 30 30 0 0 1 44 20", s.light("green"), 5),
            s.polygon(arrow, WHITE)]


def sale(key, file, draw):
    return ui(key, f"main/{file}", *SALE, draw, *SALE_VIEW)


SPRITES = [ui("T_UI_Main_BottomBar", "main/bottom_bar", 240, 200, bottom_bar, 120, 100, border=[80, 0, 80, 80]),
           sale("T_UI_Main_SaleButton", "sale_button", till),
           sale("T_UI_Main_SaleFill1", "sale_fill_1", coins(FEW)),
           sale("T_UI_Main_SaleFill2", "sale_fill_2", coins(PILE)),
           sale("T_UI_Main_SaleFill3", "sale_fill_3", coins(HEAP)),
           ui("T_UI_Main_Upgrade", "main/upgrade", 200, 200, upgrade)]
