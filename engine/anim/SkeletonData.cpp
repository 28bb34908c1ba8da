/*
 * Turns a JSON skeleton asset into SkeletonData, checking the parts as it reads them, so a
 * malformed asset ends in a ContentError and not in half-filled data. Once skins and animations
 * are in, the sprite keys are worked out for every skin ahead of time, which lets a track find its
 * sprite by index without building strings each frame.
 */
#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/ContentError.h"

namespace anim {

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    const auto it =
        std::find_if(animations.begin(), animations.end(), [animation](const auto& a) { return a.name == animation; });
    return it == animations.end() ? nullptr : &*it;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return SkinIndex(skin) < skins.size();
}

// A miss makes std::find return the end, whose distance from the start is skins.size(); HasSkin
// and SkeletonTrack::SetSkin test for that.
size_t SkeletonData::SkinIndex(std::string_view skin) const {
    return static_cast<size_t>(std::find(skins.begin(), skins.end(), skin) - skins.begin());
}

namespace {

std::string InSkin(std::string key, std::string_view skin) {
    static constexpr std::string_view kToken = "{skin}";
    // The search goes on behind the inserted name, so a skin name that itself holds the token
    // cannot loop forever. With skin "01", "T_Cat{skin}_Setup" matches at 5, becomes
    // "T_Cat01_Setup" and is searched again from 7.
    for (size_t at = key.find(kToken); at != std::string::npos; at = key.find(kToken, at + skin.size()))
        key.replace(at, kToken.size(), skin);
    return key;
}

} // namespace

SkeletonData ParseSkeletonData(std::span<const uint8_t> bytes, std::string name, std::string_view fileName) {
    const auto fail = [fileName](const std::string& reason) {
        throw assets::ContentError(std::string(fileName) + ": " + reason);
    };
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // check below reports it too.
    const nlohmann::json document =
        nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) fail("a skeleton must be one JSON object");

    SkeletonData data;
    data.name = std::move(name);
    // The setup pose is optional: without it the key stays empty in every skin.
    const auto setup = document.find("setup");
    if (setup != document.end()) {
        if (!setup->is_string()) fail("\"setup\" must be a sprite key");
        data.setup = setup->get<std::string>();
    }
    const auto skins = document.find("skins");
    if (skins == document.end() || !skins->is_array() || skins->empty()) fail("a skeleton needs a list of \"skins\"");
    for (const auto& skin : *skins) {
        if (!skin.is_string()) fail("a skin name must be text");
        data.skins.push_back(skin.get<std::string>());
    }
    const auto animations = document.find("animations");
    if (animations == document.end() || !animations->is_object()) fail("a skeleton needs an object of \"animations\"");
    for (const auto& [animation, values] : animations->items()) {
        const std::string where = "animation '" + animation + "': ";
        if (!values.is_object()) fail(where + "must be an object");
        SkeletonAnimationData entry;
        entry.name = animation;
        const auto length = values.find("length");
        // SkeletonTrack::FrameIndex divides by the length, hence the lower bound. Writing the
        // comparison negated also turns away a NaN.
        if (length == values.end() || !length->is_number() || !(length->get<double>() > 0.0) ||
            !std::isfinite(length->get<double>()))
            fail(where + "needs a \"length\" in seconds above 0");
        entry.length = length->get<float>();
        const auto frames = values.find("frames");
        if (frames == values.end() || !frames->is_array() || frames->empty())
            fail(where + "needs a list of \"frames\"");
        for (const auto& frame : *frames) {
            if (!frame.is_string()) fail(where + "a frame must be a sprite key");
            entry.frames.push_back(frame.get<std::string>());
        }
        data.animations.push_back(std::move(entry));
    }
    // Has to come last, as it reads the skins and animations just filled. SkeletonTrack refuses
    // data whose skinSprites differ in number from its skins.
    data.ResolveSkinSprites();
    return data;
}

void SkeletonData::ResolveSkinSprites() {
    skinSprites.clear();
    for (const std::string& skin : skins) {
        SkinSprites& sprites = skinSprites.emplace_back();
        sprites.setup = InSkin(setup, skin);
        // One frame list is added per animation, so an animation's index in `animations` also
        // finds its frames here.
        for (const SkeletonAnimationData& animation : animations) {
            std::vector<std::string>& frames = sprites.frames.emplace_back();
            for (const std::string& frame : animation.frames)
                frames.push_back(InSkin(frame, skin));
        }
    }
}

SkeletonData SkeletonData::Decode(std::span<const uint8_t> bytes, std::string name, std::string_view fileName) {
    return ParseSkeletonData(bytes, std::move(name), fileName);
}

std::shared_ptr<const SkeletonData> LoadSkeletonData(assets::ContentLibrary& content, std::string_view key) {
    return content.LoadAsset<SkeletonData>(key, &ParseSkeletonData);
}

} // namespace anim
