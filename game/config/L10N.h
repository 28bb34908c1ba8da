#pragma once

// The localisation table: text keys ("group/item") with a Chinese and an English text each, and the
// languages the game can show.

#include "game/config/ConfigTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace config {

enum class LanguageType : std::int32_t { Cn = 1, En = 2 };

constexpr auto ConfigEnumNames(LanguageType) {
    using E = EnumName<LanguageType>;
    return std::array{E{"Cn", LanguageType::Cn}, E{"En", LanguageType::En}};
}

struct DocL10N : ConfigRecordBase<DocL10N> {
    ConfigString Key;
    ConfigString OriginText;
    ConfigString TextCn;
    ConfigString TextEn;

    static constexpr std::string_view TypeName = "DocL10N";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Key", &DocL10N::Key);
        visit("OriginText", &DocL10N::OriginText);
        visit("TextCn", &DocL10N::TextCn);
        visit("TextEn", &DocL10N::TextEn);
    }
};

using TbL10N = KeyedTable<"TbL10N", DocL10N, &DocL10N::Key>;

} // namespace config
