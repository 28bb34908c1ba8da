// Content rules of the worlds and what they hold: chains, producers, lines, conductor, seats, live stream,
// research and backpack.

#include "tools/content-check/RuleChecks.h"

#include "game/framework/StringFormat.h"
#include "game/production/achievement/Achievement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace contentcheck::rules {

// ---- chains ----------------------------------------------------------------------------------------------

namespace {

// Follows NextId from each row and marks the rows met. With 1 -> 2 -> 3 -> 2, the walk from row 1
// reaches row 2 a second time and reports row 3, whose NextId closes the loop. Walks that start
// later stop at finished rows, so a loop is reported once and the total work grows with the number
// of rows.
template <ConfigTable Table> void ChainsNeverLoop(const Tables& tables, Report& report) {
    const auto& table = tables.Get<Table>();
    const auto rows = table.DataList();
    enum : std::uint8_t { Unseen, OnWalk, Done };
    // Between walks a row is either Unseen or Done; OnWalk exists only during the walk that set
    // it. The rule rests on this, since meeting OnWalk must mean that this same walk came round.
    std::vector<std::uint8_t> state(rows.size(), Unseen);
    std::vector<std::size_t> walk;
    for (std::size_t start = 0; start < rows.size(); ++start) {
        walk.clear();
        const typename Table::RowType* previous = nullptr;
        // A NextId without a row gives null and ends the chain, so a dangling NextId counts as an
        // end here and not as a breach.
        for (const auto* row = &rows[start]; row != nullptr; row = table.GetOrDefault(row->NextId)) {
            // The index comes from the row's address, which requires GetOrDefault to return
            // pointers into the same array that DataList spans.
            const auto index = static_cast<std::size_t>(row - rows.data());
            // What follows a Done row was walked before, and either ended or was reported then.
            if (state[index] == Done) break;
            if (state[index] == OnWalk) {
                // `previous` is set here, because the first row of a walk cannot be OnWalk yet.
                // For a row that names itself, both rows in the message are the same.
                report.Fail(At<Table>(*previous), "NextId", "the chain comes back to row " + Text(row->Id));
                break;
            }
            state[index] = OnWalk;
            walk.push_back(index);
            previous = row;
        }
        // The rows are closed even after a loop was found. Left at OnWalk, they would make a later
        // walk that leads into them report a loop of its own.
        for (const std::size_t index : walk) {
            state[index] = Done;
        }
    }
}

} // namespace

void EveryChainEnds(const Tables& tables, Report& report) {
    ConfigTableList::ForEach([&]<class Table>() {
        // `if constexpr` drops the call while compiling for tables outside Chained, so their rows
        // need no NextId.
        if constexpr (Chained<Table>) ChainsNeverLoop<Table>(tables, report);
    });
}

// Worlds, conductors and flying objects are built from every row, but the game moves between them by NextId.
void NavigatedChainsEnd(const Tables& tables, Report& report) {
    ChainsNeverLoop<TbWorld>(tables, report);
    ChainsNeverLoop<TbConductor>(tables, report);
    ChainsNeverLoop<TbFlyingObject>(tables, report);
}

// ---- worlds ----------------------------------------------------------------------------------------------

void FirstWorldIsAffordable(const Tables& tables, Report& report) {
    const CommonConfig& common = Only<TbCommonConfig>(tables);
    // Get below needs the row to be there, so a missing first world is handled first and ends the
    // rule.
    if (!Exists<TbWorld>(tables, report, Whole<TbCommonConfig>(), "FirstWorldId", common.FirstWorldId)) return;
    const DocWorld& first = tables.Get<TbWorld>().Get(common.FirstWorldId);
    // The cost is a figure with a power of ten: an UnlockCost of 5 with UnlockCostUnit 3 is 5000.
    // A price equal to the starting money passes.
    const double price = first.UnlockCost * std::pow(10.0, first.UnlockCostUnit);
    if (price > common.OriginMoney) {
        report.Fail(At<TbWorld>(first), "UnlockCost",
                    "the first world costs " + Text(static_cast<std::int64_t>(price)) +
                        ", more than the starting money OriginMoney " + Text(common.OriginMoney));
    }
}

