/*
 * Gives the payout windows and buttons shared steps for opening and hiding windows, playing the
 * money sound, loading pictures, writing captions and flying currency icons. Each scene-based
 * helper accepts any entity and reaches the scene's components through it, so callers need not
 * hold them. Where the scene or component is missing, window calls and icons are skipped and
 * lookups give false or null.
 */
#include "game/ui/offers/payout/PayoutSupport.h"

#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesComponent.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"

namespace ui::Payout {

void OpenWindow(const framework::Entity& any, UIWindowId id, framework::Entity* context) {
    // The show is asynchronous and its task is let go, so the window may not be up yet when this
    // returns.
    if (UIComponent* windows = SceneComponent<UIComponent>(any))
        UIComponentSystem::ShowWindow(*windows, id, context).Forget();
}

void HideWindow(const framework::Entity& any, UIWindowId id) {
    if (UIComponent* windows = SceneComponent<UIComponent>(any)) UIComponentSystem::HideWindow(*windows, id);
}

bool IsVisible(const framework::Entity& any, UIWindowId id) {
    const UIComponent* windows = SceneComponent<UIComponent>(any);
    // No window list counts as not visible.
    return windows && UIComponentSystem::IsWindowInVisible(*windows, id);
}

void PlayMoneySound(const framework::Entity& any) {
    const framework::EntityScene* scene = any.Domain();
    // Without a scene a null world is passed on, and the result is ignored: a payout goes ahead
    // with or without its sound.
    presentation::WorldViewSystem::PlayMoneySound(scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr);
}

std::shared_ptr<const assets::Sprite> LoadPicture(const framework::Entity& any, std::string_view key) {
    framework::EntityScene* scene = any.Domain();
    if (!scene) return nullptr;
    // Callers have to handle a null picture, which is what an entity outside any scene gets.
    return presentation::ResourcesComponentSystem::LoadSprite(presentation::AssetManagementHelper::Road(*scene), key);
}

void WriteTitleAndDesc(PayoutWindowView& view, std::string_view title, std::string_view desc) {
    // Both strings are localisation keys, not finished text.
    RichTextHelper::SetTextL10N(view.E_Title(), title);
    RichTextHelper::SetTextL10N(view.E_Desc(), desc);
}

void FlyFrom(const framework::Entity& any, const scene::SceneObject* from, int32_t icons, config::CurrencyType type) {
    framework::EntityScene* scene = any.Domain();
    // A null start is allowed, so callers can pass the transform of an optional widget unchecked.
    if (!scene || !from) return;
    // The start position is read at this call and the flight is not awaited, so the caller can
    // hide its window straight afterwards.
    UIUtil::FlyCurrency(*scene, from->GetTransform().Position(), icons, type).Forget();
}

} // namespace ui::Payout
