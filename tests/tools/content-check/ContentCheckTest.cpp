/*
 * Tests the content check at two levels. The table cases parse the JSON sources, break a copy,
 * pack it with the table codecs, build the tables and look for the expected problem among those
 * found. The folder cases copy the built content to a temporary folder, put freshly packed tables
 * into its Configs folder, damage something there and check the folder, either directly or through
 * the command's entry with its exit code. Both levels rest on the shipped content giving no
 * problem, since that ties a reported problem to the break a case made. Data flows one way, from a
 * shared read-only set through a copy to Pack, so one case's break does not reach another.
 */
#include "tools/content-check/ContentCheck.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

#include "game/config/TableConfigComponent.h"
#include "game/config/json/ConfigJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace contentcheck {
namespace {

namespace fs = std::filesystem;
using config::json::Json;
using Sources = std::map<std::string, Json, std::less<>>;

/// The shipped sources, read once; each case breaks a copy.
const Sources& ShippedSources() {
    // A function-local static is filled on the first call, whoever makes it. The table of broken
    // sets below needs this, because some of its expected texts read the sources while that table
    // is itself being initialised.
    static const Sources sources = [] {
        Sources read;
        // The codec list decides which files are read, so a table that gains a codec is picked up
        // here without a change, and its JSON source must then exist under the same name.
        for (const auto& codec : config::json::AllTableCodecs()) {
            std::ifstream in(MS_TEST_PATH(MS_CONTENT_SOURCE_DIR) / (std::string(codec.fileName) + ".json"));
            // The key is the bare file name without ".json". Pack uses it twice, to find the codec
            // again and to name the packed asset, so the three names must stay equal.
            read.emplace(std::string(codec.fileName), Json::parse(in));
        }
        return read;
    }();
    // Handed out as a const reference, so a case has to copy the map before it can break anything.
    return sources;
}

// Turns the sources into the packed form the game loads, one asset per map entry, in the order of
// the names because the map is sorted.
std::vector<config::ByteAsset> Pack(const Sources& sources) {
    std::vector<config::ByteAsset> assets;
    for (const auto& [name, source] : sources) {
        // The codec lookup is used without a test for a missing one, so a key of the map must be a
        // codec's file name. Writing s["name"] in a case adds an entry when the name is not there
        // yet, so table names have to be spelled exactly. Packing can itself refuse a set with a
        // ConfigError, as the number-unit case further down shows.
        assets.push_back({name, config::json::FindTableCodec(name)->pack(source)});
    }
    return assets;
}

// Takes the whole road from JSON to problems: pack, build the tables, check them. A break used
// with this function must therefore survive packing and loading, or the case ends in an exception
// before any rule has looked at the set.
std::vector<std::string> Check(const Sources& sources) {
    return CheckTables(*config::TableConfigHelper::CreateTables(Pack(sources)));
}

// The baseline for the broken sets. They look for their own problem among possibly several, so
// only this case shows that the untouched sources give none at all.
TEST(ContentCheckTest, ShippedContentIsCoherent) {
    EXPECT_THAT(Check(ShippedSources()), ::testing::IsEmpty());
}

/// One broken set: the shipped sources with one thing broken, and the problem it must give.
struct BrokenSet {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores, as GoogleTest demands of parameter names.
    std::string name;
    // Edits the copy in place. It gets the whole map, since some breaks span several tables: the
    // starting money and the first world's price, for example, lie in different ones.
    std::function<void(Sources&)> breakIt;
    // The complete text of the problem, compared for equality and not as a part. A change to a
    // message's wording has to be repeated here.
    std::string problem;
};

// GoogleTest prints a parameter through this operator. Without it a failure would show the struct
// as raw bytes instead of the name of the set.
std::ostream& operator<<(std::ostream& out, const BrokenSet& set) {
    return out << set.name;
}

// Needs no state of its own: the parameter carries both the break and the expectation.
class BrokenSetTest : public ::testing::TestWithParam<BrokenSet> {};

// Contains, not an exact list, because one break may upset several rules. TaskLevelTwice and
// TaskLevelUncovered make the same edit, setting the second task level's Level to 1, and each
// looks for a different problem: level 1 is there twice, and level 2 has no row.
TEST_P(BrokenSetTest, IsRejectedWithItsProblem) {
    // A full copy for each parameter, so the next one starts from the shipped values again.
    Sources sources = ShippedSources();
    GetParam().breakIt(sources);
    EXPECT_THAT(Check(sources), ::testing::Contains(GetParam().problem));
}

// Indexes count from 0 while messages name rows by Id, so tbbackpack [1] is row 202. Gift cases
// give a producer's number within a world, ten ids to a world: number 12 of world 3 is (3 - 1) *
// 10 + 12 = row 32. The limits on seconds come from 32-bit milliseconds: 2147483 s makes
// 2147483000, still within 2147483647, while 2147484 s makes 2147484000 and does not fit. Where an
// id or a row count is not fixed by the case, the expected text takes it from the shipped sources.
const BrokenSet BrokenSets[] = {
    // Chains.
    {"ChainLoop", [](Sources& s) { s["tbproducer"][1]["NextId"] = 1; },
     "tbproducer row 2 field NextId: the chain comes back to row 1"},
    {"WorldChainLoop", [](Sources& s) { s["worldconfig_tbworld"][2]["NextId"] = 1; },
     "worldconfig_tbworld row 3 field NextId: the chain comes back to row 1"},
    {"BattlePassChainHead", [](Sources& s) { s["tbbattlepass"][0]["Id"] = 1000; },
     "tbbattlepass field Id: no row 1, which the game reads"},
    // Worlds.
    {"FirstWorldMissing", [](Sources& s) { s["tbcommonconfig"]["FirstWorldId"] = 9; },
     "tbcommonconfig field FirstWorldId: no row 9 in worldconfig_tbworld"},
    {"FirstWorldTooDear",
     [](Sources& s) {
         // The price is a number and a power of ten: 5 with unit 2 is 5 * 10^2 = 500. Against a
         // starting money of 100 the first world could not be bought. Setting all three values
         // here keeps the case independent of the shipped prices.
         s["tbcommonconfig"]["OriginMoney"] = 100;
         s["worldconfig_tbworld"][0]["UnlockCost"] = 5;
         s["worldconfig_tbworld"][0]["UnlockCostUnit"] = 2;
     },
     "worldconfig_tbworld row 1 field UnlockCost: the first world costs 500, more than the starting money "
     "OriginMoney 100"},
    {"StartingMoneyNegative", [](Sources& s) { s["tbcommonconfig"]["OriginMoney"] = -5; },
     "tbcommonconfig field OriginMoney: -5; the starting money must not be below 0"},
    {"ConductorMissing", [](Sources& s) { s["worldconfig_tbworld"][1]["ConductorId"] = 7; },
     "worldconfig_tbworld row 2 field ConductorId: no row 7 in tbconductor"},
    {"ChainHeadMissing", [](Sources& s) { s["worldconfig_tbworld"][0]["SitId"] = 99; },
     "worldconfig_tbworld row 1 field SitId: no row 99 in tbsit"},
    {"AchievementsPastTheWindow",
     [](Sources& s) {
         // Makes the chain one longer by hanging a copy of the fourth achievement behind it: the
         // fourth now points to 109, and 109 points back to 104 and ends with NextId 0. The chain
         // then has 5 entries against the 4 the window lists. The row is copied and not referred
         // to, because adding a row may move the ones already in the array.
         Json fifth = s["tbachievement"][3];
         s["tbachievement"][3]["NextId"] = 109;
         fifth["Id"] = 109;
         fifth["PreId"] = 104;
         fifth["NextId"] = 0;
         s["tbachievement"].push_back(fifth);
     },
     "worldconfig_tbworld row 1 field AchievementId: chains 5 achievements; the window lists 4, so the rest "
     "could never be claimed"},
    {"ProducerOfAnotherWorld", [](Sources& s) { s["tbproducer"][10]["WorldId"] = 1; },
     "tbproducer row 11 field WorldId: names world 1, but line 5 of world 2 holds it"},
    {"ProducerReachedByNoLine", [](Sources& s) { s["tbproducer"][0]["NextId"] = 0; },
     "tbproducer row 2 field WorldId: no line of world 1 reaches this producer"},
    {"ProducerOutsideItsBlock", [](Sources& s) { s["tbproductionline"][0]["FirstChildId"] = 11; },
     "tbproducer row 11 field Id: outside the ids 1..10 of world 1"},
    {"ProducerNamesAnotherLine", [](Sources& s) { s["tbproducer"][2]["ProductionLineId"] = 1; },
     "tbproducer row 3 field ProductionLineId: names line 1, but line 2 holds it"},
    {"FirstLineNamesALineBefore", [](Sources& s) { s["tbproductionline"][0]["PreId"] = 4; },
     "tbproductionline row 1 field PreId: names line 4, but the first line of world 1 names none (0 or less)"},
    {"LineNamesTheWrongLineBefore", [](Sources& s) { s["tbproductionline"][2]["PreId"] = 1; },
     "tbproductionline row 3 field PreId: names line 1, but line 2 comes before it"},
    {"ProducerIdsShrinkAlongTheLines",
     [](Sources& s) {
         // Turns the start of the first line round: it now begins at producer 2, which leads to 1,
         // which ends the chain. The ids read 2, 1 along the line and so shrink. Ending at
         // producer 1 matters, as its shipped NextId leads to 2 and would close a loop, which is a
         // different problem.
         s["tbproductionline"][0]["FirstChildId"] = 2;
         s["tbproducer"][1]["NextId"] = 1;
         s["tbproducer"][0]["NextId"] = 0;
     },
     "tbproducer row 1 field Id: comes after producer 2 along the lines of world 1; ids must grow as the lines go on"},
    // Producers.
    {"NoItems", [](Sources& s) { s["tbproducer"][2]["ItemIdList"] = Json::array(); },
     "tbproducer row 3 field ItemIdList: empty; the producer has nothing to make"},
    {"RareItemMissing", [](Sources& s) { s["tbproducer"][2]["RareItemIdList"][0] = 999; },
     "tbproducer row 3 field RareItemIdList[0]: no row 999 in tbitem"},
    {"ResetStarsShort",
     [](Sources& s) {
         // MaxReset 3 calls for one star price per reset, so three entries; the list of two is
         // short by one. MaxReset is set as well, so the case holds whatever the shipped value is.
         s["tbproducer"][0]["MaxReset"] = 3;
         s["tbproducer"][0]["ResetStarList"] = Json::array({10, 20});
     },
     "tbproducer row 1 field ResetStarList: has 2 entries, needs at least 3 (one per reset, MaxReset 3)"},
    {"ProducerSkinsShort",
     [](Sources& s) {
         // Skins are counted per stage and not per reset: stages 0, 1, 2 and 3 need four entries
         // for MaxReset 3, one more than the star list needs. Three entries hit exactly that
         // difference.
         s["tbproducer"][0]["MaxReset"] = 3;
         s["tbproducer"][0]["SkinList"] = Json::array({"01", "02", "03"});
     },
     "tbproducer row 1 field SkinList: has 3 entries, needs at least 4 (one per reset stage 0..MaxReset 3)"},
    {"EndlessResets", [](Sources& s) { s["tbproducer"][0]["MaxReset"] = 0; },
     "tbproducer row 1 field MaxReset: must be at least 1; 0 allows endless resets that no list covers"},
    {"CatSkinsShort",
     [](Sources& s) {
         s["tbproducer"][0]["MaxReset"] = 3;
         // The cat is taken from the producer, and the expected text below reads the same field of
         // the shipped sources, so both name the same row even if the first producer gets another
         // cat.
         const int cat = s["tbproducer"][0]["PeopleIdList"][0];
         // Looked up by Id, because a row's position in tbpeople need not follow its id. The one
         // skin left is short of the four that stages 0 to 3 need.
         for (auto& people : s["tbpeople"]) {
             if (people["Id"] == cat) people["SkinList"] = Json::array({"01"});
         }
     },
     "tbpeople row " + ShippedSources().at("tbproducer")[0]["PeopleIdList"][0].dump() +
         " field SkinList: has 1 entries, needs at least 4 (a cat of tbproducer row 1 wears one per reset stage)"},
    {"MusicClipsShort",
     [](Sources& s) {
         // Three places for cats, here filled with the same cat, ask for a clip for 1, 2 and 3
         // cats. Two clips leave the third count without one. An empty list would be accepted, as
         // the message says.
         s["tbproducer"][0]["PeopleIdList"] = Json::array({1, 1, 1});
         s["tbproducer"][0]["MusicClipList"] = Json::array({"Clip_1", "Clip_2"});
     },
     "tbproducer row 1 field MusicClipList: has 2 entries, needs at least 3 (one clip per cat count, or none)"},
    {"ProducerAvailableMissing", [](Sources& s) { s["tbproducer"][0]["AvailableId"] = 999; },
     "tbproducer row 1 field AvailableId: no row 999 in tbavailable"},
    {"LineAvailableMissing", [](Sources& s) { s["tbproductionline"][0]["AvailableId"] = 999; },
     "tbproductionline row 1 field AvailableId: no row 999 in tbavailable"},
    {"SpeedLevelMissing",
     [](Sources& s) { s["tbproducer"][0]["MaxLevel"] = static_cast<int>(s["tbproducerspeed"].size()) + 1; },
     "tbproducerspeed field Id: no row for level " + std::to_string(ShippedSources().at("tbproducerspeed").size() + 1) +
         " (producers reach level " + std::to_string(ShippedSources().at("tbproducerspeed").size() + 1) + ")"},
    {"SpeedZero", [](Sources& s) { s["tbproducerspeed"][0]["Speed"] = 0; },
     "tbproducerspeed row 1 field Speed: must be above 0"},
    {"StarMissing",
     [](Sources& s) {
         // The intervals add up along the stars: 5 levels for star 0 and 10 for star 1 bring the
         // producer to star 2 at level 15. That is the level in the message, and the row for star
         // 2 is the one erased.
         s["tbproducerstar"][0]["StarInterval"] = 5;
         s["tbproducerstar"][1]["StarInterval"] = 10;
         s["tbproducerstar"].erase(2);
     },
     "tbproducerstar field Star: no row for star 2, which tbproducer row 1 reaches by level 15"},
    {"StarNeverComes", [](Sources& s) { s["tbproducerstar"][0]["StarInterval"] = 0; },
     "tbproducerstar row 0 field StarInterval: must be at least 1"},
    {"ResetRowsOutOfOrder", [](Sources& s) { s["tbproducerreset"][1]["Id"] = 7; },
     "tbproducerreset row 7 field Id: row 2 of the file must have id 2 (ids 1, 2, ... in file order)"},
    // Conductor, seats, special line.
    {"ConductorSkinsShort", [](Sources& s) { s["tbconductor"][0]["SkinList"].erase(2); },
     "tbconductor row 1 field SkinList: has 2 entries, needs at least 3 (normal, senior-conductor ad, special line)"},
    {"SeatWithoutAudience", [](Sources& s) { s["tbsit"][0]["PeopleIdList"] = Json::array(); },
     "tbsit row 1 field PeopleIdList: empty; the seat has no audience figure"},
    {"SpecialLineOfAnotherWorld", [](Sources& s) { s["tbspecialproductionline"][0]["WorldId"] = 2; },
     "tbspecialproductionline row 1 field WorldId: must equal the row's Id 1"},
    // Live stream.
    {"NormalGiftFeatureShort", [](Sources& s) { s["tblivegift"][1]["FeatureList"] = Json::array({2}); },
     "tblivegift row 2 field FeatureList: a Normal gift needs 2 entries (producer number, level), has 1"},
    {"GiftProducerMissing", [](Sources& s) { s["tblivegift"][1]["FeatureList"][0] = 12; },
     "tblivegift row 2 field FeatureList[0]: producer 12 of world 3 is no row 32 in tbproducer"},
    {"GiftBeyondItsProducersLevels", [](Sources& s) { s["tblivegift"][1]["FeatureList"][1] = 50; },
     "tblivegift row 2 field FeatureList[1]: level 50 of producer 2 of world 1, whose MaxLevel is 40; the gift never "
     "unlocks"},
    {"LikeLevelWithoutTarget", [](Sources& s) { s["tblivelike"][0]["NeedLikeUnlock"] = 0; },
     "tblivelike row 101 field NeedLikeUnlock: must be above 0"},
    {"GiftProducerOfAnotherWorld", [](Sources& s) { s["tblivegift"][1]["FeatureList"][0] = 11; },
     "tblivegift row 2 field FeatureList[0]: producer 11 of world 1 is tbproducer row 11, which belongs to world 2"},
    {"NoGiftCanBeDrawn",
     [](Sources& s) {
         // Every gift has to lose its chance, since a single positive one in the chain is enough
         // for a draw.
         for (auto& gift : s["tblivegift"]) {
             gift["GiftPossibility"] = 0;
         }
     },
     "worldconfig_tbworld row 1 field LiveGiftId: no gift of the chain has a positive GiftPossibility"},
    {"GiftLevelExpMissing",
     [](Sources& s) { s["tblivegift"][0]["MaxLevel"] = static_cast<int>(s["tblivegiftlevelexp"].size()) + 1; },
     "tblivegiftlevelexp field Id: no row for level " +
         std::to_string(ShippedSources().at("tblivegiftlevelexp").size() + 1) + " (gifts reach level " +
         std::to_string(ShippedSources().at("tblivegiftlevelexp").size() + 1) + ")"},
    {"NoGiftSenders", [](Sources& s) { s["tbgiftsender"] = Json::array(); },
     "tbgiftsender: no rows; the game picks one at random"},
    // Research, backpack.
    {"ResearchItemMissing", [](Sources& s) { s["tbresearchpage"][0]["ItemEndId"] = 113; },
     "tbresearchpage row 1 field ItemStartId..ItemEndId: no row 113 in tbresearchitem"},
    {"ResearchRangeTooLarge", [](Sources& s) { s["tbresearchpage"][0]["ItemEndId"] = 2147483647; },
     "tbresearchpage row 1 field ItemStartId..ItemEndId: the range 101..2147483647 holds 2147483547 ids, more "
     "than the " +
         std::to_string(ShippedSources().at("tbresearchitem").size()) + " rows of tbresearchitem"},
    {"ResearchPageTwoFirst", [](Sources& s) { s["tbresearchpage"][0]["Type"] = "Two"; },
     "tbresearchpage row 1 field Type: the first page of a research tree must be One"},
    {"ConductorNeverUnlocks", [](Sources& s) { s["tbresearchitem"][3]["Type"] = "AddTicketValue"; },
     "tbresearchpage row 1 field ItemStartId..ItemEndId: no SpecialConductor item on the first page of world 1"},
    {"ResearchPricedInGems", [](Sources& s) { s["tbresearchitem"][0]["CostType"] = "Gem"; },
     "tbresearchitem row 101 field CostType: the money price is charged as money; must be Money"},
    {"AudienceListensNoTime",
     [](Sources& s) {
         // Item 110 alone then brings the sum of the page's audience speed to 1, and the listening
         // time is multiplied by 1 - 1 = 0. The limit is strict, so exactly 1 is already refused.
         // The item is found by Id and not by position.
         for (auto& item : s["tbresearchitem"]) {
             if (item["Id"] == 110) item["AddValue"] = 1.0;
         }
     },
     "tbresearchpage row 1 field ItemStartId..ItemEndId: its AddAudiencesSpeed items add up to 1; the listening "
     "time is multiplied by 1 minus that, so it must stay below 1"},
    {"AlarmClockNotInMoney", [](Sources& s) { s["tbbackpack"][1]["ValueType"] = "Gem"; },
     "tbbackpack row 202 field ValueType: an alarm clock must be valued in Money"},
    {"TwoAdTickets", [](Sources& s) { s["tbbackpack"][1]["Type"] = "AdTicket"; },
     "tbbackpack field Type: needs exactly one AdTicket row, has 2"},
    {"AdTicketNotInGems", [](Sources& s) { s["tbbackpack"][0]["ValueType"] = "Money"; },
     "tbbackpack row 201 field ValueType: the ad ticket must be valued in Gem"},
    {"PocketWithoutItem", [](Sources& s) { s["tbbackpack"][2]["Id"] = 999; },
     "tbbackpack row 999 field Id: no row 999 in tbitem"},
    // Offers, store, battle pass.
    {"SideBarAdIdIsNotItsType", [](Sources& s) { s["tbsidebarad"][0]["Type"] = "DoubleSpeed"; },
     "tbsidebarad row 1 field Type: DoubleSpeed is 2; the row's Id must equal it"},
    {"SpecialAdTypeUnknown", [](Sources& s) { s["tbspecialad"][0]["Type"] = 7; },
     "tbspecialad row " + std::to_string(ShippedSources().at("tbspecialad")[0]["Id"].get<int>()) +
         " field Type: 7 is no type of the game"},
    {"FlyingObjectIdIsNotItsType", [](Sources& s) { s["tbflyingobject"][0]["Type"] = "SpeedUp"; },
     "tbflyingobject row 1 field Type: SpeedUp is 2; the row's Id must equal it"},
    {"FlyingObjectTypeMissing", [](Sources& s) { s["tbflyingobject"].erase(3); },
     "tbflyingobject field Type: AutomaticCollection has 0 rows; the game needs exactly one"},
    {"SceneRewardOfMusicalCoins", [](Sources& s) { s["tbrewardinenvironment"][0]["Type"] = "MusicalCoin"; },
     "tbrewardinenvironment row " + std::to_string(ShippedSources().at("tbrewardinenvironment")[0]["Id"].get<int>()) +
         " field Type: 3; a scene reward pays money (1) or gems (2)"},
    {"FirstFreeTimeOfAMinute", [](Sources& s) { s["tbcommonconfig"]["FeatureFirstFreeTime"] = 60; },
     "tbcommonconfig field FeatureFirstFreeTime: 60 s; the gift pop-up shows it in seconds, below 60 only"},
    {"ExtensionUnderAMinute", [](Sources& s) { s["tbflyingobject"][1]["ExtendDuration"] = 30; },
     "tbflyingobject row 2 field ExtendDuration: 30 s; the pop-ups' clocks read minutes"},
    {"GemAdRowOneMissing", [](Sources& s) { s["tbgemad"][0]["Id"] = 5; },
     "tbgemad field Id: no row 1, which the game reads"},
    {"StoreKeyMissing", [](Sources& s) { s["tbstoreconfig"]["RandomGiftId"] = 9; },
     "tbstoreconfig field RandomGiftId: no row 9 in tbrandomgift"},
    {"GemPackWithoutReward", [](Sources& s) { s["tbgempurchase"][0]["RewardSet"]["RewardList"] = Json::array(); },
     "tbgempurchase row 1 field RewardSet.RewardList: empty; the game reads its first reward"},
    {"RewardAdRemovalWithoutGems", [](Sources& s) { s["tbremovead"][2]["RewardSet"]["RewardList"] = Json::array(); },
     "tbremovead row 3 field RewardSet.RewardList: empty; the game reads its first reward"},
    {"FirstChargePackWithoutReward",
     [](Sources& s) { s["tbotherpackage"][1]["RewardSet"]["RewardList"] = Json::array(); },
     "tbotherpackage row 2 field RewardSet.RewardList: empty; the game reads its first reward"},
    {"AlarmClockItemWithoutReward",
     [](Sources& s) { s["tbalarmclockpurchase"][2]["RewardSet"]["RewardList"] = Json::array(); },
     "tbalarmclockpurchase row 3 field RewardSet.RewardList: empty; the game reads its first reward"},
    {"CoinShopItemWithoutReward",
     [](Sources& s) { s["tbmusicalcoinshop"][0]["RewardSet"]["RewardList"] = Json::array(); },
     "tbmusicalcoinshop row 1 field RewardSet.RewardList: empty; the game reads its first reward"},
    {"SpecialLineWithoutReward",
     [](Sources& s) { s["tbspecialproductionline"][1]["RewardSet"]["RewardList"] = Json::array(); },
     "tbspecialproductionline row 2 field RewardSet.RewardList: empty; the game reads its first reward"},
    {"TierWithOneReward", [](Sources& s) { s["tbbattlepass"][0]["RewardSet"]["RewardList"].erase(1); },
     "tbbattlepass row 1 field RewardSet.RewardList: has 1 entries, needs at least 2 (the normal and the high "
     "reward)"},
    {"TaskLevelTwice", [](Sources& s) { s["tbbattlepasstasklevel"][1]["Level"] = 1; },
     "tbbattlepasstasklevel row 12 field Level: level 1 of tbbattlepasstask row 1 twice"},
    {"TaskLevelUncovered", [](Sources& s) { s["tbbattlepasstasklevel"][1]["Level"] = 1; },
     "tbbattlepasstask row 1 field LevelStartId..LevelEndId: no row for level 2"},
    {"TaskLevelsShort", [](Sources& s) { s["tbbattlepasstask"][0]["MaxLevel"] = 6; },
     "tbbattlepasstask row 1 field MaxLevel: 6 levels, but LevelStartId..LevelEndId holds 5 rows"},
    {"TaskLevelWithoutExp", [](Sources& s) { s["tbbattlepasstasklevel"][0]["Exp"] = 0; },
     "tbbattlepasstasklevel row 11 field Exp: must be above 0"},
    {"TooManyGemPacks",
     [](Sources& s) {
         // The shipped table fills all six places of the store, so one more pack is enough. The
         // copy gets an Id of its own, 7, to keep the ids distinct and leave the row count as the
         // thing that is wrong.
         Json extra = s["tbgempurchase"][5];
         extra["Id"] = 7;
         s["tbgempurchase"].push_back(extra);
     },
     "tbgempurchase: 7 rows, but the store shows at most 6"},
    {"WheelWithSevenSectors",
     [](Sources& s) {
         // A reference, so the added sector lands in the sources themselves. Repeating the first
         // sector gives a seventh one that is valid in itself, which leaves the count as the only
         // break.
         auto& rewards = s["tbturntablereward"][0]["Rewards"];
         rewards.push_back(rewards[0]);
     },
     "tbturntablereward row 1 field Rewards: the wheel has 1 to 6 sectors; the row has 7 rewards"},
    {"WheelWithoutSectors", [](Sources& s) { s["tbturntablereward"][0]["Rewards"] = Json::array(); },
     "tbturntablereward row 1 field Rewards: the wheel has 1 to 6 sectors; the row has 0 rewards"},
    {"FewerDailySpinsThanFreeOnes",
     [](Sources& s) {
         // Both values are set, so the comparison 1 < 2 does not hang on the shipped numbers.
         s["tbturntableconfig"]["DailyMaxTimes"] = 1;
         s["tbturntableconfig"]["DailyFreeTimes"] = 2;
     },
     "tbturntableconfig field DailyMaxTimes: 1, below DailyFreeTimes 2"},
    {"SectorWithoutWeight", [](Sources& s) { s["tbturntablereward"][0]["Rewards"][3]["Weight"] = 0; },
     "tbturntablereward row 1 field Rewards[3].Weight: must be above 0"},
    {"SectorOfProps", [](Sources& s) { s["tbturntablereward"][0]["Rewards"][3]["Reward"]["Type"] = "Prop"; },
     "tbturntablereward row 1 field Rewards[3].Reward.Type: the wheel grants only Money or Diamond"},
    {"NoTierExperience",
     [](Sources& s) {
         // One tier with experience would satisfy the rule, so the loop clears them all.
         for (auto& tier : s["tbbattlepass"]) {
             tier["Exp"] = 0;
         }
     },
     "tbbattlepass field Exp: no tier has experience above 0"},
    {"CurrencyPackOfProps",
     [](Sources& s) { s["tbbattlepasscurrency"][0]["RewardSet"]["RewardList"][0]["Type"] = "Prop"; },
     "tbbattlepasscurrency row 1 field RewardSet.RewardList[0].Type: a currency pack grants only Money, Gem or "
     "MusicalCoin"},
    {"AlarmClockWithoutPocket",
     [](Sources& s) { s["tbalarmclockpurchase"][0]["RewardSet"]["RewardList"][0]["Id"] = 201; },
     "tbalarmclockpurchase row 1 field RewardSet.RewardList[0].Id: no AlarmClock row 201 in tbbackpack"},
    {"NegativeRewardCount", [](Sources& s) { s["tbgiftpackage"][1]["RewardSet"]["RewardList"][0]["Count"] = -5; },
     "tbgiftpackage row 2 field RewardSet.RewardList[0].Count: -5 is below 0"},
    // Timers, counts, placements, units.
    {"ComboAreaShort", [](Sources& s) { s["tbcommonconfig"]["ComboArea"].erase(1); },
     "tbcommonconfig field ComboArea: needs 2 entries (lower and upper fraction of the screen height), has 1"},
    {"ComboAreaUpsideDown",
     [](Sources& s) {
         // The pair is lower then upper, as fractions of the screen's height. Both numbers are
         // valid fractions here, and only their order is wrong.
         s["tbcommonconfig"]["ComboArea"] = Json::array({0.8, 0.2});
     },
     "tbcommonconfig field ComboArea: the lower fraction must be below the upper one"},
    {"TimerTooFast", [](Sources& s) { s["worldconfig_tbworldconfig"]["AudienceInterval"] = 50; },
     "worldconfig_tbworldconfig field AudienceInterval: a timer period of 50 ms; timers need at least 100"},
    {"SecondsOverflowMilliseconds", [](Sources& s) { s["tbstoreconfig"]["FirstChargePackageDuration"] = 3000000; },
     "tbstoreconfig field FirstChargePackageDuration: 3000000 s overflows 32-bit milliseconds; at most 2147483"},
    {"FreeTimeOverflowsMilliseconds", [](Sources& s) { s["tbcommonconfig"]["FeatureFirstFreeTime"] = 2147484; },
     "tbcommonconfig field FeatureFirstFreeTime: 2147484 s overflows 32-bit milliseconds; at most 2147483"},
    {"NegativeIntervalOverflowsMilliseconds", [](Sources& s) { s["tbcommonconfig"]["DiamondBankInterval"] = -2147484; },
     "tbcommonconfig field DiamondBankInterval: -2147484 s overflows 32-bit milliseconds; at least -2147483"},
    {"InformationIntervalOverflows",
     [](Sources& s) { s["tbsidebarinformationconfig"]["CommonSideBarInformationInterval"] = 3000000; },
     "tbsidebarinformationconfig field CommonSideBarInformationInterval: 3000000 s overflows 32-bit milliseconds; "
     "at most 2147483"},
    {"SpecialAdExtensionOverflows", [](Sources& s) { s["tbspecialad"][0]["ExtendDuration"] = 3000000; },
     "tbspecialad row " + std::to_string(ShippedSources().at("tbspecialad")[0]["Id"].get<int>()) +
         " field ExtendDuration: 3000000 s overflows 32-bit milliseconds; at most 2147483"},
    {"SideBarAdRewardOverflows", [](Sources& s) { s["tbsidebarad"][0]["RewardDuration"] = 3000000; },
     "tbsidebarad row 1 field RewardDuration: 3000000 s overflows 32-bit milliseconds; at most 2147483"},
    {"SelectiveRewardOverflows", [](Sources& s) { s["tbsidebarselectivefeature"][0]["RewardDuration"] = 3000000; },
     "tbsidebarselectivefeature row 1 field RewardDuration: 3000000 s overflows 32-bit milliseconds; at most "
     "2147483"},
    {"MoneyBeyondEveryNumber",
     [](Sources& s) {
         // Value and power together mean 2 * 10^400, while a double ends near 1.8 * 10^308. Each
         // part looks harmless alone, so the rule has to judge the two together.
         s["tbspawngrid"][0]["UnlockCondition"]["Cost"]["Value"] = 2;
         s["tbspawngrid"][0]["UnlockCondition"]["Cost"]["ValuePower"] = 400;
     },
     "tbspawngrid row 1 field UnlockCondition.Cost.ValuePower: 2 × 10^400 money is more than a number holds"},
    {"LineRideOfNoLength", [](Sources& s) { s["tbproductionline"][1]["ItemAniLengthMul"] = 0; },
     "tbproductionline row 2 field ItemAniLengthMul: must be above 0"},
    {"ItemsStandStill", [](Sources& s) { s["tbproducerconfig"]["ItemSpeed"] = 0; },
     "tbproducerconfig field ItemSpeed: must be above 0"},
    {"ShopItemNeverSold", [](Sources& s) { s["tbmusicalcoinshop"][0]["MaxTimes"] = 0; },
     "tbmusicalcoinshop row " + std::to_string(ShippedSources().at("tbmusicalcoinshop")[0]["Id"].get<int>()) +
         " field MaxTimes: must be above 0"},
    {"GemAdNeverPays", [](Sources& s) { s["tbgemad"][0]["MaxTimes"] = -1; },
     "tbgemad row " + std::to_string(ShippedSources().at("tbgemad")[0]["Id"].get<int>()) +
         " field MaxTimes: must be above 0"},
    {"PlacementUnnamed", [](Sources& s) { s["tbadeventconfig"]["SitAdUnlock"] = ""; },
     "tbadeventconfig field SitAdUnlock: empty; the rewarded ad of this placement is refused"},
    {"NumberUnitGap", [](Sources& s) { s["tbnumberunit"].erase(2); },
     "tbnumberunit field Id: no row 2; ids run 0.." + std::to_string(ShippedSources().at("tbnumberunit").size() - 2) +
         " without gaps"},
    {"NumberUnitWithoutSymbol", [](Sources& s) { s["tbnumberunit"][3]["Symbol"] = ""; },
     "tbnumberunit row 3 field Symbol: empty; the unit would not show"},
    // Feature switches.
    {"FeatureMissing", [](Sources& s) { s["tbstoreconfig"]["StoreFeatureId"] = 99; },
     "tbstoreconfig field StoreFeatureId: no row 99 in tbfeature"},
    {"RowFeatureMissing", [](Sources& s) { s["tbflyingobject"][2]["FeatureId"] = 99; },
     "tbflyingobject row 3 field FeatureId: no row 99 in tbfeature"},
    {"CollectionFeatureMissing", [](Sources& s) { s["tbfeature"][20]["Id"] = 99; },
     "tbfeature field Id: no row 21, the collection book's switch"},
    {"FeatureOfNoProducer", [](Sources& s) { s["tbfeature"][2]["ActiveId"] = 99; },
     "tbfeature row 3 field ActiveId: no row 99 in tbproducer"},
    // Texts.
    {"KeyWithoutText", [](Sources& s) { s["tbproducer"][0]["Title"] = "生产者/没有"; },
     "tbproducer row 1 field Title: no row \"生产者/没有\" in tbl10n"},
    {"RewardSetKeyWithoutText", [](Sources& s) { s["tbgempurchase"][0]["RewardSet"]["Desc"] = "商店/没有"; },
     "tbgempurchase row 1 field RewardSet.Desc: no row \"商店/没有\" in tbl10n"},
    {"QuotedKeyWithoutText", [](Sources& s) { s["tbl10n"][0]["Key"] = "升级界面/等级二"; },
     "tbl10n field Key: no row \"升级界面/等级\", which a window shows"},
    {"PlaceholderBeyondTheValues", [](Sources& s) { s["tbl10n"][0]["TextEn"] = "Lv. {0} of {1:D2}, {{2}}"; },
     "tbl10n row \"升级界面/等级\" field TextEn: placeholder {1}, but the game fills in 1 value"},
    {"PlaceholderInACaption",
     [](Sources& s) {
         // This text is a plain caption for which the game fills in no value, so even placeholder
         // {0} is one too many. The level text in the case before it gets one value, which makes
         // {0} right there and {1} wrong.
         for (auto& text : s["tbl10n"]) {
             if (text["Key"] == "通用/广告票按钮") text["TextCn"] = "使用 {0}";
         }
     },
     "tbl10n row \"通用/广告票按钮\" field TextCn: placeholder {0}, but the game fills in 0 values"},
    {"TextNotTranslated", [](Sources& s) { s["tbl10n"][0]["TextEn"] = ""; },
     "tbl10n row \"升级界面/等级\" field TextEn: empty"},
};

// The generator uses each set's name in place of a running number, so a failing case can be found
// and run alone by name, and adding a set in the middle does not rename the others.
INSTANTIATE_TEST_SUITE_P(EveryRuleFamily, BrokenSetTest, ::testing::ValuesIn(BrokenSets),
                         [](const auto& param) { return param.param.name; });

/// A content root on disk: a copy of the built content, whose Configs folder holds the packed sources.
class ContentFolderTest : public ::testing::Test {
protected:
    // Also called by a case for a fresh copy.
    void SetUp() override {
        // On the first call there is nothing to remove, which remove_all accepts. On later calls
        // it is needed, because a recursive copy without an overwrite option fails on files that
        // already exist, and because files a case has added would otherwise stay.
        fs::remove_all(root_);
        fs::copy(MS_TEST_PATH(MS_STUDIO_CONTENT), root_, fs::copy_options::recursive);
        // The packed tables that came with the built content are dropped, so the folder holds just
        // what Write puts there from the sources.
        fs::remove_all(root_ / "Configs");
        // The folder must exist before Write runs: an output stream does not create folders, and
        // here its failure to open would pass without a word.
        fs::create_directories(root_ / "Configs");
    }

