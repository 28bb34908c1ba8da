"""The templates of what stands on a line: a producer's station (Prefab_Producer_<id>), the musical cats
(Prefab_People_Cat<id>, each with its skeleton Skel_People_Cat<id>) and the notes (Prefab_Item_<kind><id>).

A line holds up to three stations side by side on its belt (line.py's "已解锁/生产者"), four units apart
from x = -5.5. A station is its booth with the producer's number and instrument; while it does not work it
is a grey booth with a padlock, an hourglass laid over it while its countdown runs. Its cats stand in front
of the booth at "已解锁/操作员位置", each in a place of its own (a cat's template knows which of its
producer's cats it is), and its level-up star bursts above it.

A note appears at its cat's note point, drops onto the belt and rides right to the speaker, where it is
sold; its animator's one state is the ride, its length the ride's seconds at a speed of 1. The ride ends
a tenth before the animation does, which is where the speaker stands.
"""

import art_scene
import art_ui
import auditorium
import windows_upgrade
from layout import (button, canvas, component, image, node, rect_transform, sprite_renderer, transform)

SPRITES = {sprite.key: sprite for sprite in art_scene.SPRITES + art_ui.SPRITES}

STATION_X0, STATION_SPACING, STATION_Y = -5.5, 4.0, 1.0
# Belt-local places the notes travel between (the line's belt runs at y = -1.2, its speaker at x = 7.6).
BELT_TOP, SPEAKER_X = -0.75, 7.6
# Drawing order: the line's belt and signs below (0 .. 2), then these.
BOOTH_ORDER, CAT_ORDER, NOTE_ORDER, STAR_ORDER = 3, 4, 5, 6

# Where each of a producer's cats stands in front of its booth, by its place among the producer's cats.
CAT_PLACES = [(0.0, -0.4), (-1.1, -0.5), (1.1, -0.5), (0.0, -0.9)]
CAT_ROOT_Y = 0.2
NOTE_POINT = (0.55, 0.2)
# The note's ride: units a second at speed 1, and the share of its animation it lasts.
NOTE_SPEED = 2.5
RIDE_SHARE = 0.9

CAT_ANIMATIONS = ("Leave", "Walk", "Idle", "Appear", "Listen", "Performance")


def station_x(index):
    return STATION_X0 + STATION_SPACING * index


def producer(key, pid, index):
    """A producer's station, the `index`-th of its line."""
    booth = SPRITES[f"T_Producer_{pid:02d}"]
    star_frames = [sprite.key for sprite in art_scene.UPGRADE_STAR]
    return node(key, transform(position=(station_x(index), STATION_Y, 0)), children=[
        node("未解锁", None, children=[
            node("Booth", transform(), sprite_renderer(art_scene.PRODUCER_LOCKED, BOOTH_ORDER)),
            node("Padlock", transform(position=(0, 0.2, 0)), sprite_renderer(art_scene.PADLOCK, CAT_ORDER)),
        ]),
        node("可用等待中", None, active=False, children=[
            node("Hourglass", transform(position=(1.3, 1.0, 0)), sprite_renderer(art_scene.HOURGLASS, STAR_ORDER)),
        ]),
        node("已解锁", None, active=False, children=[
            node("Booth", transform(), sprite_renderer(booth, BOOTH_ORDER)),
            node("操作员位置", transform(position=(0, CAT_ROOT_Y, 0))),
            node("特效位置", transform(position=(0, 1.2, 0)), children=[
                node("升级特效", transform(scale=(0, 0, 1)), sprite_renderer(art_scene.UPGRADE_STAR[0], STAR_ORDER),
                     component("Animator", states=[
                         {"name": "Idle", "length": 0.1, "loop": True, "tween": "Hide"},
                         {"name": "Star", "length": 0.6, "next": "Idle", "tween": "Burst", "frames": star_frames},
                     ], transitions=[{"trigger": "UpgradeStar", "to": "Star"}]),
                     component("TweenAnimation", id="Burst", kind="Scale", to=[1.2, 1.2, 1], duration=0.2,
                               ease="OutQuad", autoPlay=False),
                     component("TweenAnimation", id="Hide", kind="Scale", to=[0, 0, 1], duration=0.05, autoPlay=False)),
            ]),
            node("疯狂锻造特效位置", transform(position=(0, 0.4, 0))),
        ]),
        node("3DCanvas", rect_transform(size=(400, 400), scale=(0.01, 0.01, 1)), canvas(mode="WorldSpace"), children=[
            node("已解锁", rect_transform(size=(400, 400)), active=False, children=[
                windows_upgrade.cat_ad_btn(rect_transform(position=(0, 250), size=(160, 160), scale=(1.25, 1.25, 1))),
            ]),
        ]),
    ])


def cat_skeleton(key, sprites, skins):
    """A cat's skeleton: the six animations every figure has, over `sprites` (pose: key, with {skin})."""
    idle, work = sprites["Idle"], sprites["Work"]
    frames = {"Leave": [idle], "Walk": [idle, work[0]], "Idle": [idle], "Appear": [idle, work[0], idle],
              "Listen": [idle], "Performance": work + [work[1]]}
    lengths = {"Leave": 1.0, "Walk": 0.6, "Idle": 1.0, "Appear": 0.6, "Listen": 1.0, "Performance": 0.8}
    return key, {"setup": idle, "skins": skins,
                 "animations": {name: {"length": lengths[name], "frames": frames[name]} for name in CAT_ANIMATIONS}}


def _operator_sprites():
    return {"Idle": "T_Operator_{skin}_Idle", "Work": [f"T_Operator_{{skin}}_Work_{f}" for f in range(3)]}


