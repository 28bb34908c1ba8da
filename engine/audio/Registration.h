#pragma once

// The component types of the audio layer that templates may name: "AudioSource".

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentLibrary.h"
#include "engine/audio/AudioSystem.h"

namespace audio {

/// The sources play on `system`, which must outlive them; their clips are loaded (once per key) from the
/// library `content` gives when a template is read.
void RegisterComponents(assets::ComponentRegistry& registry, AudioSystem& system,
                        std::function<assets::ContentLibrary&()> content);

} // namespace audio
