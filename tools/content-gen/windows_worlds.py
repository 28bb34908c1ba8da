"""The main screen's parts for moving between worlds and greeting new characters: the world arrows of the
main window, the two panels of a world's canvas (the button that starts the world and the reset offer), the
world unlock window, the new-producer and conductor pop-ups, and the skeletons of the portraits those
pop-ups show. Node names are the ones the widgets' and windows' views look up.
"""

import art_worlds
import style as s
import texts
import widgets
from layout import FILL, at, button, component, image, inset, label, node, sliced, text, window

ART = {sprite.key: sprite for sprite in art_worlds.SPRITES}
BORDERS = widgets.art_ui.BORDERS


def _face(key):
    sprite = ART[key]
    return sliced(sprite, BORDERS[key], raycast=True) if key in BORDERS else image(sprite, raycast=True)


# ---- the main window's arrows ----------------------------------------------------------------------------

def _arrow(name, child, sprite, placement, root_active):
    """An arrow: its button fills the widget. The previous-world arrow shows or hides its button, the other two
    their whole widget, so that one's root stays active and the others' start hidden."""
    return node(name, placement, active=root_active, children=[
        node(child, FILL, _face(sprite), button(), active=not root_active),
    ])


def pre_world_btn(placement):
    return _arrow("ES_PreWorldBtn", "E_PreWorldButton", "T_UI_Main_ArrowPrev", placement, True)


def next_world_btn(placement):
    return _arrow("ES_NextWorldBtn", "E_NextWorldButton", "T_UI_Main_ArrowNext", placement, False)


def next_new_world_btn(placement):
    return _arrow("ES_NextNewWorldBtn", "E_NextWorldButton", "T_UI_Main_ArrowNewWorld", placement, False)


# ---- the world's panels (under the world template's "3DCanvas") --------------------------------------------

START_BUTTON = (800, 300)


def unlock_first_child(placement):
    """The start button over the first line: its caption beside the padlock, the finger's anchor at its
    right end."""
    return node("ES_UnlockFirstChild", placement, children=[
        node("E_UnlockBtn", FILL, _face("T_UI_World_StartButton"), button(), children=[
            node("E_Text", inset(250, 50, 40, 60), *label("世界/开始经营", 64, s.WHITE, "MiddleCenter", (32, 64))),
            widgets.guide_anchor("EG_Guide", *START_BUTTON, side="left"),
        ]),
    ])


RESET_PANEL = (950, 260)


def world_reset_info(placement):
    """The reset offer under the last line: the plate with its emblem and line of text, and the price."""
    return node("ES_WorldResetInfo", placement, active=False, children=[
        node("E_BlackBG", FILL, _face("T_UI_World_ResetPlate")),
        node("Icon", at("left", 24, 0, 160, 160), image(ART["T_UI_World_ResetIcon"])),
        node("E_Desc", inset(200, 130, 24, 14), *label("世界重置/描述", 52, s.WHITE, "MiddleLeft", (44, 52))),
        widgets.money_unlock_btn(at("bottom", 100, 14, 400, 104)),
        widgets.money_unlock_gray_btn(at("bottom", 100, 14, 400, 104)),
    ])


# ---- the pop-ups -----------------------------------------------------------------------------------------

def _bg(title):
    """A pop-up panel's "Bg" whose title the code writes (`title` None) or the layout (a text key)."""
    panel, ribbon = widgets.sprite("T_UI_Popup_Panel"), widgets.sprite("T_UI_Popup_Ribbon")
    caption = (label(title, 60, s.WHITE, "MiddleCenter", (32, 60)) if title else
               [text("", 60, s.WHITE, "MiddleCenter", best_fit=(32, 60))])
    return node("Bg", FILL, children=[
        node("E_Bg2", FILL, sliced(panel, BORDERS[panel.key], raycast=True)),
        node("E_TitleBg", at("top", 0, 56, 720, 150), sliced(ribbon, BORDERS[ribbon.key]), children=[
            node("E_Title", inset(110, 30, 110, 40), *caption),
        ]),
    ])


def _popup(key, title, size, *children):
    return window(key, widgets.dimmed_screen(), node("Panel", at("center", 0, 0, *size), children=[_bg(title), *children]))


