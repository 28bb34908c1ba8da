/*
 * Turns asset keys into templates and sprites, and templates into live instances. A load resolves
 * its key to a path, looks that path up in childDict, checks that the file is there, then reads it
 * through the content library and stores the result. Both loaders share childDict, so what one
 * stores decides what the other answers. The awake system must have run first, since key lookups
 * throw without the library.
 */
#include "game/scene/assets/ResourcesComponent.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/assets/ContentError.h"

namespace presentation {

// Null pointers are accepted here and surface at first use: Library throws for the content,
// Instantiate for the scene when no parent is given.
void ResourcesComponentAwakeSystem::Awake(ResourcesComponent& self, assets::ContentLibrary* const& content,
                                          scene::Scene* const& scene) {
    self.referenceContainer = content;
    self.instanceScene = scene;
}

namespace ResourcesComponentSystem {
namespace detail {

assets::ContentLibrary& Library(const ResourcesComponent& self) {
    if (!self.referenceContainer) throw std::logic_error("the resources road has no reference map");
    return *self.referenceContainer;
}

const std::string& RequirePath(const ResourcesComponent& self, std::string_view key) {
    const std::string* path = GetPath(self, key);
    if (!path)
        throw assets::ContentError("no asset key '" + std::string(key) + "' in " +
                                   assets::ContentLibrary::kReferenceFile);
    return *path;
}

bool FileExists(const ResourcesComponent& self, std::string_view key) {
    // Passing an error code keeps a failed lookup from throwing; its value goes unread because the
    // returned status is enough for exists.
    std::error_code error;
    // A link counts as there even when it leads nowhere: reading it then says what stands in the file's place.
    return std::filesystem::exists(std::filesystem::symlink_status(Library(self).ResolveKey(key), error));
}

} // namespace detail

const std::string* GetPath(const ResourcesComponent& self, std::string_view key) {
    return detail::Library(self).References().Find(key);
}

const CachedAsset* Get(const ResourcesComponent& self, std::string_view path) {
    const auto found = self.childDict.find(path);
    return found == self.childDict.end() ? nullptr : &found->second;
}

bool Add(ResourcesComponent& self, std::string_view path, CachedAsset asset) {
    return self.childDict.emplace(std::string(path), std::move(asset)).second;
}

bool Remove(ResourcesComponent& self, std::string_view path) {
    const auto found = self.childDict.find(path);
    if (found == self.childDict.end()) return false;
    self.childDict.erase(found);
    return true;
}

const scene::SceneObject* LoadTemplate(ResourcesComponent& self, std::string_view key) {
    const std::string& path = detail::RequirePath(self, key);
    if (const CachedAsset* cached = Get(self, path)) {
        if (cached->type != &assets::kAssetTypeTag<scene::SceneObject>) return nullptr;
        if (const scene::SceneObject* object = cached->object.Get()) return object;
        // The library let the template go: read it again.
        Remove(self, path);
    }
    if (!detail::FileExists(self, key)) return nullptr;
    const scene::SceneObject& object = detail::Library(self).LoadTemplate(key);
    // The shared pointer stays null because the cache holds a template by handle, without owning
    // it.
    Add(self, path, {&assets::kAssetTypeTag<scene::SceneObject>, nullptr, &object});
    return &object;
}

std::shared_ptr<const assets::Sprite> LoadSprite(ResourcesComponent& self, std::string_view key) {
    const std::string& path = detail::RequirePath(self, key);
    if (const CachedAsset* cached = Get(self, path)) {
        // The asset is stored as a pointer to void and the cast checks nothing, so the tag must
        // match first. A path already kept as a template gives null here.
        return cached->type == &assets::kAssetTypeTag<assets::Sprite>
                   ? std::static_pointer_cast<const assets::Sprite>(cached->asset)
                   : nullptr;
    }
    if (!detail::FileExists(self, key)) return nullptr;
    std::shared_ptr<const assets::Sprite> sprite = detail::Library(self).LoadSprite(key);
    Add(self, path, {&assets::kAssetTypeTag<assets::Sprite>, sprite, {}});
    return sprite;
}

scene::SceneObject& Instantiate(ResourcesComponent& self, std::string_view key, scene::SceneObject* parent) {
    const scene::SceneObject* templateObject = LoadTemplate(self, key);
    if (!templateObject)
        throw assets::ContentError("the asset key '" + std::string(key) + "' has no template to instantiate");
    // A parent's own scene takes the clone, so instanceScene may be null on this branch.
    if (parent) return parent->GetScene().Clone(*templateObject, parent);
    if (!self.instanceScene) throw std::logic_error("the resources road has no scene to instantiate into");
    return self.instanceScene->Clone(*templateObject);
}

void UnloadAsset(ResourcesComponent& self, std::string_view key) {
    // The entry goes by path: if keys A and B map to one file, unloading A also drops what B would
    // have found here.
    Remove(self, detail::RequirePath(self, key));
    detail::Library(self).Unload(key);
}

void ReleaseInstance(scene::SceneObject& obj) {
    obj.GetScene().Destroy(obj);
}

} // namespace ResourcesComponentSystem
} // namespace presentation
