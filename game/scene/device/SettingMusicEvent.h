#pragma once

namespace presentation {

/// The settings window switched the music; `data` is true when it was switched off. Every world's music
/// layers, hidden ones too, follow it.
struct SettingMusicEvent {
    bool data = false;
};

} // namespace presentation
