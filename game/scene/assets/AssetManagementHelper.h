#pragma once

// The one door to the assets for every view, widget and window: object templates are instantiated, and
// sprites and decoded assets loaded and given back, by asset key on the resources road of the root scene's
// ResourcesComponent. Every instance it makes carries the ManagedAsset marker; an instance without it is
// not its to release. The calls complete at once (unless an instantiate gate holds them); they are
// awaitable so that callers read the same whether an asset is at hand or not.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/ResourcesComponent.h"

namespace presentation::AssetManagementHelper {

/// The road of `scene` (the root scene); throws std::logic_error when it has none.
[[nodiscard]] ResourcesComponent& Road(const framework::EntityScene& scene);

/// A marked clone of the template of `path` (an asset key) under `parent` (null: a root of the scene).
/// Fails with assets::ContentError for a key with no entry or no template, and with std::runtime_error when
/// `parent` went while the instantiation was held.
async::Task<scene::SceneObject*> InstantiateAsync(framework::EntityScene& scene, std::string path,
                                                  scene::SceneObject* parent);

/// Holds each instantiation until the task it gives for the asset key completes, as a loader that reads
/// from storage would; none (the default): instantiations complete at once. Tests hold loads with it.
using InstantiateGate = std::function<async::Task<>(std::string_view path)>;
void SetInstantiateGate(InstantiateGate gate);

/// The asset of `path` as a T (null: no file, or the path is loaded as another type). `id` is the owner's
/// entity id; every owner of a key shares the one asset.
template <class T>
async::Task<std::shared_ptr<const T>> LoadAssetAsync(framework::EntityScene& scene, int64_t id, std::string path) {
    static_cast<void>(id);
    co_return ResourcesComponentSystem::Load<T>(Road(scene), path);
}

/// Gives back what LoadAssetAsync gave for `path`: for every owner at once.
void Release(framework::EntityScene& scene, int64_t id, const std::string& path);

/// Destroys an instance the facade made; logs and leaves alone an object without the marker.
void ReleaseInstance(framework::EntityScene& scene, scene::SceneObject* obj);
/// The same for the object that carries `component`.
void ReleaseInstance(framework::EntityScene& scene, scene::Component* component);

} // namespace presentation::AssetManagementHelper
