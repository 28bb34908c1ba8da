#include "tools/content-check/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace contentcheck {
namespace {

using namespace config;

// ---- places and shared checks --------------------------------------------------------------------------

template <ConfigTable Table> [[nodiscard]] Where At(const typename Table::RowType& row) {
    if constexpr (Table::OneRow) {
        return {Table::FileName, {}};
    } else {
        return {Table::FileName, KeyText(row.*Table::KeyMember)};
    }
}

template <ConfigTable Table> [[nodiscard]] Where Whole() {
    return {Table::FileName, {}};
}

template <ConfigTable Table> [[nodiscard]] auto Rows(const Tables& tables) {
    return RowsOf(tables.Get<Table>());
}

template <ConfigTable Table> [[nodiscard]] const typename Table::RowType& Only(const Tables& tables) {
    return *tables.Get<Table>();
}

[[nodiscard]] std::string Text(std::int64_t value) {
    return std::to_string(value);
}

/// A row named in a message about another table: "tbproducer row 12".
template <ConfigTable Table> [[nodiscard]] std::string RowName(std::int64_t id) {
    return std::string(Table::FileName) + " row " + Text(id);
}

[[nodiscard]] std::string NoRow(std::int64_t id, std::string_view table) {
    return "no row " + Text(id) + " in " + std::string(table);
}

/// Reports an id that names no row of Target; true when the row is there.
template <ConfigTable Target>
bool Exists(const Tables& tables, Report& report, const Where& where, std::string_view field, std::int32_t id) {
    if (tables.Get<Target>().GetOrDefault(id) != nullptr) return true;
    report.Fail(where, field, NoRow(id, Target::FileName));
    return false;
}

/// A chain head: 0 is an empty chain, any other id must name the chain's first row.
template <ConfigTable Target>
void HeadExists(const Tables& tables, Report& report, const Where& where, std::string_view field, std::int32_t id) {
    if (id != 0) Exists<Target>(tables, report, where, field, id);
}

/// Every entry of an id list names a row of Target.
template <ConfigTable Target>
void AllExist(const Tables& tables, Report& report, const Where& where, std::string_view field,
              const std::vector<std::int32_t>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (tables.Get<Target>().GetOrDefault(ids[i]) == nullptr) {
            report.Fail(where, std::string(field) + "[" + Text(static_cast<std::int64_t>(i)) + "]",
                        NoRow(ids[i], Target::FileName));
        }
    }
}

/// The ids first..last that a row names in Target, walked only when Target could hold them all; reports
/// an empty range or one larger than the table and gives false.
template <ConfigTable Target>
bool RangeFits(const Tables& tables, Report& report, const Where& where, std::string_view field, std::int32_t first,
               std::int32_t last) {
    const std::int64_t size = std::int64_t{last} - first + 1;
    const auto rows = static_cast<std::int64_t>(Rows<Target>(tables).size());
    if (size < 1) {
        report.Fail(where, field, "the range " + Text(first) + ".." + Text(last) + " is empty");
        return false;
    }
    if (size > rows) {
        report.Fail(where, field,
                    "the range " + Text(first) + ".." + Text(last) + " holds " + Text(size) + " ids, more than the " +
                        Text(rows) + " rows of " + std::string(Target::FileName));
        return false;
    }
    return true;
}

void AtLeast(Report& report, const Where& where, std::string_view field, std::size_t size, std::int64_t wanted,
             std::string_view why) {
    if (static_cast<std::int64_t>(size) < wanted) {
        report.Fail(where, field,
                    "has " + Text(static_cast<std::int64_t>(size)) + " entries, needs at least " + Text(wanted) + " " +
                        std::string(why));
    }
}

/// Calls visit(where, name, value) for the named fields of every row of a table, values of type Value
/// only. A name that is no field of that type is a mistake in the rule itself.
template <ConfigTable Table, class Value, class Visit>
void ForNamedFields(const Tables& tables, std::initializer_list<std::string_view> names, Visit&& visit) {
    std::size_t found = 0;
    Table::RowType::Fields([&](std::string_view name, auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<const typename Table::RowType&>().*member)>;
        if constexpr (std::is_same_v<Field, Value>) {
            if (std::find(names.begin(), names.end(), name) != names.end()) ++found;
        }
    });
    if (found != names.size()) {
        throw std::logic_error("a content rule names a field that " + std::string(Table::FileName) + " does not have");
    }
    for (const auto& row : Rows<Table>(tables)) {
        ForEachField(row, [&](std::string_view name, const auto& value) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, Value>) {
                if (std::find(names.begin(), names.end(), name) != names.end()) visit(At<Table>(row), name, value);
            }
        });
    }
}

/// Calls visit(path, set) for every reward set inside a record, nested records and lists included.
template <class Value, class Visit> void ForEachRewardSet(const Value& value, const std::string& path, Visit&& visit) {
    if constexpr (std::is_same_v<Value, DocRewardSet>) {
        visit(path, value);
    } else if constexpr (ConfigRecord<Value>) {
        ForEachField(value, [&](std::string_view name, const auto& field) {
            ForEachRewardSet(field, path.empty() ? std::string(name) : path + "." + std::string(name), visit);
        });
    } else if constexpr (IsVector<Value>::value) {
        if constexpr (ConfigRecord<typename Value::value_type>) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                ForEachRewardSet(value[i], path + "[" + Text(static_cast<std::int64_t>(i)) + "]", visit);
            }
        }
    }
}

template <class Table>
concept Chained = requires(const Table& table) {
    table.Chain(0);
};

// ---- chains ----------------------------------------------------------------------------------------------

template <ConfigTable Table> void ChainsNeverLoop(const Tables& tables, Report& report) {
    const auto& table = tables.Get<Table>();
    const auto rows = table.DataList();
    enum : std::uint8_t { Unseen, OnWalk, Done };
    std::vector<std::uint8_t> state(rows.size(), Unseen);
    std::vector<std::size_t> walk;
    for (std::size_t start = 0; start < rows.size(); ++start) {
        walk.clear();
        const typename Table::RowType* previous = nullptr;
        for (const auto* row = &rows[start]; row != nullptr; row = table.GetOrDefault(row->NextId)) {
            const auto index = static_cast<std::size_t>(row - rows.data());
            if (state[index] == Done) break;
            if (state[index] == OnWalk) {
                report.Fail(At<Table>(*previous), "NextId", "the chain comes back to row " + Text(row->Id));
                break;
            }
            state[index] = OnWalk;
            walk.push_back(index);
            previous = row;
        }
        for (const std::size_t index : walk) {
            state[index] = Done;
        }
    }
}

void EveryChainEnds(const Tables& tables, Report& report) {
    ConfigTableList::ForEach([&]<class Table>() {
        if constexpr (Chained<Table>) ChainsNeverLoop<Table>(tables, report);
    });
}

// ---- worlds ----------------------------------------------------------------------------------------------

