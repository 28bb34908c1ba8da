"""The object templates that no configuration row names: the shared ones of the scene and the windows,
keyed by the names the code gives them (game/scene/assets/ResourcesPathWrap.h)."""

import art
import sounds
from layout import at, canvas, component, image, node, rect_transform


def three_d_canvas():
    """The shared world-space canvas: world-space effects of the windows are placed on it, seen through the
    main camera; a screen's 1080 x 1920 UI units at a hundredth of a world unit each."""
    return node("3DCanvas", rect_transform(size=(1080, 1920), scale=(0.01, 0.01, 1)),
                canvas(mode="WorldSpace"))


def _finger_offset(sprite, towards_tip=0.0):
    """Where the hand's centre sits for its fingertip to be `towards_tip` units short of the anchor (the
    parent's origin), in UI units."""
    x = (50 - art.FINGER_TIP[0]) / 100 * sprite.width
    y = (art.FINGER_TIP[1] - 50) / 100 * sprite.height
    length = (x * x + y * y) ** 0.5
    return [round(x * (1 + towards_tip / length), 1), round(y * (1 + towards_tip / length), 1), 0]


def _pointing_finger():
    """The hand and the ripple of its tap: the hand presses its tip onto the anchor in 0.3 s and draws back
    in 0.5 s; the ripple spreads from the anchor each time the tip lands."""
    hand = art.GUIDE_FINGER
    rest, pressed = _finger_offset(hand, 14), _finger_offset(hand)
    rings = [ring.key for ring in art.GUIDE_RINGS]
    return [
        node("Ring", at("center", 0, 0, 120, 120), image(art.GUIDE_RINGS[2]),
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


# The keys whose owners come later (the windows, widgets and effects that use them): each is a bare root
# named after its key until its owner draws it, so that every key of the code resolves from the start.
PLACEHOLDERS = [
    "ItemClickParticle", "ItemPriceText", "ES_UpgradeItem",
    "ES_ConductorInfo", "ES_BattlePassRewardItem", "ES_BattlePassTaskItem", "ES_BattlePassTaskRewardItem",
    "ES_RewardItem", "ES_RewardItem1", "UIFlyMoney", "UIFlyGem", "UIFlyYueQiBi", "UIFlyBPPoint",
    "ES_IllustratedItem", "ES_StarIllustrated", "ES_BackPackItem", "ES_BackPackGiftItem", "ES_LiveLikeTipBtn",
    "ES_LiveGiftTipBtn", "ES_NewGiftTipBtn", "ES_LiveTipBtn", "ES_FlyObj", "ES_GiftItem", "ES_HighGiftItem",
    "ES_ExtraGiftItem", "ES_LiveLikeItem", "ES_SelectiveFeatureItem", "点赞Combo信息",
]

TEMPLATES = ([three_d_canvas(), guide_ui(), guide_three_d_ui()] + [sound(key, clip) for key, clip in sounds.SOUND_TEMPLATES.items()] +
             [node(key) for key in PLACEHOLDERS])
