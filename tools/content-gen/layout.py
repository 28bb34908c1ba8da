"""The description language of the game's window layouts, object templates and scenes.

A node is a name, a placement, its components and its children; the functions below build the JSON trees
the engine reads (content/README.md, "Engine assets and components") and leave out every value that stays
at the engine's default, so that a layout reads as what it changes. A window layout is

    window("UI_Loading",
           node("E_Bg", FILL, image(color=style.base("red"))),
           node("Bar", at("bottom", 0, 420, 820, 72), image(sprite=art.BAR),
                children=[node("E_Fill", inset(12), filled(art.FILL))]))

Placements: FILL (the parent's whole rectangle), inset(...) (the parent's rectangle less margins),
at(anchor, x, y, w, h) (a w x h box whose anchor point sits x, y from the same point of the parent: "top",
"bottomleft", "center", ...). Scenes and object templates outside the UI use plain transforms
(transform(position=...)).
"""

ANCHORS = {
    "center": (0.5, 0.5), "top": (0.5, 1.0), "bottom": (0.5, 0.0), "left": (0.0, 0.5), "right": (1.0, 0.5),
    "topleft": (0.0, 1.0), "topright": (1.0, 1.0), "bottomleft": (0.0, 0.0), "bottomright": (1.0, 0.0),
}


def rect_transform(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pivot=(0.5, 0.5), position=(0, 0),
                   size=(100, 100), scale=(1, 1, 1)):
    values = {"type": "RectTransform"}
    for name, value, default in (("anchorMin", anchor_min, (0.5, 0.5)), ("anchorMax", anchor_max, (0.5, 0.5)),
                                 ("pivot", pivot, (0.5, 0.5)), ("anchoredPosition", position, (0, 0)),
                                 ("sizeDelta", size, (100, 100)), ("scale", scale, (1, 1, 1))):
        if tuple(value) != tuple(default):
            values[name] = list(value)
    return values


def inset(left=0, bottom=0, right=0, top=0):
    """The parent's rectangle less a margin on each side (one number: the same margin all round)."""
    if (bottom, right, top) == (0, 0, 0):
        bottom = right = top = left
    return rect_transform((0, 0), (1, 1), position=((left - right) / 2, (bottom - top) / 2),
                          size=(-(left + right), -(bottom + top)))


FILL = inset(0)


def at(anchor, x, y, width, height):
    point = ANCHORS[anchor]
    return rect_transform(point, point, pivot=point, position=(x, y), size=(width, height))


def transform(position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1)):
    values = {"type": "Transform"}
    for name, value, default in (("position", position, (0, 0, 0)), ("rotation", rotation, (0, 0, 0)),
                                 ("scale", scale, (1, 1, 1))):
        if tuple(value) != tuple(default):
            values[name] = list(value)
    return values


def node(name, placement=None, *components, children=(), active=True):
    tree = {"name": name}
    if not active:
        tree["active"] = False
    if placement:
        tree["transform"] = placement
    if components:
        tree["components"] = list(components)
    if children:
        tree["children"] = list(children)
    return tree


def window(key, *children, components=()):
    """A window layout: its root, named after its key, fills the layer it is shown on."""
    return node(key, FILL, *components, children=children)


def component(type_name, /, **values):
    """A component of the engine's type `type_name` with the values given (None: left at its default)."""
    kept = {name: value for name, value in values.items() if value is not None}
    return {"type": type_name, "values": kept} if kept else {"type": type_name}


# ---- UI components ---------------------------------------------------------------------------------------

def image(sprite=None, color=None, raycast=False):
    """A picture (or, without a sprite, a plain colour); it catches no touch unless `raycast`."""
    return component("Image", sprite=sprite.key if sprite else None, color=color,
                     raycastTarget=None if raycast else False)


def filled(sprite, method="Horizontal", origin="Left", amount=0.0):
    """A picture shown `amount` (0 to 1) of the way from its `origin` edge: a progress bar."""
    return component("Image", sprite=sprite.key, raycastTarget=False, type="Filled", fillMethod=method,
                     fillOrigin=origin, fillAmount=amount)