void FirstWorldIsAffordable(const Tables& tables, Report& report) {
    const CommonConfig& common = Only<TbCommonConfig>(tables);
    if (!Exists<TbWorld>(tables, report, Whole<TbCommonConfig>(), "FirstWorldId", common.FirstWorldId)) return;
    const DocWorld& first = tables.Get<TbWorld>().Get(common.FirstWorldId);
    const double price = first.UnlockCost * std::pow(10.0, first.UnlockCostUnit);
    if (price > common.OriginMoney) {
        report.Fail(At<TbWorld>(first), "UnlockCost",
                    "the first world costs " + Text(static_cast<std::int64_t>(price)) +
                        ", more than the starting money OriginMoney " + Text(common.OriginMoney));
    }
}

void WorldRowsExist(const Tables& tables, Report& report) {
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        const Where where = At<TbWorld>(world);
        Exists<TbConductor>(tables, report, where, "ConductorId", world.ConductorId);
        Exists<TbResearch>(tables, report, where, "ResearchId", world.ResearchId);
        HeadExists<TbProductionLine>(tables, report, where, "ProductionLineId", world.ProductionLineId);
        HeadExists<TbSit>(tables, report, where, "SitId", world.SitId);
        HeadExists<TbLiveLike>(tables, report, where, "LiveLikeId", world.LiveLikeId);
        HeadExists<TbLiveGift>(tables, report, where, "LiveGiftId", world.LiveGiftId);
        HeadExists<TbAchievement>(tables, report, where, "AchievementId", world.AchievementId);
        HeadExists<TbRewardInEnvironment>(tables, report, where, "FirstRewardEnvironmentId",
                                          world.FirstRewardEnvironmentId);
        HeadExists<TbSideBarSelectiveFeature>(tables, report, where, "FirstSelectId", world.FirstSelectId);
        HeadExists<TbSpecialAd>(tables, report, where, "FirstSpecialAdId", world.FirstSpecialAdId);
    }
}

// Live gifts find "producer n of world w" under id n + 10 (w − 1), so each world owns the id block
// 10 (w − 1) + 1 .. 10 w, and its lines reach exactly the producers that name it. Feature switches turn on
// for any producer at or above the id they name, so ids grow along the lines as the player unlocks them.
void WorldLinesReachItsProducers(const Tables& tables, Report& report) {
    const auto& lines = tables.Get<TbProductionLine>();
    const auto& producers = tables.Get<TbProducer>();
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        std::set<std::int32_t> reached;
        const DocProducer* previous = nullptr;
        for (const DocProductionLine* line : lines.Chain(world.ProductionLineId)) {
            if (!Exists<TbProducer>(tables, report, At<TbProductionLine>(*line), "FirstChildId", line->FirstChildId)) {
                continue;
            }
            for (const DocProducer* producer : producers.Chain(line->FirstChildId)) {
                reached.insert(producer->Id);
                const Where where = At<TbProducer>(*producer);
                if (producer->WorldId != world.Id) {
                    report.Fail(where, "WorldId",
                                "names world " + Text(producer->WorldId) + ", but line " + Text(line->Id) +
                                    " of world " + Text(world.Id) + " holds it");
                }
                const std::int64_t first = 10 * (std::int64_t{world.Id} - 1) + 1;
                if (producer->Id < first || producer->Id > first + 9) {
                    report.Fail(where, "Id",
                                "outside the ids " + Text(first) + ".." + Text(first + 9) + " of world " +
                                    Text(world.Id));
                }
                if (previous != nullptr && producer->Id <= previous->Id) {
                    report.Fail(where, "Id",
                                "comes after producer " + Text(previous->Id) + " along the lines of world " +
                                    Text(world.Id) + "; ids must grow as the lines go on");
                }
                previous = producer;
            }
        }
        for (const DocProducer& producer : producers.DataList()) {
            if (producer.WorldId == world.Id && !reached.contains(producer.Id)) {
                report.Fail(At<TbProducer>(producer), "WorldId",
                            "no line of world " + Text(world.Id) + " reaches this producer");
            }
        }
    }
}

// ---- producers -------------------------------------------------------------------------------------------

void ProducerRows(const Tables& tables, Report& report) {
    for (const DocProducer& producer : Rows<TbProducer>(tables)) {
        const Where where = At<TbProducer>(producer);
        if (producer.ItemIdList.empty()) report.Fail(where, "ItemIdList", "empty; the producer has nothing to make");
        AllExist<TbItem>(tables, report, where, "ItemIdList", producer.ItemIdList);
        if (producer.RareItemIdList.empty()) {
            report.Fail(where, "RareItemIdList", "empty; the producer has no rare note to make");
        }
        AllExist<TbItem>(tables, report, where, "RareItemIdList", producer.RareItemIdList);
        if (producer.PeopleIdList.empty()) report.Fail(where, "PeopleIdList", "empty; the producer has no first cat");
        AllExist<TbPeople>(tables, report, where, "PeopleIdList", producer.PeopleIdList);
        if (!producer.MusicClipList.empty()) {
            AtLeast(report, where, "MusicClipList", producer.MusicClipList.size(),
                    static_cast<std::int64_t>(producer.PeopleIdList.size()), "(one clip per cat count, or none)");
        }
        Exists<TbAvailable>(tables, report, where, "AvailableId", producer.AvailableId);
        if (producer.ProductionActionCount < 1) report.Fail(where, "ProductionActionCount", "must be at least 1");
        if (producer.MaxLevel < 1) report.Fail(where, "MaxLevel", "must be at least 1");
        if (producer.MaxReset < 1) {
            report.Fail(where, "MaxReset", "must be at least 1; 0 allows endless resets that no list covers");
            continue;
        }
        AtLeast(report, where, "ResetStarList", producer.ResetStarList.size(), producer.MaxReset,
                "(one per reset, MaxReset " + Text(producer.MaxReset) + ")");
        AtLeast(report, where, "SkinList", producer.SkinList.size(), producer.MaxReset + 1LL,
                "(one per reset stage 0..MaxReset " + Text(producer.MaxReset) + ")");
        for (const std::int32_t peopleId : producer.PeopleIdList) {
            if (const DocPeople* people = tables.Get<TbPeople>().GetOrDefault(peopleId)) {
                AtLeast(report, At<TbPeople>(*people), "SkinList", people->SkinList.size(), producer.MaxReset + 1LL,
                        "(a cat of " + RowName<TbProducer>(producer.Id) + " wears one per reset stage)");
            }
        }
    }
}

[[nodiscard]] std::int32_t LargestProducerField(const Tables& tables, std::int32_t DocProducer::*field) {
    std::int32_t largest = 0;
    for (const DocProducer& producer : Rows<TbProducer>(tables)) {
        largest = std::max(largest, producer.*field);
    }
    return largest;
}

void ProducerSpeedCoversEveryLevel(const Tables& tables, Report& report) {
    const std::int32_t maxLevel = LargestProducerField(tables, &DocProducer::MaxLevel);
    const auto& speeds = tables.Get<TbProducerSpeed>();
    for (std::int32_t level = 1; level <= maxLevel; ++level) {
        const DocProducerSpeed* speed = speeds.GetOrDefault(level);
        if (speed == nullptr) {
            report.Fail(Whole<TbProducerSpeed>(), "Id",
                        "no row for level " + Text(level) + " (producers reach level " + Text(maxLevel) + ")");
            return;
        }
        if (!(speed->Speed > 0)) {
            report.Fail(At<TbProducerSpeed>(*speed), "Speed", "must be above 0");
        }
    }
}

