#pragma once

// The main window's collection button: shown while the current world's live gifts are acknowledged and
// its collection is active, with a tutorial finger until the first tap; a tap opens the collection.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/main/GuideFinger.h"

namespace ui {

class ESIllustratedBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_IllustratedBtn{this, "E_IllustratedBtn"};
    ENode<uikit::Image> E_IllustratedBtnImage{this, "E_IllustratedBtn"};
    /// The parent of the tutorial finger.
    ENode<uikit::RectTransform> EG_Guide{this, "E_IllustratedBtn/EG_Guide"};
};
class ESIllustratedBtn final : public UIWidget<ESIllustratedBtnViewComponent> {
public:
    GuideFinger beginnerGuideFingerView;
};

namespace ESIllustratedBtnSystem {
void RegisterUIEvent(ESIllustratedBtn& self);
/// Refresh; the context is not used.
void ShowWindow(ESIllustratedBtn& self, framework::Entity* contextData);
/// Shown exactly while the current world's live gifts are acknowledged and its collection is active.
void Refresh(ESIllustratedBtn& self);
/// The finger while the button was never tapped.
void RefreshGuide(ESIllustratedBtn& self);
/// The first tap is noted (the finger goes); every tap opens the collection, fire and forget.
void OpenIllustrated(ESIllustratedBtn& self);
} // namespace ESIllustratedBtnSystem

} // namespace ui