// A new wallet takes the starting money as it is, so it must already be a balance.
void StartingMoneyIsNotNegative(const Tables& tables, Report& report) {
    const CommonConfig& common = Only<TbCommonConfig>(tables);
    // Zero passes here. Whether it can pay for the first world is left to FirstWorldIsAffordable.
    if (common.OriginMoney < 0) {
        report.Fail(Whole<TbCommonConfig>(), "OriginMoney",
                    Text(common.OriginMoney) + "; the starting money must not be below 0");
    }
}

void WorldRowsExist(const Tables& tables, Report& report) {
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        // Exists serves the columns that name a single row, HeadExists those that name the row
        // where a chain or list begins. Each column is tested on its own, so one world can give
        // several problems.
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

// The achievement window lists a world's lowest targets, claimed ones kept in place: an achievement past them
// could never be claimed.
void AchievementsFitTheirWindow(const Tables& tables, Report& report) {
    const auto& achievements = tables.Get<TbAchievement>();
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        // The length is counted along the chain from the world's own head, and a chain exactly as
        // long as the window passes.
        const size_t chain = achievements.Chain(world.AchievementId).size();
        if (chain > production::AchievementComponent::kUnlockListSize) {
            report.Fail(At<TbWorld>(world), "AchievementId",
                        "chains " + Text(static_cast<std::int64_t>(chain)) + " achievements; the window lists " +
                            Text(static_cast<std::int64_t>(production::AchievementComponent::kUnlockListSize)) +
                            ", so the rest could never be claimed");
        }
    }
}

