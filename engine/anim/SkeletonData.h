#pragma once

// The data of a skeleton, as the content ships it: a JSON asset naming its skins, the sprite of its setup
// pose and its animations, each with its length in seconds and the sprites of its frames, shown one after
// the other over that length. A skin shows its own sprites: "{skin}" in a sprite key stands for the skin's
// name (a key without it is the same in every skin).
//   { "setup": "T_Cat{skin}_Setup", "skins": ["01", "02"],
//     "animations": { "Walk": { "length": 0.8, "frames": ["T_Cat{skin}_Walk_0", "T_Cat{skin}_Walk_1"] } } }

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
    /// The sprite keys one skin shows: its setup pose's, and the frames of each animation (in the order of
    /// `animations`).
    struct SkinSprites {
        std::string setup;
        std::vector<std::vector<std::string>> frames;
    };

    std::string name; // the asset key
    std::string setup;
    std::vector<std::string> skins;
    std::vector<SkeletonAnimationData> animations; // in name order
    std::vector<SkinSprites> skinSprites;          // one per skin, in the order of `skins`

    [[nodiscard]] const SkeletonAnimationData* FindAnimation(std::string_view animation) const;
    [[nodiscard]] bool HasSkin(std::string_view skin) const;
    /// The index of a skin in `skins`; skins.size() for none.
    [[nodiscard]] size_t SkinIndex(std::string_view skin) const;
    /// Makes `skinSprites` from the skins, the setup pose and the animations (the reader does).
    void ResolveSkinSprites();

    /// The decoder of the game's asset road: ParseSkeletonData.
    [[nodiscard]] static SkeletonData Decode(std::span<const uint8_t> bytes, std::string name,
                                             std::string_view fileName);
};

/// Reads a skeleton asset; throws assets::ContentError naming `fileName` and what is wrong: not JSON, no
/// skin, an animation without a positive length or without frames.
[[nodiscard]] SkeletonData ParseSkeletonData(std::span<const uint8_t> bytes, std::string name,
                                             std::string_view fileName);

/// The skeleton data of a key, read once and then shared; throws assets::ContentError.
[[nodiscard]] std::shared_ptr<const SkeletonData> LoadSkeletonData(assets::ContentLibrary& content,
                                                                   std::string_view key);

} // namespace anim
