#pragma once

// The bytes of a WAV file of silence: 16-bit PCM, for tests that need a clip of a known length.

#include <cstdint>
#include <string>

namespace testsupport {

inline std::string SilentWav(uint32_t sampleRate, uint32_t channels, uint32_t frames) {
    std::string wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>(value >> (8 * i)));
    };
    const uint32_t block = channels * 2;
    wav += "RIFF";
    put(36 + frames * block, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(sampleRate, 4);
    put(sampleRate * block, 4);
    put(block, 2);
    put(16, 2);
    wav += "data";
    put(frames * block, 4);
    wav.append(frames * block, '\0');
    return wav;
}

} // namespace testsupport
