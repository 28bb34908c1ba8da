/*
 * Builds WAV and Ogg Vorbis files in memory and checks what DecodeClip makes of them. The Put
 * functions append tags and numbers, Wav and OggVorbis assemble whole files from those, and the
 * tests compare either the decoded clip or, for damaged and unsupported files, the text of the
 * ContentError. The sample data is all zeros, since only headers, sizes and positions are checked.
 */
#include "engine/audio/AudioClip.h"
#include "engine/assets/ContentError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using audio::AudioClip;
using Bytes = std::vector<uint8_t>;

// Copies exactly four characters and no terminator, so the tag must have at least four.
void Put(Bytes& b, const char* tag) {
    // Byte by byte: a range insert here trips a false overflow warning of GCC 12 in optimised builds.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(tag[i]));
}

// Writes the lowest byte first, as both formats need: 0xFFFE in two bytes becomes FE, FF. Higher
// bytes that do not fit are dropped, and the count must not exceed 8, the width of the value.
void Put(Bytes& b, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A WAV file of `frames` silent sample frames.
Bytes Wav(uint32_t format, uint32_t channels, uint32_t rate, uint32_t bits, uint32_t frames, bool extensible = false) {
    // Bytes per sample frame: 2 channels of 24 bits give 6. The division rounds down, so the 4-bit
    // mono case gives 0 and its data chunk is empty.
    const uint32_t block = channels * bits / 8;
    Bytes fmt;
    // The extensible form announces itself with 0xFFFE here and carries the real format further
    // down, at the start of the sub-format id.
    Put(fmt, extensible ? 0xFFFE : format, 2);
    Put(fmt, channels, 2);
    Put(fmt, rate, 4);
    Put(fmt, rate * block, 4);
    Put(fmt, block, 2);
    Put(fmt, bits, 2);
    if (extensible) {
        Put(fmt, 22, 2); // extension size
        Put(fmt, bits, 2);
        Put(fmt, 0, 4); // channel mask
        Put(fmt, format, 2);
        // Completes the 22 bytes announced as the extension: 2 + 4 + 2 + 14. The whole chunk grows
        // from 16 to 40 bytes.
        fmt.resize(fmt.size() + 14); // rest of the sub-format id
    }
    Bytes wav;
    Put(wav, "RIFF");
    // Counts everything after this field: the WAVE tag, then each chunk with its 8-byte header.
    // The padding byte after the odd chunk counts here but not in that chunk's own size of 3. For
    // ten 8-bit mono frames this is 58, in a file of 66 bytes.
    Put(wav, 4 + 8 + fmt.size() + 8 + 3 + 1 + 8 + frames * block, 4);
    Put(wav, "WAVE");
    Put(wav, "fmt ");
    Put(wav, fmt.size(), 4);
    wav.insert(wav.end(), fmt.begin(), fmt.end());
    Put(wav, "LIST"); // a chunk of odd size, padded, before the samples
    Put(wav, 3, 4);
    wav.insert(wav.end(), {'a', 'b', 'c', 0});
    Put(wav, "data");
    Put(wav, frames * block, 4);
    wav.resize(wav.size() + frames * block);
    return wav;
}

// Writes a page with a single segment. Its length is one byte, and 255 would mean that the packet
// continues, so the body must be shorter than that.
void OggPage(Bytes& b, uint64_t granule, uint32_t serial, const Bytes& body) {
    Put(b, "OggS");
    b.push_back(0); // version
    b.push_back(0); // flags
    Put(b, granule, 8);
    Put(b, serial, 4);
    Put(b, 0, 4); // sequence
    Put(b, 0, 4); // checksum
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}

// The identification page of a Vorbis stream, then audio pages ending at `samples`.
Bytes OggVorbis(uint32_t channels, uint32_t rate, uint64_t samples, const char* codec = "vorbis") {
    Bytes id{0x01};
    // Reads exactly six characters, which is why the wrong codec name in the failure test is
    // padded to six.
    id.insert(id.end(), codec, codec + 6);
    Put(id, 0, 4);
    id.push_back(static_cast<uint8_t>(channels));
    Put(id, rate, 4);
    // Fills the remaining 14 of the packet's 30 bytes with zeros.
    id.resize(30);
    Bytes ogg;
    OggPage(ogg, 0, 0x1234, id);
    OggPage(ogg, UINT64_MAX, 0x1234, Bytes(10)); // a page no packet ends on
    OggPage(ogg, samples / 2, 0x1234, Bytes(20));
    OggPage(ogg, 999999, 0x9999, Bytes(5)); // another stream interleaved
    // This page must decide the length: 132300 samples at 44100 Hz are 3 s. Neither the half-way
    // position, nor the marker of all ones, nor the larger position of the other stream may be
    // taken instead.
    OggPage(ogg, samples, 0x1234, Bytes(20));
    return ogg;
}

TEST(AudioClips, LengthAndLayoutFromTheFile) {
    struct Case {
        const char* what;
        Bytes bytes;
        AudioClip::Format format;
        int32_t rate;
        int32_t channels;
        int64_t samples;
        float seconds;
    };
    const Case cases[] = {
        {"PCM 16-bit mono", Wav(1, 1, 44100, 16, 88200), AudioClip::Format::Wav, 44100, 1, 88200, 2.0f},
        {"PCM 24-bit stereo", Wav(1, 2, 48000, 24, 12000), AudioClip::Format::Wav, 48000, 2, 12000, 0.25f},
        {"float stereo", Wav(3, 2, 22050, 32, 22050), AudioClip::Format::Wav, 22050, 2, 22050, 1.0f},
        {"extensible PCM", Wav(1, 2, 44100, 16, 441, true), AudioClip::Format::Wav, 44100, 2, 441, 0.01f},
        {"Ogg Vorbis", OggVorbis(2, 44100, 132300), AudioClip::Format::OggVorbis, 44100, 2, 132300, 3.0f},
    };
    for (const Case& c : cases) {
        const AudioClip clip = audio::DecodeClip(c.bytes, "Clip", "clip");
        EXPECT_EQ(clip.format, c.format) << c.what;
        EXPECT_EQ(clip.sampleRate, c.rate) << c.what;
        EXPECT_EQ(clip.channels, c.channels) << c.what;
        EXPECT_EQ(clip.samples, c.samples) << c.what;
        EXPECT_FLOAT_EQ(clip.Length(), c.seconds) << c.what;
        EXPECT_EQ(clip.bytes, c.bytes) << c.what;
    }
    const Bytes wav = Wav(1, 1, 8000, 8, 10);
    const AudioClip clip = audio::DecodeClip(wav, "Clip", "clip");
    EXPECT_EQ(clip.dataSize, 10u);
    // The data chunk comes last and one frame is one byte here, so the samples start at 66 - 10 =
    // 56.
    EXPECT_EQ(clip.dataOffset, wav.size() - 10) << "where a player finds the samples";
}

TEST(AudioClips, UnreadableFilesNameWhatIsWrong) {
    Bytes truncated = Wav(1, 1, 44100, 16, 100);
    // The data chunk still claims 200 bytes while only 199 are left.
    truncated.resize(truncated.size() - 1);
    Bytes noData = Wav(1, 1, 44100, 16, 0);
    // With no frames the file ends in an empty data chunk, just a tag and a size, so cutting 8
    // bytes removes exactly that chunk.
    noData.resize(noData.size() - 8);
    struct Case {
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {Bytes{'I', 'D', '3', 0}, "sfx/a.wav: not a WAV or Ogg Vorbis file"},
        {truncated, "sfx/a.wav: a WAV chunk runs past the end of the file"},
        {noData, "sfx/a.wav: a WAV file needs a format and a data chunk"},
        {Wav(2, 1, 44100, 4, 10), "sfx/a.wav: the WAV samples are neither PCM nor float"},
        {Wav(1, 0, 44100, 16, 10), "sfx/a.wav: a clip needs 1 to 8 channels"},
        {Wav(1, 1, 0, 16, 10), "sfx/a.wav: the clip's sample rate is out of range"},
        {OggVorbis(2, 44100, 10, "opus!!"), "sfx/a.wav: the Ogg stream is not Vorbis"},
        {Bytes{'O', 'g', 'g', 'S', 0}, "sfx/a.wav: a broken Ogg page"},
    };
    for (const Case& c : cases) {
        try {
            // The third argument is the path that each expected message begins with.
            static_cast<void>(audio::DecodeClip(c.bytes, "Clip", "sfx/a.wav"));
            ADD_FAILURE() << c.message;
        } catch (const assets::ContentError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