// A producer starts at star 0 with one level of progress; star s + 1 comes when the levels reach the sum of
// the intervals of stars 0..s, and each star reached reads its own row.
void ProducerStarCoversReachableStars(const Tables& tables, Report& report) {
    const auto& stars = tables.Get<TbProducerStar>();
    std::set<std::int32_t> reported;
    for (const DocProducer& producer : Rows<TbProducer>(tables)) {
        std::int64_t level = 0;
        for (std::int32_t star = 0;; ++star) {
            const DocProducerStar* row = stars.GetOrDefault(star);
            if (row == nullptr) {
                if (reported.insert(star).second) {
                    report.Fail(Whole<TbProducerStar>(), "Star",
                                "no row for star " + Text(star) + ", which " + RowName<TbProducer>(producer.Id) +
                                    " reaches by level " + Text(std::max<std::int64_t>(level, 1)));
                }
                break;
            }
            if (row->StarInterval < 1) {
                if (reported.insert(star).second) {
                    report.Fail(At<TbProducerStar>(*row), "StarInterval", "must be at least 1");
                }
                break;
            }
            level += row->StarInterval;
            if (level > producer.MaxLevel) break;
        }
    }
}

// The upgrade bar reads the row at position "reset count" and the reset window the row of id reset + 1.
void ProducerResetCoversEveryStage(const Tables& tables, Report& report) {
    const std::int32_t maxReset = LargestProducerField(tables, &DocProducer::MaxReset);
    const auto rows = Rows<TbProducerReset>(tables);
    for (std::int32_t stage = 0; stage <= maxReset; ++stage) {
        const auto position = static_cast<std::size_t>(stage);
        if (position >= rows.size()) {
            report.Fail(Whole<TbProducerReset>(), "Id",
                        "no row " + Text(stage + 1) + " for reset stage " + Text(stage) + " (producers reset up to " +
                            Text(maxReset) + " times)");
            return;
        }
        if (rows[position].Id != stage + 1) {
            report.Fail(At<TbProducerReset>(rows[position]), "Id",
                        "row " + Text(static_cast<std::int64_t>(position) + 1) + " of the file must have id " +
                            Text(stage + 1) + " (ids 1, 2, ... in file order)");
        }
    }
}

void LineRows(const Tables& tables, Report& report) {
    for (const DocProductionLine& line : Rows<TbProductionLine>(tables)) {
        Exists<TbAvailable>(tables, report, At<TbProductionLine>(line), "AvailableId", line.AvailableId);
    }
}

// ---- conductor, seats, people ----------------------------------------------------------------------------

void ConductorRows(const Tables& tables, Report& report) {
    for (const DocConductor& conductor : Rows<TbConductor>(tables)) {
        const Where where = At<TbConductor>(conductor);
        AtLeast(report, where, "SkinList", conductor.SkinList.size(), 3, "(normal, senior-conductor ad, special line)");
        Exists<TbPeople>(tables, report, where, "PeopleId", conductor.PeopleId);
    }
}

void SeatRows(const Tables& tables, Report& report) {
    for (const DocSit& seat : Rows<TbSit>(tables)) {
        const Where where = At<TbSit>(seat);
        if (seat.PeopleIdList.empty()) report.Fail(where, "PeopleIdList", "empty; the seat has no audience figure");
        AllExist<TbPeople>(tables, report, where, "PeopleIdList", seat.PeopleIdList);
    }
}

// The store's special line is granted by matching the world id against the row id, and it changes the skin
// of that world's conductor.
void SpecialLineIsItsWorldsConductor(const Tables& tables, Report& report) {
    for (const DocSpecialProductionLine& line : Rows<TbSpecialProductionLine>(tables)) {
        const Where where = At<TbSpecialProductionLine>(line);
        if (line.Id != line.WorldId) {
            report.Fail(where, "WorldId", "must equal the row's Id " + Text(line.Id));
            continue;
        }
        if (!Exists<TbWorld>(tables, report, where, "WorldId", line.WorldId)) continue;
        const DocWorld& world = tables.Get<TbWorld>().Get(line.WorldId);
        if (world.ConductorId != line.Id) {
            report.Fail(where, "Id",
                        "must equal the ConductorId " + Text(world.ConductorId) + " of world " + Text(world.Id));
        }
    }
}

// ---- live stream -----------------------------------------------------------------------------------------

void GiftRows(const Tables& tables, Report& report) {
    const auto& gifts = tables.Get<TbLiveGift>();
    for (const DocLiveGift& gift : gifts.DataList()) {
        if (gift.Type == GiftType::Normal && gift.FeatureList.size() != 2) {
            report.Fail(At<TbLiveGift>(gift), "FeatureList",
                        "a Normal gift needs 2 entries (producer number, level), has " +
                            Text(static_cast<std::int64_t>(gift.FeatureList.size())));
        }
    }
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        const auto chain = gifts.Chain(world.LiveGiftId);
        if (!chain.empty() && TotalGiftPossibility(chain) <= 0) {
            report.Fail(At<TbWorld>(world), "LiveGiftId", "no gift of the chain has a positive GiftPossibility");
        }
        for (const DocLiveGift* gift : chain) {
            if (gift->Type != GiftType::Normal || gift->FeatureList.empty()) continue;
            const std::int64_t producerId = gift->FeatureList[0] + 10 * (std::int64_t{world.Id} - 1);
            const std::string producer = "producer " + Text(gift->FeatureList[0]) + " of world " + Text(world.Id);
            const DocProducer* row = tables.Get<TbProducer>().GetOrDefault(static_cast<std::int32_t>(producerId));
            if (row == nullptr) {
                report.Fail(At<TbLiveGift>(*gift), "FeatureList[0]",
                            producer + " is " + NoRow(producerId, TbProducer::FileName));
            } else if (row->WorldId != world.Id) {
                report.Fail(At<TbLiveGift>(*gift), "FeatureList[0]",
                            producer + " is " + RowName<TbProducer>(producerId) + ", which belongs to world " +
                                Text(row->WorldId));
            }
        }
    }
}

void GiftLevelExpCoversEveryLevel(const Tables& tables, Report& report) {
    std::int32_t maxLevel = 0;
    for (const DocLiveGift& gift : Rows<TbLiveGift>(tables)) {
        maxLevel = std::max(maxLevel, gift.MaxLevel);
    }
    for (std::int32_t level = 1; level <= maxLevel; ++level) {
        if (tables.Get<TbLiveGiftLevelExp>().GetOrDefault(level) == nullptr) {
            report.Fail(Whole<TbLiveGiftLevelExp>(), "Id",
                        "no row for level " + Text(level) + " (gifts reach level " + Text(maxLevel) + ")");
            return;
        }
    }
}

template <ConfigTable Table> void NotEmpty(const Tables& tables, Report& report) {
    if (Rows<Table>(tables).empty()) report.Fail(Whole<Table>(), "", "no rows; the game picks one at random");
}

// ---- research, backpack ----------------------------------------------------------------------------------

