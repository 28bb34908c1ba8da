"""Draws the contact sheet of a built content folder: every sprite, then every window layout and template as
the layout places its pieces on a 1080 x 1920 screen, each labelled with its key, so that a reviewer sees the
whole art at once; the templates with no picture (sounds, placeholders) are listed by key below, with the
components they carry. The build runs it after it has rasterised the sprites; the sheet is not committed.

Run: python3 tools/content-gen/contact_sheet.py CONTENT_DIR SHEET.png
"""

import base64
import json
import os
import subprocess
import sys
from xml.sax.saxutils import escape

import style as s

SCREEN = (1080, 1920)
SPRITE_CELL = 200
LAYOUT_SCALE = 0.25
MARGIN = 24
LABEL = 28
COLUMNS = 16
LAYOUT_COLUMNS = 12
LINE = 24
BACKDROP = s.light("grey")


def _data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def _label(x, y, text):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="16" fill="{s.INK}">'
            f'{escape(text)}</text>')


class Sprites:
    """The sprites of the content by key, as data the sheet embeds."""

    def __init__(self, content, references):
        self.content = content
        self.uris = {}
        for key, path in references.items():
            if path.endswith(".png") and os.path.exists(os.path.join(content, path)):
                self.uris[key] = _data_uri(os.path.join(content, path))


def _rect_of(transform, parent):
    """The rectangle (x, y from the bottom left, width, height) a rect transform takes in its parent's."""
    px, py, pw, ph = parent
    t = transform or {}
    amin = t.get("anchorMin", [0.5, 0.5])
    amax = t.get("anchorMax", [0.5, 0.5])
    pivot = t.get("pivot", [0.5, 0.5])
    pos = t.get("anchoredPosition", [0, 0])
    size = t.get("sizeDelta", [100, 100])
    out = []
    for axis, (origin, length) in enumerate(((px, pw), (py, ph))):
        low = origin + amin[axis] * length
        high = origin + amax[axis] * length
        extent = high - low + size[axis]
        centre = low + (high - low) * pivot[axis] + pos[axis]
        out.append((centre - extent * pivot[axis], extent))
    return out[0][0], out[1][0], out[0][1], out[1][1]


def _draw_node(node, parent, sprites, parts):
    if node.get("active", True) is False:
        return
    rect = _rect_of(node.get("transform"), parent)
    x, y, w, h = rect
    top = SCREEN[1] - (y + h)
    for component in node.get("components", []):
        if component["type"] != "Image":
            continue
        values = component.get("values", {})
        amount = values.get("fillAmount", 1.0) if values.get("type") == "Filled" else 1.0
        # Shown in the sheet as it looks part filled, so the empty part of a bar is seen too.
        shown = 0.4 if values.get("type") == "Filled" and amount == 0 else amount
        sprite = values.get("sprite")
        if sprite in sprites.uris:
            parts.append(f'<svg x="{x}" y="{top}" width="{w * shown}" height="{h}" viewBox="0 0 {w * shown} {h}" '
                         f'preserveAspectRatio="xMinYMin slice"><image width="{w}" height="{h}" '
                         f'preserveAspectRatio="none" href="{sprites.uris[sprite]}"/></svg>')
        else:
            colour = values.get("color", s.WHITE)
            alpha = int(colour[7:9], 16) / 255 if len(colour) == 9 else 1.0
            parts.append(f'<rect x="{x}" y="{top}" width="{w * shown}" height="{h}" fill="{colour[:7]}" '
                         f'fill-opacity="{alpha:.2f}"/>')
    for child in node.get("children", []):
        _draw_node(child, rect, sprites, parts)


def _layout_cell(tree, sprites, x, y):
    width, height = SCREEN[0] * LAYOUT_SCALE, SCREEN[1] * LAYOUT_SCALE
    parts = []
    _draw_node(tree, (0, 0, SCREEN[0], SCREEN[1]), sprites, parts)
    body = "".join(parts)
    return (f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="0 0 {SCREEN[0]} {SCREEN[1]}">'
            f'<rect width="{SCREEN[0]}" height="{SCREEN[1]}" fill="{s.WHITE}" stroke="{s.INK}" stroke-width="6"/>'
            f'{body}</svg>' + _label(x, y + height + 20, tree["name"]))


def _has_picture(node):
    return any(c["type"] == "Image" for c in node.get("components", [])) or any(
        _has_picture(child) for child in node.get("children", []))


def _components(node):
    names = [c["type"] for c in node.get("components", [])]
    for child in node.get("children", []):
        names += _components(child)
    return names


def build(content):
    with open(os.path.join(content, "references.json"), encoding="utf-8") as f:
        references = json.load(f)
    sprites = Sprites(content, references)
    parts = []
    for index, key in enumerate(sorted(sprites.uris)):
        x = MARGIN + (index % COLUMNS) * (SPRITE_CELL + MARGIN)
        y = MARGIN + (index // COLUMNS) * (SPRITE_CELL + MARGIN + LABEL)
        parts.append(f'<image x="{x}" y="{y}" width="{SPRITE_CELL}" height="{SPRITE_CELL}" '
                     f'href="{sprites.uris[key]}"/>')
        parts.append(_label(x, y + SPRITE_CELL + 20, key))
    rows = (len(sprites.uris) + COLUMNS - 1) // COLUMNS
    y = MARGIN + rows * (SPRITE_CELL + MARGIN + LABEL)
    trees = []
    for key, path in sorted(references.items()):
        if path.startswith(("ui/", "templates/")) and path.endswith(".json"):
            with open(os.path.join(content, path), encoding="utf-8") as f:
                trees.append(json.load(f))
    drawn = [tree for tree in trees if _has_picture(tree)]
    listed = [tree for tree in trees if not _has_picture(tree)]
    cell = SCREEN[0] * LAYOUT_SCALE + MARGIN
    row = SCREEN[1] * LAYOUT_SCALE + MARGIN + LABEL
    for index, tree in enumerate(drawn):
        parts.append(_layout_cell(tree, sprites, MARGIN + (index % LAYOUT_COLUMNS) * cell,
                                  y + (index // LAYOUT_COLUMNS) * row))
    y += ((len(drawn) + LAYOUT_COLUMNS - 1) // LAYOUT_COLUMNS) * row + LINE
    parts.append(_label(MARGIN, y, "Templates without a picture:"))
    for index, tree in enumerate(listed):
        carried = ", ".join(_components(tree)) or "a bare root (a placeholder for a later owner)"
        parts.append(_label(MARGIN + 24, y + (index + 1) * LINE, f"{tree['name']}: {carried}"))
    width = MARGIN + max(COLUMNS * (SPRITE_CELL + MARGIN), LAYOUT_COLUMNS * cell)
    height = y + (len(listed) + 1) * LINE + MARGIN
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}">'
            f'<rect width="100%" height="100%" fill="{BACKDROP}"/>{"".join(parts)}</svg>\n')


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: contact_sheet.py CONTENT_DIR SHEET.png")
    content, sheet = sys.argv[1], sys.argv[2]
    svg = sheet[:-len(".png")] + ".svg" if sheet.endswith(".png") else sheet + ".svg"
    with open(svg, "w", encoding="utf-8") as f:
        f.write(build(content))
    subprocess.run(["rsvg-convert", "-o", sheet, svg], check=True)


if __name__ == "__main__":
    main()
