#pragma once

// The button that starts a world, on its view's world-space canvas: it unlocks the world's first production
// line with that line's first producer, and stays visible until the first line is manually available. A
// finger points at it until the player has pressed it once in any world.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/world/World.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/main/GuideFinger.h"

namespace ui {

class ESUnlockFirstChildViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_UnlockBtn{this, "E_UnlockBtn"};
    ENode<uikit::Image> E_UnlockBtnImage{this, "E_UnlockBtn"};
    /// Where the finger points from.
    ENode<uikit::RectTransform> EG_Guide{this, "E_UnlockBtn/EG_Guide"};
    /// The layout's caption.
    ENode<uikit::Text> E_Text{this, "E_UnlockBtn/E_Text"};
};

class ESUnlockFirstChild final : public UIWidget<ESUnlockFirstChildViewComponent> {
public:
    framework::EntityRef<production::World> data;
    GuideFinger beginnerGuideFingerView;
};

namespace ESUnlockFirstChildSystem {

void RegisterUIEvent(ESUnlockFirstChild& self);
/// A world context becomes `data`, then Refresh; any other context changes nothing.
void ShowWindow(ESUnlockFirstChild& self, framework::Entity* contextData);
/// The panel shown exactly while the world's first line is not manually available, then the finger.
void Refresh(ESUnlockFirstChild& self);
/// The finger while the first press is still to come.
void RefreshGuide(ESUnlockFirstChild& self);
/// Counts the first press, unlocks the world's first line and producer, then Refresh.
void OnUnlock(ESUnlockFirstChild& self);

} // namespace ESUnlockFirstChildSystem
} // namespace ui
