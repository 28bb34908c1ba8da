/*
 * Adapts the content library's folder read to the loader type the table configuration takes,
 * keeping the order in which the library lists the assets.
 */
#include "game/entry/ConfigFolder.h"

#include <string_view>
#include <utility>
#include <vector>

namespace entry {

config::ByteAssetFolderLoader ResourcesFolderLoader(const assets::ContentLibrary& content) {
    return [&content](std::string_view folder) {
        std::vector<assets::RawAsset> raw = content.LoadFolder(folder);
        std::vector<config::ByteAsset> assets;
        assets.reserve(raw.size());
        // Moves name, bytes and path out of the local list, which is dropped afterwards.
        for (assets::RawAsset& asset : raw)
            assets.push_back({std::move(asset.name), std::move(asset.bytes), std::move(asset.path)});
        return assets;
    };
}

} // namespace entry
