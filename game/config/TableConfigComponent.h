#pragma once

// The one owner of the loaded configuration, a component of the root scene. Every reader reaches the
// tables through TableConfigComponent::Instance()->tables; the text lookup reads CurrentLanguageType.

#include "engine/async/Task.h"
#include "game/config/L10N.h"
#include "game/config/Tables.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace config {

/// A raw byte asset of a resources folder: its name (the file name without extension), its bytes, and
/// where they were read from, which failures name (the name when empty).
struct ByteAsset {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string source = {};
};

/// The resources folders the game loads whole; the value's name is the folder's name.
enum class EAssetFolder : std::int32_t { Configs = 1 };

[[nodiscard]] constexpr std::string_view AssetFolderName(EAssetFolder folder) {
    return folder == EAssetFolder::Configs ? "Configs" : "";
}

/// Loads every byte asset of a resources folder, synchronously; the engine's resources store stands
/// behind it at start-up, tests hand assets over directly.
using ByteAssetFolderLoader = std::function<std::vector<ByteAsset>(std::string_view folder)>;

namespace TableConfigHelper {

/// Builds the registry from a folder's assets: two assets of one name fail with ConfigDuplicateKeyError,
/// a file the registry asks for and does not find fails the load; assets it never asks for are ignored.
[[nodiscard]] std::unique_ptr<Tables> CreateTables(std::span<const ByteAsset> assets);

} // namespace TableConfigHelper

class TableConfigComponent final : public framework::Entity {
public:
    ~TableConfigComponent() override;

    /// The component, set when it wakes; null before that and once it is gone.
    [[nodiscard]] static TableConfigComponent* Instance();

    /// Builds the tables once from the folder "Configs"; completes at once after a successful load. A
    /// failure fails the task and leaves the component unloaded.
    [[nodiscard]] async::Task<> Load(ByteAssetFolderLoader loadFolder);
    /// Builds the tables from the given assets and keeps them.
    void LoadText(std::span<const ByteAsset> assets);
    [[nodiscard]] const Tables* GetTables() const { return tables.get(); }

    /// Sets the language the text lookup reads, then translates the tables into it. A value other than Cn
    /// or En is logged and the previous language is kept, so later text lookups still work.
    void SwitchLanguage(LanguageType language);
    /// Translates the tables with TextL10NCn or TextL10NEn; the language the text lookup reads stays as is.
    void SwitchLanguageToCn();
    void SwitchLanguageToEn();

    /// Translators: the row's text of the key in one language, or the untranslated text when the key has
    /// no row.
    [[nodiscard]] std::string TextL10NCn(std::string_view key, std::string_view untranslated) const;
    [[nodiscard]] std::string TextL10NEn(std::string_view key, std::string_view untranslated) const;

    bool hasLoaded = false;
    std::unique_ptr<Tables> tables;
    LanguageType CurrentLanguageType = LanguageType::En;

private:
    friend class TableConfigComponentAwakeSystem;
    static TableConfigComponent* instance_;
};

class TableConfigComponentAwakeSystem final : public framework::AwakeSystem<TableConfigComponent> {
protected:
    void Awake(TableConfigComponent& self) override;
};

} // namespace config
