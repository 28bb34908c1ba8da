/*
 * Leads a player from a tip on the main window to its instruction window and on to the model's
 * acknowledgement. A tip keeps its feature from Load until OnBtn, which passes it on as the show
 * context; OnShowWindowAsync stores that in the window, and OnClose reads it back when the get
 * button is pressed. Tip and window refer to the feature through an EntityRef and test it before
 * use.
 */
#include "game/ui/live/LiveInstructions.h"

#include <string>

#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {

// -- The instruction windows -----------------------------------------------------------------------------------

template <class W> void UIInstructionSystem::OnClose(W& self) {
    // Without a feature there is nothing to acknowledge, but the window still hides, so the player
    // can always leave it.
    if (auto* data = self.data.Get()) W::AcknowledgeData(*data);
    HideWindow(self, W::kWindowId);
}

template <class W> void UIInstructionEventHandler<W>::OnRegisterUIEvent(UIWindow& uiWindow) {
    W* window = uiWindow.GetComponent<W>();
    UIInstructionViewComponent* view = window ? window->template GetComponent<UIInstructionViewComponent>() : nullptr;
    if (ESGetBtn* get = view ? view->ES_GetBtn() : nullptr)
        ESGetBtnSystem::AddListener(*get, Bound(*window, &UIInstructionSystem::OnClose<W>));
}

template <class W>
async::Task<> UIInstructionEventHandler<W>::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    W* window = uiWindow.GetComponent<W>();
    if (auto* data = ContextAs<typename W::DataType>(contextData); window && data) window->data = *data;
    co_return;
}

// The template bodies are in this source file, so a further instruction window needs its own line
// here or its users will not link.
template class UIInstructionEventHandler<UILiveInstruction>;
template class UIInstructionEventHandler<UIRankInstruction>;
template class UIInstructionEventHandler<UILikeInstruction>;

// -- The tips --------------------------------------------------------------------------------------------------

template <class T>
async::Task<> InstructionTipBtnSystem::Load(T& self, framework::Entity* data, scene::SceneObject* parent) {
    if (auto* feature = ContextAs<typename T::DataType>(data)) self.data = *feature;
    // The tip can be destroyed while its template is instantiated, so after the await only this
    // reference is used, not self. The scene is fetched beforehand because the release below needs
    // it when the tip is gone.
    const framework::EntityRef<T> tip(self);
    const scene::ObjectRef under(parent);
    framework::EntityScene* scene = self.Domain();
    scene::SceneObject* obj =
        co_await presentation::AssetManagementHelper::InstantiateAsync(*scene, std::string(T::kTemplate), under.Get());
    // Destroy has already run with an empty obj, so this is the last place that can release the
    // new object.
    if (!tip) {
        presentation::AssetManagementHelper::ReleaseInstance(*scene, obj);
        co_return;
    }
    // Once obj is set, Destroy takes over the release. The view must be added before
    // RegisterUIEvent, which looks up the button through it.
    tip->obj = obj;
    tip->template AddComponent<ESInstructionTipBtnViewComponent>(obj);
    RegisterUIEvent(*tip);
}

template <class T> void InstructionTipBtnSystem::RegisterUIEvent(T& self) {
    uikit::Button* button = self.View()->E_Button();
    if (!button) return;
    button->OnClick().RemoveAll();
    AddClick(self, button, &OnBtn<T>);
}

template <class T> void InstructionTipBtnSystem::OnBtn(T& self) {
    // The feature is read before Dispose ends the tip; self must not be used after that.
    OpenWindow(self, T::kOpens, self.data.Get());
    self.Dispose();
}

template <class T> void InstructionTipBtnDestroySystem<T>::Destroy(T& self) {
    framework::EntityScene* scene = self.Domain();
    if (scene::SceneObject* obj = self.obj.Get(); obj && scene)
        presentation::AssetManagementHelper::ReleaseInstance(*scene, obj);
    self.obj = {};
}

template async::Task<> InstructionTipBtnSystem::Load(ESLiveLikeTipBtn&, framework::Entity*, scene::SceneObject*);
template async::Task<> InstructionTipBtnSystem::Load(ESLiveGiftTipBtn&, framework::Entity*, scene::SceneObject*);
template class InstructionTipBtnDestroySystem<ESLiveLikeTipBtn>;
template class InstructionTipBtnDestroySystem<ESLiveGiftTipBtn>;

} // namespace ui
