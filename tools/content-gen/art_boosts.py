"""The pictures of the special ads and the selective features, and the glow of a running special ad.

  T_SpecialAd_SuperAdvertise            a megaphone calling out: the live stream draws its audience faster
  T_SpecialAd_EasyLike                  a heart with a plus: likes every second
  T_SpecialAd_HotLive                   a live camera with its red light: more gifts in the live stream
  T_SpecialAd_SeniorConductor           a conductor's baton with its star: more income
  T_Selective_DoubleIncome              two coins under "x2": the chosen cats earn double
  T_Selective_ReduceTimes               an hourglass with a fast-forward mark: the chosen cats work faster
  T_UI_SpecialAd_Effect                 the golden ring that glows round a running special ad's button
"""

import art_research
import art_scene
import art_timed
import style as s
from art import Sprite

INK = s.INK


def disc(hue):
    """The round plate every picture stands on."""
    return [s.circle(50, 50, 46, s.base(hue)), s.circle(50, 50, 38, s.CREAM)]


MEGAPHONE = [
    s.shape("M 24 42 L 54 26 L 54 74 L 24 58 Z", s.base("red")),
    s.rect(16, 40, 12, 20, s.dark("red"), radius=3),
    s.shape("M 30 58 L 38 78 L 46 76 L 40 62 Z", s.base("grey")),
    s.line("M 62 36 Q 70 50 62 64", INK, 4),
    s.line("M 70 28 Q 84 50 70 72", INK, 4),
]

HEART_PLUS = art_scene.heart(46, 54, 2.2, hue="pink") + [
    s.circle(72, 30, 12, s.base("green")), s.line("M 72 23 L 72 37 M 65 30 L 79 30", s.WHITE, 4)]

LIVE_CAMERA = [
    s.rect(18, 34, 46, 34, s.base("blue"), radius=6),
    s.polygon([(64, 44), (82, 34), (82, 68), (64, 58)], s.dark("blue")),
    s.circle(40, 51, 10, s.light("blue")), s.circle(40, 51, 5, INK, outline=False),
    s.circle(26, 28, 7, s.base("red")),
    s.rect(28, 70, 10, 14, s.dark("grey"), radius=2),
]

TWO_COINS = [s.circle(40, 44, 18, s.dark("gold")), s.circle(40, 42, 18, s.base("gold")),
             s.circle(60, 40, 18, s.dark("gold")), s.circle(60, 38, 18, s.base("gold")),
             s.line("M 65 30 C 63 26 55 26 55 31 C 55 36 65 34 65 40 C 65 45 56 46 54 42 M 60 24 L 60 52", INK, 3.5),
             s.rect(30, 64, 40, 22, s.dark("teal"), radius=9)] + art_timed.times_two(50, 75)


def scaled(parts, k, dx, dy):
    """The parts drawn `k` times their size, moved by (dx, dy)."""
    return [f'<g transform="translate({dx:g} {dy:g}) scale({k:g})">{"".join(parts)}</g>']


HOURGLASS_FAST = scaled(art_scene.hourglass(None), 0.62, 17, 16) + [
    s.circle(72, 72, 15, s.base("green")),
    s.polygon([(64, 64), (72, 72), (64, 80)], s.WHITE, outline=False),
    s.polygon([(72, 64), (80, 72), (72, 80)], s.WHITE, outline=False)]

EFFECT_RING = [s.ring(50, 50, 44, s.light("gold"), 8), s.group([s.ring(50, 50, 36, s.base("gold"), 6)], opacity=0.5)] + [
    s.circle(50 + dx, 50 + dy, 5, s.WHITE, outline=False) for dx, dy in ((0, -44), (44, 0), (0, 44), (-44, 0))]

# Each picture by its sprite key: the file it is drawn to, its disc's hue and what stands on the disc.
PICTURES = {
    "T_SpecialAd_SuperAdvertise": ("ad_superadvertise", "red", MEGAPHONE),
    "T_SpecialAd_EasyLike": ("ad_easylike", "pink", HEART_PLUS),
    "T_SpecialAd_HotLive": ("ad_hotlive", "blue", LIVE_CAMERA),
    "T_SpecialAd_SeniorConductor": ("ad_seniorconductor", "purple", scaled(art_research.baton(), 0.9, 6, 6)),
    "T_Selective_DoubleIncome": ("selective_doubleincome", "gold", TWO_COINS),
    "T_Selective_ReduceTimes": ("selective_reducetimes", "green", HOURGLASS_FAST),
}

SPRITES = ([Sprite(key, f"ui/boosts/{stem}", 240, 240, disc(hue) + parts) for key, (stem, hue, parts) in PICTURES.items()]
           + [Sprite("T_UI_SpecialAd_Effect", "ui/boosts/effect", 180, 180, EFFECT_RING)])
