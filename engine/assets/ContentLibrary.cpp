/*
 * Turns an asset key into a loaded asset: the key gives a path through the reference map, the path
 * is checked, and the file is then opened folder by folder and read up to its kind's size limit.
 * Templates, sprites and decoded assets are looked up in their caches first, and a load that
 * throws adds no cache entry. Raw bytes and whole folders bypass the caches and are read again on
 * each call. Failures found here are thrown as ContentError with the key, path or file in the
 * message.
 */
#include "engine/assets/ContentLibrary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/assets/ContentError.h"
#include "engine/assets/TemplateReader.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Log.h"

namespace assets {
namespace {

// Purely textual, so both paths must already be canonical. With root /c, the path /c/a/b gives
// "a/b" and passes, while /d gives "../d" and fails. Whole path elements are compared, so a file
// named "..x" directly in the root still counts as inside.
bool IsWithin(const std::filesystem::path& root, const std::filesystem::path& path) {
    const std::filesystem::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// A view, not a copy: the bytes must outlive every use of the text. The callers pass a temporary
// vector, which lives until the end of the full expression that parses it.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Takes the reason from errno, so it must be called before anything else can overwrite the failed
// call's code.
[[noreturn]] void FailOn(const std::filesystem::path& path, const char* what) {
    throw ContentError(path.string() + ": " + what + ": " + std::strerror(errno));
}

// Opens `relativePath` (already checked to stay inside) folder by folder from the root, following no link on
// the way; an invalid descriptor when some folder of it is missing.
platform::FileDescriptor OpenFolderInside(const std::filesystem::path& root, std::string_view relativePath) {
    platform::FileDescriptor folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) FailOn(root, "cannot be opened");
    std::filesystem::path reached = root;
    size_t start = 0;
    while (start < relativePath.size()) {
        // For the last part find returns npos, and min turns that into the end of the text. "a/b"
        // gives "a" with start 2, then "b" with start 4, which ends the loop.
        const size_t slash = std::min(relativePath.find('/', start), relativePath.size());
        const std::string part(relativePath.substr(start, slash - start));
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        reached /= part;
        // O_NOFOLLOW guards only the last element of a path, hence one openat per folder. Each
        // step starts from the descriptor already held, so swapping an earlier folder for a link
        // meanwhile does not redirect the walk.
        platform::FileDescriptor next(
            ::openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Get() < 0) {
            if (errno == ENOENT) return platform::FileDescriptor(-1);
            // A link can show up as either code, because O_DIRECTORY and O_NOFOLLOW both reject
            // it.
            if (errno == ELOOP || errno == ENOTDIR) {
                throw ContentError(reached.string() + " is a link or not a folder; content folders are read only "
                                                      "as plain folders");
            }
            FailOn(reached, "cannot be opened");
        }
        folder = std::move(next);
    }
    // An empty path skips the loop and yields the root itself, which is how files directly in the
    // root are reached.
    return folder;
}

constexpr platform::FileKind kFontFile{"font", 64ull << 20};

// The bytes of the file `name` of `folder`, read the one careful way; `shown` names it in messages.
std::vector<uint8_t> ReadContentFile(int folder, const char* name, const std::filesystem::path& shown,
                                     const platform::FileKind& kind) {
    try {
        return platform::ReadRegularFile(folder, name, shown, kind);
    } catch (const platform::FileReadError& failure) {
        throw ContentError(failure.what());
    }
}

} // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root, const ComponentRegistry& registry)
    : root_(std::move(root)), registry_(registry) {
    std::error_code error;
    if (!std::filesystem::is_directory(root_, error)) throw ContentError("no content folder at " + root_.string());
    // Must be set before the reference map is read, since ReadInside walks from it. The root may
    // itself be reached through a link; resolving it here gives Inside a fixed base to compare
    // with.
    canonicalRoot_ = std::filesystem::canonical(root_, error);
    if (error) throw ContentError("the content folder " + root_.string() + " cannot be opened: " + error.message());
    references_ =
        ReferenceMap::Parse(AsText(ReadInside(kReferenceFile, kReferenceMapFile)), (root_ / kReferenceFile).string());
}

// Splits "ui/a.png" into the folder "ui" and the name "a.png". It does not check the path itself:
// callers pass a constant or a path that has been through Inside.
std::vector<uint8_t> ContentLibrary::ReadInside(std::string_view relativePath, const platform::FileKind& kind) const {
    const std::filesystem::path relative(relativePath);
    const std::filesystem::path shown = root_ / relative;
    const platform::FileDescriptor folder = OpenFolderInside(canonicalRoot_, relative.parent_path().string());
    // OpenFolderInside reports a missing folder without throwing, so ENOENT is named here and the
    // message gives the same reason as for a missing file.
    if (folder.Get() < 0) {
        throw ContentError(std::string("cannot open ") + kind.name + " " + shown.string() + ": " +
                           std::strerror(ENOENT));
    }
    return ReadContentFile(folder.Get(), relative.filename().c_str(), shown, kind);
}

std::filesystem::path ContentLibrary::Inside(std::string_view relativePath) const {
    CheckRelativePath(relativePath);
    std::filesystem::path path = root_ / std::filesystem::path(relativePath);
    // A link inside the content must not lead out of it either.
    std::error_code error;
    // Resolves the part of the path that exists and appends the rest, so a path whose file is
    // missing still passes. LoadSprite and FindFile rely on that to handle missing files
    // themselves.
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    if (error || !IsWithin(canonicalRoot_, real))
        throw ContentError("the path '" + std::string(relativePath) + "' leads out of the content root");
    return path;
}

std::optional<std::filesystem::path> ContentLibrary::FindFile(std::string_view key) const {
    const std::string* path = references_.Find(key);
    if (!path) return std::nullopt;
    std::filesystem::path file = ResolvePath(*path);
    // The library that opens the file waits on a pipe and reads any size: what stands there is looked at
    // first, without opening it, and refused as every content file is.
    struct stat info {};
    // lstat describes a link itself rather than its target, so a link fails the regular-file test
    // below.
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw ContentError(std::string("cannot inspect ") + kFontFile.name + " " + file.string() + ": " +
                           std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw ContentError(std::string(kFontFile.name) + " " + file.string() + " is " +
                           platform::FileTypeName(info.st_mode) + ", not a regular file");
    }
    // The limit is inclusive: a file of exactly 67108864 bytes (64 << 20) is accepted.
    if (static_cast<uint64_t>(info.st_size) > kFontFile.maxBytes) {
        throw ContentError(std::string(kFontFile.name) + " " + file.string() + " holds " +
                           std::to_string(info.st_size) + " bytes, more than the " +
                           std::to_string(kFontFile.maxBytes) + " a " + kFontFile.name + " can hold");
    }
    return file;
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

// ResolveKey is called for its exceptions alone; once it returns, the key is known to have an
// entry and the second Find can be dereferenced.
const std::string& ContentLibrary::MappedPath(std::string_view key) const {
    (void)ResolveKey(key);
    return *references_.Find(key);
}

const scene::SceneObject& ContentLibrary::LoadTemplate(std::string_view key) {
    // Only checked paths enter the caches, so a hit never touches the file system.
    if (const std::string* mapped = references_.Find(key)) {
        if (const auto cached = templateCache_.find(*mapped); cached != templateCache_.end()) {
            // The cache holds a reference, not the object. If it no longer leads to one, the
            // template is read again.
            if (const scene::SceneObject* object = cached->second.Get()) return *object;
        }
    }
    const std::string& path = MappedPath(key);
    scene::SceneObject& object = ReadTemplate(AsText(ReadInside(path, kTemplateFile)), path, registry_, templates_);
    // Assigns over an existing entry, because a stale reference may still stand under this path;
    // emplace would keep the stale one.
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
    // Only a missing file leads to a placeholder. A file that exists but cannot be read or decoded
    // throws.
    if (std::filesystem::exists(file, error)) {
        sprite = std::make_shared<const Sprite>(DecodePng(ReadInside(path, kSpriteFile), std::string(key), path));
    } else {
        // The insert succeeds only the first time for a key. Unload leaves this set alone, so
        // loading the placeholder again does not repeat the warning.
        if (placeholdersLogged_.insert(std::string(key)).second) {
            platform::Log(platform::LogLevel::Warning,
                          "sprite '" + std::string(key) + "' has no file at '" + path + "'; drawing a placeholder");
        }
        sprite = std::make_shared<const Sprite>(PlaceholderSprite(std::string(key)));
    }
    // Placeholders are cached too, so a file added later is seen only after Unload. Keys that
    // share a path get the same sprite, named after the key that loaded it first.
    spriteCache_.emplace(path, sprite);
    return sprite;
}

std::shared_ptr<const void> ContentLibrary::LoadDecoded(std::string_view key, const void* type, const Decoder& decode) {
    if (const std::string* mapped = references_.Find(key)) {
        if (const auto cached = decodedCache_.find(*mapped); cached != decodedCache_.end()) {
            // The type tag is part of the lookup because one file may be decoded as several types.
            // LoadAsset casts the untyped pointer back to T, which is valid only while each tag
            // holds its own type.
            if (const auto entry = cached->second.find(type); entry != cached->second.end()) return entry->second;
        }
    }
    const std::string& path = MappedPath(key);
    std::shared_ptr<const void> asset = decode(ReadInside(path, kAssetFile), key, path);
    decodedCache_[path].emplace(type, asset);
    return asset;
}

std::vector<uint8_t> ContentLibrary::LoadBytes(std::string_view key) const {
    return ReadInside(MappedPath(key), kAssetFile);
}

std::vector<RawAsset> ContentLibrary::LoadFolder(std::string_view folder) const {
    // The folder is checked once; its files are then opened relative to it and never through a link, so
    // nothing it holds can lead out of the content.
    CheckRelativePath(folder);
    const std::filesystem::path directory = root_ / std::filesystem::path(folder);
    platform::FileDescriptor opened = OpenFolderInside(canonicalRoot_, folder);
    if (opened.Get() < 0) return {};
    DIR* listing = ::fdopendir(opened.Get());
    if (!listing) FailOn(directory, "cannot be listed");
    // After a successful fdopendir the listing owns the descriptor and closedir closes it, so it
    // is released here to avoid a second close. Releasing only after the null check leaves it
    // owned by the wrapper when fdopendir fails.
    const int folderFd = opened.Release();
    // Closes the listing on every way out, including an exception from reading one of the files.
    struct CloseListing {
        DIR* listing;
        ~CloseListing() { ::closedir(listing); }
    } closeListing{listing};

    std::vector<RawAsset> assets;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        // Hidden files (and "." and "..") are not assets.
        if (name.starts_with('.')) continue;
        std::filesystem::path path = directory / std::string(name);
        std::vector<uint8_t> bytes = ReadContentFile(folderFd, entry->d_name, path, kResourceFile);
        // Only the last extension is cut: "a.b.json" becomes "a.b", and a name without a dot stays
        // whole. Files differing only in extension therefore give equal names.
        const size_t dot = name.rfind('.');
        assets.push_back({std::string(name.substr(0, dot == std::string_view::npos ? name.size() : dot)),
                          std::move(bytes), path.string()});
    }
    // readdir promises no order, so sorting makes the result repeatable. All paths share one
    // folder, so this orders by full file name, extension included.
    std::sort(assets.begin(), assets.end(), [](const RawAsset& a, const RawAsset& b) { return a.path < b.path; });
    return assets;
}

// Entries belong to the path, so this also drops them for other keys mapped to the same file. A
// key that was never loaded is accepted and changes nothing.
void ContentLibrary::Unload(std::string_view key) {
    const std::string* path = references_.Find(key);
    if (!path) throw ContentError("no asset key '" + std::string(key) + "' in " + kReferenceFile);
    if (const auto cached = templateCache_.find(*path); cached != templateCache_.end()) {
        // Takes effect at once, unlike ReleaseInstance, so a reference obtained from LoadTemplate
        // must not be used afterwards. Sprites and decoded assets are shared pointers and live on
        // with their holders.
        if (scene::SceneObject* object = cached->second.Get()) templates_.DestroyImmediate(*object);
        templateCache_.erase(cached);
    }
    spriteCache_.erase(*path);
    decodedCache_.erase(*path);
}

} // namespace assets
