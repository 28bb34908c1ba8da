/*
 * Turns the bytes of a WAV or Ogg Vorbis file into an AudioClip without decoding any sound: the
 * headers give the layout and length, and the whole file is copied for later playback. DecodeClip
 * picks the format by the leading tags and hands the clip to one Reader method, which walks the
 * chunks or pages and fills it in. Whatever does not fit goes through Fail, which throws with the
 * file's name, so no half-read clip is returned.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <utility>

#include "engine/assets/ContentError.h"

namespace audio {
namespace {

// Little-endian fields of a file, bounds-checked by the callers.
uint32_t U16(std::span<const uint8_t> b, size_t at) {
    // The result is 32 bits wide so that U32 can shift its upper half by 16 unsigned: the bytes 44
    // AC give 0xAC44, which is 44100.
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8;
}

uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

uint64_t U64(std::span<const uint8_t> b, size_t at) {
    // Both halves are widened first, since shifting a 32-bit value by 32 is undefined.
    return static_cast<uint64_t>(U32(b, at)) | static_cast<uint64_t>(U32(b, at + 4)) << 32;
}

// A range too short for the tag is a mismatch, not an error, so DecodeClip can probe input of any
// length. The array has five chars because the literal ends in a null, which is not compared.
bool Tag(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
    return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

// Holds views of the caller's bytes and file name, so it must not outlive them.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, std::string_view fileName) : bytes_(bytes), fileName_(fileName) {}

    [[noreturn]] void Fail(const std::string& reason) const {
        throw assets::ContentError(std::string(fileName_) + ": " + reason);
    }

    void ReadWav(AudioClip& clip) const {
        clip.format = AudioClip::Format::Wav;
        bool haveFormat = false;
        uint32_t blockAlign = 0;
        uint32_t format = 0;
        // Chunks follow the 12-byte header, each padded to an even size.
        size_t at = 12;
        while (at + 8 <= bytes_.size()) {
            const size_t size = U32(bytes_, at + 4);
            const size_t body = at + 8;
            // The loop condition keeps body within the file, so this subtraction cannot wrap;
            // adding size to body instead could, where size_t has 32 bits.
            if (size > bytes_.size() - body) Fail("a WAV chunk runs past the end of the file");
            if (Tag(bytes_, at, "fmt ")) {
                if (size < 16) Fail("the WAV format chunk is too short");
                format = U16(bytes_, body);
                // The sub-format occupies bytes 24 and 25 of the chunk, hence the minimum of 26.
                if (format == 0xFFFE && size >= 26) format = U16(bytes_, body + 24); // extensible: the sub-format
                clip.channels = static_cast<int32_t>(U16(bytes_, body + 2));
                clip.sampleRate = static_cast<int32_t>(U32(bytes_, body + 4) & 0x7FFFFFFF);
                blockAlign = U16(bytes_, body + 12);
                clip.bitsPerSample = static_cast<int32_t>(U16(bytes_, body + 14));
                haveFormat = true;
            } else if (Tag(bytes_, at, "data")) {
                // The format must come first because the walk ends at the data chunk and reads
                // nothing after it.
                if (!haveFormat) Fail("the WAV data comes before its format");
                clip.dataOffset = body;
                clip.dataSize = size;
                break;
            }
            // A chunk of 5 bytes with its body at 20 puts the next header at 26, not 25.
            at = body + size + (size & 1);
        }
        // A data body starts at byte 20 at the earliest, so an offset of 0 means that none was
        // found.
        if (!haveFormat || clip.dataOffset == 0) Fail("a WAV file needs a format and a data chunk");
        const bool pcm = format == 1 && (clip.bitsPerSample == 8 || clip.bitsPerSample == 16 ||
                                         clip.bitsPerSample == 24 || clip.bitsPerSample == 32);
        const bool floats = format == 3 && (clip.bitsPerSample == 32 || clip.bitsPerSample == 64);
        if (!pcm && !floats) Fail("the WAV samples are neither PCM nor float");
        CheckLayout(clip);
        // CheckLayout has bounded the channels by now, so the product cannot overflow. Two
        // channels of 16 bits need blocks of 4 bytes. A match also rules out a block size of 0,
        // which the division below relies on.
        if (blockAlign != static_cast<uint32_t>(clip.channels * clip.bitsPerSample / 8))
            Fail("the WAV block size does not match its channels and sample size");
        // A partial block at the end is dropped: 4002 bytes in blocks of 4 give 1000 samples.
        clip.samples = static_cast<int64_t>(clip.dataSize / blockAlign);
    }

    void ReadOggVorbis(AudioClip& clip) const {
        clip.format = AudioClip::Format::OggVorbis;
        bool first = true;
        uint32_t serial = 0;
        uint64_t lastGranule = 0;
        size_t at = 0;
        while (at < bytes_.size()) {
            if (bytes_.size() - at < 27 || !Tag(bytes_, at, "OggS")) Fail("a broken Ogg page");
            const size_t segments = bytes_[at + 26];
            if (bytes_.size() - at - 27 < segments) Fail("a broken Ogg page");
            size_t bodySize = 0;
            // The segment table holds one length byte per segment, and their sum is the size of
            // the page body.
            for (size_t s = 0; s < segments; ++s)
                bodySize += bytes_[at + 27 + s];
            const size_t body = at + 27 + segments;
            if (bytes_.size() - body < bodySize) Fail("an Ogg page runs past the end of the file");
            const uint64_t granule = U64(bytes_, at + 6);
            const uint32_t pageSerial = U32(bytes_, at + 14);
            if (first) {
                // The first page carries the identification header of the stream.
                constexpr uint8_t kIdentification[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
                // The fields read below end at byte 15 of the body, well inside the 30 bytes asked
                // for here.
                if (bodySize < 30 || std::memcmp(bytes_.data() + body, kIdentification, 7) != 0)
                    Fail("the Ogg stream is not Vorbis");
                clip.channels = bytes_[body + 11];
                clip.sampleRate = static_cast<int32_t>(U32(bytes_, body + 12) & 0x7FFFFFFF);
                serial = pageSerial;
                // Later pages of other streams are stepped over by their serial number, but they
                // still have to be well formed. A position with all bits set means that no packet
                // ends on the page, so it says nothing about the length.
                first = false;
            } else if (pageSerial == serial && granule != UINT64_MAX) {
                // Each page's position counts the samples decoded by its end; the last one is the length.
                lastGranule = granule;
            }
            at = body + bodySize;
        }
        if (first) Fail("an empty Ogg file");
        CheckLayout(clip);
        clip.samples = static_cast<int64_t>(lastGranule & 0x7FFFFFFFFFFFFFFF);
    }

private:
    void CheckLayout(const AudioClip& clip) const {
        if (clip.channels < 1 || clip.channels > 8) Fail("a clip needs 1 to 8 channels");
        if (clip.sampleRate < 1 || clip.sampleRate > 768000) Fail("the clip's sample rate is out of range");
    }

    std::span<const uint8_t> bytes_;
    std::string_view fileName_;
};

} // namespace

AudioClip DecodeClip(std::span<const uint8_t> bytes, std::string name, std::string_view fileName) {
    AudioClip clip;
    clip.name = std::move(name);
    const Reader reader(bytes, fileName);
    if (Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE")) {
        reader.ReadWav(clip);
    } else if (Tag(bytes, 0, "OggS")) {
        reader.ReadOggVorbis(clip);
    } else {
        reader.Fail("not a WAV or Ogg Vorbis file");
    }
    // Copied only after parsing has succeeded. The copy starts at the same first byte, so
    // dataOffset is valid in it.
    clip.bytes.assign(bytes.begin(), bytes.end());
    return clip;
}

AudioClip AudioClip::Decode(std::span<const uint8_t> bytes, std::string name, std::string_view fileName) {
    return DecodeClip(bytes, std::move(name), fileName);
}

std::shared_ptr<const AudioClip> LoadClip(assets::ContentLibrary& content, std::string_view key) {
    return content.LoadAsset<AudioClip>(key, &DecodeClip);
}

} // namespace audio