// Live gifts find "producer n of world w" under id n + 10 (w − 1), so each world owns the id block
// 10 (w − 1) + 1 .. 10 w, and its lines reach exactly the producers that name it. Feature switches turn on
// for any producer at or above the id they name, so ids grow along the lines as the player unlocks them.
void WorldLinesReachItsProducers(const Tables& tables, Report& report) {
    const auto& lines = tables.Get<TbProductionLine>();
    const auto& producers = tables.Get<TbProducer>();
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        // Collects the producers found by walking the world's lines. The last loop compares it
        // with the producers that name the world, so the two directions are checked against each
        // other.
        std::set<std::int32_t> reached;
        // Set once per world and not per line, so the order is also tested from the last producer
        // of one line to the first of the next.
        const DocProducer* previous = nullptr;
        for (const DocProductionLine* line : lines.Chain(world.ProductionLineId)) {
            // A line without its first producer is reported and skipped; the walk goes on with the
            // next line, and `previous` still holds the last producer seen.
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
                // World 3 owns ids 21 to 30: 10 * (3 - 1) + 1 = 21, and 21 + 9 = 30. The sum is
                // done in 64 bits so that a large world id cannot overflow.
                const std::int64_t first = 10 * (std::int64_t{world.Id} - 1) + 1;
                if (producer->Id < first || producer->Id > first + 9) {
                    report.Fail(where, "Id",
                                "outside the ids " + Text(first) + ".." + Text(first + 9) + " of world " +
                                    Text(world.Id));
                }
                // Equal ids fail as well, so a producer that closes one line and opens the next is
                // reported. Gaps are allowed as long as the ids rise.
                if (previous != nullptr && producer->Id <= previous->Id) {
                    report.Fail(where, "Id",
                                "comes after producer " + Text(previous->Id) + " along the lines of world " +
                                    Text(world.Id) + "; ids must grow as the lines go on");
                }
                previous = producer;
            }
        }
        // The walk above cannot see a producer that no line leads to, so the whole table is
        // searched for rows that claim this world. A producer held by another world's line can be
        // reported twice: there for its WorldId, and here as not reached.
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
        // Emptiness is tested apart from AllExist, because an empty list holds no id that could be
        // missing.
        if (producer.ItemIdList.empty()) report.Fail(where, "ItemIdList", "empty; the producer has nothing to make");
        AllExist<TbItem>(tables, report, where, "ItemIdList", producer.ItemIdList);
        if (producer.RareItemIdList.empty()) {
            report.Fail(where, "RareItemIdList", "empty; the producer has no rare note to make");
        }
        AllExist<TbItem>(tables, report, where, "RareItemIdList", producer.RareItemIdList);
        if (producer.PeopleIdList.empty()) report.Fail(where, "PeopleIdList", "empty; the producer has no first cat");
        AllExist<TbPeople>(tables, report, where, "PeopleIdList", producer.PeopleIdList);
        // Clips are optional as a whole: an empty list passes, but once there is one clip there
        // must be at least as many as there are people.
        if (!producer.MusicClipList.empty()) {
            AtLeast(report, where, "MusicClipList", producer.MusicClipList.size(),
                    static_cast<std::int64_t>(producer.PeopleIdList.size()), "(one clip per cat count, or none)");
        }
        Exists<TbAvailable>(tables, report, where, "AvailableId", producer.AvailableId);
        if (producer.ProductionActionCount < 1) report.Fail(where, "ProductionActionCount", "must be at least 1");
        if (producer.MaxLevel < 1) report.Fail(where, "MaxLevel", "must be at least 1");
        // The length rules below are built on MaxReset and mean nothing for a value below 1, so
        // the rest of this producer is left out.
        if (producer.MaxReset < 1) {
            report.Fail(where, "MaxReset", "must be at least 1; 0 allows endless resets that no list covers");
            continue;
        }
        // Stars are paid per reset and skins worn per stage, and the stage before the first reset
        // counts too. MaxReset 3 therefore needs 3 stars and 4 skins. Longer lists pass.
        AtLeast(report, where, "ResetStarList", producer.ResetStarList.size(), producer.MaxReset,
                "(one per reset, MaxReset " + Text(producer.MaxReset) + ")");
        AtLeast(report, where, "SkinList", producer.SkinList.size(), producer.MaxReset + 1LL,
                "(one per reset stage 0..MaxReset " + Text(producer.MaxReset) + ")");
        // The cats must follow the producer through the same stages, so their skin lists are held
        // to this producer's MaxReset. A cat shared by several producers is tested against each of
        // them. Ids without a row are passed over, as AllExist has looked at them above.
        for (const std::int32_t peopleId : producer.PeopleIdList) {
            if (const DocPeople* people = tables.Get<TbPeople>().GetOrDefault(peopleId)) {
                AtLeast(report, At<TbPeople>(*people), "SkinList", people->SkinList.size(), producer.MaxReset + 1LL,
                        "(a cat of " + RowName<TbProducer>(producer.Id) + " wears one per reset stage)");
            }
        }
    }
}

namespace {

// The field is chosen by a pointer to member, so one search serves MaxLevel and MaxReset. The
// result is at least 0, also for an empty table, which leaves the speed rule with no level to test
// and the reset rule with stage 0 alone.
[[nodiscard]] std::int32_t LargestProducerField(const Tables& tables, std::int32_t DocProducer::*field) {
    std::int32_t largest = 0;
    for (const DocProducer& producer : Rows<TbProducer>(tables)) {
        largest = std::max(largest, producer.*field);
    }
    return largest;
}

} // namespace

