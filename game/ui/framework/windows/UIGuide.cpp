/*
 * Runs the two buttons of the guide windows from one template, with the window, target and tip
 * taken from constants on the guide type. Both buttons end in OnClose, so the tip restarts
 * whichever one the player uses. The main window, the target and the guide itself are reached
 * through the UIComponent of the guide's domain scene.
 */
#include "game/ui/framework/windows/UIGuide.h"

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/UIComponent.h"

namespace ui {
namespace {

UIComponent* WindowsOf(const framework::Entity& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

template <class Guide> void AddClick(Guide& self, uikit::Button* button, void (*handler)(Guide&)) {
    if (!button) return;
    button->OnClick().Add([guide = framework::EntityRef<Guide>(self), handler] {
        if (Guide* live = guide.Get()) handler(*live);
    });
}

} // namespace

template <class Guide> void GuideSystem<Guide>::RegisterUIEvent(Guide& self) {
    auto* view = self.template GetComponent<typename Guide::ViewType>();
    if (ESCloseBtn* close = view->ES_CloseBtn1()) AddClick(self, close->View()->E_CloseButton(), &OnClose);
    if (ESGetBtn* get = view->ES_GetBtn()) AddClick(self, get->View()->E_GetButton(), &OnGet);
}

template <class Guide> void GuideSystem<Guide>::OnClose(Guide& self) {
    UIComponent* windows = WindowsOf(self);
    if (!windows) return;
    // A restart needs a created main window to act on. Without one, or with an empty slot, the
    // guide is still hidden below.
    if (UIWindow* main = UIComponentSystem::GetWindow(*windows, UIWindowId::UIMain)) {
        const GuideTipRestart* restart =
            framework::EntityEventSystem::Instance()->Slots<GuideTipRestarts>().Find(Guide::kTip);
        if (restart) (*restart)(*main);
    }
    UIComponentSystem::HideWindow(*windows, Guide::kWindowId);
}

template <class Guide> void GuideSystem<Guide>::OnGet(Guide& self) {
    // For UIGuideSpin this starts UILuckyTurntable, and OnClose then restarts TurnTableTip and
    // hides UIGuideSpin, possibly before the target has finished showing.
    if (UIComponent* windows = WindowsOf(self)) UIComponentSystem::ShowWindow(*windows, Guide::kTarget).Forget();
    OnClose(self);
}

// The member definitions live in this source file, so a further guide type needs its own
// instantiation here or its handler will not link.
template struct GuideSystem<UIGuideResearch>;
template struct GuideSystem<UIGuideSpin>;

} // namespace ui
