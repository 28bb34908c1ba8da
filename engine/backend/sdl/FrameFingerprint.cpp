/*
 * Turns what is to be drawn into 64-bit numbers, so that two states can be compared without
 * keeping the first. The Add helpers feed chosen fields into one running Hash in a fixed order,
 * and the public functions return its value for a world sprite, a UI item or the viewport with its
 * panel text. CombineFingerprints then folds such values into a running one. Sprites count by
 * address, so results are comparable only within one run of the program.
 */
#include "engine/backend/sdl/FrameFingerprint.h"

#include <bit>
#include <type_traits>

namespace sdl {
namespace {

// FNV-1a over 64-bit words: fields one by one, never the padding between them.
class Hash {
public:
    // Floats count by their bits after narrowing to float: 0.0 and -0.0 compare equal but hash
    // differently, while doubles that round to the same float hash alike.
    template <class T> void Add(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            Word(std::bit_cast<uint32_t>(static_cast<float>(value)));
        } else {
            Word(static_cast<uint64_t>(value));
        }
    }
    void Add(uikit::Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const uikit::Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(const uikit::Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    void Add(std::string_view text) {
        // The length goes first so that neighbouring texts cannot run together: "ab" adds 2, 'a',
        // 'b'.
        Word(text.size());
        for (const char c : text)
            Word(static_cast<unsigned char>(c));
    }
    /// A sprite by what it shows: the same object may be given other pixels.
    void Add(const assets::Sprite* sprite) {
        Word(reinterpret_cast<uintptr_t>(sprite));
        if (!sprite) return;
        // The pixels themselves are not read; only their buffer's address and the size count.
        Word(reinterpret_cast<uintptr_t>(sprite->rgba.data()));
        Add(sprite->width);
        Add(sprite->height);
    }
    Hash() = default;
    explicit Hash(uint64_t start) : value_(start) {}
    [[nodiscard]] uint64_t Value() const { return value_; }

private:
    // Xor before multiply makes the result depend on the order of the words; the product wraps
    // modulo 2^64.
    void Word(uint64_t word) { value_ = (value_ ^ word) * 0x100000001b3ull; }
    uint64_t value_ = 0xcbf29ce484222325ull;
};

// Corner z is left out, so a change in depth alone keeps the fingerprint.
void AddSprite(Hash& hash, const render::WorldSprite& sprite) {
    hash.Add(sprite.sprite);
    for (const scene::Vec3& corner : sprite.corners) {
        hash.Add(corner.x);
        hash.Add(corner.y);
    }
    hash.Add(sprite.color);
    hash.Add(sprite.sortingOrder);
}

void AddItem(Hash& hash, const uikit::DrawList& ui, const uikit::DrawItem& item) {
    hash.Add(item.kind);
    hash.Add(item.worldSpace);
    hash.Add(item.sortingOrder);
    for (const uikit::Vec2 corner : item.quad.corners)
        hash.Add(corner);
    hash.Add(item.clipped);
    // A leftover rectangle on an unclipped item changes nothing.
    if (item.clipped) hash.Add(item.clip);
    hash.Add(item.color);
    if (item.kind == uikit::DrawKind::Image) {
        hash.Add(item.spriteData);
        hash.Add(item.sprite);
        for (const uikit::Vertex& vertex : ui.Vertices(item)) {
            hash.Add(vertex.position);
            hash.Add(vertex.uv);
        }
        return;
    }
    for (const uikit::TextRun& run : ui.Runs(item)) {
        hash.Add(run.kind);
        hash.Add(run.color);
        for (const uikit::Vec2 corner : run.quad.corners)
            hash.Add(corner);
        if (run.kind == uikit::TextRun::Kind::Sprite) {
            hash.Add(run.sprite);
            // Sprite runs have no glyphs to add, and their text metrics are ignored.
            continue;
        }
        hash.Add(run.pixelSize);
        hash.Add(run.right);
        hash.Add(run.up);
        hash.Add(run.offset);
        for (const uikit::PlacedGlyph& glyph : ui.Glyphs(run)) {
            hash.Add(static_cast<uint32_t>(glyph.code));
            hash.Add(glyph.origin);
        }
    }
}

void AddSetting(Hash& hash, const Viewport& viewport, std::string_view panel) {
    hash.Add(viewport.x);
    hash.Add(viewport.y);
    hash.Add(viewport.scale);
    hash.Add(viewport.screen.width);
    hash.Add(viewport.screen.height);
    hash.Add(panel);
}

} // namespace

uint64_t ItemFingerprint(const render::WorldSprite& sprite) {
    Hash hash;
    AddSprite(hash, sprite);
    return hash.Value();
}

uint64_t ItemFingerprint(const uikit::DrawList& list, const uikit::DrawItem& item) {
    Hash hash;
    AddItem(hash, list, item);
    return hash.Value();
}

uint64_t SettingFingerprint(const Viewport& viewport, std::string_view panel) {
    Hash hash;
    AddSetting(hash, viewport, panel);
    return hash.Value();
}

// Resumes hashing from `frame`: 1 and 2 give (1 ^ 2) * 0x100000001b3 = 0x300000519. Chained calls
// must take the items in the same order to give equal results.
uint64_t CombineFingerprints(uint64_t frame, uint64_t item) {
    Hash hash(frame);
    hash.Add(item);
    return hash.Value();
}

} // namespace sdl