void ResearchPagesExist(const Tables& tables, Report& report) {
    // The research tree files its one page under the page's type and shows page One.
    for (const DocResearch& research : Rows<TbResearch>(tables)) {
        const Where where = At<TbResearch>(research);
        if (Exists<TbResearchPage>(tables, report, where, "Page1Id", research.Page1Id)) {
            const DocResearchPage& page = tables.Get<TbResearchPage>().Get(research.Page1Id);
            if (page.Type != ResearchPageType::One) {
                report.Fail(At<TbResearchPage>(page), "Type", "the first page of a research tree must be One");
            }
        }
        HeadExists<TbResearchPage>(tables, report, where, "Page2Id", research.Page2Id);
    }
    for (const DocResearchPage& page : Rows<TbResearchPage>(tables)) {
        const Where where = At<TbResearchPage>(page);
        if (!RangeFits<TbResearchItem>(tables, report, where, "ItemStartId..ItemEndId", page.ItemStartId,
                                       page.ItemEndId)) {
            continue;
        }
        for (std::int64_t id = page.ItemStartId; id <= page.ItemEndId; ++id) {
            Exists<TbResearchItem>(tables, report, where, "ItemStartId..ItemEndId", static_cast<std::int32_t>(id));
        }
    }
}

// Without these two items on a world's first research page its conductor and live stream never unlock.
void ResearchUnlocksConductorAndLive(const Tables& tables, Report& report) {
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        const DocResearch* research = tables.Get<TbResearch>().GetOrDefault(world.ResearchId);
        if (research == nullptr) continue;
        const DocResearchPage* page = tables.Get<TbResearchPage>().GetOrDefault(research->Page1Id);
        // A missing page or a range that cannot be walked is reported by the research rule.
        if (page == nullptr) continue;
        const std::int64_t size = std::int64_t{page->ItemEndId} - page->ItemStartId + 1;
        if (size < 1 || size > std::ssize(Rows<TbResearchItem>(tables))) continue;
        for (const ResearchItemType wanted : {ResearchItemType::SpecialConductor, ResearchItemType::UnlockLive}) {
            bool found = false;
            for (std::int64_t id = page->ItemStartId; id <= page->ItemEndId && !found; ++id) {
                const DocResearchItem* item = tables.Get<TbResearchItem>().GetOrDefault(static_cast<std::int32_t>(id));
                found = item != nullptr && item->Type == wanted;
            }
            if (!found) {
                report.Fail(At<TbResearchPage>(*page), "ItemStartId..ItemEndId",
                            "no " + std::string(*EnumValueName(wanted)) + " item on the first page of world " +
                                Text(world.Id));
            }
        }
    }
}

void BackpackRows(const Tables& tables, Report& report) {
    std::int32_t tickets = 0;
    for (const DocBackpack& pocket : Rows<TbBackpack>(tables)) {
        const Where where = At<TbBackpack>(pocket);
        Exists<TbItem>(tables, report, where, "Id", pocket.Id);
        if (pocket.Type != ERewardType::AdTicket) continue;
        ++tickets;
        if (pocket.ValueType != CurrencyType::Gem) {
            report.Fail(where, "ValueType", "the ad ticket must be valued in Gem");
        }
    }
    if (tickets != 1) {
        report.Fail(Whole<TbBackpack>(), "Type", "needs exactly one AdTicket row, has " + Text(tickets));
    }
}

// ---- offers, store, battle pass --------------------------------------------------------------------------

// The offers' widgets are bound by type and throw on a type outside the enumeration.
template <ConfigTable Table> void TypeIsNamed(const Tables& tables, Report& report) {
    for (const auto& row : Rows<Table>(tables)) {
        if (!EnumValueName(row.Type)) {
            report.Fail(At<Table>(row), "Type", Text(static_cast<std::int32_t>(row.Type)) + " is no type of the game");
        }
    }
}

// The offer's settings are looked up by its type, so the row of each type must carry that id.
template <ConfigTable Table> void IdIsType(const Tables& tables, Report& report) {
    for (const auto& row : Rows<Table>(tables)) {
        const auto name = EnumValueName(row.Type);
        if (name && row.Id != static_cast<std::int32_t>(row.Type)) {
            report.Fail(At<Table>(row), "Type",
                        std::string(*name) + " is " + Text(static_cast<std::int32_t>(row.Type)) +
                            "; the row's Id must equal it");
        }
    }
}

template <ConfigTable Table> void RowOneExists(const Tables& tables, Report& report) {
    if (tables.Get<Table>().GetOrDefault(1) == nullptr) {
        report.Fail(Whole<Table>(), "Id", "no row 1, which the game reads");
    }
}

void StoreKeysExist(const Tables& tables, Report& report) {
    const DocStoreConfig& store = Only<TbStoreConfig>(tables);
    const Where where = Whole<TbStoreConfig>();
    Exists<TbRemoveAd>(tables, report, where, "RemoveAllAdsPermanentlyId", store.RemoveAllAdsPermanentlyId);
    Exists<TbRemoveAd>(tables, report, where, "RemoveInterstitialAdId", store.RemoveInterstitialAdId);
    Exists<TbRemoveAd>(tables, report, where, "RemoveRewardAdId", store.RemoveRewardAdId);
    Exists<TbOtherPackage>(tables, report, where, "NewbiePackId", store.NewbiePackId);
    Exists<TbOtherPackage>(tables, report, where, "FirstPurchasePackageId", store.FirstPurchasePackageId);
    Exists<TbRandomGift>(tables, report, where, "RandomGiftId", store.RandomGiftId);
}

template <ConfigTable Table> void HasFirstReward(Report& report, const typename Table::RowType& row) {
    if (row.RewardSet.RewardList.empty()) {
        report.Fail(At<Table>(row), "RewardSet.RewardList", "empty; the game reads its first reward");
    }
}

/// Offers whose widgets read the first reward of their set.
template <ConfigTable Table> void FirstRewardExists(const Tables& tables, Report& report) {
    for (const auto& row : Rows<Table>(tables)) {
        HasFirstReward<Table>(report, row);
    }
}

/// Store items shown by their first reward, picked out by the store's keys: the newbie pack and the two ad
/// removals that grant bonus gems (the interstitial removal grants none and reads no reward).
void StoreItemsHaveFirstReward(const Tables& tables, Report& report) {
    const DocStoreConfig& store = Only<TbStoreConfig>(tables);
    for (const std::int32_t id : {store.RemoveAllAdsPermanentlyId, store.RemoveRewardAdId}) {
        if (const DocRemoveAd* row = tables.Get<TbRemoveAd>().GetOrDefault(id)) {
            HasFirstReward<TbRemoveAd>(report, *row);
        }
    }
    if (const DocOtherPackage* newbie = tables.Get<TbOtherPackage>().GetOrDefault(store.NewbiePackId)) {
        HasFirstReward<TbOtherPackage>(report, *newbie);
    }
}

/// The store lays out a fixed number of slots for the rows of some tables.
template <ConfigTable Table, std::size_t Slots> void FitsItsSlots(const Tables& tables, Report& report) {
    const std::size_t count = Rows<Table>(tables).size();
    if (count > Slots) {
        report.Fail(Whole<Table>(), "",
                    Text(static_cast<std::int64_t>(count)) + " rows, but the store shows at most " +
                        Text(static_cast<std::int64_t>(Slots)));
    }
}