def text(value="", size=None, color=None, alignment=None, raycast=False, best_fit=None, outline=None):
    """A text element (rich text: <sprite name=KEY> pictures); it catches no touch unless `raycast`.
    `best_fit` is (least, greatest) font size: the text takes the largest whole size at which it fits; `outline`
    (colour, width) draws the glyphs round in that colour, for a text over both a light and a dark ground."""
    least, greatest = best_fit if best_fit else (None, None)
    outline_color, outline_width = outline if outline else (None, None)
    return component("Text", text=value or None, fontSize=size, color=color, alignment=alignment,
                     raycastTarget=None if raycast else False, bestFit=True if best_fit else None, minSize=least,
                     maxSize=greatest, outlineColor=outline_color, outlineWidth=outline_width)


def button():
    """A button: its node's graphic (which must catch touches) shows it pressed."""
    return component("Button")


def vertical_group(spacing=None, padding=None, alignment=None, fit_height=False):
    """Lays out the node's active children one under the other from the top, `spacing` apart; with
    `fit_height` the node takes their height (the content of a scroll list)."""
    return component("VerticalLayoutGroup", spacing=spacing, padding=padding, childAlignment=alignment,
                     fitHeight=True if fit_height else None)


def horizontal_group(spacing=None, alignment=None):
    return component("HorizontalLayoutGroup", spacing=spacing, childAlignment=alignment)


def grid_group(cell, spacing=(0, 0), padding=None, start_axis=None, constraint=None, count=None, alignment=None):
    """Lays out the node's active children in cells of `cell` ([width, height]) from its top left, `spacing`
    apart: along rows, or with `start_axis` "Vertical" down the columns; `constraint` ("FixedColumnCount",
    "FixedRowCount") holds `count` cells to a row or a column."""
    return component("GridLayoutGroup", cellSize=list(cell), spacing=list(spacing), padding=padding,
                     startAxis=start_axis, constraint=constraint, constraintCount=count, childAlignment=alignment)


def toggle(group="..", is_on=False):
    """A toggle of the group on the node at the relative path `group`; its node's graphic shows it pressed."""
    return component("Toggle", group=group, isOn=True if is_on else None)


def toggle_group():
    """Makes the toggles that name this node exclusive: one on at a time."""
    return component("ToggleGroup")


def scroll_rect(content, viewport, vertical=True, horizontal=False):
    """Drags `content` (a relative path) under `viewport` along the axes allowed, clamped at the ends."""
    return component("ScrollRect", content=content, viewport=viewport, vertical=vertical, horizontal=horizontal,
                     movementType="Clamped")


def rect_mask():
    """Clips what lies below the node to its rectangle, for drawing and for touches."""
    return component("RectMask2D")


def canvas(mode="ScreenSpace", sorting=None):
    return component("Canvas", renderMode=None if mode == "ScreenSpace" else mode, sortingOrder=sorting)


# ---- scene components ------------------------------------------------------------------------------------

def camera(size=None, main=False):
    return component("Camera", orthographicSize=size, main=True if main else None)


def sliced(sprite, border, color=None, raycast=False):
    """A 9-sliced picture: `border` ([left, bottom, right, top] pixels, art_ui.BORDERS) keeps its corners and
    edges while the middle stretches to the node's size."""
    return component("Image", sprite=sprite.key, color=color, raycastTarget=None if raycast else False,
                     type="Sliced", border=border)


def label(key, size=None, color=None, alignment=None, best_fit=None):
    """A static text of the layout: the localised text of `key`, written in the player's language."""
    return [text("", size, color, alignment, best_fit=best_fit), component("TextL10NScript", key=key)]


def sprite_renderer(sprite, order=None, pixels_per_unit=None):
    """A sprite drawn in the world, centred on its node; a higher `order` draws above a lower one."""
    return component("SpriteRenderer", sprite=sprite.key, sortingOrder=order, pixelsPerUnit=pixels_per_unit)


def flipbook(name, length, sprites):
    """An animator that shows `sprites` in turn on the node's renderer, each for `length` / count seconds,
    over and over."""
    return component("Animator", states=[{"name": name, "length": length, "loop": True,
                                          "frames": [sprite.key for sprite in sprites]}])
