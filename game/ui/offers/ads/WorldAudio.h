#pragma once

// The current world's audio player, as the rest break reaches it to play the money sound. The world views
// install the real lookup once they exist; until then there is no world view and no player, and the sound is
// skipped.

#include "game/economy/Port.h"
#include "game/scene/device/AudioViewComponent.h"

namespace ui {

class WorldAudioPort {
public:
    virtual ~WorldAudioPort() = default;
    /// The audio player of the current world's view, or null while there is none.
    [[nodiscard]] virtual presentation::AudioPlayerViewComponent* CurrentWorldAudioPlayer() = 0;
};

class NullWorldAudioPort final : public WorldAudioPort {
public:
    presentation::AudioPlayerViewComponent* CurrentWorldAudioPlayer() override { return nullptr; }
};

using WorldAudio = economy::Port<WorldAudioPort, NullWorldAudioPort>;

} // namespace ui
