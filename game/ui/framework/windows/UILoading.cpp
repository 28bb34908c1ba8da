/*
 * Drives a loading bar from elapsed time. Awake binds the layout's images once, each show resets
 * the fill and presents a frame, and the update system then advances the fill until the window is
 * hidden. UILoading holds the shared state, isShow and fillAmount, and ShowFill copies the fill to
 * the bound image.
 */
#include "game/ui/framework/windows/UILoading.h"

#include "game/framework/EngineFrame.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

constexpr float kFillPerSecond = 0.4f;

void ShowFill(const UILoading& self) {
    const auto* view = self.GetComponent<UILoadingViewComponent>();
    if (uikit::Image* bar = view ? view->Image(UILoadingNode::E_Progress) : nullptr)
        bar->SetFillAmount(self.fillAmount);
}

} // namespace

void UILoadingViewComponentAwakeSystem::Awake(UILoadingViewComponent& self) {
    const auto* window = self.GetParent<UILoading>();
    const auto* uiWindow = window ? window->GetParent<UIWindow>() : nullptr;
    scene::SceneObject* layout = uiWindow ? uiWindow->UITransform() : nullptr;
    self.uiTransform = layout;
    if (!layout) return;
    // Image() indexes this array by enumerator value, so UILoadingNode and kUILoadingNodes must
    // keep the same order and length.
    for (size_t i = 0; i < kUILoadingNodes.size(); ++i)
        self.images[i] = presentation::BindNode<uikit::Image>(*layout, kUILoadingNodes[i]);
}

void UILoadingUpdateSystem::Update(UILoading& self) {
    if (!self.isShow) return;
    // Scaling by the frame time makes the speed independent of frame rate: a 0.05 s frame adds
    // 0.02, and the bar is full after 2.5 s.
    self.fillAmount += kFillPerSecond * framework::EngineFrame::DeltaTime();
    ShowFill(self);
}

async::Task<> UILoadingSystem::ShowWindowAsync(UILoading& self, framework::Entity*) {
    self.isShow = true;
    self.fillAmount = 0.0f;
    // The bar shows empty in the picture put on screen now, not where the last showing left it.
    ShowFill(self);
    // This comes after ShowFill so that the presented picture already has the emptied bar.
    if (const presentation::SceneGlobal* global = presentation::SceneGlobal::Instance()) global->Engine().PresentNow();
    co_return;
}

void UILoadingSystem::HideWindow(UILoading& self) {
    // Only the growth stops here; fillAmount keeps its value until the next show resets it.
    self.isShow = false;
}

async::Task<> UILoadingEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UILoading* window = uiWindow.GetComponent<UILoading>())
        co_await UILoadingSystem::ShowWindowAsync(*window, contextData);
}

void UILoadingEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (UILoading* window = uiWindow.GetComponent<UILoading>()) UILoadingSystem::HideWindow(*window);
}

} // namespace ui