void ProducerSpeedCoversEveryLevel(const Tables& tables, Report& report) {
    const std::int32_t maxLevel = LargestProducerField(tables, &DocProducer::MaxLevel);
    const auto& speeds = tables.Get<TbProducerSpeed>();
    // Levels count from 1. The first missing row ends the rule, so a short table gives one problem
    // rather than one for each level up to the maximum.
    for (std::int32_t level = 1; level <= maxLevel; ++level) {
        const DocProducerSpeed* speed = speeds.GetOrDefault(level);
        if (speed == nullptr) {
            report.Fail(Whole<TbProducerSpeed>(), "Id",
                        "no row for level " + Text(level) + " (producers reach level " + Text(maxLevel) + ")");
            return;
        }
        // The negated comparison also fails a NaN, which `Speed <= 0` would let through.
        if (!(speed->Speed > 0)) {
            report.Fail(At<TbProducerSpeed>(*speed), "Speed", "must be above 0");
        }
    }
}

// A producer starts at star 0 with one level of progress; star s + 1 comes when the levels reach the sum of
// the intervals of stars 0..s, and each star reached reads its own row.
void ProducerStarCoversReachableStars(const Tables& tables, Report& report) {
    const auto& stars = tables.Get<TbProducerStar>();
    // Shared by all producers, so a star that is missing or has a bad interval is reported once,
    // with the first producer that meets it, and not again for the others.
    std::set<std::int32_t> reported;
    for (const DocProducer& producer : Rows<TbProducer>(tables)) {
        std::int64_t level = 0;
        // Walks the stars while the producer can still reach them. With MaxLevel 25 and intervals
        // 10, 15 and 20, the sums are 10, 25 and 45: star 2 is reached exactly at level 25 and
        // needs its row, while 45 lies past the maximum and ends the loop.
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
            // An interval below 1 would not move the level forward, so the sums beyond it say
            // nothing about which stars can be reached.
            if (row->StarInterval < 1) {
                if (reported.insert(star).second) {
                    report.Fail(At<TbProducerStar>(*row), "StarInterval", "must be at least 1");
                }
                break;
            }
            level += row->StarInterval;
            // The comparison is strict because a star reached exactly at MaxLevel is still read.
            if (level > producer.MaxLevel) break;
        }
    }
}

// The upgrade bar reads the row at position "reset count" and the reset window the row of id reset + 1.
void ProducerResetCoversEveryStage(const Tables& tables, Report& report) {
    const std::int32_t maxReset = LargestProducerField(tables, &DocProducer::MaxReset);
    const auto rows = Rows<TbProducerReset>(tables);
    // Stage 0, before the first reset, has its own row: MaxReset 3 asks for four rows, with ids 1
    // to 4 at positions 0 to 3. Checking the position together with the id serves both readers
    // named above.
    for (std::int32_t stage = 0; stage <= maxReset; ++stage) {
        const auto position = static_cast<std::size_t>(stage);
        // Once a position is past the end, the later ones are too, so one problem is enough. A
        // wrong id, in contrast, lets the loop go on to the other rows.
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

// A feature switch reads the line of the producer it names.
void ProducersNameTheirLine(const Tables& tables, Report& report) {
    const auto& producers = tables.Get<TbProducer>();
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        // The producers are reached from the world down through its lines, and their own column is
        // compared with the line they were found on. The camera rule picks a line's producers by
        // this same column, so a wrong value would also place a producer on the wrong line there.
        for (const DocProductionLine* line : tables.Get<TbProductionLine>().Chain(world.ProductionLineId)) {
            for (const DocProducer* producer : producers.Chain(line->FirstChildId)) {
                if (producer->ProductionLineId != line->Id) {
                    report.Fail(At<TbProducer>(*producer), "ProductionLineId",
                                "names line " + Text(producer->ProductionLineId) + ", but line " + Text(line->Id) +
                                    " holds it");
                }
            }
        }
    }
}

// A line unlocks once the line its PreId names is unlocked with all its producers.
void LinesNameTheLineBefore(const Tables& tables, Report& report) {
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        // Starts afresh for each world, so the first line of one world is not compared with the
        // last line of another. For a chain 4 -> 5 -> 6, PreId must be 0 or less, then 4, then 5.
        const DocProductionLine* previous = nullptr;
        for (const DocProductionLine* line : tables.Get<TbProductionLine>().Chain(world.ProductionLineId)) {
            const Where where = At<TbProductionLine>(*line);
            if (previous == nullptr && line->PreId > 0) {
                report.Fail(where, "PreId",
                            "names line " + Text(line->PreId) + ", but the first line of world " + Text(world.Id) +
                                " names none (0 or less)");
            } else if (previous != nullptr && line->PreId != previous->Id) {
                report.Fail(where, "PreId",
                            "names line " + Text(line->PreId) + ", but line " + Text(previous->Id) +
                                " comes before it");
            }
            previous = line;
        }
    }
}

