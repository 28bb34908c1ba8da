"""The object templates that no configuration row names: the shared ones of the scene and the windows,
keyed by the names the code gives them (game/scene/assets/ResourcesPathWrap.h)."""

import art
import console
import sounds
import style as s
import widgets
import windows_collection
import windows_live
import windows_generic
import windows_battlepass
import windows_upgrade
import windows_timed
import windows_payout
from layout import FILL, at, canvas, component, image, node, rect_transform


def three_d_canvas():
    """The shared world-space canvas: world-space effects of the windows are placed on it, seen through the
    main camera; a screen's 1080 x 1920 UI units at a hundredth of a world unit each."""
    return node("3DCanvas", rect_transform(size=(1080, 1920), scale=(0.01, 0.01, 1)),
                canvas(mode="WorldSpace"))


def _pointing_finger():
    """The hand and the ripple of its tap: the hand presses its tip onto the anchor in 0.3 s and draws back
    in 0.5 s; the ripple spreads from the anchor each time the tip lands."""
    hand = art.GUIDE_FINGER
    rest, pressed = widgets.finger_offset(widgets.FINGER_REST), widgets.finger_offset()
    rings = [ring.key for ring in art.GUIDE_RINGS]
    return [
        node("Ring", at("center", 0, 0, widgets.FINGER_RING, widgets.FINGER_RING), image(art.GUIDE_RINGS[2]),
             component("Animator", states=[{"name": "Pulse", "length": 0.8, "loop": True,
                                            "frames": [rings[2], rings[0], rings[1], rings[2]]}])),
        node("Hand", at("center", rest[0], rest[1], hand.width, hand.height), image(hand),
             component("Animator", states=[{"name": "Press", "length": 0.3, "next": "Release", "tween": "Press"},
                                           {"name": "Release", "length": 0.5, "next": "Press", "tween": "Release"}]),
             component("TweenAnimation", id="Press", kind="LocalMove", to=pressed, duration=0.3, ease="InOutQuad",
                       autoPlay=False),
             component("TweenAnimation", id="Release", kind="LocalMove", to=rest, duration=0.5, ease="InOutQuad",
                       autoPlay=False)),
    ]


def guide_ui():
    """The tutorial's finger for a widget on the screen: it points at its anchor from below and to the right."""
    return node("GuideUI", rect_transform(), children=_pointing_finger())


def guide_three_d_ui():
    """The same finger for a panel in the scene: in a world-space canvas of its own, a hundredth of a world
    unit to a UI unit, seen through the main camera."""
    return node("GuideThreeDUI", rect_transform(size=(300, 300), scale=(0.01, 0.01, 1)), canvas(mode="WorldSpace"),
                children=_pointing_finger())


def sound(key, clip):
    """A one-shot sound: an audio source with its clip on the root."""
    return node(key, None, component("AudioSource", clip=clip.key))


def fly_icon(key, icon):
    """A currency or battle-pass point icon flying into its bar."""
    return node(key, rect_transform(size=(96, 96)), image(widgets.sprite(icon)))


def fly_obj():
    """The flying reward icon: its holder puts the reward's sprite into E_Icon."""
    return node("ES_FlyObj", rect_transform(size=(128, 128)),
                children=[node("E_Icon", FILL, image(widgets.sprite("T_UI_Icon_Star")))])


def _outlined(size, colour, alignment="MiddleCenter"):
    return component("Text", fontSize=size, color=colour, alignment=alignment, raycastTarget=False,
                     outlineColor=s.INK, outlineWidth=4)


def item_price_text():
    """The "+amount" floating up from a sold note: a world text, large enough to read at the zoom that frames a
    whole world, that fades out at the end of its 2 s rise (tween "0"). It ends left of where it rises from,
    so that the amount of a note sold at a speaker rises over the belt beside it, clear of the speaker and of
    the screen's right column."""
    return node("ItemPriceText", rect_transform(size=(800, 100), scale=(0.014, 0.014, 1)), canvas(mode="WorldSpace"),
                component("CanvasGroup"),
                component("TweenAnimation", id="0", kind="Fade", to=0, duration=0.6, delay=1.4, autoPlay=False),
                children=[node("Text", at("left", 0, 0, 336, 100), _outlined(64, s.base("gold"), "MiddleRight"))])


def like_combo():
    """The like-combo text: it rises and fades out; its script times the two."""
    return node("点赞Combo信息", rect_transform(size=(640, 120)), _outlined(72, s.base("red")),
                component("ShowIncomeText"),
                component("TweenAnimation", kind="LocalMove", to=[0, 160, 0], relative=True, duration=1.0,
                          ease="OutQuad", autoPlay=False),
                component("TweenAnimation", kind="Fade", to=0, duration=0.4, delay=0.6, autoPlay=False))


def burst(key, icon, size):
    """A burst: the icon swells and fades in half a second, playing each time the pool hands it out."""
    return node(key, rect_transform(size=(size, size)), image(widgets.sprite(icon)),
                component("TweenAnimation", kind="Scale", to=[1.8, 1.8, 1], duration=0.5, ease="OutQuad"),
                component("TweenAnimation", kind="Fade", to=0, duration=0.3, delay=0.2))


# Where a note is tapped (on the shared world-space canvas), where the pot is collected (under the sale
# button) and where a producer levels up (under its bar's money button).
BURSTS = [burst("ItemClickParticle", "T_UI_Icon_Star", 160), burst("钱特效1", "T_UI_Icon_Money", 200),
          burst("钱特效3", "T_UI_Icon_Money", 120)]


# The keys whose owners come later (the windows, widgets and effects that use them): each is a bare root
# named after its key until its owner draws it, so that every key of the code resolves from the start.
PLACEHOLDERS = [
    "ES_LiveTipBtn",
]

EFFECTS = [fly_icon("UIFlyMoney", "T_UI_Icon_Money"), fly_icon("UIFlyGem", "T_UI_Icon_Gem"),
           fly_icon("UIFlyYueQiBi", "T_UI_Icon_MusicalCoin"), fly_icon("UIFlyBPPoint", "T_UI_Icon_PassPoint"),
           fly_obj(), item_price_text(), like_combo()] + BURSTS

TEMPLATES = ([three_d_canvas(), guide_ui(), guide_three_d_ui()] + [sound(key, clip) for key, clip in sounds.SOUND_TEMPLATES.items()] +
             EFFECTS + windows_live.CELL_TEMPLATES + windows_live.BUBBLE_TEMPLATES + windows_live.LIKE_TEMPLATES + [node(key) for key in PLACEHOLDERS])
TEMPLATES += windows_generic.TEMPLATES
TEMPLATES += console.TEMPLATES
TEMPLATES += windows_battlepass.TEMPLATES
TEMPLATES += windows_upgrade.TEMPLATES
TEMPLATES += windows_timed.TEMPLATES
TEMPLATES += windows_collection.TEMPLATES
TEMPLATES += windows_payout.TEMPLATES
