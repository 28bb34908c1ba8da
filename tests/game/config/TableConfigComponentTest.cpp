/*
 * Drives TableConfigComponent inside a test scene: loading the tables from a folder, switching the
 * language and looking texts up. The fixture's Folder stands in for the asset loader and notes
 * each folder it is asked for, while the scene's log collects the errors. L10NHelper is given only
 * a key, so its results depend on the component's loaded tables and current language.
 */
#include "game/config/TableConfigComponent.h"

#include "game/config/L10NHelper.h"
#include "game/config/Registration.h"

#include "tests/engine/async/TaskTesting.h"
#include "tests/game/config/ConfigTestBytes.h"
#include "tests/game/framework/FrameworkHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace config {
namespace {

framework::ClassList ConfigClasses() {
    framework::ClassList classes;
    RegisterConfigClasses(classes);
    return classes;
}

// Two rows of four strings each, with the Chinese text written twice. The second row has an empty
// English text, which lets the tests tell an empty translation from a missing row.
std::vector<std::uint8_t> L10NFile() {
    ConfigByteWriter writer;
    writer.WriteSize(2);
    for (auto [key, cn, en] : {std::tuple{"升级界面/等级", "等级", "Level"}, std::tuple{"升级界面/空", "空", ""}}) {
        writer.WriteString(key);
        writer.WriteString(cn);
        writer.WriteString(cn);
        writer.WriteString(en);
    }
    return writer.TakeBytes();
}

// Every file the registry asks for, well formed, plus one it never asks for.
std::vector<ByteAsset> ConfigsFolder() {
    std::vector<ByteAsset> assets;
    for (auto& [name, bytes] : testing::MinimalConfigFiles())
        assets.push_back({name, bytes});
    for (auto& asset : assets) {
        // Replaces the minimal text table, so lookups have rows to find.
        if (asset.name == "tbl10n") asset.bytes = L10NFile();
    }
    assets.push_back({"readme", {0xFF, 0xFF}});
    return assets;
}

// The host is declared before the component because members are initialised in order and the
// component is added to the host's scene.
class TableConfig : public ::testing::Test {
protected:
    framework::testing::FrameworkHost host{ConfigClasses()};
    TableConfigComponent& component = host.Scene().AddComponent<TableConfigComponent>();
    std::vector<std::string> foldersAsked;

    // The loader owns its assets but writes to foldersAsked through this, so it must not be called
    // after the fixture is gone.
    ByteAssetFolderLoader Folder(std::vector<ByteAsset> assets) {
        return [this, assets = std::move(assets)](std::string_view folder) {
            foldersAsked.emplace_back(folder);
            return assets;
        };
    }
};

TEST_F(TableConfig, WakingSetsTheInstanceUntilTheComponentIsGone) {
    EXPECT_EQ(TableConfigComponent::Instance(), &component);
    host.Scene().RemoveComponent<TableConfigComponent>();
    EXPECT_EQ(TableConfigComponent::Instance(), nullptr);
}

TEST_F(TableConfig, LoadsTheConfigsFolderOnce) {
    ResultOf(component.Load(Folder(ConfigsFolder())));
    ASSERT_TRUE(component.hasLoaded);
    ASSERT_NE(component.tables, nullptr);
    EXPECT_EQ(component.GetTables(), component.tables.get());
    EXPECT_EQ(component.tables->Get<TbL10N>().Get("升级界面/等级").TextEn, "Level");

    const Tables* first = component.tables.get();
    // The empty folder would fail to load if it were read. The unchanged tables pointer and the
    // single folder request show that it was not.
    auto again = component.Load(Folder({}));
    EXPECT_TRUE(again.IsCompleted()) << "a second load completes at once";
    ResultOf(std::move(again));
    EXPECT_EQ(component.tables.get(), first);
    EXPECT_EQ(foldersAsked, (std::vector<std::string>{"Configs"}));
}

// All three cases run on one component, so a failed load must also leave it able to try again.
TEST_F(TableConfig, AFailedLoadLeavesNoTables) {
    struct Case {
        const char* name;
        std::vector<ByteAsset> assets;
    };
    auto missing = ConfigsFolder();
    std::erase_if(missing, [](const ByteAsset& a) { return a.name == "tbnumberunit"; });
    auto twice = ConfigsFolder();
    // Two assets with one name are refused even though their bytes are equal.
    twice.push_back(twice.front());
    auto damaged = ConfigsFolder();
    damaged.front().bytes = {0x01};

    const Case cases[] = {{"missing file", missing}, {"same name twice", twice}, {"damaged file", damaged}};
    for (const auto& c : cases) {
        EXPECT_THROW(ResultOf(component.Load(Folder(c.assets))), ConfigError) << c.name;
        EXPECT_FALSE(component.hasLoaded) << c.name;
        EXPECT_EQ(component.tables, nullptr) << c.name;
    }
}

TEST_F(TableConfig, AFailureNamesTheFileItsAssetWasReadFrom) {
    auto assets = ConfigsFolder();
    for (auto& asset : assets) {
        if (asset.name == "tbl10n") {
            // Cutting the last byte leaves the final string incomplete, so reading the table
            // throws.
            asset.bytes.pop_back();
            // The error must begin with this source path, not with the asset's name.
            asset.source = "content/Configs/tbl10n.bytes";
        }
    }
    try {
        component.LoadText(assets);
        ADD_FAILURE();
    } catch (const ConfigFormatError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("content/Configs/tbl10n.bytes: ")) << error.what();
    }
}