def _conductor_sprites():
    return {"Idle": "T_Conductor_{skin}_Idle", "Work": [f"T_Conductor_{{skin}}_Conduct_{f}" for f in range(2)]}


def _audience_sprites(coat):
    return {"Idle": f"T_Audience_{coat:02d}_Sit_0",
            "Work": [f"T_Audience_{coat:02d}_Sit_0", f"T_Audience_{coat:02d}_Sit_1"]}


def cat(key, skeleton_key, place, bar=None):
    """A cat's figure: its skeleton on "Root", its note point, its canvas (with `bar` on it, if any)."""
    x, y = CAT_PLACES[place] if place is not None else (0.0, 0.0)
    return node(key, transform(position=(x, y, 0)), children=[
        node("3DCanvas", rect_transform(size=(160, 200), scale=(0.01, 0.01, 1)), canvas(mode="WorldSpace"),
             children=[bar] if bar else []),
        node("Root", transform(), component("SkeletonAnimation", skeleton=skeleton_key, skin="01", animation="Idle",
                                            loop=True),
             component("MeshRenderer", sortingOrder=CAT_ORDER), children=[
                 node("音符点", transform(position=(*NOTE_POINT, 0))),
             ]),
    ])


def note(key, look, crazy_look, ride_end):
    """A note: its looks, its tap button (shown for a rare note) and its ride to `ride_end` (local to the
    note point)."""
    drop = (0.3, ride_end[1])
    path = [[drop[0], drop[1], 0], [ride_end[0], ride_end[1], 0]]
    length = (drop[0] ** 2 + drop[1] ** 2) ** 0.5 + (ride_end[0] - drop[0])
    seconds = round(length / NOTE_SPEED, 2)
    return node(key, None,
                component("Animator", states=[{"name": "Ride", "length": seconds, "tween": "Ride"}]),
                # At an even pace, so that the note stands at the speaker when it is sold, nine tenths of the way.
                component("TweenAnimation", id="Ride", kind="LocalPath", path=path, duration=seconds, ease="Linear",
                          autoPlay=False),
                children=[
                    node("外形", None, children=[
                        node("音符", transform(scale=(0.9, 0.9, 1)), sprite_renderer(look, NOTE_ORDER)),
                        node("疯狂音符", transform(scale=(1.1, 1.1, 1)), sprite_renderer(crazy_look, NOTE_ORDER),
                             active=False),
                        node("3DCanvas", rect_transform(size=(140, 140), scale=(0.01, 0.01, 1)),
                             canvas(mode="WorldSpace"), active=False, children=[
                                 node("E_ItemBtn", rect_transform(size=(140, 140)),
                                      image(color="#FFFFFF00", raycast=True), button(), children=[
                                          node("E_Guide", rect_transform(size=(10, 10))),
                                      ]),
                             ]),
                    ]),
                ])


def _ride_end(pid_index):
    """Where a note of the station at `pid_index` on its line ends its ride, from its cat's note point: the
    speaker, reached at the ride's share of the animation."""
    start_x = station_x(pid_index) + NOTE_POINT[0]
    start_y = STATION_Y + CAT_ROOT_Y + NOTE_POINT[1]
    dy = BELT_TOP - start_y
    drop = (0.3 ** 2 + dy ** 2) ** 0.5
    run = (drop + SPEAKER_X - start_x - 0.3) / RIDE_SHARE - drop
    return (round(0.3 + run, 2), round(dy, 2))


def row_templates(producer_rows, people_rows, item_rows):
    """The stations, the cats (and the cats' skeletons) and the notes the rows name; returns (templates,
    skeletons), the skeletons as (key, data)."""
    index_in_line, line_seen = {}, {}
    for row in producer_rows:
        line = row["ProductionLineId"]
        index_in_line[row["Id"]] = line_seen.get(line, 0)
        line_seen[line] = index_in_line[row["Id"]] + 1
    places = {}
    for row in producer_rows:
        for place, cat_id in enumerate(row["PeopleIdList"]):
            places.setdefault(cat_id, place)
    conductor_cats = {row_id for row_id in (r["Id"] for r in people_rows) if 20 < row_id < 30}
    trees = [producer(row["PrefabPath"], row["Id"], index_in_line[row["Id"]]) for row in producer_rows]
    skeletons = []
    for row in people_rows:
        key = "Skel_People_Cat" + f"{row['Id']:02d}"
        if row["Id"] in places:
            skeletons.append(cat_skeleton(key, _operator_sprites(), row["SkinList"]))
        elif row["Id"] in conductor_cats:
            skeletons.append(cat_skeleton(key, _conductor_sprites(), ["01", "02", "03"]))
        else:
            skeletons.append(cat_skeleton(key, _audience_sprites((row["Id"] - 1) % 6 + 1), row["SkinList"]))
        audience = row["Id"] not in places and row["Id"] not in conductor_cats
        trees.append(cat(row["PrefabPath"], key, places.get(row["Id"]), auditorium.progress_bar() if audience else None))
    notes_of = {row["Id"]: row for row in producer_rows}
    for row in item_rows:
        ident = row["Id"]
        owner = notes_of.get(ident if ident < 100 else ident - 100)
        end = _ride_end(index_in_line[owner["Id"]]) if owner else _ride_end(0)
        look = SPRITES.get(row["SpritePath"]) or SPRITES[{201: "T_UI_Icon_AdTicket"}.get(ident, "T_UI_Icon_Clock")]
        crazy = SPRITES.get(f"T_Item_RareNote{100 + ident:03d}", look) if ident < 100 else look
        trees.append(note(row["PrefabPath"], look, crazy, end))
    return trees, skeletons