void BattlePassTiersHaveBothRewards(const Tables& tables, Report& report) {
    for (const DocBattlePass& tier : Rows<TbBattlePass>(tables)) {
        AtLeast(report, At<TbBattlePass>(tier), "RewardSet.RewardList", tier.RewardSet.RewardList.size(), 2,
                "(the normal and the high reward)");
    }
}

void BattlePassTaskLevels(const Tables& tables, Report& report) {
    const auto& levels = tables.Get<TbBattlePassTaskLevel>();
    for (const DocBattlePassTask& task : Rows<TbBattlePassTask>(tables)) {
        const Where where = At<TbBattlePassTask>(task);
        if (!RangeFits<TbBattlePassTaskLevel>(tables, report, where, "LevelStartId..LevelEndId", task.LevelStartId,
                                              task.LevelEndId)) {
            continue;
        }
        const std::int64_t size = std::int64_t{task.LevelEndId} - task.LevelStartId + 1;
        if (task.MaxLevel > size) {
            report.Fail(where, "MaxLevel",
                        Text(task.MaxLevel) + " levels, but LevelStartId..LevelEndId holds " + Text(size) + " rows");
            continue;
        }
        std::vector<std::int32_t> seen(static_cast<std::size_t>(std::max(task.MaxLevel, 0)) + 1, 0);
        for (std::int64_t id = task.LevelStartId; id <= task.LevelEndId; ++id) {
            const DocBattlePassTaskLevel* level = levels.GetOrDefault(static_cast<std::int32_t>(id));
            if (level == nullptr) {
                report.Fail(where, "LevelStartId..LevelEndId", NoRow(id, TbBattlePassTaskLevel::FileName));
                continue;
            }
            if (level->Exp <= 0) report.Fail(At<TbBattlePassTaskLevel>(*level), "Exp", "must be above 0");
            if (level->Level < 1 || level->Level > task.MaxLevel) {
                report.Fail(At<TbBattlePassTaskLevel>(*level), "Level",
                            "outside 1..MaxLevel " + Text(task.MaxLevel) + " of " + RowName<TbBattlePassTask>(task.Id));
            } else if (++seen[static_cast<std::size_t>(level->Level)] == 2) {
                report.Fail(At<TbBattlePassTaskLevel>(*level), "Level",
                            "level " + Text(level->Level) + " of " + RowName<TbBattlePassTask>(task.Id) + " twice");
            }
        }
        for (std::int32_t level = 1; level <= task.MaxLevel; ++level) {
            if (seen[static_cast<std::size_t>(level)] == 0) {
                report.Fail(where, "LevelStartId..LevelEndId", "no row for level " + Text(level));
            }
        }
    }
}

// The window's wheel has six sector objects, laid out 60 degrees apart.
void LuckyWheelHasSixSectors(const Tables& tables, Report& report) {
    const DocTurntableConfig& config = Only<TbTurntableConfig>(tables);
    if (!Exists<TbTurntableReward>(tables, report, Whole<TbTurntableConfig>(), "LuckyTurntableId",
                                   config.LuckyTurntableId)) {
        return;
    }
    const DocTurntable& wheel = tables.Get<TbTurntableReward>().Get(config.LuckyTurntableId);
    const Where where = At<TbTurntableReward>(wheel);
    if (wheel.Rewards.size() != 6) {
        report.Fail(where, "Rewards",
                    "the wheel has 6 sectors; the row has " + Text(static_cast<std::int64_t>(wheel.Rewards.size())) +
                        " rewards");
    }
    for (std::size_t i = 0; i < wheel.Rewards.size(); ++i) {
        const auto& sector = wheel.Rewards[i];
        const std::string field = "Rewards[" + Text(static_cast<std::int64_t>(i)) + "]";
        if (sector.Weight <= 0) report.Fail(where, field + ".Weight", "must be above 0");
        if (sector.Reward.Type != TurntableRewardType::Money && sector.Reward.Type != TurntableRewardType::Diamond) {
            report.Fail(where, field + ".Reward.Type", "the wheel grants only Money or Diamond");
        }
    }
}

// ---- feature switches ------------------------------------------------------------------------------------

constexpr std::int32_t CollectionFeatureId = 21;

template <ConfigTable Table>
void FeatureFieldsExist(const Tables& tables, Report& report, std::initializer_list<std::string_view> fields) {
    ForNamedFields<Table, std::int32_t>(tables, fields,
                                        [&](const Where& where, std::string_view field, std::int32_t id) {
                                            Exists<TbFeature>(tables, report, where, field, id);
                                        });
}

void FeatureSwitchesExist(const Tables& tables, Report& report) {
    FeatureFieldsExist<TbWorldConfig>(
        tables, report,
        {"WorldProgressFeatureId", "SecondWorldUnlockFeatureId", "ThirdWorldUnlockFeatureId", "GetStarsFeatureId"});
    FeatureFieldsExist<TbProducerConfig>(tables, report, {"ProducerRareItemFeatureId", "CatAdFeatureId"});
    FeatureFieldsExist<TbSitConfig>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbResearchConfig>(tables, report, {"ResearchFeatureId", "ResearchAddOptionFeatureId"});
    FeatureFieldsExist<TbAchievementConfig>(tables, report, {"AchievementFeatureId"});
    FeatureFieldsExist<TbRateConfig>(tables, report, {"RateFeatureId"});
    FeatureFieldsExist<TbBackpackConfig>(tables, report, {"BackpackFeatureId"});
    FeatureFieldsExist<TbAdConfig>(tables, report, {"AdInterstitialFeatureId"});
    FeatureFieldsExist<TbSideBarAd>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbSideBarSelectiveFeature>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbSideBarInformationConfig>(tables, report, {"SideBarInformationFeatureId"});
    FeatureFieldsExist<TbStoreConfig>(tables, report,
                                      {"StoreFeatureId", "UIMainNoAdFeatureId", "UIMainAdGemFeatureId"});
    FeatureFieldsExist<TbBattlePassConfig>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbFlyingObject>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbRewardInEnvironmentConfig>(tables, report, {"RewardInEnvironmentFeatureId"});
    FeatureFieldsExist<TbTurntableConfig>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbPiggyBankConfig>(tables, report, {"PiggyBankFeatureId"});
    if (tables.Get<TbFeature>().GetOrDefault(CollectionFeatureId) == nullptr) {
        report.Fail(Whole<TbFeature>(), "Id", "no row 21, the collection book's switch");
    }
}

// A switch turns on when the producer it names reaches the level it names.
void FeatureSwitchesNameProducers(const Tables& tables, Report& report) {
    for (const DocFeature& feature : Rows<TbFeature>(tables)) {
        Exists<TbProducer>(tables, report, At<TbFeature>(feature), "ActiveId", feature.ActiveId);
    }
}

// ---- texts -----------------------------------------------------------------------------------------------

// Keys the windows name themselves, with the number of values they fill in (0: the text is shown as it
// stands, placeholders and all).
struct QuotedKey {
    std::string_view key;
    std::int32_t values;
};

