#pragma once

// The resources road, the one road every asset of the game comes by: an asset key goes through the
// reference map (the content library's references.json) to a path in the content folder, and the asset
// read from there is kept in a cache by that path, so two keys of one file share it. The cache knows the
// type each path was read as: asking for another type gives null and reads nothing. A key with no entry
// in the map fails naming the key (keys never become paths any other way), a mapped file that is not
// there gives null and is not kept (a later load looks again), and unloading a key forgets its asset, so
// the next load reads the file again.
//
// Templates (object templates and window layouts) are kept by the content library and instantiated as
// clones; sprites and decoded assets (the rich-text settings, skeletons, clips) are shared.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/ContentLibrary.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace presentation {

/// One cached asset and the type it was read as.
struct CachedAsset {
    const void* type = nullptr;
    std::shared_ptr<const void> asset;           // sprites and decoded assets
    scene::Ref<const scene::SceneObject> object; // templates, kept by the content library
};

class ResourcesComponent final : public framework::Entity {
public:
    /// Loaded assets by path inside the content folder.
    std::map<std::string, CachedAsset, std::less<>> childDict;
    /// The reference map and the files, set as the component is added.
    assets::ContentLibrary* referenceContainer = nullptr;
    /// Where instances made without a parent go: the running scene.
    scene::Scene* instanceScene = nullptr;
};

/// Takes the content library (the global object's) and the running scene.
class ResourcesComponentAwakeSystem final
    : public framework::AwakeSystem<ResourcesComponent, assets::ContentLibrary*, scene::Scene*> {
protected:
    void Awake(ResourcesComponent& self, assets::ContentLibrary* const& content, scene::Scene* const& scene) override;
};

namespace ResourcesComponentSystem {

/// The path of a key, or null when the map has none.
[[nodiscard]] const std::string* GetPath(const ResourcesComponent& self, std::string_view key);
[[nodiscard]] const CachedAsset* Get(const ResourcesComponent& self, std::string_view path);
/// Keeps `asset` under `path` unless the path is kept already; true when it was added.
bool Add(ResourcesComponent& self, std::string_view path, CachedAsset asset);
bool Remove(ResourcesComponent& self, std::string_view path);

/// The template of a key; null when its file is missing or the path is kept as another type. Throws
/// assets::ContentError for a key with no entry or a file that cannot be read.
[[nodiscard]] const scene::SceneObject* LoadTemplate(ResourcesComponent& self, std::string_view key);
/// The sprite of a key, on the same terms.
[[nodiscard]] std::shared_ptr<const assets::Sprite> LoadSprite(ResourcesComponent& self, std::string_view key);

namespace detail {
/// The content library of the road; throws std::logic_error when none was set.
[[nodiscard]] assets::ContentLibrary& Library(const ResourcesComponent& self);
/// The path of a key; throws assets::ContentError naming a key with no entry.
[[nodiscard]] const std::string& RequirePath(const ResourcesComponent& self, std::string_view key);
/// Whether anything stands at the mapped path of a key (a link that leads nowhere too).
[[nodiscard]] bool FileExists(const ResourcesComponent& self, std::string_view key);
} // namespace detail

/// A decoded asset of a key (T::Decode(bytes, key, path) builds it), on the same terms.
template <class T> [[nodiscard]] std::shared_ptr<const T> Load(ResourcesComponent& self, std::string_view key) {
    const std::string& path = detail::RequirePath(self, key);
    if (const CachedAsset* cached = Get(self, path)) {
        return cached->type == &assets::kAssetTypeTag<T> ? std::static_pointer_cast<const T>(cached->asset) : nullptr;
    }
    if (!detail::FileExists(self, key)) return nullptr;
    std::shared_ptr<const T> asset =
        detail::Library(self).LoadAsset<T>(key, [](const std::vector<uint8_t>& bytes, std::string name,
                                                   std::string_view file) { return T::Decode(bytes, name, file); });
    Add(self, path, {&assets::kAssetTypeTag<T>, asset, {}});
    return asset;
}

/// A new clone of the template of a key under `parent` (null: a root of the running scene). Throws
/// assets::ContentError when the key has no template to clone.
scene::SceneObject& Instantiate(ResourcesComponent& self, std::string_view key, scene::SceneObject* parent);
/// Forgets the asset of a key, here and in the content library; the next load reads the file again.
void UnloadAsset(ResourcesComponent& self, std::string_view key);
/// Destroys an instance (at the end of the frame).
void ReleaseInstance(scene::SceneObject& obj);

} // namespace ResourcesComponentSystem
} // namespace presentation
