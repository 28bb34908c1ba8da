"""The world scene's templates that the configuration rows name: a world's (Prefab_World_<w>) and a line's
(Prefab_Line_<id>), and the layout rule both share with the lines' camera rows and the scene's camera.

Lines stack downwards from the world's origin: line k of a world (0 for its first) stands at y = -8 - 4 k,
and while it is the last line unlocked the camera sits there too, at size 16 + 2 k, and may be dragged down
by 2 + 6 k. A line is a 16-unit belt a little below its centre; the producers stand on it (under
"已解锁/生产者") and the belt's speaker at its right end sells the notes.

A world is its backdrop ("环境"), its lines' parent ("生产线", at the origin, where the camera rule is
measured from), the audience's place above the lines ("观众席") and its world-space canvas ("3DCanvas") with
the main screen's two panels on it: the unlock-first-line panel over the first line and the reset panel
under the last one.
"""

import art_scene
import windows_worlds
from layout import canvas, flipbook, node, rect_transform, sprite_renderer, transform

LINE_SPACING = 4


def line_y(index):
    return -8 - LINE_SPACING * index


def camera_position(index):
    return [0, line_y(index), -10]


def camera_size(index):
    return 16 + 2 * index


def camera_drag(index):
    return [0, -2 - 6 * index, 0]


# Sorting orders of the world: the backdrop behind everything, a belt's look, then what stands on it.
BACKDROP_ORDER, BELT_ORDER, OVERLAY_ORDER, SIGN_ORDER = -100, 0, 1, 2
BELT_Y = -1.2
SIGN_Y = 0.6

# The backdrop is drawn for 50 pixels to a unit; its top edge meets the top of the first line's view.
BACKDROP_PIXELS_PER_UNIT = 50
BACKDROP_HEIGHT = art_scene.BACKDROPS[0].height / BACKDROP_PIXELS_PER_UNIT
BACKDROP_TOP = line_y(0) + camera_size(0)

# The world canvas: a hundredth of a unit to a UI unit, centred on the lines.
CANVAS_SIZE = (1800, 2000)
CANVAS_CENTRE = (0, line_y(1.5))


def _canvas_point(y):
    return (0, round((y - CANVAS_CENTRE[1]) * 100))


def line(key, index):
    """A line's template: the locked look (a grey belt and a padlock), the waiting look laid over it while
    its countdown runs (the belt's bulbs blinking, an hourglass beside the padlock) and the unlocked look
    (the working belt with its speaker), which holds the producers."""
    belt = (0, BELT_Y, 0)
    return node(key, transform(position=(0, line_y(index), 0)), children=[
        node("未解锁", None, children=[
            node("Belt", transform(position=belt), sprite_renderer(art_scene.BELT_LOCKED, BELT_ORDER)),
            node("Padlock", transform(position=(0, SIGN_Y, 0), scale=(1.5, 1.5, 1)),
                 sprite_renderer(art_scene.PADLOCK, SIGN_ORDER)),
        ]),
        node("可用等待中", None, active=False, children=[
            node("Belt", transform(position=belt), sprite_renderer(art_scene.BELT_WAITING[0], OVERLAY_ORDER),
                 flipbook("Blink", 1.0, art_scene.BELT_WAITING)),
            node("Hourglass", transform(position=(2.2, SIGN_Y, 0), scale=(1.5, 1.5, 1)),
                 sprite_renderer(art_scene.HOURGLASS, SIGN_ORDER)),
        ]),
        node("已解锁", None, active=False, children=[
            node("Belt", transform(position=belt), sprite_renderer(art_scene.BELT_UNLOCKED[0], BELT_ORDER),
                 flipbook("Run", 0.4, art_scene.BELT_UNLOCKED)),
            node("Speaker", transform(position=(7.6, BELT_Y + 0.6, 0), scale=(0.75, 0.75, 1)),
                 sprite_renderer(art_scene.SPEAKER, OVERLAY_ORDER)),
            node("生产者"),
        ]),
    ])


def world(key, world_id, lines):
    """A world's template; `lines` is the number of its lines, the reset panel stands under the last."""
    backdrop = art_scene.BACKDROPS[world_id - 1]
    return node(key, transform(), children=[
        node("环境", None, children=[
            node("Backdrop", transform(position=(0, BACKDROP_TOP - BACKDROP_HEIGHT / 2, 0)),
                 sprite_renderer(backdrop, BACKDROP_ORDER, BACKDROP_PIXELS_PER_UNIT)),
        ]),
        node("观众席", transform(position=(0, BACKDROP_TOP - 4, 0))),
        node("生产线"),
        node("3DCanvas", rect_transform(position=CANVAS_CENTRE, size=CANVAS_SIZE, scale=(0.01, 0.01, 1)),
             canvas(mode="WorldSpace"), children=[
                 windows_worlds.unlock_first_child(rect_transform(position=_canvas_point(line_y(0) + 2.8),
                                                                  size=(800, 300))),
                 windows_worlds.world_reset_info(rect_transform(position=_canvas_point(line_y(lines - 1) - 3),
                                                                size=(900, 300))),
             ]),
    ])


def row_templates(world_rows, line_rows):
    """The template of every world row and every line row, keyed by the rows' PrefabPath."""
    indices = {}
    trees = []
    for row in line_rows:
        index = indices.get(row["WorldId"], 0)
        indices[row["WorldId"]] = index + 1
        trees.append(line(row["PrefabPath"], index))
    trees += [world(row["PrefabPath"], row["Id"], indices.get(row["Id"], 1)) for row in world_rows]
    return trees
