"""The object templates that no configuration row names: the shared ones of the scene and the windows,
keyed by the names the code gives them."""

from layout import canvas, node, rect_transform


def three_d_canvas():
    """The shared world-space canvas: world-space effects of the windows are placed on it, seen through the
    main camera; a screen's 1080 x 1920 UI units at a hundredth of a world unit each."""
    return node("3DCanvas", rect_transform(size=(1080, 1920), scale=(0.01, 0.01, 1)),
                canvas(mode="WorldSpace"))


TEMPLATES = [three_d_canvas()]
