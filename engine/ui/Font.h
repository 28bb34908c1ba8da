#pragma once

// The font that text is measured with. Text layout asks the installed font for the size of every piece
// of text, so what is laid out is what is drawn: the window backend installs a font over the one it
// loads; without one, text is measured with FixedFont, the headless backend's metrics, which tests rely on.

#include <cstdint>
#include <string_view>

namespace uikit {

class Font {
public:
    struct LineMetrics {
        float ascent = 0.0f;     // above the baseline
        float descent = 0.0f;    // below the baseline, positive
        float lineHeight = 0.0f; // from one baseline to the next at line spacing 1
    };

    virtual ~Font() = default;
    [[nodiscard]] virtual LineMetrics Line(float size) const = 0;
    /// How far the pen moves on past one character at `size`.
    [[nodiscard]] virtual float Advance(char32_t codePoint, float size) const = 0;
    /// The advance of a UTF-8 text set on one line at `size`: the sum of its characters' advances. There is
    /// no kerning, so that each glyph is drawn where it was measured.
    [[nodiscard]] float Width(std::string_view utf8, float size) const;
};

/// Fixed metrics: ascent 0.8 and descent 0.2 of the size, lines 1.0 of the size apart, every character
/// 0.5 of the size wide except the wide ones (IsWideCharacter), which are 1.0 of the size wide.
class FixedFont final : public Font {
public:
    [[nodiscard]] LineMetrics Line(float size) const override;
    [[nodiscard]] float Advance(char32_t codePoint, float size) const override;
};

/// The wide characters of East Asian scripts (CJK, kana, Hangul, full-width forms, pictographs): drawn
/// square, and a line may break on either side of each.
[[nodiscard]] bool IsWideCharacter(char32_t codePoint);

/// Makes `font` the font of every text (null: back to FixedFont). The font must outlive its installation.
void InstallFont(const Font* font);
[[nodiscard]] const Font& ActiveFont();
/// Changes with every installation, so that text laid out with an earlier font is laid out again.
[[nodiscard]] uint32_t FontGeneration();

/// Decodes the code point at `index` of a UTF-8 text and moves `index` past it; a malformed sequence
/// gives U+FFFD and moves one byte.
[[nodiscard]] char32_t NextCodePoint(std::string_view utf8, size_t& index);

} // namespace uikit
