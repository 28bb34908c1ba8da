/*
 * Measures UTF-8 text by decoding it one code point at a time and summing the advances the font
 * gives. A single shared pointer holds the installed font, and fixed metrics stand in while it is
 * null. Each installation raises a counter, which a layout can compare to tell that its
 * measurements are old.
 */
#include "engine/ui/Font.h"

namespace uikit {
namespace {

const Font* installedFont = nullptr;
uint32_t fontGeneration = 0;

} // namespace

Font::LineMetrics FixedFont::Line(float size) const {
    return {0.8f * size, 0.2f * size, size};
}

bool IsWideCharacter(char32_t c) {
    // Hangul jamo, CJK and its punctuation, kana, Hangul syllables, compatibility ideographs, full-width
    // forms, and the pictographs and extensions beyond the basic plane.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

float FixedFont::Advance(char32_t codePoint, float size) const {
    // At size 20 a Latin letter advances 10 and a kana 20, so one of each measures 30.
    return IsWideCharacter(codePoint) ? size : 0.5f * size;
}

float Font::Width(std::string_view utf8, float size) const {
    float width = 0.0f;
    for (size_t i = 0; i < utf8.size();)
        width += Advance(NextCodePoint(utf8, i), size);
    return width;
}

void InstallFont(const Font* font) {
    installedFont = font;
    ++fontGeneration;
}

const Font& ActiveFont() {
    static const FixedFont fixed;
    return installedFont ? *installedFont : fixed;
}

uint32_t FontGeneration() {
    return fontGeneration;
}

char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // Needs i below s.size(), as the lead byte is read before any length is compared.
    const unsigned char lead = byte(i);
    size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07u;
    }
    // A stray continuation byte or a sequence cut off by the end moves one byte, so a loop like
    // the one in Width still ends.
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    i += length;
    return code;
}

} // namespace uikit