    // The path is relative to the content root, and an existing file is replaced as a whole. The
    // stream is a temporary, so the file is closed and on disk when the statement ends, before a
    // check reads it.
    void WriteFile(const std::string& path, const std::string& text) const {
        std::ofstream(root_ / path, std::ios::trunc) << text;
    }
    // Returns the whole text unchanged, line ends included, so that a case can replace a few
    // characters and write the rest back. A file that cannot be opened gives an empty string; the
    // searches in the cases then find nothing, and replace throws.
    [[nodiscard]] std::string ReadFile(const std::string& path) const {
        std::ifstream in(root_ / path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces the tables of an earlier call, since the file names are the same, but leaves any
    // other file in the folder alone. Cases may therefore call it a second time with broken
    // sources.
    void Write(const Sources& sources) const {
        for (const auto& asset : Pack(sources)) {
            // Binary mode keeps the packed bytes as they are on platforms that translate line ends
            // in text files.
            std::ofstream out(root_ / "Configs" / (asset.name + ".bytes"), std::ios::binary);
            out.write(reinterpret_cast<const char*>(asset.bytes.data()),
                      static_cast<std::streamsize>(asset.bytes.size()));
        }
    }

    // Runs the command as its main function would, with the arguments after the program's name,
    // and returns the exit code. In these cases 0 means no problems, 1 problems found and 2 a
    // wrong call.
    int Run(std::vector<std::string> args) {
        // Both streams are emptied first, so after a call they hold the output of that call alone.
        // Cases that run the command several times count on this.
        out_.str({});
        err_.str({});
        // The qualified name is needed: inside the class a plain Run would find this method and
        // hide the function under test.
        return contentcheck::Run(args, out_, err_);
    }

    // Declared before the content root, which is built from its path. Members are initialised in
    // the order of declaration, so the two must not change places.
    testsupport::TempFolder folder_{"content-check"};
    const fs::path root_ = folder_.Path() / "content";
    std::ostringstream out_;
    std::ostringstream err_;
};

// Covers the command's two normal outcomes in one folder: a sound set gives code 0 and leaves the
// error stream empty, a broken one gives code 1 and writes the problem there.
TEST_F(ContentFolderTest, PassesOnlyACoherentSet) {
    Write(ShippedSources());
    EXPECT_EQ(Run({root_.string()}), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");

    // The second Write goes over the first in the same folder, so just the one changed table
    // differs between the two runs. Index 1 is world 2, whose conductor 7 does not exist.
    Sources broken = ShippedSources();
    broken["worldconfig_tbworld"][1]["ConductorId"] = 7;
    Write(broken);
    EXPECT_EQ(Run({root_.string()}), 1);
    // The line break at the end belongs to the expectation: a problem is written on a line of its
    // own.
    EXPECT_THAT(err_.str(),
                ::testing::HasSubstr("worldconfig_tbworld row 2 field ConductorId: no row 7 in tbconductor\n"));
}

// When the tables cannot be loaded there is nothing to check row by row, so the result must be a
// single problem that passes on the loader's reason, not an exception and not a list of
// consequences.
TEST_F(ContentFolderTest, ASetTheGameCannotLoadIsOneProblem) {
    Write(ShippedSources());
    fs::remove(root_ / "Configs" / "tbfeature.bytes");
    const auto problems = CheckContent(root_);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr("the game cannot load it: configuration file missing: tbfeature"));

    // The step beyond a missing table: the whole folder is gone. This is reported by path, with
    // the complete text expected and no mention of loading.
    fs::remove_all(root_ / "Configs");
    EXPECT_THAT(CheckContent(root_), ::testing::ElementsAre((root_ / "Configs").string() + ": no such folder"));
}

TEST_F(ContentFolderTest, ReadsEveryFileOfTheFolderAsTheGameDoes) {
    // The game finds a table by the file's name without extension, whatever the extension: a stray source
    // beside its packed table makes two files of one name, which the game refuses.
    Write(ShippedSources());
    // The content of the file does not matter, as the refusal rests on its name alone.
    std::ofstream(root_ / "Configs" / "tbfeature.json") << "[]";
    const auto problems = CheckContent(root_);
    ASSERT_EQ(problems.size(), 1u);
    // The expected text names the .bytes file before the .json file. A directory may list its
    // entries in any order, so the message has to put them in a fixed one for this to hold on
    // every machine.
    EXPECT_THAT(problems[0], ::testing::HasSubstr("the game cannot load it: two configuration files named tbfeature: " +
                                                  (root_ / "Configs" / "tbfeature.bytes").string() + " and " +
                                                  (root_ / "Configs" / "tbfeature.json").string()));

    // A file without extension is a table to the game as well.
    fs::remove(root_ / "Configs" / "tbfeature.json");
    // A rename and not a copy, so there is again one file of that name. The stray .json had to go
    // first for the same reason.
    fs::rename(root_ / "Configs" / "tbfeature.bytes", root_ / "Configs" / "tbfeature");
    EXPECT_THAT(CheckContent(root_), ::testing::IsEmpty());
}

// The game's loader refuses two units of one symbol, so such a set never even packs.
TEST(ContentCheckTest, NumberUnitsWithASymbolTwiceNeverPack) {
    // This cannot be an entry in the list of broken sets: those go through Check, which would
    // throw here before giving any problems. The case therefore calls Pack alone and inspects the
    // exception.
    Sources broken = ShippedSources();
    broken["tbnumberunit"][4]["Symbol"] = "K";
    try {
        static_cast<void>(Pack(broken));
        // Reached only if packing succeeds. FAIL returns from the test at once, and the handler
        // below is for the expected error type; another type of exception would fail the test as
        // well.
        FAIL() << "a second unit K was packed";
    } catch (const config::ConfigError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("duplicate symbol \"K\" in TbNumberUnit"));
    }
}

// Breaks the files that the game's code, tables and layouts point to, one at a time, and expects
// exactly one problem for each. The check of the intact folder comes first, because without it a
// leftover problem could not be told from the one a case causes.
TEST_F(ContentFolderTest, NamesWhatTheAssetGraphLacks) {
    Write(ShippedSources());
    EXPECT_THAT(CheckContent(root_), ::testing::IsEmpty());
    struct Case {
        // Printed when the case fails. All cases share one test, so this is what tells them apart.
        const char* what;
        // Takes no argument, as it works on the files under the content root. It runs after the
        // tables are written, so it may damage files or write the tables again from broken
        // sources.
        std::function<void()> breakIt;
        // A part of the expected text, unlike in the table cases, because some messages contain
        // coordinates or end in further details that the case does not fix.
        std::string problem;
    };
    const Case cases[] = {
        {"a reference to no file", [this] { fs::remove(root_ / "sprites" / "inline" / "gem.png"); },
         "references.json key 'T_钻石': no file at 'sprites/inline/gem.png'"},
        {"a reference out of the folder",
         [this] {
             // Adds a key to the shipped references instead of replacing them, so that nothing
             // else goes missing. The path climbs out of the content root, and the key alone must
             // be refused, whether or not such a file exists.
             Json references = Json::parse(ReadFile("references.json"));
             references["Outside"] = "../secret.txt";
             WriteFile("references.json", references.dump());
         },
         "references.json: asset key 'Outside'"},
        {"a window without its layout",
         [this] {
             // Only the mapping goes; the layout's file stays on disk. The window must still be
             // reported, since assets are looked up by key.
             Json references = Json::parse(ReadFile("references.json"));
             references.erase("UI_Loading");
             WriteFile("references.json", references.dump());
         },
         "window UILoading: no 'UI_Loading' in references.json"},
        {"a layout without a node the code binds",
         [this] {
             // The edits in this list work on the raw text. The search includes the quotes, so it
             // meets a complete name, and it changes the first occurrence. The length counts both
             // quotes: E_Progress has 10 letters, which makes 12. If a layout no longer contains
             // the name, find gives npos and replace throws, so a stale case fails loudly instead
             // of checking an intact file.
             std::string layout = ReadFile("ui/UI_Loading.json");
             layout.replace(layout.find("\"E_Progress\""), 12, "\"E_Progres\"");
             WriteFile("ui/UI_Loading.json", layout);
         },
         "window UILoading: 'UI_Loading' has no node 'E_Progress' with a Image"},
        {"a template without the canvas on its root",
         [this] { WriteFile("templates/3DCanvas.json", R"({"name": "3DCanvas"})"); },
         "template ThreeDCanvas: '3DCanvas' has no node '' with a Canvas"},
        {"a sound template that is missing",
         [this] {
             Json references = Json::parse(ReadFile("references.json"));
             references.erase("钱音效");
             WriteFile("references.json", references.dump());
         },
         "asset key '钱音效': not in references.json"},
        {"a sound template without its clip",
         [this] {
             // The template still exists and has its AudioSource, but the component names no clip.
             // This separates a sound that is there and mute from one that is not mapped, the case
             // before.
             WriteFile("templates/钱音效.json", R"({"name": "钱音效", "components": [{"type": "AudioSource"}]})");
         },
         "asset key '钱音效': its AudioSource has no clip to play"},
        {"a finger template without its world-space canvas",
         [this] { WriteFile("templates/GuideThreeDUI.json", R"({"name": "GuideThreeDUI"})"); },
         "template GuideThreeDUI: 'GuideThreeDUI' has no node '' with a Canvas"},
        {"a layout's label whose key has no text",
         [this] {
             // Two labels side by side, one with a key that has a text and one without. As exactly
             // one problem is expected, the case also shows that the good label is not reported.
             WriteFile("ui/UI_Labels.json", R"({"name": "UI_Labels", "children": [
                 {"name": "Known", "components": [{"type": "Text"},
                     {"type": "TextL10NScript", "values": {"key": "货币栏/每秒货币"}}]},
                 {"name": "Unknown", "components": [{"type": "Text"},
                     {"type": "TextL10NScript", "values": {"key": "测试/没有"}}]}]})");
             Json references = Json::parse(ReadFile("references.json"));
             // The new layout has to be entered in the references too. The key is the name under
             // which the problem reports it.
             references["UI_Labels"] = "ui/UI_Labels.json";
             WriteFile("references.json", references.dump());
         },
         "'UI_Labels' node 'UI_Labels/Unknown': the label's key '测试/没有' has no row in tbl10n"},
        {"a world's template without its lines' parent",
         [this] {
             std::string world = ReadFile("templates/Prefab_World_2.json");
             // Lengths are in bytes, and the file is UTF-8: three characters of 3 bytes each and
             // two quotes make 11. Counting characters instead would cut the name in the middle
             // and leave broken JSON.
             world.replace(world.find("\"生产线\""), 11, "\"生产\"");
             WriteFile("templates/Prefab_World_2.json", world);
         },
         "World template of worldconfig_tbworld row 2: 'Prefab_World_2' has no node '生产线' with a node"},
        {"a line's template without the producers' place",
         [this] {
             std::string line = ReadFile("templates/Prefab_Line_03.json");
             line.replace(line.find("\"生产者\""), 11, "\"生产\"");
             WriteFile("templates/Prefab_Line_03.json", line);
         },
         "Line template of tbproductionline row 3: 'Prefab_Line_03' has no node '已解锁/生产者' with a node"},
        {"a pickup the cameras leave above the frames",
         [this] {
             Json pickup = Json::parse(ReadFile("templates/Prefab_RewardInEnvironment_101.json"));
             // Moves the pickup's centre to a height of 12. The box in the message agrees: from
             // 10.90 to 13.10, so 1.10 to either side of 12. Its left and right edges come from
             // the shipped position and size.
             pickup["transform"]["position"][1] = 12;
             WriteFile("templates/Prefab_RewardInEnvironment_101.json", pickup.dump());
         },
         "camera frames: world 1's pickup 101 'Prefab_RewardInEnvironment_101' at (-6.50, 10.90) to (-4.30, 13.10) "
         "lies "
         "outside the safe area and the drag of tbproductionline rows 1 "},
        {"a world's start button beside the frames",
         [this] {
             // The panel sits under the canvas child, which is found by name, while the panel
             // itself is taken as that canvas's first child. A new first child would make the case
             // move something else. The expected text stops before the coordinates, which depend
             // on the layout.
             Json world = Json::parse(ReadFile("templates/Prefab_World_2.json"));
             for (Json& child : world["children"])
                 if (child["name"] == "3DCanvas") child["children"][0]["transform"]["anchoredPosition"][0] = 900;
             WriteFile("templates/Prefab_World_2.json", world.dump());
         },
         "camera frames: world 2's panel 'Prefab_World_2/3DCanvas/ES_UnlockFirstChild' at "},
        {"a main window without the scene's safe area",
         [this] {
             std::string layout = ReadFile("ui/UI_Main.json");
             layout.replace(layout.find("\"SafeArea\""), 10, "\"SafeZone\"");
             WriteFile("ui/UI_Main.json", layout);
         },
         "camera frames: the main window has no node 'Panel/SafeArea'"},
        {"a rest break showing other gems than it pays",
         [this] {
             // The number on the window is fixed text, while the amount paid comes from a table,
             // so the two can drift apart. The search relies on the file's spacing, one blank
             // after the colon: 6 + 1 + 1 + 3 = 11 characters.
             std::string layout = ReadFile("ui/UI_Rest.json");
             layout.replace(layout.find("\"text\": \"5\""), 11, "\"text\": \"8\"");
             WriteFile("ui/UI_Rest.json", layout);
         },
         "window UIRest: 'Panel/E_RewardIcon/E_GemCount' shows '8', but TbAdConfig.HaveARestRewardValue is 5"},
        {"a reward cell without a node its view binds",
         [this] {
             std::string cell = ReadFile("templates/ES_RewardItem1.json");
             cell.replace(cell.find("\"E_RewardText\""), 14, "\"E_RewardTex\"");
             WriteFile("templates/ES_RewardItem1.json", cell);
         },
         "reward cell ES_RewardItem1: 'ES_RewardItem1' has no node 'E_RewardText' with a Text"},
        {"a gift bubble whose fade ends before the bubble goes",
         [this] {
             std::string bubble = ReadFile("templates/ES_HighGiftItem.json");
             // The state's name and its length are matched together, so that no other state of the
             // same length is changed. Halving it to 0.5 makes the state end before the 1 s fade
             // is over.
             const std::string fade = R"({"name": "Fade", "length": 1.0)";
             bubble.replace(bubble.find(fade), fade.size(), R"({"name": "Fade", "length": 0.5)");
             WriteFile("templates/ES_HighGiftItem.json", bubble);
         },
         "gift bubble ES_HighGiftItem: its \"Fade\" state is shorter than the 1 s fade"},
        {"a gift bubble without its trigger \"Init\"",
         [this] {
             std::string bubble = ReadFile("templates/ES_GiftItem.json");
             // Renames the trigger and leaves the state itself in place, so the state is still
             // there but can no longer be reached by the trigger "Init".
             const std::string init = R"({"trigger": "Init")";
             bubble.replace(bubble.find(init), init.size(), R"({"trigger": "Start")");
             WriteFile("templates/ES_GiftItem.json", bubble);
         },
         "gift bubble ES_GiftItem: the trigger \"Init\" leads to no state of its name"},
        {"a reward row naming no sprite",
         [this] {
             // From here some cases break a table instead of a file. The tables written by the
             // loop are replaced by a second Write, and the rest of the folder stays intact.
             Sources sources = ShippedSources();
             sources.at("tbgemad")[0]["RewardSet"]["RewardList"][0]["Image"] = "T_Reward_Nope";
             Write(sources);
         },
         "tbgemad row 1 field RewardSet.RewardList[0].Image: 'T_Reward_Nope' is not in references.json"},
        {"a reward row naming a template",
         [this] {
             Sources sources = ShippedSources();
             // This key is mapped, unlike the one in the case before, but to a template. Being
             // listed is not enough; the kind of asset has to fit too.
             sources.at("tbgemad")[0]["RewardSet"]["RewardList"][0]["Image"] = "ES_RewardItem";
             Write(sources);
         },
         "tbgemad row 1 field RewardSet.RewardList[0].Image: 'ES_RewardItem' is not a sprite"},
        {"a rich-text picture that is not mapped",
         [this] { WriteFile("settings/RichTextSettings.json", R"({"sprites": ["T_钱", "T_Nope"]})"); },
         "RichTextSettings: the picture 'T_Nope' is not in references.json"},
        {"a world without its picture on the unlock window",
         [this] {
             // Walks down to the group of pictures and removes its last one. Two remain, at the
             // positions 0 and 1, so world 3 with UnlockUIIndex 2 points past the end; the 2 in
             // brackets in the message is the number left.
             Json tree = Json::parse(ReadFile("ui/UI_WorldUnlock.json"));
             for (Json& child : tree["children"])
                 if (child["name"] == "Panel")
                     for (Json& part : child["children"])
                         if (part["name"] == "EG_UnlockUI") part["children"].erase(part["children"].size() - 1);
             WriteFile("ui/UI_WorldUnlock.json", tree.dump());
         },
         "window UIWorldUnlock: worldconfig_tbworld row 3: UnlockUIIndex 2 has no picture under 'Panel/EG_UnlockUI' "
         "(2)"},
        {"a world's start panel without its finger's anchor",
         [this] {
             std::string world = ReadFile("templates/Prefab_World_1.json");
             world.replace(world.find("\"EG_Guide\""), 10, "\"EG_Guido\"");
             WriteFile("templates/Prefab_World_1.json", world);
         },
         "world panels of worldconfig_tbworld row 1: 'ES_UnlockFirstChild' has no node 'E_UnlockBtn/EG_Guide'"},
        {"a get-stars window showing other stars than a claim gives",
         [this] {
             std::string layout = ReadFile("ui/UI_GetStars.json");
             // The same kind of drift as with the gems of the rest break, but the label has an "x"
             // before the number, so the check must compare the formatted text x3 and not the bare
             // count.
             layout.replace(layout.find("\"text\": \"x3\""), 12, "\"text\": \"x5\"");
             WriteFile("ui/UI_GetStars.json", layout);
         },
         "window UIGetStars: 'Panel/MiddleArea/E_NumberText' shows 'x5', but TbWorldConfig.GetStarsRewardCount gives "
         "'x3'"},
        {"an offline window whose money button starts shown",
         [this] {
             std::string layout = ReadFile("ui/UI_OfflineRevenue.json");
             // Changes the first inactive node in the file, which has to remain the money button
             // for this case to hold. The old text has 15 characters and the new one 14; replace
             // allows for the difference.
             layout.replace(layout.find("\"active\": false"), 15, "\"active\": true");
             WriteFile("ui/UI_OfflineRevenue.json", layout);
         },
         "window UIOfflineRevenue: 'Panel/ES_MoneyBtnOffline/E_MoneyButton' must start hidden"},
        {"a reset row naming no badge",
         [this] {
             Sources sources = ShippedSources();
             sources.at("tbproducerreset")[1]["ResetIconPath"] = "T_Reset_Nope";
             Write(sources);
         },
         "tbproducerreset row 2: ResetIconPath 'T_Reset_Nope' is not in references.json"},
        {"a seat's unlock panel without its ad button",
         [this] {
             std::string seat = ReadFile("templates/Prefab_Sit_Vip.json");
             // The expected text leaves the quote after the name open on purpose, so it fits
             // whether the message ends at the button or names a node below it.
             seat.replace(seat.find("\"ES_AdBtn\""), 10, "\"ES_AdBut\"");
             WriteFile("templates/Prefab_Sit_Vip.json", seat);
         },
         "seat panel of tbsit row 6: '3DCanvas/ES_SitUnlockInfo' has no node 'ES_AdBtn"},
        {"a side-bar information entry without its button",
         [this] {
             std::string entry = ReadFile("templates/Prefab_SideBarInformation_Common.json");
             entry.replace(entry.find("\"E_Button\""), 10, "\"E_Buttn\"");
             WriteFile("templates/Prefab_SideBarInformation_Common.json", entry);
         },
         "side-bar information entry of tbsidebarinformation row 1: 'Prefab_SideBarInformation_Common' has no node "
         "'E_Button'"},
        {"a scene reward without its button's finger anchor",
         [this] {
             std::string pickup = ReadFile("templates/Prefab_RewardInEnvironment_101.json");
             pickup.replace(pickup.find("\"EG_Guide\""), 10, "\"EG_Guido\"");
             WriteFile("templates/Prefab_RewardInEnvironment_101.json", pickup);
         },
         "scene reward button of tbrewardinenvironment row 101: '3DCanvas/ES_RewardInEnvironmentBtn' has no node "
         "'EG_Guide'"},
    };
    for (const Case& c : cases) {
        // A fresh copy of the content for every case, so that damage does not add up. The order
        // matters: SetUp empties the Configs folder, Write fills it, and the break comes last so
        // that it is not overwritten.
        SetUp();
        Write(ShippedSources());
        c.breakIt();
        // One matcher in ElementsAre asks for exactly one problem. A break that sets off a second
        // message fails the case, which keeps the messages free of follow-up noise.
        EXPECT_THAT(CheckContent(root_), ::testing::ElementsAre(::testing::HasSubstr(c.problem))) << c.what;
    }
}

