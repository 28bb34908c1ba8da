/*
 * Checks how persistent, instance and unit ids are packed, counted and kept rising, with a virtual
 * clock deciding which second an id falls in. Each test builds an IdHost at a chosen moment, takes
 * ids from the generator and unpacks them with the matching struct. Building the generator already
 * uses up counter 0 of the current second, which the expected values allow for. The recorded log
 * shows the warnings and errors raised on the way.
 */
#include "game/framework/IdGenerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/TimeZone.h"
#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

constexpr int64_t kEpoch2020Ms = 1'577'836'800'000;
constexpr int64_t kYear2024Ms = 1'704'067'200'000;

// Only the clock and the generator: no root scene taking instance ids.
struct IdHost {
    explicit IdHost(int64_t startUtcMs) : clock(startUtcMs) {
        platform::InstallClock(&clock);
        auto output = std::make_unique<testing::RecordingLogOutput>();
        // A plain pointer, because ownership moves to LogPrinter on the next line; it must not be
        // used after the destructor's Setup(nullptr).
        log = output.get();
        LogPrinter::Setup(std::move(output));
        Game::AddSingleton<TimeInfo>();
        Game::AddSingleton<IdGenerator>();
    }
    ~IdHost() {
        // The singletons close first, while the log and the clock are still installed.
        Game::Close();
        LogPrinter::Setup(nullptr);
        platform::InstallClock(nullptr);
    }
    void Frame(int64_t ms) {
        clock.Advance(ms);
        Game::Update();
    }
    platform::VirtualClock clock;
    testing::RecordingLogOutput* log = nullptr;
};

