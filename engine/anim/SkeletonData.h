#pragma once

// The data of a skeleton, as the content ships it: a JSON asset naming its skins, the sprite of its setup
// pose and its animations, each with its length in seconds and the sprites of its frames, shown one after
// the other over that length.
//   { "setup": "T_Cat01_Setup", "skins": ["01", "02"],
//     "animations": { "Walk": { "length": 0.8, "frames": ["T_Cat01_Walk_0", "T_Cat01_Walk_1"] } } }

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentLibrary.h"

namespace anim {

struct SkeletonAnimationData {
    std::string name;
    float length = 0.0f;
    std::vector<std::string> frames;
};

struct SkeletonData {
    std::string name; // the asset key
    std::string setup;
    std::vector<std::string> skins;
    std::vector<SkeletonAnimationData> animations; // in name order

    [[nodiscard]] const SkeletonAnimationData* FindAnimation(std::string_view animation) const;
    [[nodiscard]] bool HasSkin(std::string_view skin) const;
};

/// Reads a skeleton asset; throws assets::ContentError naming `fileName` and what is wrong: not JSON, no
/// skin, an animation without a positive length or without frames.
[[nodiscard]] SkeletonData ParseSkeletonData(std::span<const uint8_t> bytes, std::string name,
                                             std::string_view fileName);

/// The skeleton data of a key, read once and then shared; throws assets::ContentError.
[[nodiscard]] std::shared_ptr<const SkeletonData> LoadSkeletonData(assets::ContentLibrary& content,
                                                                   std::string_view key);

} // namespace anim
