#include "game/framework/IdGenerator.h"

#include <chrono>
#include <stdexcept>

#include "game/framework/LogPrinter.h"
#include "game/framework/TimeInfo.h"

namespace framework {
namespace {

constexpr int64_t kEpoch2020Ms = 1'577'836'800'000;
constexpr uint32_t kProcess = 1;
constexpr uint16_t kCounterLimit = 65535;
// A save written with the device clock set forward may hold ids up to this far ahead of the clock. An id
// further ahead is damage or tampering: following it would move every later id toward the end of the id
// range, and past it ids wrap around.
constexpr uint32_t kMaxSavedIdLeadSeconds = 2 * 366 * 86'400;

// 1 January 00:00 UTC of the UTC year of `utcMs`. The UTC year (not the local one) keeps the instance-id
// seconds from ever going negative in the first hours of a year east of UTC.
int64_t StartOfYearMs(int64_t utcMs) {
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(utcMs)));
    const year_month_day date(day);
    return duration_cast<milliseconds>(sys_days(date.year() / January / 1).time_since_epoch()).count();
}

uint32_t SecondsSince(int64_t epochMs) {
    return static_cast<uint32_t>(static_cast<uint64_t>((TimeHelper::ClientFrameTime() - epochMs) / 1000));
}

uint32_t StartSecond(uint32_t now, const char* name) {
    if (now != 0) return now;
    LogPrinter::Warning(std::string(name) + " less than 0: 0");
    return 1;
}

// Out of line, so that building the message costs the ids no register saves.
[[gnu::noinline, gnu::cold]] void LogOverflow(const char* overflowText, uint32_t now, uint32_t borrowed) {
    LogPrinter::Error(std::string(overflowText) + ": " + std::to_string(now) + " " + std::to_string(borrowed));
}

// One step of a per-second counter: a new second restarts it, an exhausted second borrows the next one.
template <class Counter>
void Advance(uint32_t now, uint32_t& lastTime, Counter& value, uint32_t limit, const char* overflowText) {
    if (now > lastTime) {
        lastTime = now;
        value = 0;
        return;
    }
    value = static_cast<Counter>(value + 1);
    if (value >= limit) {
        value = 0;
        ++lastTime;
        LogOverflow(overflowText, now, lastTime);
    }
}

} // namespace

IdStruct::IdStruct(int64_t id)
    : Time(static_cast<uint32_t>(static_cast<uint64_t>(id) >> 34)),
      Process(static_cast<int32_t>((static_cast<uint64_t>(id) >> 16) & 0x3FFFF)),
      Value(static_cast<uint16_t>(static_cast<uint64_t>(id) & 0xFFFF)) {}

int64_t IdStruct::ToLong() const {
    return static_cast<int64_t>(uint64_t{Value} | (static_cast<uint64_t>(static_cast<uint32_t>(Process)) << 16) |
                                (uint64_t{Time} << 34));
}

