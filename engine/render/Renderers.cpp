/*
 * Builds renderers from authored values, with defaults for absent ones and exceptions for unknown
 * names or an unusable scale.
 */
#include "engine/render/Renderers.h"

#include <algorithm>
#include <limits>

#include "engine/assets/ContentError.h"
#include "engine/ui/Authoring.h"

namespace render {
namespace {

int32_t ReadSortingOrder(const assets::AuthoredValues& values) {
    // Clamped because a plain cast could flip the sign: 4294967295 would become -1 and draw below
    // order 0.
    const int64_t order = values.Int("sortingOrder", 0);
    return static_cast<int32_t>(
        std::clamp<int64_t>(order, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

SpriteRenderer::SpriteRenderer(const assets::AuthoredValues& values)
    : spriteKey_(values.String("sprite", "")), color_(uikit::ReadColor(values, "color", Color{})),
      flipX_(values.Bool("flipX", false)), flipY_(values.Bool("flipY", false)), sortingOrder_(ReadSortingOrder(values)),
      pixelsPerUnit_(values.Float("pixelsPerUnit", 100.0f)) {
    uikit::RejectUnknownValues(values, {"sprite", "color", "flipX", "flipY", "sortingOrder", "pixelsPerUnit"});
    // The negated test also refuses NaN, which compares false with everything. WorldDrawList
    // divides by this value.
    if (!(pixelsPerUnit_ > 0.0f) || pixelsPerUnit_ == std::numeric_limits<float>::infinity())
        throw assets::ContentError("the value 'pixelsPerUnit' is not a positive number");
}

void SpriteRenderer::SetSpriteKey(std::string key) {
    // A sprite given directly takes precedence when drawn, so it is dropped to let the new key
    // show.
    spriteKey_ = std::move(key);
    sprite_.reset();
}

MeshRenderer::MeshRenderer(const assets::AuthoredValues& values) : sortingOrder_(ReadSortingOrder(values)) {
    uikit::RejectUnknownValues(values, {"sortingOrder"});
}

} // namespace render
