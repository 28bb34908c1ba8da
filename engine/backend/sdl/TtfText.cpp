#include "engine/backend/sdl/TtfText.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

constexpr uint64_t kKeepFrames = 300;
constexpr int kOpenSize = 32;

} // namespace

const std::filesystem::path TtfText::kFontFiles[3] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};

TtfText::TtfText(SDL_Renderer* renderer) : renderer_(renderer) {
    for (const std::filesystem::path& file : kFontFiles) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        font_.reset(TTF_OpenFont(file.c_str(), kOpenSize));
        if (font_) {
            fontFile_ = file;
            return;
        }
        platform::Log(platform::LogLevel::Warning, "the font " + file.string() + " cannot be read: " + LastError());
    }
    platform::Log(platform::LogLevel::Warning,
                  "no font with Chinese and Latin letters is installed (fonts-wqy-microhei): texts are not drawn");
}

int TtfText::SizeFont(float size) const {
    const int pixels = std::max(1, static_cast<int>(std::lround(std::clamp(size, 1.0f, 4096.0f))));
    TTF_SetFontSize(font_.get(), pixels);
    return pixels;
}

uikit::Font::LineMetrics TtfText::Line(float size) const {
    if (!font_ || !(size > 0.0f)) return {};
    const int pixels = SizeFont(size);
    const float scale = size / static_cast<float>(pixels);
    return {static_cast<float>(TTF_FontAscent(font_.get())) * scale,
            static_cast<float>(-TTF_FontDescent(font_.get())) * scale,
            static_cast<float>(TTF_FontLineSkip(font_.get())) * scale};
}

float TtfText::Width(std::string_view utf8, float size) const {
    if (!font_ || !(size > 0.0f) || utf8.empty()) return 0.0f;
    const int pixels = SizeFont(size);
    int width = 0;
    if (TTF_SizeUTF8(font_.get(), std::string(utf8).c_str(), &width, nullptr) != 0) return 0.0f;
    return static_cast<float>(width) * size / static_cast<float>(pixels);
}

TtfText::Texture TtfText::Glyphs(std::string_view utf8, int pixelSize) {
    std::string key(utf8);
    key.push_back('\0');
    key += std::to_string(pixelSize);
    return Make(std::move(key), pixelSize, 0, utf8);
}

TtfText::Texture TtfText::Wrapped(std::string_view utf8, int pixelSize, int wrapWidth) {
    std::string key(utf8);
    key.push_back('\0');
    key += std::to_string(pixelSize) + "/" + std::to_string(wrapWidth);
    return Make(std::move(key), pixelSize, std::max(1, wrapWidth), utf8);
}

TtfText::Texture TtfText::Make(std::string key, int pixelSize, int wrapWidth, std::string_view utf8) {
    if (!font_ || utf8.empty() || pixelSize <= 0) return {};
    auto [it, made] = entries_.try_emplace(std::move(key));
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (!made) return {entry.texture.get(), entry.width, entry.height};

    SizeFont(static_cast<float>(pixelSize));
    const std::string text(utf8);
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr surface;
    if (wrapWidth > 0) {
        TTF_SetFontWrappedAlign(font_.get(), TTF_WRAPPED_ALIGN_CENTER);
        surface.reset(TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), white, static_cast<Uint32>(wrapWidth)));
    } else {
        surface.reset(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), white));
    }
    if (!surface) return {};
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!entry.texture) return {};
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.width = surface->w;
    entry.height = surface->h;
    return {entry.texture.get(), entry.width, entry.height};
}

void TtfText::EndFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

} // namespace sdl
