#pragma once

// An audio clip as the content ships it: a WAV (PCM or float) or Ogg Vorbis file. Reading it learns its
// sample rate, channels and length in samples, which is all the headless backend needs; the file's bytes
// are kept for a backend that plays them.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentLibrary.h"

namespace audio {

struct AudioClip {
    enum class Format : uint8_t { Wav, OggVorbis };

    std::string name; // the asset key
    Format format = Format::Wav;
    int32_t sampleRate = 0;
    int32_t channels = 0;
    /// Samples per channel.
    int64_t samples = 0;
    /// WAV only: where the sample data starts in `bytes`, its size and the bits of one sample.
    size_t dataOffset = 0;
    size_t dataSize = 0;
    int32_t bitsPerSample = 0;
    std::vector<uint8_t> bytes;

    /// The length in seconds.
    [[nodiscard]] float Length() const {
        return sampleRate > 0 ? static_cast<float>(static_cast<double>(samples) / sampleRate) : 0.0f;
    }

    /// DecodeClip, as the asset roads decode what they load.
    [[nodiscard]] static AudioClip Decode(std::span<const uint8_t> bytes, std::string name, std::string_view fileName);
};

/// Reads a clip by its first bytes ("RIFF....WAVE" or "OggS"); throws assets::ContentError naming
/// `fileName` and what is wrong.
[[nodiscard]] AudioClip DecodeClip(std::span<const uint8_t> bytes, std::string name, std::string_view fileName);

/// The clip of a key, read once and then shared; throws assets::ContentError.
[[nodiscard]] std::shared_ptr<const AudioClip> LoadClip(assets::ContentLibrary& content, std::string_view key);

} // namespace audio
