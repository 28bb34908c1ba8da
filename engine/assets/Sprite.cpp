/*
 * Produces sprites in one pixel layout, four bytes per pixel with rows tightly packed, either by
 * decoding PNG bytes through libpng's simplified API or by drawing a fixed tile. Decoding reads
 * the header first, so the size limit is applied before the pixel buffer is allocated.
 */
#include "engine/assets/Sprite.h"

#include <png.h>

#include <cstdlib>

#include "engine/assets/ContentError.h"

namespace assets {

Sprite DecodePng(std::span<const uint8_t> bytes, std::string name, std::string_view fileName) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto fail = [&](const char* what) {
        // The message is copied out before the image is released.
        std::string reason = image.message[0] ? image.message : what;
        png_image_free(&image);
        throw ContentError(std::string(fileName) + ": not a readable PNG: " + reason);
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) fail("bad header");
    // Far above any sprite the game draws; refuses sizes whose pixels would not fit in memory.
    constexpr png_uint_32 kMaxSide = 8192;
    if (image.width > kMaxSide || image.height > kMaxSide) fail("larger than 8192 pixels on a side");
    // Reading the header filled in the file's own format. Overriding it here makes libpng convert,
    // and PNG_IMAGE_SIZE below depends on it: a 64 by 32 image needs 8192 bytes.
    image.format = PNG_FORMAT_RGBA;
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.width = static_cast<int>(image.width);
    sprite.height = static_cast<int>(image.height);
    sprite.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, sprite.rgba.data(), 0, nullptr)) fail("bad image data");
    return sprite;
}

Sprite PlaceholderSprite(std::string name) {
    constexpr int kSize = 64;
    constexpr int kFrame = 3;
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.width = kSize;
    sprite.height = kSize;
    sprite.placeholder = true;
    sprite.rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // With 64 and 3 the frame covers columns and rows 0 to 2 and 61 to 63.
            const bool frame = x < kFrame || y < kFrame || x >= kSize - kFrame || y >= kSize - kFrame;
            // Each diagonal is three pixels wide in a row: at y = 10, x runs 9 to 11 and 52 to 54.
            const bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (kSize - 1)) <= 1;
            uint8_t* pixel = &sprite.rgba[static_cast<size_t>((y * kSize + x) * 4)];
            const bool magenta = frame || cross;
            pixel[0] = magenta ? 255 : 96;
            pixel[1] = magenta ? 0 : 96;
            pixel[2] = magenta ? 255 : 96;
            pixel[3] = 255;
        }
    }
    return sprite;
}

} // namespace assets
