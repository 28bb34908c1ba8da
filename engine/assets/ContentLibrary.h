#pragma once

// The content library: the assets of one content root, found by asset key through the reference map.
// Templates (and window layouts) are read once and kept; instances are clones of them. Sprites are kept
// too and shared; a sprite key whose file is missing gets a placeholder. Other decoded assets (skeletons,
// audio clips) are kept and shared the same way, by their type. Raw byte assets of a folder (the packed
// configuration) are read on request and not kept.
//
// Every path comes from the reference map or from the caller's folder name, never straight from a key,
// and none may leave the root. Every file is read the one careful way (platform/RegularFile.h): regular
// files only, no links anywhere inside the root, never blocking, and bounded by its kind.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceMap.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/RegularFile.h"
#include "engine/scene/Scene.h"

namespace assets {

struct RawAsset {
    std::string name; // file name without its extension
    std::vector<uint8_t> bytes;
    std::string path; // the file it was read from, for messages
};

/// One distinct address per decoded asset type.
template <class T> inline constexpr char kAssetTypeTag = 0;

class ContentLibrary {
public:
    static constexpr const char* kReferenceFile = "references.json";

    /// The kinds of content file, each with the most bytes a file of it may hold: a larger one is refused,
    /// naming it, before anything of it is read.
    static constexpr platform::FileKind kReferenceMapFile{"reference map", 4ull << 20};
    static constexpr platform::FileKind kTemplateFile{"template", 16ull << 20};
    static constexpr platform::FileKind kSpriteFile{"sprite", 32ull << 20};
    static constexpr platform::FileKind kAssetFile{"content file", 64ull << 20};
    static constexpr platform::FileKind kResourceFile{"resource file", 16ull << 20};

    /// Opens a content root and reads its reference map; throws ContentError. The registry must outlive
    /// the library; types added to it later are known to later loads.
    ContentLibrary(std::filesystem::path root, const ComponentRegistry& registry);

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    [[nodiscard]] const ReferenceMap& References() const { return references_; }

    /// The file of an asset key; throws ContentError for a key with no entry or an unsafe path.
    [[nodiscard]] std::filesystem::path ResolveKey(std::string_view key) const;
    /// The file at a path inside the root; throws ContentError for an unsafe path.
    [[nodiscard]] std::filesystem::path ResolvePath(std::string_view relativePath) const;
    /// The file of a key, for a library that reads the file itself (a font): none when the map has no such
    /// key or nothing lies at its path. Throws ContentError for an unsafe path, and naming the file for one
    /// that is no regular file (a link included) or larger than a font can be.
    [[nodiscard]] std::optional<std::filesystem::path> FindFile(std::string_view key) const;

    /// The template of a key, read on first use and kept until Unload. It never runs; clone it.
    const scene::SceneObject& LoadTemplate(std::string_view key);
    /// A clone of the template of a key under `parent` (null: a root object of `scene`).
    scene::SceneObject& Instantiate(std::string_view key, scene::Scene& scene, scene::SceneObject* parent = nullptr);
    /// Destroys an instance at the end of the frame.
    static void ReleaseInstance(scene::SceneObject& instance);

    /// The sprite of a key; a mapped path with no file yields a placeholder (logged once per key).
    std::shared_ptr<const Sprite> LoadSprite(std::string_view key);
    /// The asset of type T decoded from the file of a key, read on first use and kept until Unload.
    /// `decode(bytes, key, path)` builds it and throws ContentError for a file it cannot read.
    template <class T, class Decode> std::shared_ptr<const T> LoadAsset(std::string_view key, Decode&& decode) {
        return std::static_pointer_cast<const T>(
            LoadDecoded(key, &kAssetTypeTag<T>,
                        [&decode](const std::vector<uint8_t>& bytes, std::string_view name,
                                  std::string_view path) -> std::shared_ptr<const void> {
                            return std::make_shared<const T>(decode(bytes, std::string(name), path));
                        }));
    }
    /// The bytes of the file of a key (a text asset).
    [[nodiscard]] std::vector<uint8_t> LoadBytes(std::string_view key) const;
    /// Every file of a folder of the root (not through the map), by name without extension, in name order;
    /// a missing folder has none, and hidden files are passed over. Anything in it that is no regular file
    /// (a link, a folder, a pipe, a device), and a link on the way to it, fails with ContentError.
    [[nodiscard]] std::vector<RawAsset> LoadFolder(std::string_view folder) const;

    /// Forgets the kept template or sprite of a key; the next load reads the file again. Instances stay.
    /// Throws ContentError for a key with no entry.
    void Unload(std::string_view key);

private:
    using Decoder =
        std::function<std::shared_ptr<const void>(const std::vector<uint8_t>&, std::string_view, std::string_view)>;

    [[nodiscard]] std::filesystem::path Inside(std::string_view relativePath) const;
    /// The path a key maps to, checked as ResolveKey checks it; throws ContentError.
    [[nodiscard]] const std::string& MappedPath(std::string_view key) const;
    /// The bytes of the file at a checked path inside the root; throws ContentError.
    [[nodiscard]] std::vector<uint8_t> ReadInside(std::string_view relativePath, const platform::FileKind& kind) const;
    std::shared_ptr<const void> LoadDecoded(std::string_view key, const void* type, const Decoder& decode);

    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
    const ComponentRegistry& registry_;
    ReferenceMap references_;
    scene::Scene templates_{"Templates", scene::Scene::Kind::Storage};
    // Keyed by path, so two keys of one file share the entry.
    std::map<std::string, scene::ObjectRef, std::less<>> templateCache_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> spriteCache_;
    // By path, then by the asset type's tag.
    std::map<std::string, std::map<const void*, std::shared_ptr<const void>>, std::less<>> decodedCache_;
    std::set<std::string, std::less<>> placeholdersLogged_;
};

} // namespace assets
