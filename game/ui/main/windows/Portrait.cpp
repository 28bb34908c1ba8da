/*
 * Puts a freshly loaded skeleton on a graphic, and since the load suspends, keeps only weak
 * handles to the owner and the graphic across the wait and tests both again afterwards.
 */
#include "game/ui/main/windows/Portrait.h"

#include <stdexcept>
#include <utility>

#include "engine/anim/SkeletonTrack.h"
#include "engine/scene/Handle.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"

namespace ui {

async::Task<> LoadPortrait(framework::Entity& owner, anim::SkeletonGraphic* graphic, std::string path,
                           std::string skin) {
    const framework::EntityRef<framework::Entity> self(owner);
    const scene::Ref<anim::SkeletonGraphic> target(graphic);
    framework::EntityScene* scene = owner.Domain();
    if (!scene || !graphic) co_return;
    std::shared_ptr<const anim::SkeletonData> data =
        co_await presentation::AssetManagementHelper::LoadAssetAsync<anim::SkeletonData>(*scene, owner.Id(), path);
    anim::SkeletonGraphic* live = target.Get();
    if (!self || !live) co_return;
    if (!data) throw std::runtime_error("no skeleton " + path);
    // The skin is chosen on a local track, which replaces the graphic's own only when finished, so
    // a throw here leaves the picture shown before untouched.
    anim::SkeletonTrack track(std::move(data));
    track.SetSkin(skin);
    live->Track() = std::move(track);
}

} // namespace ui
