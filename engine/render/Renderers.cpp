#include "engine/render/Renderers.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/assets/ContentError.h"

namespace render {
namespace {

int32_t ReadSortingOrder(const assets::AuthoredValues& values) {
    const int64_t order = values.Int("sortingOrder", 0);
    return static_cast<int32_t>(
        std::clamp<int64_t>(order, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc{} || end != first + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace

Color ReadColor(const assets::AuthoredValues& values, std::string_view name, Color fallback) {
    if (!values.Has(name)) return fallback;
    const std::string text = values.String(name, "");
    Color color;
    if (!ParseHexColor(text, color))
        throw assets::ContentError("the value '" + std::string(name) + "' is not a colour \"#RRGGBBAA\"");
    return color;
}

SpriteRenderer::SpriteRenderer(const assets::AuthoredValues& values)
    : spriteKey_(values.String("sprite", "")), color_(ReadColor(values, "color", Color{})),
      flipX_(values.Bool("flipX", false)), flipY_(values.Bool("flipY", false)), sortingOrder_(ReadSortingOrder(values)),
      pixelsPerUnit_(values.Float("pixelsPerUnit", 100.0f)) {
    if (!(pixelsPerUnit_ > 0.0f) || pixelsPerUnit_ == std::numeric_limits<float>::infinity())
        throw assets::ContentError("the value 'pixelsPerUnit' is not a positive number");
}

void SpriteRenderer::SetSpriteKey(std::string key) {
    spriteKey_ = std::move(key);
    sprite_.reset();
}

MeshRenderer::MeshRenderer(const assets::AuthoredValues& values) : sortingOrder_(ReadSortingOrder(values)) {}

} // namespace render