constexpr QuotedKey QuotedKeys[] = {
    {"主界面/直播每分钟增加人数", 1},
    {"侧边选择界面/广告按钮", 0},
    {"升级界面/增益信息", 1},
    {"升级界面/广告按钮", 0},
    {"升级界面/指挥加成", 1},
    {"升级界面/指挥额外加成", 1},
    {"升级界面/时间", 1},
    {"升级界面/等级", 1},
    {"升级界面/跳过广告按钮", 0},
    {"图鉴界面/内购解锁说明", 0},
    {"图鉴界面/条件限制", 2},
    {"图鉴界面/等级", 1},
    {"新礼物界面/额外奖励项等级", 1},
    {"榜一大佬界面/广告按钮", 0},
    {"点赞机界面/点赞间隔", 1},
    {"点赞机界面/等级", 1},
    {"点赞界面/总点赞", 1},
    {"点赞界面/直播每分钟增加点赞", 1},
    {"生产者升级/等级", 1},
    {"生产者重置/下个重置等级", 1},
    {"生产者重置/广告按钮", 0},
    {"生产者重置/当前重置等级", 1},
    {"生产者重置/收益倍数", 1},
    {"疯狂制作界面/时间", 1},
    {"离线收益界面/广告", 0},
    {"离线收益界面/描述", 1},
    {"续时界面/广告按钮", 0},
    {"获取星星界面/广告按钮", 0},
    {"讯息界面/免费广告按钮", 0},
    {"货币栏/每秒货币", 1},
    {"转盘界面/广告按钮", 0},
    {"通用/带图标免费", 0},
    {"通用/广告票按钮", 0},
    {"金猪界面/广告免费", 0},
    {"闪光物品界面/描述", 1},
    {"飞行物界面/倒计时", 1},
    {"飞行物界面/免费广告", 0},
    {"高级礼物界面/广告按钮", 0},
    {"高级礼物界面/描述", 2},
    {"特殊广告界面/广告按钮", 0},
    {"特殊广告界面/时间", 1},
    {"环境奖励界面/广告按钮", 0},
};

void KeyHasText(const Tables& tables, Report& report, const Where& where, std::string_view field,
                const std::string& key) {
    if (!key.empty() && tables.Get<TbL10N>().GetOrDefault(key) == nullptr) {
        report.Fail(where, field, "no row \"" + key + "\" in " + std::string(TbL10N::FileName));
    }
}

template <ConfigTable Table>
void KeyFieldsHaveText(const Tables& tables, Report& report, std::initializer_list<std::string_view> fields) {
    ForNamedFields<Table, std::string>(tables, fields,
                                       [&](const Where& where, std::string_view field, const std::string& key) {
                                           KeyHasText(tables, report, where, field, key);
                                       });
}

void EveryKeyHasText(const Tables& tables, Report& report) {
    KeyFieldsHaveText<TbProducer>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbItem>(tables, report, {"ItemName", "ItemDesc"});
    KeyFieldsHaveText<TbResearchItem>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbAchievement>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbBattlePassTask>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbSpecialAd>(tables, report, {"Title", "Desc", "UIExtendDesc"});
    KeyFieldsHaveText<TbSideBarSelectiveFeature>(tables, report, {"UITitle", "UIDesc", "UIExtendDesc"});
    KeyFieldsHaveText<TbSideBarInformation>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbFlyingObject>(tables, report, {"UIDesc", "UIExtendDesc"});
    KeyFieldsHaveText<TbRewardInEnvironment>(tables, report, {"Title", "Desc"});
    ConfigTableList::ForEach([&]<class Table>() {
        for (const auto& row : Rows<Table>(tables)) {
            ForEachRewardSet(row, "", [&](const std::string& path, const DocRewardSet& set) {
                KeyHasText(tables, report, At<Table>(row), path + ".Desc", set.Desc);
            });
        }
    });
    for (const QuotedKey& quoted : QuotedKeys) {
        if (tables.Get<TbL10N>().GetOrDefault(quoted.key) == nullptr) {
            report.Fail(Whole<TbL10N>(), "Key", "no row \"" + std::string(quoted.key) + "\", which a window shows");
        }
    }
}

/// The numbers of the composite-format placeholders of a text ("{0}", "{1:D2}"); "{{" and "}}" are braces.
[[nodiscard]] std::vector<std::int64_t> PlaceholderNumbers(std::string_view text) {
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        std::int64_t number = 0;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && number < 1000) {
            number = number * 10 + (text[end] - '0');
            ++end;
        }
        if (end > i + 1 && end < text.size() && (text[end] == '}' || text[end] == ':' || text[end] == ',')) {
            numbers.push_back(number);
        }
        i = end - 1;
    }
    return numbers;
}

// A placeholder beyond the values a window fills in is shown raw, or fails the formatting.
void QuotedTextsTakeTheirValues(const Tables& tables, Report& report) {
    for (const QuotedKey& quoted : QuotedKeys) {
        const DocL10N* text = tables.Get<TbL10N>().GetOrDefault(quoted.key);
        if (text == nullptr) continue;
        const auto check = [&](std::string_view field, std::string_view value) {
            for (const std::int64_t number : PlaceholderNumbers(value)) {
                if (number >= quoted.values) {
                    report.Fail(At<TbL10N>(*text), field,
                                "placeholder {" + Text(number) + "}, but the game fills in " + Text(quoted.values) +
                                    (quoted.values == 1 ? " value" : " values"));
                }
            }
        };
        check("TextCn", text->TextCn);
        check("TextEn", text->TextEn);
    }
}

void EveryTextIsWritten(const Tables& tables, Report& report) {
    for (const DocL10N& text : Rows<TbL10N>(tables)) {
        if (text.TextCn.empty()) report.Fail(At<TbL10N>(text), "TextCn", "empty");
        if (text.TextEn.empty()) report.Fail(At<TbL10N>(text), "TextEn", "empty");
    }
}

// A tap counts when it falls strictly between the two fractions of the screen height.
void ComboAreaIsABand(const Tables& tables, Report& report) {
    const std::vector<float>& area = Only<TbCommonConfig>(tables).ComboArea;
    if (area.size() != 2) {
        report.Fail(Whole<TbCommonConfig>(), "ComboArea",
                    "needs 2 entries (lower and upper fraction of the screen height), has " +
                        Text(static_cast<std::int64_t>(area.size())));
    } else if (!(area[0] < area[1])) {
        report.Fail(Whole<TbCommonConfig>(), "ComboArea", "the lower fraction must be below the upper one");
    }
}

// ---- timers, counts, placements -------------------------------------------------------------------------

// The repeated timer refuses periods below 100 ms ("time too small").
void TimersRunAtMostEvery100Ms(const Tables& tables, Report& report) {
    const auto atLeast100 = [&](const Where& where, std::string_view field, std::int64_t period) {
        if (period < 100) {
            report.Fail(where, field, "a timer period of " + Text(period) + " ms; timers need at least 100");
        }
    };
    ForNamedFields<TbWorldConfig, std::int64_t>(tables, {"AudienceInterval"}, atLeast100);
    ForNamedFields<TbLiveConfig, std::int64_t>(tables, {"LiveGiftMinInterval"}, atLeast100);
}

