/*
 * Compares the registered tables, place by place, with a hand-written list of names, files and key
 * fields, then walks the row schemas to count the distinct records they reach. The list is kept
 * apart from the registry, so adding, removing, renaming or moving a table fails here until the
 * list is changed as well. The walk gathers record names in one set shared by all tables, so a
 * record used by several of them counts once.
 */
#include "game/config/ConfigSchema.h"
#include "game/config/Tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace config {
namespace {

// One expected registry entry. The empty keyField also carries the expected mode, so there is no
// separate flag that could disagree with it.
struct Registered {
    std::string_view registration;
    std::string_view file;
    /// The key field of a keyed table; empty for a one-row table.
    std::string_view keyField;
};

// Every table the start-up reads, in the order it reads them.
constexpr Registered LoadOrder[] = {
    {"TbAchievement", "tbachievement", "Id"},
    {"TbAchievementConfig", "tbachievementconfig", ""},
    {"TbAvailable", "tbavailable", "Id"},
    {"TbBackpackConfig", "tbbackpackconfig", ""},
    {"TbBackpack", "tbbackpack", "Id"},
    {"TbBattlePassConfig", "tbbattlepassconfig", ""},
    {"TbBattlePassPurchase", "tbbattlepasspurchase", "Id"},
    {"TbBPPointPurchase", "tbbppointpurchase", "Id"},
    {"TbBattlePassPointAd", "tbbattlepasspointad", "Id"},
    {"TbBattlePassMusicalCoinAd", "tbbattlepassmusicalcoinad", "Id"},
    {"TbBattlePassCurrency", "tbbattlepasscurrency", "Id"},
    {"TbBattlePass", "tbbattlepass", "Id"},
    {"TbBattlePassTask", "tbbattlepasstask", "Id"},
    {"TbBattlePassTaskLevel", "tbbattlepasstasklevel", "Id"},
    {"TbCommonConfig", "tbcommonconfig", ""},
    {"TbDesignEventConfig", "tbdesigneventconfig", ""},
    {"TbFeature", "tbfeature", "Id"},
    {"TbFlyingObject", "tbflyingobject", "Id"},
    {"TbFlyingObjectConfig", "tbflyingobjectconfig", ""},
    {"TbItem", "tbitem", "Id"},
    {"TbLiveConfig", "tbliveconfig", ""},
    {"TbLiveLike", "tblivelike", "Id"},
    {"TbGiftSender", "tbgiftsender", "Id"},
    {"TbLiveGift", "tblivegift", "Id"},
    {"TbLiveGiftLevelExp", "tblivegiftlevelexp", "Id"},
    {"TbOfflineRevenueConfig", "tbofflinerevenueconfig", ""},
    {"TbPeopleConfig", "tbpeopleconfig", ""},
    {"TbPeople", "tbpeople", "Id"},
    {"TbPedestrian", "tbpedestrian", "Id"},
    {"TbDialogue", "tbdialogue", "Id"},
    {"TbEmoji", "tbemoji", "Id"},
    {"TbPiggyBankConfig", "tbpiggybankconfig", ""},
    {"TbProp", "tbprop", "Id"},
    {"RankConfig.TbRank", "rankconfig_tbrank", "Id"},
    {"RankConfig.TbRankConfig", "rankconfig_tbrankconfig", ""},
    {"TbRateConfig", "tbrateconfig", ""},
    {"TbResearch", "tbresearch", "Id"},
    {"TbResearchPage", "tbresearchpage", "Id"},
    {"TbResearchItem", "tbresearchitem", "Id"},
    {"TbResearchConfig", "tbresearchconfig", ""},
    {"TbRewardRewardPack", "tbrewardrewardpack", "Id"},
    {"TbSideBarInformation", "tbsidebarinformation", "Id"},
    {"TbSideBarInformationConfig", "tbsidebarinformationconfig", ""},
    {"TbRewardInEnvironment", "tbrewardinenvironment", "Id"},
    {"TbRewardInEnvironmentConfig", "tbrewardinenvironmentconfig", ""},
    {"TbSit", "tbsit", "Id"},
    {"TbSitConfig", "tbsitconfig", ""},
    {"TbRemoveAd", "tbremovead", "Id"},
    {"TbSpecialProductionLine", "tbspecialproductionline", "Id"},
    {"TbGiftPackage", "tbgiftpackage", "Id"},
    {"TbAdTicketPackage", "tbadticketpackage", "Id"},
    {"TbOtherPackage", "tbotherpackage", "Id"},
    {"TbGemAd", "tbgemad", "Id"},
    {"TbGemPurchase", "tbgempurchase", "Id"},
    {"TbMusicalCoinAd", "tbmusicalcoinad", "Id"},
    {"TbMusicalCoinPurchase", "tbmusicalcoinpurchase", "Id"},
    {"TbAlarmClockPurchase", "tbalarmclockpurchase", "Id"},
    {"TbMusicalCoinShop", "tbmusicalcoinshop", "Id"},
    {"TbRandomGift", "tbrandomgift", "Id"},
    {"TbTimeWrap", "tbtimewrap", "Id"},
    {"TbProfitBoost", "tbprofitboost", "Id"},
    {"TbStoreConfig", "tbstoreconfig", ""},
    {"TbTurntableConfig", "tbturntableconfig", ""},
    {"TbTurntableReward", "tbturntablereward", "Id"},
    {"TbUnitConfig", "tbunitconfig", ""},
    {"TbUnit", "tbunit", "Id"},
    {"TbUnitAI", "tbunitai", "Id"},
    {"TbStatusEffect", "tbstatuseffect", "Id"},
    {"TbSkill", "tbskill", "Id"},
    {"TbSpawn", "tbspawn", "Id"},
    {"TbSpawnGrid", "tbspawngrid", "Id"},
    {"WorldConfig.TbWorld", "worldconfig_tbworld", "Id"},
    {"WorldConfig.TbWorldProgressReward", "worldconfig_tbworldprogressreward", "Id"},
    {"WorldConfig.TbWorldConfig", "worldconfig_tbworldconfig", ""},
    {"TbAdConfig", "tbadconfig", ""},
    {"TbAdEventConfig", "tbadeventconfig", ""},
    {"TbProducer", "tbproducer", "Id"},
    {"TbProducerConfig", "tbproducerconfig", ""},
    {"TbProducerSpeed", "tbproducerspeed", "Id"},
    {"TbProducerStar", "tbproducerstar", "Star"},
    {"TbProducerReset", "tbproducerreset", "Id"},
    {"TbProducerWorkStation", "tbproducerworkstation", "Id"},
    {"TbConductor", "tbconductor", "Id"},
    {"TbProductionLine", "tbproductionline", "Id"},
    {"TbSideBarSelectiveFeature", "tbsidebarselectivefeature", "Id"},
    {"TbSideBarAd", "tbsidebarad", "Id"},
    {"TbSpecialAd", "tbspecialad", "Id"},
    {"TbL10N", "tbl10n", "Key"},
    {"TbNumberUnit", "tbnumberunit", "Id"},
};

TEST(Registry, HoldsEveryTableOnceInLoadOrder) {
    // A wrong number of tables already stops the build. The run-time assertion below repeats the
    // check for the schema list, because the loop uses one index for both sequences.
    static_assert(ConfigTableList::Count == std::size(LoadOrder));
    const auto schemas = AllTableSchemas();
    ASSERT_EQ(schemas.size(), std::size(LoadOrder));
    std::set<std::string_view> files;
    for (std::size_t i = 0; i < schemas.size(); ++i) {
        const auto& expected = LoadOrder[i];
        const auto& table = schemas[i];
        // Places are printed counting from one. A table inserted in the middle shifts those after
        // it, so the first place reported is the one to look at.
        EXPECT_EQ(table.registrationName, expected.registration) << "place " << i + 1;
        EXPECT_EQ(table.fileName, expected.file) << "place " << i + 1;
        // An entry such as TbUnitConfig has no key field and must be a one-row table; TbUnit has
        // "Id" and must not be.
        EXPECT_EQ(table.oneRow, expected.keyField.empty()) << expected.file;
        EXPECT_EQ(table.keyField, expected.keyField) << expected.file;
        // insert() returns false in second when the name is already there. Two tables with one
        // file name would both read the same file.
        EXPECT_TRUE(files.insert(table.fileName).second) << expected.file << " is registered twice";
    }
}

// Adds the record's name and those of all records reachable through its fields, depth first. The
// name is inserted before the fields are visited, so a record met again returns at once; this ends
// the recursion even if a record contains itself. The set holds views, so the schema names must
// outlive it.
void CollectRecords(const RecordSchema& record, std::set<std::string_view>& names) {
    if (!names.insert(record.name).second) return;
    for (const auto& field : record.fields) {
        // Peels containers one layer at a time. For a list of records the first step finds no
        // record on the list itself, and the second finds it on the element. For a map this
        // follows the values and does not look at the key type.
        for (const ValueSchema* type = field.type; type != nullptr; type = type->element) {
            if (type->record != nullptr) CollectRecords(*type->record, names);
        }
    }
}

TEST(Registry, RowsAndNestedRecordsAreNinetyEightRecordsAndTheSubNamespacesKeepTheirPrefix) {
    std::set<std::string_view> names;
    for (const auto& table : AllTableSchemas())
        CollectRecords(*table.row, names);
    // Nested records count along with the rows, so this number also changes when a row gains a
    // field of a record type not used before.
    EXPECT_EQ(names.size(), 98u);

    std::set<std::string_view> prefixed;
    for (const auto name : names) {
        // The dot separates a sub-namespace from the record name, so records without one are left
        // out. Comparing the whole set catches both a lost prefix and an unexpected one.
        if (name.find('.') != std::string_view::npos) prefixed.insert(name);
    }
    EXPECT_EQ(prefixed,
              (std::set<std::string_view>{"RankConfig.DocRank", "RankConfig.DocRankConfig", "WorldConfig.DocWorld",
                                          "WorldConfig.DocWorldConfig", "WorldConfig.DocWorldProgressReward"}));
    // The type id hashes the name with its sub-namespace.
    EXPECT_EQ(DocWorld::GetTypeId(), static_cast<std::int32_t>(0xC85E80B4u));
}

} // namespace
} // namespace config
