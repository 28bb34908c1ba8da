"""The game's scene "Game": the global object with its scripts, the main camera and the windows' canvas.

The main camera is marked main: the world is drawn through it wherever it stands in the scene. It is also
the camera root, whose drag data starts where the first line's camera stands, so the first frame does not
glide. The windows
are drawn in one screen-space canvas whose five layer roots fill the screen; a later root draws above an
earlier one, so a window of a higher layer is always above those of the lower ones.
"""

import economy
import world
from layout import FILL, camera, canvas, component, node, transform

LAYER_ROOTS = ["UnderRoot", "NormalRoot", "FixedRoot", "PopupRoot", "OtherRoot"]
LAYER_FIELDS = ["uiUnderRoot", "uiNormalRoot", "uiFixedRoot", "uiPopupRoot", "uiOtherRoot"]

# Where the camera stands while a world's first line is the last one unlocked.
CAMERA_POSITION = tuple(world.camera_position(0, len(economy.LINE_SIZES)))
CAMERA_SIZE = world.camera_size(0, len(economy.LINE_SIZES))


def game():
    global_values = {"gameShortenedName": "ms", "languageType": 2, "mainCam": "MainCamera",
                     "cameraMove": "MainCamera", "uiCam": "UIRoot/UICamera"}
    global_values.update({field: f"UIRoot/{root}" for field, root in zip(LAYER_FIELDS, LAYER_ROOTS)})
    return node("Game", children=[
        node("Global", None, component("Global", **global_values), component("InputControl"),
             component("DeviceControl"), children=[
                 node("MainCamera", transform(position=CAMERA_POSITION), camera(CAMERA_SIZE, main=True),
                      component("CameraMove", startPosition=list(CAMERA_POSITION))),
                 node("UIRoot", FILL, canvas(),
                      children=[node("UICamera", None, camera())] + [node(root, FILL) for root in LAYER_ROOTS]),
             ]),
    ])


SCENES = [game()]
