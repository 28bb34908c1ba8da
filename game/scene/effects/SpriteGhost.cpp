/*
 * Leaves timed copies of a moving object behind it and returns them to the pool. The tail counts
 * down in OnUpdate and starts a fetch; when the copy arrives, it is placed at the tail, switched
 * on and told to show. From there the copy counts its own time and recycles itself, so the tail
 * keeps no list of copies. Both scripts look the pool up through the root scene at the moment they
 * need it.
 */
#include "game/scene/effects/SpriteGhost.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Root.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"

namespace presentation {
namespace {

constexpr scene::Vec3 kHalfTurnAboutY{0, 180, 0};

SceneObjectPoolContainer* RootScenePool() {
    const framework::Root* root = framework::Root::Instance();
    const framework::EntityScene* scene = root ? root->Scene() : nullptr;
    return scene ? scene->GetComponent<SceneObjectPoolContainer>() : nullptr;
}

} // namespace

void SpriteGhost::OnCreate() {
    std::vector<tween::TweenAnimation*> animations;
    Owner().GetComponentsInChildren(animations);
    fadeDuration = 0;
    // Adds the animations up, since they count as played one after another: 0.25 + 0.5 and 0 +
    // 0.25 give 1 second.
    for (const tween::TweenAnimation* animation : animations)
        fadeDuration += animation->Duration() + animation->Delay();
}

void SpriteGhost::OnUpdate() {
    if (!isShow) return;
    currentTime += time_->DeltaTime();
    if (currentTime <= fadeDuration) return;
    // Cleared before recycling, so a copy resting in the pool neither counts on nor is returned a
    // second time.
    isShow = false;
    if (SceneObjectPoolContainer* pool = RootScenePool()) SceneObjectPoolContainerSystem::Recycle(*pool, &Owner());
}

SpriteGhostTail::SpriteGhostTail(const engine::FrameTime& time, const assets::AuthoredValues& values)
    : spawnDuration(values.Float("spawnDuration", 1.0f)), ghostPrefabPath(values.String("ghostPrefabPath", "")),
      isActive(values.Bool("isActive", false)), isRotateYDirection(values.Bool("isRotateYDirection", false)),
      time_(&time) {}

SpriteGhostTail::SpriteGhostTail(const SpriteGhostTail& other)
    : ComponentOf(other), spawnDuration(other.spawnDuration), ghostPrefabPath(other.ghostPrefabPath),
      isActive(other.isActive), isRotateYDirection(other.isRotateYDirection), time_(other.time_) {}

void SpriteGhostTail::OnCreate() {
    if (!ghostRoot_) ghostRoot_ = &Owner().GetScene().CreateObject(kGhostRootName);
    spawnTime = spawnDuration;
}

void SpriteGhostTail::OnUpdate() {
    if (!isActive) {
        spawnTime = 0;
    } else if (spawnTime > 0) {
        // With spawnDuration 0.1 and frames of 0.04 s, the wait goes 0.06, 0.02, -0.02 and the
        // fourth frame spawns; the overrun is dropped, not carried over.
        spawnTime -= time_->DeltaTime();
    } else {
        spawnTime = spawnDuration;
        Spawn();
    }
}

void SpriteGhostTail::Spawn() {
    if (!ghostPrefabPath.empty()) SpawnAsync(this, ghostPrefabPath).Forget();
}

async::Task<> SpriteGhostTail::SpawnAsync(scene::Ref<SpriteGhostTail> self, std::string path) {
    SceneObjectPoolContainer* pool = RootScenePool();
    if (!pool) throw std::logic_error("an after-image needs the root scene's pool");
    const framework::EntityRef<SceneObjectPoolContainer> poolRef(pool);
    scene::SceneObject* ghost = co_await SceneObjectPoolContainerSystem::FetchAsync(*pool, path, ghostRoot_.Get());
    if (!self) {
        if (poolRef) SceneObjectPoolContainerSystem::Recycle(*poolRef.Get(), ghost);
        co_return;
    }
    // Read after the fetch, so the copy appears where the tail is now, not where it was when the
    // spawn began. The rotation is the half turn or none, not the tail's own.
    scene::Transform& transform = ghost->GetTransform();
    transform.SetPosition(self->Owner().GetTransform().Position());
    transform.SetRotation(self->isRotateYDirection ? scene::Quat::FromEulerDegrees(kHalfTurnAboutY) : scene::Quat{});
    ghost->SetActive(true);
    auto* image = ghost->GetComponent<SpriteGhost>();
    if (!image) throw std::logic_error("the after-image '" + path + "' has no SpriteGhost");
    image->ShowGhost();
}

} // namespace presentation
