/*
 * Small helpers for the battle-pass widgets that reach the scene through an entity's Domain and
 * meet a missing scene or node by doing nothing or by returning null or the origin.
 */
#include "game/ui/battlepass/BattlePassSupport.h"

#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesComponent.h"

namespace ui::BattlePassSupport {

UIComponent* Windows(const framework::Entity& from) {
    framework::EntityScene* scene = from.Domain();
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

void OpenWindow(const framework::Entity& from, UIWindowId windowId) {
    // The task is not awaited, so the window may not be open yet when this returns.
    if (UIComponent* windows = Windows(from)) UIComponentSystem::ShowWindow(*windows, windowId, nullptr).Forget();
}

void SetSprite(const framework::Entity& owner, uikit::Image* image, std::string_view key) {
    const framework::EntityScene* scene = owner.Domain();
    // An empty key leaves the image's present sprite in place instead of clearing it.
    if (!scene || !image || key.empty()) return;
    image->SetSprite(
        presentation::ResourcesComponentSystem::LoadSprite(presentation::AssetManagementHelper::Road(*scene), key));
}

// A caller cannot tell a missing node from one that stands at the origin.
scene::Vec3 WorldPosition(const scene::SceneObject* node) {
    return node ? node->GetTransform().Position() : scene::Vec3{};
}

scene::Vec3 WorldPosition(const scene::Transform* transform) {
    return transform ? transform->Position() : scene::Vec3{};
}

} // namespace ui::BattlePassSupport
