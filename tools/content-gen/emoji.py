"""The like emoji of the live stream: a sprite per kind (a heart, a star, a note, a paw), the emoji the like
panel shows (Prefab_Emoji_<kind>) and the one that rises over the live area when likes come in
(Prefab_FlyEmoji_<kind>), keyed by the TbEmoji rows' Emoji and FlyEmoji.

  T_Emoji_Heart, _Star, _Note, _Paw     96 x 96, pink heart, gold star, purple note, orange cat's paw
"""

import art_ui
import style as s
from art_scene import heart, note_glyph, star
from layout import image, node, rect_transform

SIZE = 96
KINDS = ["Heart", "Star", "Note", "Paw"]


def paw(edge):
    """A cat's paw print: the big pad under four toes."""
    pad = s.base("orange")
    return [s.shape("M 50 46 C 66 46 80 62 80 74 C 80 86 68 88 50 84 C 32 88 20 86 20 74 C 20 62 34 46 50 46 Z", pad),
            s.ellipse(22, 44, 9, 12, pad), s.ellipse(39, 26, 9, 12, pad), s.ellipse(61, 26, 9, 12, pad),
            s.ellipse(78, 44, 9, 12, pad), s.ellipse(42, 58, 7, 4, s.light("orange"), outline=False)]


DRAWINGS = {
    "Heart": heart(50, 52, 3),
    "Star": lambda edge: [s.polygon(star(50, 54, 44, 20), s.base("gold")),
                          s.polygon(star(50, 54, 22, 10), s.light("gold"), outline=False)],
    "Note": note_glyph(1, s.base("purple"), s.light("purple")),
    "Paw": paw,
}

SPRITES = [art_ui.ui(f"T_Emoji_{kind}", f"emoji/{kind.lower()}", SIZE, SIZE, DRAWINGS[kind]) for kind in KINDS]


def _emoji(key, kind):
    sprite = next(one for one in SPRITES if one.key == f"T_Emoji_{kind}")
    return node(key, rect_transform(size=(SIZE, SIZE)), image(sprite))


def row_templates(emoji_rows):
    """The panel's and the rising emoji of every TbEmoji row; a row's kind is the last word of its keys."""
    trees = []
    for row in emoji_rows:
        kind = row["FlyEmoji"].rsplit("_", 1)[1]
        trees += [_emoji(row["Emoji"], kind), _emoji(row["FlyEmoji"], kind)]
    return trees
