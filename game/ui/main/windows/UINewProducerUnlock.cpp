/*
 * Presents one producer and turns the window's hide into that producer's acknowledgement.
 * UnlockFirstProducerShowUI sends the first producer through ShowOrQueue; showing stores it in
 * `data`, writes the texts and starts the portrait. The get button only hides the window and sets
 * camera dragging. The acknowledgement hangs on OnHideWindow instead, where HiedWindow empties
 * `data` before it calls the producer's model.
 */
#include "game/ui/main/windows/UINewProducerUnlock.h"

#include "game/economy/GameStatsComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ObjectWait.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/windows/Portrait.h"
#include "game/ui/main/windows/ShowOrQueue.h"

namespace ui {
namespace {

// The same skin name serves whichever producer is shown, so its skeleton must have a skin called
// "01" or the portrait's load fails.
constexpr const char* kProducerSkin = "01";

UINewProducerUnlockViewComponent& ViewOf(const UINewProducerUnlock& self) {
    return *self.GetComponent<UINewProducerUnlockViewComponent>();
}

} // namespace

void UINewProducerUnlockSystem::RegisterUIEvent(UINewProducerUnlock& self) {
    ESGetBtn* get = ViewOf(self).ES_GetBtn();
    // The click leads to OnClose alone; the producer is not touched until the hide reaches
    // HiedWindow.
    AddClick(self, get ? MainButton(*get) : nullptr, &OnClose);
}

async::Task<> UINewProducerUnlockSystem::ShowWindowAsync(UINewProducerUnlock& self, framework::Entity* contextData) {
    auto* producer = ContextAs<production::Producer>(contextData);
    if (!producer) co_return;
    // Stored before LoadSkeleton, which takes the producer from `data` rather than from an
    // argument.
    self.data = *producer;
    LoadSkeleton(self);
    UINewProducerUnlockViewComponent& view = ViewOf(self);
    RichTextHelper::SetTextL10N(view.E_Desc(), producer->DocData().Desc);
    RichTextHelper::SetTextL10N(view.E_Title(), producer->DocData().Title);
}

void UINewProducerUnlockSystem::LoadSkeleton(UINewProducerUnlock& self) {
    const production::Producer* producer = self.data.Get();
    if (!producer) return;
    // Not awaited, so the title and description are written without waiting for the skeleton.
    LoadPortrait(self, ViewOf(self).EG_UnlockItem(), producer->DocData().SkeletonDataPath.Str(), kProducerSkin)
        .Forget();
}

void UINewProducerUnlockSystem::OnClose(UINewProducerUnlock& self) {
    framework::EntityScene* scene = self.Domain();
    if (!scene) return;
    // Taken before the hide, because the window may no longer exist once HideWindow returns; the
    // flag below is read through this reference, not through `self`.
    const framework::EntityRef<UINewProducerUnlock> window(self);
    if (auto* windows = scene->GetComponent<UIComponent>())
        UIComponentSystem::HideWindow(*windows, UINewProducerUnlock::kWindowId);
    // Dragging stays off until the great-tap flag is set: the tutorial keeps the camera on the first line.
    const auto* camera = scene->GetComponent<presentation::CameraViewComponent>();
    // Assigned on each close, so it can switch dragging off as well as on: without the
    // HasClickGreat flag, or with the window gone, CanMove becomes false.
    if (presentation::CameraMove* root = camera ? camera->mainCameraRootCameraMove.Get() : nullptr)
        root->CanMove = window && Flag(*window, economy::GameStatsType::HasClickGreat);
}

void UINewProducerUnlockSystem::HiedWindow(UINewProducerUnlock& self) {
    if (framework::EntityScene* scene = self.Domain())
        if (auto* wait = scene->GetComponent<framework::ObjectWait>())
            framework::ObjectWaitSystem::Notify(*wait, Wait_UIUINewProducerUnlockHide{0});
    // The pointer is read first because the next line empties the reference. Emptying comes before
    // ManualAvailable, so if that call led to another hide of this window, the second pass would
    // find no producer to acknowledge.
    production::Producer* producer = self.data.Get();
    self.data = {};
    if (producer) production::ProducerSystem::ManualAvailable(*producer);
}

void UINewProducerUnlockEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UINewProducerUnlock>())
        UINewProducerUnlockSystem::RegisterUIEvent(*window);
}

async::Task<> UINewProducerUnlockEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UINewProducerUnlock>())
        co_await UINewProducerUnlockSystem::ShowWindowAsync(*window, contextData);
}

void UINewProducerUnlockEventHandler::OnHideWindow(UIWindow& uiWindow) {
    // Called for the window's hide rather than from the button, so closing by another route ends
    // in the same acknowledgement.
    if (auto* window = uiWindow.GetComponent<UINewProducerUnlock>()) UINewProducerUnlockSystem::HiedWindow(*window);
}

async::Task<> UnlockFirstProducerShowUI::Run(framework::EntityScene& scene, production::UnlockFirstProducer a) {
    UIComponent* windows = scene.GetComponent<UIComponent>();
    // The event carries a reference, so the producer may be gone by now. ShowOrQueue keeps the
    // request in line if the pop-up is busy with another producer, which a direct show would not
    // do.
    if (production::Producer* producer = a.data.Get(); producer && windows)
        ShowOrQueue(*windows, UINewProducerUnlock::kWindowId, producer);
    co_return;
}

} // namespace ui