// Durations kept in seconds that the game turns into 32-bit milliseconds.
void SecondsFitMilliseconds(const Tables& tables, Report& report) {
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max() / 1000;
    const auto fits = [&](const Where& where, std::string_view field, std::int32_t seconds) {
        if (seconds > Largest) {
            report.Fail(where, field, Text(seconds) + " s overflows 32-bit milliseconds; at most " + Text(Largest));
        }
    };
    ForNamedFields<TbStoreConfig, std::int32_t>(tables, {"FirstChargePackageDuration"}, fits);
    ForNamedFields<TbAdConfig, std::int32_t>(tables, {"GemAdSpawnDuration"}, fits);
    ForNamedFields<TbSideBarSelectiveFeature, std::int32_t>(tables, {"CoolDownDuration"}, fits);
    ForNamedFields<TbRewardInEnvironmentConfig, std::int32_t>(tables, {"RewardInEnvironmentInterval"}, fits);
    ForNamedFields<TbPiggyBankConfig, std::int32_t>(tables, {"PiggyBankInterval"}, fits);
}

// Counts the game divides by or fills up to, and speeds it divides by.
void CountsAndSpeedsArePositive(const Tables& tables, Report& report) {
    const auto positive = [&](const Where& where, std::string_view field, auto value) {
        if (!(value > 0)) report.Fail(where, field, "must be above 0");
    };
    ForNamedFields<TbPiggyBankConfig, std::int32_t>(tables, {"PiggyBankMaxCount"}, positive);
    ForNamedFields<TbCommonConfig, std::int32_t>(tables, {"DiamondBankMaxCount", "AdInterstitialShowUICount"},
                                                 positive);
    ForNamedFields<TbProducerConfig, float>(tables, {"ItemSpeed", "RareItemSpeedMul"}, positive);
}

// A rewarded ad with an empty placement name is refused, so its offer never pays.
void AdPlacementsAreNamed(const Tables& tables, Report& report) {
    ForNamedFields<TbAdEventConfig, std::string>(
        tables,
        {"CatAdReward",
         "ConductorUpgradeReward",
         "DoubleIncomeReward",
         "DoubleSpeedReward",
         "ESBattlePassMusicalCoinAdItem",
         "ESBattlePassPointAdItem",
         "ESGemTradeAdItemReward",
         "GemTradeAdItemReward",
         "GetStarAdReward",
         "HighGiftGemAdReward",
         "InformationAdReward",
         "LiveNumberOneAdReward",
         "LiveNumberOneAdRewardExtend",
         "MusicalCoinTradeAdItemReward",
         "NewGiftAdReward",
         "OfflineRevenueReward",
         "PiggyBankAdReward",
         "ProducerAvailableAdSkipReward",
         "ProducerResetReward",
         "ProducerUpgradeFiveLevelAdReward",
         "ProductionLineAvailableAdSkipReward",
         "ResearchUpgradeReward",
         "RewardInEnvironmentGemAdReward",
         "RewardInEnvironmentMoneyAdReward",
         "SideBarSelectiveDoubleIncomeAdReward",
         "SideBarSelectiveDoubleIncomeAdRewardExtend",
         "SideBarSelectiveReduceTimeAdReward",
         "SideBarSelectiveReduceTimeAdRewardExtend",
         "SitAdUnlock",
         "TurntableAdReward",
         "FlyingObjectFreeMoneyAdReward",
         "FlyingObjectSpeedUpAdReward",
         "FlyingObjectCollectionNoteAdReward",
         "FlyingObjectAutomaticCollectionAdReward",
         "FlyingObjectFreeMoneyAdRewardExtend",
         "FlyingObjectSpeedUpAdRewardExtend",
         "FlyingObjectCollectionNoteAdRewardExtend",
         "FlyingObjectAutomaticCollectionAdRewardExtend",
         "SpecialAdSuperAdvertise",
         "SpecialAdEasyLike",
         "SpecialAdHotLive",
         "SpecialAdSeniorConductor",
         "SpecialAdSuperAdvertiseExtend",
         "SpecialAdEasyLikeExtend",
         "SpecialAdHotLiveExtend",
         "SpecialAdSeniorConductorExtend"},
        [&](const Where& where, std::string_view field, const std::string& placement) {
            if (placement.empty()) report.Fail(where, field, "empty; the rewarded ad of this placement is refused");
        });
}

// Unit k holds the symbol of k + 1 divisions by 1000; the formatter looks units up by id.
void NumberUnitsRunFromZero(const Tables& tables, Report& report) {
    const auto units = Rows<TbNumberUnit>(tables);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (tables.Get<TbNumberUnit>().GetOrDefault(static_cast<std::int32_t>(i)) == nullptr) {
            report.Fail(Whole<TbNumberUnit>(), "Id",
                        "no row " + Text(static_cast<std::int64_t>(i)) + "; ids run 0.." +
                            Text(static_cast<std::int64_t>(units.size()) - 1) + " without gaps");
            return;
        }
    }
}

// An alarm-clock reward fills the pocket whose id is the reward's id.
void AlarmClockRewardsNameTheirPocket(const Tables& tables, Report& report) {
    ConfigTableList::ForEach([&]<class Table>() {
        for (const auto& row : Rows<Table>(tables)) {
            ForEachRewardSet(row, "", [&](const std::string& path, const DocRewardSet& set) {
                for (std::size_t i = 0; i < set.RewardList.size(); ++i) {
                    const DocReward& reward = set.RewardList[i];
                    if (reward.Type != ERewardType::AlarmClock) continue;
                    const DocBackpack* pocket = tables.Get<TbBackpack>().GetOrDefault(reward.Id);
                    if (pocket == nullptr || pocket->Type != ERewardType::AlarmClock) {
                        report.Fail(At<Table>(row), path + ".RewardList[" + Text(static_cast<std::int64_t>(i)) + "].Id",
                                    "no AlarmClock row " + Text(reward.Id) + " in " +
                                        std::string(TbBackpack::FileName));
                    }
                }
            });
        }
    });
}

// The battle-pass progress divides by the tiers' experience; its currency packs fly only wallet currencies.
void BattlePassTiersAndPacks(const Tables& tables, Report& report) {
    const auto tiers = Rows<TbBattlePass>(tables);
    if (!tiers.empty() &&
        std::none_of(tiers.begin(), tiers.end(), [](const DocBattlePass& tier) { return tier.Exp > 0; })) {
        report.Fail(Whole<TbBattlePass>(), "Exp", "no tier has experience above 0");
    }
    for (const DocBattlePassCurrency& pack : Rows<TbBattlePassCurrency>(tables)) {
        const auto& rewards = pack.RewardSet.RewardList;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const ERewardType type = rewards[i].Type;
            if (type != ERewardType::Money && type != ERewardType::Gem && type != ERewardType::MusicalCoin) {
                report.Fail(At<TbBattlePassCurrency>(pack),
                            "RewardSet.RewardList[" + Text(static_cast<std::int64_t>(i)) + "].Type",
                            "a currency pack grants only Money, Gem or MusicalCoin");
            }
        }
    }
}

// ---- wallet, units, navigated chains ---------------------------------------------------------------------

