#pragma once

// The bytes of a WAV file of clicks: 16-bit stereo PCM, a short click on one side every `beat` frames and
// silence on the other, for tests that listen for when layers play.

#include <cstdint>
#include <string>

namespace sdl_test {

enum class Side { Left, Right };

inline std::string ClickWav(uint32_t sampleRate, uint32_t frames, uint32_t beat, Side side) {
    constexpr uint32_t kClickFrames = 32;
    constexpr int16_t kLoud = 20000;
    std::string wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>(value >> (8 * i)));
    };
    wav += "RIFF";
    put(36 + frames * 4, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(2, 2);
    put(sampleRate, 4);
    put(sampleRate * 4, 4);
    put(4, 2);
    put(16, 2);
    wav += "data";
    put(frames * 4, 4);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        const bool click = frame % beat < kClickFrames;
        const auto sample = static_cast<uint16_t>(click ? kLoud : 0);
        put(side == Side::Left ? sample : 0u, 2);
        put(side == Side::Right ? sample : 0u, 2);
    }
    return wav;
}

} // namespace sdl_test