// ---- conductor, seats, people ----------------------------------------------------------------------------

void ConductorRows(const Tables& tables, Report& report) {
    for (const DocConductor& conductor : Rows<TbConductor>(tables)) {
        const Where where = At<TbConductor>(conductor);
        // Three is the least; further skins pass. The text in brackets goes into the problem and
        // says what the three are for.
        AtLeast(report, where, "SkinList", conductor.SkinList.size(), 3, "(normal, senior-conductor ad, special line)");
        Exists<TbPeople>(tables, report, where, "PeopleId", conductor.PeopleId);
    }
}

void SeatRows(const Tables& tables, Report& report) {
    for (const DocSit& seat : Rows<TbSit>(tables)) {
        const Where where = At<TbSit>(seat);
        // The list itself must hold something, since AllExist has nothing to look up in an empty
        // one.
        if (seat.PeopleIdList.empty()) report.Fail(where, "PeopleIdList", "empty; the seat has no audience figure");
        AllExist<TbPeople>(tables, report, where, "PeopleIdList", seat.PeopleIdList);
    }
}

// The store's special line is granted by matching the world id against the row id, and it changes the skin
// of that world's conductor.
void SpecialLineIsItsWorldsConductor(const Tables& tables, Report& report) {
    for (const DocSpecialProductionLine& line : Rows<TbSpecialProductionLine>(tables)) {
        const Where where = At<TbSpecialProductionLine>(line);
        // Three ids must agree: the row's Id, its WorldId and that world's ConductorId. Row 2
        // names world 2, and world 2 has conductor 2. After a mismatch here the later tests would
        // look at a different world, so they are skipped.
        if (line.Id != line.WorldId) {
            report.Fail(where, "WorldId", "must equal the row's Id " + Text(line.Id));
            continue;
        }
        // Get on the next line relies on the row being there.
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
    // The shape of the list is tested once per gift, over the whole table, so gifts outside the
    // worlds' chains are covered too. The entries depend on the world and are tested in the second
    // loop.
    for (const DocLiveGift& gift : gifts.DataList()) {
        if (gift.Type == GiftType::Normal && gift.FeatureList.size() != 2) {
            report.Fail(At<TbLiveGift>(gift), "FeatureList",
                        "a Normal gift needs 2 entries (producer number, level), has " +
                            Text(static_cast<std::int64_t>(gift.FeatureList.size())));
        }
    }
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        const auto chain = gifts.Chain(world.LiveGiftId);
        // A world with no gifts passes. A chain with gifts must add up to more than 0, or there
        // would be no weight to draw one by.
        if (!chain.empty() && TotalGiftPossibility(chain) <= 0) {
            report.Fail(At<TbWorld>(world), "LiveGiftId", "no gift of the chain has a positive GiftPossibility");
        }
        for (const DocLiveGift* gift : chain) {
            // A Normal gift with an empty list was reported in the first loop and is skipped here,
            // because entry 0 is read next.
            if (gift->Type != GiftType::Normal || gift->FeatureList.empty()) continue;
            // The gift names a producer by its number within the world, so the same row means
            // different producers in different worlds: number 3 is producer 3 in world 1 and 13 in
            // world 2. A gift on the chains of two worlds is therefore tested for both.
            const std::int64_t producerId = gift->FeatureList[0] + 10 * (std::int64_t{world.Id} - 1);
            const std::string producer = "producer " + Text(gift->FeatureList[0]) + " of world " + Text(world.Id);
            const DocProducer* row = tables.Get<TbProducer>().GetOrDefault(static_cast<std::int32_t>(producerId));
            if (row == nullptr) {
                report.Fail(At<TbLiveGift>(*gift), "FeatureList[0]",
                            producer + " is " + NoRow(producerId, TbProducer::FileName));
            } else if (row->WorldId != world.Id) {
                // A number above 10 runs into the next world's ids: 12 in world 1 is producer 12,
                // which lies in the block of world 2.
                report.Fail(At<TbLiveGift>(*gift), "FeatureList[0]",
                            producer + " is " + RowName<TbProducer>(producerId) + ", which belongs to world " +
                                Text(row->WorldId));
            } else if (gift->FeatureList.size() > 1 && gift->FeatureList[1] > row->MaxLevel) {
                // A gift at exactly MaxLevel can still unlock and passes. The size is tested
                // before entry 1 is read, since a list of one entry has been reported but still
                // gets this far.
                report.Fail(At<TbLiveGift>(*gift), "FeatureList[1]",
                            "level " + Text(gift->FeatureList[1]) + " of " + producer + ", whose MaxLevel is " +
                                Text(row->MaxLevel) + "; the gift never unlocks");
            }
        }
    }
}

