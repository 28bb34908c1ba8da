"""The pictures of the pay-out windows and of the side-bar information entries.

  T_PiggyBank_Main                  the piggy bank's window: a pink pig with coins dropping into its slot
  T_DiamondBank_Main                the diamond bank's window: a blue pig with a gem going in
  T_Information_<type>              the side-bar information window's picture, one per information type:
                                    ApplauseAndCheers (clapping paws under a burst), AdvancedProgram (a
                                    programme on a screen), SpecialGuest (a star by a microphone),
                                    MasterConductor (a baton over a note), Common (a letter with a heart seal)
  T_UI_SideBarInformation_<type>    the side bar's entry of each type: the type's picture on a round badge
"""

import art_scene
import art_ui
import style as s
from art import Sprite

INK = s.INK


def _scaled(parts, k, cx=50, cy=50):
    """The parts drawn `k` times as large about (cx, cy)."""
    return f'<g transform="translate({cx * (1 - k):g} {cy * (1 - k):g}) scale({k:g})">{"".join(parts)}</g>'


def _pig_picture(hue, emblem):
    return lambda edge: [s.ellipse(50, 92, 38, 5, INK, outline=False, opacity=0.2)] + art_ui.pig(hue, emblem)(edge)


PIG_COINS = art_ui.PIG_COIN + [s.circle(28, 10, 7, s.base("gold")), s.circle(50, 8, 6, s.base("gold"))]
PIG_GEM = art_ui.gem(39, 20, 0.36) + [art_scene.sparkle(58, 10, 6), art_scene.sparkle(22, 14, 4)]


def applause():
    burst = [s.line(f"M {50 + 16 * dx:g} {34 + 16 * dy:g} L {50 + 26 * dx:g} {34 + 26 * dy:g}", s.base("gold"), 5)
             for dx, dy in ((-0.7, -0.7), (0, -1), (0.7, -0.7))]
    paws = [s.group([s.ellipse(36, 62, 12, 20, s.light("orange")), s.ellipse(36, 72, 6, 5, s.base("pink"))],
                    turn=(-26, 36, 62)),
            s.group([s.ellipse(64, 62, 12, 20, s.light("orange")), s.ellipse(64, 72, 6, 5, s.base("pink"))],
                    turn=(26, 64, 62))]
    return burst + paws + [art_scene.sparkle(20, 30, 7, s.base("gold")), art_scene.sparkle(80, 26, 6, s.base("gold"))]


def programme():
    return [s.rect(14, 22, 72, 52, s.base("purple"), radius=8), s.rect(20, 28, 60, 40, s.light("blue"), radius=4),
            s.polygon([(44, 38), (60, 48), (44, 58)], s.WHITE),
            s.line("M 36 86 L 64 86 M 50 74 L 50 86", INK, 5),
            s.line("M 36 16 L 46 22 M 64 16 L 54 22", INK, 4)]


def guest():
    return [s.polygon(art_scene.star(36, 44, 30, 13), s.base("gold")),
            s.rect(64, 52, 10, 32, s.dark("grey"), radius=4),
            s.circle(69, 42, 13, s.light("grey")),
            s.line("M 62 40 L 76 40 M 62 46 L 76 46", s.dark("grey"), 2.4),
            art_scene.sparkle(82, 20, 7, s.base("gold"))]


def conductor():
    note_head = s.ellipse(38, 72, 12, 9, s.base("purple"))
    return [s.line("M 48 72 L 48 30 Q 60 36 66 46", INK, 5), note_head,
            s.line("M 24 24 L 84 80", s.dark("brown"), 7), s.line("M 24 24 L 84 80", s.WHITE, 4),
            s.circle(82, 78, 6, s.dark("brown")), art_scene.sparkle(20, 50, 6, s.base("gold"))]


def letter():
    heart = art_scene.HEART
    return [s.rect(14, 28, 72, 50, s.WHITE, radius=6),
            s.line("M 16 32 L 50 58 L 84 32", INK, 4),
            s.shape(heart, s.base("red")).replace("<path", '<path transform="translate(50 60)"', 1)]


INFORMATION = {"ApplauseAndCheers": applause, "AdvancedProgram": programme, "SpecialGuest": guest,
               "MasterConductor": conductor, "Common": letter}
BADGE_HUES = {"ApplauseAndCheers": "orange", "AdvancedProgram": "purple", "SpecialGuest": "gold",
              "MasterConductor": "teal", "Common": "pink"}


def _stem(kind):
    """The file a kind's pictures are drawn to: its name in lower case, the guest by its own word."""
    return "guest" if kind == "SpecialGuest" else kind.lower()


def entry_badge(kind):
    hue = BADGE_HUES[kind]
    return [s.circle(50, 52, 46, s.dark(hue)), s.circle(50, 48, 46, s.base(hue)),
            s.circle(50, 48, 38, s.light(hue), outline=False), _scaled(INFORMATION[kind](), 0.7, 50, 48)]


SPRITES = ([Sprite("T_PiggyBank_Main", "ui/payout/piggy_bank", 320, 320,
                   _pig_picture("pink", PIG_COINS)(s.outline_width(320, 320))),
            Sprite("T_DiamondBank_Main", "ui/payout/diamond_bank", 320, 320,
                   _pig_picture("blue", PIG_GEM)(s.outline_width(320, 320)))]
           + [Sprite(f"T_Information_{kind}", f"ui/payout/information_{_stem(kind)}", 320, 320, draw())
              for kind, draw in INFORMATION.items()]
           + [Sprite(f"T_UI_SideBarInformation_{kind}", f"ui/payout/entry_{_stem(kind)}", 160, 160, entry_badge(kind))
              for kind in INFORMATION])
