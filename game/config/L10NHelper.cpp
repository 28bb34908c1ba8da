/*
 * Turns a text key into a view of text the loaded localisation table holds, so the result must not
 * outlive that table.
 */
#include "game/config/L10NHelper.h"

#include "game/config/TableConfigComponent.h"

#include <stdexcept>

namespace config::L10NHelper {

std::optional<std::string_view> GetTextByLanguage(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const TableConfigComponent* component = TableConfigComponent::Instance();
    if (!component || !component->tables) throw std::logic_error("text lookup before the configuration is loaded");
    const DocL10N* row = component->tables->Get<TbL10N>().GetOrDefault(key);
    if (!row) return std::nullopt;
    // Any language but Cn reads TextEn; an empty text comes back as found, not as none.
    return component->CurrentLanguageType == LanguageType::Cn ? row->TextCn : row->TextEn;
}

} // namespace config::L10NHelper