void GiftLevelExpCoversEveryLevel(const Tables& tables, Report& report) {
    // The highest level over the whole gift table sets how far the experience table must go.
    // Without gifts it stays 0 and no row is asked for.
    std::int32_t maxLevel = 0;
    for (const DocLiveGift& gift : Rows<TbLiveGift>(tables)) {
        maxLevel = std::max(maxLevel, gift.MaxLevel);
    }
    for (std::int32_t level = 1; level <= maxLevel; ++level) {
        if (tables.Get<TbLiveGiftLevelExp>().GetOrDefault(level) == nullptr) {
            report.Fail(Whole<TbLiveGiftLevelExp>(), "Id",
                        "no row for level " + Text(level) + " (gifts reach level " + Text(maxLevel) + ")");
            // One gap is enough to report, so the rule stops at the first missing level.
            return;
        }
    }
}

// ---- research, backpack ----------------------------------------------------------------------------------

void ResearchPagesExist(const Tables& tables, Report& report) {
    // The research tree files its one page under the page's type and shows page One.
    for (const DocResearch& research : Rows<TbResearch>(tables)) {
        const Where where = At<TbResearch>(research);
        // The type is read only when the page exists, because Get needs the row.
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
        // Guards the loop below, so that a range that cannot be walked is not followed id by id.
        if (!RangeFits<TbResearchItem>(tables, report, where, "ItemStartId..ItemEndId", page.ItemStartId,
                                       page.ItemEndId)) {
            continue;
        }
        // Both ends belong to the page, and gaps are not allowed: a range 5 to 8 needs the rows 5,
        // 6, 7 and 8. The 64-bit counter can step past the largest 32-bit id, where a 32-bit one
        // would overflow.
        for (std::int64_t id = page.ItemStartId; id <= page.ItemEndId; ++id) {
            Exists<TbResearchItem>(tables, report, where, "ItemStartId..ItemEndId", static_cast<std::int32_t>(id));
        }
    }
}