def _portrait(name, skeleton, top):
    """A character in its spotlight: the skeleton graphic the pop-up loads the character's skeleton onto."""
    return [node("Spotlight", at("top", 0, -top, 460, 460), image(ART["T_UI_Popup_Spotlight"])),
            node(name, at("top", 0, -top - 40, 300, 375), component("SkeletonGraphic", skeleton=skeleton, skin="01"))]


def ui_world_unlock(world_count):
    """The next world's postcard (one per world, in UnlockUIIndex order; the window shows one), its price and
    the close button."""
    pictures = [node(f"World_{i}", FILL, image(ART[f"T_UI_WorldUnlock_{i}"]), children=[
        node("Name", at("bottom", 0, -70, 600, 70), *label(f"世界/名称_{i}", 52, s.INK, "MiddleCenter", (28, 52))),
    ]) for i in range(1, world_count + 1)]
    return _popup("UI_WorldUnlock", "世界解锁界面/标题", (860, 1040),
                  node("EG_UnlockUI", at("top", 0, -190, 720, 480), children=pictures),
                  node("Desc", at("top", 0, -760, 720, 80), *label("世界解锁界面/描述", 42, s.dark("grey"),
                                                                     "MiddleCenter", (24, 42))),
                  widgets.money_btn(at("bottom", 0, 60, 420, 140), "世界解锁界面/解锁"),
                  widgets.money_gray_btn(at("bottom", 0, 60, 420, 140)),
                  widgets.close_btn(at("topright", 30, 30, 128, 128)))


def ui_new_producer_unlock():
    """A producer ready to work: its portrait in the spotlight, its name on the ribbon, its description and
    the get button."""
    desc = widgets.sprite("T_UI_Tooltip")
    return _popup("UI_NewProducerUnlock", None, (860, 1160),
                  *_portrait("EG_UnlockItem", "Skel_Producer_01", 180),
                  node("E_DescBg", at("top", 0, -680, 740, 220), sliced(desc, BORDERS[desc.key]), children=[
                      node("E_Desc", inset(36, 24, 36, 24), text("", 44, s.INK, "MiddleCenter", best_fit=(24, 44))),
                  ]),
                  widgets.get_btn(at("bottom", 0, 60, 400, 140), "新生产者界面/开工"))


def ui_unlock_conductor():
    """The world's conductor joins: its portrait in the spotlight, two lines on what it does and the get
    button."""
    return _popup("UI_UnlockConductor", "指挥解锁界面/标题", (860, 1160),
                  *_portrait("EG_StageIcon", "Skel_Conductor_1", 180),
                  node("E_Instruction1", at("top", 0, -690, 740, 80), *label("指挥解锁界面/说明1", 46, s.INK,
                                                                             "MiddleCenter", (24, 46))),
                  node("E_Instruction2", at("top", 0, -780, 740, 80), *label("指挥解锁界面/说明2", 40,
                                                                             s.dark("grey"), "MiddleCenter",
                                                                             (22, 40))),
                  widgets.get_btn(at("bottom", 0, 60, 400, 140), "通用/领取"))


WINDOWS = [ui_world_unlock(len(texts.WORLDS)), ui_new_producer_unlock(), ui_unlock_conductor()]


# ---- the portraits' skeletons ------------------------------------------------------------------------------

def _portrait_skeleton(setup, skins):
    return {"setup": setup, "skins": skins, "animations": {"Idle": {"length": 1.0, "frames": [setup]}}}


def portrait_skeletons(producer_rows, conductor_rows):
    """The skeleton each producer and conductor row names: a producer shows its booth with its cat in the
    skin of its reset count, a conductor its cat in the skin of its stage."""
    producers = {row["SkeletonDataPath"]: (f"T_Portrait_{row['Id']:02d}_{{skin}}", row["SkinList"])
                 for row in producer_rows}
    conductors = {row["SkeletonDataPath"]: ("T_Conductor_{skin}_Idle", row["SkinList"]) for row in conductor_rows}
    return [(key, _portrait_skeleton(setup, list(skins))) for key, (setup, skins) in {**producers, **conductors}.items()]