TEST(IdGenerator, BitLayouts) {
    IdHost host(kEpoch2020Ms + 10'000);
    IdGenerator& ids = *IdGenerator::Instance();
    // The generator was built in second 10, so the first id of that second has counter 1.
    const int64_t first = ids.GenerateId();
    // The second starts at bit 34, the process number at bit 16 (so 65536 is process 1), and the
    // counter fills the low 16 bits.
    EXPECT_EQ(first, (int64_t{10} << 34) + 65536 + 1);
    EXPECT_EQ(ids.GenerateId(), first + 1);
    host.Frame(1000);
    // A new second starts at counter 0, which nothing has used yet.
    EXPECT_EQ(ids.GenerateId(), (int64_t{11} << 34) + 65536);

    const IdStruct split(first);
    EXPECT_EQ(split.Time, 10u);
    EXPECT_EQ(split.Process, 1);
    EXPECT_EQ(split.Value, 1u);
    EXPECT_EQ(split.ToLong(), first);
    EXPECT_EQ(split.ToString(), "process: 1, time: 10, value: 1");

    const int64_t instance = ids.GenerateInstanceId();
    const InstanceIdStruct instanceSplit(instance);
    EXPECT_EQ(instanceSplit.Process, 1);
    EXPECT_EQ(instanceSplit.ToLong(), instance);
    EXPECT_EQ(InstanceIdStruct(1, 5).Time, 0u);
    EXPECT_EQ(InstanceIdStruct(2, 1, 3).ToString(), "process: 1, value: 3 time: 2");

    const int64_t unit = ids.GenerateUnitId(1023);
    EXPECT_EQ(UnitIdStruct::GetUnitZone(unit), 1023);
    const UnitIdStruct unitSplit(unit);
    EXPECT_EQ(unitSplit.ProcessMode, 1u);
    EXPECT_EQ(unitSplit.ToLong(), unit);
    EXPECT_EQ(UnitIdStruct(3, 1, 7, 9).ToString(), "ProcessMode: 1, value: 9 time: 7");
    try {
        (void)ids.GenerateUnitId(1025);
        FAIL() << "no failure";
    } catch (const std::invalid_argument& failure) {
        EXPECT_EQ(std::string(failure.what()), "zone > MaxZone: 1025");
    }
}

TEST(IdGenerator, InstanceIdsCountFromTheStartOfTheYear) {
    // 90.5 seconds into the year count as second 90; the fraction is dropped.
    IdHost host(kYear2024Ms + 90'500);
    const InstanceIdStruct id(IdGenerator::Instance()->GenerateInstanceId());
    EXPECT_EQ(id.Time, 90u);
    EXPECT_EQ(id.Value, 1u);
}

TEST(IdGenerator, InstanceIdSecondsStayInRangeAtNewYearEastOfUtc) {
    // 2024-12-31 20:00 UTC is already 2025-01-01 04:00 at UTC+8.
    platform::FixedTimeZone utcPlus8(8 * 3'600'000);
    platform::InstallTimeZone(&utcPlus8);
    {
        IdHost host(1'735'675'200'000);
        const InstanceIdStruct id(IdGenerator::Instance()->GenerateInstanceId());
        // This is 31,608,000 seconds, or 365 days and 20 hours: the count still runs from the
        // start of 2024 in UTC.
        EXPECT_EQ(id.Time, (1'735'675'200'000 - kYear2024Ms) / 1000);
    }
    platform::InstallTimeZone(nullptr);
}

TEST(IdGenerator, AnExhaustedSecondBorrowsTheNextAndLogs) {
    struct Case {
        const char* kind;
        int64_t (*generate)(IdGenerator&);
        uint32_t (*second)(int64_t);
        int64_t perSecond;
        std::string error;
    };
    const Case cases[] = {
        {"persistent", [](IdGenerator& g) { return g.GenerateId(); }, [](int64_t id) { return IdStruct(id).Time; },
         65535, "id count per sec overflow: 100 101"},
        {"instance", [](IdGenerator& g) { return g.GenerateInstanceId(); },
         [](int64_t id) { return InstanceIdStruct(id).Time; }, 262143, "instanceid count per sec overflow: 100 101"},
        {"unit", [](IdGenerator& g) { return g.GenerateUnitId(3); }, [](int64_t id) { return UnitIdStruct(id).Time; },
         65535, "unitid count per sec overflow: 100 101"},
    };
    for (const Case& c : cases) {
        // Second 100 of both epochs: 2024 starts on a whole second after 2020.
        const int64_t start = c.second == cases[1].second ? kYear2024Ms + 100'000 : kEpoch2020Ms + 100'000;
        IdHost host(start);
        IdGenerator& ids = *IdGenerator::Instance();
        int64_t last = 0;
        // The second the generator was built in has counter 0 used up, so it yields perSecond - 1 ids.
        for (int64_t i = 1; i < c.perSecond; ++i) {
            const int64_t id = c.generate(ids);
            ASSERT_GT(id, last) << c.kind;
            last = id;
        }
        EXPECT_EQ(c.second(last), 100u) << c.kind;
        EXPECT_TRUE(host.log->errors.empty()) << c.kind;
        // With perSecond 65535, the loop has used counters 1 to 65534 of second 100, so this call
        // finds none left and moves on to second 101.
        const int64_t borrowed = c.generate(ids);
        EXPECT_GT(borrowed, last) << c.kind;
        EXPECT_EQ(c.second(borrowed), 101u) << c.kind;
        EXPECT_EQ(host.log->errors, std::vector<std::string>{c.error}) << c.kind;
        // The borrowed second is paid back: when the clock reaches it, the counter runs on in it.
        host.Frame(1000);
        EXPECT_EQ(c.generate(ids), borrowed + 1) << c.kind;
    }
}

TEST(IdGenerator, BuiltInTheFirstSecondOfTheEpochWarnsAndStartsAtOne) {
    IdHost host(kEpoch2020Ms + 500);
    // The start of 2020 is also the start of its year, so all three kinds stand at second 0 and
    // each one warns.
    EXPECT_EQ(host.log->warnings,
              (std::vector<std::string>{"lastInstanceIdTime less than 0: 0", "lastIdTime less than 0: 0",
                                        "lastUnitIdTime less than 0: 0"}));
    EXPECT_EQ(IdStruct(IdGenerator::Instance()->GenerateId()).Time, 1u);
}

TEST(IdGenerator, NeverIssuesAnIdAtOrBelowOneFromALoadedSave) {
    struct Case {
        const char* what;
        int64_t saved;
    };
    // The clock stands at second 1000; the save was written at second 5000 (the clock was set back since).
    const Case cases[] = {
        {"later second", IdStruct(5000, 1, 7).ToLong()},
        {"last counter of its second", IdStruct(5000, 1, 65534).ToLong()},
        {"foreign process number", IdStruct(5000, 9, 3).ToLong()},
        {"earlier id changes nothing", IdStruct(10, 1, 3).ToLong()},
    };
    for (const Case& c : cases) {
        IdHost host(kEpoch2020Ms + 1'000'000);
        IdGenerator& ids = *IdGenerator::Instance();
        ids.NoteSavedId(c.saved);
        const int64_t first = ids.GenerateId();
        EXPECT_GT(first, c.saved) << c.what;
        EXPECT_GT(ids.GenerateId(), first) << c.what;
        // The clock is now at second 1001, still far behind 5000, and the generator must not fall
        // back to it.
        host.Frame(1000);
        EXPECT_GT(ids.GenerateId(), c.saved) << c.what;
    }
}

} // namespace
} // namespace framework