// Without these two items on a world's first research page its conductor and live stream never unlock.
void ResearchUnlocksConductorAndLive(const Tables& tables, Report& report) {
    for (const DocWorld& world : Rows<TbWorld>(tables)) {
        const DocResearch* research = tables.Get<TbResearch>().GetOrDefault(world.ResearchId);
        // A ResearchId without a row is the concern of WorldRowsExist, so it is passed over here
        // without a second problem.
        if (research == nullptr) continue;
        const DocResearchPage* page = tables.Get<TbResearchPage>().GetOrDefault(research->Page1Id);
        // A missing page or a range that cannot be walked is reported by the research rule.
        if (page == nullptr) continue;
        // Both ends count, so 5 to 5 is one item. One side is widened before the subtraction,
        // which therefore cannot overflow. A range with more ids than the table has rows is
        // skipped, and this also bounds the search below.
        const std::int64_t size = std::int64_t{page->ItemEndId} - page->ItemStartId + 1;
        if (size < 1 || size > std::ssize(Rows<TbResearchItem>(tables))) continue;
        // The two types are searched for separately, so a page that lacks both gives two problems.
        // Ids without a row simply do not match.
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

void ResearchItemsArePricedInMoney(const Tables& tables, Report& report) {
    for (const DocResearchItem& item : Rows<TbResearchItem>(tables)) {
        if (item.CostType != CurrencyType::Money) {
            report.Fail(At<TbResearchItem>(item), "CostType", "the money price is charged as money; must be Money");
        }
    }
}

// Every item of a page can be bought, and the AddAudiencesSpeed items (those of Condition 0 count) shorten
// the audience's listening time to time × (1 − their sum).
void AudienceKeepsListening(const Tables& tables, Report& report) {
    for (const DocResearchPage& page : Rows<TbResearchPage>(tables)) {
        // A range that cannot be walked is reported by the research rule.
        const std::int64_t size = std::int64_t{page.ItemEndId} - page.ItemStartId + 1;
        if (size < 1 || size > std::ssize(Rows<TbResearchItem>(tables))) continue;
        // Summed afresh for each page, since the rule holds per page. Items adding 0.3, 0.4 and
        // 0.2 make 0.9 and leave a tenth of the listening time.
        double sum = 0;
        for (std::int64_t id = page.ItemStartId; id <= page.ItemEndId; ++id) {
            const DocResearchItem* item = tables.Get<TbResearchItem>().GetOrDefault(static_cast<std::int32_t>(id));
            if (item != nullptr && item->Type == ResearchItemType::AddAudiencesSpeed && item->Condition == 0) {
                sum += item->AddValue;
            }
        }
        // A sum of exactly 1 fails too: the factor 1 - 1 would leave no listening time, and a
        // larger sum would make it negative.
        if (sum >= 1) {
            report.Fail(At<TbResearchPage>(page), "ItemStartId..ItemEndId",
                        framework::StringFormat::Format("its AddAudiencesSpeed items add up to {0}; the listening time "
                                                        "is multiplied by 1 minus that, so it must stay below 1",
                                                        sum));
        }
    }
}

void BackpackRows(const Tables& tables, Report& report) {
    std::int32_t tickets = 0;
    for (const DocBackpack& pocket : Rows<TbBackpack>(tables)) {
        const Where where = At<TbBackpack>(pocket);
        // A pocket has no separate item column: its own Id must also be the id of an item.
        Exists<TbItem>(tables, report, where, "Id", pocket.Id);
        if (pocket.Type == ERewardType::AlarmClock && pocket.ValueType != CurrencyType::Money) {
            // The use window shows the money an alarm clock pays.
            report.Fail(where, "ValueType", "an alarm clock must be valued in Money");
        }
        // Rows other than tickets are finished here. The ones that go on are counted, whether or
        // not their currency is right, so a wrongly valued ticket still counts as the one ticket.
        if (pocket.Type != ERewardType::AdTicket) continue;
        ++tickets;
        if (pocket.ValueType != CurrencyType::Gem) {
            report.Fail(where, "ValueType", "the ad ticket must be valued in Gem");
        }
    }
    // The count is known only after the whole table was read. None and several are both breaches,
    // and they are reported against the table because no single row is at fault.
    if (tickets != 1) {
        report.Fail(Whole<TbBackpack>(), "Type", "needs exactly one AdTicket row, has " + Text(tickets));
    }
}

} // namespace contentcheck::rules
