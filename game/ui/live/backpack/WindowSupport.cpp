/*
 * These helpers start from an entity's Domain scene, where they find the UIComponent for windows,
 * the resources road for sprites or the flying currency effect. When the scene or a piece they
 * need is absent they return quietly. Window shows and currency flights are started and forgotten,
 * so a caller cannot tell when they finish.
 */
#include "game/ui/live/backpack/WindowSupport.h"

#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"

namespace ui {
namespace {

constexpr int32_t kFlyingIcons = 5;

UIComponent* Windows(const framework::Entity& from) {
    framework::EntityScene* scene = from.Domain();
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

} // namespace

void OpenWindow(const framework::Entity& from, UIWindowId windowId, framework::Entity* contextData) {
    if (UIComponent* windows = Windows(from)) UIComponentSystem::ShowWindow(*windows, windowId, contextData).Forget();
}

void HideWindow(const framework::Entity& from, UIWindowId windowId) {
    if (UIComponent* windows = Windows(from)) UIComponentSystem::HideWindow(*windows, windowId);
}

void SetSprite(const framework::Entity& owner, uikit::Image* image, std::string_view key) {
    const framework::EntityScene* scene = owner.Domain();
    if (!scene || !image) return;
    // The sprite is loaded before the image is touched, so a throwing load leaves the earlier
    // picture in place.
    image->SetSprite(
        presentation::ResourcesComponentSystem::LoadSprite(presentation::AssetManagementHelper::Road(*scene), key));
}

void FlyCurrencyFrom(const framework::Entity& from, const UIView* widgetView, config::CurrencyType type) {
    framework::EntityScene* scene = from.Domain();
    // A null widget view is accepted here and ends in no flight.
    const scene::SceneObject* node = widgetView ? widgetView->UITransform() : nullptr;
    if (scene && node) UIUtil::FlyCurrency(*scene, node->GetTransform().Position(), kFlyingIcons, type).Forget();
}

} // namespace ui
