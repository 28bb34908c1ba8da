#include "engine/assets/ContentLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/assets/ContentError.h"
#include "engine/assets/TemplateReader.h"
#include "engine/platform/Log.h"

namespace assets {
namespace {

bool IsWithin(const std::filesystem::path& root, const std::filesystem::path& path) {
    const std::filesystem::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// Throws ContentError when the file is missing or cannot be read.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root, const ComponentRegistry& registry)
    : root_(std::move(root)), registry_(registry) {
    std::error_code error;
    if (!std::filesystem::is_directory(root_, error)) throw ContentError("no content folder at " + root_.string());
    canonicalRoot_ = std::filesystem::canonical(root_, error);
    if (error) throw ContentError("the content folder " + root_.string() + " cannot be opened: " + error.message());
    const std::filesystem::path file = root_ / kReferenceFile;
    references_ = ReferenceMap::Parse(AsText(ReadFile(file)), file.string());
}

std::filesystem::path ContentLibrary::Inside(std::string_view relativePath) const {
    CheckRelativePath(relativePath);
    std::filesystem::path path = root_ / std::filesystem::path(relativePath);
    // A link inside the content must not lead out of it either.
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    if (error || !IsWithin(canonicalRoot_, real))
        throw ContentError("the path '" + std::string(relativePath) + "' leads out of the content root");
    return path;
}

std::filesystem::path ContentLibrary::ResolvePath(std::string_view relativePath) const {
    try {
        return Inside(relativePath);
    } catch (const ContentError& e) {
        throw ContentError(std::string(e.what()) + " (in " + root_.string() + ")");
    }
}

std::filesystem::path ContentLibrary::ResolveKey(std::string_view key) const {
    const std::string* path = references_.Find(key);
    if (!path) throw ContentError("no asset key '" + std::string(key) + "' in " + kReferenceFile);
    try {
        return Inside(*path);
    } catch (const ContentError& e) {
        throw ContentError("asset key '" + std::string(key) + "': " + e.what());
    }
}

const scene::SceneObject& ContentLibrary::LoadTemplate(std::string_view key) {
    // Only checked paths enter the caches, so a hit never touches the file system.
    if (const std::string* mapped = references_.Find(key)) {
        if (const auto cached = templateCache_.find(*mapped); cached != templateCache_.end()) {
            if (const scene::SceneObject* object = cached->second.Get()) return *object;
        }
    }
    const std::filesystem::path file = ResolveKey(key);
    const std::string& path = *references_.Find(key);
    scene::SceneObject& object = ReadTemplate(AsText(ReadFile(file)), path, registry_, templates_);
    templateCache_.insert_or_assign(path, scene::ObjectRef(&object));
    return object;
}

scene::SceneObject& ContentLibrary::Instantiate(std::string_view key, scene::Scene& scene, scene::SceneObject* parent) {
    return scene.Clone(LoadTemplate(key), parent);
}

void ContentLibrary::ReleaseInstance(scene::SceneObject& instance) {
    instance.GetScene().Destroy(instance);
}

std::shared_ptr<const Sprite> ContentLibrary::LoadSprite(std::string_view key) {
    if (const std::string* mapped = references_.Find(key)) {
        if (const auto cached = spriteCache_.find(*mapped); cached != spriteCache_.end()) return cached->second;
    }
    const std::filesystem::path file = ResolveKey(key);
    const std::string& path = *references_.Find(key);

    std::shared_ptr<const Sprite> sprite;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        sprite = std::make_shared<const Sprite>(DecodePng(ReadFile(file), std::string(key), path));
    } else {
        if (placeholdersLogged_.insert(std::string(key)).second) {
            platform::Log(platform::LogLevel::Warning,
                          "sprite '" + std::string(key) + "' has no file at '" + path + "'; drawing a placeholder");
        }
        sprite = std::make_shared<const Sprite>(PlaceholderSprite(std::string(key)));
    }
    spriteCache_.emplace(path, sprite);
    return sprite;
}

std::shared_ptr<const void> ContentLibrary::LoadDecoded(std::string_view key, const void* type, const Decoder& decode) {
    if (const std::string* mapped = references_.Find(key)) {
        if (const auto cached = decodedCache_.find(*mapped); cached != decodedCache_.end()) {
            if (const auto entry = cached->second.find(type); entry != cached->second.end()) return entry->second;
        }
    }
    const std::filesystem::path file = ResolveKey(key);
    const std::string& path = *references_.Find(key);
    std::shared_ptr<const void> asset = decode(ReadFile(file), key, path);
    decodedCache_[path].emplace(type, asset);
    return asset;
}

std::vector<uint8_t> ContentLibrary::LoadBytes(std::string_view key) const {
    return ReadFile(ResolveKey(key));
}

std::vector<RawAsset> ContentLibrary::LoadFolder(std::string_view folder) const {
    const std::filesystem::path directory = ResolvePath(folder);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.')) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<RawAsset> assets;
    assets.reserve(files.size());
    for (const auto& file : files) {
        // A link in the folder must not lead out of the content either.
        const std::filesystem::path real = std::filesystem::weakly_canonical(file, error);
        if (error || !IsWithin(canonicalRoot_, real))
            throw ContentError("the file " + file.string() + " leads out of the content root");
        assets.push_back({file.stem().string(), ReadFile(file)});
    }
    return assets;
}

void ContentLibrary::Unload(std::string_view key) {
    const std::string* path = references_.Find(key);
    if (!path) throw ContentError("no asset key '" + std::string(key) + "' in " + kReferenceFile);
    if (const auto cached = templateCache_.find(*path); cached != templateCache_.end()) {
        if (scene::SceneObject* object = cached->second.Get()) templates_.DestroyImmediate(*object);
        templateCache_.erase(cached);
    }
    spriteCache_.erase(*path);
    decodedCache_.erase(*path);
}

} // namespace assets
