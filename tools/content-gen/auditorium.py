"""The templates of a world's audience side: the conductor's podium beside the lines (Prefab_Conductor_<id>),
the seats of the auditorium (Prefab_Sit_Normal_<place>, Prefab_Sit_Vip: a template per place in the
row, the VIP seat last) and the pop objects of a paid round
(PopMoney, PopGem), and the progress bar an audience figure listens with.

A seat is its look, unlocked or locked, its unlock panel's place on its canvas and, under "已解锁/路线",
two walking paths of five points each (entry, approach, seat, exit approach, exit): the first comes in from
the left and leaves to the left, the second the same on the right.
"""

import art_scene
import art_ui
import windows_progress
from layout import (canvas, component, filled, image, node, rect_transform, sprite_renderer, transform)

SPRITES = {sprite.key: sprite for sprite in art_scene.SPRITES + art_ui.SPRITES}

# The podium on the first line's belt, where a third producer would stand, clear of the start button and the
# speaker.
CONDUCTOR_POSITION = (4.6, -6.0, 0)
# The seats' row in the auditorium, clear of the main window's side buttons: the first at the left, the
# seats side by side.
SEAT_X0, SEAT_SPACING = -5.5, 2.2
SEAT_ORDER, POP_ORDER, STAR_ORDER = 3, 7, 6


def _star():
    frames = [sprite.key for sprite in art_scene.UPGRADE_STAR]
    return node("升级特效", transform(scale=(0, 0, 1)), sprite_renderer(art_scene.UPGRADE_STAR[0], STAR_ORDER),
                component("Animator", states=[
                    {"name": "Idle", "length": 0.1, "loop": True, "tween": "Hide"},
                    {"name": "Star", "length": 0.6, "next": "Idle", "tween": "Burst", "frames": frames},
                ], transitions=[{"trigger": "UpgradeStar", "to": "Star"}]),
                component("TweenAnimation", id="Burst", kind="Scale", to=[1.2, 1.2, 1], duration=0.2, ease="OutQuad",
                          autoPlay=False),
                component("TweenAnimation", id="Hide", kind="Scale", to=[0, 0, 1], duration=0.05, autoPlay=False))


def conductor(key):
    """The conductor's podium; its cat stands on it once the conductor is unlocked."""
    return node(key, transform(position=CONDUCTOR_POSITION), children=[
        node("未解锁", None, children=[
            node("Podium", transform(), sprite_renderer(art_scene.CONDUCTOR_PODIUM, SEAT_ORDER)),
        ]),
        node("已解锁", None, children=[
            node("操作员位置", transform(position=(0, 0.9, 0))),
            node("特效位置", transform(position=(0, 2.2, 0)), children=[_star()]),
        ]),
    ])


def _path(name, side):
    points = [(side * 4.0, 0.6), (side * 1.2, 0.3), (0.0, 0.0), (-side * 1.2, 0.3), (-side * 4.0, 0.6)]
    return node(name, None, children=[node(f"Point{i}", transform(position=(x, y, 0)))
                                      for i, (x, y) in enumerate(points)])


def seat(key, kind, place):
    """A seat of `kind` ("Normal" or "Vip") at `place` (0 for the first) in the row."""
    return node(key, transform(position=(SEAT_X0 + SEAT_SPACING * place, 0, 0)), children=[
        node("已解锁", None, children=[
            node("Seat", transform(), sprite_renderer(SPRITES[f"T_Sit_{kind}"], SEAT_ORDER)),
            node("路线", None, children=[_path("Path1", -1), _path("Path2", 1)]),
        ]),
        node("未解锁", None, active=False, children=[
            node("Seat", transform(), sprite_renderer(SPRITES[f"T_Sit_{kind}Locked"], SEAT_ORDER)),
        ]),
        node("3DCanvas", rect_transform(size=(300, 300), scale=(0.01, 0.01, 1)), canvas(mode="WorldSpace"), children=[
            windows_progress.sit_unlock_info(rect_transform(position=(0, -360), size=(280, 110), scale=(1.75, 1.75, 1))),
        ]),
    ])


def progress_bar():
    """An audience figure's bar over its head: the round's fill and the currency it pays."""
    return node("ProgressBar", rect_transform(position=(0, 130), size=(140, 28)), image(SPRITES["T_UI_Bar_Frame"]),
                active=False, children=[
                    node("ProgressFill", rect_transform(size=(130, 20)), filled(SPRITES["T_UI_Bar_Fill"])),
                    node("E_Coin", rect_transform(position=(-86, 0), size=(40, 40)), image(SPRITES["T_UI_Icon_Money"])),
                    node("E_Gem", rect_transform(position=(-86, 0), size=(40, 40)), image(SPRITES["T_UI_Icon_Gem"]),
                         active=False),
                ])


def pop(key, icon):
    """A paid round's pop: the currency's icon, from which the floating amount rises."""
    return node(key, None, children=[node("外形", transform(scale=(0.5, 0.5, 1)), sprite_renderer(SPRITES[icon],
                                                                                                  POP_ORDER))])


def row_templates(conductor_rows, seat_rows):
    places = {}
    for row in seat_rows:
        places.setdefault(row["SitPrefabPath"], sum(1 for other in seat_rows if other["WorldId"] == row["WorldId"]
                                                    and other["Id"] < row["Id"]))
    return ([conductor(row["PrefabPath"]) for row in conductor_rows] +
            [seat(key, "Vip" if key.endswith("Vip") else "Normal", place) for key, place in places.items()] +
            [pop("PopMoney", "T_UI_Icon_Money"), pop("PopGem", "T_UI_Icon_Gem")])
