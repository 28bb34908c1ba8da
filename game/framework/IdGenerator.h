#pragma once

// Entity ids from the frame clock: whole seconds since an epoch in the high bits, a process number (always
// 1) in the middle and a per-second counter in the low bits, so ids are unique without a stored counter.
//   persistent Id: seconds since 2020 << 34 | process << 16 | counter (16 bits)
//   InstanceId:    seconds since 1 January << 36 | process << 18 | counter (18 bits)
//   unit id:       seconds since 2020 << 34 | zone << 24 | process mode << 16 | counter (16 bits)

#include <cstdint>
#include <string>

#include "game/framework/Singleton.h"

namespace framework {

struct IdStruct {
    uint32_t Time = 0;
    int32_t Process = 0;
    uint16_t Value = 0;

    IdStruct(uint32_t time, int32_t process, uint16_t value) : Time(time), Process(process), Value(value) {}
    explicit IdStruct(int64_t id);
    [[nodiscard]] int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;
};

struct InstanceIdStruct {
    uint32_t Time = 0;
    int32_t Process = 0;
    uint32_t Value = 0;

    InstanceIdStruct(uint32_t time, int32_t process, uint32_t value) : Time(time), Process(process), Value(value) {}
    InstanceIdStruct(int32_t process, uint32_t value) : Process(process), Value(value) {}
    explicit InstanceIdStruct(int64_t id);
    [[nodiscard]] int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;
};

struct UnitIdStruct {
    uint32_t Time = 0;
    uint16_t Zone = 0;
    uint8_t ProcessMode = 0;
    uint16_t Value = 0;

    UnitIdStruct(int32_t zone, int32_t process, uint32_t time, uint16_t value);
    explicit UnitIdStruct(int64_t id);
    [[nodiscard]] int64_t ToLong() const;
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] static int32_t GetUnitZone(int64_t unitId);
};

class IdGenerator final : public Singleton<IdGenerator> {
public:
    static constexpr int32_t Mask18bit = 0x3FFFF;
    static constexpr int32_t MaxZone = 1024;

    /// Reads the frame time of TimeInfo, which must be registered first.
    IdGenerator();

    [[nodiscard]] int64_t GenerateId();
    [[nodiscard]] int64_t GenerateInstanceId();
    /// Fails with "zone > MaxZone: {0}" for a zone above MaxZone.
    [[nodiscard]] int64_t GenerateUnitId(int32_t zone);

    /// Tells the generator a persistent id found in a loaded save: no id at or below it is issued later in
    /// the run, even when the device clock was set back since that save was written. An id whose second
    /// lies implausibly far ahead of the clock (two years) is logged and not followed.
    void NoteSavedId(int64_t savedId);

    [[nodiscard]] uint32_t TimeSince2020() const;
    [[nodiscard]] uint32_t TimeSinceThisYear() const;

private:
    int64_t epoch2020_;
    uint16_t value_ = 0;
    uint32_t lastIdTime_ = 0;
    int64_t epochThisYear_;
    uint32_t instanceIdValue_ = 0;
    uint32_t lastInstanceIdTime_ = 0;
    uint16_t unitIdValue_ = 0;
    uint32_t lastUnitIdTime_ = 0;
};

} // namespace framework
