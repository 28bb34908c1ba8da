#pragma once

// A sprite: decoded RGBA pixels, top row first. A named sprite whose file the content does not ship is a
// generated placeholder that carries its name as the label to draw on it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
    bool placeholder = false;
};

/// Decodes PNG bytes; throws ContentError with `fileName` and the decoder's reason (or for an image
/// over 8192 pixels on a side).
[[nodiscard]] Sprite DecodePng(std::span<const uint8_t> bytes, std::string name, std::string_view fileName);

/// A grey tile with a magenta frame and cross, labelled with `name`.
[[nodiscard]] Sprite PlaceholderSprite(std::string name);

} // namespace assets
