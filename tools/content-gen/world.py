"""The world scene's templates that the configuration rows name: a world's (Prefab_World_<w>) and a line's
(Prefab_Line_<id>), and the layout rule both share with the lines' camera rows and the scene's camera.

Lines stack downwards from the world's origin: line k of a world (0 for its first) stands at y = -7 - 4 k,
under the auditorium's row of seats; the conductor's podium stands on the first line's belt, in the place of
the third producer the first line does not have. Between the seats and the first line lie the seats' unlock
panels, the pickups' spots (offers_scene.py) and the first line's start button and level-up bubbles. A line is a
16-unit belt a little below its centre; the producers stand on it (under "已解锁/生产者") and the belt's
speaker at its right end sells the notes.

A world is its backdrop ("环境"), its lines' parent ("生产线", at the origin, where the camera rule is
measured from), the audience's place above the lines ("观众席") and its world-space canvas ("3DCanvas") with
the main screen's two panels on it: the unlock-first-line panel over the first line and the reset panel
under the last one.

The cameras frame the world in the main screen's safe area (screen.py): its top edge on the listeners over
the seats, and as far down as the line the player builds next while the belts still fit its width; a world
built to its last line is framed whole. Whatever stays below the frame is within the drag, down to the
reset panel.
"""

import art_scene
import screen
import windows_worlds
from layout import canvas, flipbook, node, rect_transform, sprite_renderer, transform

LINE_SPACING = 4
AUDITORIUM_Y = 4.6


def line_y(index):
    return -7 - LINE_SPACING * index


# What the cameras keep in the safe area, in world units: the belts' left ends to the speakers' right edge
# across, the listeners' heads over the seats at the top, and the foot of a line (its belt's underside) and of
# the reset panel under the last one.
WORLD_LEFT, WORLD_RIGHT = -8.0, 8.5
WORLD_TOP = AUDITORIUM_Y + 1.8
LINE_FOOT = 2.0
# The middle of a line's booths, above its origin.
BOOTH_Y = 1.0

# The world's two panels, larger than the screen's widgets so that they read at the cameras' scales: the
# start button over the first line, left of the conductor, and the reset panel under the last line.
START_BUTTON = {"x": -2.0, "y": 2.55, "size": windows_worlds.START_BUTTON, "scale": 1.3}
RESET_PANEL = {"x": (WORLD_LEFT + WORLD_RIGHT) / 2, "size": windows_worlds.RESET_PANEL, "scale": 1.7}
RESET_PANEL["y"] = -(LINE_FOOT + 0.2 + RESET_PANEL["size"][1] * RESET_PANEL["scale"] / 200)


def world_bottom(lines):
    return line_y(lines - 1) + RESET_PANEL["y"] - RESET_PANEL["size"][1] * RESET_PANEL["scale"] / 200


def _pixels_per_unit(index, lines):
    """The scale of the frame while line `index` of `lines` is the last one built: the belts fill the safe
    area's width at most, and it shows the world down to the foot of the line built next."""
    widest = screen.SAFE_AREA.width / (WORLD_RIGHT - WORLD_LEFT)
    bottom = world_bottom(lines) if index + 1 >= lines else line_y(index + 1) - LINE_FOOT
    return min(widest, screen.SAFE_AREA.height / (WORLD_TOP - bottom))


def camera_size(index, lines):
    """Half the screen's height, in world units."""
    return round(screen.HEIGHT / 2 / _pixels_per_unit(index, lines), 3)


def camera_position(index, lines):
    """Where the camera stands for the safe area's top edge to lie on the world's top, its middle on the
    belts' middle."""
    ppu = screen.HEIGHT / 2 / camera_size(index, lines)
    safe = screen.SAFE_AREA
    x = (WORLD_LEFT + WORLD_RIGHT) / 2 - (safe.x + safe.width / 2 - screen.WIDTH / 2) / ppu
    y = WORLD_TOP - (screen.HEIGHT / 2 - safe.y) / ppu
    return [round(x, 3), round(y, 3), -10]


def upgrade_offset(index, lines):
    """How far the camera moves up while the upgrade window is open: the booths of line `index` stand in the
    strip of the safe area above the window's sheet (a negative offset moves the view down the world)."""
    ppu = screen.HEIGHT / 2 / camera_size(index, lines)
    strip = screen.UPGRADE_STRIP
    booths = line_y(index) + BOOTH_Y
    return round(booths - camera_position(index, lines)[1] - (screen.HEIGHT / 2 - (strip.y + strip.height / 2)) / ppu, 3)


def camera_drag(index, lines):
    """How far down the view may be pulled: the rest of the world below the safe area."""
    ppu = screen.HEIGHT / 2 / camera_size(index, lines)
    below = WORLD_TOP - screen.SAFE_AREA.height / ppu - world_bottom(lines)
    return [0, -round(max(0.0, below), 3) + 0.0, 0]


# Sorting orders of the world: the backdrop behind everything, a belt's look, then what stands on it.
BACKDROP_ORDER, BELT_ORDER, OVERLAY_ORDER, SIGN_ORDER = -100, 0, 1, 2
BELT_Y = -1.2
SIGN_Y = 0.6



def _frames(lines):
    """The screen's extent in world units in every frame of a world of `lines` lines, the drag included:
    left, right, bottom, top."""
    frames = []
    for index in range(lines):
        x, y, _ = camera_position(index, lines)
        half_height = camera_size(index, lines)
        half_width = half_height * screen.WIDTH / screen.HEIGHT
        frames.append((x - half_width, x + half_width, y - half_height + camera_drag(index, lines)[1], y + half_height))
    return (min(f[0] for f in frames), max(f[1] for f in frames), min(f[2] for f in frames),
            max(f[3] for f in frames))


# The backdrop covers the screen in every frame, its top edge at the highest frame's top.
def _backdrop(world_id, lines):
    backdrop = art_scene.BACKDROPS[world_id - 1]
    left, right, bottom, top = _frames(lines)
    pixels_per_unit = min(backdrop.width / (2 * max(-left, right)), backdrop.height / (top - bottom))
    position = (0, round(top - backdrop.height / pixels_per_unit / 2, 3), 0)
    return node("Backdrop", transform(position=position),
                sprite_renderer(backdrop, BACKDROP_ORDER, round(pixels_per_unit, 3)))


# The world canvas: a hundredth of a unit to a UI unit, over the whole world.
def _canvas_centre(lines):
    return (0, round((WORLD_TOP + world_bottom(lines)) / 2, 3))


def _panel(panel, line_index, lines):
    """A panel's place on the world canvas, `panel`'s y from the line `line_index`."""
    y = (line_y(line_index) + panel["y"] - _canvas_centre(lines)[1]) * 100
    return rect_transform(position=(round(panel["x"] * 100), round(y)), size=panel["size"],
                          scale=(panel["scale"], panel["scale"], 1))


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
    height = round((WORLD_TOP - world_bottom(lines)) * 100)
    size = (round((WORLD_RIGHT - WORLD_LEFT) * 100), height)
    return node(key, transform(), children=[
        node("环境", None, children=[_backdrop(world_id, lines)]),
        node("观众席", transform(position=(0, AUDITORIUM_Y, 0))),
        node("生产线"),
        node("3DCanvas", rect_transform(position=_canvas_centre(lines), size=size, scale=(0.01, 0.01, 1)),
             canvas(mode="WorldSpace"), children=[
                 windows_worlds.unlock_first_child(_panel(START_BUTTON, 0, lines)),
                 windows_worlds.world_reset_info(_panel(RESET_PANEL, lines - 1, lines)),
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