/// The node at `path` (names joined by '/') below a layout's root node.
Json& LayoutNode(Json& node, std::string_view path) {
    // Splits off the first name and leaves the rest to the recursion. For "Panel/ToggleGroup" the
    // name is Panel and the rest ToggleGroup; without a slash, cut is npos and the whole path is
    // the name.
    const size_t cut = path.find('/');
    const std::string_view name = path.substr(0, cut);
    for (Json& child : node["children"]) {
        // The first child of that name is taken for good: if the rest of the path is not below it,
        // a later sibling of the same name is not tried. The result refers into the tree that was
        // passed in, so an edit through it changes the caller's layout.
        if (child["name"] == name)
            return cut == std::string_view::npos ? child : LayoutNode(child, path.substr(cut + 1));
    }
    // A path that no longer fits the layout ends the test with the missing name, instead of
    // letting a case edit nothing and then wait for a problem.
    throw std::invalid_argument("no node " + std::string(name));
}

// Does for the store and the main screen what the case above does for the other assets, but edits
// the parsed layout by path. These layouts are deep and repeat node names such as E_Reward, so
// replacing the first match in the text could hit the wrong widget.
TEST_F(ContentFolderTest, NamesWhatTheStoreAndMainLayoutsLackOfTheirWidgets) {
    const std::string layoutFile = "ui/UI_InGameStore.json";
    // Loads the layout, lets the case change it and writes it back, so a case holds just its own
    // edit. It reads the file at the time of the call, which is after the loop has made a fresh
    // copy.
    const auto editLayout = [this, layoutFile](const std::function<void(Json&)>& edit) {
        Json layout = Json::parse(ReadFile(layoutFile));
        edit(layout);
        WriteFile(layoutFile, layout.dump());
    };
    // Used both to find the nodes and to build the expected texts, so the two cannot differ. One
    // case erases the child at index 6, the last of seven, which leaves the 6 children its message
    // names.
    const std::string gemGroup = "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage/EG_GemTrade/EG_GemTradeGroup";
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::string problem;
    };
    const Case cases[] = {
        {"a fixed widget's node missing",
         [&] {
             // Renames the node instead of removing it. Its children and components stay, so what
             // is reported is the name the code looks for.
             editLayout([](Json& layout) {
                 LayoutNode(layout, "Panel/E_ScrollView/Viewport/EG_Content/EG_YueQiBiMaiDaoJu/EG_OtherProps/"
                                    "EG_OtherPropGroup/ES_RandomGiftPurchaseItem")["name"] = "ES_RandomGift";
             });
         },
         "has no node 'Panel/E_ScrollView/Viewport/EG_Content/EG_YueQiBiMaiDaoJu/EG_OtherProps/EG_OtherPropGroup/"
         "ES_RandomGiftPurchaseItem' for its fixed widget"},
        {"a tab outside the toggle group",
         [&] {
             editLayout([](Json& layout) {
                 // Takes away just the toggle's link to its group. The node and its Toggle remain,
                 // so a check for their presence alone would not notice.
                 for (Json& component : LayoutNode(layout, "Panel/ToggleGroup/E_PropStoreToggle")["components"])
                     if (component["type"] == "Toggle") component["values"].erase("group");
             });
         },
         "'Panel/ToggleGroup/E_PropStoreToggle' is not a member of the tabs' toggle group"},
        {"a list group with a slot too few",
         [&] { editLayout([&](Json& layout) { LayoutNode(layout, gemGroup)["children"].erase(6); }); },
         "'" + gemGroup + "' has 6 children; the store fills 7"},
        {"a pack's slot without a node its view binds",
         [&] {
             editLayout([&](Json& layout) {
                 // Breaks one slot of the list, the third. The message must name that slot, so
                 // each slot has to be looked at and not just the first as a sample.
                 LayoutNode(layout, gemGroup + "/ES_GemTradePurchaseItem3/E_Reward")["name"] = "E_Rewards";
             });
         },
         "'" + gemGroup + "/ES_GemTradePurchaseItem3' has no node 'E_Reward' with a Text"},
        {"a fixed offer without its action button",
         [&] {
             // The expected text begins in the middle of the path, which a substring match allows,
             // and so leaves out the long way down to the offer.
             editLayout([](Json& layout) {
                 LayoutNode(layout, "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_RemoveAds/"
                                    "ES_RemoveRewardAd/Bg/ES_RealCurrencyBtn")["name"] = "ES_RealCurrency";
             });
         },
         "EG_RemoveAds/ES_RemoveRewardAd' has no node 'Bg/ES_RealCurrencyBtn'"},
        {"the main screen's no-ads button without its button",
         [this] {
             Json layout = Json::parse(ReadFile("ui/UI_Main.json"));
             // A reference into the layout, so that erasing a component from it shows in the text
             // written back below. A copy would leave the file as it was.
             Json& components = LayoutNode(layout, "Panel/E_LeftGroup/ES_NoAdBtn/E_NoAdButton")["components"];
             // Goes by index because erase takes a position. The size is read again on each pass,
             // so the loop still ends in the right place after the array has become shorter.
             for (size_t i = 0; i < components.size(); ++i)
                 if (components[i]["type"] == "Button") components.erase(i);
             WriteFile("ui/UI_Main.json", layout.dump());
         },
         "window UIMain: 'UI_Main' 'Panel/E_LeftGroup/ES_NoAdBtn' has no node 'E_NoAdButton' with a Button"},
    };
    for (const Case& c : cases) {
        // The same three steps as in the loop above, and for the same reason: a clean folder,
        // sound tables, then one break.
        SetUp();
        Write(ShippedSources());
        c.breakIt();
        EXPECT_THAT(CheckContent(root_), ::testing::ElementsAre(::testing::HasSubstr(c.problem))) << c.what;
    }
}

// Anything but a single folder is a wrong call and gives code 2, which a caller can tell from code
// 1 for problems in the content. "--help" counts as a wrong call as well and does not give 0.
TEST_F(ContentFolderTest, TakesExactlyTheContentFolder) {
    EXPECT_EQ(Run({}), 2);
    EXPECT_EQ(Run({"--help"}), 2);
    EXPECT_EQ(Run({root_.string(), "extra"}), 2);
    // Compares the whole stream after three wrong calls. The usage text appears once because Run
    // empties the stream before each call.
    EXPECT_EQ(err_.str(), "usage: content-check CONTENT_DIR\n");
}

} // namespace
} // namespace contentcheck
