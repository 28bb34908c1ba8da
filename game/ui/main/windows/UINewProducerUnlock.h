#pragma once

// The pop-up that presents a producer ready to work: its portrait, title and description and one get
// button. Its hide, however it comes, is the player's acknowledgement: the producer becomes manually
// available and starts producing. It opens by itself for a world's first producer (UnlockFirstProducer);
// the upgrade window's preparing rows open it for the others.

#include <cstdint>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"

namespace ui {

class UINewProducerUnlock final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UINewProducerUnlock;

    /// The producer shown; none once its acknowledgement went out.
    framework::EntityRef<production::Producer> data;
};

/// What anyone awaiting the pop-up's hide receives (the root scene's ObjectWait).
struct Wait_UIUINewProducerUnlockHide {
    int32_t Error = 0;
};

class UINewProducerUnlockViewComponent final : public UIView {
public:
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ENode<anim::SkeletonGraphic> EG_UnlockItem{this, "Panel/EG_UnlockItem"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "Panel/E_DescBg/E_Desc"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Image> E_DescBg{this, "Panel/E_DescBg"};
};

namespace UINewProducerUnlockSystem {

/// Adds OnClose to the get button's click.
void RegisterUIEvent(UINewProducerUnlock& self);
/// A producer context becomes `data`; its portrait starts loading and its texts are written. Any other
/// context changes nothing.
async::Task<> ShowWindowAsync(UINewProducerUnlock& self, framework::Entity* contextData);
/// The producer's portrait in skin "01", fire and forget.
void LoadSkeleton(UINewProducerUnlock& self);
/// Hides the pop-up, then lets the camera follow drags as far as the great-tap flag allows.
void OnClose(UINewProducerUnlock& self);
/// The hide's acknowledgement: the hide wait is notified and the producer shown, if any, becomes manually
/// available; then it is forgotten, so that a later hide acknowledges nothing twice.
void HiedWindow(UINewProducerUnlock& self);

} // namespace UINewProducerUnlockSystem

class UINewProducerUnlockEventHandler final
    : public AUIEventHandler<UINewProducerUnlock, UINewProducerUnlockViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

/// Presents a world's first producer as soon as it is unlocked (or its world is shown with it unanswered).
class UnlockFirstProducerShowUI final : public framework::AEvent<production::UnlockFirstProducer> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::UnlockFirstProducer a) override;
};

} // namespace ui