TEST_F(TableConfig, SwitchLanguageKeepsThePreviousLanguageForAnInvalidValue) {
    component.SwitchLanguage(LanguageType::Cn);
    EXPECT_EQ(component.CurrentLanguageType, LanguageType::Cn);
    component.SwitchLanguage(LanguageType::En);
    EXPECT_EQ(component.CurrentLanguageType, LanguageType::En);

    // The number 3 names no language. The call logs one error and leaves En in place, and the two
    // valid switches before it log nothing.
    component.SwitchLanguage(static_cast<LanguageType>(3));
    EXPECT_EQ(component.CurrentLanguageType, LanguageType::En);
    ASSERT_EQ(host.log->errors.size(), 1u);
    EXPECT_EQ(host.log->errors[0], "SwitchLanguage: language 3 is not a language; keeping En");
}

TEST_F(TableConfig, TranslatingTheTablesKeepsTheirRowsAndTheLanguage) {
    // No tables are loaded yet, and the call must neither fail nor log an error.
    component.SwitchLanguageToCn();
    ResultOf(component.Load(Folder(ConfigsFolder())));
    component.SwitchLanguage(LanguageType::En);
    // SwitchLanguageToCn and SwitchLanguageToEn leave CurrentLanguageType alone; only
    // SwitchLanguage changes it. Each is called here while the other language is current, so a
    // change would show.
    component.SwitchLanguageToCn();
    EXPECT_EQ(component.CurrentLanguageType, LanguageType::En);
    component.SwitchLanguage(LanguageType::Cn);
    component.SwitchLanguageToEn();
    EXPECT_EQ(component.CurrentLanguageType, LanguageType::Cn);
    const DocL10N& row = component.tables->Get<TbL10N>().Get("升级界面/等级");
    EXPECT_EQ(row.TextCn, "等级");
    EXPECT_EQ(row.TextEn, "Level");
    EXPECT_TRUE(host.log->errors.empty());
}

// The second argument is the fallback, used when no row has the key or the key is empty. A row
// whose text is empty still counts as found.
TEST_F(TableConfig, TranslatorsGiveTheRowTextOrTheUntranslatedText) {
    ResultOf(component.Load(Folder(ConfigsFolder())));
    EXPECT_EQ(component.TextL10NCn("升级界面/等级", "x"), "等级");
    EXPECT_EQ(component.TextL10NEn("升级界面/等级", "x"), "Level");
    EXPECT_EQ(component.TextL10NEn("升级界面/空", "x"), "") << "a row with an empty text gives the empty text";
    EXPECT_EQ(component.TextL10NEn("no/row", "untranslated"), "untranslated");
    EXPECT_EQ(component.TextL10NCn("", "untranslated"), "untranslated");
}

TEST_F(TableConfig, TextLookupFollowsTheCurrentLanguage) {
    // Before a load, a real key throws instead of returning nullopt, so the caller can tell
    // missing tables from a missing row.
    EXPECT_THROW((void)L10NHelper::GetTextByLanguage("升级界面/等级"), std::logic_error);
    EXPECT_EQ(L10NHelper::GetTextByLanguage(""), std::nullopt) << "an empty key is no text, loaded or not";

    ResultOf(component.Load(Folder(ConfigsFolder())));
    component.SwitchLanguage(LanguageType::Cn);
    EXPECT_EQ(L10NHelper::GetTextByLanguage("升级界面/等级"), "等级");
    component.SwitchLanguage(LanguageType::En);
    EXPECT_EQ(L10NHelper::GetTextByLanguage("升级界面/等级"), "Level");
    // An optional holding an empty string: the row exists. The unknown key below gives nullopt
    // instead.
    EXPECT_EQ(L10NHelper::GetTextByLanguage("升级界面/空"), "");
    EXPECT_EQ(L10NHelper::GetTextByLanguage("no/row"), std::nullopt);
    EXPECT_EQ(L10NHelper::GetTextByLanguage(""), std::nullopt);
}

} // namespace
} // namespace config
