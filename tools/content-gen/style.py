"""The game's one look: the palette and the flat vector style every sprite is drawn in.

Every sprite is a flat sticker: shapes filled with one palette colour each, a flat lighter highlight or a
flat darker shade where a shape needs depth, and one dark ink outline on every piece (no gradients, no
blur). A sprite is drawn on an area of units of its own (100 x 100 for an icon) and rasterised at its pixel
size; its outline is OUTLINE_SHARE of the sprite's shorter side in pixels, never under MIN_OUTLINE_PX, so
that small icons stay legible on a 1080 x 1920 phone screen and large art does not look heavy.
"""

# name: (base, light, dark). Each hue belongs to one thing on screen, so a player tells them apart by colour
# as well as by shape: gold is money, blue is gems, purple is musical coins, teal is ads, green is ad
# tickets, orange is the cats and the clock, red is the stage.
HUES = {
    "red": ("#D8343F", "#F0655E", "#9E1F31"),
    "gold": ("#FFC43D", "#FFE38F", "#D98A1C"),
    "blue": ("#36B6F0", "#A6E6FF", "#1F7BC2"),
    "purple": ("#8C5CE0", "#C6AAFF", "#5B36A8"),
    "teal": ("#22B5A8", "#8CE6DC", "#137F76"),
    "green": ("#4CC77A", "#A8EBBE", "#2C8F52"),
    "orange": ("#F59A3C", "#FFC98A", "#C76B1E"),
    "pink": ("#F27BA0", "#FFC2D4", "#C24A72"),
    "grey": ("#8D8096", "#D8D0DC", "#5E5266"),
}
INK = "#2B1D2F"
CREAM = "#FFF4DC"
WHITE = "#FFFFFF"

MIN_OUTLINE_PX = 4
OUTLINE_SHARE = 0.03


def base(hue):
    return HUES[hue][0]


def light(hue):
    return HUES[hue][1]


def dark(hue):
    return HUES[hue][2]


def rgba(colour, alpha):
    """A palette colour with an alpha (0 to 1), as the layouts write colours: "#RRGGBBAA"."""
    return f"{colour}{round(alpha * 255):02X}"


def _num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _attrs(**values):
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in values.items() if value is not None)


def _paint(fill, outline, opacity=None):
    return _attrs(fill=fill, fill_opacity=opacity, **{"class": "o" if outline else None})


def circle(cx, cy, r, fill, outline=True, opacity=None):
    return f'<circle cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}"{_paint(fill, outline, opacity)}/>'


def ellipse(cx, cy, rx, ry, fill, outline=True):
    return f'<ellipse cx="{_num(cx)}" cy="{_num(cy)}" rx="{_num(rx)}" ry="{_num(ry)}"{_paint(fill, outline)}/>'


def rect(x, y, w, h, fill, radius=0, outline=True, opacity=None):
    corner = f' rx="{_num(radius)}"' if radius else ""
    return (f'<rect x="{_num(x)}" y="{_num(y)}" width="{_num(w)}" height="{_num(h)}"{corner}'
            f'{_paint(fill, outline, opacity)}/>')


def polygon(points, fill, outline=True, opacity=None):
    text = " ".join(f"{_num(x)},{_num(y)}" for x, y in points)
    return f'<polygon points="{text}"{_paint(fill, outline, opacity)}/>'


def shape(d, fill, outline=True, opacity=None):
    """A closed path of any outline ("M ... Z")."""
    return f'<path d="{d}"{_paint(fill, outline, opacity)}/>'


def ring(cx, cy, r, colour, width):
    """A circle drawn as a stroke of its own colour (the rim of a coin)."""
    return (f'<circle cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}" fill="none"'
            f'{_attrs(stroke=colour, stroke_width=_num(width))}/>')


def line(d, colour=INK, width=5, dash=None):
    """An open stroke, round at its ends (hands, strokes of a glyph)."""
    stroke = _attrs(stroke=colour, stroke_width=_num(width), stroke_linecap="round", stroke_linejoin="round",
                    stroke_dasharray=dash)
    return f'<path d="{d}" fill="none"{stroke}/>'


def sprite(width, height, parts, view_width=100, view_height=100):
    """The SVG text of a sprite `width` x `height` pixels drawn on a `view_width` x `view_height` unit area."""
    outline_px = max(MIN_OUTLINE_PX, OUTLINE_SHARE * min(width, height))
    outline = outline_px * view_height / height
    body = "\n".join(f"  {part}" for part in parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {_num(view_width)} {_num(view_height)}">\n'
            f'  <style>.o {{ stroke: {INK}; stroke-width: {_num(outline)}; stroke-linejoin: round }}</style>\n'
            f'{body}\n</svg>\n')
