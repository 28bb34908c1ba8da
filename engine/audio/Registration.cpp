/*
 * Registers the factory that builds an AudioSource from authored values.
 */
#include "engine/audio/Registration.h"

#include <memory>
#include <utility>

#include "engine/audio/AudioSource.h"

namespace audio {

void RegisterComponents(assets::ComponentRegistry& registry, AudioSystem& system,
                        std::function<assets::ContentLibrary&()> content) {
    registry.Add("AudioSource", [&system, content = std::move(content)](const assets::AuthoredValues& values) {
        std::shared_ptr<const AudioClip> clip;
        // The library is asked for only here, when a clip is named, so registration itself does
        // not need it.
        if (values.Has("clip")) clip = LoadClip(content(), values.String("clip", ""));
        return std::make_unique<AudioSource>(system, std::move(clip), values);
    });
}

} // namespace audio