std::string IdStruct::ToString() const {
    return "process: " + std::to_string(Process) + ", time: " + std::to_string(Time) +
           ", value: " + std::to_string(Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : Time(static_cast<uint32_t>(static_cast<uint64_t>(id) >> 36)),
      Process(static_cast<int32_t>((static_cast<uint64_t>(id) >> 18) & 0x3FFFF)),
      Value(static_cast<uint32_t>(static_cast<uint64_t>(id) & 0x3FFFF)) {}

int64_t InstanceIdStruct::ToLong() const {
    return static_cast<int64_t>(uint64_t{Value} | (static_cast<uint64_t>(static_cast<uint32_t>(Process)) << 18) |
                                (uint64_t{Time} << 36));
}

std::string InstanceIdStruct::ToString() const {
    return "process: " + std::to_string(Process) + ", value: " + std::to_string(Value) +
           " time: " + std::to_string(Time);
}

UnitIdStruct::UnitIdStruct(int32_t zone, int32_t process, uint32_t time, uint16_t value)
    : Time(time), Zone(static_cast<uint16_t>(zone)), ProcessMode(static_cast<uint8_t>(process)), Value(value) {}

UnitIdStruct::UnitIdStruct(int64_t id)
    : Time(static_cast<uint32_t>(static_cast<uint64_t>(id) >> 34)),
      Zone(static_cast<uint16_t>((static_cast<uint64_t>(id) >> 24) & 0x3FF)),
      ProcessMode(static_cast<uint8_t>((static_cast<uint64_t>(id) >> 16) & 0xFF)),
      Value(static_cast<uint16_t>(static_cast<uint64_t>(id) & 0xFFFF)) {}

int64_t UnitIdStruct::ToLong() const {
    return static_cast<int64_t>(uint64_t{Value} | (uint64_t{ProcessMode} << 16) | (uint64_t{Zone} << 24) |
                                (uint64_t{Time} << 34));
}

std::string UnitIdStruct::ToString() const {
    return "ProcessMode: " + std::to_string(ProcessMode) + ", value: " + std::to_string(Value) +
           " time: " + std::to_string(Time);
}

int32_t UnitIdStruct::GetUnitZone(int64_t unitId) {
    return static_cast<int32_t>((static_cast<uint64_t>(unitId) >> 24) & 0x3FF);
}

IdGenerator::IdGenerator() : epoch2020_(kEpoch2020Ms), epochThisYear_(StartOfYearMs(TimeHelper::ClientFrameTime())) {
    lastInstanceIdTime_ = StartSecond(TimeSinceThisYear(), "lastInstanceIdTime");
    lastIdTime_ = StartSecond(TimeSince2020(), "lastIdTime");
    lastUnitIdTime_ = StartSecond(TimeSince2020(), "lastUnitIdTime");
}

uint32_t IdGenerator::TimeSince2020() const {
    return SecondsSince(epoch2020_);
}
uint32_t IdGenerator::TimeSinceThisYear() const {
    return SecondsSince(epochThisYear_);
}

int64_t IdGenerator::GenerateId() {
    Advance(TimeSince2020(), lastIdTime_, value_, kCounterLimit, "id count per sec overflow");
    return IdStruct(lastIdTime_, kProcess, value_).ToLong();
}

int64_t IdGenerator::GenerateInstanceId() {
    Advance(TimeSinceThisYear(), lastInstanceIdTime_, instanceIdValue_, Mask18bit, "instanceid count per sec overflow");
    return InstanceIdStruct(lastInstanceIdTime_, kProcess, instanceIdValue_).ToLong();
}

int64_t IdGenerator::GenerateUnitId(int32_t zone) {
    if (zone > MaxZone) throw std::invalid_argument("zone > MaxZone: " + std::to_string(zone));
    Advance(TimeSince2020(), lastUnitIdTime_, unitIdValue_, kCounterLimit, "unitid count per sec overflow");
    return static_cast<int64_t>((uint64_t{lastUnitIdTime_} << 34) | (uint64_t{static_cast<uint16_t>(zone)} << 24) |
                                (uint64_t{kProcess} << 16) | uint64_t{unitIdValue_});
}

void IdGenerator::NoteSavedId(int64_t savedId) {
    if (savedId < IdStruct(lastIdTime_, kProcess, value_).ToLong()) return;
    const IdStruct saved(savedId);
    const uint32_t now = TimeSince2020();
    if (saved.Time > now && saved.Time - now > kMaxSavedIdLeadSeconds) {
        LogPrinter::Warning("saved id " + std::to_string(savedId) + " lies " + std::to_string(saved.Time - now) +
                            " s ahead of the clock; new ids do not follow it");
        return;
    }
    // The next id continues the counter of the saved id's second; a saved id with a process number above
    // ours is passed by moving to the following second.
    lastIdTime_ = saved.Time;
    value_ = saved.Value;
    if (saved.Process > static_cast<int32_t>(kProcess)) {
        ++lastIdTime_;
        value_ = 0;
    }
}

} // namespace framework
