/*
 * Turns a folder of byte assets into the table registry, keeps that registry, and looks texts up
 * in it by language. Waking publishes the component through a static pointer; `Load` then fetches
 * the assets and passes them by way of `LoadText` to `CreateTables`, which serves each file the
 * registry asks for by name. The text functions also work before loading, when they give back the
 * untranslated text.
 */
#include "game/config/TableConfigComponent.h"

#include "game/framework/LogPrinter.h"

#include <map>

namespace config {

TableConfigComponent* TableConfigComponent::instance_ = nullptr;

namespace TableConfigHelper {

std::unique_ptr<Tables> CreateTables(std::span<const ByteAsset> assets) {
    // The map borrows both the names and the assets, so the span's contents must stay in place
    // until the registry is built.
    std::map<std::string_view, const ByteAsset*, std::less<>> byName;
    for (const auto& asset : assets) {
        // `emplace` leaves an existing entry alone, so on a duplicate `present` is the first
        // asset. Two assets "TbUnit" from sources A and B give "two configuration files named
        // TbUnit: A and B".
        const auto [present, added] = byName.emplace(asset.name, &asset);
        if (!added) {
            std::string message = "two configuration files named " + asset.name;
            if (!asset.source.empty()) message += ": " + present->second->source + " and " + asset.source;
            throw ConfigDuplicateKeyError(message);
        }
    }
    // Runs only while the `Tables` constructor does, so capturing the local map by reference
    // holds. An empty result makes `LoadTable` throw `ConfigMissingFileError`.
    return std::make_unique<Tables>([&](std::string_view fileName) -> std::optional<ConfigByteReader> {
        auto it = byName.find(fileName);
        if (it == byName.end()) return std::nullopt;
        const ByteAsset& asset = *it->second;
        return ConfigByteReader(asset.bytes, asset.source.empty() ? std::string_view(asset.name) : asset.source);
    });
}

} // namespace TableConfigHelper

TableConfigComponent::~TableConfigComponent() {
    // The instance is a plain pointer, so it must not outlive the component.
    if (instance_ == this) instance_ = nullptr;
}

TableConfigComponent* TableConfigComponent::Instance() {
    return instance_;
}

// The component that wakes last wins; the destructor's check keeps an older one from clearing that
// newer pointer.
void TableConfigComponentAwakeSystem::Awake(TableConfigComponent& self) {
    TableConfigComponent::instance_ = &self;
}

async::Task<> TableConfigComponent::Load(ByteAssetFolderLoader loadFolder) {
    if (hasLoaded) co_return;
    // The folder is read synchronously; its assets are released once the tables are built.
    const auto assets = loadFolder(AssetFolderName(EAssetFolder::Configs));
    LoadText(assets);
    // Set only after the build succeeded. If loading throws, the flag stays false and a later call
    // tries again.
    hasLoaded = true;
}

void TableConfigComponent::LoadText(std::span<const ByteAsset> assets) {
    // The new registry is complete before it is assigned, so a failed build leaves the old one in
    // place. A successful one destroys the old tables and every reference into them.
    tables = TableConfigHelper::CreateTables(assets);
}

void TableConfigComponent::SwitchLanguage(LanguageType language) {
    if (language != LanguageType::Cn && language != LanguageType::En) {
        framework::LogPrinter::Error("SwitchLanguage: language " + std::to_string(static_cast<std::int32_t>(language)) +
                                     " is not a language; keeping " + std::string(*EnumValueName(CurrentLanguageType)));
        return;
    }
    CurrentLanguageType = language;
    if (language == LanguageType::En) {
        SwitchLanguageToEn();
    } else {
        SwitchLanguageToCn();
    }
}

void TableConfigComponent::SwitchLanguageToCn() {
    // Before loading there is nothing to translate; `SwitchLanguage` has still recorded the
    // language for later lookups.
    if (tables)
        tables->TranslateText([this](std::string_view key, std::string_view text) { return TextL10NCn(key, text); });
}

void TableConfigComponent::SwitchLanguageToEn() {
    if (tables)
        tables->TranslateText([this](std::string_view key, std::string_view text) { return TextL10NEn(key, text); });
}

namespace {

// The member pointer picks the language column, so both languages share one lookup. Only a missing
// row or missing tables give the untranslated text; a row whose text is empty yields an empty
// string.
std::string Translate(const Tables* tables, std::string_view key, std::string_view untranslated,
                      ConfigString DocL10N::*text) {
    const DocL10N* row = tables ? tables->Get<TbL10N>().GetOrDefault(key) : nullptr;
    return std::string(row ? (row->*text).View() : untranslated);
}

} // namespace

std::string TableConfigComponent::TextL10NCn(std::string_view key, std::string_view untranslated) const {
    return Translate(tables.get(), key, untranslated, &DocL10N::TextCn);
}

std::string TableConfigComponent::TextL10NEn(std::string_view key, std::string_view untranslated) const {
    return Translate(tables.get(), key, untranslated, &DocL10N::TextEn);
}

} // namespace config
