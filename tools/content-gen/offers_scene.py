"""The timed offers' templates in the scene: the flying gift of each flying-object kind (Prefab_FlyingObject_<kind>),
a user-interface object that flies over the pop-up layer, and the pickup of each scene-reward row
(Prefab_RewardInEnvironment_<id>), placed in its world's scenery between the seats and the first line, with its
button on a world-space canvas."""

import art_scene
import windows_payout
import world
from layout import button, canvas, image, node, rect_transform, sprite_renderer, transform

GIFT_SIZE = 220
PICKUP_SIZE = 2.2  # world units across
PICKUP_ORDER = world.SIGN_ORDER + 1

# Where the pickups of a world stand, in turn: in the band between the seats' unlock panels and the first
# line's start button and level-up bubbles.
PICKUP_SPOTS = [(-5.4, -1.3), (1.0, -1.3), (6.2, -1.3)]


def flying_object(key, kind):
    """A winged present; the whole of it is its button, which holds the place of the tutorial finger."""
    sprite = next(one for one in art_scene.FLYING_GIFTS if one.key == f"T_FlyingGift_{kind}")
    return node(key, rect_transform(size=(GIFT_SIZE, GIFT_SIZE)), children=[
        node("Gift", rect_transform(size=(GIFT_SIZE, GIFT_SIZE)), children=[
            node("Button", rect_transform(size=(GIFT_SIZE, GIFT_SIZE)), image(sprite, raycast=True), button(),
                 children=[node("E_Guide", rect_transform(position=(40, -40), size=(10, 10)))]),
        ]),
    ])


def pickup_position(index):
    x, y = PICKUP_SPOTS[index % len(PICKUP_SPOTS)]
    return (x, y, 0)


def reward_in_environment(key, kind, index):
    """A money sack or a gem on its spot, with the canvas of its button over it."""
    sprite = next(one for one in art_scene.PICKUPS if one.key == f"T_RewardInEnvironment_{kind}")
    size = round(PICKUP_SIZE * 100)
    return node(key, transform(position=pickup_position(index)), children=[
        node("Look", transform(), sprite_renderer(sprite, PICKUP_ORDER, sprite.width / PICKUP_SIZE)),
        node("3DCanvas", rect_transform(size=(size, size), scale=(0.01, 0.01, 1)), canvas(mode="WorldSpace"),
             children=[node("ES_RewardInEnvironmentBtn", rect_transform(size=(size, size)),
                            children=windows_payout.reward_in_environment_button(size, kind))]),
    ])


def row_templates(flying_rows, pickup_rows, world_rows):
    """The template of every flying-object row and every scene-reward row, keyed by the rows' PrefabPath; a
    world's pickups take its spots in the order of its chain."""
    trees = [flying_object(row["PrefabPath"], row["Type"]) for row in flying_rows]
    pickups = {row["Id"]: row for row in pickup_rows}
    for world_row in world_rows:
        ident, index = world_row.get("FirstRewardEnvironmentId", 0), 0
        while ident in pickups:
            row = pickups[ident]
            trees.append(reward_in_environment(row["PrefabPath"], row["Type"], index))
            ident, index = row["NextId"], index + 1
    return trees
