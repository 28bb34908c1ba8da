#pragma once

// A flying reward icon: a pooled icon on the Other layer showing a reward's sprite, which its holder (a
// battle-pass reward cell) moves to its target and then disposes; the icon goes back to the pool with the
// widget.

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESFlyObjViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_Icon{this, "E_Icon"};
};

class ESFlyObj final : public UIWidget<ESFlyObjViewComponent> {
public:
    /// The pooled icon it shows; null until loaded.
    scene::ObjectRef obj;
};

struct ESFlyObjSystem {
    /// Loads the sprite `imagePath`, fetches the icon under the Other layer at `startPos` (a position of the
    /// windows' canvas) and shows the sprite on it. Disposing the widget meanwhile gives the icon back at once.
    static async::Task<> Load(ESFlyObj& self, scene::Vec3 startPos, std::string imagePath);
};

} // namespace ui