// A new wallet takes the starting money as it is, so it must already be a balance.
void StartingMoneyIsNotNegative(const Tables& tables, Report& report) {
    const CommonConfig& common = Only<TbCommonConfig>(tables);
    if (common.OriginMoney < 0) {
        report.Fail(Whole<TbCommonConfig>(), "OriginMoney",
                    Text(common.OriginMoney) + "; the starting money must not be below 0");
    }
}

// An empty symbol would make an amount of that unit read as a small number.
void NumberUnitSymbolsAreWritten(const Tables& tables, Report& report) {
    for (const DocNumberUnit& unit : Rows<TbNumberUnit>(tables)) {
        if (unit.Symbol.empty()) report.Fail(At<TbNumberUnit>(unit), "Symbol", "empty; the unit would not show");
    }
}

// Worlds, conductors and flying objects are built from every row, but the game moves between them by NextId.
void NavigatedChainsEnd(const Tables& tables, Report& report) {
    ChainsNeverLoop<TbWorld>(tables, report);
    ChainsNeverLoop<TbConductor>(tables, report);
    ChainsNeverLoop<TbFlyingObject>(tables, report);
}

// ---- the rules -------------------------------------------------------------------------------------------

constexpr Rule AllRules[] = {
    {"NextId chains never come back to a row", EveryChainEnds},
    {"the NextId chains of worlds, conductors and flying objects never come back to a row", NavigatedChainsEnd},
    {"the battle pass starts at tier 1", RowOneExists<TbBattlePass>},
    {"battle-pass tasks start at task 1", RowOneExists<TbBattlePassTask>},
    {"the first world exists and the starting money pays for it", FirstWorldIsAffordable},
    {"the starting money is not negative", StartingMoneyIsNotNegative},
    {"a world's conductor, research and chain heads exist", WorldRowsExist},
    {"a world's lines reach exactly its producers, in its id block", WorldLinesReachItsProducers},
    {"producer lists and rows", ProducerRows},
    {"producer speed for every level", ProducerSpeedCoversEveryLevel},
    {"producer star interval for every reachable star", ProducerStarCoversReachableStars},
    {"producer reset rows for every reset stage", ProducerResetCoversEveryStage},
    {"line availability", LineRows},
    {"conductor skins and cat", ConductorRows},
    {"seat audience figures", SeatRows},
    {"the special line is its world's conductor", SpecialLineIsItsWorldsConductor},
    {"live gifts", GiftRows},
    {"gift level experience for every level", GiftLevelExpCoversEveryLevel},
    {"gift senders exist", NotEmpty<TbGiftSender>},
    {"emoji exist", NotEmpty<TbEmoji>},
    {"research pages and items exist", ResearchPagesExist},
    {"research unlocks the conductor and the live stream", ResearchUnlocksConductorAndLive},
    {"backpack", BackpackRows},
    {"side-bar ad types are named", TypeIsNamed<TbSideBarAd>},
    {"special ad types are named", TypeIsNamed<TbSpecialAd>},
    {"selective feature types are named", TypeIsNamed<TbSideBarSelectiveFeature>},
    {"flying object types are named", TypeIsNamed<TbFlyingObject>},
    {"side-bar ad ids are their types", IdIsType<TbSideBarAd>},
    {"selective feature ids are their types", IdIsType<TbSideBarSelectiveFeature>},
    {"flying object ids are their types", IdIsType<TbFlyingObject>},
    {"gem ad row 1", RowOneExists<TbGemAd>},
    {"musical-coin ad row 1", RowOneExists<TbMusicalCoinAd>},
    {"battle-pass point ad row 1", RowOneExists<TbBattlePassPointAd>},
    {"battle-pass musical-coin ad row 1", RowOneExists<TbBattlePassMusicalCoinAd>},
    {"battle-pass point purchase row 1", RowOneExists<TbBPPointPurchase>},
    {"battle-pass purchase row 1", RowOneExists<TbBattlePassPurchase>},
    {"store keys exist", StoreKeysExist},
    {"gem packs have a first reward", FirstRewardExists<TbGemPurchase>},
    {"musical-coin packs have a first reward", FirstRewardExists<TbMusicalCoinPurchase>},
    {"gift packages have a first reward", FirstRewardExists<TbGiftPackage>},
    {"ad-ticket packages have a first reward", FirstRewardExists<TbAdTicketPackage>},
    {"the newbie pack and the gem-granting ad removals have a first reward", StoreItemsHaveFirstReward},
    {"gem ads have a first reward", FirstRewardExists<TbGemAd>},
    {"musical-coin ads have a first reward", FirstRewardExists<TbMusicalCoinAd>},
    {"battle-pass point ads have a first reward", FirstRewardExists<TbBattlePassPointAd>},
    {"battle-pass musical-coin ads have a first reward", FirstRewardExists<TbBattlePassMusicalCoinAd>},
    {"profit boosts have a first reward", FirstRewardExists<TbProfitBoost>},
    {"time warps have a first reward", FirstRewardExists<TbTimeWrap>},
    {"random gifts have a first reward", FirstRewardExists<TbRandomGift>},
    {"battle-pass tiers have both rewards", BattlePassTiersHaveBothRewards},
    {"battle-pass task levels", BattlePassTaskLevels},
    {"gem packs fit 6 slots", FitsItsSlots<TbGemPurchase, 6>},
    {"musical-coin packs fit 3 slots", FitsItsSlots<TbMusicalCoinPurchase, 3>},
    {"special lines fit 3 slots", FitsItsSlots<TbSpecialProductionLine, 3>},
    {"gift packages fit 3 slots", FitsItsSlots<TbGiftPackage, 3>},
    {"ad-ticket packages fit 3 slots", FitsItsSlots<TbAdTicketPackage, 3>},
    {"alarm clocks fit 3 slots", FitsItsSlots<TbAlarmClockPurchase, 3>},
    {"musical-coin shop fits 3 slots", FitsItsSlots<TbMusicalCoinShop, 3>},
    {"battle-pass currency packs fit 3 slots", FitsItsSlots<TbBattlePassCurrency, 3>},
    {"the lucky wheel", LuckyWheelHasSixSectors},
    {"feature switches exist", FeatureSwitchesExist},
    {"feature switches name producers", FeatureSwitchesNameProducers},
    {"battle-pass tiers give experience, its packs give currencies", BattlePassTiersAndPacks},
    {"alarm-clock rewards name their pocket", AlarmClockRewardsNameTheirPocket},
    {"the combo band", ComboAreaIsABand},
    {"timers run at most every 100 ms", TimersRunAtMostEvery100Ms},
    {"durations in seconds fit 32-bit milliseconds", SecondsFitMilliseconds},
    {"counts and speeds the game divides by are positive", CountsAndSpeedsArePositive},
    {"rewarded-ad placements are named", AdPlacementsAreNamed},
    {"number units run from id 0", NumberUnitsRunFromZero},
    {"number unit symbols are written", NumberUnitSymbolsAreWritten},
    {"every key has a text", EveryKeyHasText},
    {"every text is written in both languages", EveryTextIsWritten},
    {"texts the windows fill in have placeholders for their values", QuotedTextsTakeTheirValues},
};

} // namespace

std::span<const Rule> Rules() {
    return AllRules;
}

} // namespace contentcheck
