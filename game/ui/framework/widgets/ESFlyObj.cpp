/*
 * Gives a widget its pooled icon node and dresses it for flight. The sprite is loaded first, then
 * the coroutine waits for the node, and only afterwards are position, handle and picture set, with
 * no further wait between them.
 */
#include "game/ui/framework/widgets/ESFlyObj.h"

#include <memory>
#include <stdexcept>

#include "engine/assets/Sprite.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWidgetHelper.h"

namespace ui {

async::Task<> ESFlyObjSystem::Load(ESFlyObj& widget, scene::Vec3 startPos, std::string imagePath) {
    framework::EntityScene* scene = widget.Domain();
    auto* pool = scene ? scene->GetComponent<presentation::SceneObjectPoolContainer>() : nullptr;
    const UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    if (!pool || !windows) throw std::logic_error("a flying reward icon needs the scene's pool and windows");
    // Both the widget and the pool may be disposed during the wait below, so they are reached
    // through references that are checked again afterwards.
    const framework::EntityRef<ESFlyObj> self(widget);
    const framework::EntityRef<presentation::SceneObjectPoolContainer> owner(*pool);
    const std::shared_ptr<const assets::Sprite> sprite = presentation::ResourcesComponentSystem::LoadSprite(
        presentation::AssetManagementHelper::Road(*scene), imagePath);
    const bool loaded = co_await UIWidgetHelper::LoadOwnNodeAsync(
        widget,
        presentation::SceneObjectPoolContainerSystem::FetchAsync(
            *pool, std::string(presentation::ResourcesPathWrap::ESFlyObj()), windows->OtherRoot.Get()),
        [owner](scene::SceneObject& node) {
            // The node may be given back after the pool itself has gone; then there is nothing to
            // return it to.
            if (auto* container = owner.Get()) presentation::SceneObjectPoolContainerSystem::Recycle(*container, &node);
        });
    ESFlyObj* live = self.Get();
    // Without a node or a living widget there is nothing left to place, and `obj` keeps its
    // earlier value.
    if (!loaded || !live) co_return;
    scene::SceneObject* obj = live->View()->UITransform();
    obj->GetTransform().SetPosition(startPos);
    live->obj = obj;
    if (uikit::Image* icon = live->View()->E_Icon()) icon->SetSprite(sprite);
}

} // namespace ui
